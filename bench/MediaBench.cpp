// Archiving should stay within twice the cost of appending each tag and value to a buffer. The disk is left out.

#include "bench/BenchEngine.h"
#include "shared/system/Media.h"

#include <array>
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

/// The floor's loop with its end kept in an object in memory, as an archive keeps its position in the engine's, and a
/// call on the rare way, as an archive's full buffer is written out: the least that any archive of that layout pays
/// for a value. Each value waits for the position that the one before it stored.
struct TEndInMemory
{
    std::byte* buffer;
    uint32_t position;
    uint32_t size;
};

[[gnu::noinline]] void StartAgain(TEndInMemory& end)
{
    end.position = 0;
}

void ArchiveFloorInMemory(benchmark::State& state, uint32_t bufferSize)
{
    const std::vector<float> values(FloatCount, 1.5f);
    std::unique_ptr<std::byte[]> buffer;
    TEndInMemory end{};
    for (auto _ : state)
    {
        {
            const CUntimed untimed(state);
            buffer.reset();
            buffer = std::make_unique_for_overwrite<std::byte[]>(bufferSize);
            end = {buffer.get(), 0, bufferSize};
        }
        for (const float value : values)
        {
            constexpr auto Tag = CMedia::EIntegrityTag::Float;
            const uint64_t next = uint64_t{end.position} + sizeof Tag + sizeof value;
            if (next < end.size) [[likely]]
            {
                std::array<std::byte, sizeof Tag + sizeof value> record;
                std::memcpy(record.data(), &Tag, sizeof Tag);
                std::memcpy(record.data() + sizeof Tag, &value, sizeof value);
                std::memcpy(end.buffer + end.position, record.data(), record.size());
                end.position = static_cast<uint32_t>(next);
            }
            else
                StartAgain(end);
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
BENCH(ArchiveFloorInMemory, Warm, WarmBuffer)->Iterations(Saves);
BENCH(Archive, Warm, WarmBuffer)->Iterations(Saves);
