/*
 * Draws text glyph by glyph as textured sprites cut to a clip rectangle. `DrawTextRect` walks a
 * pen through the text, and the first printable glyph fixes one vertical cut that all later glyphs
 * share. Each glyph then becomes a quad of screen and texture rectangles, which is trimmed on both
 * sides alike and pushed to the sprite queue. The pen moves on from the trimmed quad, so clipping
 * also affects where the next glyph starts.
 */
#include "cl/Tulle/EngineBinding/SkarnSurfaceFont.h"

#include "cl/Tulle/EngineBinding/Sprites.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <optional>

namespace
{

constexpr float SpacesPerTab = 4;

/// Pixels lost at the top and the bottom of a glyph.
struct TVerticalCut
{
    int top;
    int bottom;
    bool hidesAll;
};

struct TGlyphQuad
{
    TRect2D rect;
    TRect2Df uv;
};

/// Also moves a pen that stands above the clip rectangle down into it.
TVerticalCut MeasureCut(const TRect2D& clip, TPoint2D& pen, int height)
{
    // With the clip top at 10, the pen at 4 and a height of 16, the top cut is 6 and the pen moves
    // to 10.
    const int top = std::max(clip.top - pen.y, 0);
    pen.y += top;
    const int bottom = std::max(pen.y + height - clip.bottom, 0);
    // A cut exactly as large as the height does not count as hiding all; it leaves a quad of no
    // height.
    return {top, bottom, height < top + bottom};
}

bool Touches(const TRect2D& a, const TRect2D& b)
{
    // Edges count as touching, so a quad that only borders the clip rectangle passes and is then
    // cut to no width or height.
    return a.right >= b.left && a.bottom >= b.top && a.left <= b.right && a.top <= b.bottom;
}

// Trims the screen rectangle in pixels and the texture rectangle by the same share, so the visible
// part of the glyph is not squeezed. At 512 pixels per texture unit, an 8 pixel cut moves a
// texture edge by 8 / 512 = 0.015625.
void CutGlyph(TGlyphQuad& quad, const TRect2D& clip, const TVerticalCut& cut, TScale2D pixelsPerUnit)
{
    // Both side cuts are measured before the rectangle changes below.
    const int left = std::max(clip.left - quad.rect.left, 0);
    const int right = std::max(quad.rect.right - clip.right, 0);

    quad.uv.top += SafeDivide(cut.top, pixelsPerUnit.y);
    quad.uv.bottom -= SafeDivide(cut.bottom, pixelsPerUnit.y);
    quad.uv.left += SafeDivide(left, pixelsPerUnit.x);
    quad.uv.right -= SafeDivide(right, pixelsPerUnit.x);

    // The top edge stays, because `MeasureCut` has already moved the pen down by the top cut. A
    // glyph of height 16 placed at 10 with a top cut of 6 spans 10 to 20, ending where it would
    // have from its first position at 4.
    quad.rect.bottom -= cut.top + cut.bottom;
    quad.rect.left += left;
    quad.rect.right -= right;
}

void PushGlyph(int texture, const TGlyphQuad& quad, TColor32 color)
{
    // Sprites are placed by their centre, and whole coordinates lie in the middle of pixels. A
    // quad from 10 to 26 covers pixels 10 to 25, whose centre is 18 - 0.5 = 17.5.
    const TPoint2D centre = GetMiddlePixel(quad.rect);
    PushSprite({texture, centre.x - HalfPixel, centre.y - HalfPixel, quad.rect.Size(), ApplyGamma(color), 0, quad.uv});
}

} // namespace

CSkarnSurfaceFont::CSkarnSurfaceFont(const char* name) : CUIFont(name)
{
    FontLoad(name);
}

int CSkarnSurfaceFont::DrawTextA(const TPoint2D&, const XStr&, TColor32, const TScale2D&) const
{
    return 0;
}

int CSkarnSurfaceFont::DrawTextRect(const TRect2D& clip, const TPoint2D& pos, const XStr& text, TColor32 color,
                                    const TScale2D& scale, TStdAlign) const
{
    const TCellScale cell = GetCellScale(scale.x, scale.y);
    const float tabAdvance = GetCell(' ').Width() * cell.x * SpacesPerTab;
    // A space gives the starting height, so line breaks before the first glyph still move the pen
    // down. Taller glyphs raise it for all later lines.
    int lineHeight = ToInt(GetCell(' ').Height() * cell.y);

    TPoint2D pen = pos;
    int totalWidth = 0;
    // Empty until the first printable glyph, since the cut depends on that glyph's height.
    std::optional<TVerticalCut> cut;
    unsigned char previous = 0;

    // Unsigned, so that codes from 128 up do not turn negative where `char` is signed.
    for (const unsigned char code : text)
    {
        // A CR LF pair breaks the line once: the CR does it, and the LF after it matches no
        // branch. A lone CR or a lone LF also breaks. A tab moves on from the pen by a fixed
        // width, not to a column, and adds nothing to the total.
        if (code == '\r' || (code == '\n' && previous != '\r'))
            pen = {pos.x, pen.y + lineHeight};
        else if (code == '\t')
            pen.x = ToInt(pen.x + tabAdvance);
        else if (code != '\n')
        {
            const TGlyph& glyph = GetCell(code);
            const TPoint2D size{ToInt(glyph.Width() * cell.x), ToInt(glyph.Height() * cell.y)};
            lineHeight = std::max(lineHeight, size.y);
            // Must come before the quad is built, as it may move the pen that the quad is placed
            // at.
            if (!cut)
                cut = MeasureCut(clip, pen, size.y);

            TGlyphQuad quad{TRect2D::At(pen, size), ToTextureRect(glyph)};
            if (!cut->hidesAll && Touches(quad.rect, clip))
            {
                CutGlyph(quad, clip, *cut, {cell.x, cell.y});
                PushGlyph(GetTexture(), quad, color);
            }
            // A glyph that is not drawn was not cut either, so its full width counts. One that
            // runs past the right edge leaves the pen on that edge: with the edge at 100, a glyph
            // from 95 to 105 adds 5, and those after it on the line are cut to no width.
            totalWidth += quad.rect.Width();
            pen.x = quad.rect.right;
        }
        previous = code;
    }
    return totalWidth;
}
