/*
 * Checks the string list: how it grows, what it copies and what is left of it when memory runs
 * out. The tests fill a list through Add, SetItem or Assign and compare its whole content as one
 * text. For the failures, a derived list overrides the allocation hooks and refuses memory on
 * demand.
 */
#include "Tulle/GUIShared/Strings.h"

#include "tests/support/EngineTest.h"

#include <string>

namespace
{

using Strings = EngineTest;

// Brackets make empty strings visible: a list of two empty strings gives "[][]", an empty list
// gives "".
std::string Joined(const CStrings& list)
{
    std::string text;
    for (const XStr* item : list)
        text += "[" + std::string(item->View()) + "]";
    return text;
}

/// A list that gets no memory for its strings, or for its array, and counts the strings that it frees.
class CStarvedStrings : public CStrings
{
public:
    bool m_bNoStrings = false;
    bool m_bNoArray = false;
    int m_nFreed = 0;

protected:
    void* LowAllocateItem() override { return m_bNoStrings ? nullptr : CStrings::LowAllocateItem(); }
    void** IntAllocate(int count) override { return m_bNoArray ? nullptr : CStrings::IntAllocate(count); }
    void LowFreeItem(void*& item) override
    {
        ++m_nFreed;
        CStrings::LowFreeItem(item);
    }
};

TEST_F(Strings, SettingAnItemGrowsTheListToItWithEmptyStrings)
{
    CStrings list;
    // Index 2 in an empty list needs three entries, so 0 and 1 are filled with empty strings.
    list.SetItem(2, "third");
    EXPECT_EQ(Joined(list), "[][][third]");
    list.SetItem(0, "first");
    // A null text empties the entry but keeps its place, and the negative index below changes
    // nothing.
    list.SetItem(2, nullptr);
    list.SetItem(-1, "none");
    EXPECT_EQ(Joined(list), "[first][][third]");

    CStrings empty;
    empty.SetItem(0, nullptr);
    EXPECT_EQ(Joined(empty), "[]");
}

TEST_F(Strings, AddAppendsACopyOfTheSameTextAsOftenAsItComes)
{
    CStrings list;
    std::string text = "name";
    EXPECT_EQ(list.Add(text.c_str()), 0);
    EXPECT_EQ(list.Add(text.c_str()), 1);
    EXPECT_EQ(list.Add(nullptr), 2);
    text = "else";
    EXPECT_EQ(Joined(list), "[name][name][]");

    // The three strings above and these 29 fill the list to exactly 32, so the next Add has to
    // double the array to 64.
    for (int i = 3; i < 32; ++i)
        list.Add("");
    EXPECT_EQ(list.Capacity(), 32);
    EXPECT_EQ(list.Add("33rd"), 32);
    EXPECT_EQ(list.Capacity(), 64);
}

TEST_F(Strings, ACopiedListOwnsStringsOfItsOwn)
{
    CStrings source;
    source.Add("a");
    source.Add("b");
    CStrings copy;
    copy.Assign(source);
    *source.GetItem(0) = "changed";
    source.Clear();
    EXPECT_EQ(Joined(copy), "[a][b]");
}

TEST_F(Strings, WithoutMemoryNothingIsAdded)
{
    CStarvedStrings list;
    list.Add("kept");
    list.m_bNoStrings = true;
    EXPECT_EQ(list.Add("lost"), -1);
    ExpectProblem("CAdvList::AllocateItem, no memory allocated");
    // Growing from 1 to 4 entries fails at the first string, and the list keeps its old length.
    list.SetItem(3, "lost");
    ExpectProblem("CAdvList::AllocateItem, no memory allocated");
    EXPECT_EQ(Joined(list), "[kept]");

    list.m_bNoStrings = false;
    for (int i = 1; i < 32; ++i)
        list.Add("");
    list.m_bNoArray = true;
    EXPECT_EQ(list.Add("lost"), -1);
    EXPECT_EQ(list.Count(), 32);
    // The string is allocated before the array grows, so Add has to free it again when the array
    // gets no memory.
    EXPECT_EQ(list.m_nFreed, 1) << "the string that found no room";
}

} // namespace
