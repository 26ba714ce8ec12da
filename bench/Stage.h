#pragma once

#include "bench/BenchEngine.h"
#include "host/services/ClientLink.h"

#include <optional>

extern "C" TGetClientAPI GetArdexClientAPI;

/// The module in a level that is one floor, ten minutes into the game, and the loads that can be put on it.
class CStage
{
public:
    static constexpr uint32_t FrameMs = 16;
    /// How far every frame lies between two ticks.
    static constexpr float Fraction = 0.5f;
    static constexpr int MostSoldiers = 4095;
    static constexpr int MostSparks = 8192;

    /// The soldiers walk and turn in front of the viewer.
    explicit CStage(int soldiers = 0);

    void AddSparks(int count);
    /// Snow, rain and dust at full strength.
    void AddWeather();
    void AddArcs();
    void AddDecals();
    /// Puts every compass mark in use and starts every transition. False if one would not start.
    bool FillHUD();

    CBenchEngine engine;
    std::optional<host::CClientLink> client;

private:
    void AddSoldier(int number);
};
