/*
 * Draws writhing electric arcs from a pool, and a glowing rectangle with a soft border. ElectroOn
 * takes an element and rolls its random shape once; Make then lays the base path over the point
 * count set there, so it has to come second. Each UpdateElectro blends the stored shape back in
 * with weights that change over time, which moves the arc without rolling a new shape.
 * SpawnElectro gives an arc a life after which it is released, while a held one stays until
 * ElectroOff or Clear.
 */
#include "cl/vid/fx/families/ElectricArcs.h"

#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/common/Dice.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <cmath>

void XElectroElement::Start(int points)
{
    m_fStartTime = g_Timer->m_fTime;
    // This value doubles as the sign of a held arc: Find compares against it, and SpawnElectro
    // overwrites it.
    m_fLifeTime = Held;
    m_fPhase = static_cast<float>(Rand());
    // At least two points are needed because Make divides by the count less one.
    m_nPoints = std::clamp(points, 2, MaxPoints);

    // A smooth wave with noise on it, strongest in the middle.
    const auto count = static_cast<float>(m_nPoints);
    const auto sway = [](float wave) { return 400 * (0.85f * wave + 0.15f * FloatRand()); };
    for (int i = 0; i < m_nPoints; ++i)
    {
        const float turn = 3.14f * static_cast<float>(i);
        const float angle = turn / count;
        const bool isEnd = i == 0 || i == m_nPoints - 1;
        const XVec3 noise = RandSignedVector() * (isEnd ? 0 : 100 * std::sin(angle));
        const XVec3 wave{sway(std::sin(1.5f * angle)), sway(std::cos(3 * angle)), sway(std::sin(3.75f * angle))};
        // The fourth root rises steeply, so most of the path sways fully. The factor is 0 at the
        // first point; at the last one sin(3.14) is about 0.0016 and its root about 0.2. Using
        // 3.14, just under pi, keeps the sine from going negative, where a fractional power would
        // give NaN.
        m_Points[i].m_vJitter = (wave + noise) * std::pow(std::sin(turn / (count - 1)), 0.25f);
    }
}

void XElectroElement::Make(const XVec3& from, const XVec3& to, const XVec3* mid, float jitterScale, float widthScale,
                           uint32_t color)
{
    m_vFrom = from;
    m_vTo = to;
    m_fJitterScale = jitterScale;
    m_fWidthScale = widthScale;
    m_nColor = color;
    for (int i = 0; i < m_nPoints; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(m_nPoints - 1);
        // The nested blend is a quadratic curve with the middle point as its control point. It
        // bends towards that point without reaching it: halfway along, the result is a quarter of
        // each end plus half of the middle. The jitter is untouched, so laying the path again
        // keeps the arc's shape.
        m_Points[i].m_vPos = mid ? Lerp(Lerp(from, *mid, t), Lerp(*mid, to, t), t) : Lerp(from, to, t);
    }
}

void XElectroElement::Update(int bandShader, int flareShader) const
{
    const float age = g_Timer->m_fTime - m_fStartTime;
    // A life of 0 counts as already over, which also avoids the division.
    const float progress = m_fLifeTime != 0 ? age / m_fLifeTime : 1;
    if (progress >= 1)
        return;

    const float time = age + 0.01f * m_fPhase;
    // Full strength lasts for the first 80% of the life and then falls in a straight line: at
    // progress 0.9 about half is left.
    const int strength = progress <= 0.8f ? 255 : ToChannel(1 - 5.0000005f * (progress - 0.8f));
    // The sine makes the alpha flicker between 0.4 and 1 times the strength, that is 102 to 255 at
    // full strength.
    const int alpha = ToInt(static_cast<float>(strength) * (0.7f + 0.3f * std::sin(127 * time)));

    // The arc, and three ever fainter copies of it as it was before.
    for (int copy = 0; copy < 4; ++copy)
        DrawCopy(copy, bandShader, flareShader, time - 0.5f * static_cast<float>(copy), alpha >> copy);
    gm->pRender->FlushBeams();
}

void XElectroElement::DrawCopy(int copy, int bandShader, int flareShader, float time, int alpha) const
{
    const uint32_t color = WithAlpha(m_nColor, alpha);
    // Flares take a sixteenth of each colour channel: ArcColor's 80, 112, 176 become 5, 7, 11.
    const uint32_t flareColor = PackARGB(alpha, RedOf(color) / 16, GreenOf(color) / 16, BlueOf(color) / 16);
    const XVec3& eye = CameraPosition();

    // The texture runs on from one copy into the next.
    const float stride = 1 / static_cast<float>(m_nPoints + 1);
    XRibbonEdge lastEdge{.m_fS = stride * static_cast<float>(copy * (m_nPoints - 1))};
    XVec3 lastPoint = m_Points[0].m_vPos;

    for (int i = 1; i < m_nPoints; ++i)
    {
        const auto place = static_cast<float>(i);
        // The weight stays between -0.6 and 1.6, and a negative one throws the point to the other
        // side of the path. The slow terms shift little from point to point, so neighbours sway
        // together; the last term differs sharply between them and adds a fine tremble.
        const float weight = 0.5f + 0.5f * std::cos(5 * time + 0.2f * place) +
                             0.5f * std::sin(3 * time + 0.2f * place) + 0.1f * std::sin(77 * time + 5.7f * place);
        const XVec3 point = m_Points[i].m_vPos + m_Points[i].m_vJitter * (weight * m_fJitterScale);
        const XVec3 side = FacingSide(lastPoint, point, eye) * (20 * m_fWidthScale);
        const XRibbonEdge edge = XRibbonEdge::Around(point, side, color, lastEdge.m_fS + stride);
        if (i == 1)
            lastEdge = XRibbonEdge::Around(point, side, color, lastEdge.m_fS);

        DrawRibbon(bandShader, lastEdge, edge);
        if (copy == 0 && FloatRand() > 0.9f)
            DrawPlainSprite(flareShader, point, 1000 * m_fWidthScale, flareColor);
        lastEdge = edge;
        lastPoint = point;
    }
}

XElectroElement* CElectricArcs::ElectroOn(int points)
{
    XElectroElement* const arc = m_Pool.AllocateFresh();
    if (arc)
        arc->Start(points);
    return arc;
}

void CElectricArcs::ElectroOff(XElectroElement* arc)
{
    // A point count of 0 marks a free element, so turning the same arc off twice does not release
    // it twice.
    if (!arc || arc->m_nPoints == 0)
        return;
    arc->m_nPoints = 0;
    m_Pool.Release(arc);
}

XElectroElement* CElectricArcs::Find(int handle) const
{
    XElectroElement* const arc = m_Pool.At(handle);
    return arc && arc->m_nPoints != 0 && arc->m_fLifeTime == XElectroElement::Held ? arc : nullptr;
}

void CElectricArcs::SpawnElectro(const XVec3& from, const XVec3& to, float lifeTime, const XVec3* mid,
                                 float jitterScale, float widthScale, uint32_t color)
{
    if (XElectroElement* const arc = ElectroOn(XElectroElement::MaxPoints))
    {
        arc->m_fLifeTime = lifeTime;
        arc->Make(from, to, mid, jitterScale, widthScale, color);
    }
}

void CElectricArcs::UpdateElectro()
{
    for (XElectroElement& arc : m_Pool)
    {
        const int bandShader = m_BandShader.Get();
        arc.Update(bandShader, m_FlareShader.Get());
        // A negative life is never timed out here, and Find does not accept such an arc as held
        // either.
        if (arc.m_fLifeTime >= 0 && g_Timer->m_fTime - arc.m_fStartTime > arc.m_fLifeTime)
            ElectroOff(&arc);
    }
}

void CElectricArcs::Clear()
{
    for (XElectroElement& arc : m_Pool)
        ElectroOff(&arc);
}

void CElectricArcs::DrawGlowArea(const XVec3& center, XVec3 axisA, const XVec3& axisB, float border, uint32_t color,
                                 bool oneSided)
{
    const XVec3 toEye = Direction(center, CameraPosition());
    // The sign tells which side of the rectangle the eye is on. From behind, a one-sided area is
    // skipped and a two-sided one has an axis flipped.
    const float facing = Dot(Cross(axisB, axisA).getNormalized(), toEye);
    if (facing <= 0 && oneSided)
        return;
    if (facing <= 0)
        axisA = -axisA;

    // The square root is reached only for one-sided areas, whose facing is positive after the
    // early return. A facing of 0.25 gives a factor of 0.5.
    const uint32_t inner = oneSided ? Faded(color, std::sqrt(facing)) | ColorBlack : color | ColorBlack;
    // Both border directions are perpendicular to the line to the eye, so the border is spread
    // across the view even when the rectangle is seen at a slant.
    const XVec3 outA = Cross(toEye, axisB).getNormalized();
    const XVec3 outB = Cross(axisA, toEye).getNormalized();

    // Four lines each way: the border's outer edge, the rectangle's two sides, and the other outer edge.
    constexpr float Side[] = {-1, -1, 1, 1};
    constexpr float Outward[] = {-1, 0, 0, 1};
    const auto vertex = [&](int a, int b) {
        const XVec3 out = (outA * Outward[a] + outB * Outward[b]).getNormalized();
        const bool onRectangle = Outward[a] == 0 && Outward[b] == 0;
        // Both rectangle lines get coordinate 0.5, so the whole inside samples the texture's
        // centre and only the border runs out to 0 or 1.
        return XPolyVert{center + axisA * Side[a] + axisB * Side[b] + out * border, onRectangle ? inner : ColorBlack,
                         0.5f + 0.5f * Outward[a], 0.5f + 0.5f * Outward[b]};
    };

    // Four lines each way make nine cells of two triangles, hence 54 vertices.
    std::array<XPolyVert, 9 * 6> vertices;
    auto next = vertices.begin();
    for (int a = 0; a < 3; ++a)
    {
        for (int b = 0; b < 3; ++b)
        {
            const XPolyVert quad[] = {vertex(a, b),         vertex(a, b + 1), vertex(a + 1, b),
                                      vertex(a + 1, b + 1), vertex(a + 1, b), vertex(a, b + 1)};
            next = std::ranges::copy(quad, next).out;
        }
    }
    DrawTriangles(m_GlowShader.Get(), vertices);
}
