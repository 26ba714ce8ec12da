#pragma once

#include "shared/system/Memory.h"
#include "shared/system/StructParser.h"

#include <cstdint>

struct XVec3;

/// The flat pictures of a level that the compass shows, one for each floor or area.
class CLevelMap final : public CStructParser
{
public:
    class MapLayer;

    CLevelMap();
    ~CLevelMap() override;

    /// Replaces the layers. False when the file is missing or faulty.
    bool LoadMap(const char* path);

    /// Chooses the layer for the position and hands it to the HUD's compass.
    void UpdateCompasMap(const XVec3& position);
    uint32_t FindBestLayer(const XVec3& position) const;
    /// The one that the compass shows.
    uint32_t CurrentLayer() const { return m_nCurrentLayer; }
    /// Where a point of the world lies on a layer's picture; (0, 0) without such a layer.
    void PositionToMap(uint32_t layer, const XVec3& position, float& u, float& v) const;

private:
    void StructParserInitKeyWord(CKeyWordTable& table) override;

    TaggedVector<MapLayer> m_Layers;
    uint32_t m_nCurrentLayer = 0;
};
