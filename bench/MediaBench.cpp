// Archiving should stay within twice the cost of appending each tag and value to a buffer. The disk is left out.

#include "bench/BenchEngine.h"
#include "shared/system/Media.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr size_t FloatCount = 300000;

void Archive_Floor(benchmark::State& state)
{
    const std::vector<float> values(FloatCount, 1.5f);
    for (auto _ : state)
    {
        // As in a real save, the buffer is fresh each time, so touching its pages is most of the cost on both sides.
        state.PauseTiming();
        auto buffer = std::make_unique_for_overwrite<std::byte[]>(CMedia::DefaultBufferSize);
        std::byte* end = buffer.get();
        state.ResumeTiming();

        for (const float value : values)
        {
            constexpr auto Tag = CMedia::EIntegrityTag::Float;
            std::memcpy(end, &Tag, sizeof Tag);
            std::memcpy(end + sizeof Tag, &value, sizeof value);
            end += sizeof Tag + sizeof value;
        }
        benchmark::DoNotOptimize(end);

        state.PauseTiming();
        buffer.reset();
        state.ResumeTiming();
    }
}

void Archive_Floats(benchmark::State& state)
{
    CBenchEngine engine;
    std::vector<float> values(FloatCount, 1.5f);
    CMedia archive(true);
    const size_t allocations = engine.GetAllocationCount();
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!archive.StartSave("bench", "ssv"))
        {
            state.SkipWithError("the save cannot be created");
            break;
        }
        state.ResumeTiming();

        for (float& value : values)
            archive.Archive(value);

        state.PauseTiming();
        archive.Stop();
        state.ResumeTiming();
    }
    engine.ReportAllocations(state, allocations);
}
} // namespace

BENCHMARK(Archive_Floor)->Iterations(50);
BENCHMARK(Archive_Floats)->Iterations(50);
