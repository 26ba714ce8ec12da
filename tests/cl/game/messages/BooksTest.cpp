/*
 * Checks how the entity manager picks a random variant of a message, prints centred text with a
 * shadow and maps slot names to queues. The variants are book entries whose key ends in a number,
 * and the manager remembers the last one shown, so the order of the picks matters.
 */
#include "cl/game/ClEntManager.h"
#include "shared/system/VarsContainer.h"
#include "tests/support/ClientTest.h"

namespace
{

using BooksTest = ClientTest;

TEST_F(BooksTest, VariantIsNeverTheLastOneShown)
{
    for (const char variant : std::string_view("1234"))
        engine.books.Add(std::string("hello") + variant, std::u16string(1, variant));
    const auto pick = [](const char* mode) {
        CVarsContainer args;
        args.Tokenize(mode);
        return std::u16string(g_pCEM->GetRandomMessage("hello", args));
    };

    // With two to choose from there is no draw.
    const std::pair<const char*, std::u16string_view> picks[] = {
        {"exclusive 2 3", u"4"}, {"exclusive 2 3", u"1"}, {"direct 1 3", u"3"},
        {"direct 1 3", u"1"},    {"direct 2", u"2"},      {"exclusive 1 2 3 4", u"hello-1"},
    };
    // Each pick depends on the one before. Excluding 2 and 3 leaves 1 and 4, which take turns;
    // "direct 1 3" after a 1 must then give 3.
    for (const auto& [mode, text] : picks)
        EXPECT_TRUE(pick(mode) == text) << mode;

    std::u16string last;
    for (int round = 0; round < 20; ++round)
    {
        const std::u16string text = pick("full");
        EXPECT_TRUE(text.size() == 1 && text != last);
        last = text;
    }
}

TEST_F(BooksTest, TextIsCentredOverItsShadow)
{
    engine.frame.Clear();
    const float width = g_pCEM->Print(1, 320, 50, 0xFFFFFFFF, 1, false, u"W", false);
    g_pCEM->Print(1, 0, 50, 0xFFFFFFFF, 1, true, u"W", true);
    EXPECT_EQ(g_pCEM->Print(2, 0, 50, 0xFFFFFFFF, 1, true, u"W", true), 0);

    const std::vector<host::TSprite>& glyphs = engine.frame.sprites;
    // One glyph comes from the plain text and two from the shadowed one, shadow first. Font 2
    // draws nothing.
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_NEAR(glyphs[2].x, glyphs[0].x - width / 2, 0.51f);
    EXPECT_NE(TextureName(glyphs[1].texture).find("consoleb"), std::string::npos);
}

TEST_F(BooksTest, SlotNamesLeadToTheirQueues)
{
    EXPECT_EQ(Entities().GetMessageSlotByName("HELP_SLOT"), 1);
    for (const char* name : {"", "SYS_item_use", static_cast<const char*>(nullptr)})
        EXPECT_EQ(Entities().GetMessageSlotByName(name), 5);
}

} // namespace
