/*
 * Runs the short-lived client entities: drifting smoke and blood, tumbling cases and gibs, burning
 * debris. Each frame Think drops an entity whose time is up, and otherwise lets the behaviour for
 * its type draw and move it and answer whether it goes on. Behaviours may spawn further entities
 * from the same pool, which can reuse the very record in hand, so they check the type again
 * afterwards. Saving keeps times relative to the clock and textures by name.
 */
#include "cl/game/entity/LocalEnt.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/WorldTrace.h"
#include "shared/system/Color.h"
#include "shared/system/Media.h"
#include "shared/system/Print.h"
#include "shared/system/Random.h"
#include "shared/system/SysTimer.h"

#include <cmath>

// Each behaviour answers whether the entity lives on.

namespace
{

constexpr float EmitInterval = 0.08f;
constexpr float AirDrag = 0.8f; ///< What is left of a velocity after each frame, however long.
// The upward part of a unit normal, so slopes up to about 25 degrees count as a floor.
constexpr float MinFloorNormal = 0.9f;

/// How a sprite that meets nothing moves and fades.
struct TDrift
{
    float m_fNearLimit; ///< Closer to the eye it would fill the screen, and is dropped.
    float m_fOpacity;
    float m_fDrag;
    float m_fLift;
    float m_fGrowth;
};

// A near limit of 0 never drops a sprite, as no squared distance is below zero. A negative lift
// pulls down, and a drag of 1 leaves the velocity whole.
constexpr TDrift BloodDrift{0, 96, AirDrag, -10000, 1000};
constexpr TDrift TrailDrift{1500, 96, AirDrag, -2000, 1000};
constexpr TDrift RisingDrift{1000, 128, 1, 100, 1000};
constexpr TDrift FastRisingDrift{1000, 128, 1, 4000, 2500};

bool HasHit(const TXTraceResult& trace)
{
    // A fraction of 1 means that the trace went the whole way.
    return trace.m_fFraction != 1;
}

bool IsSettled(const CLocalEnt& ent)
{
    return ent.m_Flags.Has(ELocalEntFlag::Settled);
}

bool IsNearEye(const CLocalEnt& ent, float distance)
{
    return DistanceSquared(ent.m_vOrigin, g_pCEM->m_View.m_vEye) < Square(distance);
}

XVec3 NextPosition(const CLocalEnt& ent, float step)
{
    return ent.m_vOrigin + ent.m_vVelocity * step;
}

// Grants at most one turn per call and does not catch up on lost time. With frames of 0.03 seconds
// every third one emits; a frame of 0.2 seconds still emits once.
bool TakeEmitTurn(CLocalEnt& ent)
{
    if (g_Timer->m_fTime - ent.m_fLastEmitTime <= EmitInterval)
        return false;
    ent.m_fLastEmitTime = g_Timer->m_fTime;
    return true;
}

void Draw(const CLocalEnt& ent, uint32_t color)
{
    gm->pDraw2D->DrawBillboard(ent.m_hTexture, ent.m_vOrigin, ent.m_fSize, ent.m_fSize, color);
}

void DrawFading(const CLocalEnt& ent, float opacity)
{
    // Opacity falls in a straight line to zero at the end time. With an opacity of 96, a lifetime
    // of 2 seconds and 0.5 left, alpha is 0.5 * 96 * 0.5 = 24. Think has already dropped entities
    // past their end, so it does not turn negative.
    Draw(ent, WithAlpha(ColorWhite, ToInt((ent.m_fEndTime - g_Timer->m_fTime) * opacity * ent.m_fInvLifetime)));
}

void DrawDebugBox(const CLocalEnt& ent, float half)
{
    if (cl_debug_showhits->IsSet())
        gm->pDraw2D->DrawBox(XBBox::Around(ent.m_vOrigin, half), ColorWhite);
}

void Move(CLocalEnt& ent, const TDrift& drift, float step)
{
    ent.m_vOrigin = NextPosition(ent, step);
    // Drag comes before lift. Rising at 100 with a drag of 0.8 and a lift of -10000, a step of
    // 0.02 gives 80 - 200 = -120. The position above still used the old velocity.
    ent.m_vVelocity = (ent.m_vVelocity * drift.m_fDrag).Raised(drift.m_fLift * step);
}

bool Drift(CLocalEnt& ent, const TDrift& drift, float step)
{
    if (IsNearEye(ent, drift.m_fNearLimit))
        return false;
    DrawFading(ent, drift.m_fOpacity);
    Move(ent, drift, step);
    ent.m_fSize += drift.m_fGrowth * step;
    return true;
}

/// Drifts as a trail does until it meets something, and then mostly stays there.
bool DriftAndSettle(CLocalEnt& ent, float step)
{
    DrawFading(ent, TrailDrift.m_fOpacity);
    ent.m_fSize += TrailDrift.m_fGrowth * step;
    // A settled puff goes on growing and fading above, but no longer traces or moves.
    if (IsSettled(ent))
        return true;

    if (!HasHit(TraceWorld(ent.m_vOrigin, NextPosition(ent, step), ETraceMask::Solid)))
    {
        Move(ent, TrailDrift, step);
        return true;
    }
    ent.m_vVelocity = {};
    ent.m_Flags.Set(ELocalEntFlag::Settled);
    // Drawn once, in the frame of the hit. A puff that passes stays until its lifetime ends.
    return FloatRand() >= 0.3f;
}

bool SwellBeamPuff(CLocalEnt& ent)
{
    if (IsNearEye(ent, 100))
        return false;
    DrawFading(ent, 255);
    DrawDebugBox(ent, 150);
    // Grows by frames rather than by time: 100, 120, 144.
    ent.m_fSize *= 1.2f;
    return true;
}

bool FlySmoking(CLocalEnt& ent, float step)
{
    Draw(ent, ColorRed);
    // If the puff takes over this record, the answer below has to be true, or Think would free the
    // new puff.
    if (TakeEmitTurn(ent))
        g_pCEM->AddTrail(ELocalEntType::TrailSmoke, ent.m_vOrigin, "textures/sfx/white_smoke", 100, 1);
    // In a full pool the puff may have taken this very record.
    if (ent.m_eType != ELocalEntType::SmokingDebris)
        return true;

    const XVec3 next = NextPosition(ent, step);
    if (HasHit(TraceWorld(ent.m_vOrigin, next, ETraceMask::Solid)))
        return false;
    ent.m_vOrigin = next;
    ent.m_vVelocity.y -= 5000 * step;
    return true;
}

// Models that bounce.

/// Places the model of an entity that still moves; null for any other.
IXModelInstance* PlaceMovingModel(const CLocalEnt& ent)
{
    // Null makes the callers stop, so a settled model costs no more traces and keeps the last
    // transform it was given.
    IXModelInstance* const model =
        IsSettled(ent) || ent.m_hInstance == NoHandle ? nullptr : gm->pRender->GetInstance(ent.m_hInstance);
    if (model)
        model->SetTransform(ent.m_vOrigin, ent.m_eAngles);
    return model;
}

void Fall(CLocalEnt& ent, const XVec3& to, float gravity, float step)
{
    ent.m_vOrigin = to;
    ent.m_vVelocity.y -= gravity * step;
}

/// On a floor it either comes to lie flat, which is the answer, or loses half its speed.
bool TrySettle(CLocalEnt& ent, const XVec3& normal, float step)
{
    if (normal.y < MinFloorNormal)
        return false;

    const XVec3& velocity = ent.m_vVelocity;
    // It rests when the frame is longer than 0.05 seconds, when it hardly moves up or down, or,
    // below a speed of 1000, by chance. A fall straight down at 2400 in a short frame meets none
    // of these, so it is halved to 1200 and the caller bounces it.
    const bool settles =
        step > 0.05f || std::abs(velocity.y) < 100 || (velocity.LengthSquared() < Square(1000) && FloatRand() > 0.7f);
    if (!settles)
    {
        ent.m_vVelocity *= 0.5f;
        return false;
    }
    // The cross product with a random vector lies in the plane of the floor, which gives a flat
    // pose with a random heading.
    ent.m_eAngles = Cross(normal, XVec3{FloatRand(), FloatRand(), FloatRand()}).ToEuler();
    ent.m_Flags.Set(ELocalEntFlag::Settled);
    return true;
}

void BounceOff(CLocalEnt& ent, const TXTraceResult& trace)
{
    if (trace.IsValidHit())
        ent.m_vVelocity = Reflect(ent.m_vVelocity, trace.m_vNormal);
}

void TumbleBrass(CLocalEnt& ent)
{
    constexpr float gravity = 10000;
    IXModelInstance* const model = PlaceMovingModel(ent);
    if (!model)
        return;

    // The tens of the variable say whether cases meet the world.
    const float step = G_FrameStep();
    // A value of 7 has no tens, so the case falls through everything until its time is up; 12 has
    // one, so it is traced and can bounce.
    if (cl_fx_dropshells->GetInt() / 10 <= 0)
        return Fall(ent, NextPosition(ent, step), gravity, step);

    const TXTraceResult trace = TraceWorld(ent.m_vOrigin, NextPosition(ent, step), ETraceMask::Particles);
    if (!HasHit(trace))
        return Fall(ent, trace.m_vEnd, gravity, step);

    // Must come before TrySettle, which may halve the velocity that the sound is chosen by.
    g_pCEM->PlayBrassSound(ent.m_vOrigin, ent.m_vVelocity.LengthSquared());
    // PlaceMovingModel passes over a settled entity from the next frame on, so the final pose has
    // to be set now.
    if (TrySettle(ent, trace.m_vNormal, step))
        return model->SetTransform(ent.m_vOrigin, ent.m_eAngles);

    ent.m_eAngles.pitch = 90 * SignedRand();
    ent.m_eAngles.yaw = 90 * SignedRand();
    BounceOff(ent, trace);
}

void TumbleGib(CLocalEnt& ent, float step)
{
    IXModelInstance* const model = PlaceMovingModel(ent);
    if (!model)
        return;

    if (TakeEmitTurn(ent))
        g_pCEM->BloodSpurt(ent.m_vOrigin, 100);
    // In a full pool the drop may have taken this very record.
    if (ent.m_eType != ELocalEntType::BleedingGib)
        return;

    const XVec3 next = NextPosition(ent, step);
    const TXTraceResult trace = TraceWorld(ent.m_vOrigin, next, ETraceMask::Particles);
    if (!HasHit(trace))
        return Fall(ent, trace.m_vEnd, 20000, step);

    // Repeats just the vertical part of the move, to tell ground below from a wall met in flight.
    // Starting inside something solid counts as ground.
    const TXTraceResult vertical = TraceWorld(ent.m_vOrigin, ent.m_vOrigin.WithY(next.y), ETraceMask::Particles);
    const bool isGrounded = HasHit(vertical) || vertical.m_bStartSolid;
    // TrySettle is asked only on the ground, since it may halve the speed; off a wall the gib
    // bounces with all of it.
    if (!isGrounded || !TrySettle(ent, trace.m_vNormal, step))
        return BounceOff(ent, trace);

    // The gib stopped short of the surface, so it is set down on whatever lies within 10000 units
    // below.
    ent.m_vOrigin = TraceWorld(ent.m_vOrigin, ent.m_vOrigin.Raised(-10000), ETraceMask::Particles).m_vEnd;
    model->SetTransform(ent.m_vOrigin, ent.m_eAngles);
}

bool Behave(CLocalEnt& ent, float step)
{
    switch (ent.m_eType)
    {
    case ELocalEntType::HitMarker:
        DrawDebugBox(ent, 100);
        return true;
    case ELocalEntType::BloodDrop:
        return Drift(ent, BloodDrift, step);
    case ELocalEntType::Brass:
        TumbleBrass(ent);
        return true;
    case ELocalEntType::SettlingSmoke:
        return DriftAndSettle(ent, step);
    case ELocalEntType::TrailSmoke:
        return Drift(ent, TrailDrift, step);
    case ELocalEntType::RisingSmoke:
        return Drift(ent, RisingDrift, step);
    case ELocalEntType::FastRisingSmoke:
        return Drift(ent, FastRisingDrift, step);
    case ELocalEntType::BeamPuff:
        return SwellBeamPuff(ent);
    case ELocalEntType::BleedingGib:
        TumbleGib(ent, step);
        return true;
    case ELocalEntType::SmokingDebris:
        return FlySmoking(ent, step);
    // Breaks out to the message below and is freed, as is any value that the switch does not list.
    case ELocalEntType::None:
        break;
    }
    Logf(ELogLevel::Notice, "Bad local entity type: %d", ent.m_eType);
    return false;
}

/// The clock starts anew with every game, so a saved time counts from the moment of saving.
void ArchiveTime(CMedia& media, float& time)
{
    // An end time of 110 saved at clock 100 is stored as 10, and loaded at clock 5 it becomes 15.
    float fromNow = time - g_Timer->m_fTime;
    media.Archive(fromNow);
    if (media.IsLoading())
        time = fromNow + g_Timer->m_fTime;
}

void ArchiveTexture(CMedia& media, int32_t& texture)
{
    // A handle means nothing in another run, so the name is stored and the texture loaded again.
    // Without a name the handle is left as it was.
    TShortText name = media.IsWriting() ? gm->pDraw2D->GetTextureName(texture) : nullptr;
    media.Archive(name);
    if (media.IsLoading() && !name.IsEmpty())
        texture = gm->pDraw2D->LoadTexture(name.c_str());
}

} // namespace

// Clearing the whole record would also wipe the links that hold it in its pool, so they are put
// aside and restored. A model instance is not freed here; Finish does that first, while the handle
// is still known.
void CLocalEnt::Initialize()
{
    TPoolLinks& links = *this;
    const TPoolLinks kept = links;
    *this = {};
    links = kept;
}

void CLocalEnt::Finish()
{
    if (m_hInstance != NoHandle)
        gm->pRender->FreeInstance(m_hInstance);
    Initialize();
}

void CLocalEnt::SetLifetime(float seconds)
{
    m_fStartTime = g_Timer->m_fTime;
    m_fEndTime = m_fStartTime + seconds;
    // Kept so that fading multiplies instead of dividing each frame; 4 seconds give 0.25.
    m_fInvLifetime = SafeDivide(1, seconds);
}

void CLocalEnt::Think()
{
    // The time is tested first, so an expired entity is not drawn once more. Nothing may use the
    // record after it is freed.
    if (m_fEndTime < g_Timer->m_fTime || !Behave(*this, g_Timer->m_fFrameTime))
        g_pCEM->FreeLocalEntity(this);
}

// Serves both saving and loading, so the order of the calls is the layout of the data and must
// stay the same for both.
void CLocalEnt::Archive(CMedia& media)
{
    uint32_t flags = m_Flags.ToBits();
    media.ArchiveAll(m_eType, flags);
    // Matters when loading, where the call above has replaced the bits; when saving it puts back
    // the same value.
    m_Flags = TFlags<ELocalEntFlag>::FromBits(flags);

    ArchiveTime(media, m_fStartTime);
    ArchiveTime(media, m_fEndTime);
    media.ArchiveAll(m_fInvLifetime, m_fLastEmitTime, m_fSize, m_hInstance);
    ArchiveTexture(media, m_hTexture);
    media.ArchiveAll(m_vOrigin, m_vVelocity, m_eAngles, m_fSpare);
}
