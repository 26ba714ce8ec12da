#pragma once

#include "bench/Stage.h"
#include "host/world/Session.h"

#include <optional>

/// The module in the demo level, the player at its start, and the game moving on from frame to frame, so that every
/// run takes the same stretch of it.
class CDemoLevel
{
public:
    CDemoLevel()
    {
        engine.commands.Run("exec default.cfg");
        client.emplace(engine, GetArdexClientAPI);
        session.emplace(engine, *client, Seed);
        engine.commands.Run("devmap demo");
        session->Settle();
    }

    /// Whether the level is up; the benchmark is skipped, and says why, when it is not.
    bool Loaded(benchmark::State& state)
    {
        if (session->GetServer())
            return true;
        state.SkipWithError("the demo level did not load");
        return false;
    }

    /// The engine's and the server's share of a frame, which the module's timing leaves out.
    void RunEngine()
    {
        session->GetServer()->TakeInput(client->GetInput());
        engine.EndFrame();
        engine.BeginFrame(CStage::FrameMs);
        fraction = session->GetServer()->Advance(CStage::FrameMs);
    }

    /// A whole frame, the module's share after the rest.
    void Frame()
    {
        RunEngine();
        client->RunFrame(fraction);
    }

    /// The module's share of a frame, where `Measure` times it after `RunEngine`.
    void Measure(benchmark::State& state, ETimed timed)
    {
        engine.Measure(
            state, timed, [this] { client->RunFrame(fraction); }, [this] { RunEngine(); });
    }

    CBenchEngine engine;
    std::optional<host::CClientLink> client;
    std::optional<host::CSession> session;
    float fraction = 0;

private:
    static constexpr uint32_t Seed = 1;
};
