/*
 * Runs whirlwinds that live only as long as reports about them keep coming. AddOrUpdate finds the
 * storm by its key or starts one, and UpdateState sets its idle time back to zero. UpdateStorms
 * ages each storm, lets one without reports play out, and returns it to the pool when its model
 * instance has finished.
 */
#include "cl/vid/fx/families/Storms.h"

#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/Rubble.h"
#include "cl/vid/fx/common/Archiving.h"
#include "cl/vid/fx/common/Dice.h"
#include "cl/vid/fx/common/Instance.h"
#include "cl/vid/fx/common/LoopingChannel.h"
#include "shared/engine/Resources.h"
#include "shared/game/EntityNumber.h"
#include "shared/system/Numeric.h"

namespace
{

int StormSound()
{
    return g_pCLFX->Sounds()[EEffectSound::Tornado];
}

void ThrowDebris(const XVec3& origin)
{
    // The axis outweighs the random part, so pieces fly mostly upwards.
    const XVec3 direction = (AxisY + RandSignedVector() * 0.2f).getNormalized();
    const bool brick = Rand() % 2 != 0;
    XCLEffectParams piece{
        .m_vOrigin = origin, .m_vDir = Fling(direction, 10000, 10000), .m_nParam = ToUnderlying(EBrickModel::Second)};
    if (!brick)
    {
        piece.m_Angles = {0, 0, 5};
        // Half of all pieces are bricks; one in sixteen is Big and the other seven are Earth.
        piece.m_nParam = ToUnderlying(Rand() % 8 == 0 ? ERubble::Big : ERubble::Earth);
    }
    g_pCLFX->SpawnEffect(brick ? EEffect::Brick : EEffect::EarthPiece3, ClientEffectKey, piece);
}

void ArchiveStorm(CMedia& media, XStormElement& storm)
{
    // Save and Load both go through this function, so a field added here is written and read in
    // the same place of the record.
    media.ArchiveAll(storm.m_nKey, storm.m_vPos, storm.m_fStrength, storm.m_fIdle, storm.m_fFade, storm.m_fBoltTimer,
                     storm.m_hInstance);
    media.ArchiveAs<uint32_t>(storm.m_hChannel);
}

} // namespace

void XStormElement::Create(uint32_t key, int model)
{
    m_nKey = key;
    m_hInstance = gm->pRender->CreateInstance(model);
    m_hChannel = CLoopingChannel::Start(StormSound());
}

void XStormElement::UpdateState(const XVec3& pos, float strength)
{
    m_fIdle = 0;
    m_vPos = pos;
    m_fStrength = strength;

    const CInstance instance(m_hInstance);
    instance.Aim(m_vPos, AxisY);
    instance.Send(EInstanceCommand::SetEmitterSize, XVec3::All(m_fStrength));
    CLoopingChannel(m_hChannel).Move(m_vPos);
}

bool XStormElement::Update()
{
    const float step = G_FrameStep();
    m_fIdle += step;
    // A fade of zero or more means that the storm has stopped: it counts the seconds since then
    // and throws no more debris.
    if (m_fFade >= 0)
    {
        m_fFade += step;
    }
    else if ((m_fBoltTimer -= step) < 0)
    {
        // Each update throws one piece at most. With steps of 0.015 s the timer goes from 0.02 to
        // 0.005 and then below zero, so a piece flies in every second update.
        m_fBoltTimer = 0.02f;
        ThrowDebris(m_vPos);
    }

    // A stopped storm has lost its key, so no report for its entity resets the idle time. Stop
    // therefore runs on every further update, which is what lowers the sound.
    if (m_fIdle > 0.33f)
        Stop();
    return CInstance(m_hInstance).IsPlaying();
}

void XStormElement::Stop()
{
    // A later report for the entity starts a new storm.
    m_nKey = NoEntity;
    if (m_fFade < 0)
        m_fFade = 0;

    CInstance(m_hInstance).StopEmitting();
    if (m_fFade < 1)
        CLoopingChannel(m_hChannel).SetLevel(StormSound(), 1 - m_fFade);
}

void XStormElement::Delete()
{
    if (m_hInstance != NoHandle)
        gm->pRender->FreeInstance(m_hInstance);
    // Clearing the handle keeps a second Delete from freeing the instance again.
    m_hInstance = NoHandle;
    CLoopingChannel(m_hChannel).Stop();
}

void CStorms::Precache()
{
    m_nStormModel = gm->pResources->PrecacheModel("mifs/sfx/storm_fx.mif");
}

void CStorms::AddOrUpdate(uint32_t key, const XVec3& pos, float strength)
{
    for (XStormElement& storm : m_Pool)
    {
        if (storm.m_nKey == key)
            return storm.UpdateState(pos, strength);
    }

    // If the pool has no element to give, this report is lost and the next one tries again.
    if (XStormElement* const storm = m_Pool.AllocateFresh())
    {
        storm->Create(key, m_nStormModel);
        // Create sets no position, so the first report has to be applied at once.
        storm->UpdateState(pos, strength);
    }
}

void CStorms::UpdateStorms()
{
    for (XStormElement& storm : m_Pool)
    {
        if (!storm.Update())
            Remove(storm);
    }
}

void CStorms::Clear()
{
    for (XStormElement& storm : m_Pool)
        Remove(storm);
}

void CStorms::Remove(XStormElement& storm)
{
    storm.Delete();
    m_Pool.Release(&storm);
}

void CStorms::Save(CMedia& media)
{
    SavePool(media, m_Pool, ArchiveStorm);
}

void CStorms::Load(CMedia& media)
{
    LoadRecords(media, ArchiveStorm, [this](const XStormElement& record) { AddToPool(m_Pool, record); });
}
