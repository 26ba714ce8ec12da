#pragma once

#include "host/services/ClientLink.h"
#include "host/world/Session.h"
#include "tests/support/EngineTest.h"

#include <optional>
#include <string>

extern "C" TGetClientAPI GetArdexClientAPI;

/// Engine, module and server, as the program puts them together.
struct TRunningGame
{
    explicit TRunningGame(const host::TEngineSettings& settings) : engine(settings)
    {
        engine.commands.Run("exec default.cfg");
        client.emplace(engine, GetArdexClientAPI);
        session.emplace(engine, *client, 1);
    }

    /// Runs a few frames after each of the commands.
    void Play(std::initializer_list<std::string> commands)
    {
        for (const std::string& command : commands)
        {
            engine.commands.Run(command);
            Run(3);
        }
    }

    /// Of 100 milliseconds each.
    void Run(int frames)
    {
        for (; frames > 0; --frames)
            session->RunFrame(100);
    }

    host::CEngine engine;
    std::optional<host::CClientLink> client;
    std::optional<host::CSession> session;
};
