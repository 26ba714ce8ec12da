/*
 * Fixes how properties of each type convert between text, integers and floats, and how groups of
 * them are copied, searched and printed. Most tests walk a table whose rows are turned into
 * properties by Make and compared through their text, so a new case is usually one more row. The
 * image test also watches the engine's count of loaded textures to see what is loaded and
 * released.
 */
#include "cl/ui/base/PropertyGroup.h"
#include "cl/ui/base/PropertyTypes.h"

#include "Tulle/PropSystem/Interpriter.h"
#include "shared/system/Script.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using enum EPROPERTY_TYPE;

std::unique_ptr<CProperty> Make(EPROPERTY_TYPE type, const char16_t* text)
{
    auto property = CProperty::Create(type, "p");
    property->SetS(text);
    return property;
}

std::string TextOf(const CPropertyGroup& group)
{
    TSmartStr<255> text;
    group.SaveToString(text);
    return text.c_str();
}

using PropertyTest = EngineTest;

// Integers follow the prefix, so "010" is octal 8; leading blanks and trailing letters are
// ignored, and values out of range stop at the 32-bit limits. For a bool "true" counts, but "1"
// does not.
TEST_F(PropertyTest, EachTypeReadsTextItsOwnWay)
{
    // Colours read as strtoul does with a 32-bit result. "FFFFFFFF" has no 0x and so no decimal
    // digit to read, which gives 0; "-4294967295" wraps round to 1, while a number too large for
    // 32 bits gives all ones.
    const struct
    {
        EPROPERTY_TYPE type;
        const char16_t* given;
        const char* text;
        int32_t integer;
        // A float cannot hold 2147483647 exactly, so the largest integer is expected back as
        // 2147483648.
        float number;
    } cases[] = {
        {Bool, u"true", "true", 1, 1},
        {Bool, u"1", "false", 0, 0},
        {Int, u"0x10", "16", 16, 16},
        {Int, u"010", "8", 8, 8},
        {Int, u" -12px", "-12", -12, -12},
        {Int, u"99999999999", "2147483647", INT32_MAX, 2147483648.0f},
        {Int, u"-99999999999", "-2147483648", INT32_MIN, -2147483648.0f},
        {Float, u"-2.75", "-2.750000", -2, -2.75f},
        {Text, u"12.5abc", "12.5abc", 12, 12.5f},
        {Color, u"0xff00ff00", "0xFF00FF00", static_cast<int32_t>(0xFF00FF00), 0.21f},
        {Color, u"FFFFFFFF", "0x00000000", 0, 0},
        {Color, u"-1", "0xFFFFFFFF", -1, 1},
        {Color, u"-4294967295", "0x00000001", 1, 0},
        {Color, u"-99999999999", "0xFFFFFFFF", -1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto property = Make(c.type, c.given);
        EXPECT_STREQ(property->GetAnsi(), c.text);
        EXPECT_EQ(property->GetN(), c.integer);
        EXPECT_FLOAT_EQ(property->GetF(), c.number);
    }
}

TEST_F(PropertyTest, EachTypeTakesAFloatItsOwnWay)
{
    // A bool goes by the size of the number and not its sign, with a small tolerance round zero:
    // 0.0005 is false, -0.002 true. An integer drops the fraction towards zero.
    const struct
    {
        EPROPERTY_TYPE type;
        float given;
        const char* text;
    } cases[] = {
        {Bool, 0.0005f, "false"}, {Bool, -0.002f, "true"},     {Int, -2.7f, "-2"},
        {Text, 1.5f, "1.500000"}, {Color, 0.5f, "0xFF7FFF7F"},
    };
    for (const auto& c : cases)
    {
        const auto property = Make(c.type, u"0xFF000000");
        property->SetF(c.given);
        EXPECT_STREQ(property->GetAnsi(), c.text);
    }
}

TEST_F(PropertyTest, EveryColourSurvivesItsFloats)
{
    CPropertyColor color;
    for (uint32_t level = 0; level < 256; ++level)
    {
        // The product puts the level into all four bytes, 128 giving 0x80808080. If a channel came
        // back as 127.99 and were cut, it would read 0x7F. From 128 on the number passes
        // INT32_MAX, hence the casts.
        color.SetN(static_cast<int32_t>(level * 0x01010101));
        ASSERT_EQ(static_cast<uint32_t>(color.GetN()), level * 0x01010101);
    }
}

TEST_F(PropertyTest, NumbersGlideAndTheRestChangeOverPastHalfway)
{
    // Integers are cut towards zero, 5.5 to 5 and -5.5 to -5. Colours blend byte by byte: at 0.25
    // alpha is 63.75, cut to 0x3F, and the byte falling from 255 is 191.25, cut to 0xBF. At
    // exactly 0.5 the other types still show the first value.
    const struct
    {
        EPROPERTY_TYPE type;
        const char16_t* from;
        const char16_t* to;
        float t;
        const char* expected;
    } cases[] = {
        {Int, u"0", u"10", 0.55f, "5"},
        {Int, u"0", u"-10", 0.55f, "-5"},
        {Float, u"1", u"3", 0.25f, "1.500000"},
        {Color, u"0x00FF0000", u"0xFF0000FF", 0.25f, "0x3FBF003F"},
        {Bool, u"false", u"true", 0.5f, "false"},
        {Bool, u"false", u"true", 0.51f, "true"},
        {Text, u"a", u"b", 0.5f, "a"},
        {Image, u"a", u"b", 0.51f, "b"},
    };
    for (const auto& c : cases)
    {
        const auto property = CProperty::Create(c.type, "p");
        property->Lerp(c.t, *Make(c.type, c.from), *Make(c.type, c.to));
        EXPECT_STREQ(property->GetAnsi(), c.expected);
    }
}

TEST_F(PropertyTest, FormFilesCanNameSixTypes)
{
    for (const char* type : {"bool", "int", "float", "text", "image", "color"})
        EXPECT_STREQ(CProperty::GetTypeName(CProperty::Create(type, "p")->GetType()), type);
    // Names are case-sensitive, and "font" is refused although groups can declare font properties.
    // Create answers an unknown name with null, so callers must check it.
    for (const char* type : {"font", "unknown", "Bool", ""})
        EXPECT_EQ(CProperty::Create(type, "p"), nullptr) << type;
    EXPECT_EQ(CProperty::GetTypeName(static_cast<EPROPERTY_TYPE>(8)), nullptr);
    EXPECT_EQ(CProperty::GetTypeName(static_cast<EPROPERTY_TYPE>(-1)), nullptr);
}

TEST_F(PropertyTest, ACloneHasTheNameButNotTheValue)
{
    const std::string longName(200, 'n');
    const auto original = CProperty::Create(Bool, longName);
    original->SetN(1);
    // Names are cut to 127 characters without a report, so two long names that differ only later
    // become the same.
    EXPECT_EQ(std::string(original->GetName()), longName.substr(0, 127));

    const auto clone = original->Clone();
    EXPECT_EQ(clone->GetType(), Bool);
    EXPECT_STREQ(clone->GetName(), original->GetName());
    EXPECT_EQ(clone->GetN(), 0);
    EXPECT_EQ(CProperty("base").Clone(), nullptr);
}

TEST_F(PropertyTest, ATextMayBeGivenAPartOfItself)
{
    // The length matters: a text kept outside the string object could be freed or overwritten by
    // SetS while it still reads from the pointer into it.
    const auto text = Make(Text, u"a text too long to lie in the string itself");
    text->SetS(text->GetWS() + 2);
    EXPECT_STREQ(text->GetAnsi(), "text too long to lie in the string itself");
}

TEST_F(PropertyTest, AnImageShowsThePlaceholderOnceAndReleasesWhatItReplaces)
{
    CPropertyImage image;
    image.SetS(u"");
    EXPECT_STREQ(image.GetAnsi(), "textures/system/uninit_shdr");

    image.SetS(u"a");
    // Setting an image to its own name must neither lose the texture nor load it twice, so the
    // count stays 1.
    image.SetS(image.GetWS());
    EXPECT_EQ(image.GetN(), engine.draw2D.FindTexture("a"));
    EXPECT_EQ(engine.draw2D.GetLoadedTextureCount(), 1);

    // Unlike on the fresh image above, empty text now leaves no handle at all and releases "a".
    image.SetS(u"");
    EXPECT_EQ(image.GetN(), NoHandle);
    EXPECT_EQ(engine.draw2D.GetLoadedTextureCount(), 0);

    // A handle given as a number is taken as it is, and the texture it replaces is not released.
    image.SetS(u"a");
    image.SetN(7);
    EXPECT_EQ(image.GetN(), 7);
    EXPECT_STREQ(image.GetAnsi(), "<none>");
    EXPECT_EQ(engine.draw2D.GetLoadedTextureCount(), 1);
}

TEST_F(PropertyTest, TheTwoReadersDifferOnBoolsAndIntegers)
{
    // The game's reader takes a word in place of an integer as the name of a variable, so this
    // must be set before the table runs.
    gm->pCvars->SetInt("some_variable", 7);
    // Each reader tells of a value that does not stand as it reads; the tools' reader also of one it refuses.
    const struct
    {
        EPROPERTY_TYPE type;
        const char* file;
        const char* game;
        bool gameTells;
        const char* editor; ///< null when it refuses the value
        bool editorTells;
    } cases[] = {
        {Bool, "1 ", "true", false, "false", true},
        {Bool, "yes ", "false", true, "false", true},
        {Bool, "false ", "false", false, "false", false},
        {Int, "0x10 ", "0", true, "16", false},
        {Int, "some_variable ", "7", false, nullptr, true},
        {Float, "-1.5 ", "-1.500000", false, "-1.500000", false},
        {Float, "wide ", "0.000000", true, nullptr, true},
        {Color, "0xFF102030 ", "0xFF102030", false, "0xFF102030", false},
        {Text, "\"два слова\" ", "\"два слова\"", false, "\"два слова\"", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        // Starting from "3" tells a refused value from one read as zero: the game's reader turns
        // "wide" into 0, while the tools' reader leaves the 3.
        auto property = Make(c.type, u"3");
        CScript script;
        script.OpenMemoryLocation(c.file);
        property->Load(script);
        EXPECT_EQ(property->GetFileText(), c.game);
        // The message quotes the value without the blank that ends each text of the table, so the
        // last character is cut off.
        EXPECT_EQ(
            TakeProblems(Va("line 1: '%s' is not a value of the", ViewOf(c.file).substr(0, ViewOf(c.file).size() - 1))),
            c.gameTells ? 1 : 0);

        property = Make(c.type, u"3");
        const std::string before = property->GetFileText();
        CBaseInterpriter reader;
        reader.SetText(c.file);
        // LoadFrom_ returns 0 when it accepts a value. Accepting does not mean silence: "yes" is
        // taken as false and still leaves a message.
        EXPECT_EQ(property->LoadFrom_(reader) == 0, c.editor != nullptr);
        EXPECT_EQ(property->GetFileText(), c.editor ? c.editor : before);
        EXPECT_EQ(reader.m_Messages.empty(), !c.editorTells);
    }
}

using PropertyGroupTest = EngineTest;

// Shared by several group tests; a change here must be repeated in RowsAsText, and the third row
// must stay "t".
constexpr TPropertyRow Rows[] = {
    FloatProperty("x", 1.5f), ColorProperty("c", u"0xffffffff"), TextProperty("t", u"Да"), BoolProperty("b", true),
    FontProperty("f"),        EmptyImageProperty("i"),
};
constexpr const char* RowsAsText =
    "\t\tx\t1.500000\n\t\tc\t0xFFFFFFFF\n\t\tt\t\"Да\"\n\t\tb\ttrue\n\t\tf\t\"default\"\n\t\ti\t\"\"\n";

TEST_F(PropertyGroupTest, ACopyOutlivesItsSourceAndKeepsAnEmptyImageEmpty)
{
    CPropertyGroup assigned;
    assigned.AddObject(CProperty::Create(Int, "old"));
    CPropertyGroup filled;
    {
        // The source dies before the copies are read, so they must own their properties. The empty
        // image is the delicate row, since empty text set on a fresh image shows the placeholder's
        // name.
        CPropertyGroup source;
        source.Declare(Rows);
        assigned = source;
        filled.CopyValuesFrom(&source, true);
    }
    EXPECT_EQ(TextOf(assigned), RowsAsText);
    EXPECT_EQ(TextOf(filled), RowsAsText);
    // The index of the copy must lead to its own property, not to the one in the source.
    EXPECT_EQ(assigned.FindProperty("t"), &assigned[2]);
    EXPECT_EQ(assigned.FindProperty("old", true), nullptr);
}

TEST_F(PropertyGroupTest, ValuesAreCopiedByNameThroughTheirText)
{
    // "0x20" arrives in the integer as 32, and 0.0000004 prints as "0.000000" and arrives as 0.
    // The order differs between the groups, so matching by position would fail.
    const TPropertyRow from[] = {FloatProperty("tiny", 0.0000004f), TextProperty("n", u"0x20"), IntProperty("extra")};
    const TPropertyRow to[] = {IntProperty("n"), FloatProperty("tiny", 1)};
    CPropertyGroup source;
    CPropertyGroup target;
    source.Declare(from);
    target.Declare(to);

    target.CopyValuesFrom(nullptr, true);
    // With false, "extra" is not added to the target; with true, missing properties are created,
    // as the test above relies on.
    target.CopyValuesFrom(&source, false);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target[0].GetN(), 32);
    EXPECT_EQ(target[1].GetF(), 0);
}

TEST_F(PropertyGroupTest, TheIndexFollowsAdditionsAndRemovals)
{
    CPropertyGroup group;
    group.Declare(Rows);
    // A second property named "t" hides the first, and removing it must bring the older one back.
    // The reference has to survive the removal of group[0], as it is used right after.
    const CProperty& second = group.AddObject(CProperty::Create(Int, "t"));
    EXPECT_EQ(group.FindProperty("t"), &second);

    group.Remove(group[0]);
    group.Remove(second);
    EXPECT_EQ(group.FindProperty("t")->GetType(), Text);
    EXPECT_EQ(group.FindProperty("x", true), nullptr);

    // Without the second argument a failed search is reported, so the problem has to be expected
    // here.
    EXPECT_EQ(group.FindProperty("T"), nullptr);
    ExpectProblem("CPropertyGroup::FindProperty : can't find property 'T'");
}

} // namespace
