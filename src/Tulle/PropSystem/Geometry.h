#pragma once

#include "Tulle/PropSystem/TypeName.h"

#include <algorithm>

/// A point, or a pair of extents, in pixels.
struct TPoint2D
{
    int x = 0;
    int y = 0;

    constexpr TPoint2D() = default;
    constexpr TPoint2D(int atX, int atY) : x(atX), y(atY) {}

    static void Register();

    constexpr void Add(int n) { *this += n; }
    constexpr void Sub(int n) { *this -= n; }
    constexpr void Sub(const TPoint2D& p) { *this -= p; }

    constexpr TPoint2D& operator+=(const TPoint2D& p) { return *this = {x + p.x, y + p.y}; }
    constexpr TPoint2D& operator-=(const TPoint2D& p) { return *this = {x - p.x, y - p.y}; }
    constexpr TPoint2D& operator+=(int n) { return *this += {n, n}; }
    constexpr TPoint2D& operator-=(int n) { return *this -= {n, n}; }

    friend constexpr TPoint2D operator+(TPoint2D a, TPoint2D b) { return a += b; }
    friend constexpr TPoint2D operator-(TPoint2D a, TPoint2D b) { return a -= b; }
    friend constexpr TPoint2D operator+(TPoint2D a, int n) { return a += n; }
    friend constexpr TPoint2D operator-(TPoint2D a, int n) { return a -= n; }
    friend constexpr bool operator==(const TPoint2D&, const TPoint2D&) = default;
};

/// A rectangle in pixels. The fields stand in the order in which form scripts store them, which is not the
/// constructor's.
struct TRect2D
{
    int right = 0;
    int left = 0;
    int bottom = 0;
    int top = 0;

    constexpr TRect2D() = default;
    constexpr TRect2D(int l, int t, int r, int b) : right(r), left(l), bottom(b), top(t) {}

    static void Register();

    static constexpr TRect2D At(TPoint2D topLeft, TPoint2D size)
    {
        return {topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    }

    /// The rectangle between two opposite corners, given in any order.
    static constexpr TRect2D Between(TPoint2D a, TPoint2D b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr TPoint2D Size() const { return {Width(), Height()}; }
    constexpr TPoint2D TopLeft() const { return {left, top}; }
    constexpr TPoint2D BottomRight() const { return {right, bottom}; }
    constexpr bool IsValid() const { return right > left && bottom > top; }

    /// All four edges count as inside.
    constexpr bool PointIn(const TPoint2D& p) const
    {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }

    /// Moves the top-left corner to the origin; reversed edges stay reversed.
    constexpr TRect2D& Normalize() { return MoveBack(TopLeft()); }

    /// Intersects in place; what is left may not be valid.
    constexpr TRect2D& Limit(const TRect2D& r)
    {
        return *this = {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                        std::min(bottom, r.bottom)};
    }

    constexpr TRect2D& Move(const TPoint2D& p) { return *this = {left + p.x, top + p.y, right + p.x, bottom + p.y}; }
    constexpr TRect2D& MoveBack(const TPoint2D& p) { return Move({-p.x, -p.y}); }
    constexpr TRect2D& Move(int n) { return Move({n, n}); }
    constexpr TRect2D& MoveBack(int n) { return Move(-n); }

    constexpr TRect2D& Expand(const TPoint2D& p) { return *this = {left - p.x, top - p.y, right + p.x, bottom + p.y}; }
    constexpr TRect2D& Expand(int n) { return Expand({n, n}); }
    constexpr TRect2D& Shrink(int n) { return Expand(-n); }

    friend constexpr bool operator==(const TRect2D&, const TRect2D&) = default;
};

TYPE_NAME(TPoint2D, "TPoint2D");
TYPE_NAME(TRect2D, "TRect2D");
