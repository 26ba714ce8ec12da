// The engine's view of the entity table and the client table, and the lists that are made of them.

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/GameClientInfo.h"
#include "shared/engine/GameState.h"
#include "shared/system/Print.h"
#include "shared/templates/Container.h"

namespace
{

// This is 67108863, the greatest number that fits in 26 bits.
constexpr int32_t NewEntityStepCounter = (1 << 26) - 1;

// The highest number accepted, so there can be 1024 clients.
constexpr int MaxClientNumber = 1023;
constexpr int SpareClients = 5;

void ResetAnimations(const CClEnt& ent)
{
    IXModelInstance* const instance = ent.Instance();
    if (!instance)
        return;
    instance->ResetAnimation(0);
    if (ent.Has(EEntityFlag::SecondChannel))
        instance->ResetAnimation(1);
}

} // namespace

// Returns null without a table, for a number outside it, or when the entity exists already, which
// is left untouched. The table hands out the object that belongs to the number, so Replace clears
// whatever its last holder left behind.
CClEnt* CClEntManager::Create(int index)
{
    if (!m_Entities || !CEntityTable::IsValidNumber(index))
        return nullptr;
    if (IfExists(index))
    {
        Printf("Can't create %d, entity already exists", index);
        return nullptr;
    }

    CClEnt& ent = m_Entities->Acquire(index);
    ent.Replace(CClientEntity{});
    ent.m_nStepCounter = NewEntityStepCounter;
    if (g_developer->IsSet())
        Printf("Creating new client entity %d", index);
    return &ent;
}

// Unlike Create, this overwrites an entity that exists. A null record is ignored and does not
// remove anything; that is KillEnt's part.
void CClEntManager::SetEnt(int index, CClientEntity* record)
{
    if (record && m_Entities && CEntityTable::IsValidNumber(index))
        m_Entities->Acquire(index).Replace(*record);
}

// The result is true even when there is no such entity.
bool CClEntManager::ValidateEntity(int index)
{
    if (CClEnt* const ent = Ent(index))
        ent->Validate();
    return true;
}

// The removal from the table comes last, because the steps before it still work on the entity: its
// loop, its model's animations, its effect and its marks.
void CClEntManager::KillEnt(int index)
{
    CClEnt* const ent = Ent(index);
    if (!ent)
        return;

    ent->StopEntitySound();
    ResetAnimations(*ent);
    g_pCLFX->SpawnEffect(ent, EEntityEffect::Own, XCLFXManager::NoParam, XCLFXManager::EEntityMode::Killed);
    ent->Kill();
    m_Entities->Remove(index);
}

void CClEntManager::SetEntityEffect(int entity, int effect, int param)
{
    if (!IsLevelStarted())
        return;
    // NoEntity itself passes the range check and is left to the lookup. A number in range without
    // an entity is ignored silently; only one out of range is reported.
    if (entity < 0 || entity > NoEntity)
        ConPrintf("SetEntityEffect(): invalid entity number %d", entity);
    else if (const CClEnt* const ent = Ent(entity))
        g_pCLFX->SpawnEffect(ent, EEntityEffect{effect}, param, XCLFXManager::EEntityMode::Start);
}

void CClEntManager::SetClientInfo(int client, CGameClientInfo* info)
{
    if (!IsLevelStarted() || !m_ClientInfos || client < 0 || client > MaxClientNumber)
        return;

    if (info)
    {
        // The table grows a little ahead, so that not every new client resizes it: client 8 in a
        // table of 8 makes it 13 long, with room up to client 12.
        if (client >= m_ClientInfos->Count())
            m_ClientInfos->Resize(client + SpareClients);
        (*m_ClientInfos)[client] = *info;
    }
    // Null info only takes away the used mark; the entry itself is not written.
    m_ClientInfos->SetUsed(client, info != nullptr);
}

const CGameClientInfo* CClEntManager::FindClientInfo(int client) const
{
    return m_ClientInfos ? m_ClientInfos->Find(client) : nullptr;
}

void CClEntManager::BuildSolidList()
{
    // The engine's collision knows the solid entities itself, so the client's list is always empty.
    m_Stats.m_nSolid = 0;
}

void CClEntManager::BuildUpdateList()
{
    if (!m_Entities)
        return;

    m_Entities->ClearUpdateList();
    for (int index = First(); index != -1; index = GetNext(index))
    {
        CClEnt& ent = (*m_Entities)[index];
        // Reset before the tests below, so that suspended and rejected entities do not keep a
        // handle from an earlier frame either.
        ent.m_hRender = NoHandle;
        if (ent.IsSuspended())
            continue;

        if (ent.Has(EEntityFlag::ServerOnly) || ent.Has(EEntityFlag::Untransmitted))
        {
            ConPrintf("CClEntManager::BuildUpdateList : Entity %d not allowed to be transmitted to client", index);
            continue;
        }
        m_Entities->AddToUpdateList(ent);
        ++m_Stats.m_nUpdated;
    }
}

// Spreads the check of the marks over many frames. The cursor outlives the call, and the cvar says
// how many numbers are visited in a frame, counting those without an entity; at 0 or less nothing
// is done.
void CClEntManager::UpdateMarkedEntities()
{
    for (int left = cl_upd_mrk_ent_count->GetInt(); left > 0; --left, ++m_nMarksCursor)
    {
        if (m_nMarksCursor >= CEntityTable::NumRegular)
        {
            // At the end of the table the rest of this frame's share is given up. The return skips
            // the loop's increment, so the next frame begins at number 0.
            m_nMarksCursor = 0;
            return;
        }
        if (CClEnt* const ent = Ent(m_nMarksCursor))
            ent->UpdateMarksTimer();
    }
}

void CClEntManager::Trace(TXTraceResult* result, const CEntityState* ignore, XVec3 start, XVec3 end, XBBox box,
                          ETraceMask mask)
{
    gm->GAME_GetState()->pCollision->Trace(result, ignore, start, end, box, mask, true, true);

    // The engine may report an entity that the client does not have, which becomes NoEntity. A
    // trace that is blocked at its very start without starting inside a solid is exempt and keeps
    // the number as reported.
    const bool stoppedAtOnce = !result->m_bStartSolid && result->m_fFraction == 0;
    if (!stoppedAtOnce && !IfExists(result->m_nEntity))
        result->m_nEntity = NoEntity;
}
