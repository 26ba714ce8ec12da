#include "bench/Measure.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

namespace
{
constinit size_t g_nNewCount = 0;
} // namespace

// The other forms of `new` and `delete` end in these. Inlined, they would look like a mismatch to the compiler.

[[gnu::noinline]] void* operator new(size_t size)
{
    ++g_nNewCount;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    ::operator delete(memory);
}

size_t GetNewCount()
{
    return g_nNewCount;
}

void ConfigureBenchmark(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMicrosecond);
    benchmark->ComputeStatistics("min", [](const std::vector<double>& runs) { return std::ranges::min(runs); });
}

void ReportCostOfEach(benchmark::State& state, int64_t count)
{
    using Counter = benchmark::Counter;
    state.counters["each"] = {static_cast<double>(count), Counter::kIsIterationInvariantRate | Counter::kInvert};
}
