#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "tests/Tulle/VisualDataEditors/VarEditorTest.h"

namespace
{

using ComboEditor = VarEditorTest;

TEST_F(ComboEditor, ChoosingAnItemCommitsAtOnceEnterCommitsWhatIsTypedAndEscapeShowsTheValueAgain)
{
    auto* editor = MakeEditor<CComboBoxVarEditorControl>();
    ASSERT_NE(editor, nullptr);
    CComboBox* combo = editor->m_pComboBox.Get();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->align, TAlign::Client);
    CComboBoxPopUpWindow* list = combo->popup.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->abilities.Has(EControlAbility::SystemControl));
    EXPECT_EQ(list->window_color >> 24, 0xFFu);
    EXPECT_EQ(&editor->GetStringValue(), &combo->text.text);

    auto* button = Make<CButton>();
    auto* item = Make<CMenuItem>();
    Attach(*editor, {button, item}, "hint");
    combo->AddItem("first");
    CComboBoxPopUpWindowItem* second = combo->AddItem("second");
    Key(*combo, Key::Down);
    EXPECT_EQ(button->hint, "first");
    Key(*combo, Key::Down);
    EXPECT_EQ(combo->GetSelected(), second);
    EXPECT_EQ(button->hint, "second");
    EXPECT_EQ(item->hint, "second");

    Key(*combo, Key::End);
    Type(*combo, "!");
    Key(*combo, Key::Escape);
    EXPECT_EQ(combo->text.text, "second");
    Type(*combo, "?");
    Key(*combo, Key::Enter);
    EXPECT_EQ(button->hint, "second?");
    EXPECT_EQ(heard.written, 3);
}

} // namespace
