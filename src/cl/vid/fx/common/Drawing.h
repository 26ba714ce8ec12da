#pragma once

// What effects put on the screen. All of it lasts one frame.

#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/engine/Render.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>
#include <span>

/// The player's eye, without the view shake.
const XVec3& ViewPosition();

/// Where the frame is seen from: the eye with its shake, or a camera that the server placed.
const XVec3& CameraPosition();

/// The unit vector along which the camera looks.
XVec3 CameraDirection();

inline int LoadShader(const char* name)
{
    return gm->pDraw2D->LoadTexture(name);
}

/// A texture that is loaded when it is first drawn.
class CLazyShader
{
public:
    constexpr explicit CLazyShader(const char* name) : m_pName(name) {}

    int Get()
    {
        if (m_pName)
            m_hShader = LoadShader(m_pName);
        m_pName = nullptr;
        return m_hShader;
    }

private:
    const char* m_pName;
    int m_hShader = NoHandle;
};

// Sprites.

/// A square that faces the camera.
inline void DrawPlainSprite(int shader, const XVec3& position, float size, uint32_t color, float rotation = 0)
{
    gm->pDraw2D->DrawBillboard(shader, position, size, size, color, rotation);
}

/// The same, showing the frame of an animated texture at `phase`, 0 to 1.
inline void DrawAnimatedSprite(int shader, const XVec3& position, float size, uint32_t color, float rotation,
                               float phase)
{
    gm->pDraw2D->DrawBillboard(shader, position, size, size, color, rotation, EBillboardMode::Animated, phase);
}

/// The screen of the 2-D layer; sprites are placed by their centre.
constexpr float ViewWidth = 640;
constexpr float ViewHeight = 480;

inline void DrawFullScreen(int shader, uint32_t color)
{
    gm->pDraw2D->DrawSpriteEx(shader, ViewWidth / 2, ViewHeight / 2, ViewWidth, ViewHeight, color);
}

// Triangles.

inline void DrawTriangles(int shader, std::span<const XPolyVert> vertices, EBeamKind kind = EBeamKind::Ordinary)
{
    gm->pRender->AddBeam(shader, vertices, kind);
}

/// A quad whose corners come in zigzag order, sent as a, b, c, d, c, b.
inline void DrawQuad(int shader, const XPolyVert& a, const XPolyVert& b, const XPolyVert& c, const XPolyVert& d,
                     EBeamKind kind = EBeamKind::Ordinary)
{
    const XPolyVert vertices[] = {a, b, c, d, c, b};
    DrawTriangles(shader, vertices, kind);
}

/// A quad of one colour that shows the whole texture: its corners get (0, 0), (0, 1), (1, 0) and (1, 1).
inline void DrawSheet(int shader, const XVec3& a, const XVec3& b, const XVec3& c, const XVec3& d, uint32_t color,
                      EBeamKind kind = EBeamKind::Ordinary)
{
    DrawQuad(shader, {a, color, 0, 0}, {b, color, 0, 1}, {c, color, 1, 0}, {d, color, 1, 1}, kind);
}

/// A cut across a ribbon. The texture's t runs from 0 on the left to 1 on the right.
struct XRibbonEdge
{
    static constexpr XRibbonEdge Around(const XVec3& center, const XVec3& halfWidth, uint32_t color, float s)
    {
        return {center - halfWidth, center + halfWidth, color, s};
    }

    constexpr XPolyVert Left() const { return {m_vLeft, m_nColor, m_fS, 0}; }
    constexpr XPolyVert Right() const { return {m_vRight, m_nColor, m_fS, 1}; }

    XVec3 m_vLeft;
    XVec3 m_vRight;
    uint32_t m_nColor = 0;
    float m_fS = 0;
};

/// The stretch of a ribbon between two cuts, sent as from.left, to.right, to.left, from.left, from.right, to.right.
inline void DrawRibbon(int shader, const XRibbonEdge& from, const XRibbonEdge& to, EBeamKind kind = EBeamKind::Ordinary)
{
    const XPolyVert vertices[] = {from.Left(), to.Right(), to.Left(), from.Left(), from.Right(), to.Right()};
    DrawTriangles(shader, vertices, kind);
}

/// The unit vector across a ribbon from `a` to `b` that faces `eye`; zero when it is seen end on.
inline XVec3 FacingSide(const XVec3& a, const XVec3& b, const XVec3& eye)
{
    return Cross(a - eye, b - eye).getNormalized();
}

/// A unit vector in the plane of a normal; zero when the normal's three components are equal.
inline XVec3 TangentOf(const XVec3& normal)
{
    return Cross(normal, {normal.z, normal.x, normal.y}).getNormalized();
}

// Light and shake.

inline void AddLight(const XVec3& position, const XVec3& color, float radius)
{
    gm->pRender->AddLight({color, position, radius});
}

inline void G_AddLight(const XVec3& position, float red, float green, float blue, float radius)
{
    AddLight(position, {red, green, blue}, radius);
}

/// Shakes the view, the less the farther it is from `position`. Makes three draws, also when out of range.
void EarthQuake(const XVec3& position, float amplitude, float radius);

/// Stirs what hangs or floats near a blast.
inline void AddBlastGust(const XVec3& origin)
{
    gm->pRender->AddGust(origin, g_vNull, 3000);
}
