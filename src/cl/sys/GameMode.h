#pragma once

// The engine variables that say what kind of game runs and how its level has ended.

#include "cl/sys/Cvars.h"
#include "shared/engine/CVar.h"
#include "shared/game/GameMode.h"

inline EGameMode GetGameMode()
{
    return static_cast<EGameMode>(g_gamemode->GetInt());
}

inline bool IsSinglePlayer()
{
    return GetGameMode() == EGameMode::Single;
}

inline bool IsMultiplayer()
{
    return !IsSinglePlayer();
}

inline bool IsDemoPlaying()
{
    return g_demomode->GetInt() == 1;
}

inline ELevelResult GetLevelResult()
{
    return static_cast<ELevelResult>(sv_levelresult->GetInt());
}
