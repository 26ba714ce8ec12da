/*
 * Helpers that the inspector's nodes share: the placeholder child of an unopened section, the
 * order of child nodes, the test of mouse words, row widths and an immediate layout. They hold no
 * state of their own; what they need they read from the control tree or the desk top's flags.
 */
#include "cl/Tulle/ui_support/InspectorKit.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "cl/ui/base/Form.h"

#include <algorithm>

namespace inspector
{

namespace
{

/// The button and key bits of a mouse word: the buttons, Shift, Ctrl and Alt, either key of each and each key.
constexpr uint32_t ButtonsMask = 0x1F;
constexpr uint32_t RightButton = 0x2;
constexpr uint32_t CtrlHeld = 0x40;
constexpr uint32_t ShiftOrAlt = 0x20 | 0x80 | 0x100 | 0x200 | 0x1000 | 0x2000;
constexpr int ValueColumnMargin = 6;

CTreeNode* FindDummy(const CTreeNode& section)
{
    for (CTreeNode& child : TChildsOf<CTreeNode>(section))
    {
        // The class must be exactly CTreeNode. A node of a derived class with the same caption is
        // a real item and is not taken for the placeholder.
        if (child.GetClassInfoA() == g_pClassInfo<CTreeNode> && child.caption.text.View() == DummyCaption)
            return &child;
    }
    return nullptr;
}

} // namespace

bool AddDummy(CTreeNode& section)
{
    return HasDummy(section) || section.AddNode(DummyCaption);
}

bool HasDummy(const CTreeNode& section)
{
    return FindDummy(section) != nullptr;
}

bool TakeDummy(CTreeNode& section)
{
    CTreeNode* dummy = FindDummy(section);
    if (!dummy)
        return false;
    if (g_pGUIManager)
        g_pGUIManager->DestroyControl(dummy);
    return true;
}

void MoveLastToFront(CTreeNode& section)
{
    CControlsList* children = section.GetChilds();
    if (!children || !Cast<CTreeNode>(children->GetItem(children->Count() - 1)))
        return;
    // A section's children can include controls that are no nodes, such as its row, so the first
    // node's index has to be searched for. Row, A, B, C becomes row, C, A, B.
    for (int index = 0; index < children->Count(); ++index)
    {
        if (Cast<CTreeNode>(children->GetItem(index)))
        {
            children->MoveItem(children->Count() - 1, index);
            return;
        }
    }
}

bool IsCtrlRightClick(uint32_t buttons)
{
    // The first test wants the right button alone. 0x42 passes: its button bits are 0x2 and 0x40
    // is set. 0x43 fails because a second button is down, and 0x62 because 0x20 is held as well.
    return (buttons & ButtonsMask) == RightButton && (buttons & CtrlHeld) && !(buttons & ShiftOrAlt);
}

bool ValueColumnWidth(const CBaseControl& inside, int reserved, int& width)
{
    const CTreeView* tree = Cast<CTreeView>(&inside);
    // The search upwards does not include the control itself, so a tree view passed as `inside` is
    // tried first.
    if (!tree)
        tree = FindParentOf<CTreeView>(inside);
    CScrolledControl* client = tree ? tree->client_ctrl.Get() : nullptr;
    CHeader* header = tree ? tree->header.Get() : nullptr;
    CHeaderItem* first = header ? header->GetHeadaerSection(0) : nullptr;
    if (!client || !first)
        return false;
    TRect2D area;
    client->GetWindowClientRect(area, ClientRect::Client);
    width = area.Size().x - first->size.x - ValueColumnMargin - reserved;
    return true;
}

bool IsTestRunning()
{
    return g_dwDeskTopStateFlags.Has(EDeskTopState::TransitionsTest);
}

void BackUpUnlessTesting(CForm* form)
{
    if (form && !IsTestRunning())
        form->BackUpControlsPropertys();
}

float LongestDuration(const TPointerList<CTransition>& transitions)
{
    // Starting from 0 makes an empty list, or one of null entries, answer 0; durations of 0.5, 2
    // and 1 give 2.
    float longest = 0;
    for (const CTransition* transition : transitions)
    {
        if (transition)
            longest = std::max(longest, transition->m_fDuration);
    }
    return longest;
}

void LayOutNow(CBaseControl& control)
{
    const CControlsList* childs = control.GetChilds();
    // A control that is not shown is skipped with everything below it.
    if (!childs || childs->IsEmpty() || control.state_flags.Has(NotShown))
        return;
    const TControlWatch self(&control);
    // Aligning a child anew is how the toolkit lays out its parent from outside.
    if (CBaseControl* first = childs->GetItem(0))
        first->SetWindowAlign(first->align);
    if (self.Lost())
        return;
    // The children go after their parent, because each needs its final size before it can place
    // its own children. If the layout destroyed the control, its list is no longer walked.
    for (CBaseControl& child : TChildsOf<CBaseControl>(control))
        LayOutNow(child);
}

} // namespace inspector
