#pragma once

#include "shared/engine/Sound.h"
#include "shared/engine/Types.h"
#include "shared/templates/FastStatic.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>

class CMedia;

/// A whirlwind, which the server keeps alive by reporting where it is.
struct XStormElement : TPoolLinks<XStormElement>
{
    static constexpr float Running = -1;

    void Create(uint32_t key, int model);
    void UpdateState(const XVec3& pos, float strength);
    /// False once it has played out.
    bool Update();
    /// Lets it play out; repeated, it fades the sound.
    void Stop();
    void Delete();

    uint32_t m_nKey = 0; ///< Its entity's number, until it stops.
    XVec3 m_vPos;
    float m_fStrength = 0;
    float m_fIdle = 0;         ///< Seconds since the last report.
    float m_fFade = Running;   ///< Seconds since it stopped.
    float m_fBoltTimer = 0.1f; ///< Seconds until the next piece of debris.
    int32_t m_hInstance = NoHandle;
    int32_t m_hChannel = NoChannel;
};

class CStorms
{
public:
    void Precache();
    void AddOrUpdate(uint32_t key, const XVec3& pos, float strength);
    void UpdateStorms();
    void Clear();

    void Save(CMedia& media);
    void Load(CMedia& media);

private:
    void Remove(XStormElement& storm);

    XFastStatic<XStormElement> m_Pool{32};
    int m_nStormModel = NoHandle;
};
