#pragma once

#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "tests/cl/Tulle/ui_support/InspectorTest.h"

/// The inspector opened over a form of the text, with helpers that open a form's sections as a person expands them.
class ModelNodesTest : public InspectorTest
{
protected:
    /// A form of the entries, current, with the inspector opened over it.
    CForm& OpenWith(const std::string& entries)
    {
        CForm& form = Open(entries);
        OpenInspector();
        return form;
    }

    CFormInfoTreeNode* FormNode(CForm& form) const { return panel ? panel->Get_FormNode(&form) : nullptr; }

    /// The form's section of the class, expanded.
    template <class Section>
    Section* OpenSection(CForm& form)
    {
        CFormInfoTreeNode* formNode = FormNode(form);
        if (!formNode)
            return nullptr;
        formNode->Expand();
        auto* section = FirstChildOf<Section>(*formNode);
        if (section)
            section->Expand();
        Frame();
        return section;
    }

    /// A click on a row's button as the tree delivers it: the button and the mouse word.
    static THandlerResult ClickButton(CImageButton* button, uint32_t buttons = Left)
    {
        CMouseEvent event;
        event.sender = button;
        event.target = button;
        event.cn_mouse_clicked_at = button;
        event.butons = buttons;
        return Raise(*button, EV_THIS_CONTROL_MOUSE_CLICK, &event);
    }

    /// The message boxes on the desk top, "caption: text" each, which are then closed.
    std::vector<std::string> TakeMessageBoxes() const
    {
        std::vector<std::string> boxes;
        for (CMessageBox& box : TChildsOf<CMessageBox>(*deskTop))
        {
            boxes.push_back(std::string(box.caption.text.View()) + ": " + std::string(box.text.text.View()));
            g_pGUIManager->DestroyControl(&box);
        }
        return boxes;
    }

    template <class Node>
    static std::vector<Node*> Nodes(const CTreeNode* section)
    {
        std::vector<Node*> nodes;
        if (section)
        {
            for (Node& node : TChildsOf<Node>(*section))
                nodes.push_back(&node);
        }
        return nodes;
    }
};
