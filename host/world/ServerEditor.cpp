#include "host/world/Server.h"

#include "host/services/Engine.h"
#include "shared/engine/EntityManager.h"
#include "shared/engine/EntityState.h"

#include <algorithm>

// What the level editor sees of the running level: the player, the things, and the level's doors, sounds and
// triggers. The server moves the first two; what the editor moves through the world, the server moves with it.

namespace host
{
namespace
{

constexpr const char* PlayerName = "$client0";
/// How far the player's look finds the current entity.
constexpr float LookRange = 4096;

TEntityType TypeOfThing(EThing kind)
{
    if (IsCharacter(kind))
        return TEntityType::Character;
    if (IsPickUp(kind))
        return TEntityType::Item;
    return kind == EThing::Rocket ? TEntityType::Effect : TEntityType::Breakable;
}

/// What the editor is shown of a thing's angles: a pick-up's turning is the game's, and the level places it with yaw 0.
XVec3 ShownAngles(const TThing& thing)
{
    const XVec3 angles = thing.angles.AsVector();
    return IsPickUp(thing.kind) ? XVec3{angles.x, 0, angles.z} : angles;
}

TEntityType TypeOfFixture(const std::string& kind)
{
    if (kind == "door")
        return TEntityType::Door;
    if (kind == "gate")
        return TEntityType::Gate;
    return kind == "sound" ? TEntityType::Sound : TEntityType::Trigger;
}

} // namespace

void CServer::ShowToEditor()
{
    CLevelInfo& world = m_Engine.game.level;
    world.Clear();
    const TPlayer& player = m_State.player;
    world.Add({.number = PlayerEntity,
               .name = PlayerName,
               .type = TEntityType::Player,
               .origin = player.origin,
               .angles = {player.pitch, player.yaw, 0},
               .bounds = {{-300, 0, -300}, {300, TPlayer::StandingEye + 200, 300}},
               .standing = true,
               .hitPoints = static_cast<float>(player.health)});
    m_EditorKinds.clear();
    ShowThingsToEditor();
    for (const TFixture& fixture : m_Level.fixtures)
    {
        TLevelEntity entity{.name = fixture.name,
                            .type = TypeOfFixture(fixture.kind),
                            .origin = fixture.origin,
                            .bounds = XBBox::Around({}, 250),
                            .levelName = fixture.name};
        if (entity.type == TEntityType::Sound)
            entity.sample = m_Engine.sound.Precache(fixture.sample);
        else if (entity.type == TEntityType::Trigger)
            entity.soundTrack = fixture.sample;
        world.Add(std::move(entity));
    }
    world.m_MovePlayer = [this](const XVec3& origin, const XVec3& angles) { Place(origin, angles.y, angles.x); };
    world.m_MoveThing = [this](int number, const XVec3& origin, const XVec3& angles) {
        if (TThing* thing = FindEntity(number))
        {
            thing->origin = origin;
            thing->angles = XEuler(angles);
        }
    };
    // The things that the editor moved take their places where the level begins, not in a saved game.
    world.LoadEditorEntities(m_State.begun);
}

void CServer::ShowThingsToEditor()
{
    CLevelInfo& world = m_Engine.game.level;
    m_EditorKinds.resize(m_State.things.size(), EThing::None);
    for (size_t slot = 0; slot < m_State.things.size(); ++slot)
    {
        const TThing& thing = m_State.things[slot];
        EThing& shown = m_EditorKinds[slot];
        if (thing.kind == shown)
            continue;
        // The thing of the slot has gone, or another has come in its place: the old handle must not name it.
        const int number = NumberOf(thing);
        if (shown != EThing::None)
            world.Remove(world.FindEntityByID(number));
        shown = thing.kind;
        if (thing.kind != EThing::None)
            world.Add({.number = number,
                       .name = std::string(KindOf(thing.kind).name) + std::to_string(number),
                       .type = TypeOfThing(thing.kind),
                       .origin = thing.origin,
                       .angles = ShownAngles(thing),
                       .bounds = KindOf(thing.kind).bounds,
                       .standing = StandsOnFloor(thing.kind),
                       .hitPoints = static_cast<float>(thing.health)});
    }
}

void CServer::UpdateEditorView()
{
    ShowThingsToEditor();
    CLevelInfo& world = m_Engine.game.level;
    for (TLevelEntity& entity : world.GetEntities())
    {
        if (entity.number == PlayerEntity)
        {
            entity.origin = m_State.player.origin;
            entity.angles = {m_State.player.pitch, m_State.player.yaw, 0};
            entity.hitPoints = static_cast<float>(m_State.player.health);
        }
        else if (TThing* thing = FindEntity(entity.number); thing && !entity.editor)
        {
            entity.origin = thing->origin;
            // A pick-up keeps the angles that it was given, so that a Save writes them and not its turn of the moment.
            if (!IsPickUp(thing->kind))
                entity.angles = thing->angles.AsVector();
        }
        else
            continue;
        entity.room = m_Engine.geometry.FindRoom(entity.origin);
    }
    // The entity properties edit what the player looks at.
    const TXTraceResult aim = TraceAim(LookRange);
    world.m_pCurrent = aim.m_nEntity != TXTraceResult::NoEntityHit ? world.FindEntityByID(aim.m_nEntity) : nullptr;
    DrawDebugEntities();
}

void CServer::SendSoundEntities()
{
    std::vector<int> sent;
    for (const TLevelEntity& entity : m_Engine.game.level.GetEntities())
    {
        if (entity.type != TEntityType::Sound || !entity.active || entity.sample == NoHandle)
            continue;
        CEntityState state{.number = static_cast<uint32_t>(entity.number),
                           .master = entity.number,
                           .loopSound = entity.sample,
                           .room = entity.room,
                           .origin = entity.origin,
                           .box = entity.bounds};
        SendEntity(state);
        sent.push_back(entity.number);
    }
    for (const int number : m_SoundEntities)
    {
        if (std::ranges::find(sent, number) == sent.end())
            Entities().KillEnt(number);
    }
    m_SoundEntities = std::move(sent);
}

void CServer::DrawDebugEntities()
{
    if (m_Engine.variables.GetInt("game_debugentities") == 0)
        return;
    const auto filter = static_cast<uint32_t>(m_Engine.variables.GetInt("game_debugentitiesfilter"));
    CLevelInfo& world = m_Engine.game.level;
    for (const TLevelEntity& entity : world.GetEntities())
        if ((TypeBits(entity.type) & filter) != 0)
            world.DrawEntityDebug(CLevelInfo::HandleOf(entity));
}

} // namespace host
