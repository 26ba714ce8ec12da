// The listener's room, and what lies between it and the others.

#include "cl/game/ClEntManager.h"
#include "cl/game/rooms/Obstacles.h"
#include "cl/sys/Cvars.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <utility>

namespace
{

const char* SameIf(bool unset)
{
    return unset ? "(same)" : "";
}

/// Takes the room's sound as the current one, and answers whether that is a change.
bool Switch(TShortText& current, const TShortText& wanted)
{
    // The exchange stores the new name and gives back the old one to compare with. An empty name
    // stops before it, so the current sound stays recorded for later rooms.
    return !wanted.IsEmpty() && std::exchange(current, wanted) != wanted;
}

} // namespace

void CClEntManager::ChangeRoomTo(int room)
{
    const CClientRoom* const next = m_Rooms.Find(room);
    if (!next || room == m_Rooms.m_nCurrentRoom)
        return;
    m_Rooms.m_nCurrentRoom = room;

    if (next->m_nEAXPreset != NoHandle)
        gm->pSound->SetEnvironment(next->m_nEAXPreset);
    // Two rooms with the same track share it: walking between them does not start the music again.
    if (Switch(m_Rooms.m_CurrentTrack, next->m_Track))
        gm->pSound->PlayMusic(next->m_Track.c_str(), true);
    if (Switch(m_Rooms.m_CurrentAmbient, next->m_Ambient))
        gm->pSound->StartAmbient(next->m_Ambient.c_str());

    if (cl_debug_rooms->IsSet())
    {
        ConPrintf("Room %d : EAX %d%s Track '%s'%s Ambient '%s'%s", room, next->m_nEAXPreset,
                  SameIf(next->m_nEAXPreset == NoHandle), next->m_Track, SameIf(next->m_Track.IsEmpty()),
                  next->m_Ambient, SameIf(next->m_Ambient.IsEmpty()));
    }
}

void CClEntManager::ReapplyCurrentRoom()
{
    // With the track forgotten, Switch sees a change and the room's music starts again. The
    // ambient is not forgotten, so it restarts only if the room's record now names another one.
    m_Rooms.m_CurrentTrack.Clear();
    // The current room is set to NoRoom before the call, or ChangeRoomTo would return at once for
    // the same room. If there was no current room, nothing is applied.
    ChangeRoomTo(std::exchange(m_Rooms.m_nCurrentRoom, NoRoom));
}

bool CClEntManager::IsRoomVisible(int room) const
{
    // The count is held to 0 to 128, so that the search stays inside the array.
    const auto end = m_Rooms.m_anVisible.begin() + std::clamp(m_Rooms.m_nVisible, 0, MaxRooms);
    return std::find(m_Rooms.m_anVisible.begin(), end, room) != end;
}

int CClEntManager::GetObstruction(int room) const
{
    // A visible room gets the listener's own state, and the table is not asked, even if the file
    // names an obstacle for that pair.
    return IsRoomVisible(room) ? gm->SND_GetObstacles()->GetListenerState()
                               : g_Absticles.GetRoomAbsticles(m_Rooms.m_nCurrentRoom, room);
}
