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
    return p.weapon >= 0 && p.weapon < std::ssize(Weapons) && p.origin.IsFinite();
}

bool ArchiveThing(CMedia& archive, TThing& t)
{
    archive.ArchiveAll(t.kind, t.origin, t.angles, t.health, t.waypoint, t.provoked, t.timer);
    return t.kind >= EThing::None && t.kind < EThing::Count && t.waypoint >= 0 && t.origin.IsFinite();
}

} // namespace

TPlayer MakePlayer(const TLevel& level)
{
    TPlayer player{.origin = level.start, .yaw = level.startYaw};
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
    TWorldState state{.player = MakePlayer(level), .dice = seed};
    for (const TPlacement& placed : level.things)
    {
        const XVec3& origin = placed.path.front();
        const float yaw = IsCharacter(placed.kind) ? (level.start - origin).ToPitch() : 0;
        state.things.push_back(MakeThing(placed.kind, origin, {0, yaw, 0}));
    }
    return state;
}

void TWorldState::Archive(CMedia& archive)
{
    auto count = static_cast<int32_t>(things.size());
    archive.Mark("world");
    archive.ArchiveAll(dice, time, count);
    if (!ArchivePlayer(archive, player) || count < 0 || count > MaxThings)
        return archive.Fail();

    things.resize(static_cast<size_t>(count));
    for (TThing& thing : things)
    {
        if (!ArchiveThing(archive, thing))
            return archive.Fail();
    }
}

float TWorldState::Roll()
{
    dice = dice * 1664525 + 1013904223;
    return static_cast<float>(dice >> 16) / 32767.5f - 1;
}

} // namespace host
