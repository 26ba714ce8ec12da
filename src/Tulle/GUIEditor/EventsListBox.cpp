/*
 * Lists the event names of a single selected object, or shows in the box's text why there are
 * none. The selection is checked first, which also yields the class whose events are walked to
 * make one item for each.
 */
#include "Tulle/GUIEditor/EventsListBox.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/GUIEditor/ClassEvents.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"

namespace
{

/// Why the selection's events cannot be listed; null when they can, with the class that offers them.
const char* WhyNotListed(const CAdvList* selection, const CClassInfo*& info)
{
    if (!selection || selection->IsEmpty())
        return "no selection";
    if (selection->Count() > 1)
        return "not supported";
    // The class is taken from the record of the live objects, so a selected pointer without a
    // record is reported and not used.
    const CObjectsList::Record* record =
        g_pObjectsList ? g_pObjectsList->FindInfoRecForObject(selection->GetItem(0)) : nullptr;
    if (!record)
        return "invalid object";
    info = record->m_pClassInfo;
    return info ? nullptr : "NULL class info";
}

} // namespace

void CEventsListBox::Register()
{
    RegisterClass<CEventsListBox>(Palette::None, ClassFlag::Control);
}

void CEventsListBox::SelectionChanged(const CAdvList* selection)
{
    CScrolledControl* client = ctrl_client;
    if (!client)
        return;
    // Old items go before the check, so a refused selection leaves the list empty.
    client->RemoveChilds(CListItem::ClassName);
    const CClassInfo* info = nullptr;
    if (const char* why = WhyNotListed(selection, info))
    {
        text.text = why;
        return;
    }
    // Watched weakly, so that no item is made in a client that has gone during the walk.
    const TWeakRef<CScrolledControl> list(client);
    ForEachClassEvent(*info, [&](const TExternalEventHandlerRec& event) {
        CListItem* item = list ? CreateChild<CListItem>(list) : nullptr;
        if (item)
            item->caption.text = event.m_pHandlerName;
        return item != nullptr;
    });
    text.text = "";
}
