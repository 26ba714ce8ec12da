#include "Tulle/GUIShared/TextSource.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{

/// The cost of a byte should not depend on the length of the text.
void TokenizeFormScript(benchmark::State& state)
{
    std::string script;
    while (std::ssize(script) < state.range(0))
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
    state.SetBytesProcessed(state.iterations() * std::ssize(script));
}

} // namespace

BENCHMARK(TokenizeFormScript)->Arg(64 << 10)->Arg(1 << 20);
