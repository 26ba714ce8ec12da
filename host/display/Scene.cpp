/*
 * Draws one frame of the world in a fixed order of passes. Opaque things come first and fill the
 * depth buffer: the player's weapon, models, level and sky. Blended things follow with depth
 * writes off: marks on the ground, water and glass, translucent models, particles, beams and debug
 * shapes. Draw stores the frame's lists in m_pFrame, from which the passes read, and sets the
 * blending and depth state that they count on, so they make sense only when called from there and
 * in that order.
 */
#include "host/display/Scene.h"

#include "host/display/Models.h"
#include "host/services/Engine.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace host
{
namespace
{

constexpr uint32_t PoolColor = 0xE0500808;
constexpr uint32_t GroundShadowColor = 0xC0000000;
/// The share of the depth buffer, in front of the whole world, that the player's weapon gets.
constexpr double ViewModelDepth = 0.2;
/// A billboard is drawn at most this much nearer than it is, so that the wall behind it does not cut it.
constexpr float MaxBillboardLift = 900;
constexpr float FlameCover = 0.75f;

XVec3 CenterOf(const TDrawnModel& model)
{
    return model.transform.MultiplyVector(model.asset->bounds.Center());
}

void PutPolyVert(const XPolyVert& vertex)
{
    PutColor(vertex.color);
    glTexCoord2f(vertex.s, vertex.t);
    PutVertex(vertex.xyz);
}

/// Covers `center` plus and minus the two half edges.
void DrawPatch(const XVec3& center, const XVec3& right, const XVec3& up, uint32_t color, const TTextureRect& rect = {})
{
    // `right` and `up` are half edges, so the patch is twice as wide as `right` is long. The
    // corners go round the outline, and v0 belongs to the upper edge.
    glBegin(GL_QUADS);
    PutPolyVert({center - right + up, color, rect.u0, rect.v0});
    PutPolyVert({center + right + up, color, rect.u1, rect.v0});
    PutPolyVert({center + right - up, color, rect.u1, rect.v1});
    PutPolyVert({center - right - up, color, rect.u0, rect.v1});
    glEnd();
}

} // namespace

/// A billboard or a puff.
struct CScene::TQuad
{
    TMaterial material;
    XVec3 position;
    // Full width and height; DrawQuad halves them for DrawPatch.
    float width;
    float height;
    uint32_t color;
    float rotation; ///< degrees
    TTextureRect rect;
};

// The engine and the textures are held by reference and must outlive the scene. Building m_Shading
// compiles programs, so an OpenGL context has to be current by now.
CScene::CScene(const CEngine& engine, CTextures& textures)
    : m_Engine(engine), m_Camera(engine.render.GetCamera()), m_Textures(textures)
{
}

void CScene::Draw(const TDrawLists& world)
{
    m_pFrame = &world;
    glEnable(GL_DEPTH_TEST);
    m_Level.Update(m_Engine.geometry);
    // Shadows have to be cast before this call, which hands their matrix to the programs. The
    // camera's matrix is loaded afterwards because CastShadows leaves the sun's in its place.
    m_Shading.BeginFrame(m_Camera.m_vOrigin, m_Engine.clock.m_fTime, m_pFrame->lights);
    glLoadMatrixf(m_Camera.m_mViewProjection.m);

    glDisable(GL_BLEND);
    DrawViewModels();
    DrawModels(false);
    m_Level.DrawSolids();
    m_Level.DrawSky(m_Camera.m_vOrigin);

    glEnable(GL_BLEND);
    // Blended things are still hidden by what is solid, but must not hide one another.
    glDepthMask(GL_FALSE);
    glUseProgram(0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls what lies flat on a surface slightly towards the eye; at equal depth it would flicker
    // against that surface.
    glPolygonOffset(-2, -8);
    DrawPools(m_Engine.render.m_SettledPools);
    DrawPools(m_pFrame->growingPools);
    DrawGroundShadows();
    DrawTriangles(m_pFrame->beams, EBeamKind::Decal);
    DrawTriangles(m_pFrame->marks, EBeamKind::Decal);
    glDisable(GL_POLYGON_OFFSET_FILL);

    m_Level.DrawWaterAndGlass();
    DrawModels(true);

    // DrawModels has switched to the solid program, while the passes from here on use the fixed
    // pipeline.
    glUseProgram(0);
    DrawParticles();
    DrawTriangles(m_pFrame->beams, EBeamKind::Ordinary);
    DrawPostEffect();
    DrawDebugShapes();
    // glClear leaves the depth buffer alone while depth writes are off, so the next clear depends
    // on this line.
    glDepthMask(GL_TRUE);
}

void CScene::DrawModels(bool translucent) const
{
    m_Shading.Use(CShading::EProgram::Solid);
    // The solid program multiplies the colour by a texture; white leaves it as it is.
    glBindTexture(GL_TEXTURE_2D, m_Textures.GetWhite());
    for (const TDrawnModel& model : m_pFrame->models)
    {
        // The comparison puts a model into exactly one of the two passes, by the opacity of its
        // tint. View models are left to DrawViewModels.
        if (!IsViewSceneId(model.sceneId) && translucent == (ToOpacity(model.asset->tint) < 1))
            DrawModel(*model.asset, model.transform, m_Level.GetLighting().InAir(CenterOf(model)), false);
    }
}

/// They are magnified by a field of view of their own, and reach nearer to the eye than the world may.
void CScene::DrawViewModels() const
{
    XMat4 toWorld = m_Camera.m_mView;
    toWorld.Inverse();
    const float zoom = SafeDivide(m_Camera.m_fFov, m_Camera.m_fHudFov);
    // Goes from the world to the view, scales x and y there and goes back, so the camera's matrix
    // can stay loaded. A field of view of 75 against 50 for the weapon gives a zoom of 1.5.
    const XMat4 magnify = m_Camera.m_mView * XMat4(XMat3(AxisX * zoom, AxisY * zoom, AxisZ), g_vNull) * toWorld;

    m_Shading.Use(CShading::EProgram::Solid);
    glBindTexture(GL_TEXTURE_2D, m_Textures.GetWhite());
    // Squeezes the weapon's depths into the front of the range, so that it counts as nearer than
    // it is and does not sink into a wall close by.
    glDepthRange(0, ViewModelDepth);
    for (const TDrawnModel& model : m_pFrame->models)
    {
        // Lit as at the eye, not at its own centre, so the weapon's light does not change as it
        // sways or reaches past a corner.
        if (IsViewSceneId(model.sceneId))
            DrawModel(*model.asset, model.transform * magnify, m_Level.GetLighting().InAir(m_Camera.m_vOrigin), true);
    }
    glDepthRange(0, 1);
}

void CScene::DrawGroundShadows() const
{
    constexpr float Reach = 2000;
    Use(m_Textures.GetShape(EShape::Streak, EBlend::Alpha));
    for (const TDrawnModel& model : m_pFrame->models)
    {
        // Only what stands on its origin.
        if (model.asset->bounds.min.y != 0)
            continue;

        const XVec3 center = CenterOf(model);
        // Used as a half edge, so the patch is twice as wide as the model; the picture fades out
        // towards its rim.
        const float radius = model.asset->bounds.Size().z;
        TXTraceResult ground;
        m_Engine.geometry.Trace(ground, center, center.Raised(-Reach), g_bbNull, ETraceMask::Solid);
        // The fraction is the share of the way down that is free: 0.25 puts the shadow 500 below
        // the centre. At 1 there is no ground within reach and no shadow.
        if (ground.m_fFraction < 1)
            DrawPatch(center.Raised(-Reach * ground.m_fFraction), AxisX * radius, AxisZ * radius, GroundShadowColor);
    }
}

void CScene::DrawPools(std::span<const XPolyVert> fans) const
{
    Use({m_Textures.GetWhite()});
    PutColor(PoolColor);
    // Pools lie one after another, a fixed number of vertices to each. An incomplete one at the
    // end is not drawn.
    for (; fans.size() >= BloodPoolVertexCount; fans = fans.subspan(BloodPoolVertexCount))
    {
        glBegin(GL_TRIANGLE_FAN);
        for (const XPolyVert& vertex : fans.first(BloodPoolVertexCount))
            PutVertex(vertex.xyz);
        // Vertex 0 is the hub, so repeating vertex 1, the first on the rim, closes the circle.
        PutVertex(fans[1].xyz);
        glEnd();
    }
}

void CScene::DrawTriangles(const std::vector<TTriangleList>& lists, EBeamKind kind) const
{
    for (const TTriangleList& list : lists)
    {
        // The beams are walked twice, once for each kind, because decals belong under water and
        // particles while ordinary beams go over them.
        if (list.kind != kind)
            continue;

        // The wrapping belongs to the bound texture, so the texture is chosen first and the
        // wrapping set again for each list.
        Use(m_Textures.Get(list.texture));
        // A mark's triangles may reach beyond its picture, whose rim is clear.
        SetWrapping(kind != EBeamKind::Decal, kind != EBeamKind::Decal);
        glBegin(GL_TRIANGLES);
        std::ranges::for_each(m_pFrame->VerticesOf(list), PutPolyVert);
        glEnd();
    }
}

void CScene::DrawParticles() const
{
    std::vector<TQuad> quads;
    // Billboards of other modes are skipped. An animated one keeps the whole picture and turns by
    // 40 degrees per unit of u0, so 0.25 adds 10 degrees.
    for (const TBillboard& b : m_pFrame->billboards)
    {
        // The pictures are stills: an animation shows as a slow turn.
        if (b.mode == EBillboardMode::Animated)
            quads.push_back(
                {m_Textures.Get(b.texture), b.position, b.width, b.height, b.color, b.rotation + 40 * b.rect.u0});
        else if (b.mode == EBillboardMode::Plain)
            quads.push_back({m_Textures.Get(b.texture), b.position, b.width, b.height, b.color, b.rotation, b.rect});
    }
    for (const TDrawnPuff& puff : m_pFrame->puffs)
    {
        const TMaterial material = m_Textures.GetShape(EShape::Puff, puff.blend);
        quads.push_back({material, puff.position, puff.size, puff.size, puff.color, puff.rotation});
    }

    // Must come before the sort: a distance that is not a number has no place in an order, and the
    // sort needs a consistent one.
    std::erase_if(quads, [](const TQuad& quad) { return !quad.position.IsFinite(); });
    // Farthest first, as blending requires. Equal distances keep their order, which prevents
    // flicker between frames.
    std::ranges::stable_sort(quads, std::greater(),
                             [&](const TQuad& quad) { return DistanceSquared(quad.position, m_Camera.m_vOrigin); });
    for (const TQuad& quad : quads)
        DrawQuad(quad);
}

void CScene::DrawQuad(const TQuad& quad) const
{
    const XVec3 offset = quad.position - m_Camera.m_vOrigin;
    const float lift = std::min(std::abs(quad.height) / 3, MaxBillboardLift);
    // Place and size shrink by the same factor, so the picture looks unchanged on screen. A height
    // of 600 at a distance of 1000 gives a lift of 200 and a factor of 0.8. The inner limit avoids
    // a division by zero at the eye; the outer one keeps at least 0.6 of the distance.
    const float nearer = std::max(1 - lift / std::max(offset.Length(), 1.0f), 0.6f);

    const TSinCos turn = SinCos(DegToRad(quad.rotation));
    // Columns 0 and 1 of the view matrix are the camera's right and up in the world, so the
    // picture faces the viewer.
    const XVec3 right = m_Camera.m_mView.Column(0).XYZ() * (nearer / 2);
    const XVec3 up = m_Camera.m_mView.Column(1).XYZ() * (nearer / 2);
    const auto draw = [&](uint32_t color) {
        DrawPatch(m_Camera.m_vOrigin + offset * nearer, (right * turn.cos - up * turn.sin) * quad.width,
                  (up * turn.cos + right * turn.sin) * quad.height, color, quad.rect);
    };

    if (quad.material.isFlame)
    {
        // A flame first darkens what is behind it, by up to 0.75, so that it still shows against a
        // bright background. Half red with a gain of 1 and full opacity gives 0.375.
        const float strength = Saturate(ToRGB(quad.color).x * quad.material.gain) * ToOpacity(quad.color);
        Use({quad.material.texture});
        draw(PackUnitARGB(FlameCover * strength, 0, 0, 0));
    }
    Use(quad.material);
    draw(quad.color);
}

/// A bubble that glows at its rim.
void CScene::DrawPostEffect() const
{
    const TPostEffect& effect = m_pFrame->postEffect;
    if (effect.kind == EPostEffect::Off)
        return;

    Use({m_Textures.GetWhite(), EBlend::Add});
    glBegin(GL_QUADS);
    MakeBall(XBBox::Around(effect.center, effect.outerRadius), [&](const XVec3& position, const XVec3& normal) {
        // 0 where the surface faces the eye and 1 at the outline, which takes the opacity from
        // 0.06 to 0.36. The absolute value treats the far side like the near one.
        const float rim = 1 - std::abs(Dot(normal, Direction(m_Camera.m_vOrigin, position)));
        PutColor(WithAlpha(effect.color, UnitToChannel(0.06f + 0.3f * Square(rim))));
        PutVertex(position);
    });
    glEnd();
}

void CScene::DrawDebugShapes() const
{
    Use({m_Textures.GetWhite()});
    glBegin(GL_LINES);
    for (const TLine& line : m_pFrame->lines)
    {
        // Debug colours may come without an alpha, so it is forced to full.
        PutColor(line.color | ColorAlphaMask);
        PutVertex(line.start);
        PutVertex(line.end);
    }
    glEnd();

    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glBegin(GL_QUADS);
    for (const TDebugBox& box : m_pFrame->boxes)
    {
        PutColor(box.color | ColorAlphaMask);
        MakeBox(box.box, [&](const XVec3& corner, const XVec3&) { PutVertex(box.transform.MultiplyVector(corner)); });
    }
    for (const TDebugSphere& sphere : m_pFrame->spheres)
    {
        PutColor(sphere.color | ColorAlphaMask);
        MakeBall(XBBox::Around(sphere.center, sphere.radius), [](const XVec3& at, const XVec3&) { PutVertex(at); });
    }
    glEnd();
    // The polygon mode is global; without this, everything drawn later would be outlines.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

} // namespace host
