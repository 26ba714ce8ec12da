// What the manager does for the kinds: tracers, gibs, particle trails and the sound of a near miss.

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Dice.h"
#include "shared/engine/Main.h"
#include "shared/engine/Model.h"
#include "shared/engine/PlayerState.h"
#include "shared/engine/Sound.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"

namespace
{

// The numbers are fixed, because SpawnGibs casts its caller's integer to this type. A type outside
// the list is allowed and leaves the speed unscaled.
enum class EGibType
{
    Fast = 2,
    Slow = 3,
    Directed = 4
};

/// Milliseconds.
uint32_t RandFlyByPause()
{
    const int64_t least = cl_fly_by_min_time->GetInt();
    const int64_t most = cl_fly_by_max_time->GetInt();
    // Settings of 500 and 800 give at most 799. If the upper one is not above the lower, the
    // remainder would have no valid divisor, so a pause below 500 is used instead.
    return static_cast<uint32_t>(most > least ? least + Rand() % (most - least) : 300 + Rand() % 200);
}

} // namespace

void XCLFXManager::SpawnTracer(const XVec3& from, const XVec3& to, uint32_t color, float width, int style)
{
    SpawnTracer2(from, to, color, color, width, style);
}

// Colours and style are accepted but do not reach the effect. The direction is the whole way from
// start to end, not a unit vector, and m_Angles carries three plain numbers with the width first.
void XCLFXManager::SpawnTracer2(const XVec3& from, const XVec3& to, uint32_t, uint32_t, float width, int)
{
    SpawnEffect(EEffect::Tracer, ClientEffectKey,
                {.m_vOrigin = from, .m_vDir = to - from, .m_Angles = {width, 3000, 100000}, .m_nParam = 100});
}

void XCLFXManager::SpawnGibs(int type, const XCLEffectParams* params)
{
    constexpr int Gibs = 7, DirectedGibs = 2;

    XCLEffectParams gib = params ? *params : XCLEffectParams{};
    // Worked out before the loop, which overwrites m_vDir with each piece's own velocity.
    const XVec3 push = gib.m_vDir.getNormalized() * 18000;
    gib.m_nParam = type;

    for (int i = 0; i < Gibs; ++i)
    {
        gib.m_vDir = Fling(RandDirection(), 10000, 5000);
        switch (EGibType{type})
        {
        case EGibType::Fast:
            gib.m_vDir *= 2;
            break;
        case EGibType::Slow:
            gib.m_vDir *= 0.3f;
            break;
        case EGibType::Directed:
            // Directed gibs stop after two pieces, the other types after seven.
            if (i == DirectedGibs)
                return;
            gib.m_vDir = gib.m_vDir * 0.5f + push;
            break;
        }
        SpawnEffect(EEffect::GibPiece, ClientEffectKey, gib);
    }
}

// Moves one emitter along the line and shares the frame's time among its stops. A length of 92
// with a step of 10 gives 10 puffs, at 0, 10 and so on to 90, each with a tenth of the time.
void XCLFXManager::ParticleTrail(IXModelInstance* particles, const XVec3& from, const XVec3& to, float step)
{
    constexpr int MaxPuffs = 30;
    if (!particles || step <= 0)
        return;

    const float length = Distance(from, to);
    const int puffs = ToInt(length / step + 1);
    // A trail that needs more than 30 puffs is dropped whole, not shortened.
    if (puffs == 0 || puffs > MaxPuffs)
        return;

    const float slice = G_FrameStep() / static_cast<float>(puffs);
    const XVec3 stride = Direction(from, to) * step;
    XVec3 position = from;
    float travelled = 0;
    // The test comes last, so a trail of no length still gets one puff.
    do
    {
        particles->SetTransform(position);
        particles->Command(EInstanceCommand::Emit, slice);
        position += stride;
        travelled += step;
    } while (travelled < length);
}

void XCLFXManager::PlayFlyBySound(const CPlayerState& player, const XVec3& from, const XVec3& to)
{
    const uint32_t now = g_Timer->m_dwTime;
    const float range = cl_fly_by_distance->GetFloat();
    const float length = Distance(from, to);
    // A range below 1 switches the sound off. This and the length test also keep the divisions
    // below away from zero.
    if (now < m_nNextFlyBy || range < 1 || gm->pIsPaused() || length < 0.01f)
        return;

    const XVec3 direction = (to - from) / length;
    const float along = Dot(player.Eye() - from, direction);
    if (along < -range || along > length + range)
        return;

    // The closest misses are silent, and the volume grows with the distance.
    const float miss = Distance(player.Eye(), from + direction * along);
    // With a range of 100, a miss by 50 plays at 0.25, while one by 30 gives 0.09 and stays
    // silent.
    const float volume = Square(miss / range);
    if (miss < range && volume > 0.1f)
    {
        gm->pSound->PlaySound3D(m_Sounds[EEffectSound::FlyBy], &g_vNull, ESoundFlags::AtListener, volume);
        // Only a sound that was played starts the pause.
        m_nNextFlyBy = now + RandFlyByPause();
    }
}
