#pragma once

#include "shared/engine/Types.h"

#include <cstdint>

/// A server that the engine has found.
struct CSrvInfo
{
    static constexpr uint32_t PasswordFlag = 0x1;
    static constexpr uint32_t DedicatedFlag = 0x2;

    bool NeedsPassword() const { return (m_nFlags & PasswordFlag) != 0; }
    bool IsDedicated() const { return (m_nFlags & DedicatedFlag) != 0; }

    TShortText m_sName;
    TShortText m_sAddress;  ///< "host:port"; identifies the server
    TShortText m_sMapTitle; ///< UTF-8
    TPathText m_sMapName;   ///< the folder under "areas/"
    int32_t m_nReserved = 0;
    int32_t m_nPlayers = 0;
    int32_t m_nMaxPlayers = 0;
    TShortText m_sGameMode;
    uint32_t m_nFlags = 0;
};
static_assert(sizeof(CSrvInfo) == 808);
