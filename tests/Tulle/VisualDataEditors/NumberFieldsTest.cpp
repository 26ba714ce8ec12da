#include "Tulle/VisualDataEditors/IntVarEditorControl.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "tests/Tulle/VisualDataEditors/PropsTreeTest.h"

namespace
{

/// A text put into a numeric field of the tree, then Enter: typed key by key, or pasted whole.
struct TEntry
{
    const char* text;
    bool pasted;
    const char* field; ///< What the field shows after Enter.
};

class NumberFields : public PropsTreeTest
{
protected:
    void SetUp() override
    {
        PropsTreeTest::SetUp();
        lamp = Make<CLamp>();
        ASSERT_NE(lamp, nullptr);
        Show({lamp});
        Node("spot")->Expand();
        Frames(3);
    }

    /// The row's editor opened anew, so that it shows the value, emptied, given the text, and committed.
    void Enter(const char* row, const TEntry& entry)
    {
        ClickRow("label");
        ClickRow(row);
        ClickEditor();
        Erase();
        if (entry.pasted)
            Editor()->GetStringValue() = entry.text;
        else
            Type(entry.text);
        Press(Key::Enter);
    }

    CLamp* lamp = nullptr;
};

TEST_F(NumberFields, AnIntegerThatTheFieldCannotReadChangesNothingAndShowsTheOldValueAgain)
{
    struct TRow
    {
        TEntry entry;
        int32_t after;
    };
    const TRow rows[] = {
        {{"abc", false, "30"}, 30}, // the letters are not typed, which leaves the field empty
        {{"", false, "30"}, 30},
        {{"12abc", true, "30"}, 30},
        {{"1e9", true, "30"}, 30},
        {{"-12", false, "-12"}, -12},
        {{"0x1F", true, "31"}, 31},
        // Beyond a 32-bit signed number, unless written as its bits.
        {{"4294967297", false, "30"}, 30},
        {{"2147483648", false, "30"}, 30},
        {{"-2147483649", false, "30"}, 30},
        {{"2147483647", false, "2147483647"}, 2147483647},
        {{"-2147483648", false, "-2147483648"}, -2147483647 - 1},
        {{"0xFFFFFFFF", true, "-1"}, -1},
    };
    for (const TRow& row : rows)
    {
        SCOPED_TRACE(row.entry.text);
        lamp->spot.x = 30;
        Enter("spot.x", row.entry);
        EXPECT_EQ(lamp->spot.x, row.after);
        EXPECT_EQ(Editor()->GetStringValue().View(), row.entry.field);
        const auto* editor = Cast<CIntVarEditorControl>(Editor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->m_pSpinEdit->spin_data.value, row.after) << "the spin takes up the text shown";
    }
}

TEST_F(NumberFields, AFractionalNumberIsTheWholeTextWithinAFloatsRange)
{
    struct TRow
    {
        TEntry entry;
        float after;
    };
    const TRow rows[] = {
        {{"1,5", false, "1.500000"}, 1.5f},    {{"1e9", false, "1000000000.000000"}, 1e9f},
        {{"12abc", false, "0.250000"}, 0.25f}, {{"abc", false, "0.250000"}, 0.25f},
        {{"-", false, "0.250000"}, 0.25f},     {{"2-1", false, "0.250000"}, 0.25f},
        {{"1e39", false, "0.250000"}, 0.25f},
    };
    for (const TRow& row : rows)
    {
        SCOPED_TRACE(row.entry.text);
        lamp->gain = 0.25f;
        Enter("gain", row.entry);
        EXPECT_EQ(lamp->gain, row.after);
        EXPECT_EQ(Editor()->GetStringValue().View(), row.entry.field);
    }
}

} // namespace
