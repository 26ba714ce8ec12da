#pragma once

#include "shared/engine/Types.h"

#include <array>
#include <cstdint>

constexpr int MaxRooms = 128;
constexpr int NoRoom = -1;

/// How a room of the level sounds. An unset value keeps what is playing.
struct CClientRoom
{
    uint32_t m_dwReserved = 0; ///< Only saved and loaded.
    int32_t m_nEAXPreset = NoHandle;
    TShortText m_Track;
    TShortText m_Ambient;
};

/// The level's rooms and where the listener is among them.
struct TRooms
{
    /// Null for a number that is no room.
    CClientRoom* Find(int room) { return room >= 0 && room < MaxRooms ? &m_Records[room] : nullptr; }

    std::array<CClientRoom, MaxRooms> m_Records;

    // What ChangeRoomTo applied last.
    int m_nCurrentRoom = NoRoom;
    TShortText m_CurrentTrack;
    TShortText m_CurrentAmbient;

    // The rooms that can be seen from the current one in this frame.
    std::array<int, MaxRooms> m_anVisible{};
    int m_nVisible = 0;
};
