// The effects' part of a saved game. Instances and channels are saved as the engine's numbers, and every list comes
// back in the opposite order.

#include "cl/game/ClEntManager.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/KindTable.h"
#include "cl/vid/fx/common/Archiving.h"
#include "cl/vid/fx/families/AttachedModels.h"
#include "cl/vid/fx/families/ScreenEffects.h"
#include "cl/vid/fx/families/Storms.h"
#include "cl/vid/fx/families/Weather.h"
#include "shared/system/Numeric.h"

namespace
{

/// A texture goes by its name.
void ArchiveShader(CMedia& media, int32_t& shader)
{
    TShortText name;
    if (media.IsWriting())
        name = gm->pDraw2D->GetTextureName(shader);
    media.Archive(name);
    if (media.IsLoading())
        shader = name.IsEmpty() ? NoHandle : LoadShader(name.c_str());
}

void ArchiveEffect(CMedia& media, XCLEffect& fx)
{
    media.ArchiveAll(fx.m_nID, fx.m_nKey);
    ArchiveEntity(media, fx.m_pOwner);
    media.ArchiveAll(fx.m_vOrigin, fx.m_vDir, fx.m_Angles, fx.m_fAge, fx.m_fEndTime, fx.m_nParam, fx.m_nParam2,
                     fx.m_fParam, fx.m_vParam);
    for (int slot = 0; slot < XCLEffect::NumSlots; ++slot)
    {
        media.Archive(fx.m_hInstances[slot]);
        ArchiveShader(media, fx.m_hShaders[slot]);
    }
    media.Archive(fx.m_fAux);
}

} // namespace

void XCLFXManager::Archive(CMedia& media)
{
    uint32_t overlayMode = ToUnderlying(m_pScreen->OverlayMode());
    uint32_t rage = m_nRage.ToBits();

    m_pWeather->ArchiveRain(media);
    media.Mark("XCLFXManager");
    media.ArchiveAll(m_fTime, overlayMode, m_fVideoStep, rage);

    if (media.IsWriting())
    {
        SavePool(media, *m_pEffects, ArchiveEffect);
        m_pAttachedModels->Save(media);
        m_pStorms->Save(media);
        return;
    }

    // The overlay mode read stays unused: a loaded game starts without one.
    m_nRage = {};
    KillThemAll();
    LoadEffects(media);
    RestartEntityEffects();
    m_pAttachedModels->Load(media);
    m_pStorms->Load(media);
    for (const ERage bit : {ERage::Berserk, ERage::Sniper, ERage::ZornDamage})
    {
        if (TFlags<ERage>::FromBits(rage).Has(bit))
            SetRage(bit);
    }
}

void XCLFXManager::LoadEffects(CMedia& media)
{
    LoadRecords<XCLEffect>(media, ArchiveEffect, [this](const XCLEffect& record) {
        XCLEffect* const fx = IsEffectKind(record.m_nID) ? AddToPool(*m_pEffects, record) : nullptr;
        if (!fx)
            return;

        // An effect ends by having its end time set to 0, which a negative age would outlive.
        fx->m_fAge = std::max(fx->m_fAge, 0.0f);
        fx->m_pCalls = &m_EffectCalls[fx->m_nID];
        fx->m_pCalls->Precache();
        fx->m_pCalls->AfterLoad(*fx);
    });
}

void XCLFXManager::RestartEntityEffects()
{
    for (int number = g_pCEM->First(); number != -1; number = g_pCEM->GetNext(number))
    {
        const CClEnt* const ent = g_pCEM->Ent(number);
        if (!ent->IsSuspended())
            StartOwnEffect(ent);
    }
}
