// Thinking, painting and the search under the pointer should cost each control of the toolkit's tree the same whether
// there are a hundred or a thousand of them: none of them may visit a control's siblings for each sibling.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"

#include <functional>

namespace
{

constexpr int Depth = 8;
constexpr TRect2D Screen{0, 0, 640, 480};

/// A screen-sized root with chains of windows in it, each `Depth` deep: a window of 150 by 290, and in each window
/// but the innermost one a window aligned to the top of its client area. The chains overlap, but the innermost window
/// of the first lies alone under `Pointer`. It is laid out when made.
class CForest
{
public:
    static constexpr TPoint2D Pointer{20, 150};

    explicit CForest(int chains)
    {
        root = g_pGUIManager->CreateControl("CBaseControl");
        root->size = Screen.Size();
        root->draw_flags = EControlDraw::ChildWindows;
        for (int chain = 0; chain < chains; ++chain)
        {
            CBaseControl* window = MakeWindow(root.get(), {150, 290});
            if (chain > 0)
                window->pos = {40 + chain % 8 * 60, 20 + chain / 8 % 4 * 40};
            for (int level = 1; level < Depth; ++level)
            {
                window = MakeWindow(window, {10, 290 - 30 * level});
                window->align = TAlign::Top;
            }
            if (chain == 0)
                innermost = window;
        }
        // Children think before their parents, so each frame lays out one more level.
        for (int frame = 0; frame < Depth; ++frame)
            root->MegaThink();
    }

    int Count() const { return m_nCount; }

    TControlPtr root;
    const CBaseControl* innermost = nullptr;

private:
    CBaseControl* MakeWindow(CBaseControl* parent, TPoint2D size)
    {
        CBaseControl* window = g_pGUIManager->CreateControl("CBaseControl", parent);
        window->size = size;
        window->caption.text = "Window";
        ++m_nCount;
        return window;
    }

    int m_nCount = 1;
};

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
    CForest forest(chains);
    MeasureSteady(state, engine, [&] { forest.root->MegaThink(); });
    if (forest.innermost->pos != TPoint2D(0, 0) || forest.innermost->size != TPoint2D(122, 80))
        state.SkipWithError("the aligned windows were not laid out");
    ReportCostOfEach(state, forest.Count());
}

void Paint(benchmark::State& state, int chains)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    CForest forest(chains);
    CRendererWrapper& wrapper = *g_pRendererWrapper;
    engine.Measure(state, ETimed::Module, [&] {
        wrapper.BeginFrame();
        wrapper.Reset();
        forest.root->DrawToSurface({}, Screen, &wrapper);
        wrapper.EndFrame();
    });
    ReportCostOfEach(state, forest.Count());
}

void FindWindowAt(benchmark::State& state, int chains)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    CForest forest(chains);
    const CBaseControl* found = nullptr;
    MeasureSteady(state, engine, [&] { found = forest.root->FindWindowAt(CForest::Pointer, EFindWindow::Descend); });
    if (found != forest.innermost)
        state.SkipWithError("the search missed the innermost window");
    ReportCostOfEach(state, forest.Count());
}

} // namespace

// 97 and 1,001 controls.
BENCH(Think, 100, 12);
BENCH(Think, 1000, 125);
BENCH(Paint, 100, 12);
BENCH(Paint, 1000, 125);
BENCH(FindWindowAt, 100, 12);
BENCH(FindWindowAt, 1000, 125);
