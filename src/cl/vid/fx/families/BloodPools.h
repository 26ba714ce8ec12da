#pragma once

#include "cl/vid/fx/common/Drawing.h"
#include "shared/templates/FastStatic.h"

#include <array>
#include <span>

/// A bulge in a pool's rim.
struct XCLBloodLobe
{
    XVec3 m_vDir;        ///< The bulge lies on the opposite side.
    float m_fNarrow = 0; ///< 1 to 2.
    float m_fSize = 0;
    float m_fGrowth = 0; ///< Units a second.
};

/// A puddle that spreads, unevenly and downhill, until it nears its limit.
struct XCLBloodPool : TPoolLinks<XCLBloodPool>
{
    static constexpr int NumRimPoints = BloodPoolVertexCount - 1;

    void Start(const XVec3& center, const XVec3& normal, float maxRadius);
    void Grow();
    void BuildFan(std::span<XPolyVert, BloodPoolVertexCount> fan) const;

    XVec3 m_vCenter;
    std::array<XVec3, NumRimPoints> m_vRing; ///< The rim points' directions.
    std::array<XCLBloodLobe, 8> m_Lobes;
    std::array<float, NumRimPoints> m_fRim{};    ///< Their distances.
    std::array<float, NumRimPoints> m_fSpread{}; ///< The same without lobes and slope.
    float m_fStartTime = 0;                      ///< Seconds of the frame clock.
    float m_fAge = 0;
    bool m_bGrowing = true;
    float m_fMaxRadius = 0;
    float m_fRadius = 0;
    float m_fSpreadRate = 0;
};

/// A pool that has settled is the engine's to draw, but keeps its element until the level ends.
class CBloodPools
{
public:
    void Spawn(const XVec3& pos, const XVec3& normal, float size);
    void UpdateBloodPools();
    void Clear() { m_Pool.Initialize(); }

private:
    static constexpr int Capacity = 128;

    XFastStatic<XCLBloodPool> m_Pool{Capacity};
    CLazyShader m_Shader{"textures/marks/blood10"};
    std::array<XPolyVert, Capacity * BloodPoolVertexCount> m_Vertices;
};
