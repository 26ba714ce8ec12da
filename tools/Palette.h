#pragma once

#include "tools/Canvas.h"

/// The colours that the HUD and the menus share.
namespace art
{

constexpr TColor Paper = Rgb(0xF2EBDD);
constexpr TColor Amber = Rgb(0xFFB238);
constexpr TColor Ink = Rgb(0x0E0F11);

constexpr TColor Faded(TColor color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

/// An empty canvas whose edges filter towards the colour.
inline CCanvas Blank(int width, int height, TColor color = White)
{
    return CCanvas(width, height, Faded(color, 0));
}

} // namespace art
