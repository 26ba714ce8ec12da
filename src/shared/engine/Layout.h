#pragma once

// The space that the HUD, the forms and the console are laid out in. A wider screen adds room at both sides of it.

#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"

constexpr float LayoutWidth = 640;
constexpr float LayoutHeight = 480;

/// The whole screen's width, in layout units.
inline float GetScreenLayoutWidth()
{
    return static_cast<float>(gm->pDraw2D->GetScreenInfo().m_nLayoutWidth);
}

/// The room between the screen's left edge and the layout's x of 0.
inline float GetLayoutMargin()
{
    return (GetScreenLayoutWidth() - LayoutWidth) / 2;
}
