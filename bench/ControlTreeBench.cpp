// Thinking, painting and the search under the pointer should cost each control of the toolkit's tree the same whether
// there are a hundred or a thousand of them: none of them may visit a control's siblings for each sibling.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "bench/BenchEngine.h"
#include "bench/Chains.h"
#include "bench/Toolkit.h"

#include <functional>

namespace
{

/// Times a step that draws nothing, once it is steady, and fails if one allocates.
void MeasureSteady(benchmark::State& state, const CBenchEngine& engine, const std::function<void()>& step)
{
    step();
    size_t allocations = 0;
    for (auto _ : state)
    {
        const size_t before = engine.GetAllocationCount();
        step();
        allocations += engine.GetAllocationCount() - before;
    }
    if (allocations > 0)
        state.SkipWithError(Va("%d allocations in steady frames", static_cast<int>(allocations)));
}

void Think(benchmark::State& state, int chains)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CChains forest(chains);
    forest.LayOut();
    MeasureSteady(state, engine, [&] { forest.root->MegaThink(); });
    if (forest.innermost->pos != TPoint2D(0, 0) || forest.innermost->size != TPoint2D(122, 80))
        state.SkipWithError("the aligned windows were not laid out");
    ReportCostOfEach(state, forest.count);
}

void Paint(benchmark::State& state, int chains)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CChains forest(chains);
    forest.LayOut();
    CRendererWrapper& wrapper = *g_pRendererWrapper;
    engine.Measure(state, ETimed::Module, [&] { forest.Paint(wrapper); });
    ReportCostOfEach(state, forest.count);
}

void FindWindowAt(benchmark::State& state, int chains)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CChains forest(chains);
    forest.LayOut();
    const CBaseControl* found = nullptr;
    MeasureSteady(state, engine, [&] { found = forest.root->FindWindowAt(CChains::Pointer, EFindWindow::Descend); });
    if (found != forest.innermost)
        state.SkipWithError("the search missed the innermost window");
    ReportCostOfEach(state, forest.count);
}

} // namespace

// 97 and 1,001 controls.
BENCH(Think, 100, 12);
BENCH(Think, 1000, 125);
BENCH(Paint, 100, 12);
BENCH(Paint, 1000, 125);
BENCH(FindWindowAt, 100, 12);
BENCH(FindWindowAt, 1000, 125);
