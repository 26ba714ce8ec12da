// Printing should stay within three times the cost of the engine calls that it makes.

#include "bench/BenchEngine.h"
#include "cl/hud/SkarnFont.h"

#include <string>

namespace
{
constexpr int GlyphCount = 10000;
constexpr uint32_t White = 0xFFFFFFFF;

void Font_Floor(benchmark::State& state)
{
    CBenchEngine engine;
    const int texture = gm->pDraw2D->LoadTexture("font/regular");
    for (auto _ : state)
    {
        engine.frame.Clear();
        for (int i = 0; i < GlyphCount; ++i)
            gm->pDraw2D->DrawSprite(texture, 8.0f * i, 8, 8, 16, White, 0, {}, 0, 0, 0.5f, 0.5f);
    }
}

void Font_Print(benchmark::State& state, std::u16string_view sentence)
{
    CBenchEngine engine;
    CSkarnFont font;
    font.FontLoad("font/regular");
    if (!font.IsLoaded())
        state.SkipWithError("the demo's fonts have not been built");

    std::u16string text;
    while (text.size() < GlyphCount)
        text += sentence;
    text.resize(GlyphCount);

    engine.frame.sprites.reserve(GlyphCount);
    const size_t allocations = engine.GetAllocationCount();
    for (auto _ : state)
    {
        engine.frame.Clear();
        font.PrintXYEx(0, 0, White, 1, 1, text.c_str());
    }
    engine.ReportAllocations(state, allocations);
}
} // namespace

BENCHMARK(Font_Floor);
BENCHMARK_CAPTURE(Font_Print, Latin, u"The quick brown fox jumps over the lazy dog. ");
BENCHMARK_CAPTURE(Font_Print, Cyrillic, u"Съешь же ещё этих мягких французских булок, да выпей чаю. ");
