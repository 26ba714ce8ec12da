#pragma once

#include "Tulle/RendererWrapper/DrawTypes.h"

#include <cstddef>
#include <cstdint>

class CImage;
class CxFont;

/// A glyph laid out, relative to where its text starts.
struct TLaidOutGlyph
{
    TRect2D rect;
    TRect2Df uv;
    int code;
};

/// A short text laid out once, kept while the text, its font, the font's sheet and the scale stay as they were, so
/// that drawing it again places no glyph anew. A control keeps one for its header's caption.
struct TKeptTextLayout
{
    /// Longer texts are laid out each time they are drawn.
    static constexpr int MaxBytes = 24;

    /// What the layout was made from.
    struct TSource
    {
        const CxFont* font = nullptr;
        uint32_t fontLoads = 0;
        const CImage* sheet = nullptr;
        const TRect2Df* rects = nullptr;
        size_t rectCount = 0;
        int firstChar = 0;
        float sheetWidth = 0;
        float sheetHeight = 0;
        TScale2D scale;
        int length = -1; ///< Of the text; -1 while nothing is kept.
        char text[MaxBytes] = {};
    };

    /// Which laying out of any kept text made the glyphs: a new number each time, never 0.
    static uint64_t NextLayout() { return ++ms_nLayouts; }

    TSource source;
    uint64_t layout = 0;
    TPoint2D size; ///< Of the whole text, as measuring it gives.
    int count = 0; ///< Of the glyphs drawn.
    TLaidOutGlyph glyphs[MaxBytes];

private:
    /// Only ever grows, so that glyphs laid out anew, in any kept layout, never pass for ones laid out before.
    inline static constinit uint64_t ms_nLayouts = 0;
};
