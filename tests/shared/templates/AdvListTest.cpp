/*
 * Checks how the pointer lists take, move, copy and drop items, how capacity follows count, and
 * what they report on misuse. The fixture fills a list with a, b and c and hooks the global run
 * error handler. Joined flattens a list into text, with a dash for an empty slot, so one
 * comparison covers order and gaps.
 */
#include "shared/templates/AdvList.h"

#include "shared/system/RunError.h"

#include <gtest/gtest.h>
#include <set>

namespace
{

class AdvList : public testing::Test
{
protected:
    AdvList()
    {
        ms_Errors.clear();
        ms_Sources.clear();
        // The handler is a plain function pointer, so the lambda captures nothing and writes to
        // static members, which outlive a test and need the clearing above.
        g_pfnRunError = [](const char*, const char* message, const char* file, int) {
            ms_Errors.push_back(message);
            ms_Sources.insert(file);
        };
        for (const char* item : {"a", "b", "c"})
            m_List.Emplace(item);
    }
    ~AdvList() override { g_pfnRunError = nullptr; }

    static std::string Joined(const TAdvList<std::string>& list)
    {
        std::string text;
        for (const std::string* item : list)
            text += item ? *item : "-";
        return text;
    }

    static inline std::vector<std::string> ms_Errors;
    static inline std::set<std::string> ms_Sources;
    TAdvList<std::string> m_List;
};

} // namespace

TEST_F(AdvList, OnlyAPlainListTakesAnItemTwice)
{
    EXPECT_EQ(m_List.AddItem(m_List[1]), 1);
    EXPECT_EQ(ms_Errors, std::vector<std::string>{"Item Inserted Twice"});

    TPointerList<std::string> plain;
    plain.AddItem(m_List[0]);
    EXPECT_EQ(plain.AddItem(m_List[0]), 1);
    EXPECT_EQ(plain.RemoveItem(m_List[0]), 1);
    EXPECT_EQ(Joined(m_List), "abc");
}

TEST_F(AdvList, DoublesAndShrinksWhenHalfEmpty)
{
    while (m_List.Count() < 33)
        m_List.Emplace();
    // 32 items in 64 slots are exactly half, so the capacity stays; at 31 it drops to the count.
    m_List.DeleteItem(32);
    EXPECT_EQ(m_List.Capacity(), 64);
    m_List.DeleteItem(31);
    EXPECT_EQ(m_List.Capacity(), 31);
}

TEST_F(AdvList, GrowsAndShrinksByItsStep)
{
    TPointerList<std::string> list;
    list.m_nGrowStep = 10;
    while (list.Count() < 11)
        list.AddItem(m_List[0]);
    EXPECT_EQ(list.Capacity(), 20);
    // Ten spare slots equal the step and are kept; nine items would leave eleven, so the list
    // shrinks to 9.
    list.DeleteItem(0);
    EXPECT_EQ(list.Capacity(), 20);
    list.DeleteItem(0);
    EXPECT_EQ(list.Capacity(), 9);
}

TEST_F(AdvList, ReordersCopiesAndHandsOver)
{
    // The order goes from abc to bca to cba; index 3 is past the end, so the third move changes
    // nothing.
    m_List.MoveItem(0, 2);
    m_List.MoveItem(1, 0);
    m_List.MoveItem(0, 3);
    EXPECT_EQ(Joined(m_List), "cba");
    EXPECT_EQ(ms_Errors, std::vector<std::string>{"CAdvList::MoveItem, Illegal Index passed to function."});

    TAdvList<std::string> copy = m_List;
    *copy[0] = "x";
    m_List.TakeItemsFrom(copy);
    EXPECT_EQ(Joined(m_List), "cbaxba");
    EXPECT_TRUE(copy.IsEmpty());

    TAdvList<int> numbers;
    numbers.TakeItemsFrom(m_List);
    EXPECT_EQ(ms_Errors.back(),
              "An illegal attempt to move data from one list to another, because different field size.");
    EXPECT_EQ(ms_Sources, std::set<std::string>{"GUI Shared/AdvList"});
}

TEST_F(AdvList, LeavesNoStalePointers)
{
    void* item = m_List[2];
    // Besides emptying the slot in the list, this clears the caller's own pointer, so neither
    // refers to the old string.
    m_List.CopyItem(item, nullptr);
    EXPECT_EQ(item, nullptr);
    m_List.SetCount(4);
    EXPECT_EQ(Joined(m_List), "ab--");
}

TEST_F(AdvList, StoresNothingWithoutMemory)
{
    struct CStarvedList : CAdvList
    {
        void** IntAllocate(int) override { return nullptr; }
    } list;
    EXPECT_EQ(list.AddItem(this), -1);
    EXPECT_TRUE(list.IsEmpty());
}
