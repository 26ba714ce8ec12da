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
    // The list only appends: take the entries from the earlier place on, and put them back exchanged.
    const int from = std::min(a, b);
    TaggedVector<CBaseControl*, EMemoryTag::Toolkit> tail;
    while (children->Count() > from)
    {
        tail.push_back(children->GetItem(from));
        children->DeleteItem(from);
    }
    std::swap(tail[a - from], tail[b - from]);
    for (CBaseControl* child : tail)
        children->Add(child);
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
