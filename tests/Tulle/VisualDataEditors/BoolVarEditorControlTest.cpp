/*
 * Drives the editor for bool properties through its check box and compares what the box shows with
 * what the edited objects hold. Values flow from the objects to the box when the editor is
 * attached or refreshed, and back when the box is clicked. The count of writes heard by the
 * fixture tells a mere display from a change.
 */
#include "Tulle/VisualDataEditors/BoolVarEditorControl.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "tests/Tulle/VisualDataEditors/VarEditorTest.h"

#include <string>
#include <vector>

namespace
{

class BoolEditor : public VarEditorTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before an editor can be made. A failed assertion in
        // here also keeps the test body from running, so the tests may use both pointers
        // unchecked.
        VarEditorTest::SetUp();
        editor = MakeEditor<CBoolVarEditorControl>();
        ASSERT_NE(editor, nullptr);
        box = editor->m_pCheckBox.Get();
        ASSERT_NE(box, nullptr);
    }

    /// The state and the caption that the check box shows.
    std::pair<TCheckBoxState, std::string> Shown() const { return {box->check_box_state, box->caption.text.c_str()}; }

    CBoolVarEditorControl* editor = nullptr;
    CCheckBox* box = nullptr;
};

TEST_F(BoolEditor, DifferingValuesShowAGrayedBoxWhoseClicksWriteZeroAndThenOne)
{
    auto* first = Make<CGauge>(nullptr, "CGauge");
    auto* second = Make<CGauge>(nullptr, "CGauge");
    // Only the second gauge is lit, so the two values differ and the box has no single state to
    // show.
    second->lit = true;
    EXPECT_EQ(Attach(*editor, {first, second}, "lit"), 0);
    EXPECT_EQ(Shown(), std::pair(TCheckBoxState::Grayed, std::string("unknown")));

    ClickOn(*box);
    EXPECT_EQ(Shown(), std::pair(TCheckBoxState::Unchecked, std::string("false")));
    EXPECT_EQ(std::vector({first->lit, second->lit}), std::vector({false, false}));
    ClickOn(*box);
    EXPECT_EQ(Shown(), std::pair(TCheckBoxState::Checked, std::string("true")));
    EXPECT_EQ(std::vector({first->lit, second->lit}), std::vector({true, true}));
    EXPECT_EQ(editor->caption.text, "1");
    // One write is heard for each click, although each click changed two objects.
    EXPECT_EQ(heard.written, 2);
}

TEST_F(BoolEditor, ShowingAValueWritesNothingBack)
{
    // Any value but 0 shows as checked. A 2 is used because a write back would turn it into 1,
    // which the check on the stored byte would catch.
    uint8_t stored = 2;
    editor->m_dwSafeCheckFlags = 0;
    editor->SetBaseTypeInfo(g_pTypesList->FindVariableType("bool"));
    editor->SetVarPtr(&stored);
    EXPECT_EQ(editor->ValueToEditor(), 0);
    EXPECT_EQ(Shown(), std::pair(TCheckBoxState::Checked, std::string("true")));
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(heard.written, 0);

    stored = 0;
    editor->ValueToEditor();
    EXPECT_EQ(Shown(), std::pair(TCheckBoxState::Unchecked, std::string("false")));
    EXPECT_EQ(heard.written, 0);
}

TEST_F(BoolEditor, NoObjectIsUnknownAndAGrayedBoxCommitsNothing)
{
    auto* gauge = Make<CGauge>(nullptr, "CGauge");
    Attach(*editor, {gauge}, "lit");
    // Taking the selection away after attaching leaves the editor with a property but no object,
    // and both directions still return 0.
    editor->SetSelection(nullptr);
    EXPECT_EQ(editor->ValueToEditor(), 0);
    EXPECT_EQ(Shown(), std::pair(TCheckBoxState::Grayed, std::string("unknown")));
    EXPECT_EQ(editor->EditorToValue(), 0);
    EXPECT_EQ(heard.written, 0);
}

TEST_F(BoolEditor, TheRegistryOffersItForBoolAlone)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo("CBoolVarEditorControl");
    EXPECT_EQ(info->GetParent()->GetName(), "CUncknownVarEditorControl");
    EXPECT_EQ(info->m_pCategory, nullptr);
    EXPECT_EQ(g_pRegistredVarEditorControls->FindItem(EBaseKind::Int, "bool")->m_ClassName, "CBoolVarEditorControl");
    // The addresses are compared, so the string value has to be the caption itself and not a copy
    // of it.
    EXPECT_EQ(&editor->GetStringValue(), &editor->caption.text);
}

} // namespace
