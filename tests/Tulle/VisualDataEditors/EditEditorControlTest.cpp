#include "Tulle/VisualDataEditors/EditEditorControl.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"
#include "tests/Tulle/VisualDataEditors/VarEditorTest.h"

namespace
{

using EditEditor = VarEditorTest;

TEST_F(EditEditor, TheEditsTextIsTheValueEnterWritesItAndEscapeShowsTheValueAgain)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo("CEditEditorControl");
    EXPECT_EQ(info->GetParent()->GetName(), "CUncknownVarEditorControl");
    auto* editor = MakeEditor<CEditEditorControl>();
    ASSERT_NE(editor, nullptr);
    CEdit* edit = editor->m_pEdit.Get();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->align, TAlign::Client);

    auto* button = Make<CButton>();
    auto* item = Make<CMenuItem>();
    button->hint = item->hint = "old";
    EXPECT_EQ(Attach(*editor, {button, item}, "hint"), 0);
    EXPECT_EQ(edit->text.text, "old");

    Key(*edit, Key::End);
    Type(*edit, " news");
    EXPECT_EQ(edit->text.text, "old news");
    Key(*edit, Key::Enter);
    EXPECT_EQ(button->hint, "old news");
    EXPECT_EQ(item->hint, "old news");

    Type(*edit, "!");
    Key(*edit, Key::Escape);
    EXPECT_EQ(edit->text.text, "old news");
    EXPECT_EQ(heard.written, 1);
    EXPECT_EQ(heard.shown, 2);
}

TEST_F(EditEditor, WithoutItsPartAnEditorConvertsItsOwnText)
{
    auto* button = Make<CButton>();
    button->hint = "kept";
    auto* edit = MakeEditor<CEditEditorControl>();
    auto* combo = MakeEditor<CComboBoxVarEditorControl>();
    ASSERT_TRUE(edit && combo);
    for (const auto& [editor, part] : {std::pair<CUncknownVarEditorControl*, CBaseControl*>(edit, edit->m_pEdit.Get()),
                                       {combo, combo->m_pComboBox.Get()}})
    {
        ASSERT_NE(part, nullptr);
        g_pGUIManager->DestroyControl(part);
        EXPECT_EQ(Attach(*editor, {button}, "hint"), 0);
        EXPECT_EQ(&editor->GetStringValue(), &editor->text.text);
        EXPECT_EQ(editor->text.text, "kept");
        editor->text.text = "own";
        EXPECT_EQ(editor->EditorToValue(), 0);
        EXPECT_EQ(button->hint, "own");
        button->hint = "kept";
    }
}

} // namespace
