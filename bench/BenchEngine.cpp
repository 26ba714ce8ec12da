/*
 * Stands in for the game's engine under a benchmark and times one steady frame of a caller's step.
 * The constructors put idle drawing devices and empty callbacks into the engine table. Measure
 * first warms the step up, then times either the step or a bare replay of its drawing calls. Both
 * devices share the call counts with Measure, which clears them before each frame.
 */
#include "bench/BenchEngine.h"

#include "shared/platform/Folders.h"
#include "shared/platform/WindowSystem.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"

#include <array>
#include <random>

namespace
{

/// Textures load, and the ground under the weather is traced, in the first frames.
constexpr int WarmUpFrames = 32;

void PrintNothing(const char*, ...) {}

// Each kind of call is made in one run with fixed arguments, so the order in which the module
// mixes them is not kept.
void MakeBareCalls(const TDrawCalls& calls)
{
    const XReferenceModel model;
    const std::array<XPolyVert, 4> quad{};
    for (int i = 0; i < calls.models; ++i)
        gm->pRender->AddAttachedInstance(model);
    for (int i = 0; i < calls.beams; ++i)
        gm->pRender->AddBeam(1, quad, EBeamKind::Decal);
    for (int i = 0; i < calls.billboards; ++i)
        gm->pDraw2D->DrawBillboard(1, g_vNull, 8, 8, ColorWhite, 0, {}, 0, 0, 1, 1);
    for (int i = 0; i < calls.sprites; ++i)
        gm->pDraw2D->DrawSprite(1, 8.0f * i, 8, 8, 16, ColorWhite, 0, {}, 0, 0, 0.5f, 0.5f);
}

} // namespace

// The random suffix keeps runs at the same time apart, since each deletes its whole folder at the
// end.
CBenchEngine::CBenchEngine()
    : CBenchEngine(std::filesystem::temp_directory_path() / Va("ardex-bench-%08x", std::random_device()()))
{
}

CBenchEngine::CBenchEngine(const std::filesystem::path& folder)
    : CEngine({folder, host::GetDemoDataFolders()}), m_Folder(folder)
{
    table.pRender = &m_Render;
    table.pDraw2D = &m_Draw2D;
    table.pPrintf = table.pConPrintf = PrintNothing;
    table.pIsPaused = [] { return false; };
    table.pProfileBegin = [](const char*) {};
    table.pProfileEnd = [] {};
}

CBenchEngine::~CBenchEngine()
{
    // A module started over this engine took its window and folder services; what runs next must not reach them.
    platform::UseWindowSystem(nullptr);
    platform::UseFolderSystem(nullptr);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

void CBenchEngine::Measure(benchmark::State& state, ETimed timed, const TStep& step, const TStep& prepare)
{
    for (int i = 0; i < WarmUpFrames; ++i)
    {
        if (prepare)
            prepare();
        calls = {};
        step();
    }

    // Copies the counts of the last warm-up frame, because `calls` is cleared before every timed
    // frame.
    const TStep floor = [steady = calls] { MakeBareCalls(steady); };
    const TStep& subject = timed == ETimed::Floor ? floor : step;
    size_t allocations = 0;
    for (auto _ : state)
    {
        // The floor replays fixed counts, so its scene need not move on.
        if (prepare && timed == ETimed::Module)
        {
            const CUntimed untimed(state);
            prepare();
        }
        calls = {};
        const size_t before = GetAllocationCount();
        subject();
        allocations += GetAllocationCount() - before;
    }

    state.counters["calls"] = calls.Total();
    if (allocations > 0)
        state.SkipWithError(Va("%d allocations in steady frames", static_cast<int>(allocations)));
    else if (calls.Total() == 0)
        state.SkipWithError("nothing was drawn");
}
