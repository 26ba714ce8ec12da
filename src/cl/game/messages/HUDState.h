#pragma once

#include "shared/engine/IHUD.h"
#include "shared/engine/Types.h"
#include "shared/game/EntityNumber.h"

#include <cstdint>

/// The current objective and its pop-up. Times are milliseconds of the frame clock.
struct TObjectiveState
{
    TShortText m_ObjectiveKey;
    uint32_t m_dwObjectiveShowUntil = 0; ///< The pop-up fades from then on.
    uint32_t m_dwPopupEnd = 0;
    uint32_t m_dwPopupFlags = 0;
};

struct TTutorialState
{
    TShortText m_LatestTutorial; ///< The last page that the player may read.
    TShortText m_ShownTutorial;
    float m_fTutorialHintTime = 0; ///< Seconds of the engine's clock; 0 without a hint.
};

/// The two timed abilities, of which one with a total of 0 is not running, and the torpedoes.
struct TAbilityState
{
    static constexpr int32_t NoTorpedo = -1;

    uint32_t m_dwSniperUsed = 0;
    uint32_t m_dwSniperTotal = 0;
    uint32_t m_dwBerserkUsed = 0;
    uint32_t m_dwBerserkTotal = 0;
    int32_t m_nArmedTorpedo = NoTorpedo;
    uint32_t m_dwAimScaleEntity = NoEntity;
    bool m_bPostEffectWasOn = false;
};

/// What the manager keeps for the HUD between frames.
struct THUDState
{
    TObjectiveState m_Objective;
    TTutorialState m_Tutorial;
    TAbilityState m_Abilities;

    float m_fMissionTime = 0; ///< Seconds; only the server counts them.
    uint32_t m_dwMissionTimerFlags = 0;

    uint32_t m_dwDefaultRenderMode = HUDRenderMode::Normal;
    float m_fSpecialModeTime = 0; ///< When a cut-scene or the like last hid the HUD, in seconds of the frame clock.
};
