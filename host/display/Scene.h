#pragma once

#include "host/display/LevelMesh.h"
#include "host/services/DrawLists.h"
#include "shared/xmath/Viewer.h"

namespace host
{

/// Draws the world as the camera sees it.
class CScene
{
public:
    CScene(const CEngine& engine, CTextures& textures);

    /// The world of `world`, which is the engine's frame or the one that a held script keeps standing.
    void Draw(const TDrawLists& world);

private:
    struct TQuad;

    void DrawModels(bool translucent) const;
    void DrawViewModels() const;
    void DrawGroundShadows() const;
    void DrawPools(std::span<const XPolyVert> fans) const;
    void DrawTriangles(const std::vector<TTriangleList>& lists, EBeamKind kind) const;
    void DrawParticles() const;
    void DrawQuad(const TQuad& quad) const;
    void DrawPostEffect() const;
    void DrawDebugShapes() const;

    const CEngine& m_Engine;
    const TDrawLists* m_pFrame = nullptr; ///< during `Draw`
    const XViewer& m_Camera;
    CTextures& m_Textures;
    CShading m_Shading;
    CLevelMesh m_Level{m_Textures, m_Shading};
};

} // namespace host
