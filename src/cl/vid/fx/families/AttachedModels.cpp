/*
 * Keeps a pool of models that ride on entities for a limited time. Attach creates a render
 * instance and fills an element, or restarts the one that Find returns; UpdateAttachedModels then
 * places each instance on its host, stops its emission and finally drops it. Removal goes through
 * Remove, which gives back both the instance and the element. Elements hold plain entity pointers
 * that the update dereferences, so ForgetEntity has to run before an entity goes away.
 */
#include "cl/vid/fx/families/AttachedModels.h"

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/common/Archiving.h"
#include "cl/vid/fx/common/Instance.h"
#include "shared/system/SysTimer.h"
#include "shared/system/Text.h"

#include <cstring>

namespace
{

void ArchiveAttachedModel(CMedia& media, XCLAttachedModel& attached)
{
    // The order of these fields is the layout in the saved game; Save and Load share this function
    // so that the two cannot differ.
    ArchiveEntity(media, attached.m_pEntity);
    media.ArchiveAll(attached.m_hInstance, attached.m_nTag, attached.m_fStart, attached.m_fElapsed,
                     attached.m_fLifeTime, attached.m_fCommandTime, attached.m_nKey);
}

} // namespace

void CAttachedModels::Attach(const CClEnt* ent, const char* model, const char* tag, float lifeTime, float commandTime,
                             int key)
{
    if (!ent || !model)
        return;

    IXModelInstance* const host = ent->Instance();
    const int tagIndex = host && tag ? host->FindTag(tag) : NoHandle;
    if (XCLAttachedModel* const existing = Find(ent, model, tagIndex))
    {
        // The element keeps its first life time, command time and key; the new arguments are
        // ignored.
        existing->m_fStart = g_Timer->m_fTime;
        existing->m_fElapsed = 0;
        return;
    }

    XCLAttachedModel* const attached = m_Pool.AllocateFresh();
    if (!attached)
        return;
    attached->m_pEntity = ent;
    attached->m_hInstance = gm->pRender->CreateNamedInstance(model);
    attached->m_nTag = tagIndex;
    attached->m_fStart = g_Timer->m_fTime;
    attached->m_fLifeTime = lifeTime;
    attached->m_fCommandTime = commandTime;
    attached->m_nKey = key;
}

XCLAttachedModel* CAttachedModels::Find(const CClEnt* ent, const char* model, int tag)
{
    for (XCLAttachedModel& attached : m_Pool)
    {
        if (attached.m_pEntity != ent || attached.m_nTag != tag)
            continue;
        const CInstance instance(attached.m_hInstance);
        // The match is by containment, after the instance's slashes are fixed, so a part of the
        // path is enough.
        if (instance && std::strstr(Str_FixSlashes(ViewOf(instance->GetName())), model))
            return &attached;
    }
    return nullptr;
}

void CAttachedModels::Detach(const CClEnt* ent, int key)
{
    // The body releases the element it stands on, so this loop relies on the pool's iteration
    // surviving that.
    for (XCLAttachedModel& attached : m_Pool)
    {
        if (attached.m_pEntity == ent && attached.m_nKey == key)
            Remove(attached);
    }
}

void CAttachedModels::ForgetEntity(const CClEnt* ent)
{
    for (XCLAttachedModel& attached : m_Pool)
    {
        if (attached.m_pEntity == ent)
            Remove(attached);
    }
}

void CAttachedModels::UpdateAttachedModels()
{
    for (XCLAttachedModel& attached : m_Pool)
    {
        IXModel* const host = gm->pRender->GetModel(attached.m_pEntity->Number());
        const CInstance instance(attached.m_hInstance);

        // Without its tag a model rides on the host's origin.
        if (instance && host)
            instance.Place(TagTransform(*host, attached.m_nTag != NoHandle ? attached.m_nTag : OriginTag));
        // The elapsed time here is still that of the pass before. With a command time of 2 and a
        // life time of 5, emission stops one pass after 2 seconds are exceeded, and the element
        // goes once 5 are.
        if (attached.m_fElapsed > attached.m_fCommandTime)
            instance.StopEmitting();

        attached.m_fElapsed = g_Timer->m_fTime - attached.m_fStart;
        if (!instance || attached.m_fElapsed > attached.m_fLifeTime)
            Remove(attached);
    }
}

void CAttachedModels::Clear()
{
    for (XCLAttachedModel& attached : m_Pool)
        Remove(attached);
}

void CAttachedModels::Remove(XCLAttachedModel& attached)
{
    gm->pRender->FreeInstance(attached.m_hInstance);
    m_Pool.Release(&attached);
}

void CAttachedModels::Save(CMedia& media)
{
    SavePool(media, m_Pool, ArchiveAttachedModel);
}

void CAttachedModels::Load(CMedia& media)
{
    LoadRecords(media, ArchiveAttachedModel, [this](XCLAttachedModel& record) {
        // The frame clock does not come back with a saved game.
        record.m_fStart = g_Timer->m_fTime - record.m_fElapsed;
        // A record without an entity is left out, because the update asks the entity for its
        // number unchecked.
        if (record.m_pEntity)
            AddToPool(m_Pool, record);
    });
}
