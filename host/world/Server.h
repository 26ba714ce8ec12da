#pragma once

#include "host/world/Level.h"
#include "host/world/WorldState.h"
#include "shared/engine/ClientInput.h"
#include "shared/engine/EntityEvent.h"

#include <vector>

class ICEntityManager;
struct CEntityState;
struct CPlayerState;

namespace host
{

class CClientLink;
class CEngine;

/// Runs one level for one player, and tells the module of it every tick. It lives between the link's `BeginLevel`
/// and `EndLevel`.
class CServer
{
public:
    static constexpr uint32_t TickMs = 33;
    static constexpr float TickTime = TickMs / 1000.0f;
    /// The things follow, in the order of the world's list.
    static constexpr int PlayerEntity = 1;

    /// Starts the level's scripts, and sends the first tick.
    CServer(CEngine& engine, CClientLink& client, TLevel level, TWorldState state);
    CServer(const CServer&) = delete;
    CServer& operator=(const CServer&) = delete;
    /// Stops the scripts, which call the server.
    ~CServer();

    /// Sends the messages with which a new game opens.
    void Introduce();
    /// Runs the ticks that fall due, and returns how far the frame lies past the last. In a pause the world stands
    /// still, but the ticks are sent; when the debugger stops a script, the ticks wait.
    float Advance(uint32_t milliseconds);
    void TakeInput(const CClientInput& input);
    void SendClientInfo();

    const TLevel& GetLevel() const { return m_Level; }
    TWorldState& GetState() { return m_State; }
    const TPlayer& GetPlayer() const { return m_State.player; }
    bool HasReachedExit() const;

    void Place(const XVec3& origin, float yaw, float pitch);
    void SelectWeapon(int weapon);
    /// Hands the player what a pick-up holds, and tells the scripts. False when it is of no use.
    bool Give(EThing pickUp);
    void HurtPlayer(int damage, const XVec3& source);
    /// It reaches the module with the next tick.
    /// False when the world holds as many things as it can.
    bool Spawn(const TThing& thing);
    /// What lies in the player's sights.
    TXTraceResult TraceAim(float range) const;
    /// The entity of the character nearest to the middle of the view, or `NoEntity`.
    int FindCharacterInView() const;
    /// Sends a tick in which nothing has moved, for changes made from outside to show at once.
    void Publish();

private:
    /// The calls that the scripts make.
    struct TScriptCalls;

    void Simulate();
    /// The scripts decide whether the gate opens to a player who has come to it.
    void ApproachGate();

    // ServerPlayer.cpp
    void RunPlayer();
    void MovePlayer();
    bool Slide(const XVec3& move);
    void RunWeapon();
    void Reload();
    void Fire();
    void TouchPickUps();
    bool GiveContents(EThing pickUp);
    void OfferTalk();
    void RunDeath();

    // ServerThings.cpp
    void RunThing(TThing& thing);
    void Patrol(TThing& character);
    void ShootBack(TThing& guard);
    void FlyRocket(TThing& rocket);
    void ShootBullet(const XVec3& direction, int damage);
    void Explode(const XVec3& centre);
    void Hurt(TThing& thing, int damage);
    void PlaceBodies();

    // ServerEditor.cpp
    void ShowToEditor();
    void UpdateEditorView();
    /// Lists the things spawned since the last look and drops those that have gone.
    void ShowThingsToEditor();
    /// With game_debugentities set, the debug box of each entity whose type game_debugentitiesfilter lets through.
    void DrawDebugEntities();
    /// Each active sound entity of the level that has a sample plays it as its loop; one that has gone is killed.
    void SendSoundEntities();

    // ServerScripts.cpp
    void StartScripts();

    // ServerSnapshot.cpp
    void SendEntity(const CEntityState& state);
    CEntityState DescribeBody() const;
    CEntityState DescribeThing(const TThing& thing) const;
    CPlayerState DescribePlayer() const;
    void ExposePlayer();

    TXTraceResult Trace(const XVec3& start, const XVec3& end, const XBBox& box = g_bbNull) const;
    int NumberOf(const TThing& thing) const;
    TThing* FindEntity(int number);
    ICEntityManager& Entities() const;
    bool WasPressed(EButton button) const { return m_Buttons.Has(button) && !m_PreviousButtons.Has(button); }
    /// Messages follow the tick's entities.
    void Send(const CClientFX& message);
    void Say(const char* key, int speaker);
    void SetObjective(const char* key, const XVec3& target);
    void StartSound(int entity, ESoundSlot slot, const char* name);

    CEngine& m_Engine;
    CClientLink& m_Client;
    const TLevel m_Level;
    TWorldState m_State;

    CClientInput m_Input;
    int m_nAckedInput = -1;
    /// Every button that was down at some time since the last tick.
    TFlags<EButton> m_Buttons;
    TFlags<EButton> m_PreviousButtons;
    uint32_t m_nSinceTick = 0;
    /// The player has been moved, and the view must jump with him.
    bool m_bPlaced = true;
    bool m_bTalkOffered = false;
    /// The kind of thing that the editor's world lists for each slot of the things; `None` for none.
    std::vector<EThing> m_EditorKinds;
    /// The numbers of the sound entities sent in the last tick.
    std::vector<int> m_SoundEntities;
};

} // namespace host
