#pragma once

// The handlers that the form editor binds to the events of the objects it designs. They live only in the editor: a
// form script keeps them in an "events_map" block after each object's own, and the generated class binds them.

#include "Tulle/GUIShared/OrderedIndex.h"
#include "Tulle/GUIShared/Str.h"
#include "Tulle/GUIShared/TaggedContainers.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "shared/templates/AdvList.h"

#include <cstdint>
#include <string_view>

class CObjWithProps;

/// Whether a handler name can stand between the quotes of a form script: it holds no quote and no line break.
bool IsStorableHandlerName(std::string_view name);

/// One binding: the member function that handles an event, and the event by its handler name in the object's class
/// ("OnMouseClick").
struct TEventInfoStruct1
{
    XStr m_sHandlerName;
    XStr m_sEventName; ///< The key of the binding.
};

/// The bindings of one object, in the order they were made.
class CHandlersInfo : public TAdvList<TEventInfoStruct1>
{
public:
    /// The first binding of the event, matched byte for byte; null when there is none.
    TEventInfoStruct1* FindByEventName(std::string_view event) const;
};

/// The bindings of one designed object. The object is watched, not owned.
struct TEventInfoStruct2
{
    /// Null once the object is gone.
    CObjWithProps* GetObject() const { return m_pObject.Get(); }
    /// Where the object was, for reports of one that is gone.
    const void* GetAddress() const { return m_pAddress; }
    /// An object was set, and it has left the live objects since.
    bool IsStale() const;

    CHandlersInfo m_Handlers;

private:
    friend class CEventsInfo; // Which finds its records by their objects: only it sets them.
    void SetObject(CObjWithProps* object);

    TWeakRef<CObjWithProps> m_pObject;
    const void* m_pAddress = nullptr;
};

/// All the bindings of the form being designed: a record for each bound object, in the order they were made. The
/// records are found by their objects through an index, which the list keeps in step with every record that comes or
/// goes; so the list changes only through its own operations.
class CEventsInfo : private TAdvList<TEventInfoStruct2>
{
public:
    CEventsInfo();
    CEventsInfo(const CEventsInfo& other);
    CEventsInfo& operator=(const CEventsInfo& other);
    ~CEventsInfo() override;

    using TAdvList::begin;
    using TAdvList::Count;
    using TAdvList::end;
    using TAdvList::GetItem;
    using TAdvList::IsEmpty;

    /// The first record of the object, by identity; null when there is none or the object is gone.
    TEventInfoStruct2* FindByObject(const CObjWithProps* object) const;
    /// The object's binding of the event. With `create`, a missing record and binding are made, the binding with an
    /// empty handler name; null when they cannot be, or without `create` when there is none.
    TEventInfoStruct1* FindInfo(CObjWithProps* object, std::string_view event, bool create);
    /// Appends a record of the object with no bindings, also when it has one already (a script may give a control two
    /// blocks); null without memory.
    TEventInfoStruct2* AddRecord(CObjWithProps* object);
    /// Takes the object's binding of the event away, and its record with it when that is left empty. 0, or -1 when
    /// there was none.
    int RemoveBinding(const CObjWithProps* object, std::string_view event);
    /// Takes every record of the object away, with its bindings: what a destroyed object leaves. Records are found by
    /// the object's address, so also while it is being destroyed. 0, or -1 when it had none.
    int RemoveObject(const CObjWithProps* object);
    /// Takes away the records of objects that have gone.
    void RemoveStale();
    /// Moves every record of `source`, in order, to the end of this list.
    void TakeItemsFrom(CEventsInfo& source);
    /// Takes every record away.
    void Clear() override;

private:
    /// Enters a record that has just been appended into the index, behind those of its object before it.
    void Index(TEventInfoStruct2& record);
    /// Takes a record out of the index; the list still holds it.
    void Unindex(const TEventInfoStruct2& record);
    /// Takes a record out of the index and out of the list, and frees it.
    void Delete(TEventInfoStruct2& record);
    /// The index made again over the records as they stand.
    void Reindex();

    TOrderedIndex<const void*, TEventInfoStruct2*> m_ByAddress; ///< The records by their objects' addresses.
    ToolkitHashMap<const TEventInfoStruct2*, uint64_t> m_Ranks; ///< Each record's place in that index.
    uint64_t m_nNextRank = 0;
};
