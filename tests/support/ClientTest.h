#pragma once

#include "host/services/ClientLink.h"
#include "shared/engine/ClientEntity.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/EntityManager.h"
#include "shared/engine/PlayerState.h"
#include "tests/support/EngineTest.h"

/// The whole module, started over the host's services, with the test as its server.
/// `SetUp` starts it, so a derived constructor can still put files and variables in place.
class ClientTest : public EngineTest
{
protected:
    static constexpr int PlayerEntity = 0;

    void SetUp() override { StartClient(); }

    void StartClient();
    void QuitClient() { client.reset(); }

    /// Loads "areas/<map>" with the player's entity in room 1, past the briefing and the fade from black.
    void StartLevel(const std::string& map = "test");
    /// Has the module load "areas/<map>"; the warning of a level without a map file is expected.
    void BeginLevel(const std::string& map = "test");
    void StopLevel() { client->EndLevel(); }

    /// Makes a visible, active entity and sends a tick with it.
    CClientEntity& SpawnEntity(int number, const XVec3& origin, const char* model = "models/mifs/players/soldier.mif");
    /// A server frame: keeps every entity's state as the previous one, lets `write` change the current ones, then
    /// sends them and `player`.
    void Tick(const std::function<void()>& write = nullptr);
    /// A message from the server.
    void Send(const CClientFX& message) { Entities().AddClientFX(message); }

    /// A whole frame. Its draw lists stay in `engine.frame` until the next.
    void Frame(uint32_t milliseconds = FrameMs, float lerpFraction = 1);
    void Frames(int count, uint32_t milliseconds = FrameMs);
    /// Holds a key for one frame, and runs another without it.
    void Tap(EKey key);
    /// Puts the pointer on a spot of the 640 by 480 layout; the next frame finds it there.
    void PlacePointer(int x, int y);
    /// Moves the pointer, in pixels, and taps the left button there.
    void Click(int x, int y);

    const CExportedAPI_Client& API() const { return client->GetAPI(); }
    ICEntityManager& Entities() const { return client->GetEntities(); }

    /// What the next `Tick` sends.
    CPlayerState player;
    std::optional<host::CClientLink> client;
};
