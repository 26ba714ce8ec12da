#pragma once

#include "cl/game/ClEntManager.h"
#include "shared/templates/FastStatic.h"
#include "shared/templates/StaticQueue.h"

#include <array>

/// A message that waits for its HUD slot.
struct CClEntManager::EntryInfo
{
    TShortText m_Key;
    int32_t m_nEntity = 0; ///< Who speaks it, or NoEntity.
};

/// A message's sound that waits for its time.
struct CClEntManager::SoundInfo : TPoolLinks<SoundInfo>
{
    TShortText m_Key;
    int32_t m_nEntity = 0;
    float m_fDelay = 0;
};

/// A request of the server that waits until the forms are free.
struct CClEntManager::FormControlActions
{
    EFormControlActions m_eAction = EFormControlActions::None;
    TShortText m_Form;
    TShortText m_Argument;
};

/// Everything that the server has sent and the player has not seen or heard yet.
struct TMessageState
{
    using Queue = CStaticQueue<CClEntManager::EntryInfo, 256>;

    std::array<Queue, NumHUDQueues> m_HUDQueues;
    std::array<float, NumHUDQueues> m_afHUDQueueTime{}; ///< Seconds for which each queue's text still stays.
    XFastStatic<CClEntManager::SoundInfo> m_DelayedSounds{256};
    CStaticQueue<CClEntManager::FormControlActions, 32> m_FormActions;

    std::array<char16_t, 16384> m_Translated{}; ///< TranslateMessage's result.
};
