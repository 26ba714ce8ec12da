/*
 * Loads the map layers of a level from a script and picks the picture that the compass shows for a
 * position. Parsing fills each layer, and the correction step then solves its map from world to
 * picture once, so that a later lookup is only two dot products. UpdateCompasMap lets
 * FindBestLayer choose and passes the result to the HUD. An index from FindBestLayer is no promise
 * of a usable layer, so it has to be tested before use.
 */
#include "cl/game/map/LevelMap.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/system/Color.h"
#include "shared/system/FileContents.h"
#include "shared/system/KeyWordTable.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

/// One picture, tied to the world by three points, and where it applies.
class CLevelMap::MapLayer final : public CStructParser
{
public:
    MapLayer() = default;
    // The layer owns its texture and frees it in the destructor, so a copy would free the same
    // handle twice. With these declared there is no implicit move either.
    MapLayer(const MapLayer&) = delete;
    MapLayer& operator=(const MapLayer&) = delete;
    ~MapLayer() override { gm->pDraw2D->FreeTexture(m_hTexture); }

    /// False for a layer that was read only in part, or whose world points lie on a line.
    bool IsUsable() const { return m_bUsable; }
    /// A layer that lists rooms goes by them alone.
    bool GoesByRooms() const { return !m_Rooms.empty(); }
    bool HasRoom(int room) const { return std::ranges::find(m_Rooms, room, &RoomInfo::num) != m_Rooms.end(); }
    /// The squared diagonal of the first box around the position for which that is below `limit`.
    std::optional<float> FindBox(const XVec3& position, float limit) const;

    // Height plays no part, and the 1 brings in the offset. With factors {0.01, 0, 0.5} a point at
    // x = 20 gets 0.01 * 20 + 0.5 = 0.7.
    float U(const XVec3& position) const { return Dot(m_vToU, {position.x, position.z, 1}); }
    float V(const XVec3& position) const { return Dot(m_vToV, {position.x, position.z, 1}); }
    void ShowOnCompas(const XVec3& position) const;
    void DrawBoxes() const;

private:
    /// On the picture, or in the world with y for its z.
    struct Point final : CStructParser
    {
        void StructParserInitKeyWord(CKeyWordTable& table) override
        {
            table.Required("x", x);
            table.Required("y", y);
        }

        float x = 0;
        float y = 0;
    };

    struct Vector final : CStructParser
    {
        void StructParserInitKeyWord(CKeyWordTable& table) override
        {
            table.Required("x", value.x);
            table.Required("y", value.y);
            table.Required("z", value.z);
        }

        XVec3 value;
    };

    struct Box final : CStructParser
    {
        void StructParserInitKeyWord(CKeyWordTable& table) override
        {
            table.Required("min", min);
            table.Required("max", max);
        }

        XBBox Bounds() const { return {min.value, max.value}; }

        Vector min;
        Vector max;
    };

    struct RoomInfo final : CStructParser
    {
        void StructParserInitKeyWord(CKeyWordTable& table) override { table.Required("num", num); }

        int32_t num = NoRoom;
    };

    void StructParserInitKeyWord(CKeyWordTable& table) override;
    void StructParserCorrect() override;

    TShortText m_Shader;
    float m_fWidth = 0;
    float m_fHeight = 0;
    Point m_WorldA, m_WorldB, m_WorldC;
    Point m_MapA, m_MapB, m_MapC;
    TaggedVector<Box> m_Boxes;
    // Once this has an entry the boxes no longer count for choosing the layer; they are still
    // drawn for debugging.
    TaggedVector<RoomInfo> m_Rooms;

    bool m_bUsable = false;
    int m_hTexture = NoHandle;
    XVec3 m_vToU; ///< The factors of the world's x and z, and the offset.
    XVec3 m_vToV;
    float m_fAngle = 0; ///< Radians.
};

// Only the rooms may be left out, and such a layer is then chosen by its boxes.
void CLevelMap::MapLayer::StructParserInitKeyWord(CKeyWordTable& table)
{
    table.Required("shader", m_Shader);
    table.Required("map_width", m_fWidth);
    table.Required("map_height", m_fHeight);
    table.Required("worldpointa", m_WorldA);
    table.Required("worldpointb", m_WorldB);
    table.Required("worldpointc", m_WorldC);
    table.Required("mappointa", m_MapA);
    table.Required("mappointb", m_MapB);
    table.Required("mappointc", m_MapC);
    table.Required("boxes", m_Boxes);
    table.Optional("rooms", m_Rooms);
}

/// Solves for the affine map that takes the three world points to the three map points.
void CLevelMap::MapLayer::StructParserCorrect()
{
    // The third coordinate of 1 makes the solution include an offset beside the factors of x and
    // z.
    const XVec3 a{m_WorldA.x, m_WorldA.y, 1};
    const XVec3 b{m_WorldB.x, m_WorldB.y, 1};
    const XVec3 c{m_WorldC.x, m_WorldC.y, 1};
    // This is twice the signed area of the world triangle, so it is zero when the points lie on a
    // line or two of them coincide.
    const float determinant = Dot(a, Cross(b, c));
    // Cramer's rule: Cross(b, c) is perpendicular to b and c, so its term affects the value at a
    // alone, and likewise for the others. With world points (0, 0), (100, 0) and (0, 100) and
    // values 0, 1 and 0, the determinant is 10000 and the result {0.01, 0, 0}, which gives 0.5 at
    // x = 50.
    const auto solve = [&](float atA, float atB, float atC) {
        return (Cross(b, c) * atA + Cross(c, a) * atB + Cross(a, b) * atC) * SafeDivide(1.0f, determinant);
    };
    m_vToU = solve(m_MapA.x, m_MapB.x, m_MapC.x);
    m_vToV = solve(m_MapA.y, m_MapB.y, m_MapC.y);

    // The determinant is tested itself, and the finite test also catches factors that overflowed
    // because the points were almost on a line or the input was extreme.
    m_bUsable = determinant != 0 && m_vToU.IsFinite() && m_vToV.IsFinite();
    if (!m_bUsable)
        return ConPrintf("[Warning]: the world points of map layer '%s' lie on a line", m_Shader);

    // The direction that the world's x axis takes on the picture: 0 when x moves only along
    // positive v, and a quarter turn when it moves only along positive u.
    m_fAngle = static_cast<float>(std::atan2(double{m_vToU.x}, double{m_vToV.x}));
    // Loaded last, so an unusable layer never holds a texture.
    m_hTexture = gm->pDraw2D->LoadTexture(m_Shader.c_str());
}

std::optional<float> CLevelMap::MapLayer::FindBox(const XVec3& position, float limit) const
{
    // All comparisons are strict: a position on a face is outside, and a box whose min is not
    // below its max on every axis holds nothing.
    const auto isBelow = [](const XVec3& a, const XVec3& b) { return a.x < b.x && a.y < b.y && a.z < b.z; };
    for (const Box& box : m_Boxes)
    {
        const XBBox bounds = box.Bounds();
        // Squares keep the order of the diagonals and save the root: a box of 3 by 4 by 12 counts
        // as 169. The limit has to be a square as well.
        const float size = bounds.Size().LengthSquared();
        if (isBelow(bounds.min, position) && isBelow(position, bounds.max) && size < limit)
            return size;
    }
    return std::nullopt;
}

void CLevelMap::MapLayer::ShowOnCompas(const XVec3& position) const
{
    const float scale = cl_compasmapscale->GetFloat();
    // The scale changes only the size at which the picture is shown; the position on it is passed
    // unscaled.
    CHUD::ms_pHUD->SetCompasMap(m_hTexture, m_fWidth * scale, m_fHeight * scale, U(position), V(position), m_fAngle);
}

void CLevelMap::MapLayer::DrawBoxes() const
{
    for (const Box& box : m_Boxes)
        gm->pDraw2D->DrawBox(box.Bounds(), ColorRed);
}

// Both are defined here because the header only declares MapLayer, and the vector needs the
// complete type to destroy its elements.
CLevelMap::CLevelMap() = default;
CLevelMap::~CLevelMap() = default;

void CLevelMap::StructParserInitKeyWord(CKeyWordTable& table)
{
    table.Required("map_layers", m_Layers);
}

bool CLevelMap::LoadMap(const char* path)
{
    // The old layers go before the file is opened, so after a failed load the compass cannot show
    // the last level's pictures.
    m_Layers.clear();
    m_nCurrentLayer = 0;

    const CFileContents file(path, EMemoryTag::Temporary);
    if (!file)
    {
        ConPrintf("[Warning]: level map file not found");
        return false;
    }

    // The parser reports a fault by throwing, and here that becomes a plain false. The handler
    // does not clear the layers, so lookups rely on IsUsable to pass over one that was read in
    // part.
    try
    {
        StructParserLoad(file.c_str());
        return true;
    }
    catch (const CParserError& error)
    {
        ConPrintf("Parse map script error, type %s; keyword %s", StructParser_ErrorDescr(error.GetCode()),
                  error.GetText());
        return false;
    }
}

/// A layer that lists the current room; or else the one with the smallest box around the position; or else the first.
uint32_t CLevelMap::FindBestLayer(const XVec3& position) const
{
    std::optional<uint32_t> best;
    // The best size so far is the limit for the next search. Layers with boxes of 900, 400 and 400
    // around the position give the second one, since an equal size does not replace it.
    float bestSize = std::numeric_limits<float>::max();
    for (uint32_t index = 0; index < m_Layers.size(); ++index)
    {
        const MapLayer& layer = m_Layers[index];
        if (!layer.IsUsable())
            continue;

        // The first usable layer is the fallback, even when it lists rooms and the current one is
        // not among them.
        best = best.value_or(index);
        if (layer.GoesByRooms())
        {
            // A room match ends the search at once and beats any box found before it. Among
            // several matches the lowest index wins.
            if (layer.HasRoom(g_pCEM->m_Rooms.m_nCurrentRoom))
                return index;
        }
        else if (const std::optional<float> size = layer.FindBox(position, bestSize))
        {
            best = index;
            bestSize = *size;
        }
    }
    // Zero also stands for no layers at all or none that is usable.
    return best.value_or(0);
}

void CLevelMap::PositionToMap(uint32_t layer, const XVec3& position, float& u, float& v) const
{
    // The index is tested first, because the layer may only be looked up when it exists.
    const bool usable = layer < m_Layers.size() && m_Layers[layer].IsUsable();
    u = usable ? m_Layers[layer].U(position) : 0;
    v = usable ? m_Layers[layer].V(position) : 0;
}

void CLevelMap::UpdateCompasMap(const XVec3& position)
{
    m_nCurrentLayer = FindBestLayer(position);
    // Without a usable layer the compass is given no picture, so that the previous one does not
    // stay on show.
    if (m_nCurrentLayer < m_Layers.size() && m_Layers[m_nCurrentLayer].IsUsable())
        m_Layers[m_nCurrentLayer].ShowOnCompas(position);
    else
        CHUD::ms_pHUD->SetCompasMap(NoHandle, 1, 1, 0, 0, 0);

    // The cvar is a layer index, and 0 draws nothing. The boxes shown need not belong to the
    // current layer.
    if (const int shown = cl_debugmaplayer->GetInt(); shown >= 1 && shown < std::ssize(m_Layers))
        m_Layers[shown].DrawBoxes();
}
