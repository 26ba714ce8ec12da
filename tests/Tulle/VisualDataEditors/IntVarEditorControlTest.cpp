#include "Tulle/VisualDataEditors/IntVarEditorControl.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/PropSystem/Types/NumberTypes.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "tests/Tulle/VisualDataEditors/VarEditorTest.h"

#include <limits>
#include <vector>

namespace
{

class IntEditor : public VarEditorTest
{
protected:
    void SetUp() override
    {
        VarEditorTest::SetUp();
        editor = MakeEditor<CIntVarEditorControl>();
        ASSERT_NE(editor, nullptr);
        spin = editor->m_pSpinEdit.Get();
        ASSERT_NE(spin, nullptr);
    }

    CIntVarEditorControl* editor = nullptr;
    CSpinEdit64* spin = nullptr;
};

TEST_F(IntEditor, ASpinEditFillsItAndTheRegistryOffersItForIntegers)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo("CIntVarEditorControl");
    EXPECT_EQ(info->GetParent()->GetName(), "CUncknownVarEditorControl");
    EXPECT_STREQ(info->m_pCategory, "Visual Data Editors");
    EXPECT_EQ(spin->parent, editor);
    EXPECT_EQ(spin->align, TAlign::Client);
    EXPECT_EQ(&editor->GetStringValue(), &spin->text.text);
}

TEST_F(IntEditor, TheStepsKeepToTheRangeOfTheType)
{
    constexpr int64_t Least = std::numeric_limits<int64_t>::min();
    constexpr int64_t Most = std::numeric_limits<int64_t>::max();
    const CIntVariableType signedByte("sbyte", 1, true);
    const CIntVariableType unsignedByte("byte", 1, false);
    struct TRow
    {
        const CBaseVariableType* type;
        int64_t min;
        int64_t max;
        bool isSigned;
    };
    for (const TRow& row : {TRow{&signedByte, -128, 127, true},
                            {&unsignedByte, 0, 255, false},
                            {g_pTypesList->FindVariableType("word"), 0, 65535, false},
                            {g_pTypesList->FindVariableType("dword"), 0, 4294967295, false},
                            {g_pTypesList->FindVariableType("int"), -2147483648, 2147483647, true},
                            {g_pTypesList->FindVariableType("TEventCode"), -2147483648, 2147483647, true},
                            {g_pTypesList->FindVariableType("TInt64"), Least, Most, true}})
    {
        editor->SetBaseTypeInfo(row.type);
        const TSpinData64& data = spin->spin_data;
        EXPECT_EQ(std::pair(data.min, data.max), std::pair(row.min, row.max)) << row.type->GetName().c_str();
        EXPECT_TRUE(data.flags.HasAll({ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit}));
        EXPECT_EQ(data.flags.Has(ESpinDataFlag::Signed), row.isSigned) << row.type->GetName().c_str();
    }
    editor->SetBaseTypeInfo(g_pTypesList->FindVariableType("float"));
    EXPECT_EQ(std::pair(spin->spin_data.min, spin->spin_data.max), std::pair(Least, Most));
}

TEST_F(IntEditor, EnterWritesTheTypedNumberIntoEveryObjectOnceAndEscapeShowsTheValuesAgain)
{
    auto* first = Make<CButton>();
    auto* second = Make<CMenuItem>();
    first->event_code = second->event_code = static_cast<TEventCode>(4);
    EXPECT_EQ(Attach(*editor, {first, second}, "event_code"), 0);
    EXPECT_EQ(spin->text.text, "4");
    EXPECT_EQ(spin->spin_data.value, 4);

    Key(*spin, Key::End);
    Key(*spin, Key::Backspace);
    Type(*spin, "12");
    EXPECT_EQ(Key(*spin, Key::Enter), THandlerResult::NotHandled);
    EXPECT_EQ(std::vector<int>({first->event_code, second->event_code}), std::vector({12, 12}));
    EXPECT_EQ(heard.written, 1);

    Type(*spin, "3");
    Key(*spin, Key::Escape);
    EXPECT_EQ(spin->text.text, "12");
    EXPECT_EQ(heard.written, 1);
}

TEST_F(IntEditor, EveryStepIsWrittenAtOnce)
{
    auto* gauge = Make<CGauge>(nullptr, "CGauge");
    gauge->level = 126;
    Attach(*editor, {gauge}, "level");
    Key(*spin, Key::Up);
    EXPECT_EQ(gauge->level, 127);
    Wheel(*spin, 1);
    EXPECT_EQ(gauge->level, 126);
    EXPECT_EQ(heard.written, 2);
}

TEST_F(IntEditor, DifferingValuesAfterACommonOneStayEmptyAreNotWrittenAndTakeWhatIsTyped)
{
    auto* first = Make<CGauge>(nullptr, "CGauge");
    auto* second = Make<CGauge>(nullptr, "CGauge");
    first->level = 9;
    second->level = 9;
    Attach(*editor, {first}, "level");
    Frames();
    second->level = 6;
    Attach(*editor, {first, second}, "level");
    EXPECT_EQ(spin->text.text, "");
    Frames();
    EXPECT_EQ(spin->text.text, "") << "the spin edit's frame shows no number of its own";

    EXPECT_EQ(editor->EditorToValue(), 0) << "the owner leaves the row";
    EXPECT_EQ(std::vector({first->level, second->level}), std::vector({9, 6}));
    EXPECT_EQ(heard.written, 0);

    spin->text.text.Add("7");
    Frames();
    EXPECT_EQ(editor->EditorToValue(), 0);
    EXPECT_EQ(std::vector({first->level, second->level}), std::vector({7, 7}));
}

TEST_F(IntEditor, AnUnsignedValueIsShownWithoutASignAndStepsWithinItsRange)
{
    auto* gauge = Make<CGauge>(nullptr, "CGauge");
    gauge->mask = 0xFFFFFFFF;
    Attach(*editor, {gauge}, "mask");
    EXPECT_EQ(spin->text.text, "4294967295");
    EXPECT_EQ(editor->EditorToValue(), 0);
    EXPECT_EQ(heard.written, 0);
    Key(*spin, Key::Up);
    EXPECT_EQ(gauge->mask, 0xFFFFFFFFu);
    Key(*spin, Key::Down);
    EXPECT_EQ(gauge->mask, 0xFFFFFFFEu);
}

TEST_F(IntEditor, AnOwnerThatWritesTheTextHasTheSpinEditTakeItUp)
{
    spin->text.text = "0x10";
    editor->UpdateFromText();
    EXPECT_EQ(spin->spin_data.value, 16);
}

} // namespace
