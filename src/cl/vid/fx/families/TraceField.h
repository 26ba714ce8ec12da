#pragma once

#include "shared/xmath/Vec3.h"

#include <memory>
#include <optional>

/// The modulo that is never negative.
float fsgnmod(float value, float modulus);

/// The ground of one square of the world.
struct CTraceFieldCell
{
    static constexpr float Empty = 1e30f;
    static constexpr float NoGround = -1e30f;

    /// Whether it holds the square with that corner.
    bool IsValid(const XVec3& corner) const;
    void Trace(const XVec3& corner, float size);
    XVec3 Ground() const { return {m_fX, m_fHeight, m_fZ}; }

    float m_fX = Empty;
    float m_fHeight = Empty;
    float m_fZ = Empty;
    XVec3 m_vNormal = AxisY;
    bool m_bSplashed = false; ///< It has had its rain splash since the player came near.
    bool m_bHit = false;
};

/// The height of the ground around the camera, so that the weather need not trace. The grid wraps: when the camera
/// moves, only the cells that now stand for another square are traced, a sixteenth of the grid in each frame.
class CTraceField
{
public:
    /// `size` cells a side, a power of two.
    CTraceField(int size, float cellSize);

    /// Nothing where the field does not know. It never traces.
    std::optional<float> GetHeight(const XVec3& point) const;
    /// While it rains, also starts splashes on flat ground near the player.
    void Update(bool raining);
    /// Has the next update trace everything.
    void Invalidate() { m_bInitialized = false; }

    /// Of the last update: the traces made, and those that found ground.
    int NumTraces() const { return m_nNumTraces; }
    int NumBounds() const { return m_nNumBounds; }

private:
    /// The turns of the pattern, and one to spare.
    static constexpr int RefreshUpdates = 17;

    int SquareOf(float coordinate) const;
    XVec3 CornerOf(const XVec3& point) const;
    int Wrap(int square) const { return square & (m_nSize - 1); }
    CTraceFieldCell& Cell(int column, int row) const { return m_pCells[row * m_nSize + column]; }

    void Refresh(int column, int row, const XVec3& corner);
    void UpdateSplash(int column, int row, bool raining);
    bool IsFlat(int column, int row) const;

    std::unique_ptr<CTraceFieldCell[]> m_pCells;
    bool m_bInitialized = false;
    int m_nSize;
    float m_fCellSize;
    float m_fInvCellSize;
    XVec3 m_vCentre = XVec3::All(1e10f); ///< The corner of the camera's square.
    int m_nCurrPattern = 0;
    int m_nPatCount = 0; ///< Updates since the camera entered its square.
    int m_nNumTraces = 0;
    int m_nNumBounds = 0;
};
