#pragma once

#include "Tulle/PropSystem/Geometry.h"
#include "shared/system/Flags.h"

#include <cstdint>

/// ARGB, alpha in the top byte.
using TColor32 = uint32_t;

struct TScale2D
{
    float x = 1;
    float y = 1;
};

constexpr TScale2D ToScale2D(float x, float y)
{
    return {x, y};
}

/// A width and a height in pixels, with their fractions.
struct TSize2Df
{
    float x = 0;
    float y = 0;
};

/// A part of an image, in texture coordinates from 0 to 1.
struct TRect2Df
{
    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;

    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }

    friend constexpr bool operator==(const TRect2Df&, const TRect2Df&) = default;
};

constexpr TRect2Df WholeImage{0, 0, 1, 1};

enum class TAlign : uint8_t
{
    None,
    Top,
    Left,
    Bottom,
    Right,
    Client,
    Center,
    AbsoluteCenter,
};

enum class EStdAlign : uint16_t
{
    KeepAspect = 0x1,
    ScaleIfLarger = 0x2,
    ScaleIfSmaller = 0x4,
};
using TStdAlignFlags = TFlags<EStdAlign>;

/// How a text or an image is placed in a rectangle.
struct TStdAlign
{
    TAlign horz = TAlign::None;
    TAlign vert = TAlign::None;
    TStdAlignFlags flags;
};

/// How the edges of a border are shaded: `BorderFlag` bits, with the step of the shading in the top byte.
using TDrawBorderFlags = uint32_t;

/// Darker wins over lighter.
namespace BorderFlag
{
constexpr TDrawBorderFlags TopLighter = 0x1;
constexpr TDrawBorderFlags TopDarker = 0x2;
constexpr TDrawBorderFlags RightLighter = 0x4;
constexpr TDrawBorderFlags RightDarker = 0x8;
constexpr TDrawBorderFlags BottomLighter = 0x10;
constexpr TDrawBorderFlags BottomDarker = 0x20;
constexpr TDrawBorderFlags LeftLighter = 0x40;
constexpr TDrawBorderFlags LeftDarker = 0x80;
constexpr TDrawBorderFlags SwapTopBottom = 0x100;
constexpr TDrawBorderFlags SwapLeftRight = 0x200;
constexpr int StepShift = 24;

/// Edges lit from the top left, as on a push button or a form, where a plain control is lit from the bottom right.
constexpr TDrawBorderFlags Raised = 0x18181C00 | TopLighter | LeftLighter | RightDarker | BottomDarker;
} // namespace BorderFlag

TYPE_NAME(TScale2D, "TScale2D");
TYPE_NAME(TAlign, "TAlign");
TYPE_NAME(TStdAlignFlags, "TStdAlignFlags");
TYPE_NAME(TStdAlign, "TStdAlign");
