// The game desk top hands every glyph and image of the tools to the engine as a sprite. A frame of 20,000 glyphs should
// cost at most twice the engine calls that it makes, and allocate nothing.

#include "bench/BenchEngine.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "shared/system/Color.h"

#include <vector>

namespace
{

constexpr int GlyphCount = 20000;
constexpr int Columns = 80;
constexpr int Rows = 40;
/// The font's image holds 16 rows of 16 glyphs.
constexpr int AtlasCells = 16;
constexpr int FirstPrintable = 32;
constexpr int Printables = 95;

/// Screens of 80 by 40 glyphs of 8 by 12 pixels, each cut from its own cell of the font's image.
std::vector<TToolkitSprite> MakeGlyphs()
{
    constexpr float Cell = 1.0f / AtlasCells;
    constexpr TPoint2D Size{8, 12};
    std::vector<TToolkitSprite> glyphs;
    glyphs.reserve(GlyphCount);
    for (int i = 0; i < GlyphCount; ++i)
    {
        const int code = FirstPrintable + i % Printables;
        const float left = static_cast<float>(code % AtlasCells) * Cell;
        const float top = static_cast<float>(code / AtlasCells) * Cell;
        glyphs.push_back({.texture = 1,
                          .x = static_cast<float>(i % Columns * Size.x + Size.x / 2) - HalfPixel,
                          .y = static_cast<float>(i / Columns % Rows * Size.y + Size.y / 2) - HalfPixel,
                          .size = Size,
                          .color = ColorWhite,
                          .uv = {top, left, top + Cell, left + Cell}});
    }
    return glyphs;
}

void PushGlyphs(benchmark::State& state, ETimed timed)
{
    CBenchEngine engine;
    const std::vector<TToolkitSprite> glyphs = MakeGlyphs();
    dwPushedSprites = 0;
    engine.Measure(state, timed, [&] {
        for (const TToolkitSprite& glyph : glyphs)
            PushSprite(glyph);
        FlushSprites();
    });
    ReportCostOfEach(state, GlyphCount);
}

} // namespace

BENCH(PushGlyphs, Floor, ETimed::Floor);
BENCH(PushGlyphs, Module, ETimed::Module);
