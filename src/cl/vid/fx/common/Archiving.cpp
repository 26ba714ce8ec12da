/*
 * Saves an entity pointer as a number, NoEntity standing for null, and looks it up again on
 * loading.
 */
#include "cl/vid/fx/common/Archiving.h"

#include "cl/game/ClEntManager.h"

void ArchiveEntity(CMedia& media, const CClEnt*& ent)
{
    uint32_t number = ent ? ent->m_Current.number : NoEntity;
    media.Archive(number);
    if (media.IsLoading())
        ent = g_pCEM->Ent(static_cast<int>(number));
}
