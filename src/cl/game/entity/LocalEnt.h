#pragma once

#include "shared/engine/Types.h"
#include "shared/system/Flags.h"
#include "shared/templates/FastStatic.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>

class CMedia;

/// How a local entity behaves. The values are saved.
enum class ELocalEntType : int32_t
{
    HitMarker,
    BloodDrop,
    Brass,
    SettlingSmoke,
    TrailSmoke,
    RisingSmoke,
    FastRisingSmoke,
    BeamPuff,
    BleedingGib,
    SmokingDebris,
    None,
};

enum class ELocalEntFlag : uint32_t
{
    Settled = 0x1,
};

/// A short-lived thing that only the client knows: a spent case, a drop of blood, a puff of smoke.
struct CLocalEnt : TPoolLinks<CLocalEnt>
{
    /// Gives every field but the links its default.
    void Initialize();
    /// Frees the model instance and forgets everything.
    void Finish();
    /// Makes it live from now for that many seconds.
    void SetLifetime(float seconds);
    /// Moves and draws it, or frees it when its time is over.
    void Think();
    void Archive(CMedia& media);

    ELocalEntType m_eType = ELocalEntType::None;
    TFlags<ELocalEntFlag> m_Flags;
    float m_fStartTime = 0; ///< Seconds of the frame clock.
    float m_fEndTime = 0;
    float m_fInvLifetime = 0;
    float m_fLastEmitTime = 0;
    float m_fSize = 0;
    int32_t m_hInstance = NoHandle; ///< Owned.
    int32_t m_hTexture = NoHandle;
    XVec3 m_vOrigin;
    XVec3 m_vVelocity;
    XEuler m_eAngles;
    float m_fSpare = 0;
};
