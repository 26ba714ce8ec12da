#pragma once

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/EventSystem/Events.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIEditorControl.h"
#include "cl/Tulle/ui_support/UIEditorForm.h"
#include "tests/cl/Tulle/DesignModeTest.h"

#include <string>
#include <vector>

/// The game with its desk top and the inspector opened as Edit, VKL UI Editor opens it, over a current form "design".
/// The inspector's window lies at (20, 25); the game's controls are best placed right of x 400, clear of it.
class InspectorTest : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Command("cl_show_ui_editor 1");
        Frame();
    }

    /// The menu's item, as a person chooses it.
    void OpenInspector()
    {
        CMouseEvent event;
        event.sender = deskTop->m_pVKLUIEditorMenuItem;
        event.target = deskTop->m_pVKLUIEditorMenuItem.Get();
        deskTop->MainMenuMenuItemClick(&event);
        window = dynamic_cast<CUIEditorForm*>(deskTop->m_pUIEditorForm.Get());
        ASSERT_NE(window, nullptr);
        panel = window->GetPanel();
        ASSERT_NE(panel, nullptr);
        Frame();
    }

    /// A press and release of the left button at the middle of a toolkit control, as the desk top delivers them,
    /// long enough after the last one not to make a double click.
    void ClickOn(CBaseControl* control, uint32_t shift = Left)
    {
        ASSERT_NE(control, nullptr);
        Frame(g_dwMouseDblClickTime + 50);
        TPoint2D point{control->size.x / 2, control->size.y / 2};
        control->ClientToScreen(point);
        ClickAt(point, shift);
    }

    /// Design mode's selection by the pointer and keys: Ctrl+D drops the old one, a click takes the first point, and
    /// Ctrl+clicks the others.
    void Pick(std::initializer_list<TPoint2D> points)
    {
        DropSelection();
        bool first = true;
        for (const TPoint2D point : points)
        {
            ClickAt(point, first ? Left : Hold({EKey::LeftControl}) | Left);
            first = false;
        }
        engine.input.Release(EKey::LeftControl);
    }

    /// Ctrl+D, which the desk top answers while the inspector is shown.
    void DropSelection()
    {
        CKeyboardEvent key;
        key.key = 4;
        deskTop->ThisControlKeyPress(&key);
    }

    /// A click on the page's tab.
    void ShowPage(CPageControlPage* page)
    {
        ASSERT_NE(page, nullptr);
        ClickOn(panel->GetHeaderItem(page));
        Frame();
        ASSERT_EQ(panel->GetActivePage(), page);
    }

    /// The names of the controls that a form's controls section lists, from the top.
    std::vector<std::string> Listed(const char* form = "design") const
    {
        std::vector<std::string> names;
        if (CTreeNode* controls = Child(Child(FormsRoot(), form), "Controls"))
        {
            for (const CControlInfoTreeNode& node : TChildsOf<CControlInfoTreeNode>(*controls))
                names.emplace_back(node.m_pControl ? node.m_pControl->GetName() : "null");
        }
        return names;
    }

    /// The caption of the node's row, or its children's in order.
    static std::string Caption(const CTreeNode* node) { return node ? std::string(node->caption.text.View()) : "null"; }
    static std::vector<std::string> Captions(const CTreeNode* node)
    {
        std::vector<std::string> captions;
        if (node)
        {
            for (const CTreeNode& child : TChildsOf<CTreeNode>(*node))
                captions.emplace_back(child.caption.text.View());
        }
        return captions;
    }
    /// The first child node with the caption, or null.
    static CTreeNode* Child(const CTreeNode* node, std::string_view caption)
    {
        if (node)
        {
            for (CTreeNode& child : TChildsOf<CTreeNode>(*node))
            {
                if (child.caption.text.View() == caption)
                    return &child;
            }
        }
        return nullptr;
    }

    CTreeNode* FormsRoot() const { return panel && panel->fp_tv_forms ? panel->fp_tv_forms->root.Get() : nullptr; }
    CTreeNode* SelectedRoot() const
    {
        return panel && panel->cp_sel_tv_sel ? panel->cp_sel_tv_sel->root.Get() : nullptr;
    }
    /// The items of the form combo's list.
    std::vector<std::string> ComboItems() const
    {
        std::vector<std::string> items;
        CComboBox* combo = panel ? panel->fp_cb_select_form.Get() : nullptr;
        if (combo && combo->popup)
        {
            for (const CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*combo->popup))
                items.emplace_back(item.caption.text.View());
        }
        return items;
    }
    std::string Status() const
    {
        return panel && panel->status_bar ? std::string(panel->status_bar->text.text.View()) : "no status bar";
    }

    CUIEditorForm* window = nullptr;
    CUIEditorControl* panel = nullptr;
};
