/*
 * Shows the controls below a chosen one as a tree whose levels are read only when they are opened.
 * SelectObject resets the root and gives it a placeholder child; opening a node leads through
 * OnExpanding to EH_Expanding, which throws the old child nodes away and lists the control's
 * present children.
 */
#include "Tulle/GUIEditor/HerrarhyTreeView.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Forms/InspectorKit.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"

namespace
{

/// What a node holds until it is expanded, so that the tree offers to expand it.
constexpr const char* Placeholder = "?dummy?";

bool HasChilds(const CBaseControl& control)
{
    const CControlsList* children = control.GetChilds();
    return children && children->Count() > 0;
}

/// Why the node's object cannot be listed; null when it can.
const char* WhyNotListed(const CObjWithProps* object)
{
    const CObjectsList::Record* record = g_pObjectsList->FindInfoRecForObject(object);
    if (!object || !record)
        return "error, invalid object";
    if (!record->m_pClassInfo)
        return "error, missing class info";
    // This test is what lets EH_Expanding use the result of its cast without checking it.
    if (!record->m_pClassInfo->IsClass(CBaseControl::ClassName))
        return "error, not CBaseControl";
    return nullptr;
}

} // namespace

void CHerrarhyTreeView::Register()
{
    RegisterClass<CHerrarhyTreeView>(Palette::None, ClassFlag::Control);
}

CHerrarhyTreeView::CHerrarhyTreeView()
{
    draw_flags.Clear(EControlDraw::Header);
    size = {200, 40};
}

void CHerrarhyTreeView::OnExpanding(CTreeNode* node)
{
    // The base's notification may destroy the tree or the node, so both are watched before the
    // node is filled.
    const TControlWatch self(this);
    const TControlWatch expanding(node);
    CTreeView::OnExpanding(node);
    if (!self.Lost() && !expanding.Lost())
        EH_Expanding(node);
}

void CHerrarhyTreeView::SelectObject(CBaseControl* control)
{
    m_pSelectedControl = control;
    CTreeNode* top = root;
    if (!top)
        return;
    RemoveChildNodes(*top);
    top->m_dwExpandedFlags.Clear(ETreeNodeState::Expanded);
    SetObjectOf(*top, control);
    if (!control)
    {
        top->caption.text = "nothing selected";
        return;
    }
    top->caption.text = ObjectDescription(*control);
    // The root gets its placeholder without a look at the children; for a childless control,
    // expanding just removes it.
    top->AddNode(Placeholder);
}

void CHerrarhyTreeView::ObjectDestroyed(CBaseControl* control)
{
    if (control && control == m_pSelectedControl)
        SelectObject(nullptr);
}

void CHerrarhyTreeView::InspectSelection(const CAdvList& selection)
{
    // Of several selected objects the last is shown: index 2 of three.
    SelectObject(Cast<CBaseControl>(LiveObjectAt(selection, selection.Count() - 1)));
}

void CHerrarhyTreeView::EH_Expanding(CTreeNode* node)
{
    if (!node)
        return;
    RemoveChildNodes(*node);
    if (!g_pObjectsList)
        return;
    CObjWithProps* object = ObjectOf(node);
    if (const char* why = WhyNotListed(object))
    {
        node->caption.text = why;
        return;
    }
    for (CBaseControl& child : TChildsOf<CBaseControl>(*Cast<CBaseControl>(object)))
    {
        // Stops at the first node that cannot be made; those already added stay.
        if (!AddControlNode(*node, child))
            return;
    }
}

void CHerrarhyTreeView::RemoveChildNodes(CTreeNode& node)
{
    node.RemoveChilds(CTreeNode::ClassName);
}

bool CHerrarhyTreeView::AddControlNode(CTreeNode& node, CBaseControl& child)
{
    CTreeNode* made = node.AddNode(ObjectDescription(child).c_str());
    if (!made)
        return false;
    SetObjectOf(*made, &child);
    if (HasChilds(child))
        made->AddNode(Placeholder);
    return true;
}
