#include "host/services/LevelInfo.h"

#include "host/services/Names.h"
#include "host/services/Sound.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Sound.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace host
{
namespace
{

/// Names longer than this are cut, as the engine's fixed fields would cut them.
constexpr size_t MaxNameLength = 127;

/// The colour of an entity's debug box: opaque green.
constexpr uint32_t DebugColor = 0xFF00FF00;

std::string Bounded(const char* text)
{
    return std::string(ViewOf(text).substr(0, MaxNameLength));
}

const char* TextOrNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

/// "door" alone, or "door:room".
std::pair<std::string_view, std::string_view> SplitDoor(std::string_view text)
{
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, colon), text.substr(colon + 1)};
}

/// The shortest text that reads back as the same number, whatever the locale.
std::string FormatFloat(float value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, error == std::errc() ? end : text);
}

/// The number that `FormatFloat` wrote, whatever it was; nothing when the word is no such number.
std::optional<float> ReadFloat(std::string_view word)
{
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

/// An entity's name as the file holds it, on its line: a pasted line break goes in as a blank.
std::string OnOneLine(std::string name)
{
    std::ranges::replace(name, '\n', ' ');
    std::ranges::replace(name, '\r', ' ');
    return name;
}

} // namespace

XVec3 CLevelInfo::EditorOrigin(const TLevelEntity& entity)
{
    return entity.origin + entity.bounds.Center();
}

XVec3 CLevelInfo::OwnOrigin(const TLevelEntity& entity, const XVec3& editorOrigin)
{
    return editorOrigin - entity.bounds.Center();
}

XVec3 CLevelInfo::OriginIn(const TLevelEntity& entity, const XBBox& box)
{
    XVec3 origin = box.Center();
    // A box turned upside down by scaling still has its foot below.
    if (entity.standing)
        origin.y = std::min(box.min.y, box.max.y);
    return origin;
}

void CLevelInfo::Place(TLevelEntity& entity, const XVec3& origin, const XVec3& angles)
{
    entity.origin = origin;
    entity.angles = angles;
    entity.room = m_Geometry.FindRoom(origin);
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
    const int roomIndex = room.empty() ? -1 : GetRoomIndex(std::string(room).c_str());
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
    TLevelEntity* player = Find(FindEntityByName("$client0", nullptr));
    if (!found || !player || found == player)
        return;
    // The player stands back from the entity along x, the middle of its body level with the middle of the entity.
    const XVec3 size = found->bounds.Size();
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

/// The entity goes where the box puts it: what stands, to the middle of the box's foot.
void CLevelInfo::SetEntityBBox(CEntObj* entity, const XBBox& box)
{
    TLevelEntity* found = Find(entity);
    if (!found)
        return;
    const XVec3 origin = OriginIn(*found, box);
    found->bounds = {box.min - origin, box.max - origin};
    if (origin != found->origin)
        Place(*found, origin, found->angles);
}

void CLevelInfo::SetEntityName(CEntObj* entity, const char* name)
{
    if (TLevelEntity* found = Find(entity))
        found->name = Bounded(name);
}

void CLevelInfo::TeleportEntityToRoom(CEntObj* entity, const XVec3* position, const XVec3* angles, int room)
{
    TLevelEntity* found = Find(entity);
    if (!found || !position || !IsValidRoom(room))
        return;
    TeleportEntity(entity, *position, angles ? *angles : found->angles);
    found->room = room;
}

void CLevelInfo::TeleportEntity(CEntObj* entity, const XVec3& origin, const XVec3& angles)
{
    if (TLevelEntity* found = Find(entity))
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
    if (!found)
        return;
    if (origin || angles)
        Place(*found, origin ? OwnOrigin(*found, *origin) : found->origin, angles ? *angles : found->angles);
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
    if (TLevelEntity* found = Find(entity))
        found->active = active;
}

void CLevelInfo::GetEntitySound(CEntObj* entity, int* sound)
{
    if (const TLevelEntity* found = Find(entity); found && sound && found->type == TEntityType::Sound)
        *sound = found->sample;
}

void CLevelInfo::SetEntitySound(CEntObj* entity, int sound)
{
    if (TLevelEntity* found = Find(entity); found && found->type == TEntityType::Sound)
        found->sample = sound;
}

const char* CLevelInfo::GetEntitySM(CEntObj* entity)
{
    const TLevelEntity* found = Find(entity);
    return found ? TextOrNull(found->sm) : nullptr;
}

void CLevelInfo::SetEntitySM(CEntObj* entity, const char* file)
{
    if (TLevelEntity* found = Find(entity))
        found->sm = Bounded(file);
}

/// One line an entity: "kind name x y z yaw", the name quoted.
void CLevelInfo::SaveEditorEntities()
{
    std::string text;
    for (const TLevelEntity& entity : m_Entities)
        if (entity.editor)
            text += Va("%s \"%s\" %s %s %s %s\n", GetEntityTypeName(static_cast<int>(TypeBits(entity.type))),
                       OnOneLine(entity.name).c_str(), FormatFloat(entity.origin.x).c_str(),
                       FormatFloat(entity.origin.y).c_str(), FormatFloat(entity.origin.z).c_str(),
                       FormatFloat(entity.angles.y).c_str());
    if (!m_WriteFile || !m_WriteFile(m_sFolder + "/entityes", text))
        Errorf(EErrorLevel::Warning, "Can't write '%s/entityes'", m_sFolder.c_str());
}

/// A line as `SaveEditorEntities` writes it. The name runs to the line's last quote, so that one with quotes in it
/// reads back whole.
std::optional<TLevelEntity> CLevelInfo::ReadEditorEntity(std::string_view line)
{
    const size_t open = line.find(" \"");
    const size_t close = line.rfind('"');
    if (open == std::string_view::npos || close <= open + 1)
        return std::nullopt;
    const std::optional<TEntityType> type = FindEditorType(line.substr(0, open));
    if (!type)
        return std::nullopt;

    std::array<float, 4> numbers{};
    std::string_view rest = line.substr(close + 1);
    for (float& number : numbers)
    {
        if (!rest.starts_with(' '))
            return std::nullopt;
        rest.remove_prefix(1);
        const std::string_view word = rest.substr(0, rest.find(' '));
        const std::optional<float> value = ReadFloat(word);
        if (!value)
            return std::nullopt;
        number = *value;
        rest.remove_prefix(word.size());
    }
    if (!rest.empty())
        return std::nullopt;

    TLevelEntity entity = MakeEditorEntity(*type);
    entity.name = Bounded(std::string(line.substr(open + 2, close - open - 2)).c_str());
    entity.origin = {numbers[0], numbers[1], numbers[2]};
    entity.angles = {0, numbers[3], 0};
    return entity;
}

void CLevelInfo::LoadEditorEntities()
{
    const std::string path = m_sFolder + "/entityes";
    const std::optional<std::string> text = m_ReadFile ? m_ReadFile(path) : std::nullopt;
    if (!text)
        return;

    std::vector<TLevelEntity> read;
    int lineNumber = 0;
    for (std::string_view rest = *text; !rest.empty();)
    {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        std::optional<TLevelEntity> entity = ReadEditorEntity(line);
        if (!entity)
            return Errorf(EErrorLevel::Warning, "Can't read '%s': line %d is no entity, and none is read", path.c_str(),
                          lineNumber);
        read.push_back(std::move(*entity));
    }
    for (TLevelEntity& entity : read)
        Add(std::move(entity));
}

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
    if (!found || (!rooms && count > 0))
        return;
    const int kept = std::clamp(count, 0, MaxEntityRooms);
    (locatedIn ? found->locatedIn : found->viewedFrom).assign(rooms, rooms + kept);
}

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
    if (!found || found->type != TEntityType::Trigger)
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
    if (TLevelEntity* found = Find(entity))
        found->hitPoints = hitPoints;
}

const char* CLevelInfo::GetEntityProps()
{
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
    if (names)
        *names = nullptr;
    return found ? HandOver(m_Animations, found->animation, names, current) : 0;
}

void CLevelInfo::SetAnimation(CEntObj* entity, const char* name)
{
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
    if (TLevelEntity* found = Find(entity); found && found->effectName == ViewOf(name))
        found->effectPlaying = true;
}

void CLevelInfo::StopEffect(CEntObj* entity, const char* name)
{
    if (TLevelEntity* found = Find(entity); found && found->effectName == ViewOf(name))
        found->effectPlaying = false;
}

} // namespace host
