#pragma once

#include "host/display/Lighting.h"
#include "host/display/Shading.h"
#include "host/display/Shapes.h"
#include "host/display/Textures.h"

namespace host
{

/// The level's blocks, with their light baked in.
class CLevelMesh
{
public:
    CLevelMesh(CTextures& textures, CShading& shading) : m_Textures(textures), m_Shading(shading) {}

    /// Bakes anew if the blocks have changed.
    void Update(const CGeometry& geometry);
    void DrawSolids() const;
    void DrawSky(const XVec3& eye) const;
    void DrawWaterAndGlass() const;

    const CLighting& GetLighting() const { return m_Lighting; }

private:
    void Bake();
    void CastShadows();
    void PutFace(const TFace& face) const;

    CTextures& m_Textures;
    CShading& m_Shading;
    std::vector<TBlock> m_Blocks;
    CLighting m_Lighting;
    GLuint m_hSolids = glGenLists(1);
    GLuint m_hWaterAndGlass = glGenLists(1);
};

} // namespace host
