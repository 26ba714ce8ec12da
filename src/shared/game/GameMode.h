#pragma once

/// The values of `g_gamemode`.
enum class EGameMode
{
    Single = 0,
    Network = 2, ///< played by a rules file, with that mode's own forms
};

/// The values of `sv_levelresult`.
enum class ELevelResult
{
    None = 0,     ///< the level goes on
    Continue = 2, ///< the player is done with the forms between two levels
    GameOver = 3,
    ChooseSkills = 4,
    Failed = 5,
};
