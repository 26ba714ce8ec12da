#include "Tulle/GUIShared/TextSource.h"
#include "bench/Measure.h"

#include <string>

namespace
{

/// The cost of a byte should not depend on the length of the text.
void Tokenize(benchmark::State& state, size_t size)
{
    std::string script;
    while (script.size() < size)
        script += "construct_object \"CButton\"\r\n{\r\n\tpos.x 120 // from the left\r\n\tcaption.font.color "
                  "0xFF00FF00\r\n}\r\n";

    for (auto _ : state)
    {
        CTextSource source;
        source.SetText(script);
        XStr word;
        while (source.GetWord(word) == xOK)
            benchmark::DoNotOptimize(word);
    }
    ReportCostOfEach(state, std::ssize(script));
}

} // namespace

BENCH(Tokenize, 64KB, 64 << 10);
BENCH(Tokenize, 1MB, 1 << 20);
