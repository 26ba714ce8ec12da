// The server's requests for sounds on entities.

#include "cl/game/ClEntManager.h"
#include "shared/system/Print.h"

namespace
{

/// Null when the request is to be ignored.
CClEnt* FindSource(CClEntManager& manager, int entity)
{
    if (!manager.IsLevelStarted())
        return nullptr;
    // `NoEntity` itself passes this test and goes on to `Ent`; callers check the answer for null.
    if (entity >= 0 && entity <= NoEntity)
        return manager.Ent(entity);
    ConPrintf("SetEntitySound(): invalid entity number");
    return nullptr;
}

} // namespace

void CClEntManager::SetEntitySound(int entity, int slot, int sound)
{
    if (CClEnt* const ent = FindSource(*this, entity))
        ent->AddLocalSound(slot, sound);
}

void CClEntManager::RadioSound(int sound, int overlap)
{
    // Dialog starts beside a line already playing, while Voice drops the request until the earlier
    // one has ended.
    if (CClEnt* const player = PlayerEnt())
        player->AddLocalSound(overlap ? ESoundSlot::Dialog : ESoundSlot::Voice, sound);
}

void CClEntManager::StartLoopedEntitySound(int entity, int sound)
{
    if (CClEnt* const ent = FindSource(*this, entity))
    {
        // Must be set before the start, which reads it to choose the sound.
        ent->m_Loop.m_nOverride = sound;
        ent->StartEntitySound();
    }
}

void CClEntManager::StopLoopedEntitySound(int entity)
{
    if (CClEnt* const ent = FindSource(*this, entity))
    {
        // Once the override is gone, the next `AddSound` starts the server's sound again, if it
        // names one.
        ent->m_Loop.m_nOverride = NoHandle;
        ent->StopEntitySound();
    }
}
