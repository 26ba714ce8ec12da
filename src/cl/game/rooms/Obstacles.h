#pragma once

#include "cl/game/rooms/Rooms.h"
#include "shared/engine/Types.h"
#include "shared/system/Memory.h"

#include <array>
#include <string_view>

/// For each pair of rooms, the kind of sound obstacle between them. A kind's value is the engine's handle for it.
class CRoomsAbsticlesInfo
{
public:
    static constexpr int None = -1;

    constexpr CRoomsAbsticlesInfo() { Clear(); }

    /// None also while occlusion is switched off.
    int GetRoomAbsticles(int a, int b);
    /// The pair's cell, whichever room comes first. All pairs with a negative room share one; beyond the last room
    /// there is none.
    int* GetRoomAbsticlesPtr(int a, int b);
    /// Leaves no obstacle between any two rooms.
    constexpr void Clear() { m_anCells.fill(None); }
    /// Back to how the module was loaded, with nothing allocated.
    void Reset();

    /// Takes the kinds from the engine's list. The cells keep their values.
    void ReloadKinds();
    bool HasLoadedKinds() const { return m_bKindsLoaded; }
    int GetAbsticlesCount() const { return static_cast<int>(m_Kinds.size()); }
    /// Both give null where there is no such kind.
    const char* GetAbsticleName(int position) const;
    const char* GetAbsticleNameByValue(int value) const;
    /// None when out of range.
    int GetAbsticleValue(int position) const
    {
        return position >= 0 && position < GetAbsticlesCount() ? m_Kinds[position].m_nValue : None;
    }
    /// The kind's value, not its position; None for an unknown name.
    int GetAbsticleIndex(std::string_view name) const;

private:
    struct TKind
    {
        TShortText m_Name;
        int m_nValue = None;
    };

    std::array<int, MaxRooms * MaxRooms> m_anCells{};
    int m_nSpareCell = None;
    TaggedVector<TKind> m_Kinds;
    bool m_bKindsLoaded = false;
};

extern constinit CRoomsAbsticlesInfo g_Absticles;

/// Follows the engine's list of obstacles after it has been read, and tells the tools.
void ReloadObstacles();
