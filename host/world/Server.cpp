/*
 * Drives one level in fixed steps of 33 ms. Frame time is saved up and spent tick by tick; unless
 * the game is paused, a tick moves the player, then the things, then looks at the gate, and either
 * way it ends by publishing the state. Entity numbers come from positions in the world's list of
 * things, so a thing keeps its number only as long as it keeps its slot. Editor and scripts call
 * back into the running server, so its end must detach both.
 */
#include "host/world/Server.h"

#include "host/services/ClientLink.h"
#include "host/services/Engine.h"
#include "shared/engine/EntityManager.h"
#include "shared/engine/GameClientInfo.h"
#include "shared/game/EntityNumber.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

constexpr int FirstThingEntity = CServer::PlayerEntity + 1;
/// After a longer stall the rest of it is skipped.
constexpr uint32_t MaxCatchUpMs = 250;
constexpr float ExitRange = 1500;
/// The compass mark's id: each objective moves the one mark.
constexpr uint32_t ObjectiveMarkId = 1;

} // namespace

// The editor's view comes first, because it may put moved things in their places; the scripts and
// the first published tick then find them there.
CServer::CServer(CEngine& engine, CClientLink& client, TLevel level, TWorldState state)
    : m_Engine(engine), m_Client(client), m_Level(std::move(level)), m_State(std::move(state))
{
    ShowToEditor();
    StartScripts();
    SendClientInfo();
    Publish();
}

CServer::~CServer()
{
    m_Engine.game.level.Clear();
    // Both callbacks hold a pointer to this server, so they must not outlive it.
    m_Engine.game.level.m_MovePlayer = nullptr;
    m_Engine.game.level.m_MoveThing = nullptr;
    m_Engine.scripts.Stop();
}

void CServer::Introduce()
{
    Send({.type = EClientFX::Tutorial, .text = "control"});
    m_Engine.scripts.Call("OnLevelStart");
}

float CServer::Advance(uint32_t milliseconds)
{
    // After a stall of 400 ms with nothing left over, 250 count: seven ticks use 231, 19 remain,
    // and the result is 19 / 33, about 0.58.
    m_nSinceTick += std::min(milliseconds, MaxCatchUpMs);
    for (; m_nSinceTick >= TickMs && !m_Engine.scripts.IsInBreak(); m_nSinceTick -= TickMs)
    {
        if (!m_Engine.IsPaused())
            Simulate();
        // Done in a pause too, so a button pressed then is used up and does not act when play goes
        // on.
        m_PreviousButtons = std::exchange(m_Buttons, {});
        Publish();
    }
    return static_cast<float>(m_nSinceTick) / TickMs;
}

void CServer::TakeInput(const CClientInput& input)
{
    m_Input = input;
    m_nAckedInput = static_cast<int>(input.number);
    m_Buttons.Set(input.buttons);
}

void CServer::SendClientInfo()
{
    CGameClientInfo info{.name = m_Engine.variables.GetString("cl_username"), .gender = "neutral"};
    Entities().SetClientInfo(0, &info);
}

void CServer::Simulate()
{
    // Time below 0 is the lead-in; the one tick that crosses 0 opens the game, so a state that
    // starts at 0 or later is not introduced here.
    const bool wasFadingIn = m_State.time < 0;
    m_State.time += TickTime;
    if (wasFadingIn && m_State.time >= 0)
        Introduce();
    RunPlayer();
    for (TThing& thing : m_State.things)
        RunThing(thing);
    ApproachGate();
}

void CServer::ApproachGate()
{
    const TPlayer& player = GetPlayer();
    // Asked again every tick while he stands in range of a shut gate, so the script's handler must
    // bear repeated calls.
    if (!m_State.gateOpen && !m_Level.nextMap.empty() && player.IsAlive() &&
        Distance(player.origin, m_Level.exit) < ExitRange)
        m_Engine.scripts.Call("OnNearGate");
}

bool CServer::HasReachedExit() const
{
    const TPlayer& player = GetPlayer();
    return !m_Level.nextMap.empty() && m_State.gateOpen && player.IsAlive() &&
           Distance(player.origin, m_Level.exit) < ExitRange;
}

void CServer::Place(const XVec3& origin, float yaw, float pitch)
{
    TPlayer& player = m_State.player;
    player.origin = origin;
    player.velocity = g_vNull;
    // RunPlayer copies the view from the input each tick; without this the old direction would
    // come back.
    player.yaw = m_Input.yaw = yaw;
    player.pitch = m_Input.pitch = pitch;
    m_bPlaced = true;
}

bool CServer::Spawn(const TThing& thing)
{
    // The places of the level's own things are tied to their paths.
    std::vector<TThing>& things = m_State.things;
    // With 10 level things and 12 in the list, the search begins at slot 10, and an emptied slot 3
    // is not reused. The smaller count keeps the start inside a shorter list.
    const auto others = things.begin() + std::min(std::ssize(m_Level.things), std::ssize(things));
    if (const auto free = std::ranges::find(others, things.end(), EThing::None, &TThing::kind); free != things.end())
        *free = thing;
    else if (std::ssize(things) < TWorldState::MaxThings)
        things.push_back(thing);
    else
        return false;
    return true;
}

TXTraceResult CServer::Trace(const XVec3& start, const XVec3& end, const XBBox& box) const
{
    TXTraceResult result;
    m_Engine.game.collision.Trace(&result, nullptr, start, end, box, ETraceMask::Shot, true, true);
    // Whoever has come to stand inside a body may leave it.
    if (result.m_bStartSolid)
        m_Engine.geometry.Trace(result, start, end, box, ETraceMask::Shot);
    return result;
}

TXTraceResult CServer::TraceAim(float range) const
{
    const TPlayer& player = GetPlayer();
    return Trace(player.Eye(), player.Eye() + player.Aim().Forward() * range);
}

int CServer::FindCharacterInView() const
{
    const TPlayer& player = GetPlayer();
    int found = NoEntity;
    // Angles are compared as cosines: at a view of 90 degrees a head must exceed cos 45, about
    // 0.71, and each one accepted raises the bar. The trace drops heads that something hides.
    float best = std::cos(DegToRad(player.fov / 2));
    for (const TThing& thing : m_State.things)
    {
        const XVec3 head = thing.origin.Raised(TPlayer::StandingEye);
        const float centrality = Dot(Direction(player.Eye(), head), player.Aim().Forward());
        if (IsCharacter(thing.kind) && centrality > best && Trace(player.Eye(), head).m_nEntity == NumberOf(thing))
        {
            best = centrality;
            found = NumberOf(thing);
        }
    }
    return found;
}

int CServer::NumberOf(const TThing& thing) const
{
    // The thing must be an element of the world's list itself, not a copy, as its address gives
    // the slot. Slot 0 is entity 2.
    return FirstThingEntity + static_cast<int>(&thing - m_State.things.data());
}

TThing* CServer::FindEntity(int number)
{
    const int index = number - FirstThingEntity;
    return index >= 0 && index < std::ssize(m_State.things) ? &m_State.things[index] : nullptr;
}

ICEntityManager& CServer::Entities() const
{
    return m_Client.GetEntities();
}

void CServer::Send(const CClientFX& message)
{
    m_Engine.game.pendingMessages.push_back(message);
}

void CServer::Say(const char* key, int speaker)
{
    Send({.entity = speaker, .type = EClientFX::HUDMessage, .param = DialogQueue, .text = key});
}

void CServer::SetObjective(const char* key, const XVec3& target)
{
    Send({.entity = NoEntity, .type = EClientFX::HUDMessage, .param = ObjectiveQueue, .text = key});
    Send({.entity = NoEntity,
          .type = EClientFX::CompasMark,
          .param = ToUnderlying(ECompasMark::Target),
          .pos = target,
          .extra = ObjectiveMarkId});
}

void CServer::StartSound(int entity, ESoundSlot slot, const char* name)
{
    Entities().SetEntitySound(entity, static_cast<int>(slot), m_Engine.sound.Precache(name));
}

} // namespace host
