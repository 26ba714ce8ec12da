/*
 * Keeps, sorts, lays out and highlights the items of a combo box's list, and passes choices to the
 * combo box through a weak reference. An added child only marks the list; the combo box's frame
 * step then calls `SortWindows`, and each drawing lays the items out in child order. The highlight
 * belongs to the list alone and moves with the pointer, while the chosen item is remembered by the
 * combo box. Choosing and closing can run handlers that destroy the list, hence the watches
 * between these steps.
 */
#include "Tulle/Controls/ComboBoxPopUpWindow.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"

#include <algorithm>

namespace
{

/// Below the last item, inside the list's height.
constexpr int BottomMargin = 4;

/// Puts the children in the given order, without telling anyone: the list keeps the same members.
void Reorder(CControlsList& children, const TaggedVector<CBaseControl*, EMemoryTag::Toolkit>& order)
{
    while (!children.IsEmpty())
        children.DeleteItem(children.Count() - 1);
    for (CBaseControl* child : order)
        children.Add(child);
}

} // namespace

void CComboBoxPopUpWindow::Register()
{
    RegisterClass<CComboBoxPopUpWindow>(Palette::None, ClassFlag::Control)
        .Property<&Self::max_height>("max_height")
        .Handler<EV_POP_UP_CHOOSE_ITEM, &Self::ThisControlSelectItem>();
}

THandlerResult CComboBoxPopUpWindow::ThisControlSelectItem(CBaseEvent* event)
{
    CBaseControl* sender = SenderControl(event);
    CComboBox* comboBox = m_pComboBox;
    if (!sender || !comboBox)
        return THandlerResult::NotHandled;
    // The sender need not be an item: the combo box decides what to do with other controls.
    comboBox->SelectedItem(sender);
    return THandlerResult::Handled;
}

// One stable sort of the items alone, which then take the places that items held in the children's order.
void CComboBoxPopUpWindow::SortWindows()
{
    const CComboBox* comboBox = m_pComboBox;
    CControlsList* children = GetChilds();
    if (!comboBox || !comboBox->combo_box_flags.Has(EComboBoxFlag::AlphaSort) || !children)
        return;

    // A copy, since `Reorder` empties the child list before it fills it again.
    TaggedVector<CBaseControl*, EMemoryTag::Toolkit> order(children->begin(), children->end());
    TaggedVector<CBaseControl*, EMemoryTag::Toolkit> items;
    for (CBaseControl* child : order)
    {
        if (Cast<CComboBoxPopUpWindowItem>(child))
            items.push_back(child);
    }
    // Stable, so items with equal captions keep the order in which they stood.
    std::ranges::stable_sort(
        items, [](const CBaseControl* a, const CBaseControl* b) { return SortProcCompareItems(a, b) < 0; });
    auto next = items.begin();
    for (CBaseControl*& child : order)
    {
        // The same test chose the items above, so `next` moves once for each of them and cannot
        // run past the end. Children "b", check box, "a" become "a", check box, "b".
        if (Cast<CComboBoxPopUpWindowItem>(child))
            child = *next++;
    }
    Reorder(*children, order);
}

void CComboBoxPopUpWindow::SetComboBox(CComboBox* comboBox)
{
    m_pComboBox = comboBox;
}

void CComboBoxPopUpWindow::AddChildWindow(CBaseControl* child)
{
    CPopUpWindow::AddChildWindow(child);
    m_bNeedSort = true;
}

void CComboBoxPopUpWindow::RemoveChildWindow(CBaseControl* child)
{
    CPopUpWindow::RemoveChildWindow(child);
    m_bNeedSort = false;
}

THandlerResult CComboBoxPopUpWindow::ThisControlMouseClick(CMouseEvent* event)
{
    if (!Cast<CComboBoxPopUpWindowItem>(SenderControl(event)))
        return THandlerResult::NotHandled;
    const TControlWatch self(this);
    // The choice is made while the list is still open; closing follows only if the handlers left
    // the list alive.
    ThisControlSelectItem(event);
    if (self.Lost())
        return THandlerResult::Handled;
    ClosePopUp();
    if (self.Lost())
        return THandlerResult::Handled;
    return CPopUpWindow::ThisControlMouseClick(event);
}

THandlerResult CComboBoxPopUpWindow::ThisControlMouseUp(CMouseEvent* event)
{
    if (!event || !event->cn_mouse_clicked_at)
        return THandlerResult::NotHandled;
    return CPopUpWindow::ThisControlMouseUp(event);
}

THandlerResult CComboBoxPopUpWindow::ThisControlMouseMove(CMouseEvent* event)
{
    // The base runs first and its result is dropped: the answer tells only whether an item of this
    // list was under the pointer.
    CPopUpWindow::ThisControlMouseMove(event);
    auto* item = Cast<CComboBoxPopUpWindowItem>(SenderControl(event));
    if (!item || item->parent != this)
        return THandlerResult::NotHandled;
    SelectItem(item);
    return THandlerResult::Handled;
}

void CComboBoxPopUpWindow::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    if (state_flags.Has(EControlState::Hidden))
        return;
    // Laid out anew at each drawing, so items added, removed or sorted since the last one need no
    // layout call of their own.
    ReBildItems();
    CPopUpWindow::DrawToSurface(origin, clip, wrapper);
}

void CComboBoxPopUpWindow::ReBildItems()
{
    const CControlsList* children = GetChilds();
    if (!children)
        return;
    TRect2D client;
    GetWindowClientRect(client, ClientRect::Client);
    int y = 0;
    for (CBaseControl* child : *children)
    {
        // The list's own parts and aligned children take no height from the stack, so `y` grows by
        // the placed children only.
        if (!child || IsCommonWindow(child) || child->align != TAlign::None)
            continue;
        child->PlaceByHand({0, y}, {client.Width(), child->size.y});
        y += child->size.y;
    }
    // Three items of height 18 give 54 + 4 = 58. Ten give 184, which is cut to 180 under the
    // default `max_height`.
    SizeByHand({size.x, std::min(max_height, y + BottomMargin)});
}

bool CComboBoxPopUpWindow::CanClosePopUp(CBaseControl* control) const
{
    // If a press on the button closed the list, the click that follows would find it hidden and
    // open it again. A null control is left to the base.
    if (const CComboBox* comboBox = m_pComboBox;
        comboBox && control && (control == comboBox || control == comboBox->bt_popup.Get()))
        return false;
    return CPopUpWindow::CanClosePopUp(control);
}

void CComboBoxPopUpWindow::SelectItem(CComboBoxPopUpWindowItem* item)
{
    // The old highlight is cleared before the new one is set, so selecting the highlighted item
    // again leaves it selected; in the other order it would lose the state.
    if (CComboBoxPopUpWindowItem* highlighted = m_pSelectedItem)
        highlighted->state_flags.Clear(EControlState::Selected);
    m_pSelectedItem = item;
    if (item)
        item->state_flags.Set(EControlState::Selected);
}

int CComboBoxPopUpWindow::SortProcCompareItems(const CBaseControl* a, const CBaseControl* b)
{
    // The traits of `char` compare as unsigned characters, and a text that ends first is the smaller.
    const int order = a->caption.text.View().compare(b->caption.text.View());
    // Reduces any difference to its sign: 7 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
    return (order > 0) - (order < 0);
}
