// The pool of local entities, and the ways to make them.

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/LocalEntPool.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/system/Numeric.h"
#include "shared/system/Random.h"

#include <algorithm>

namespace
{

constexpr int MaxBeamPuffs = 100;

// Every sprite goes through here, so each gets its type, lifetime, place, size and texture. The
// velocity stays as Initialize left it until the caller sets it.
CLocalEnt& SpawnSprite(CClEntManager& manager, ELocalEntType type, XVec3 position, const char* texture, float size,
                       float lifetime)
{
    // The result is used untested: AllocLocalEntity frees the oldest entity when the pool is full,
    // so there is a slot to hand out.
    CLocalEnt& ent = *manager.AllocLocalEntity();
    ent.m_eType = type;
    ent.SetLifetime(lifetime);
    ent.m_vOrigin = position;
    ent.m_fSize = size;
    ent.m_hTexture = gm->pDraw2D->LoadTexture(texture);
    return ent;
}

} // namespace

void CClEntManager::InitLocalEntities()
{
    // Finish is what frees a model instance, so the live entities go through it before the pool is
    // initialized.
    FreeLocalEntities();
    m_pLocalEnts->Initialize();
}

CLocalEnt* CClEntManager::AllocLocalEntity()
{
    // With all 1024 slots taken the oldest effect ends early. A pointer kept to a local entity can
    // therefore come to mean another one after any later allocation.
    if (m_pLocalEnts->IsFull())
        FreeLocalEntity(m_pLocalEnts->Tail());
    CLocalEnt* const ent = m_pLocalEnts->Allocate();
    // A reused slot must not show the type, times or velocity of its last user.
    ent->Initialize();
    return ent;
}

void CClEntManager::FreeLocalEntity(CLocalEnt* ent)
{
    // This goes through the pool's Free and not Release alone, so the entity is finished and a
    // walk that was about to visit it steps on to the next one.
    m_pLocalEnts->Free(ent);
}

void CClEntManager::FreeLocalEntities()
{
    while (CLocalEnt* const oldest = m_pLocalEnts->Tail())
        FreeLocalEntity(oldest);
}

void CClEntManager::AddLocalEntities()
{
    // While this is off the entities also do not expire, since Think is what frees them; they keep
    // their slots.
    if (!cl_localents->IsSet())
        return;
    const CPerformanceCustom profile("LocalEntities");
    m_pLocalEnts->ForEachOldestFirst([](CLocalEnt& ent) { ent.Think(); });
}

void CClEntManager::AddTrail(ELocalEntType type, const XVec3& position, const char* texture, float size, float lifetime)
{
    if (cl_localents->IsSet())
        SpawnSprite(*this, type, position, texture, size, lifetime);
}

void CClEntManager::BloodSpurt(const XVec3& position, float size)
{
    if (!cl_blood->IsSet() || !cl_localents->IsSet())
        return;
    CLocalEnt& drop = SpawnSprite(*this, ELocalEntType::BloodDrop, position, "textures/sfx/blood_small", size, 1.2f);
    drop.m_vVelocity = {3600 * SignedRand(), 150 * FloatRand(), 3600 * SignedRand()};
}

void CClEntManager::AddBeam(const CClientFX& fx)
{
    const XVec3 span = fx.pos - fx.vec;
    // About one puff for every 100 units. A span of 40000 asks for 400 and gets 100, which then
    // stand 400 units apart.
    const int count = std::min(ToInt(0.01f * span.Length() + 0.5f), MaxBeamPuffs);
    for (int puff = 0; puff < count; ++puff)
    {
        // Four puffs stand at 0, 1/4, 1/2 and 3/4 of the span from fx.vec, so none lies on fx.pos.
        // With a count of zero the division is not reached.
        const XVec3 position = fx.vec + span / static_cast<float>(count) * static_cast<float>(puff);
        AddTrail(ELocalEntType::BeamPuff, position, "textures/sfx/orange_smoke", 100, 0.1f);
    }
}

void CClEntManager::SmokePuff(const XVec3& position, const XVec3& direction, float distance, float speed, int count,
                              float lifetime, ELocalEntType type)
{
    if (!cl_localents->IsSet())
        return;

    for (int puff = 0; puff < count; ++puff)
    {
        // One draw serves both heading and speed, so the puffs that follow the direction more
        // closely also fly faster. At 0.5 the direction weighs 2.5 against the random vector.
        const float thrust = FloatRand();
        const XVec3 heading = direction * (3 * thrust + 1) + randnorm();
        const float life = FloatRandRng(0.5f, 0.5f) * lifetime;
        // The smaller a puff, the faster.
        const float pace = FloatRandRng(0.5f, 0.5f);
        // A pace of 0.5 gives a size of 500, and a pace of 1 gives 250.
        CLocalEnt& ent = SpawnSprite(*this, type, position + heading * distance, "textures/sfx/white_smoke",
                                     (1.5f - pace) * 500, life);
        ent.m_vVelocity = heading * (2 * pace * thrust * speed);
    }
}
