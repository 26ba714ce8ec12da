/*
 * Keeps a table of the sound obstacles between rooms, and the list of kinds that turns an
 * obstacle's value into its name and back. ReloadObstacles fills the list from the engine; the
 * cells are set separately, through the pointers handed out here. Names must be loaded before they
 * can be turned into values for the cells.
 */
#include "cl/game/rooms/Obstacles.h"

#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"

#include <algorithm>

constinit CRoomsAbsticlesInfo g_Absticles;

int CRoomsAbsticlesInfo::GetRoomAbsticles(int a, int b)
{
    const int* const cell = cl_disable_occlusions->IsSet() ? nullptr : GetRoomAbsticlesPtr(a, b);
    return cell ? *cell : None;
}

int* CRoomsAbsticlesInfo::GetRoomAbsticlesPtr(int a, int b)
{
    // Sorting the pair gives both orders one cell: (5, 2) and (2, 5) both lead to 2 * 128 + 5 =
    // 261.
    const auto [low, high] = std::minmax(a, b);
    if (low < 0)
        return &m_nSpareCell;
    return high < MaxRooms ? &m_anCells[low * MaxRooms + high] : nullptr;
}

void CRoomsAbsticlesInfo::Reset()
{
    // Clear does not touch the spare cell, so it is set on its own. Assigning a new vector gives
    // the memory back, which clear() would not.
    Clear();
    m_nSpareCell = None;
    m_Kinds = TaggedVector<TKind>();
    m_bKindsLoaded = false;
}

void CRoomsAbsticlesInfo::ReloadKinds()
{
    m_Kinds.clear();
    IArdexSoundObstacles* const list = gm->SND_GetObstacles();
    // The listener's own state ends the walk and is not added as a kind.
    for (int handle = list->Reload(); handle != list->GetListenerState(); handle = list->GetNext(handle))
        m_Kinds.push_back({list->GetName(handle), handle});
    m_bKindsLoaded = true;
}

const char* CRoomsAbsticlesInfo::GetAbsticleName(int position) const
{
    return position >= 0 && position < GetAbsticlesCount() ? m_Kinds[position].m_Name.c_str() : nullptr;
}

// Of two kinds with one value or one name, the later answers.

const char* CRoomsAbsticlesInfo::GetAbsticleNameByValue(int value) const
{
    const auto found = std::ranges::find(m_Kinds.rbegin(), m_Kinds.rend(), value, &TKind::m_nValue);
    return found != m_Kinds.rend() ? found->m_Name.c_str() : nullptr;
}

int CRoomsAbsticlesInfo::GetAbsticleIndex(std::string_view name) const
{
    const auto found =
        std::find_if(m_Kinds.rbegin(), m_Kinds.rend(), [&](const TKind& kind) { return kind.m_Name == name; });
    return found != m_Kinds.rend() ? found->m_nValue : None;
}

void ReloadObstacles()
{
    // The list is renewed first, so that the tools find the new kinds when they are told.
    g_Absticles.ReloadKinds();
    if (g_pDevTools)
        g_pDevTools->OnObstaclesReloaded();
}
