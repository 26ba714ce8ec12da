/*
 * Refills or empties a combo box's list, reorders sibling controls by index and sends an editor's
 * write notice up its parents.
 */
#include "cl/Tulle/ui_support/ValueEditorKit.h"

#include "Tulle/EventSystem/EventsList.h"

#include <algorithm>

void RemoveListItems(CComboBox& combo)
{
    if (CComboBoxPopUpWindow* list = combo.popup.Get())
        list->RemoveChilds(CComboBoxPopUpWindowItem::ClassName);
}

void LeaveOneEmptyItem(CComboBox& combo)
{
    CComboBoxPopUpWindow* list = combo.popup.Get();
    if (!list)
        return;
    // Clearing first keeps the count at one however often this is called.
    RemoveListItems(combo);
    CreateChild<CComboBoxPopUpWindowItem>(list);
}

void SwapChildPlaces(CBaseControl& parent, const CBaseControl* first, const CBaseControl* second)
{
    CControlsList* children = parent.GetChilds();
    if (!children || !first || !second)
        return;
    const int a = children->FindItem(first);
    const int b = children->FindItem(second);
    if (a < 0 || b < 0 || a == b)
        return;
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    // With children A B C D and places 1 and 3, the first move gives A D B C. B has slid to `low +
    // 1`, so the second move takes it from 2 to 3: A D C B.
    children->MoveItem(high, low);
    children->MoveItem(low + 1, high);
}

void SendEditorToValueToParents(CBaseControl& editor)
{
    if (!g_pEventsList)
        return;
    CBaseEvent event;
    event.event_code = EV_VDE_EDITOR_TO_VALUE;
    event.sender = &editor;
    event.target = &editor;
    event.send_event_flags = EProcessEvent::SendToParent;
    g_pEventsList->SendEvent(event);
}
