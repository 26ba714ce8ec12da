/*
 * Checks a word table whose entries stack up under one name: lookup finds the newest, and deleting
 * it uncovers the one before.
 */
#include "shared/system/Parser.h"

#include <gtest/gtest.h>

TEST(WordTable, ANewerEntryHidesAnOlderOne)
{
    CParser table;
    table.AddWord("cat", 1);
    table.AddWord("cat", 2);
    table.AddWord("bat", 3); // in the same bucket
    EXPECT_EQ(table.GetWord("cat", -1), 2);
    EXPECT_EQ(table.GetWord("Cat", -1), -1);

    EXPECT_TRUE(table.DeleteWord("cat"));
    EXPECT_EQ(table.GetWord("cat", -1), 1);
    EXPECT_TRUE(table.DeleteWord("cat"));
    EXPECT_FALSE(table.DeleteWord("cat"));
    EXPECT_EQ(table.GetWord("bat", -1), 3);
}

TEST(WordTable, ListsByBucketAndNewestFirst)
{
    CParser table;
    char** words = nullptr;
    int* values = nullptr;
    EXPECT_EQ(table.ListWords(&words, &values), 0);

    table.AddWord("ab", 1);  // bucket 98
    // The first letter has weight 0, so "zb" shares bucket 98 with "ab" and is listed before it as
    // the newer.
    table.AddWord("cat", 2); // 97 + 2 * 116 = 0x149, folded into bucket 0x48
    table.AddWord("zb", 3);
    ASSERT_EQ(table.ListWords(&words, &values), 3);
    // The list must outlive the table's entries, so it is read only after clearing.
    table.Clear();
    EXPECT_EQ(std::vector<std::string>(words, words + 3), (std::vector<std::string>{"cat", "zb", "ab"}));
    EXPECT_EQ(std::vector(values, values + 3), (std::vector{2, 3, 1}));
    CParser::DestroyWordList(&words, &values, 3);
}
