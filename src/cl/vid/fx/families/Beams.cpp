/*
 * Draws short-lived bands of light out of a pool. Spawn lays nodes along a line and gives the
 * inner ones a random drift; on each pass UpdateBeams has a beam shift its nodes by the part of
 * its life that has passed, round the path twice and draw it as a ribbon that faces the viewer.
 * The nodes themselves stay as spawned, so a frame depends on the clock alone.
 */
#include "cl/vid/fx/families/Beams.h"

#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/common/Dice.h"
#include "cl/vid/fx/common/Drawing.h"
#include "shared/system/SysTimer.h"

#include <algorithm>

namespace
{

/// Rounds off a path, which loses its last stretch on the way.
template <size_t N>
std::array<XVec3, 2 * (N - 2)> Subdivide(const std::array<XVec3, N>& path)
{
    // Each step writes the current corner and the midpoint after it, then carries the smoothed
    // corner on to the next step. Two rounds turn 8 nodes into 12 points and then 20.
    std::array<XVec3, 2 * (N - 2)> points;
    XVec3 corner = path[0];
    for (size_t i = 0; i < N - 2; ++i)
    {
        XVec3 unused;
        points[2 * i] = corner;
        G_Smooth(points[2 * i], path[i + 1], path[i + 2], points[2 * i + 1], corner, unused);
    }
    return points;
}

} // namespace

void G_Smooth(const XVec3& p0, const XVec3& p1, const XVec3& p2, XVec3& m01, XVec3& q1, XVec3& m12)
{
    m01 = Midpoint(p0, p1);
    m12 = Midpoint(p1, p2);
    // This weighs p0, p1 and p2 as 1/8, 3/4 and 1/8: heights 0, 8, 0 give midpoints of 4 and a
    // corner of 6.
    q1 = Midpoint(Midpoint(m01, m12), p1);
}

void XBeamElement::Update() const
{
    // A life of zero counts as over, which also avoids the division.
    const float progress = m_fLife != 0 ? (g_Timer->m_fTime - m_fStartTime) / m_fLife : 1;
    if (progress >= 1)
        return;

    std::array<XVec3, NumNodes> nodes;
    std::ranges::transform(m_Nodes, nodes.begin(),
                           [progress](const XBeamNode& node) { return node.m_vStart + node.m_vDrift * progress; });
    const auto points = Subdivide(Subdivide(nodes));

    const uint32_t color = WithAlpha(0x3070B0, ToInt((1 - progress) * 140));
    const auto edgeAt = [&](size_t i) {
        // The end points have one neighbour only and stand in for the other themselves.
        const XVec3& before = points[i > 0 ? i - 1 : 0];
        const XVec3& after = points[std::min(i + 1, points.size() - 1)];
        const float s = static_cast<float>(i) / static_cast<float>(points.size() + 1);
        return XRibbonEdge::Around(points[i], FacingSide(before, after, ViewPosition()) * 35, color, s);
    };
    for (size_t i = 1; i < points.size(); ++i)
        DrawRibbon(m_hShader, edgeAt(i - 1), edgeAt(i));
}

void CBeams::Spawn(const char* shader, const XVec3& from, const XVec3& to, float life)
{
    XBeamElement* const beam = m_Pool.Allocate();
    if (!beam)
        return;

    beam->m_hShader = LoadShader(shader);
    beam->m_fStartTime = g_Timer->m_fTime;
    beam->m_fLife = life;
    for (size_t i = 0; i < XBeamElement::NumNodes; ++i)
        beam->m_Nodes[i] = {Lerp(from, to, static_cast<float>(i) / XBeamElement::NumNodes), RandSignedVector() * 1800};
    // The end nodes get no drift, so the band stays rooted where it starts while its middle
    // wanders.
    beam->m_Nodes.front().m_vDrift = beam->m_Nodes.back().m_vDrift = g_vNull;
}

void CBeams::UpdateBeams()
{
    for (XBeamElement& beam : m_Pool)
    {
        beam.Update();
        if (beam.m_fLife >= 0 && g_Timer->m_fTime - beam.m_fStartTime > beam.m_fLife)
            m_Pool.Release(&beam);
    }
}
