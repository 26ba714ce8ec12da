/*
 * Spreads puddles on floors and hands them to the renderer as triangle fans. Spawn sets up an
 * element, and each UpdateBloodPools pass lets the growing ones spread by the time since their
 * last step. All fans of a pass share one vertex array. A pool is handed over as settled in the
 * single pass in which its growth ends, and is skipped from then on.
 */
#include "cl/vid/fx/families/BloodPools.h"

#include "shared/system/Color.h"
#include "shared/system/Numeric.h"
#include "shared/system/Random.h"
#include "shared/system/SysTimer.h"

#include <algorithm>

// Sets only part of the element and counts on a fresh one for the rest: zero sizes and age, and
// m_bGrowing true.
void XCLBloodPool::Start(const XVec3& center, const XVec3& normal, float maxRadius)
{
    m_vCenter = center;
    m_fMaxRadius = maxRadius;
    m_fStartTime = g_Timer->m_fTime;
    m_fSpreadRate = FloatRandRng(200, 50);

    const XVec3 tangent = TangentOf(normal);
    const XVec3 bitangent = Cross(normal, tangent);
    for (int i = 0; i < NumRimPoints; ++i)
    {
        const auto [sin, cos] = SinCos(static_cast<float>(i) * 6.28319f / NumRimPoints);
        m_vRing[i] = tangent * sin + bitangent * cos;
    }

    // Equals normal * normal.y - AxisY, which points down the slope and is zero on a level floor.
    // For the normal (0.6, 0.8, 0) it is (0.48, -0.36, 0). The lobes aim against it, as a bulge
    // lies opposite its direction.
    const XVec3 downhill = Cross(Cross(AxisY, normal), normal);
    for (XCLBloodLobe& lobe : m_Lobes)
    {
        lobe.m_fNarrow = static_cast<float>(1 / (0.5 + 0.5 * FloatRand()));
        lobe.m_fGrowth = FloatRandRng(50, 50);
        lobe.m_vDir = (XVec3{-FloatRand_bx2(), 0, -FloatRand_bx2()} - downhill * 4).getNormalized();
    }
}

void XCLBloodPool::Grow()
{
    const float age = g_Timer->m_fTime - m_fStartTime;
    // Growth slows as the pool fills: at half the maximum radius a second counts as half a second.
    const float step = (age - m_fAge) * (1 - SafeDivide(m_fRadius, m_fMaxRadius));
    m_fAge = age;

    for (XCLBloodLobe& lobe : m_Lobes)
        lobe.m_fSize += lobe.m_fGrowth * step;

    for (int i = 0; i < NumRimPoints && m_bGrowing; ++i)
    {
        // A lobe adds its full size straight opposite its direction and nothing beyond about 47
        // degrees from there, or 33 when m_fNarrow is 2.
        float bulge = 0;
        for (const XCLBloodLobe& lobe : m_Lobes)
            bulge +=
                std::max(0.0f, (1 - (1 + Dot(lobe.m_vDir, m_vRing[i])) * 3.14159f * lobe.m_fNarrow) * lobe.m_fSize);

        m_fSpread[i] += m_fSpreadRate * step;
        // Rim points that lie downhill have a negative y and reach further: -0.2 gives 1.2 times
        // the distance.
        m_fRim[i] = (m_fSpread[i] + bulge) * (1 - m_vRing[i].y);
        m_fRadius = std::max(m_fRadius, m_fRim[i]);
        // The slowing growth would only creep towards the limit, so the pool settles at about 95
        // percent of it. The first rim point to get there ends the loop, and the points after it
        // keep their last distance.
        m_bGrowing = m_fRim[i] * 1.05f < m_fMaxRadius;
    }
}

void XCLBloodPool::BuildFan(std::span<XPolyVert, BloodPoolVertexCount> fan) const
{
    fan[0] = {m_vCenter, ColorWhite, 0.5f, 0.5f};
    for (int i = 0; i < NumRimPoints; ++i)
        fan[i + 1] = {m_vCenter + m_vRing[i] * m_fRim[i], ColorWhite, 0.5f, 0.5f};
}

void CBloodPools::Spawn(const XVec3& pos, const XVec3& normal, float size)
{
    constexpr float SteepestFloor = 0.707f;
    if (normal.y < SteepestFloor)
        return;
    if (XCLBloodPool* const pool = m_Pool.AllocateFresh())
        pool->Start(pos, normal, size);
}

void CBloodPools::UpdateBloodPools()
{
    // The engine draws pools with this texture, and expects to find it loaded.
    m_Shader.Get();

    int numFans = 0;
    const auto fanAt = [this](int index) {
        return std::span(m_Vertices).subspan(index * BloodPoolVertexCount).first<BloodPoolVertexCount>();
    };

    // Settled fans are written first and growing ones in a second loop, so that each kind lies in
    // one unbroken run for its render call. A pool yields at most one fan a pass, which the array
    // has room for.
    for (XCLBloodPool& pool : m_Pool)
    {
        if (!pool.m_bGrowing)
            continue;
        pool.Grow();
        if (!pool.m_bGrowing)
            pool.BuildFan(fanAt(numFans++));
    }
    const int numSettled = numFans;

    for (const XCLBloodPool& pool : m_Pool)
    {
        if (pool.m_bGrowing)
            pool.BuildFan(fanAt(numFans++));
    }

    if (numSettled > 0)
        gm->pRender->AddSettledPools(m_Vertices.data(), numSettled);
    if (numFans > numSettled)
        gm->pRender->DrawGrowingPools(fanAt(numSettled).data(), numFans - numSettled);
}
