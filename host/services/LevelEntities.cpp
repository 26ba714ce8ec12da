/*
 * Reads and changes the level's entities for the editor, and keeps its work in the file "entityes"
 * of the level's folder. A handle is looked up with Find in each call, and one that finds nothing
 * leaves things as they are or gives a neutral answer. Setters of saved values hold a CEditWatch,
 * whose marks in the entity's edits tell SaveEditorEntities what to write. LoadEditorEntities
 * applies the file through the same setters. The editor sees an entity at the middle of its box,
 * while the entity keeps an origin of its own, so positions are converted on the way in and out.
 */
#include "host/services/LevelInfo.h"

#include "host/services/Names.h"
#include "host/services/Sound.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Sound.h"
#include "shared/platform/LastError.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace host
{
namespace
{

/// The colour of an entity's debug box: opaque green.
constexpr uint32_t DebugColor = 0xFF00FF00;

// Names, file names and sound tracks handed in are cut by CutToFit before an entity keeps them.
// The text of SetEntityProps does not come through here and is kept whole.
std::string Bounded(const char* text)
{
    return CutToFit(ViewOf(text));
}

// The pointer leads into the entity's own string, so it holds only until that string changes or
// the entity goes.
const char* TextOrNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

/// "door" alone, or "door:room".
std::pair<std::string_view, std::string_view> SplitDoor(std::string_view text)
{
    // "gate:hall" gives "gate" and "hall". Only the first colon divides, and "gate:" gives an
    // empty room, the same as "gate" alone.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

/// Marks, once a call of the editor is over, what it changed of one of the level's own entities.
class CEditWatch
{
public:
    // Copies the whole entity to compare with later. Null is allowed and watches nothing. The
    // entity must outlive the watch and stay at its address, since the destructor reads it through
    // this pointer.
    explicit CEditWatch(TLevelEntity* entity) : m_pEntity(entity)
    {
        if (entity)
            m_Before = *entity;
    }
    CEditWatch(const CEditWatch&) = delete;
    CEditWatch& operator=(const CEditWatch&) = delete;
    ~CEditWatch()
    {
        // Added to the earlier marks: a value that a later call puts back as it was stays marked,
        // and is still saved.
        if (m_pEntity)
            m_pEntity->edits |= Changes(m_Before, *m_pEntity);
    }

private:
    // Room, room lists, door sounds, model, properties, animation and effect name are not
    // compared, so changing them alone brings no record into the saved file. A new field that is
    // to be saved needs a line here as well as in EntityValuesOf and SetEntityValues.
    static uint32_t Changes(const TLevelEntity& was, const TLevelEntity& is)
    {
        const std::pair<bool, EEdit> changes[] = {
            {was.origin != is.origin || was.angles != is.angles, EEdit::Place},
            {was.bounds != is.bounds, EEdit::Box},
            {was.name != is.name, EEdit::Name},
            {was.sm != is.sm, EEdit::SM},
            {was.hitPoints != is.hitPoints, EEdit::HitPoints},
            {was.active != is.active, EEdit::Active},
            {was.sample != is.sample, EEdit::Sound},
            {was.triggerType != is.triggerType || was.soundTrack != is.soundTrack || was.effect != is.effect ||
                 was.damage != is.damage || was.period != is.period || was.objectMask != is.objectMask,
             EEdit::Trigger},
        };
        uint32_t edits = 0;
        for (const auto& [changed, edit] : changes)
            if (changed)
                edits |= ToUnderlying(edit);
        return edits;
    }

    TLevelEntity* m_pEntity;
    TLevelEntity m_Before;
};

} // namespace

// The middle of the box in the world. An entity at height 0 whose bounds reach from 0 to 80 is at
// height 40 for the editor.
XVec3 CLevelInfo::EditorOrigin(const TLevelEntity& entity)
{
    return entity.origin + entity.bounds.Center();
}

// The inverse of EditorOrigin, but for rounding: going there and back can change the last bits.
XVec3 CLevelInfo::OwnOrigin(const TLevelEntity& entity, const XVec3& editorOrigin)
{
    return editorOrigin - entity.bounds.Center();
}

// Where the entity's own origin belongs in a box given in world coordinates: its middle, or for a
// standing entity the middle of its foot.
XVec3 CLevelInfo::OriginIn(const TLevelEntity& entity, const XBBox& box)
{
    XVec3 origin = box.Center();
    // A box turned upside down by scaling still has its foot below.
    if (entity.standing)
        origin.y = std::min(box.min.y, box.max.y);
    return origin;
}

// The one way to move an entity here: it sets place and room together and tells the running game.
// The room is looked up at the entity's own origin, not at the middle of its box, and is -1
// outside all rooms. Callers check that the numbers are finite, since nothing here does.
void CLevelInfo::Place(TLevelEntity& entity, const XVec3& origin, const XVec3& angles)
{
    entity.origin = origin;
    entity.angles = angles;
    entity.room = m_Geometry.FindRoom(origin);
    // The player is moved through its own hook, and a thing of the level through the other by its
    // number. An entity made in the editor has no counterpart to tell, so only its fields change.
    // Either hook may be unset.
    if (entity.type == TEntityType::Player)
    {
        if (m_MovePlayer)
            m_MovePlayer(origin, angles);
    }
    else if (!entity.editor && m_MoveThing)
        m_MoveThing(entity.number, origin, angles);
}

const char* CLevelInfo::GetEntityName(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found ? TextOrNull(found->name) : nullptr;
}

TEntityType CLevelInfo::GetEntityType(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found ? found->type : TEntityType::None;
}

// Each output may be null. If the entity is not found, none is written, so the caller's values
// stay.
void CLevelInfo::GetEntityTransform(CEntObj* entity, XVec3* origin, XVec3* angles, int* room)
{
    const TLevelEntity* found = Find(entity);
    if (!found)
        return;
    if (origin)
        *origin = EditorOrigin(*found);
    if (angles)
        *angles = found->angles;
    if (room)
        *room = found->room;
}

void CLevelInfo::SetDoorSounds(const char* door, const char* openSound, const char* closeSound)
{
    const auto [name, room] = SplitDoor(ViewOf(door));
    // The room is copied to a string because GetRoomIndex gets a C string.
    const int roomIndex = room.empty() ? -1 : GetRoomIndex(std::string(room).c_str());
    // A room that was named but not found ends the call. Its negative index would otherwise be
    // taken below for no room at all, and the sounds would go to every door of that name.
    if (name.empty() || (!room.empty() && roomIndex < 0))
        return;
    for (TLevelEntity& entity : m_Entities)
        if (IsDoorType(entity.type) && entity.name == name && (roomIndex < 0 || entity.room == roomIndex))
        {
            entity.openSound = Bounded(openSound);
            entity.closeSound = Bounded(closeSound);
        }
}

void CLevelInfo::MoveViewToEntity(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    // The player is found by this name. Moving the view means moving the player, so an entity
    // can't be viewed from itself.
    TLevelEntity* player = Find(FindEntityByName("$client0", nullptr));
    if (!found || !player || found == player)
        return;
    // The player stands back from the entity along x, the middle of its body level with the middle of the entity.
    const XVec3 size = found->bounds.Size();
    // The distance is twice the entity's width along x, counted as at least 100. An entity 40 wide
    // at x 500 puts the player at x 300; one 150 wide puts it at x 200.
    const XVec3 origin = EditorOrigin(*found) - XVec3{std::max(size.x, 100.0f) * 2, 0, 0};
    TeleportEntity(HandleOf(*player), origin, {});
}

int CLevelInfo::GetEntityID(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found ? found->number : -1;
}

void CLevelInfo::DrawEntityDebug(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    if (!found)
        return;
    // The box, and a line from its middle to a little beyond its far face along z.
    const XBBox box = found->bounds + found->origin;
    const XVec3 middle = EditorOrigin(*found);
    m_Draw.DrawBox(box, DebugColor, nullptr, 0);
    m_Draw.DrawLine(middle, {middle.x, middle.y, box.max.z + 32}, DebugColor);
}

void CLevelInfo::GetEntityBBox(CEntObj* entity, XBBox* box)
{
    if (const TLevelEntity* found = Find(entity); found && box)
        *box = found->bounds + found->origin;
}

/// The entity goes where the box puts it: what stands, to the middle of the box's foot. The box that the world gives
/// changes nothing, so that what was read back stays as it was, to the last bit.
void CLevelInfo::SetEntityBBox(CEntObj* entity, const XBBox& box)
{
    TLevelEntity* found = Find(entity);
    // The watch has to be made before anything changes. The early return below is harmless to it:
    // nothing differs then, so nothing is marked.
    const CEditWatch watch(found);
    // GetEntityBBox forms its box by the same sum, so a box that was read and handed back compares
    // equal. Numbers that are not finite would otherwise spread to the origin and the bounds.
    if (!found || !box.min.IsFinite() || !box.max.IsFinite() || box == found->bounds + found->origin)
        return;
    const XVec3 origin = OriginIn(*found, box);
    // The bounds are kept relative to the new origin. A standing entity given the box from (0, 0,
    // 0) to (40, 80, 40) gets the origin (20, 0, 20) and bounds from (-20, 0, -20) to (20, 80,
    // 20).
    found->bounds = {box.min - origin, box.max - origin};
    // A box that grows evenly about the same point changes the bounds only, and the game is not
    // told of a move.
    if (origin != found->origin)
        Place(*found, origin, found->angles);
}

void CLevelInfo::SetEntityName(CEntObj* entity, const char* name)
{
    TLevelEntity* found = Find(entity);
    const CEditWatch watch(found);
    if (found)
        found->name = Bounded(name);
}

void CLevelInfo::TeleportEntityToRoom(CEntObj* entity, const XVec3* position, const XVec3* angles, int room)
{
    TLevelEntity* found = Find(entity);
    if (!found || !position || !IsValidRoom(room))
        return;
    TeleportEntity(entity, *position, angles ? *angles : found->angles);
    // Has to come after the move: Place sets the room that it finds at the new origin, and would
    // overwrite the caller's choice.
    found->room = room;
}

void CLevelInfo::TeleportEntity(CEntObj* entity, const XVec3& origin, const XVec3& angles)
{
    TLevelEntity* found = Find(entity);
    const CEditWatch watch(found);
    // The origin given is the middle of the box, as GetEntityTransform hands it out. If either
    // vector is not finite, the entity stays where it is.
    if (found && origin.IsFinite() && angles.IsFinite())
        Place(*found, OwnOrigin(*found, origin), angles);
}

int CLevelInfo::GetEntitySampleID(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found ? found->sample : NoHandle;
}

const char* CLevelInfo::GetSampleName(int sound)
{
    // The sample's own file, not the waves that it names.
    const CSample* sample = m_Sound.GetSoundInfo(sound);
    return sample ? sample->m_sName.c_str() : nullptr;
}

const char* CLevelInfo::GetEntitySampleName(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found && found->sample != NoHandle ? GetSampleName(found->sample) : nullptr;
}

bool CLevelInfo::IsEditorEntity(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found && found->editor;
}

void CLevelInfo::SetEntityTransform(CEntObj* entity, const XVec3* origin, const XVec3* angles, const int* room)
{
    TLevelEntity* found = Find(entity);
    const CEditWatch watch(found);
    if (!found)
        return;
    // The origin that the world gives leaves the entity's own as it is. No place is made of what is not a number.
    if (origin && !origin->IsFinite())
        origin = nullptr;
    if (angles && !angles->IsFinite())
        angles = nullptr;
    // Compared in the editor's terms, since the way back through OwnOrigin rounds. With an origin
    // of 0.1 and bounds centred at 1000, the editor reads about 1000.1, and taking 1000 off again
    // gives about 0.09998. An entity that was only read and put back would creep and be marked as
    // edited.
    const bool moved = origin && *origin != EditorOrigin(*found);
    // New angles alone go through Place too, with the old origin, so that the game learns of the
    // turn.
    if (moved || angles)
        Place(*found, moved ? OwnOrigin(*found, *origin) : found->origin, angles ? *angles : found->angles);
    // After Place, whose own lookup would replace it. An invalid room leaves the one that was
    // found.
    if (room && IsValidRoom(*room))
        found->room = *room;
}

bool CLevelInfo::IsEntityActive(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found && found->active;
}

void CLevelInfo::SetEntityActive(CEntObj* entity, bool active)
{
    TLevelEntity* found = Find(entity);
    const CEditWatch watch(found);
    if (found)
        found->active = active;
}

void CLevelInfo::GetEntitySound(CEntObj* entity, int* sound)
{
    // For an entity of another type the caller's value stays, so the caller sets it beforehand, as
    // EntityValuesOf does. GetEntitySampleID, by contrast, answers for every type.
    if (const TLevelEntity* found = Find(entity); found && sound && found->type == TEntityType::Sound)
        *sound = found->sample;
}

void CLevelInfo::SetEntitySound(CEntObj* entity, int sound)
{
    TLevelEntity* found = Find(entity);
    const CEditWatch watch(found);
    if (found && found->type == TEntityType::Sound)
        found->sample = sound;
}

const char* CLevelInfo::GetEntitySM(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found ? TextOrNull(found->sm) : nullptr;
}

void CLevelInfo::SetEntitySM(CEntObj* entity, const char* file)
{
    TLevelEntity* found = Find(entity);
    const CEditWatch watch(found);
    if (found)
        found->sm = Bounded(file);
}

// What a record of the file finds its entity by. One that has a level name is known by it, with
// the number 0; one without is known by its number: ("gate", 0) or ("", 7). SetEntityName leaves
// the level name alone, so a renamed entity is still found.
TEntityRecord CLevelInfo::KeyOf(const TLevelEntity& entity, TEntityRecord::EKind kind)
{
    return {.kind = kind, .levelName = entity.levelName, .number = entity.levelName.empty() ? entity.number : 0};
}

// Reads through the public getters, so the values are in the editor's terms, such as an origin at
// the middle of the box, and SetEntityValues can hand them straight to the setters. A value whose
// bit is not in edits stays empty, which in a record means unchanged.
TEntityValues CLevelInfo::EntityValuesOf(const TLevelEntity& entity, uint32_t edits)
{
    CEntObj* handle = HandleOf(entity);
    const auto has = [edits](EEdit edit) { return (edits & ToUnderlying(edit)) != 0; };
    TEntityValues values;
    if (has(EEdit::Name))
        values.name = std::string(ViewOf(GetEntityName(handle)));
    if (has(EEdit::Place))
    {
        XVec3 origin, angles;
        GetEntityTransform(handle, &origin, &angles, nullptr);
        values.origin = origin;
        values.angles = angles;
    }
    if (has(EEdit::Box))
    {
        XBBox box;
        GetEntityBBox(handle, &box);
        values.box = box;
    }
    if (has(EEdit::SM))
        values.sm = std::string(ViewOf(GetEntitySM(handle)));
    if (has(EEdit::HitPoints))
        values.hitPoints = GetEntityHitPoints(handle);
    if (has(EEdit::Active))
        values.active = IsEntityActive(handle);
    if (has(EEdit::Sound) && entity.type == TEntityType::Sound)
    {
        int sample = NoHandle;
        GetEntitySound(handle, &sample);
        // Saved by name, not by handle: loading gets a handle for the name from Precache.
        values.sample = std::string(ViewOf(GetSampleName(sample)));
    }
    // The values of a trigger are saved together: a change to one of them writes them all.
    if (has(EEdit::Trigger) && entity.type == TEntityType::Trigger)
    {
        int32_t type = 0, effect = 0, objectMask = 0;
        float damage = 0, period = 0;
        const char* soundTrack = nullptr;
        GetTriggerParams(handle, &type, &soundTrack, &effect, &damage, &period, &objectMask);
        values.triggerType = type;
        values.damage = damage;
        values.period = period;
        values.effect = effect;
        values.soundTrack = std::string(ViewOf(soundTrack));
        values.objectMask = objectMask;
    }
    return values;
}

// The record for one of the level's own entities, or none if there is nothing to write. Besides
// edits, a place or box in kept is reason enough: the file gave it, but the entity was not moved
// to it.
std::optional<TEntityRecord> CLevelInfo::ChangesOf(const TLevelEntity& entity)
{
    const TEntityValues& kept = entity.kept;
    if (entity.editor || entity.type == TEntityType::Player ||
        (entity.edits == 0 && !kept.origin && !kept.angles && !kept.box))
        return std::nullopt;
    TEntityRecord record = KeyOf(entity, TEntityRecord::EKind::Changed);
    record.values = EntityValuesOf(entity, entity.edits);
    // A place not edited since is written as the file gave it, not as the entity now stands. An
    // edited one is already in the values and takes precedence over kept. The box below goes the
    // same way.
    if ((entity.edits & ToUnderlying(EEdit::Place)) == 0)
    {
        record.values.origin = kept.origin;
        record.values.angles = kept.angles;
    }
    if ((entity.edits & ToUnderlying(EEdit::Box)) == 0)
        record.values.box = kept.box;
    return record;
}

/// The editor's entities whole, and what it changed of the level's own; what the file held that did not read, again
/// as it stood.
void CLevelInfo::SaveEditorEntities()
{
    // With every bit set, an entity made in the editor is written with all the values that its
    // type has.
    constexpr uint32_t Everything = ~uint32_t{0};
    std::vector<TSerialRecord> kept;
    std::vector<TSerialRecord> untouched;
    for (const TLevelEntity& entity : m_Entities)
    {
        // An entity of the editor is written with its type, since loading has to make it again.
        // The level's own are written as changes. Those without changes, except the player, are
        // put by for the check of shared keys below.
        if (entity.editor)
            kept.push_back({entity.serial,
                            {.type = GetEntityTypeName(static_cast<int>(TypeBits(entity.type))),
                             .values = EntityValuesOf(entity, Everything)}});
        else if (std::optional<TEntityRecord> changes = ChangesOf(entity))
            kept.push_back({entity.serial, std::move(*changes)});
        else if (entity.type != TEntityType::Player)
            untouched.push_back({entity.serial, KeyOf(entity, TEntityRecord::EKind::Changed)});
    }
    kept.insert(kept.end(), m_LeftLevelEntities.begin(), m_LeftLevelEntities.end());
    kept.insert(kept.end(), m_DestroyedLevelEntities.begin(), m_DestroyedLevelEntities.end());
    // Records find two of one key in the order of the level's file: an untouched one before a later record of its
    // key holds its place with a record that changes nothing.
    std::map<std::pair<std::string, int32_t>, uint32_t> lastOfKey;
    // Notes the highest serial that has a record under each key. Records of made entities are
    // passed over, as loading does not match them to an entity.
    for (const TSerialRecord& held : kept)
        if (held.record.kind != TEntityRecord::EKind::Made)
        {
            uint32_t& last = lastOfKey[{held.record.levelName, held.record.number}];
            last = std::max(last, held.serial);
        }
    // Take two entities named "lamp" with serials 4 and 9, where only 9 was changed. Its record
    // alone would be applied to 4 on loading, the first "lamp" found. An empty record for 4 takes
    // that place. If only 4 was changed, 9 needs no record.
    for (TSerialRecord& held : untouched)
        if (const auto last = lastOfKey.find({held.record.levelName, held.record.number});
            last != lastOfKey.end() && last->second > held.serial)
            kept.push_back(std::move(held));
    // Loading gives records of one key to the entities in turn, so they have to stand in the order
    // of the serials. The lists were filled one after the other and are mixed until here.
    std::ranges::stable_sort(kept, {}, &TSerialRecord::serial);
    std::vector<TEntityRecord> records;
    records.reserve(kept.size());
    for (TSerialRecord& record : kept)
        records.push_back(std::move(record.record));

    const std::string path = m_sFolder + "/entityes";
    // Set while loading when the file holds something that is kept nowhere else. Nothing is
    // written then, and the reason is shown instead.
    if (!m_sEntityFileKept.empty())
        return Errorf(EErrorLevel::Warning, "%s", m_sEntityFileKept.c_str());
    if (!m_WriteFile)
        return Errorf(EErrorLevel::Warning, "Can't write '%s'", path.c_str());
    if (!m_WriteFile(path, WriteEntityFile(records, m_UnreadEntityLines)))
        return Errorf(EErrorLevel::Warning, "Can't write '%s': %s", path.c_str(),
                      platform::LastError().message().c_str());
    if (m_UnreadEntityLines.empty())
        return;
    ptrdiff_t lines = 0;
    // A last line without a line break counts too: "a\nb" and "a\nb\n" both make two lines.
    for (const TUnreadLines& unread : m_UnreadEntityLines)
        lines += std::ranges::count(unread.text, '\n') + !unread.text.ends_with('\n');
    ConPrintf("'%s' is saved with the %d lines that did not read, as they stood", path.c_str(),
              static_cast<int>(lines));
}

// Applies the values that are present and leaves the others alone. With place off, origin, angles
// and box are passed over. The setters mark what really changed, and those for sounds and triggers
// ignore an entity of another type.
void CLevelInfo::SetEntityValues(CEntObj* entity, const TEntityValues& values, bool place)
{
    // In the order in which the editor applies them: the box is about the origin.
    if (place && (values.origin || values.angles))
        SetEntityTransform(entity, values.origin ? &*values.origin : nullptr, values.angles ? &*values.angles : nullptr,
                           nullptr);
    if (place && values.box)
        SetEntityBBox(entity, *values.box);
    if (values.name)
        SetEntityName(entity, values.name->c_str());
    if (values.sm)
        SetEntitySM(entity, values.sm->c_str());
    if (values.hitPoints)
        SetEntityHitPoints(entity, *values.hitPoints);
    if (values.sample)
        SetEntitySound(entity, m_Sound.Precache(*values.sample));
    // The setter takes all the values of a trigger at once, so those that the record lacks are
    // first read from the entity. If the file gives only damage, the period and the rest are
    // written back as they were.
    if (values.triggerType || values.damage || values.period || values.effect || values.soundTrack || values.objectMask)
    {
        int32_t type = 0, effect = 0, objectMask = 0;
        float damage = 0, period = 0;
        const char* track = nullptr;
        GetTriggerParams(entity, &type, &track, &effect, &damage, &period, &objectMask);
        // A string of its own, because track points into the entity that SetTriggerParams is about
        // to write to.
        const std::string soundTrack = values.soundTrack.value_or(std::string(ViewOf(track)));
        SetTriggerParams(entity, values.triggerType.value_or(type), soundTrack.c_str(), values.effect.value_or(effect),
                         values.damage.value_or(damage), values.period.value_or(period),
                         values.objectMask.value_or(objectMask));
    }
    if (values.active)
        SetEntityActive(entity, *values.active);
}

// Turns the key that does not belong to this type into a problem with its line; none if all fit.
// Callers ask before they apply anything, so a record is taken whole or not at all.
std::optional<TEntityFileProblem> CLevelInfo::ForeignValue(const TEntityRecord& record, TEntityType type)
{
    const auto foreign = ForeignKey(record, type);
    if (!foreign)
        return std::nullopt;
    return TEntityFileProblem{foreign->second,
                              Va("\"%s\" is not a value of a \"%s\" entity", std::string(foreign->first).c_str(),
                                 GetEntityTypeName(static_cast<int>(TypeBits(type))))};
}

// Applies one record, or tells why it can't; the caller then keeps its text for the next Save. The
// list found holds the serials of the entities that earlier records of this load have taken.
std::optional<TEntityFileProblem> CLevelInfo::ReadEditorEntity(const TEntityRecord& record, bool levelBegins,
                                                               std::vector<uint32_t>& found)
{
    if (record.kind == TEntityRecord::EKind::Made)
    {
        const std::optional<TEntityType> type = FindEditorType(record.type);
        if (!type)
            return TEntityFileProblem{record.line, Va("the editor makes no entity \"%s\"", record.type.c_str())};
        // Before the entity is added, so that a refused record leaves no half-made one behind.
        if (std::optional<TEntityFileProblem> foreign = ForeignValue(record, *type))
            return foreign;
        // Placed whether or not the level begins, since a new entity has no other place to keep.
        SetEntityValues(HandleOf(Add(MakeEditorEntity(*type))), record.values, true);
        return std::nullopt;
    }

    // Two of one name are found in the order of the level's file.
    const auto hasKey = [&](const TLevelEntity& entity) {
        // Without a level name the number decides. The player and the editor's entities are never
        // matched, in keeping with ChangesOf, which writes no record for them.
        return !entity.editor && entity.type != TEntityType::Player && entity.levelName == record.levelName &&
               (!record.levelName.empty() || entity.number == record.number);
    };
    const auto matches = [&](const TLevelEntity& entity) {
        // An entity already taken is passed over, so a second record of "lamp" goes to the second
        // "lamp".
        return hasKey(entity) && std::ranges::find(found, entity.serial) == found.end();
    };
    auto entity = std::ranges::find_if(m_Entities, matches);
    // Earlier saves wrote what was changed of an entity before its destruction too: it is destroyed all the same.
    if (entity == m_Entities.end() && record.kind == TEntityRecord::EKind::Destroyed)
        entity = std::ranges::find_if(m_Entities, hasKey);
    if (entity == m_Entities.end())
        return TEntityFileProblem{record.line,
                                  record.levelName.empty()
                                      ? std::string(Va("the level has no entity numbered %d", record.number))
                                      : std::string(Va("the level has no entity \"%s\"", record.levelName.c_str()))};
    // A record of destruction is not checked, since its values are not applied.
    if (record.kind == TEntityRecord::EKind::Changed)
        if (std::optional<TEntityFileProblem> foreign = ForeignValue(record, entity->type))
            return foreign;
    found.push_back(entity->serial);
    CEntObj* handle = HandleOf(*entity);
    if (record.kind == TEntityRecord::EKind::Destroyed)
    {
        DestroyEntity(handle);
        return std::nullopt;
    }
    // A saved game keeps the places of its things; the next Save still writes what the file gave them.
    const TEntityValues& values = record.values;
    // Where the level does not begin anew, an entity without a level name stays where it is. One
    // that has a name is placed in either case.
    const bool place = levelBegins || !entity->levelName.empty();
    SetEntityValues(handle, values, place);
    TLevelEntity& changed = *Find(handle);
    // Put by for ChangesOf, which writes them out again as long as the editor does not change the
    // place or the box itself.
    if (!place)
        changed.kept = {.origin = values.origin, .angles = values.angles, .box = values.box};
    // What the file gives is kept, also where it was the entity's already.
    const std::pair<bool, EEdit> given[] = {
        {place && (values.origin || values.angles), EEdit::Place},
        {place && values.box, EEdit::Box},
        {values.name.has_value(), EEdit::Name},
        {values.sm.has_value(), EEdit::SM},
        {values.hitPoints.has_value(), EEdit::HitPoints},
        {values.active.has_value(), EEdit::Active},
        {values.sample && changed.type == TEntityType::Sound, EEdit::Sound},
        {(values.triggerType || values.damage || values.period || values.effect || values.soundTrack ||
          values.objectMask) &&
             changed.type == TEntityType::Trigger,
         EEdit::Trigger},
    };
    // The setters' watches mark differences only. A value equal to the entity's own would go
    // unmarked, and the next Save would lose it.
    for (const auto& [has, edit] : given)
        if (has)
            changed.edits |= ToUnderlying(edit);
    return std::nullopt;
}

void CLevelInfo::LoadEditorEntities(bool levelBegins)
{
    // What an earlier load left must go first, or its unread lines would be written into this file
    // and its refusal would block this file's Save.
    m_UnreadEntityLines.clear();
    m_sEntityFileKept.clear();
    const std::string path = m_sFolder + "/entityes";
    const std::optional<std::string> text = m_ReadFile ? m_ReadFile(path) : std::nullopt;
    // A file that does not exist is the usual case of a level without edits and passes without a
    // word.
    if (!text)
    {
        // What could not be read may hold anything: a Save must not put the editor's entities alone in its place.
        if (m_FileExists && m_FileExists(path))
        {
            Errorf(EErrorLevel::Warning, "Can't read '%s'", path.c_str());
            m_sEntityFileKept = Va("\"%s\" could not be read, and is not overwritten", path.c_str());
        }
        return;
    }

    TEntityFile file = ReadEntityFile(*text);
    // A problem costs only the lines concerned; the records that did read are still applied below.
    for (const TEntityFileProblem& problem : file.problems)
        Errorf(EErrorLevel::Warning, "Can't read '%s': line %d, %s", path.c_str(), problem.line,
               problem.reason.c_str());
    // One list for the whole file, since it is what leads records of the same key to different
    // entities.
    std::vector<uint32_t> found;
    for (const TEntityRecord& record : file.records)
        if (const std::optional<TEntityFileProblem> problem = ReadEditorEntity(record, levelBegins, found))
        {
            Errorf(EErrorLevel::Warning, "Can't read '%s': line %d, %s", path.c_str(), problem->line,
                   problem->reason.c_str());
            // A record that read well but does not fit the level joins the lines that did not
            // read, with the blanks before it, so that the next Save keeps it.
            file.unread.push_back({record.line, record.text, record.blanksBefore});
        }
    if (file.altered)
        KeepEntityFileBytes(path);
    if (file.unread.empty())
        return;
    // Refused records were added after the lines that did not read, so the order of the file has
    // to be restored.
    std::ranges::sort(file.unread, {}, &TUnreadLines::line);
    m_UnreadEntityLines = std::move(file.unread);
    ConPrintf("'%s' did not read whole: the next Save keeps what did not read as it stands", path.c_str());
}

/// At once, as the file is read, since the next Save writes over it whenever it comes.
void CLevelInfo::KeepEntityFileBytes(const std::string& path)
{
    // Either a copy is made and Save may write over the file, or m_sEntityFileKept is set and Save
    // refuses. Without the hook the copy counts as failed.
    const std::string kept = m_KeepDamaged ? m_KeepDamaged(path) : std::string();
    if (!kept.empty())
        return ConPrintf("'%s' did not read as it stands: its bytes are kept in '%s'", path.c_str(), kept.c_str());
    Errorf(EErrorLevel::Warning, "'%s' did not read as it stands, and its bytes could not be kept", path.c_str());
    m_sEntityFileKept =
        Va("\"%s\" did not read as it stands, and is not overwritten: its bytes could not be kept", path.c_str());
}

// The caller's array needs space for MaxEntityRooms numbers, as no size is passed. A longer list
// is cut to that, and the count returned is what was written.
int CLevelInfo::GetEntityRooms(CEntObj* entity, int* rooms, bool locatedIn)
{
    const TLevelEntity* found = Find(entity);
    if (!found || !rooms)
        return 0;
    const std::vector<int>& list = locatedIn ? found->locatedIn : found->viewedFrom;
    const size_t count = std::min(list.size(), static_cast<size_t>(MaxEntityRooms));
    std::copy_n(list.begin(), count, rooms);
    return static_cast<int>(count);
}

void CLevelInfo::SetEntityRooms(CEntObj* entity, const int* rooms, int count, bool locatedIn)
{
    TLevelEntity* found = Find(entity);
    // Null is accepted with a count of 0, which empties the list. A negative count is raised to 0
    // below and does the same.
    if (!found || (!rooms && count > 0))
        return;
    const int kept = std::clamp(count, 0, MaxEntityRooms);
    (locatedIn ? found->locatedIn : found->viewedFrom).assign(rooms, rooms + kept);
}

// For anything but a trigger no output is written, so callers set defaults first. Each output may
// be null. The sound track points into the entity and holds until that text changes.
void CLevelInfo::GetTriggerParams(CEntObj* entity, int32_t* type, const char** soundTrack, int32_t* effect,
                                  float* damage, float* period, int32_t* objectMask)
{
    const TLevelEntity* found = Find(entity);
    if (!found || found->type != TEntityType::Trigger)
        return;
    if (type)
        *type = found->triggerType;
    if (soundTrack)
        *soundTrack = found->soundTrack.c_str();
    if (effect)
        *effect = found->effect;
    if (damage)
        *damage = found->damage;
    if (period)
        *period = found->period;
    if (objectMask)
        *objectMask = found->objectMask;
}

void CLevelInfo::SetTriggerParams(CEntObj* entity, int32_t type, const char* soundTrack, int32_t effect, float damage,
                                  float period, int32_t objectMask)
{
    TLevelEntity* found = Find(entity);
    const CEditWatch watch(found);
    // One number that is not finite refuses the whole call, so a trigger never gets part of the
    // new values.
    if (!found || found->type != TEntityType::Trigger || !std::isfinite(damage) || !std::isfinite(period))
        return;
    found->triggerType = type;
    found->soundTrack = Bounded(soundTrack);
    found->effect = effect;
    found->damage = damage;
    found->period = period;
    found->objectMask = objectMask;
}

float CLevelInfo::GetEntityHitPoints(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found ? found->hitPoints : 0;
}

void CLevelInfo::SetEntityHitPoints(CEntObj* entity, float hitPoints)
{
    TLevelEntity* found = Find(entity);
    const CEditWatch watch(found);
    // A value that is not finite is ignored, and the old hit points stay.
    if (found && std::isfinite(hitPoints))
        found->hitPoints = hitPoints;
}

const char* CLevelInfo::GetEntityProps()
{
    // This and the other calls without a handle work on the current entity. Null means that there
    // is none; an entity without properties gives an empty text.
    const TLevelEntity* current = Current();
    return current ? current->props.c_str() : nullptr;
}

void CLevelInfo::SetEntityProps(const char* text)
{
    if (TLevelEntity* current = Current())
        current->props = ViewOf(text);
}

const char* CLevelInfo::GetEntPropsCaption()
{
    const TLevelEntity* current = Current();
    // A current entity without a name gets no caption, the same as having no current entity.
    return current && !current->name.empty() ? Va("Properties of %s", current->name.c_str()) : nullptr;
}

void CLevelInfo::SetEntityModel(const char* path)
{
    if (TLevelEntity* current = Current())
        current->model = Bounded(path);
}

int CLevelInfo::GetAnimationNames(CEntObj* entity, const char*** names, const char** current)
{
    const TLevelEntity* found = Find(entity);
    // Cleared first, so that a caller whose entity is not found is not left with an old list
    // beside the count of 0.
    if (names)
        *names = nullptr;
    return found ? HandOver(m_Animations, found->animation, names, current) : 0;
}

void CLevelInfo::SetAnimation(CEntObj* entity, const char* name)
{
    // Only a name from the list is taken; another leaves the animation as it was. The effects
    // below follow the same rule.
    if (TLevelEntity* found = Find(entity);
        found && std::ranges::find(m_Animations, ViewOf(name)) != m_Animations.end())
        found->animation = name;
}

int CLevelInfo::GetEffectNames(CEntObj* entity, const char*** names, const char** current)
{
    const TLevelEntity* found = Find(entity);
    if (names)
        *names = nullptr;
    return found ? HandOver(m_Effects, found->effectName, names, current) : 0;
}

void CLevelInfo::SetEffect(CEntObj* entity, const char* name)
{
    if (TLevelEntity* found = Find(entity); found && std::ranges::find(m_Effects, ViewOf(name)) != m_Effects.end())
        found->effectName = name;
}

void CLevelInfo::StartEffect(CEntObj* entity, const char* name)
{
    SetEffect(entity, name);
    // SetEffect ignores an unknown name without telling, so the comparison shows whether it was
    // taken. If not, the earlier effect stays and goes on or rests as before.
    if (TLevelEntity* found = Find(entity); found && found->effectName == ViewOf(name))
        found->effectPlaying = true;
}

void CLevelInfo::StopEffect(CEntObj* entity, const char* name)
{
    // A late stop for an effect that another has since replaced does nothing. The name stays
    // chosen, so only the playing ends.
    if (TLevelEntity* found = Find(entity); found && found->effectName == ViewOf(name))
        found->effectPlaying = false;
}

} // namespace host
