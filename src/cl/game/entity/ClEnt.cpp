// An entity's life and its step in every frame.

#include "cl/game/entity/ClEnt.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/EntityMarks.h"
#include "cl/game/entity/Ragdoll.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Main.h"
#include "shared/engine/ReferenceModel.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

constexpr CClEnt::AnimStates NoAnimations{XReferenceModel::NoAnimation, XReferenceModel::NoAnimation};

// The cap on the speed that UpdateMotion passes on, so that a sudden jump does not smear the model
// without limit.
constexpr float MaxMotionSpeed = 1500;
constexpr float FlameInterval = 0.3f;

} // namespace

CClEnt::CClEnt() : CClEnt(CClientEntity{}) {}

CClEnt::CClEnt(const CClientEntity& record)
    : CClientEntity(record), m_vOrigin(record.m_Current.origin), m_eAngles(record.m_Current.angles),
      m_aAnim(NoAnimations), m_aPreviousAnim(NoAnimations)
{
}

// One-shot sounds are stopped here, unlike in the assignment and Replace, where they are only
// forgotten and play out.
CClEnt::~CClEnt()
{
    for (int slot = 0; slot < NumSoundSlots; ++slot)
        StopSound(ESoundSlot{slot});
    StopEntitySound();
    RemoveMarks();
}

CClEnt& CClEnt::operator=(CClEnt&&) noexcept = default;

// The loop is stopped before m_Loop is reset, because the reset forgets its channel and nothing
// could stop it afterwards. The one-shot slots are cleared without being stopped, which lets them
// play out.
CClEnt& CClEnt::operator=(const CClientEntity& record)
{
    RemoveMarks();
    StopEntitySound();

    CClientEntity::operator=(record);
    m_Loop = {};
    m_Sounds.m_aSlots = {};
    m_vOrigin = m_Current.origin;
    m_eAngles = m_Current.angles;
    m_aPreviousAnim = m_Previous.anim;
    return *this;
}

// The loop and the marks are released first, since the move then overwrites the members that hold
// them. The ragdoll goes with the move. The destructor that runs is the temporary's, whose sound
// slots are empty, so no sound of this entity is cut off.
void CClEnt::Replace(const CClientEntity& record)
{
    StopEntitySound();
    RemoveMarks();
    *this = CClEnt(record);
}

IXModelInstance* CClEnt::Instance() const
{
    return m_Current.HasModel() ? gm->pRender->GetInstance(m_Current.model) : nullptr;
}

XBBox CClEnt::WorldBBox() const
{
    return m_Current.IsEnginePlaced() ? m_WorldBox : m_Current.box + m_vOrigin;
}

// An engine-placed box is moved so that its centre lies at zero: 10 to 30 on an axis becomes -10
// to 10. It is therefore relative to the box's centre and not to m_vOrigin.
XBBox CClEnt::LocalBBox() const
{
    return m_Current.IsEnginePlaced() ? m_WorldBox + -m_WorldBox.Center() : m_Current.box;
}

void CClEnt::Suspend()
{
    if (gm->pIsPaused())
        return;

    CClientEntity::Suspend();
    PauseEntitySound();
    // What is playing plays out where it is.
    for (CEntitySound& slot : m_Sounds.m_aSlots)
    {
        if (slot.m_hChannel != NoChannel)
            slot = {};
    }
    g_pCLFX->SpawnEffect(this, EEntityEffect::Own, XCLFXManager::NoParam, XCLFXManager::EEntityMode::Suspended);
}

void CClEnt::Resume()
{
    CClientEntity::Resume();
    // Think measures the next velocity from m_vOrigin, so a stale position would show up as a
    // sudden leap.
    m_vOrigin = m_Current.origin;
    m_eAngles = m_Current.angles;
    g_pCLFX->SpawnEffect(this, EEntityEffect::Own, XCLFXManager::NoParam, XCLFXManager::EEntityMode::Start);
}

// The overlays are cleared before the raw data is parsed, so that what the new data sets survives.
void CClEnt::OnNewFrame(int size, const uint8_t* data)
{
    // An overlay lasts only as long as the raw data repeats it.
    for (IXModelAnimState& anim : m_Current.anim)
        anim.m_nOverlayAnimation = NoOverlay;

    if (Has(EEntityFlag::HasRawData))
        ParseRawData(size, data);
    if (m_pRagdoll)
        m_pRagdoll->OnNewFrame();
}

void CClEnt::Validate()
{
    if (m_Baseline.loopSound == NoHandle)
        StopEntitySound();

    m_vOrigin = m_Current.origin;
    m_eAngles = m_Current.angles;
    m_aAnim[0] = m_Current.anim[0];
    if (Has(EEntityFlag::SecondChannel))
        m_aAnim[1] = m_Current.anim[1];
}

void CClEnt::Kill()
{
    if (m_pRagdoll)
        m_pRagdoll->Forget();
    RemoveMarks();
}

void CClEnt::Think()
{
    // Kept before Lerp moves m_vOrigin; the difference is the way covered in this frame.
    const XVec3 previousOrigin = m_vOrigin;
    Lerp();
    UpdateMotion(previousOrigin);
    m_fLastThinkTime = g_Timer->m_fTime;

    if (!Has(EEntityFlag::NoAnimCommands))
        ExecuteAnimCommands();
    ProcessLocalEffects();

    // The marks lie on the triangles of the model that it had.
    if (m_Current.model != m_Previous.model)
        RemoveMarks();

    if (snd_on->IsSet() && !g_video_started->IsSet())
        g_pCEM->AddSound(this);
}

/// The velocity, as long as its part across the view: that is how far the renderer smears the model.
void CClEnt::UpdateMotion(const XVec3& previousOrigin)
{
    // Zeroed first, so every early return below leaves the model without smear. A frame time of 0
    // must return before the division.
    m_vMotion = {};
    const float frameTime = g_Timer->m_fFrameTime;
    if (!(m_Current.renderFlags & RenderFlag::Motion) || frameTime <= 0)
        return;

    const XVec3 velocity = (m_vOrigin - previousOrigin) * (1 / frameTime);
    const float speed = velocity.Length();
    if (!(speed > 0))
        return;

    const float limitedSpeed = std::min(speed, MaxMotionSpeed);
    const XVec3 limited = velocity * (limitedSpeed / speed);
    const XVec3 inView = g_pCEM->m_View.m_Viewer.m_mView.RotateVector(limited);
    // The factor is the share of the motion that lies across the view. With a limited speed of
    // 1500, of which 900 is sideways and 1200 in depth, it is 900 / 1500 = 0.6, and the vector
    // becomes 900 long but keeps its direction in the world.
    m_vMotion = limited * (std::sqrt(Square(inView.x) + Square(inView.y)) / limitedSpeed);
}

void CClEnt::FlameRequest()
{
    if (g_Timer->m_fTime <= m_fLastFlameTime + FlameInterval)
        return;
    m_fLastFlameTime = g_Timer->m_fTime;
    g_pCLFX->SpawnEffect(EEffect::ShootFlamethrower, ClientEffectKey, {.m_pOwner = this});
}
