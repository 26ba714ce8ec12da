#include "Tulle/VisualDataEditors/EnumVarEditorControl.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "tests/Tulle/VisualDataEditors/PropsTreeTest.h"

namespace
{

class EnumEditor : public PropsTreeTest
{
protected:
    static std::vector<std::string> Items(const CComboBox& combo)
    {
        std::vector<std::string> captions;
        for (const CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*combo.popup))
            captions.emplace_back(item.caption.text.c_str());
        return captions;
    }
};

TEST_F(EnumEditor, TheMembersAreListedInOrderAndAChoiceGoesIntoEveryLamp)
{
    auto* first = Make<CLamp>();
    auto* second = Make<CLamp>();
    second->shade = TShade::Blue;
    Show({first, second});
    ClickRow("shade");
    auto* editor = Cast<CEnumVarEditorControl>(Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(g_pTypesList->FindClassInfo("CEnumVarEditorControl")->m_pCategory, "Visual Data Editors");
    CComboBox* combo = editor->m_pComboBox;
    EXPECT_TRUE(combo->state_flags.Has(EControlState::ReadOnly));
    EXPECT_TRUE(combo->combo_box_flags.Has(EComboBoxFlag::DropDown));
    EXPECT_EQ(Items(*combo), (std::vector<std::string>{"red", "green", "blue"}));
    EXPECT_EQ(combo->text.text, "");

    ClickAt(CentreOf(*combo->bt_popup));
    ASSERT_TRUE(combo->IsPopUpOpend());
    for (CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*combo->popup))
    {
        if (item.caption.text == "green")
            ClickAt(CentreOf(item));
    }
    EXPECT_EQ(first->shade, TShade::Green);
    EXPECT_EQ(second->shade, TShade::Green);

    ClickEditor();
    Type("x");
    EXPECT_EQ(combo->text.text, "green") << "nothing can be typed";
}

TEST_F(EnumEditor, AnotherKindOfTypeIsReportedAndOnlyASetIsListed)
{
    auto* editor = Make<CEnumVarEditorControl>();
    editor->SetBaseTypeInfo(g_pTypesList->FindVariableType("TParts"));
    ExpectProblem("Can't set 'TParts' Base Variable Type to Enum Editor Control");
    EXPECT_EQ(Items(*editor->m_pComboBox), (std::vector<std::string>{"alpha", "beta", "gamma"}));

    editor->SetBaseTypeInfo(g_pTypesList->FindVariableType("float"));
    ExpectProblem("Can't set 'float' Base Variable Type to Enum Editor Control");
    EXPECT_TRUE(Items(*editor->m_pComboBox).empty());
    editor->SetBaseTypeInfo(g_pTypesList->FindVariableType("TShade"));
    editor->SetBaseTypeInfo(nullptr);
    EXPECT_TRUE(Items(*editor->m_pComboBox).empty());
}

} // namespace
