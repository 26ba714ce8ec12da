/*
 * Caches ground heights in a square grid that wraps around the camera. Update walks the grid,
 * starts rain splashes from the stored ground and has Refresh trace the cells that are out of
 * date, a few per call. GetHeight reads the same cells and answers only if the cell holds the
 * square asked for, because squares a whole grid apart share one cell.
 */
#include "cl/vid/fx/families/TraceField.h"

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Drawing.h"
#include "cl/vid/fx/common/Motion.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <cmath>

namespace
{

/// In which of 16 updates a cell has its turn.
constexpr int TracePattern[4][4] = {{0, 12, 3, 13}, {9, 5, 8, 6}, {2, 15, 1, 14}, {10, 4, 11, 7}};

} // namespace

float fsgnmod(float value, float modulus)
{
    // For -1 and a modulus of 4 this gives 4 - 1 = 3.
    return value >= 0 ? std::fmod(value, modulus) : modulus - std::fmod(-value, modulus);
}

bool CTraceFieldCell::IsValid(const XVec3& corner) const
{
    // The comparison is exact, so the cell size must be one for which CornerOf and the sums in
    // Update give the same floats, such as a moderate whole number.
    return m_fX == corner.x && m_fZ == corner.z;
}

void CTraceFieldCell::Trace(const XVec3& corner, float size)
{
    constexpr float Reach = 1000000;
    const XBBox box{{-size / 2, 0, -size / 2}, {size / 2, size, size / 2}};
    TXTraceResult trace;
    gm->pRender->Trace(&trace, corner.Raised(Reach), corner.Raised(-Reach), box, ETraceMask::Ground);

    // The corner is stored even when nothing was hit. The cell then counts as known, with NoGround
    // as its height, and is not traced again for this square.
    m_fX = corner.x;
    m_fZ = corner.z;
    m_bHit = trace.m_fFraction < 1;
    m_fHeight = m_bHit ? trace.m_vEnd.y : NoGround;
    if (m_bHit)
        m_vNormal = trace.m_vNormal;
}

CTraceField::CTraceField(int size, float cellSize)
    : m_pCells(MakeUniqueArray<CTraceFieldCell>(EMemoryTag::General, static_cast<size_t>(size * size))), m_nSize(size),
      m_fCellSize(cellSize), m_fInvCellSize(1 / cellSize)
{
}

int CTraceField::SquareOf(float coordinate) const
{
    return ToInt(coordinate * m_fInvCellSize);
}

XVec3 CTraceField::CornerOf(const XVec3& point) const
{
    return {static_cast<float>(SquareOf(point.x)) * m_fCellSize, point.y,
            static_cast<float>(SquareOf(point.z)) * m_fCellSize};
}

std::optional<float> CTraceField::GetHeight(const XVec3& point) const
{
    // Wrap masks the low bits: in a grid of 64, square -1 falls in column 63 and square 64 in
    // column 0.
    const CTraceFieldCell& cell = Cell(Wrap(SquareOf(point.x)), Wrap(SquareOf(point.z)));
    if (!cell.IsValid(CornerOf(point)))
        return std::nullopt;
    return cell.m_fHeight;
}

void CTraceField::Update(bool raining)
{
    // Cleared before the early return, so that an update without work reports zero traces.
    m_nNumTraces = m_nNumBounds = 0;
    m_nCurrPattern = (m_nCurrPattern + 1) % 16;

    const XVec3 centre = CornerOf(CameraPosition());
    const bool moved = centre.x != m_vCentre.x || centre.z != m_vCentre.z;
    // After a move, 17 more updates give each cell its turn in the pattern. From then on a camera
    // that stays in its square skips the whole walk, splashes included.
    if (!moved && m_nPatCount >= RefreshUpdates && m_bInitialized)
        return;
    m_vCentre = centre;
    m_nPatCount = moved ? 0 : std::min(m_nPatCount + 1, RefreshUpdates);

    const int centreColumn = Wrap(SquareOf(CameraPosition().x));
    const int centreRow = Wrap(SquareOf(CameraPosition().z));
    for (int dz = -m_nSize / 2; dz < m_nSize / 2; ++dz)
    {
        for (int dx = -m_nSize / 2; dx < m_nSize / 2; ++dx)
        {
            const int column = Wrap(centreColumn + dx);
            const int row = Wrap(centreRow + dz);
            // Runs before Refresh and so uses the ground from an earlier update; in a new field no
            // cell has a hit yet and nothing splashes.
            UpdateSplash(column, row, raining);
            Refresh(column, row, centre + XVec3(static_cast<float>(dx), 0, static_cast<float>(dz)) * m_fCellSize);
        }
    }
    m_bInitialized = true;
}

void CTraceField::Refresh(int column, int row, const XVec3& corner)
{
    CTraceFieldCell& cell = Cell(column, row);
    // The first update, and one after Invalidate, ignores the pattern and traces every cell.
    if (m_bInitialized && (TracePattern[row % 4][column % 4] != m_nCurrPattern || cell.IsValid(corner)))
        return;

    cell.Trace(corner, m_fCellSize);
    ++m_nNumTraces;
    m_nNumBounds += cell.m_bHit;
}

void CTraceField::UpdateSplash(int column, int row, bool raining)
{
    CTraceFieldCell& cell = Cell(column, row);
    const float distanceSquared = DistanceSquared(ViewPosition(), cell.Ground());
    // Half the setting is the reach: a value of 2000 allows splashes within 1000 of the viewer.
    const float rangeSquared = Square(0.5f * cl_rain_range->GetFloat());
    if (!cell.m_bHit || !raining || distanceSquared > rangeSquared)
    {
        cell.m_bSplashed = false;
        return;
    }
    if (cell.m_bSplashed || distanceSquared == rangeSquared)
        return;

    // Set before the tests below, so a cell that fails them is not tried again until the flag is
    // cleared.
    cell.m_bSplashed = true;
    const XVec3 ground = cell.Ground();
    if (IsFlat(column, row) &&
        TraceWorld(ground.Raised(100), ground.Raised(-100), ETraceMask::GroundProbe).IsValidHit())
        g_pCLFX->SpawnEffect(EEffect::RainSplashRangeFog, ClientEffectKey,
                             {.m_vOrigin = ground, .m_vDir = cell.m_vNormal});
}

bool CTraceField::IsFlat(int column, int row) const
{
    float sum = 0;
    float count = 0;
    const auto add = [&](int x, int z) {
        // Neighbours are not wrapped, so a cell on the border of the array is judged by fewer of
        // them.
        if (x < 0 || x >= m_nSize || z < 0 || z >= m_nSize || !Cell(x, z).m_bHit)
            return false;
        sum += Cell(x, z).m_fHeight;
        ++count;
        return true;
    };

    // A diagonal neighbour counts only by way of the side one.
    for (const int side : {column - 1, column + 1})
    {
        if (add(side, row))
        {
            add(side, row - 1);
            add(side, row + 1);
        }
    }
    add(column, row - 1);
    add(column, row + 1);
    // Neighbours at 100, 100 and 500 average about 233, which is too far from a cell at 0. A cell
    // without usable neighbours counts as flat.
    return count == 0 || std::abs(sum / count - Cell(column, row).m_fHeight) < 200;
}
