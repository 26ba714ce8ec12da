/*
 * Turns the level's blocks into two OpenGL display lists, one of solids and lamps, the other of
 * water and glass, with the light worked out beforehand and stored at the vertices. `Update` does
 * this work when the blocks differ from those last seen; the drawing methods just replay the
 * lists, apart from the sky, which moves with the eye. `Update` must therefore have run before
 * anything is drawn.
 */
#include "host/display/LevelMesh.h"

#include <algorithm>

namespace host
{
namespace
{

using enum CShading::EProgram;

/// Light is baked at the corners of cells of about this size.
constexpr float CellSize = 450;
// Bounds the vertices of a huge face: beyond 80 * 450 = 36000 units the cells grow instead of
// becoming more.
constexpr int MaxCells = 80;
constexpr float TileSize = 2400;
constexpr float SkyDistance = 1000;
constexpr uint32_t GlassColor = 0x50B4D2E6;
constexpr XVec3 LampHalfSize{450, 50, 130};
constexpr XVec3 LampGlow{1.3f, 1.2f, 0.95f};

int CountCells(const XVec3& edge)
{
    // An edge of 1000 gives 1000 / 450 = 2.2, thus 3 cells. An edge of no length still gets one,
    // since `PutFace` divides by the count.
    return std::clamp(ToInt(std::ceil(edge.Length() / CellSize)), 1, MaxCells);
}

void DrawBox(const XBBox& box)
{
    glBegin(GL_QUADS);
    MakeBox(box, [](const XVec3& position, const XVec3& normal) {
        PutNormal(normal);
        PutVertex(position);
    });
    glEnd();
}

} // namespace

void CLevelMesh::Update(const CGeometry& geometry)
{
    if (m_Blocks == geometry.m_Blocks)
        return;
    // The order matters: the shadows and the baking both read the solids or lamps of the new
    // `m_Lighting`.
    m_Blocks = geometry.m_Blocks;
    m_Lighting = CLighting(geometry);
    CastShadows();
    Bake();
}

void CLevelMesh::CastShadows()
{
    XBBox bounds;
    for (const XBBox& solid : m_Lighting.GetSolids())
        bounds = {Min(bounds.min, solid.min), Max(bounds.max, solid.max)};
    m_Shading.CastShadows(bounds, [&] { std::ranges::for_each(m_Lighting.GetSolids(), DrawBox); });
}

void CLevelMesh::Bake()
{
    // A texture cannot be made while a list is being recorded.
    std::vector<std::pair<XBBox, GLuint>> solids;
    for (const TBlock& block : m_Blocks)
    {
        if (block.content == EContent::Solid)
            solids.emplace_back(block.bounds, m_Textures.GetSurface(static_cast<ESurface>(block.surface)));
    }

    glNewList(m_hSolids, GL_COMPILE);
    PutColor(ColorWhite);
    for (const auto& [bounds, texture] : solids)
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        for (const TFace& face : FacesOf(bounds))
            PutFace(face);
    }
    glBindTexture(GL_TEXTURE_2D, m_Textures.GetWhite());
    PutLight(LampGlow);
    for (const XVec3& lamp : m_Lighting.GetLamps())
        DrawBox(XBBox::Around(lamp, LampHalfSize));
    glEndList();

    glNewList(m_hWaterAndGlass, GL_COMPILE);
    for (const TBlock& block : m_Blocks)
    {
        if (block.content == EContent::Water)
        {
            m_Shading.Use(Water);
            glBindTexture(GL_TEXTURE_2D, m_Textures.GetNoise());
            // Water is drawn as one face, the first that `FacesOf` lists, so that function's order
            // matters here.
            PutFace(FacesOf(block.bounds).front());
        }
        else if (block.content == EContent::Glass)
        {
            m_Shading.Use(Solid);
            glBindTexture(GL_TEXTURE_2D, m_Textures.GetWhite());
            PutColor(GlassColor);
            // One light, taken at the centre, serves the whole pane.
            PutLight(m_Lighting.InAir(block.bounds.Center()));
            DrawBox(block.bounds);
        }
    }
    glEndList();
}

void CLevelMesh::PutFace(const TFace& face) const
{
    // Moved one unit outwards, a face whose opposite corners both lie in one solid cannot be seen.
    // A face hidden by several solids together is still drawn.
    if (m_Lighting.IsBuried(XBBox{face.At(0, 0), face.At(1, 1)} + face.normal))
        return;

    const int columns = CountCells(face.along);
    const int rows = CountCells(face.across);
    // Points are numbered row by row, with one more point than cells in each row.
    const auto pointAt = [&](int index) {
        const int row = index / (columns + 1);
        return face.At(static_cast<float>(index % (columns + 1)) / columns, static_cast<float>(row) / rows);
    };
    // Sampled a little inside the face, where a wall that stands on its edge does not hide the lamps.
    std::vector<XVec3> lights;
    for (int index = 0; index < (columns + 1) * (rows + 1); ++index)
    {
        const XVec3 inward = Direction(pointAt(index), face.At(0.5f, 0.5f));
        lights.push_back(m_Lighting.OnSurface(pointAt(index) + inward * 20, face.normal));
    }

    // Texture coordinates come from the position in the world and not from the face's corner, so
    // the pattern runs on unbroken across neighbouring blocks in a plane and repeats every 2400
    // units.
    const XVec3 toU = face.along.getNormalized() / TileSize;
    const XVec3 toV = face.across.getNormalized() / TileSize;
    PutNormal(face.normal);
    for (int row = 0; row < rows; ++row)
    {
        glBegin(GL_TRIANGLE_STRIP);
        for (int i = 0; i < 2 * (columns + 1); ++i)
        {
            // Alternates between this row of points and the next. With 2 columns, row 0 visits the
            // points 0, 3, 1, 4, 2, 5.
            const int index = (row + i % 2) * (columns + 1) + i / 2;
            const XVec3 point = pointAt(index);
            PutLight(lights[index]);
            glTexCoord2f(Dot(point, toU), Dot(point, toV));
            PutVertex(point);
        }
        glEnd();
    }
}

void CLevelMesh::DrawSolids() const
{
    m_Shading.Use(Solid);
    glCallList(m_hSolids);
}

/// Fills what nothing else has covered.
void CLevelMesh::DrawSky(const XVec3& eye) const
{
    m_Shading.Use(Sky);
    glBindTexture(GL_TEXTURE_2D, m_Textures.GetNoise());
    // Puts the box at the farthest depth whatever its size. Under `GL_LEQUAL` it passes where the
    // depth is still as cleared and fails behind everything nearer.
    glDepthRange(1, 1);
    DrawBox(XBBox::Around(eye, SkyDistance));
    glDepthRange(0, 1);
}

void CLevelMesh::DrawWaterAndGlass() const
{
    // This chooses the blending factors but does not turn blending on.
    SetBlend(EBlend::Alpha);
    glCallList(m_hWaterAndGlass);
}

} // namespace host
