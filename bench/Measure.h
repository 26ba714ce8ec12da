#pragma once

#include <benchmark/benchmark.h>

/// Shows microseconds, and among the figures of repeated runs the least, which other programs have disturbed least.
void ConfigureBenchmark(benchmark::internal::Benchmark* benchmark);

/// Registers `function(state, arguments...)` as "function/variant".
#define BENCH(function, variant, ...) BENCHMARK_CAPTURE(function, variant, __VA_ARGS__)->Apply(ConfigureBenchmark)

/// Shows what one item costs, of the `count` that an iteration handles.
void ReportCostOfEach(benchmark::State& state, int64_t count);

/// Stops the clock while it lives.
class CUntimed
{
public:
    explicit CUntimed(benchmark::State& state) : m_State(state) { m_State.PauseTiming(); }
    CUntimed(const CUntimed&) = delete;
    CUntimed& operator=(const CUntimed&) = delete;
    ~CUntimed() { m_State.ResumeTiming(); }

private:
    benchmark::State& m_State;
};

/// How often this program has called `new`.
size_t GetNewCount();
