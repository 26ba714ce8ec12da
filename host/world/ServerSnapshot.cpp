// What the module is told of the world each tick.

#include "host/services/ClientLink.h"
#include "host/services/Engine.h"
#include "host/world/Server.h"
#include "shared/engine/ClientEntity.h"
#include "shared/engine/EntityManager.h"
#include "shared/engine/PlayerState.h"
#include "shared/system/Numeric.h"

#include <utility>

namespace host
{
namespace
{

// Five metres. A pick-up farther from the player's eye is not flagged usable.
constexpr float FrameRange = 5000;

/// The flags of an entity that carries the weapon.
TFlags<EEntityFlag> Holding(int weapon)
{
    // Takes an index into Weapons, not a weapon's id. The id goes into the flags plus one, so that
    // an id of 0 still differs from empty hands, which a dead guard has.
    return static_cast<EEntityFlag>(ToUnderlying(Weapons[weapon].id) + 1);
}

TFlags<EEntityFlag> FlagsOf(const TThing& thing)
{
    switch (thing.kind)
    {
    case EThing::Ally:
        return Holding(Pistol) | EEntityFlag::Ally;
    case EThing::Guard:
        return thing.IsAlive() ? Holding(MachineGun) : TFlags<EEntityFlag>();
    case EThing::Rocket:
        // The kind of effect is a number inside the flags, not a flag of its own, so it is shifted
        // to its place among the bits.
        return static_cast<EEntityFlag>(ToUnderlying(EEntityEffectKind::RocketTrail) << CEntityState::EffectKindShift);
    default:
        return {};
    }
}

CEntityState MakeEntity(CEngine& engine, int number, EThing thing, const XVec3& origin, const XEuler& angles)
{
    // Fills in what follows from the kind and the place, and leaves the flags empty for the caller
    // to set.
    const TThingKind& kind = KindOf(thing);
    return {.number = static_cast<uint32_t>(number),
            .master = number,
            .model = engine.render.Precache(kind.model),
            .loopSound = engine.sound.Precache(kind.loopSound),
            .renderFlags = RenderFlag::Visible | RenderFlag::Active,
            .room = engine.geometry.FindRoom(origin),
            .origin = origin,
            .angles = angles,
            .box = kind.bounds,
            .attachedItems = IsCharacter(thing)};
}

/// The model is placed in the view's frame: x to the right, y up, z ahead. Muzzle flashes fit best 1400 ahead.
CWeaponState DescribeWeapon(const TPlayer& player, int model)
{
    const TWeapon& weapon = Weapons[player.weapon];
    const TArm& arm = player.arms[player.weapon];
    // Recoil draws the model back and widens the spread, and lowering drops and tilts it. With
    // recoil 1 and lowered 0 it lies 730 ahead and the spread doubles; with lowered 1 and recoil 0
    // it lies at height -375, tilted by -15 degrees.
    return {.visible = player.IsAlive(),
            .origin = {160, -175 - 200 * player.lowered, 800 - 70 * player.recoil},
            .angles = {3 * player.recoil - 15 * player.lowered, -93, 0},
            .model = model,
            .id = weapon.id,
            .ammoType = weapon.ammoType,
            .spread = weapon.spread * (1 + player.recoil),
            .clip = arm.clip,
            .ammo = arm.spare,
            .secondModel = NoHandle};
}

} // namespace

void CServer::Publish()
{
    // The bodies are placed before DescribeThing traces lines of sight, the entities are sent
    // before the tick is finished, and the messages go last, when the entities they name have been
    // sent.
    UpdateEditorView();
    PlaceBodies();
    SendEntity(DescribeBody());
    for (const TThing& thing : m_State.things)
    {
        // An emptied slot stays in the list, so this is called again each tick until the slot is
        // filled.
        if (thing.kind == EThing::None)
            Entities().KillEnt(NumberOf(thing));
        else
            SendEntity(DescribeThing(thing));
    }
    SendSoundEntities();

    CPlayerState player = DescribePlayer();
    m_Client.FinishTick(player);
    // Cleared once DescribePlayer has read it, so that a jump to a new place is announced in one
    // tick and the view glides again in the next.
    m_bPlaced = false;
    ExposePlayer();

    // The list is emptied before the first message goes out. One that is added meanwhile waits for
    // the next tick.
    for (const CClientFX& message : std::exchange(m_Engine.game.pendingMessages, {}))
        Entities().AddClientFX(message);
}

void CServer::SendEntity(const CEntityState& state)
{
    const auto number = static_cast<int>(state.number);
    CClientEntity* entity = Entities().Ent(number);
    // The state of the last tick moves to m_Previous, which leaves the two between which a frame
    // can blend.
    if (entity)
        entity->m_Previous = std::exchange(entity->m_Current, state);
    else
    {
        entity = Entities().Create(number);
        // A new entity gets the same state three times. With an empty previous one it would seem
        // to slide in from the origin of the world.
        entity->m_Baseline = entity->m_Previous = entity->m_Current = state;
        Entities().ValidateEntity(number);
        entity->Resume();
    }
    ++entity->m_nStepCounter;
    entity->OnNewFrame(0, nullptr);
}

CEntityState CServer::DescribeBody() const
{
    const TPlayer& player = GetPlayer();
    // The body's yaw runs against the view's: a player who looks along 90 has a body turned to
    // -90. The body borrows the model and box of an ally.
    CEntityState state = MakeEntity(m_Engine, PlayerEntity, EThing::Ally, player.origin, {0, -player.yaw, 0});
    state.flags = Holding(player.weapon) | EEntityFlag::LocalPlayer;
    return state;
}

CEntityState CServer::DescribeThing(const TThing& thing) const
{
    XVec3 origin = thing.origin;
    // Bobs between 160 and 240 above its place, once in about 3.1 seconds. Just the copy that is
    // sent moves; the thing in the world's state stays where it is.
    if (IsPickUp(thing.kind))
        origin.y += 200 + 40 * std::sin(2 * m_State.time);
    else if (IsCharacter(thing.kind))
        origin.y += 120 * std::sin(DegToRad(thing.angles.pitch)); // one who lies does so on his back

    CEntityState state = MakeEntity(m_Engine, NumberOf(thing), thing.kind, origin, thing.angles);
    state.flags = FlagsOf(thing);
    // The box that the level editor gave it.
    CLevelInfo& world = m_Engine.game.level;
    if (const TLevelEntity* shown = world.Find(world.FindEntityByID(NumberOf(thing))))
        state.box = shown->bounds;

    // The module frames what is usable even through a wall.
    const XVec3 eye = GetPlayer().Eye();
    // The trace comes last, so that it is made just for pick-ups within range. A fraction of 1
    // means that nothing lies between the eye and the thing.
    if (IsPickUp(thing.kind) && Distance(eye, origin) < FrameRange && Trace(eye, origin).m_fFraction == 1)
        state.flags.Set(EEntityFlag::Usable);
    return state;
}

CPlayerState CServer::DescribePlayer() const
{
    const TPlayer& player = GetPlayer();
    CPlayerState state{
        .move = {player.IsAlive() ? EViewType::Normal : EViewType::Dead, player.origin, player.velocity},
        .viewAngles = player.Aim(),
        .viewOffset = {0, player.eyeHeight, 0},
        .weapon = DescribeWeapon(player, m_Engine.game.weapons.FindWeapon(Weapons[player.weapon].id)),
        .health = player.health,
        .maxHealth = TPlayer::MaxHealth,
        .armor = player.armor,
        .hostEntity = NoEntity,
        .entity = PlayerEntity,
        .fov = player.fov,
        .ackedInput = m_nAckedInput,
        .forcedRoom = -1,
        .stats = {.energy = player.energy, .maxEnergy = TPlayer::MaxEnergy},
    };
    state.move.flags.Set(EMoveFlag::OnGround, player.onGround);
    // The items are a row of bits, eight to a byte: an item numbered 10 would be bit 2 of byte 1.
    state.items.bytes[KeyItem / 8] = static_cast<uint8_t>(player.hasKey << KeyItem % 8);
    for (size_t i = 0; i < Weapons.size(); ++i)
    {
        // An owned weapon goes into exactly one of the two masks. An empty clip with rounds to
        // spare still counts as ready; a weapon not owned is in neither.
        if (const TArm& arm = player.arms[i]; arm.owned)
            (arm.clip > 0 || arm.spare > 0 ? state.readyWeapons : state.emptyWeapons) |= WeaponBit(Weapons[i].id);
    }

    // The player was put somewhere and did not walk there. The view must jump instead of gliding
    // across the map, and take the new angles and room from the server.
    if (m_bPlaced)
    {
        state.move.flags.Set(EMoveFlag::NoLerp);
        state.move.flags.Set(EMoveFlag::SetAngles);
        state.deltaAngles = {player.pitch, player.yaw, 0};
        state.forcedRoom = m_Engine.geometry.FindRoom(player.Eye());
    }
    return state;
}

/// For scripts to look at.
void CServer::ExposePlayer()
{
    CVariables& variables = m_Engine.variables;
    TPlayer& player = m_State.player;
    // The values go one way: what a script writes into these variables doesn't move or heal the
    // player, and the next tick writes over it.
    const std::pair<const char*, int> values[] = {
        {"player_x", ToInt(player.origin.x)},
        {"player_y", ToInt(player.origin.y)},
        {"player_z", ToInt(player.origin.z)},
        {"player_yaw", ToInt(std::round(player.yaw))},
        {"player_pitch", ToInt(std::round(player.pitch))},
        {"player_room", m_Engine.geometry.FindRoom(player.Eye())},
        {"player_health", player.health},
        {"player_armor", player.armor},
        {"player_clip", player.Arm().clip},
        {"player_ammo", player.Arm().spare},
    };
    for (const auto& [name, value] : values)
        variables.SetInt(name, value);
    variables.SetString("player_weapon", NameFromWeaponId(Weapons[player.weapon].id));
}

} // namespace host
