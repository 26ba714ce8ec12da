// Printing should stay within three times the cost of the engine calls that it makes.

#include "bench/BenchEngine.h"
#include "cl/hud/SkarnFont.h"
#include "shared/system/Color.h"

#include <string>

namespace
{

constexpr size_t GlyphCount = 10000;
constexpr std::u16string_view English = u"The quick brown fox jumps over the lazy dog. ";
constexpr std::u16string_view Russian = u"Съешь же ещё этих мягких французских булок, да выпей чаю. ";

void Print(benchmark::State& state, ETimed timed, std::u16string_view sentence)
{
    CBenchEngine engine;
    CSkarnFont font;
    font.FontLoad("font/regular");

    std::u16string text;
    // Whole sentences overshoot the count and the resize cuts the rest: 223 English ones of 45
    // characters make 10,035, cut to 10,000.
    while (text.size() < GlyphCount)
        text += sentence;
    text.resize(GlyphCount);

    // The text is built before this, so its allocations are not counted. Even the floor prints it
    // during the warm-up, to learn how many calls to replay.
    engine.Measure(state, timed, [&] { font.PrintXYEx(0, 0, ColorWhite, 1, 1, text.c_str()); });
}

} // namespace

BENCH(Print, Floor, ETimed::Floor, English);
BENCH(Print, Latin, ETimed::Module, English);
BENCH(Print, Cyrillic, ETimed::Module, Russian);
