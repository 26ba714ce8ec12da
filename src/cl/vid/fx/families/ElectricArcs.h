#pragma once

#include "cl/vid/fx/common/Drawing.h"
#include "shared/templates/FastStatic.h"
#include "shared/xmath/Vec3.h"

#include <array>
#include <cstdint>

/// The blue of most arcs.
constexpr uint32_t ArcColor = 0xFF5070B0;

/// A crackling band of light between two points.
class XElectroElement : public TPoolLinks<XElectroElement>
{
public:
    static constexpr int MaxPoints = 32;

    /// Lays the path, bent towards `mid` when that is given. A held arc may be laid anew in every frame.
    void Make(const XVec3& from, const XVec3& to, const XVec3* mid, float jitterScale, float widthScale,
              uint32_t color);

private:
    friend class CElectricArcs;

    static constexpr float Held = 1e30f;

    struct XPoint
    {
        XVec3 m_vPos;
        XVec3 m_vJitter;
    };

    void Start(int points);
    void Update(int bandShader, int flareShader) const;
    void DrawCopy(int copy, int bandShader, int flareShader, float time, int alpha) const;

    XVec3 m_vFrom;
    XVec3 m_vTo;
    float m_fStartTime = 0;
    float m_fLifeTime = 0; ///< Seconds of the frame clock.
    std::array<XPoint, MaxPoints> m_Points;
    float m_fPhase = 0;
    float m_fJitterScale = 0;
    float m_fWidthScale = 0;
    int m_nPoints = 0; ///< 0 while the element is free.
    uint32_t m_nColor = ArcColor;
};

class CElectricArcs
{
public:
    XElectroElement* ElectroOn(int points);
    void ElectroOff(XElectroElement* arc);
    void SpawnElectro(const XVec3& from, const XVec3& to, float lifeTime, const XVec3* mid, float jitterScale,
                      float widthScale, uint32_t color);
    void UpdateElectro();
    void Clear();

    /// A number for a held arc, which fits an effect's instance slot; NoHandle for null.
    int HandleOf(const XElectroElement* arc) const { return arc ? m_Pool.IndexOf(arc) : NoHandle; }
    /// Null unless the handle names a held arc. Arcs are not saved, so a loaded handle means nothing.
    XElectroElement* Find(int handle) const;

    void DrawGlowArea(const XVec3& center, XVec3 axisA, const XVec3& axisB, float border, uint32_t color,
                      bool oneSided);

private:
    XFastStatic<XElectroElement> m_Pool{64};
    CLazyShader m_BandShader{"textures/marks/etracer"};
    CLazyShader m_FlareShader{"textures/sfx/lflare"};
    CLazyShader m_GlowShader{"textures/sfx/glow"};
};
