#pragma once

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/ControlsInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIFontInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIFontsInfoTreeNode.h"
#include "cl/ui/FormManager.h"
#include "tests/cl/Tulle/DesignModeTest.h"

#include <string>
#include <vector>

/// The game desk top with a tree of the inspector's nodes over a form, built as the forms tree builds it: the form's
/// node, under it its fonts and its controls (the frontmost first). The tree lies at (20, 25), clear of the game's
/// controls right of x 400.
class NodesTest : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Command("cl_show_ui_editor 1");
        view = CreateChild<CTreeView>(deskTop);
        ASSERT_NE(view, nullptr);
        view->SetWindowPosition({20, 25});
        view->SetWindowSize({360, 420});
        view->header->AddItem("Name", 150);
        view->header->AddItem("Value", 200);
        Step();
    }

    /// The form's node and its sections, expanded.
    CFormInfoTreeNode* Show(CForm& form)
    {
        auto* node = CreateChild<CFormInfoTreeNode>(view->root);
        node->m_pForm = &form;
        node->caption.text = form.GetName();
        fonts = CreateChild<CUIFontsInfoTreeNode>(node);
        fonts->m_pForm = &form;
        for (CUIFont* font : form.m_Fonts)
            fonts->AddFont(font);
        controls = CreateChild<CControlsInfoTreeNode>(node);
        controls->m_pForm = &form;
        for (int index = form.m_Controls.Count() - 1; index >= 0; --index)
            AddControlNode(*form.m_Controls[index]);
        view->root->Expand();
        node->Expand();
        fonts->Expand();
        controls->Expand();
        Frame();
        return node;
    }

    /// As the forms tree adds a control's node at the back.
    CControlInfoTreeNode* AddControlNode(CControl& control)
    {
        auto* node = CreateChild<CControlInfoTreeNode>(controls);
        node->m_pGroup = &control.m_Props;
        node->m_pControl = &control;
        node->m_pForm = control.m_pForm;
        node->caption.text = control.GetTypeName();
        node->m_ColumnTexts.SetItem(0, "XString");
        node->m_ColumnTexts.SetItem(1, control.GetName());
        return node;
    }

    /// A game frame, and the tree's, as the desk top thinks while it is shown: enough passes for every level of nodes
    /// to take its size from the one below.
    void Frame()
    {
        Step();
        for (int pass = 0; pass < 4 && view; ++pass)
            deskTop->MegaThink();
    }

    /// A click on a toolkit control with the buttons and keys of `shift`, as the desk top hands it to the control.
    void ClickOn(CBaseControl* control, uint32_t shift = Left)
    {
        ASSERT_NE(control, nullptr);
        CMouseEvent event;
        event.event_code = EV_THIS_CONTROL_MOUSE_CLICK;
        event.sender = control;
        event.target = control;
        event.butons = shift;
        event.cn_mouse_clicked_at = control;
        TPoint2D point{control->size.x / 2, control->size.y / 2};
        control->ClientToScreen(point);
        event.coords = point;
        control->ThisControlMouseClick(&event);
        Frame();
    }
    template <class T>
    void ClickOn(const TWeakRef<T>& part, uint32_t shift = Left)
    {
        ClickOn(static_cast<CBaseControl*>(part.Get()), shift);
    }

    static std::string Caption(const CTreeNode* node) { return node ? std::string(node->caption.text.View()) : "null"; }
    static std::vector<std::string> Captions(const CTreeNode& node)
    {
        std::vector<std::string> captions;
        for (const CTreeNode& child : TChildsOf<CTreeNode>(node))
            captions.emplace_back(child.caption.text.View());
        return captions;
    }
    /// The first child node with the caption, or null.
    static CTreeNode* Child(const CTreeNode& node, std::string_view caption)
    {
        for (CTreeNode& child : TChildsOf<CTreeNode>(node))
        {
            if (child.caption.text.View() == caption)
                return &child;
        }
        return nullptr;
    }
    static std::string Column(const CTreeNode* node, int column)
    {
        const XStr* text = node ? node->m_ColumnTexts.GetItem(column) : nullptr;
        return text ? std::string(text->View()) : "none";
    }

    CTreeView* view = nullptr;
    CUIFontsInfoTreeNode* fonts = nullptr;
    CControlsInfoTreeNode* controls = nullptr;
};
