/*
 * Builds the state of a level at its start and moves that state to or from a saved game. The same
 * archive functions serve loading and writing, so the order of their calls is the file's format,
 * and a change to it breaks games already saved. Values that would break later code, such as an
 * index out of range, make the helpers return false, and `Archive` then fails the whole archive.
 */
#include "host/world/WorldState.h"

#include "host/world/Level.h"
#include "shared/system/Media.h"

namespace host
{
namespace
{

bool ArchivePlayer(CMedia& archive, TPlayer& p)
{
    archive.ArchiveAll(p.origin, p.velocity, p.pitch, p.yaw, p.eyeHeight, p.fov, p.onGround, p.health, p.armor,
                       p.energy, p.hasKey, p.weapon, p.busyTime, p.recoil, p.lowered);
    for (TArm& arm : p.arms)
        archive.ArchiveAll(arm.owned, arm.clip, arm.spare);
    // `TPlayer::Arm` indexes `arms` with `weapon` unchecked, so a loaded number must be a place in
    // `Weapons`, here 0 to 2.
    return p.weapon >= 0 && p.weapon < std::ssize(Weapons) && p.origin.IsFinite();
}

bool ArchiveThing(CMedia& archive, TThing& t)
{
    archive.ArchiveAll(t.kind, t.origin, t.angles, t.health, t.waypoint, t.provoked, t.timer);
    // The kind is later an index into the table of kinds, so `Count` and beyond are refused.
    // `None` passes, as a thing that was picked up keeps its place in the list.
    return t.kind >= EThing::None && t.kind < EThing::Count && t.waypoint >= 0 && t.origin.IsFinite();
}

template <class T>
void ArchiveAlternative(CMedia& archive, TScriptValue& value)
{
    // `std::get` throws when the variant holds another type, so a loaded value first becomes a
    // `T`.
    if (archive.IsLoading())
        value = T{};
    T& held = std::get<T>(value);
    // Whole numbers travel as `double`, which is exact only up to 2^53; hence `MaxSavedInteger`.
    if constexpr (std::is_same_v<T, int64_t>)
        archive.ArchiveAs<double>(held);
    else if constexpr (std::is_same_v<T, std::string>)
    {
        TPathText text = held.c_str();
        archive.Archive(text);
        held = text.View();
    }
    else
        archive.Archive(held);
}

bool ArchiveSavedValue(CMedia& archive, TShortText& name, TScriptValue& value)
{
    // The variant's index is the type's number in the file, so the alternatives of `TScriptValue`
    // must keep the order of the cases below. When loading, the archive replaces this number
    // before the switch.
    auto kind = static_cast<int32_t>(value.index());
    archive.ArchiveAll(name, kind);
    switch (kind)
    {
    case 0:
        ArchiveAlternative<bool>(archive, value);
        return true;
    case 1:
        ArchiveAlternative<int64_t>(archive, value);
        return true;
    case 2:
        ArchiveAlternative<double>(archive, value);
        return true;
    case 3:
        ArchiveAlternative<std::string>(archive, value);
        return true;
    default:
        return false;
    }
}

bool ArchiveSavedValues(CMedia& archive, std::map<std::string, TScriptValue>& values)
{
    auto count = static_cast<int32_t>(values.size());
    archive.Archive(count);
    // Checked before the loop, so a damaged count cannot make it run long; a map with more than
    // 256 values fails on writing too.
    if (count < 0 || count > TWorldState::MaxSavedValues)
        return false;
    if (archive.IsWriting())
    {
        for (auto& [key, value] : values)
        {
            TShortText name = key.c_str();
            ArchiveSavedValue(archive, name, value);
        }
        return true;
    }

    values.clear();
    for (int32_t i = 0; i < count; ++i)
    {
        TShortText name;
        TScriptValue value;
        if (!ArchiveSavedValue(archive, name, value))
            return false;
        // If a name comes twice, the later value wins.
        values.insert_or_assign(std::string(name.View()), std::move(value));
    }
    return true;
}

} // namespace

TPlayer MakePlayer(const TLevel& level)
{
    TPlayer player{.origin = level.start, .yaw = level.startYaw};
    // The launcher's arm stays at its defaults, not owned and empty. The pistol starts with 7
    // rounds in the clip and 35 spare.
    for (const int weapon : {Pistol, MachineGun})
        player.arms[weapon] = {true, Weapons[weapon].clip, Weapons[weapon].spare};
    return player;
}

TThing MakeThing(EThing kind, const XVec3& origin, const XEuler& angles)
{
    return {kind, origin, angles, KindOf(kind).health};
}

TWorldState TWorldState::Begin(const TLevel& level, uint32_t seed)
{
    TWorldState state{.player = MakePlayer(level), .dice = seed, .begun = true};
    for (const TPlacement& placed : level.things)
    {
        // Each placement needs at least one point in its path; the first is where the thing
        // begins.
        const XVec3& origin = placed.path.front();
        // Characters take their yaw from the direction to the player's start; other things are not
        // turned.
        const float yaw = IsCharacter(placed.kind) ? (level.start - origin).ToPitch() : 0;
        state.things.push_back(MakeThing(placed.kind, origin, {0, yaw, 0}));
    }
    return state;
}

void TWorldState::Archive(CMedia& archive, ELayout layout)
{
    // When writing, this is the real size and the `resize` below changes nothing; when loading,
    // the archive overwrites it and the limit is checked before memory is taken.
    auto count = static_cast<int32_t>(things.size());
    archive.Mark("world");
    archive.ArchiveAll(dice, time, count);
    if (!ArchivePlayer(archive, player) || count < 0 || count > MaxThings)
        return archive.Fail();
    // Without scripts, `gateOpen` and `savedValues` keep what the object already held. A failure
    // further on leaves the state partly overwritten.
    if (layout == ELayout::WithScripts)
    {
        archive.Archive(gateOpen);
        if (!ArchiveSavedValues(archive, savedValues))
            return archive.Fail();
    }

    things.resize(static_cast<size_t>(count));
    for (TThing& thing : things)
    {
        if (!ArchiveThing(archive, thing))
            return archive.Fail();
    }
}

float TWorldState::Roll()
{
    // Unsigned overflow wraps, which the generator relies on. The upper 16 bits, 0 to 65535, map
    // onto -1 to 1: from `dice` 0 the next is 1013904223, whose upper bits are 15470, giving about
    // -0.53. As `dice` is saved, a loaded game goes on with the same rolls.
    dice = dice * 1664525 + 1013904223;
    return static_cast<float>(dice >> 16) / 32767.5f - 1;
}

} // namespace host
