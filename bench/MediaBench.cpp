// Archiving should stay within twice the cost of appending each tag and value to a buffer. The disk is left out.

#include "bench/BenchEngine.h"
#include "shared/system/Media.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{

constexpr size_t FloatCount = 300000;
/// Left to itself the library would write thousands of files.
constexpr int Saves = 20;

/// A real save's buffer comes fresh from the system, and touching its pages is most of the cost.
constexpr uint32_t FreshBuffer = CMedia::DefaultBufferSize;
/// One this small the C heap hands out again and again, which leaves only the code to be timed.
constexpr uint32_t WarmBuffer = 4 << 20;

void ArchiveFloor(benchmark::State& state, uint32_t bufferSize)
{
    const std::vector<float> values(FloatCount, 1.5f);
    std::unique_ptr<std::byte[]> buffer;
    for (auto _ : state)
    {
        {
            const CUntimed untimed(state);
            buffer.reset();
            buffer = std::make_unique_for_overwrite<std::byte[]>(bufferSize);
        }
        std::byte* end = buffer.get();
        for (const float value : values)
        {
            constexpr auto Tag = CMedia::EIntegrityTag::Float;
            std::memcpy(end, &Tag, sizeof Tag);
            std::memcpy(end + sizeof Tag, &value, sizeof value);
            end += sizeof Tag + sizeof value;
        }
        benchmark::DoNotOptimize(end);
    }
}

void Archive(benchmark::State& state, uint32_t bufferSize)
{
    CBenchEngine engine;
    std::vector<float> values(FloatCount, 1.5f);
    CMedia archive(true);
    for (auto _ : state)
    {
        {
            const CUntimed untimed(state);
            archive.Stop();
            if (!archive.StartSave("bench", "ssv", bufferSize))
                archive.Fail();
        }
        const size_t allocations = engine.GetAllocationCount();
        for (float& value : values)
            archive.Archive(value);

        if (archive.HasFailed() || engine.GetAllocationCount() != allocations)
        {
            state.SkipWithError("the save has failed or allocated");
            break;
        }
    }
}

} // namespace

BENCH(ArchiveFloor, Fresh, FreshBuffer)->Iterations(Saves);
BENCH(Archive, Fresh, FreshBuffer)->Iterations(Saves);
BENCH(ArchiveFloor, Warm, WarmBuffer)->Iterations(Saves);
BENCH(Archive, Warm, WarmBuffer)->Iterations(Saves);
