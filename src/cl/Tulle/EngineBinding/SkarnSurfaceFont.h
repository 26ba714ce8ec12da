#pragma once

#include "Tulle/GUIShared/Str.h"
#include "Tulle/RendererWrapper/DrawTypes.h"
#include "cl/hud/UIFont.h"

constexpr TRect2Df ToTextureRect(const CSkarnFont::TGlyph& glyph)
{
    return {glyph.top, glyph.left, glyph.bottom, glyph.right};
}

/// One of the game's fonts, drawing ANSI text in screen pixels.
class CSkarnSurfaceFont : public CUIFont
{
public:
    explicit CSkarnSurfaceFont(const char* name);

    /// Draws nothing and returns 0: this font draws within a clip rectangle only.
    int DrawTextA(const TPoint2D& pos, const XStr& text, TColor32 color, const TScale2D& scale) const;

    /// Returns the summed width of the glyphs, as clipped. The text is not aligned, and what the clip rectangle cuts
    /// off the first glyph's top and bottom is cut off every glyph.
    int DrawTextRect(const TRect2D& clip, const TPoint2D& pos, const XStr& text, TColor32 color, const TScale2D& scale,
                     TStdAlign align) const;
};
