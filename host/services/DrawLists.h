#pragma once

#include "host/services/Assets.h"
#include "shared/engine/ReferenceModel.h"
#include "shared/engine/Render.h"
#include "shared/xmath/Mat4.h"

#include <span>
#include <vector>

namespace host
{

/// Texture coordinates of the top left and the bottom right corner.
struct TTextureRect
{
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;

    bool operator==(const TTextureRect&) const = default;
};

struct TSprite
{
    int texture = NoHandle;
    float x = 0; ///< of the centre
    float y = 0;
    float width = 0;
    float height = 0;
    uint32_t color = 0;
    uint32_t rightColor = 0; ///< equal to `color` without a gradient
    float rotation = 0;
    TSpriteFlags flags;
    TTextureRect rect;
    float depth = 0;
    float rhw = 1;
    bool stretched = false; ///< 640 by 480 units cover the whole screen
};

struct TBillboard
{
    int texture = NoHandle;
    XVec3 position;
    float width = 0;
    float height = 0;
    uint32_t color = 0;
    float rotation = 0;
    EBillboardMode mode = EBillboardMode::Plain;
    TTextureRect rect;
};

struct TLine
{
    XVec3 start;
    XVec3 end;
    uint32_t color = 0;
};

struct TDebugBox
{
    XBBox box;
    uint32_t color = 0;
    XMat4 transform = XMat4_Indentity;
};

struct TDebugSphere
{
    XVec3 center;
    float radius = 0;
    uint32_t color = 0;
};

/// A run of `TDrawLists::vertices`, three to a triangle.
struct TTriangleList
{
    int texture = NoHandle;
    EBeamKind kind = EBeamKind::Ordinary;
    size_t first = 0;
    size_t count = 0;
};

/// A model's box in the world.
/// The player's weapon and hands, which the module poses in the view's frame.
constexpr bool IsViewSceneId(int sceneId)
{
    return sceneId == ViewWeaponSceneId || sceneId == ViewHandsSceneId;
}

struct TDrawnModel
{
    const TModelAsset* asset = nullptr;
    XMat4 transform;
    int sceneId = NoHandle; ///< none for an instance
    uint32_t flags = 0;
};

/// A particle of a particle model.
struct TDrawnPuff
{
    XVec3 position;
    float size = 0;
    uint32_t color = 0;
    EBlend blend = EBlend::Alpha;
    float rotation = 0; ///< degrees
};

struct TGust
{
    XVec3 origin;
    XVec3 push;
    float radius = 0;
    float duration = 0;
    const IXModelInstance* source = nullptr;
};

struct TPostEffect
{
    EPostEffect kind = EPostEffect::Off;
    XVec3 center;
    float innerRadius = 0;
    float outerRadius = 0;
    uint32_t color = 0xFFFFFFFF;
};

/// The calls that give a frame its structure.
enum class EFrameStep
{
    BeginScene,
    PrepareWorld,
    SelectTarget,
    FinishEntities,
    RenderScene,
    FlushSceneBeams,
    FlushSceneSprites,
    RenderPostEffects,
    FlushOverlayBeams,
    FlushOverlaySprites,
    VideoFrame,
    EndScene,
};

/// What one frame has drawn, each list in the order of the calls. A display puts the world underneath the sprites.
struct TDrawLists
{
    std::span<const XPolyVert> VerticesOf(const TTriangleList& list) const
    {
        return std::span(vertices).subspan(list.first, list.count);
    }
    bool Has(EFrameStep step) const;
    /// Keeps the lists' storage.
    void Clear();

    std::vector<EFrameStep> steps;
    std::vector<TSprite> sprites;
    std::vector<TBillboard> billboards;
    std::vector<TLine> lines;
    std::vector<TDebugBox> boxes;
    std::vector<TDebugSphere> spheres;
    std::vector<TTriangleList> beams;
    std::vector<TTriangleList> marks; ///< on models
    std::vector<XPolyVert> vertices;
    std::vector<XPolyVert> growingPools; ///< fans of `BloodPoolVertexCount`
    std::vector<XDynamicLight> lights;
    std::vector<TGust> gusts;
    std::vector<XReferenceModel> referenceModels; ///< as submitted

    /// Filled by `RenderScene`, when every model has found its place.
    std::vector<TDrawnModel> models;
    std::vector<TDrawnPuff> puffs;
    /// Set by `RenderPostEffects`.
    TPostEffect postEffect;
};

} // namespace host
