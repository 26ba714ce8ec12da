// Characters, rockets and barrels, and what shots do to them.

#include "host/services/Engine.h"
#include "host/world/Server.h"
#include "shared/engine/EntityManager.h"
#include "shared/game/Surface.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

// Millimetres a second, so about 1.1 metres.
constexpr float WalkSpeed = 1100;
// Degrees a second, as is the next.
constexpr float TurnSpeed = 240;
constexpr float FallSpeed = 200;
/// A character waits rather than come nearer to the player.
constexpr float ElbowRoom = 900;

// Seconds between a guard's shots, and from the hit that provokes him to his first.
constexpr float GuardDelay = 0.8f;
constexpr int GuardDamage = 8;

constexpr float BulletRange = 100000;
constexpr float RocketSpeed = 16000;
constexpr float RocketLife = 6;
constexpr float BlastRadius = 4500;
constexpr float BlastDamage = 160;

void TurnToward(TThing& character, const XVec3& point)
{
    // The remainder lies between -180 and 180, so the turn goes the short way round: from yaw 350
    // to 10 the difference of -340 becomes 20. The height is dropped, as characters turn on the
    // spot.
    const float turn = std::remainder((point - character.origin).WithY(0).ToPitch() - character.angles.yaw, 360.0f);
    character.angles.yaw += std::clamp(turn, -TurnSpeed * CServer::TickTime, TurnSpeed * CServer::TickTime);
}

int DamageAt(const XVec3& point, const XVec3& centre)
{
    // Falls off evenly: 160 at the centre, 80 at 2250 and 0 at 4500. Farther out it is negative,
    // which the callers must take as no damage.
    return ToInt(BlastDamage * (1 - Distance(point, centre) / BlastRadius));
}

} // namespace

void CServer::RunThing(TThing& thing)
{
    // A rocket leaves before the timer is counted down, because its own counts up from launch.
    if (thing.kind == EThing::Rocket)
        return FlyRocket(thing);

    thing.timer = std::max(thing.timer - TickTime, 0.0f);
    if (IsPickUp(thing.kind))
        thing.angles.yaw = std::fmod(m_State.time * 60, 360.0f);
    else if (thing.kind == EThing::Barrel && !thing.IsAlive())
    {
        // The slot is emptied before the blast, which goes through all things, this one included.
        // Other barrels only lose health in it and go off when their own turn to run comes, so a
        // row of barrels doesn't recurse.
        const XVec3 origin = std::exchange(thing, {}).origin;
        Send({.type = EClientFX::BarrelExplosion, .pos = origin});
        Explode(origin.Raised(450));
    }
    else if (!IsCharacter(thing.kind))
        return;
    else if (!thing.IsAlive())
        thing.angles.pitch = std::min(thing.angles.pitch + FallSpeed * TickTime, 88.0f);
    else if (thing.provoked)
        ShootBack(thing);
    else
        Patrol(thing);
}

void CServer::Patrol(TThing& character)
{
    // The thing must be an element of m_State.things, whose first entries match the level's things
    // one to one. What came later has no path, and a path of a single point means standing still.
    const auto index = static_cast<size_t>(&character - m_State.things.data());
    if (index >= m_Level.things.size() || m_Level.things[index].path.size() < 2)
        return;

    const std::vector<XVec3>& path = m_Level.things[index].path;
    const XVec3& goal = path[static_cast<size_t>(character.waypoint) % path.size()];
    const XVec3 next = character.origin + Direction(character.origin, goal) * (WalkSpeed * TickTime);
    // Within one step of the goal he takes up the next point instead of walking past this one and
    // back. After the last point the path starts over: of three, 2 is followed by 0.
    if (Distance(character.origin, goal) < WalkSpeed * TickTime)
        character.waypoint = static_cast<int>((static_cast<size_t>(character.waypoint) + 1) % path.size());
    else if (Distance(next, GetPlayer().origin) > ElbowRoom)
    {
        TurnToward(character, goal);
        character.origin = next;
    }
}

void CServer::ShootBack(TThing& guard)
{
    const TPlayer& player = GetPlayer();
    const XVec3 muzzle = guard.origin.Raised(1300);
    TurnToward(guard, player.origin);
    // He has turned already, so he follows the player with his eyes even while he waits. The timer
    // is set only by a shot: once it has run out behind cover, he fires as soon as he sees the
    // player.
    if (guard.timer > 0 || !player.IsAlive() || Trace(muzzle, player.Eye()).m_fFraction < 1)
        return;

    guard.timer = GuardDelay;
    const int number = NumberOf(guard);
    const TWeapon& weapon = Weapons[MachineGun];
    StartSound(number, ESoundSlot::Weapon, weapon.sound);
    Entities().SetEntityEffect(number, ToUnderlying(weapon.flash), 0);
    Send({.entity = number, .type = weapon.brass});
    Send({.entity = number,
          .type = EClientFX::Tracer,
          .param = ToUnderlying(ETracer::Always),
          .pos = player.origin.Raised(1200)});
    // A roll of 0 is a miss. The flash, the sound and the tracer have gone out by then, so a miss
    // looks like a hit.
    if (m_State.Roll() > 0)
        HurtPlayer(GuardDamage, guard.origin);
}

void CServer::FlyRocket(TThing& rocket)
{
    // Traces the whole way of this tick, so that even at this speed the rocket can't skip a thin
    // wall between two positions.
    const TXTraceResult hit = Trace(rocket.origin, rocket.origin + rocket.angles.Forward() * (RocketSpeed * TickTime));
    rocket.origin = hit.m_vEnd;
    rocket.timer += TickTime;
    if (hit.m_fFraction == 1 && rocket.timer < RocketLife)
        return;

    // The slot is emptied before the blast goes through the things. What follows uses `hit`, since
    // the rocket's own fields are gone.
    rocket = {};
    // The centre is moved off the surface, as traces that start in the wall would find cover
    // everywhere.
    const XVec3 centre = hit.m_vEnd + hit.m_vNormal * 150;
    Send({.type = EClientFX::DirectedGrenadeExplosion, .pos = centre, .vec = -hit.m_vNormal});
    Send({.type = EClientFX::SimpleExplosion, .pos = centre + hit.m_vNormal * 600});
    Explode(centre);
}

void CServer::ShootBullet(const XVec3& direction, int damage)
{
    const XVec3 eye = GetPlayer().Eye();
    const TXTraceResult hit = Trace(eye, eye + direction * BulletRange);
    if (hit.m_fFraction == 1)
        return;

    TThing* const victim = FindEntity(hit.m_nEntity);
    // The two messages use their fields differently: a body hit has the direction in `pos` and the
    // place in `vec`, a bullet hit has the place in `pos` and the shooter's eye in `vec`.
    if (victim && IsCharacter(victim->kind))
        Send({.entity = hit.m_nEntity,
              .type = EClientFX::BodyHit,
              .param = ToUnderlying(EWound::Light),
              .pos = direction,
              .vec = hit.m_vEnd});
    else
    {
        TXTraceResult water;
        // A second trace over the same stretch looks for water alone. If the bullet crossed any,
        // the hit sounds and looks like water, though its place stays that of the solid hit.
        m_Engine.geometry.Trace(water, eye, hit.m_vEnd, g_bbNull, ETraceMask::Water);
        Send({.entity = hit.m_nEntity,
              .type = EClientFX::BulletHit,
              .param = (water.m_fFraction < 1 ? water : hit).GetSurface(),
              .pos = hit.m_vEnd,
              .vec = eye,
              .extra = victim ? 0u : 1u, // whether metal gets a hole
              .values = hit.m_vNormal});
    }
    if (victim)
        Hurt(*victim, damage);
}

void CServer::Explode(const XVec3& centre)
{
    const auto damageTo = [&](const XVec3& point) {
        TXTraceResult cover;
        m_Engine.geometry.Trace(cover, centre, point, g_bbNull, ETraceMask::Shot);
        // Cover is all or nothing: whatever stops a shot on the way takes off the whole damage.
        return cover.m_fFraction < 1 ? 0 : DamageAt(point, centre);
    };

    for (TThing& thing : m_State.things)
        Hurt(thing, damageTo(thing.origin + KindOf(thing.kind).bounds.Center()));
    // The player is not among the things and has to be hurt separately. Damage of 0 or less is
    // dropped here, as Hurt does for the things.
    if (const int damage = damageTo(GetPlayer().Eye()); damage > 0)
        HurtPlayer(damage, centre);
}

/// An ally bleeds, and that is all.
void CServer::Hurt(TThing& thing, int damage)
{
    // The dead are not hurt again, so a guard cries out and bleeds for his death once.
    if (damage <= 0 || !thing.IsAlive() || thing.kind == EThing::Ally)
        return;

    thing.health -= damage;
    // Other things lose health in silence. A barrel that has none left explodes when RunThing
    // reaches it.
    if (thing.kind != EThing::Guard)
        return;
    // Only the first hit sets the delay. If each did, steady fire would keep a guard from ever
    // shooting back.
    if (!std::exchange(thing.provoked, true))
        thing.timer = GuardDelay;
    StartSound(NumberOf(thing), ESoundSlot::Voice, "waves/characters/pain");
    if (!thing.IsAlive())
    {
        // He falls on his back, so the chest comes to lie behind his feet, against the direction
        // he faces.
        const XVec3 chest = thing.origin - thing.angles.Forward() * 1100;
        Send({.entity = NumberOf(thing), .type = EClientFX::BloodPool, .pos = chest.Raised(500)});
    }
}

void CServer::PlaceBodies()
{
    std::vector<TBlock>& bodies = m_Engine.geometry.m_Bodies;
    bodies.clear();
    for (const TThing& thing : m_State.things)
    {
        // A dead character no longer blocks the way, while other solid things do until their slot
        // is emptied.
        if (IsSolid(thing.kind) && (thing.IsAlive() || !IsCharacter(thing.kind)))
            bodies.push_back({KindOf(thing.kind).bounds + thing.origin, ToUnderlying(ESurface::Metal), EContent::Solid,
                              NumberOf(thing)});
    }
}

} // namespace host
