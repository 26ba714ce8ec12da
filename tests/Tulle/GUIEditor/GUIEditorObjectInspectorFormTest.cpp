#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/Panel.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Forms/SystemMenu.h"
#include "Tulle/Forms/SystemMenuButton.h"
#include "Tulle/GUIEditor/EventsTreeView.h"
#include "Tulle/GUIEditor/GUIEditorMainForm.h"
#include "Tulle/GUIEditor/HerrarhyTreeView.h"
#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "tests/Tulle/GUIEditor/InspectorTest.h"

namespace
{

/// The form editor opened from the desk top's Edit menu, its inspector window at (0, 78), and a design on its surface
/// right of the inspector: "Form1" (a form at (320, 60), 300 by 200) holding "Panel1" (at (10, 10), 200 by 120), which
/// holds "Button1" (at (10, 10)); beside the panel "Button2" (at (220, 10), 60 wide).
class EditorInspector : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        ClickAt(CentreOf(*DeskTop().m_Menu.mi_edit));
        ClickAt(CentreOf(*DeskTop().m_Menu.mi_edit_gui_editor));
        editor = Cast<CGUIEditorMainForm>(DeskTop().m_Menu.gui_editor.Get());
        ASSERT_NE(editor, nullptr);
        inspector = editor->GetInspector();
        ASSERT_NE(inspector, nullptr);
        Frame();
    }

    void TearDown() override
    {
        g_dwDeskTopStateFlags.Clear(EDeskTopState::DesignMode);
        InspectorTest::TearDown();
    }

    void MakeDesign()
    {
        form = Design<CBaseForm>(editor, "Form1", {320, 60}, {300, 200});
        panel = Design<CPanel>(form, "Panel1", {10, 10}, {200, 120});
        button1 = Design<CButton>(panel, "Button1", {10, 10}, {100, 26});
        button2 = Design<CButton>(form, "Button2", {220, 10}, {60, 26});
        Frame();
        Frame();
    }

    template <class T>
    static T* Design(CBaseControl* parent, const char* name, TPoint2D at, TPoint2D size)
    {
        T* control = Make<T>(parent);
        control->SetObjectIDs(name);
        control->SetWindowPosition(at);
        control->SetWindowSize(size);
        return control;
    }

    /// A click on the control in design mode, with the modifiers given.
    void Pick(CBaseControl& control, uint32_t shift = 0)
    {
        const TPoint2D at = CentreOf(control);
        PointTo(at);
        DeskTop().HI_MouseDown(at, 1 | shift);
        Frame();
        DeskTop().HI_MouseUp(at, 1 | shift);
        Frame();
        Frame();
    }

    CTreeNode& PropsRoot() const { return *inspector->GetPropsTree()->root; }
    CComboBox& Combo() const { return *inspector->GetObjectsCombo(); }

    std::vector<std::string> ComboItems() const
    {
        std::vector<std::string> items;
        for (int index = 0; index < Combo().ItemsCount(); ++index)
            items.emplace_back(Combo().GetItem(index)->caption.text.View());
        return items;
    }

    void OpenCombo()
    {
        ClickAt(CentreOf(*Combo().bt_popup));
        Frame();
    }

    static std::string Name(const char* name, const char* className)
    {
        return "Object \"" + std::string(name) + "\" of class \"" + className + "\"";
    }

    CGUIEditorMainForm* editor = nullptr;
    CGUIEditorObjectInspectorForm* inspector = nullptr;
    CBaseForm* form = nullptr;
    CPanel* panel = nullptr;
    CButton* button1 = nullptr;
    CButton* button2 = nullptr;
};

} // namespace

TEST_F(EditorInspector, HoldsTheObjectsBoxAboveThreePages)
{
    EXPECT_EQ(inspector->caption.text, "Object Inspector");
    EXPECT_EQ(inspector->pos, TPoint2D(0, 78));
    EXPECT_EQ(inspector->size, TPoint2D(300, 640));
    EXPECT_EQ(inspector->close_action, TBaseFormCloseAction::Hide);
    EXPECT_FALSE(inspector->draw_flags.Has(EControlDraw::DoFillAlpha));

    EXPECT_EQ(inspector->m_pTopPanel->align, TAlign::Top);
    EXPECT_EQ(inspector->m_pTopPanel->size.y, 26);
    EXPECT_EQ(Combo().parent, inspector->m_pTopPanel.Get());
    EXPECT_EQ(Combo().pos, TPoint2D(2, 2));
    EXPECT_EQ(Combo().size.x, 300 - 10);
    EXPECT_EQ(ComboItems(), std::vector<std::string>{"?dummy?"});

    std::vector<std::string> tabs;
    for (const CPageControlHeaderItem& tab : TChildsOf<CPageControlHeaderItem>(*inspector->m_pPages->im_checked))
        tabs.emplace_back(tab.caption.text.View());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Propertys", "Events", "Hierarhy"}));
    EXPECT_EQ(inspector->m_pPages->GetActivePage(), inspector->m_pPropertysPage.Get());
    EXPECT_EQ(inspector->GetPropsTree()->parent, inspector->m_pPropertysPage.Get());
    EXPECT_EQ(inspector->GetEventsTree()->parent, inspector->m_pEventsPage.Get());
    EXPECT_EQ(inspector->GetHerrarhyTree()->parent, inspector->m_pHerrarhyPage.Get());
    EXPECT_EQ(inspector->GetPropsTree()->forseh_item_height, 18);
    EXPECT_TRUE(PropsRoot().tree_node_flags.Has(ETreeNodeFlag::DontClipIfNoItems));
}

TEST_F(EditorInspector, FollowsTheSelectionOfOneOrSeveralControls)
{
    MakeDesign();
    Pick(*button2);
    ASSERT_EQ(editor->GetSelection(), TControlsPtrList{button2});
    EXPECT_EQ(PropsRoot().caption.text, "Object 'Button2' of class 'CButton'");
    EXPECT_EQ(inspector->GetHerrarhyTree()->GetSelectedControl(), button2);
    EXPECT_EQ(inspector->GetEventsTree()->root->caption.text, "Selected 'CButton'");
    EXPECT_EQ(Combo().text.text, Name("Button2", "CButton"));

    Pick(*panel, 0x40); // Ctrl adds to the selection.
    ASSERT_EQ(editor->GetSelection().size(), 2u);
    EXPECT_EQ(PropsRoot().caption.text, "Selected 2 Objects");
    EXPECT_EQ(inspector->GetHerrarhyTree()->GetSelectedControl(), nullptr);
    EXPECT_EQ(inspector->GetEventsTree()->root->caption.text, "Multy Selection not supported");

    editor->SelectObject(nullptr);
    EXPECT_EQ(PropsRoot().caption.text, "No Selection");
    EXPECT_EQ(inspector->GetEventsTree()->root->caption.text, "No Selection");
}

TEST_F(EditorInspector, TheSameSelectionAgainLeavesTheTreesAsTheyAre)
{
    MakeDesign();
    editor->SelectObject(button1);
    Frame();
    PropsRoot().Expand();
    const std::vector<std::string> rows = Captions(PropsRoot());
    const TControlWatch firstRow(Row(PropsRoot(), rows.at(0)));

    editor->SelectObject(button1);
    Frame();
    EXPECT_FALSE(firstRow.Lost());
    EXPECT_TRUE(PropsRoot().IsExpanded());
    EXPECT_EQ(Captions(PropsRoot()), rows);
}

TEST_F(EditorInspector, TheHierarchyPageShowsTheSelectedControlsChildren)
{
    MakeDesign();
    editor->SelectObject(form);
    CHerrarhyTreeView& tree = *inspector->GetHerrarhyTree();
    tree.root->Expand();
    EXPECT_EQ(Captions(*tree.root).size(), form->GetChilds()->Count());
    EXPECT_NE(Row(*tree.root, Name("Panel1", "CPanel")), nullptr);
    EXPECT_NE(Row(*tree.root, Name("Button2", "CButton")), nullptr);
}

TEST_F(EditorInspector, AnEmptyDesignClosesTheBoxAtOnceAndKeepsItsItems)
{
    OpenCombo();
    EXPECT_FALSE(Combo().IsPopUpOpend());
    EXPECT_EQ(ComboItems(), std::vector<std::string>{"?dummy?"});
}

TEST_F(EditorInspector, TheBoxListsTheDesignAndPicksFromIt)
{
    MakeDesign();
    OpenCombo();
    ASSERT_TRUE(Combo().IsPopUpOpend());
    EXPECT_EQ(ComboItems(), (std::vector<std::string>{Name("Form1", "CBaseForm"), Name("Panel1", "CPanel"),
                                                      Name("Button1", "CButton"), Name("Button2", "CButton")}));
    EXPECT_EQ(inspector->ObjectOf(Combo().GetItem(2)), button1);

    ClickAt(CentreOf(*Combo().GetItem(2)));
    EXPECT_EQ(editor->GetSelection(), TControlsPtrList{button1});
    EXPECT_EQ(PropsRoot().caption.text, "Object 'Button1' of class 'CButton'");
}

TEST_F(EditorInspector, AnItemOfAGoneControlSaysSoAndKeepsTheSelection)
{
    MakeDesign();
    editor->SelectObject(button1);
    OpenCombo();
    CComboBoxPopUpWindowItem* item = Combo().GetItem(3);
    g_pGUIManager->DestroyControl(button2);
    Frame();

    ClickAt(CentreOf(*item));
    CMessageBox* box = nullptr;
    for (CMessageBox& shown : TChildsOf<CMessageBox>(DeskTop()))
        box = &shown;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption.text, "Error");
    EXPECT_EQ(box->text.text, "Invalid Object");
    EXPECT_EQ(editor->GetSelection(), TControlsPtrList{button1});
}

TEST_F(EditorInspector, AlignInTheSystemMenuDocksTheWindowAtTheLeft)
{
    ASSERT_NE(inspector->m_pAlignItem.Get(), nullptr);
    EXPECT_TRUE(inspector->m_pAlignItem->menu_item_flags.Has({EMenuItemFlag::ShowCheck, EMenuItemFlag::AutoModify}));
    EXPECT_TRUE(inspector->m_pAlignSeparator->menu_item_flags.Has(EMenuItemFlag::Divader));
    for (const TAlign expected : {TAlign::Left, TAlign::None})
    {
        ClickAt(CentreOf(*inspector->icon_button));
        ASSERT_FALSE(inspector->sys_menu->state_flags.Has(EControlState::Hidden));
        EXPECT_EQ(inspector->m_pAlignItem->IsChecked(), expected == TAlign::None);
        ClickAt(CentreOf(*inspector->m_pAlignItem));
        EXPECT_EQ(inspector->align, expected);
    }
    inspector->SetWindowAlign(TAlign::Left);
    ClickAt(CentreOf(*inspector->icon_button));
    EXPECT_TRUE(inspector->m_pAlignItem->IsChecked()) << "the check follows the window";
}

TEST_F(EditorInspector, TheBoxStaysTenPixelsNarrowerThanTheWindow)
{
    inspector->SetWindowSize({360, inspector->size.y});
    Frame();
    EXPECT_EQ(Combo().size.x, 350);
}

TEST_F(EditorInspector, CheckingOnMouseClickOfAButtonBindsItsHandler)
{
    MakeDesign();
    editor->SelectObject(button1);
    inspector->m_pPages->SetActivePage(inspector->m_pEventsPage);
    for (int frame = 0; frame < 4; ++frame) // The rows take their widths from the page, a level a frame.
        Frame();
    CEventsTreeView& events = *inspector->GetEventsTree();
    ClickAt(CheckBoxOf(*Row(*events.root, "OnMouseClick")));
    ClickAt(CaptionOf(*Row(*events.root, "OnKeyPress")));

    const TEventInfoStruct1* binding = events.GetEventsInfo().FindInfo(button1, "OnMouseClick", false);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->m_sHandlerName, "Button1OnMouseClick");
    editor->SelectObject(button2);
    editor->SelectObject(button1);
    EXPECT_EQ(Row(*events.root, "OnMouseClick")->check_state, TCheckBoxState::Checked);
    EXPECT_EQ(Column(*Row(*events.root, "OnMouseClick")), "Button1OnMouseClick");

    g_pGUIManager->DestroyControl(button1);
    EXPECT_EQ(events.GetEventsInfo().FindByObject(button1), nullptr);
    EXPECT_EQ(events.root->caption.text, "No Selection");
}
