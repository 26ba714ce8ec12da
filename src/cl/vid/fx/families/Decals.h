#pragma once

#include "shared/engine/Render.h"
#include "shared/templates/FastStatic.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

struct CClientFX;

/// A decal and how it is projected: along `m_vDir`, from that far before `m_vPos` to that far behind it.
struct XDecal
{
    int m_hTexture = NoHandle;
    XVec3 m_vPos;
    XVec3 m_vDir;
    float m_fSize = 0; ///< Half its width.
    uint32_t m_nColor = 0;
    float m_fAngle = 0; ///< Degrees.
};

/// A decal on the world, ready to be drawn.
struct XCLMark : TPoolLinks<XCLMark>
{
    void UpdateAndAdd() const;

    float m_fMarkAge = 0; ///< Seconds of the frame clock.
    float m_fMarkLife = std::numeric_limits<float>::max();
    int m_hMarkShader = NoHandle;
    std::array<XPolyVert, 6> m_MarkVerts;
};

/// A decal for an entity's model, which is at hand only during the update pass.
struct XCLEntityMarkRequest
{
    XDecal m_Decal;
    int m_nEntity = 0;
    bool m_bLoose = false; ///< Also takes triangles that face away or lie just outside.
    int m_nTag = NoHandle; ///< When given, it is projected onto this tag.
};

struct XBloodShaders
{
    std::array<int, 2> m_hBig;
    std::array<int, 6> m_hSmall;
};

class CDecals
{
public:
    explicit CDecals(int capacity) : m_Pool(capacity) {}

    static void Precache();
    static bool ImpactWater(const XVec3& from, const XVec3& to, XVec3& hit, XVec3& normal);

    void ImpactMark(const XDecal& decal, bool drawOnce, const CClientFX* fx, bool loose, int tag);
    void UpdateMarks();
    void Clear();

    /// Loaded with the first body that is hit.
    const XBloodShaders& BloodShaders();

private:
    static constexpr int MaxRequests = 32;
    static constexpr int MaxTriangles = 16384;

    /// Takes the oldest when none is free.
    XCLMark* AllocateMark();
    void MarkWorld(const XDecal& decal, bool drawOnce);
    void MarkEntity(const XCLEntityMarkRequest& request);

    XFastStatic<XCLMark> m_Pool;
    std::array<XCLEntityMarkRequest, MaxRequests> m_EntityMarkRequests;
    int m_nEntityMarkRequests = 0;
    std::array<int, MaxTriangles> m_Triangles{}; ///< Those that the decal in hand covers.
    std::optional<XBloodShaders> m_BloodShaders;
};
