// The yellow outlines around the entities that the player can use.
#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/system/Color.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>
#include <cmath>

namespace
{
// Scans the updated entities now and then for usable ones, and draws an outline around those found
// in every call. A scan gives an entity one of a fixed set of frames or renews the one it has, and
// a frame that is no longer renewed expires shortly after. Drawing projects the entity's box to a
// screen rectangle, shrinks a new frame onto it and fades it with distance. The scan comes before
// the drawing, so a frame renewed in this call is not dropped as expired.
constexpr float LingerTime = 0.5f;
constexpr float OpeningScale = 1.5f;
constexpr float VanishingDistance = 25000;
constexpr float EdgePixels = 2;

/// The point's place on the screen, with its depth as z. What cannot be projected has the depth 0.
XVec3 ProjectToScreen(const XVec3& point, const XMat4& matrix)
{
    const XVec4 clip = XVec4{point, 1} * matrix;
    const XVec3 unit = clip.XYZ() * SafeDivide(1.0f, clip.w);
    // Clip space runs from -1 to 1 with y upwards, the layout from its top left corner downwards:
    // x = -1 and y = 1 give 0, 0, and 0, 0 gives the centre.
    return {(unit.x + 1) * (LayoutWidth / 2), (1 - unit.y) * (LayoutHeight / 2), unit.z};
}

/// False when a corner of the entity's box lies behind the camera or beyond the far plane.
bool GetEntityScreenRect(const CClEnt& ent, const XMat4& matrix, XVec3& min, XVec3& max)
{
    const XBBox box = ent.WorldBBox();
    XBBox rect{{LayoutWidth, LayoutHeight, 0}, g_vNull};
    for (int corner = 0; corner < 8; ++corner)
    {
        // Each bit of the counter picks the far side on one axis: corner 5, binary 101, is max.x,
        // min.y, max.z.
        const XVec3 point = ProjectToScreen({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                             corner & 4 ? box.max.z : box.min.z},
                                            matrix);
        // Written as a negation so that a depth that is not a number is refused too.
        if (!(point.z > 0 && point.z <= 1))
            return false;
        rect.AddPoint(point);
    }

    min = Max(rect.min, g_vNull);
    max = Min(rect.max, {LayoutWidth - 1, LayoutHeight - 1, 0});
    return true;
}

/// An upright or level edge, `pixels` thick at any resolution.
void DrawFrameLine(int texture, uint32_t color, float x1, float y1, float x2, float y2, float pixels)
{
    const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
    const bool level = y1 == y2;
    // Pixels become layout units here: on a screen twice as wide as the layout, 2 pixels are 1
    // unit.
    const float width = level ? std::abs(x2 - x1) : SafeDivide(pixels * LayoutWidth, screen.m_nWidth);
    const float height = level ? SafeDivide(pixels * LayoutHeight, screen.m_nHeight) : std::abs(y2 - y1);
    gm->pDraw2D->DrawSpriteEx(texture, std::min(x1, x2) + width / 2, std::min(y1, y2) + height / 2, width, height,
                              color);
}

void DrawRect(const XVec3& min, const XVec3& max, float scale, int vertical, int horizontal, float alpha)
{
    XBBox rect{min, max};
    if (scale != 1)
        rect.UniScale(scale);

    const uint32_t color = PackUnitARGB(Square(alpha), 1, 1, 0);
    const auto [from, to] = rect;
    DrawFrameLine(horizontal, color, from.x, from.y, to.x, from.y, EdgePixels);
    // The ends may come in either order, since DrawFrameLine sorts them itself.
    DrawFrameLine(horizontal, color, to.x, to.y, from.x, to.y, EdgePixels);
    DrawFrameLine(vertical, color, from.x, from.y, from.x, to.y, EdgePixels);
    DrawFrameLine(vertical, color, to.x, to.y, to.x, from.y, EdgePixels);
}

bool WantsFrame(const CClEnt& ent)
{
    return ent.Has(EEntityFlag::Usable) && !ent.IsLocalPlayer() && !ent.Has(EEntityFlag::ServerOnly);
}

/// Keeps the entity's frame, or gives it a free one, or else the one that would go first.
void KeepFrame(THelpFrames& help, int entity)
{
    auto& frames = help.m_aFrames;
    auto frame = std::ranges::find(frames, entity, &CHelpFrame::m_nEntity);
    if (frame == frames.end())
    {
        frame = std::ranges::find(frames, NoEntity, &CHelpFrame::m_nEntity);
        // With no frame free, the one nearest to its expiry is taken over, and the new entity
        // starts again at the opening scale.
        if (frame == frames.end())
            frame = std::ranges::min_element(frames, {}, &CHelpFrame::m_fExpiry);
        *frame = {.m_nEntity = entity, .m_fScale = OpeningScale};
    }
    frame->m_fExpiry = g_Timer->m_fTime + LingerTime;
}
} // namespace

void CClEntManager::AddHelpFrames()
{
    if (!cl_fx_helpframes->IsSet() || !m_Entities)
        return;

    // The factor is 4 for an idle player and 1 for one who moves the mouse and holds a button, so
    // a setting of 100 scans every 400 or every 100 milliseconds.
    const int64_t interval = int64_t{cl_helpframe_scan->GetInt()} * m_Input.m_nIdleFactor;
    if (g_Timer->m_dwTime - m_HelpFrames.m_dwLastScan >= interval)
    {
        m_HelpFrames.m_dwLastScan = g_Timer->m_dwTime;
        for (const CClEnt* const ent : m_Entities->UpdateList())
        {
            if (WantsFrame(*ent))
                KeepFrame(m_HelpFrames, ent->Number());
        }
    }

    for (CHelpFrame& frame : m_HelpFrames.m_aFrames)
    {
        if (g_Timer->m_fTime > frame.m_fExpiry)
            frame.m_nEntity = NoEntity;
        if (frame.m_nEntity != NoEntity)
            DrawHelpFrame(frame);
    }
}

void CClEntManager::DrawHelpFrame(CHelpFrame& frame)
{
    const CClEnt* const ent = Ent(frame.m_nEntity);
    XVec3 min, max;
    if (!ent || !GetEntityScreenRect(*ent, gm->pDraw2D->GetViewProjection(), min, max))
    {
        // An entity that is gone or not wholly in front of the camera loses its frame at once. If
        // a later scan finds it again, the frame opens anew.
        frame.m_nEntity = NoEntity;
        return;
    }

    // At half the distance this is 1 - 0.25 = 0.75, which DrawRect squares to about 0.56. The
    // floor of 0 matters because of that square: a negative value would turn visible again farther
    // out.
    const float alpha = std::max(0.0f, 1 - DistanceSquared(ent->m_vOrigin, m_View.m_vEye) / Square(VanishingDistance));
    DrawRect(min, max, frame.m_fScale, m_HelpFrames.m_hVertical, m_HelpFrames.m_hHorizontal, alpha);
    // From 1.5 down to 1 at 5 a second takes a tenth of a second. Stopping at exactly 1 lets
    // DrawRect skip the scaling.
    if (frame.m_fScale > 1)
        frame.m_fScale = std::max(frame.m_fScale - 5 * g_Timer->m_fFrameTime, 1.0f);
}
