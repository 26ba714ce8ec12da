#pragma once

// The two engine variables that say what kind of game runs and how its level has ended.

#include "cl/sys/Cvars.h"
#include "shared/engine/CVar.h"

enum class EGameMode
{
    Single = 0,
    Network = 2, ///< played by a rules file, with that mode's own forms
};

enum class ELevelResult
{
    None = 0, ///< the level goes on
    Continue = 2, ///< the player is done with the forms between two levels
    GameOver = 3,
    ChooseSkills = 4,
    Failed = 5,
};

inline EGameMode GetGameMode()
{
    return static_cast<EGameMode>(g_gamemode->GetInt());
}

inline ELevelResult GetLevelResult()
{
    return static_cast<ELevelResult>(sv_levelresult->GetInt());
}
