/*
 * Loads small credits scripts from disk and checks the parsed sections, and that a script which is
 * absent or ends too early is reported.
 */
#include "cl/vid/fx/families/CreditsBook.h"

#include "tests/support/EngineTest.h"

namespace
{

using CreditsBook = EngineTest;

TEST_F(CreditsBook, ReadsItsThreeSections)
{
    WriteFile("test.book", R"(start_credits { 300 2 4.5 1 "Привет" -1 }
        finish_credits { 1 2 3 4
            // A comment.
            2 "Title" 5 "" -1 }
        cutscenes { 9 "a" "b" "c" -1 })");
    XCreditsBook book;
    book.Load("test.book");

    ASSERT_EQ(book.m_StartCredits.size(), 1u);
    EXPECT_EQ(book.m_StartCredits[0].m_fDuration, 4.5f);
    EXPECT_TRUE(book.m_StartCredits[0].m_bDecode);
    EXPECT_TRUE(book.m_StartCredits[0].m_szText == u"Привет");
    // The first four numbers of the section are two scales, (1, 2) for the title and (3, 4) for
    // the text. Rows follow until -1, and the one with an empty string counts too.
    EXPECT_EQ(book.m_TitleScale.y, 2);
    EXPECT_EQ(book.m_TextScale.x, 3);
    ASSERT_EQ(book.m_FinishCredits.size(), 2u);
    EXPECT_EQ(book.m_FinishCredits[0].m_nKind, ECreditsRow::Subtitle);
    ASSERT_EQ(book.m_SceneCuts.size(), 1u);
    EXPECT_TRUE(book.m_SceneCuts[0].m_szText[2] == u"c");
}

TEST_F(CreditsBook, AMissingOrCutBookIsReported)
{
    WriteFile("cut.book", "start_credits { 300 2");
    for (const char* name : {"missing.book", "cut.book"})
    {
        XCreditsBook book;
        book.Load(name);
        // Both files run out of tokens, so they give the same message.
        ExpectProblem("Expecting token");
        EXPECT_TRUE(book.m_FinishCredits.empty());
    }
}

} // namespace
