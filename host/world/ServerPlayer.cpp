// The player: movement, weapons, pick-ups and death.

#include "host/services/Engine.h"
#include "host/world/Server.h"
#include "shared/engine/EntityManager.h"
#include "shared/game/MeansOfDeath.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace host
{
namespace
{

// The origin is at the feet. Slide uses this box at all times; ducking lowers the eye alone.
constexpr XBBox PlayerBox{{-300, 0, -300}, {300, 1750, 300}};
constexpr float DuckedEye = 1000;
constexpr float StepHeight = 460;
constexpr float Gravity = 20000;
constexpr float RunFactor = 1.8f;

constexpr float PickUpRange = 1100;
constexpr float TalkRange = 3000;

// Seconds.
constexpr float ReloadTime = 0.9f;
constexpr float SwitchTime = 0.35f;
constexpr float TalkPause = 7;
constexpr float RespawnTime = 4;

constexpr int HealthPack = 25;
constexpr int ArmorPack = 50;
constexpr int MaxArmor = 100;

constexpr uint32_t NoKiller = 999;

// Moves the value toward the goal by at most speed units per second, without overshooting. From 90
// to 55 at 250 a second goes by 8.25 a tick and takes five ticks. The speed must not be negative,
// or the bounds of the clamp would change places.
float Approach(float value, float goal, float speed)
{
    const float step = speed * CServer::TickTime;
    return std::clamp(goal, value - step, value + step);
}

} // namespace

void CServer::RunPlayer()
{
    TPlayer& player = m_State.player;
    // Counted down before the test for life, because RunDeath waits on the same timer.
    player.busyTime = Approach(player.busyTime, 0, 1);
    if (!player.IsAlive())
        return RunDeath();

    const bool aiming = m_Buttons.Has(EButton::Zoom) || m_Buttons.Has(EButton::Attack2);
    player.pitch = m_Input.pitch;
    player.yaw = m_Input.yaw;
    player.eyeHeight =
        Approach(player.eyeHeight, m_Buttons.Has(EButton::Duck) ? DuckedEye : TPlayer::StandingEye, 4000);
    player.fov = Approach(player.fov, aiming ? 55.0f : 90.0f, 250);
    MovePlayer();
    RunWeapon();
    TouchPickUps();
    OfferTalk();
}

void CServer::MovePlayer()
{
    TPlayer& player = m_State.player;
    const XEuler heading(0, -player.yaw, 0);
    const XVec3 wish = heading.Forward() * m_Input.forwardMove - heading.Left() * m_Input.sideMove;
    const bool running = m_Buttons.Has(EButton::Run) && !wish.IsZero();
    player.energy = running ? Approach(player.energy, 0, 10) : Approach(player.energy, TPlayer::MaxEnergy, 15);

    const float rise = player.onGround ? m_Input.upMove : player.velocity.y;
    // Gravity pulls on a standing player too: 660 a tick gives a move of about -22, which presses
    // him on the floor and so keeps him on the ground.
    player.velocity = (wish * (running ? RunFactor : 1)).WithY(rise - Gravity * TickTime);

    // Lifted over any step, moved along each axis in turn, and put down again.
    const XVec3 move = player.velocity * TickTime;
    const float floor = player.origin.y;
    if (player.onGround)
        Slide({0, StepHeight, 0});
    // One axis at a time, so a wall across one does not stop the other and he glides along it.
    Slide({move.x, 0, 0});
    Slide({0, 0, move.z});
    // Measured from the height that the lift really reached. From floor 0, lifted to 460 with
    // move.y at -22, he is sent down 482; a ledge at 300 stops him on the way, and he has climbed
    // it.
    const bool stopped = Slide({0, floor + move.y - player.origin.y, 0});

    // A stop with move.y above 0 ends the rise but does not count as standing.
    player.onGround = stopped && move.y < 0;
    if (stopped)
        player.velocity.y = 0;
}

/// Returns whether something was in the way.
bool CServer::Slide(const XVec3& move)
{
    XVec3& origin = m_State.player.origin;
    const TXTraceResult trace = Trace(origin, origin + move, PlayerBox);
    origin = trace.m_vEnd;
    return trace.m_fFraction < 1;
}

void CServer::SelectWeapon(int weapon)
{
    TPlayer& player = m_State.player;
    if (weapon == player.weapon || !player.arms.at(static_cast<size_t>(weapon)).owned || !player.IsAlive())
        return;
    player.weapon = weapon;
    player.busyTime = SwitchTime;
    // Starts fully lowered; at 4 a second it is up after about 0.26 s, within the switch time.
    player.lowered = 1;
}

void CServer::RunWeapon()
{
    TPlayer& player = m_State.player;
    player.recoil = Approach(player.recoil, 0, 7);
    // In a reload of 0.9 s the weapon goes down until 0.35 s are left, then comes up. Recoil holds
    // the lowering back until it has run out.
    player.lowered = Approach(player.lowered, player.busyTime > SwitchTime && player.recoil == 0 ? 1.0f : 0.0f, 4);
    if (player.busyTime > 0)
        return;

    // An empty clip does not get as far as Fire, even when Reload finds no spare rounds; that
    // keeps the count from going below 0.
    if (player.Arm().clip == 0 || WasPressed(EButton::Reload))
        Reload();
    else if (Weapons[player.weapon].automatic ? m_Buttons.Has(EButton::Attack1) : WasPressed(EButton::Attack1))
        Fire();
}

void CServer::Reload()
{
    TPlayer& player = m_State.player;
    TArm& arm = player.Arm();
    // If a clip held 30, with 12 in it and 10 spare, 10 would be moved, leaving 22 and 0.
    const int rounds = std::min(Weapons[player.weapon].clip - arm.clip, arm.spare);
    if (rounds <= 0)
        return;

    arm.clip += rounds;
    arm.spare -= rounds;
    player.busyTime = ReloadTime;
    StartSound(PlayerEntity, ESoundSlot::Item, "waves/weapons/reload");
}

void CServer::Fire()
{
    TPlayer& player = m_State.player;
    const TWeapon& weapon = Weapons[player.weapon];
    --player.Arm().clip;
    player.busyTime = weapon.delay;
    player.recoil = 1;
    StartSound(PlayerEntity, ESoundSlot::Weapon, weapon.sound);
    Entities().SetEntityEffect(PlayerEntity, ToUnderlying(weapon.flash), 0);

    const XEuler aim = player.Aim() + XEuler{m_State.Roll(), m_State.Roll(), 0} * weapon.spread;
    // A full world has no room for the rocket, and the shot is lost.
    if (player.weapon == Launcher)
    {
        Spawn(MakeThing(EThing::Rocket, player.Eye().Raised(-150), aim));
        return;
    }

    Send({.entity = PlayerEntity, .type = weapon.brass});
    ShootBullet(aim.Forward(), weapon.damage);
}

void CServer::TouchPickUps()
{
    const XVec3 waist = m_State.player.origin.Raised(PlayerBox.max.y / 2);
    for (TThing& thing : m_State.things)
    {
        // Give comes last because it has effects; what it refuses stays lying for later.
        if (IsPickUp(thing.kind) && Distance(thing.origin, waist) < PickUpRange && Give(thing.kind))
            thing = {};
    }
}

bool CServer::Give(EThing pickUp)
{
    if (!GiveContents(pickUp))
        return false;
    m_Engine.scripts.Call("OnPickUp", {std::string(KindOf(pickUp).name)});
    return true;
}

bool CServer::GiveContents(EThing pickUp)
{
    TPlayer& player = m_State.player;
    const auto topUp = [&](int& value, int amount, int limit, EClientFX message) {
        // With 70 armor and a pack of 50 the gain is 30. At the limit it is 0, and the pick-up is
        // refused without a message.
        const int gain = std::min(amount, limit - value);
        if (gain <= 0)
            return false;
        value += gain;
        Send({.entity = gain, .type = message, .param = Weapons[player.weapon].ammoType});
        return true;
    };

    const int spare = Weapons[player.weapon].spare;
    switch (pickUp)
    {
    case EThing::Health:
        return topUp(player.health, HealthPack, TPlayer::MaxHealth, EClientFX::ObtainHealth);
    case EThing::Armor:
        return topUp(player.armor, ArmorPack, MaxArmor, EClientFX::ObtainArmor);
    case EThing::Ammo:
        return topUp(player.Arm().spare, spare, 3 * spare, EClientFX::ObtainAmmo);
    case EThing::Launcher:
        // Overwrites what is left of a launcher already owned: clip and spare go back to the
        // table's values.
        player.arms[Launcher] = {true, Weapons[Launcher].clip, Weapons[Launcher].spare};
        Send({.entity = ToUnderlying(Weapons[Launcher].id), .type = EClientFX::ObtainWeapon});
        return true;
    case EThing::Key: // what it opens is the scripts' affair
        return true;
    default:
        return false;
    }
}

void CServer::OfferTalk()
{
    TThing* const ally = FindEntity(TraceAim(TalkRange).m_nEntity);
    const bool offered = ally && ally->kind == EThing::Ally && ally->timer == 0;
    // The hint is sent only when the offer changes, not each tick.
    if (std::exchange(m_bTalkOffered, offered) != offered)
    {
        Send({.entity = offered, .type = EClientFX::UseHint, .param = ToUnderlying(EUseHint::SpecialMessage1)});
    }
    if (offered && WasPressed(EButton::Use))
    {
        // A running timer withdraws the offer at the next look, and the hint with it.
        ally->timer = TalkPause;
        m_Engine.scripts.Call("OnTalk", {int64_t{NumberOf(*ally)}});
    }
}

void CServer::HurtPlayer(int damage, const XVec3& source)
{
    TPlayer& player = m_State.player;
    // Keeps a further hit from starting the respawn time anew.
    if (!player.IsAlive())
        return;

    // Armor takes at most half, rounded down: of 25 damage, 50 armor absorbs 12 and health loses
    // 13; 5 armor absorbs 5 and health loses 20.
    const int absorbed = std::min(player.armor, damage / 2);
    player.armor -= absorbed;
    player.health = std::max(player.health - (damage - absorbed), 0);
    // The angle travels as the raw bits of a float in an integer field, so the reader must turn it
    // back the same way.
    Send({.type = EClientFX::DamageHit, .extra = std::bit_cast<uint32_t>((player.origin - source).ToPitch())});
    StartSound(PlayerEntity, ESoundSlot::Voice, "waves/players/pain");
    if (player.IsAlive())
        return;

    player.velocity = g_vNull;
    player.busyTime = RespawnTime;
    if (m_Engine.GetGameMode() != EGameMode::Single)
        Send({.type = EClientFX::DeathMessage, .param = ToUnderlying(EMeansOfDeath::MOD_NONE), .extra = NoKiller});
}

/// Only a network game gives another life.
void CServer::RunDeath()
{
    TPlayer& player = m_State.player;
    if (player.busyTime > 0 || m_Engine.GetGameMode() == EGameMode::Single)
        return;
    player = MakePlayer(m_Level);
    // The new player already has his position; Place brings the input's view in line with it and
    // makes the view jump.
    Place(player.origin, player.yaw, 0);
}

} // namespace host
