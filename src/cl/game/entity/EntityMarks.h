#pragma once

#include "shared/templates/FastStatic.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class IXMarkMesh;
class IXModel;

/// A decal on an entity's model: some of the model's triangles, with texture coordinates of its own.
struct XCLEntityMark : TPoolLinks<XCLEntityMark>
{
    static constexpr int CoordinatesPerTriangle = 6;

    /// Makes room for that many triangles, which the caller then fills in.
    void SetTriangleCount(int count);
    int TriangleCount() const { return m_nTriangles; }
    /// The triangles' numbers in the model.
    std::span<int> Triangles();
    /// s and t of each triangle's three vertices.
    std::span<float> Coordinates();

    int m_hTexture = 0;
    uint32_t m_dwColor = 0;

private:
    /// Up to this many triangles need no allocation.
    static constexpr int InPlace = 30;

    int m_nTriangles = 0;
    std::array<int, InPlace> m_anTriangles{};
    std::array<float, InPlace * CoordinatesPerTriangle> m_afCoordinates{};
    std::unique_ptr<int[]> m_pnTriangles;
    std::unique_ptr<float[]> m_pfCoordinates;
};

enum class EMarkTexture
{
    Debug,
    Concrete1,
    Concrete2,
    Concrete3,
    Tile1,
    Tile2,
    Tile3,
    Wood,
    Metal2,
    Metal3,
    Count
};

/// What all marks share. Each is settled when it is first needed and holds from then on.
struct TMarkSettings
{
    TMarkSettings() = default;
    TMarkSettings(const TMarkSettings&) = delete;
    TMarkSettings& operator=(const TMarkSettings&) = delete;
    ~TMarkSettings();

    int GetMaxEntityMarksCount();
    int Texture(EMarkTexture texture);

private:
    std::optional<int> m_nMaxMarks;
    std::array<std::optional<int>, static_cast<size_t>(EMarkTexture::Count)> m_ahTextures;
};

/// One entity's marks, and the engine's mesh that is made of them.
class CEntityMarks
{
public:
    explicit CEntityMarks(int capacity) : m_Pool(capacity) {}

    XCLEntityMark* Allocate();
    /// Hands the marks to the model, newest first, for as long as it takes them.
    void BuildMesh(IXModel& model);
    /// False when there was no mesh.
    bool ReleaseMesh();

    bool m_bDirty = false; ///< The mesh is behind the marks.

private:
    XFastStatic<XCLEntityMark> m_Pool;
    IXMarkMesh* m_pMesh = nullptr;
};
