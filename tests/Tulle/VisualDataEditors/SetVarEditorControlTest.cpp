/*
 * Checks the editor of set types, a combo box whose drop-down holds a check box for each named
 * member. A box is checked when the edited variables all have the member, unchecked when none has
 * it and grayed when they differ. A click changes that one member in the variables, after which
 * the boxes and the text are shown anew. Two tests reach the editor through the property tree with
 * lamps selected; the other two build it bare and hand it pointers to variables.
 */
#include "Tulle/VisualDataEditors/SetVarEditorControl.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "tests/Tulle/VisualDataEditors/PropsTreeTest.h"

namespace
{

using enum EPart;
using enum TCheckBoxState;
// A bit that no member of TParts names. A click on a member has to leave it as it was.
constexpr uint32_t Unnamed = 0x10;

class SetEditor : public PropsTreeTest
{
protected:
    // The boxes are children of the drop-down, not of the editor, and come in the order of the
    // set's members. The states below rely on that order: alpha, beta, gamma.
    static std::vector<CCheckBox*> Boxes(const CSetVarEditorControl& editor)
    {
        std::vector<CCheckBox*> boxes;
        for (CCheckBox& box : TChildsOf<CCheckBox>(*editor.m_pComboBox->popup))
            boxes.push_back(&box);
        return boxes;
    }

    static std::vector<TCheckBoxState> States(const CSetVarEditorControl& editor)
    {
        std::vector<TCheckBoxState> states;
        for (const CCheckBox* box : Boxes(editor))
            states.push_back(box->check_box_state);
        return states;
    }

    /// Opens the drop-down and clicks the box of the member.
    void ClickMember(CSetVarEditorControl& editor, std::string_view member)
    {
        CComboBox* combo = editor.m_pComboBox;
        // The button is clicked only while the drop-down is closed, so a test can click several
        // members in a row.
        if (!combo->IsPopUpOpend())
            ClickAt(CentreOf(*combo->bt_popup));
        ASSERT_TRUE(combo->IsPopUpOpend());
        for (CCheckBox* box : Boxes(editor))
        {
            // The box is found by its caption. A name that no box bears clicks nothing and raises
            // no failure here.
            if (box->caption.text.View() == member)
                ClickAt(CentreOf(*box));
        }
    }

    CSetVarEditorControl* EditorOfParts()
    {
        ClickRow("parts");
        // The cast gives null when the row opened another editor, so the tests assert the result
        // before they use it.
        return Cast<CSetVarEditorControl>(Editor());
    }
};

TEST_F(SetEditor, ABoxAMemberShowsWhatTheLampsShareAndItsTextIsTheSets)
{
    auto* lamp = Make<CLamp>();
    lamp->parts = {Alpha, Gamma};
    Show({lamp});
    CSetVarEditorControl* editor = EditorOfParts();
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(g_pTypesList->FindClassInfo("CSetVarEditorControl")->m_pCategory, "Visual Data Editors");
    CComboBox* combo = editor->m_pComboBox;
    EXPECT_TRUE(combo->state_flags.Has(EControlState::ReadOnly));
    EXPECT_FALSE(combo->combo_box_flags.Has(EComboBoxFlag::DropDown));

    std::vector<std::string> captions;
    for (const CCheckBox* box : Boxes(*editor))
    {
        captions.emplace_back(box->caption.text.c_str());
        EXPECT_EQ(box->size.y, 18) << "as wide as the drop-down";
        EXPECT_TRUE(box->check_box_flags.Has(ECheckBoxFlag::AllowGrayed));
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"alpha", "beta", "gamma"}));
    EXPECT_EQ(States(*editor), (std::vector{Checked, Unchecked, Checked}));
    EXPECT_EQ(combo->text.text, "( alpha, gamma )");

    // The lamp is changed from outside the editor. After Escape the text and the boxes follow the
    // new value, and an empty set reads as two brackets with two spaces between them.
    lamp->parts = {};
    ClickEditor();
    Press(Key::Escape);
    EXPECT_EQ(combo->text.text, "(  )");
    EXPECT_EQ(States(*editor), (std::vector{Unchecked, Unchecked, Unchecked}));
}

TEST_F(SetEditor, AClickWritesItsMemberIntoEveryLampAndKeepsTheBitsThatHaveNoName)
{
    auto* first = Make<CLamp>();
    auto* second = Make<CLamp>();
    first->parts = TParts::FromBits(static_cast<uint32_t>(Alpha) | static_cast<uint32_t>(Gamma) | Unnamed);
    second->parts = Alpha;
    Show({first, second});
    CSetVarEditorControl* editor = EditorOfParts();
    ASSERT_NE(editor, nullptr);
    // Alpha is in both lamps, beta in neither and gamma in the first alone. As the sets differ,
    // there is no common text to show.
    EXPECT_EQ(States(*editor), (std::vector{Checked, Unchecked, Grayed}));
    EXPECT_EQ(editor->m_pComboBox->text.text, "");

    // Grayed steps to unchecked, so gamma leaves the first lamp. The lamps then agree on the named
    // members and the text returns, although the first still has the unnamed bit.
    ClickMember(*editor, "gamma");
    EXPECT_FALSE(first->parts.Has(Gamma));
    EXPECT_FALSE(second->parts.Has(Gamma));
    EXPECT_EQ(States(*editor), (std::vector{Checked, Unchecked, Unchecked}));
    EXPECT_EQ(editor->m_pComboBox->text.text, "( alpha )");

    ClickMember(*editor, "gamma");
    EXPECT_TRUE(first->parts.Has(Gamma));
    EXPECT_TRUE(second->parts.Has(Gamma));

    // Checked steps to grayed, which removes the member.
    ClickMember(*editor, "alpha");
    EXPECT_FALSE(first->parts.Has(Alpha));
    EXPECT_FALSE(second->parts.Has(Alpha));
    // Alpha's box does not stay grayed: it is set again from the lamps, and neither has alpha now.
    EXPECT_EQ(States(*editor), (std::vector{Unchecked, Unchecked, Checked}));
    EXPECT_EQ(first->parts.ToBits() & Unnamed, Unnamed);
    EXPECT_TRUE(heard.written.empty()) << "a click tells nothing of a commit";

    // The text names gamma alone, so writing it back could drop the unnamed bit.
    Press(Key::Enter);
    EXPECT_EQ(first->parts.ToBits() & Unnamed, Unnamed) << "Enter writes no text that was not changed";
}

TEST_F(SetEditor, WithoutAPathAGrayedBoxRemovesItsMemberToo)
{
    auto* editor = Make<CSetVarEditorControl>();
    editor->pos = {20, 300};
    TParts first{Alpha, Beta};
    TParts second{Beta};
    TPointerList<void> variables;
    variables.AddItem(&first);
    variables.AddItem(&second);
    editor->SetSelection(&variables);
    editor->SetBaseTypeInfo(g_pTypesList->FindVariableType("TParts"));
    // The selection and the type have to be set before this call, which fills the boxes from the
    // two variables.
    editor->ValueToEditor();
    Frame();
    EXPECT_EQ(States(*editor), (std::vector{Grayed, Checked, Unchecked}));

    // Checked steps to grayed and grayed steps to unchecked. Both remove the member; only the step
    // to checked adds it.
    ClickMember(*editor, "beta");
    EXPECT_FALSE(first.Has(Beta));
    EXPECT_FALSE(second.Has(Beta));
    EXPECT_EQ(States(*editor), (std::vector{Grayed, Unchecked, Unchecked}));

    ClickMember(*editor, "alpha");
    EXPECT_EQ(first, TParts());
    EXPECT_EQ(second, TParts());
}

TEST_F(SetEditor, AnotherKindOfTypeIsReportedAndOnlyAnEnumerationGetsBoxes)
{
    auto* editor = Make<CSetVarEditorControl>();
    TShade shade = TShade::Green;
    editor->SetVarPtr(&shade);
    editor->SetBaseTypeInfo(g_pTypesList->FindVariableType("TShade"));
    ExpectProblem("Can't set 'TShade' Base Variable Type to Set Editor Control");
    // The wrong type is reported but still taken: an enumeration has names, so it gets its three
    // boxes, while reading its value fails with -1.
    EXPECT_EQ(Boxes(*editor).size(), 3u);
    EXPECT_EQ(editor->ValueToEditor(), -1);

    editor->SetBaseTypeInfo(g_pTypesList->FindVariableType("int"));
    ExpectProblem("Can't set 'int' Base Variable Type to Set Editor Control");
    // The boxes of the type before are gone, and "int" has no names to make new ones from.
    EXPECT_TRUE(Boxes(*editor).empty());
}

} // namespace
