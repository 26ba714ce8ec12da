/*
 * Stores the level's entities in one vector ordered by serial and answers lookups, creation,
 * removal, box traces and room queries from it. Callers hold handles, which are serials in pointer
 * form, and a handle is resolved through a binary search, so one whose entity is gone finds
 * nothing. Removal first saves what the entity file must remember of a level's own entity, then
 * erases it. Room numbers start at 1, one above their index in the geometry's list.
 */
#include "host/services/LevelInfo.h"

#include "host/services/Names.h"
#include "shared/engine/Main.h"
#include "shared/engine/MemoryManager.h"
#include "shared/system/Memory.h"

#include <algorithm>
#include <cstring>

namespace host
{
namespace
{

struct TTypeName
{
    TEntityType type;
    const char* name;
};

constexpr TTypeName TypeNames[] = {
    {TEntityType::Player, "player"},   {TEntityType::Character, "character"}, {TEntityType::Item, "item"},
    {TEntityType::Weapon, "weapon"},   {TEntityType::Light, "light"},         {TEntityType::Door, "door"},
    {TEntityType::Trigger, "trigger"}, {TEntityType::Sound, "sound"},         {TEntityType::Camera, "camera"},
    {TEntityType::Effect, "effect"},   {TEntityType::Static, "static"},       {TEntityType::Mover, "mover"},
    {TEntityType::Ladder, "ladder"},   {TEntityType::Spawn, "spawn"},         {TEntityType::Breakable, "breakable"},
    {TEntityType::Gate, "gate"},
};

/// Where a segment swept by a box first meets another box, as a fraction; none when it misses.
std::optional<float> SweepFraction(const XVec3& start, const XVec3& end, const XBBox& sweep, const XBBox& target)
{
    // Growing the target by the moving box lets the sweep be tested as a plain segment: a target
    // of 0 to 10 and a box of -2 to 2 give -2 to 12.
    const XBBox grown{target.min - sweep.max, target.max - sweep.min};
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float from = start[axis];
        const float move = end[axis] - from;
        if (move == 0)
        {
            // Without movement on this axis the division below would be by zero. The segment is
            // between the two faces for its whole length or not at all; lying on a face counts as
            // inside.
            if (from < grown.min[axis] || from > grown.max[axis])
                return std::nullopt;
            continue;
        }
        float near = (grown.min[axis] - from) / move;
        float far = (grown.max[axis] - from) / move;
        // Movement towards the negative side meets the max face first.
        if (near > far)
            std::swap(near, far);
        // From -10 to 10 against -2 to 12, near is 0.4 and far 1.1, so enter becomes 0.4 and leave
        // stays 1. The box is hit only if the spans of all three axes overlap.
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    // Still 0 when the segment starts inside the grown box.
    return enter;
}

} // namespace

CEntObj* CLevelInfo::HandleOf(const TLevelEntity& entity)
{
    // The pointer is only a number in disguise and must not be dereferenced. Unlike an address, it
    // stays good when the vector moves its elements.
    return reinterpret_cast<CEntObj*>(static_cast<uintptr_t>(entity.serial));
}

TLevelEntity* CLevelInfo::Find(CEntObj* entity)
{
    const uint32_t serial = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(entity));
    // Serials start at 1, so a null handle matches no entity.
    if (serial == 0)
        return nullptr;
    const auto found = std::ranges::lower_bound(m_Entities, serial, {}, &TLevelEntity::serial);
    return found != m_Entities.end() && found->serial == serial ? &*found : nullptr;
}

// Appending with a rising serial keeps the vector sorted, which Find and NextEntity rely on. The
// returned reference holds only until the store next grows or shrinks.
TLevelEntity& CLevelInfo::Add(TLevelEntity entity)
{
    entity.serial = m_nNextSerial++;
    if (entity.number == 0)
        entity.number = m_nNextEditorNumber++;
    if (entity.uid == 0)
        entity.uid = static_cast<int32_t>(entity.serial);
    // A negative room means not yet known, so the origin must be set before this call.
    if (entity.room < 0)
        entity.room = m_Geometry.FindRoom(entity.origin);
    return m_Entities.emplace_back(std::move(entity));
}

// The serial counter is not reset, so handles from the old level cannot match entities of the new
// one. Editor numbers do start again.
void CLevelInfo::Clear()
{
    m_Entities.clear();
    m_pCurrent = nullptr;
    m_nNextEditorNumber = FirstEditorNumber;
    m_DestroyedLevelEntities.clear();
    m_LeftLevelEntities.clear();
    m_UnreadEntityLines.clear();
    m_sEntityFileKept.clear();
}

CEntObj* CLevelInfo::FindEntityByName(const char* name, const char* room)
{
    const int roomIndex = room && *room ? GetRoomIndex(room) : -1;
    // A room that was named but does not exist finds nothing, instead of widening the search to
    // the whole level.
    if (room && *room && roomIndex < 0)
        return nullptr;
    for (const TLevelEntity& entity : m_Entities)
        if (entity.name == ViewOf(name) && (roomIndex < 0 || entity.room == roomIndex))
            return HandleOf(entity);
    return nullptr;
}

CEntObj* CLevelInfo::FindEntityByID(int id)
{
    const auto found = std::ranges::find(m_Entities, id, &TLevelEntity::number);
    return found == m_Entities.end() ? nullptr : HandleOf(*found);
}

CEntObj* CLevelInfo::FindEntityByUID(int uid)
{
    const auto found = std::ranges::find(m_Entities, uid, &TLevelEntity::uid);
    return found == m_Entities.end() ? nullptr : HandleOf(*found);
}

/// The iterator holds the serial of the entity last given, so that destroying it does not lose the place.
bool CLevelInfo::NextEntity(int* iterator, CEntObj** entity)
{
    if (!iterator || !entity)
        return false;
    // Takes the first serial above the iterator, so 0 starts the walk. With serials 3, 5 and 9 and
    // the iterator at 5, the next is 9 even if 5 has been destroyed.
    const auto next = std::ranges::upper_bound(m_Entities, static_cast<uint32_t>(*iterator), {}, &TLevelEntity::serial);
    if (next == m_Entities.end())
        return false;
    *iterator = static_cast<int>(next->serial);
    *entity = HandleOf(*next);
    return true;
}

const char* CLevelInfo::GetEntityTypeName(int type)
{
    for (const TTypeName& row : TypeNames)
        if (static_cast<int>(TypeBits(row.type)) == type)
            return row.name;
    return "";
}

std::optional<TEntityType> CLevelInfo::FindEditorType(std::string_view typeName)
{
    // Compares the text of the names, not their pointers.
    const auto row = std::ranges::find(TypeNames, typeName, &TTypeName::name);
    if (row == std::end(TypeNames) || row->type == TEntityType::Player)
        return std::nullopt;
    return row->type;
}

TLevelEntity CLevelInfo::MakeEditorEntity(TEntityType type)
{
    return {.type = type, .bounds = XBBox::Around({}, 16), .editor = true};
}

CEntObj* CLevelInfo::CreateEntity(const char* typeName)
{
    const std::optional<TEntityType> type = FindEditorType(ViewOf(typeName));
    if (!type)
        return nullptr;
    TLevelEntity entity = MakeEditorEntity(*type);
    // The new entity appears 100 units along z from the player, or keeps the default origin when
    // there is none.
    if (const TLevelEntity* player = Find(FindEntityByName("$client0", nullptr)))
        entity.origin = player->origin + XVec3{0, 0, 100};
    return HandleOf(Add(std::move(entity)));
}

void CLevelInfo::DestroyEntity(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    if (!found || found->type == TEntityType::Player)
        return;
    // Its key alone: what the editor changed of it before is gone with it.
    if (!found->editor)
        m_DestroyedLevelEntities.push_back({found->serial, KeyOf(*found, TEntityRecord::EKind::Destroyed)});
    // Comes last, since found points into the vector that this erases from.
    Forget(*found);
}

void CLevelInfo::Remove(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    if (!found || found->type == TEntityType::Player)
        return;
    // Unlike DestroyEntity, this saves the editor's changes, and saves nothing if there are none.
    if (!found->editor)
        if (std::optional<TEntityRecord> changes = ChangesOf(*found))
            m_LeftLevelEntities.push_back({found->serial, std::move(*changes)});
    Forget(*found);
}

void CLevelInfo::Forget(const TLevelEntity& entity)
{
    if (m_pCurrent == HandleOf(entity))
        m_pCurrent = nullptr;
    // The index comes from the element's address, so the argument must be a reference into the
    // store, not a copy. Later elements shift down, which leaves pointers to them stale.
    m_Entities.erase(m_Entities.begin() + (&entity - m_Entities.data()));
}

// The result is reset first, so an earlier hit in it is lost. The entity to skip is recognised by
// address and must point into the store.
void CLevelInfo::TraceEntities(TXTraceResult& result, const TLevelEntity* skip, const XVec3& start, const XVec3& end,
                               const XBBox& box) const
{
    result = {.m_vEnd = end};
    for (const TLevelEntity& entity : m_Entities)
    {
        if (&entity == skip)
            continue;
        const std::optional<float> fraction = SweepFraction(start, end, box, entity.bounds + entity.origin);
        // Strictly nearer, so of two entities met at the same fraction the one with the lower
        // serial is kept.
        if (fraction && *fraction < result.m_fFraction)
        {
            result.m_fFraction = *fraction;
            result.m_vEnd = start + (end - start) * *fraction;
            result.m_nEntity = entity.number;
            result.m_nRoom = entity.room;
        }
    }
}

const char* CLevelInfo::GetRoomName(int room)
{
    // Room 1 is element 0; room 0 and numbers out of range give null.
    return IsValidRoom(room) ? m_Geometry.m_Rooms[static_cast<size_t>(room - 1)].name.c_str() : nullptr;
}

void CLevelInfo::GetRoomBBox(int room, XBBox* box)
{
    // For a room that is not valid the caller's box is left untouched.
    if (box && IsValidRoom(room))
        *box = m_Geometry.m_Rooms[static_cast<size_t>(room - 1)].bounds;
}

int CLevelInfo::GetRoomIndex(const char* name)
{
    if (!name || !*name)
        return -1;
    const std::vector<TRoom>& rooms = m_Geometry.m_Rooms;
    const auto room = std::ranges::find(rooms, ViewOf(name), &TRoom::name);
    // The first of several rooms with one name wins; -1 is the answer for none, as 0 is itself a
    // room number.
    return room == rooms.end() ? -1 : static_cast<int>(room - rooms.begin()) + 1;
}

TLevelEntity* CLevelInfo::Current()
{
    // Looked up afresh on each call, because a kept pointer would not survive changes to the
    // vector.
    return Find(m_pCurrent);
}

CEntObj* CLevelInfo::GetCurrentEntity()
{
    return Current() ? m_pCurrent : nullptr;
}

int CLevelInfo::HandOver(const std::vector<std::string>& list, const std::string& now, const char*** names,
                         const char** current)
{
    // An entity that plays no animation, or shows no effect, has no current name.
    if (current)
        *current = now.empty() ? nullptr : now.c_str();
    // Without an array to fill, the call just counts the names.
    if (!names)
        return static_cast<int>(list.size());
    *names = nullptr;
    // The count is 0 whenever no array is handed over here, so a caller looping up to it never
    // reads the null.
    if (list.empty() || !im)
        return 0;
    *names = static_cast<const char**>(im->Alloc(list.size() * sizeof(const char*), EMemoryTag::General));
    // The array is new but the strings are not copied: the pointers last only while the list stays
    // unchanged.
    for (size_t i = 0; i < list.size(); ++i)
        (*names)[i] = list[i].c_str();
    return static_cast<int>(list.size());
}

} // namespace host
