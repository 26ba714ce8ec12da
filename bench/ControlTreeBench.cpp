// A frame's think and the search under the pointer visit each control of a tree once: what one control costs should
// not depend on how many share its parent. Neither allocates.

#include "Tulle/Controls/BaseControl.h"
#include "bench/Measure.h"
#include "bench/Toolkit.h"

namespace
{

constexpr int Depth = 8;

/// `count` controls, eight deep. Each level holds the next one first and its share of small controls beside it, so
/// that the point (5, 5), which lies in every level, is tested against every other control on the way down.
class CControlTree
{
public:
    explicit CControlTree(int count)
    {
        m_pRoot = g_pGUIManager->CreateControl("CBaseControl");
        m_pRoot->size = {1000, 800};
        Plain(*m_pRoot);

        const int others = count - Depth;
        CBaseControl* level = m_pRoot.get();
        for (int depth = 1; depth <= Depth; ++depth)
        {
            CBaseControl* inner = g_pGUIManager->CreateControl("CBaseControl", level);
            inner->size = {level->size.x - 100, level->size.y};
            Plain(*inner);
            m_pDeepest = inner;

            // Small controls in a grid beside the next level, in the strip that it leaves free.
            const int beside = others * depth / Depth - others * (depth - 1) / Depth;
            for (int index = 0; index < beside; ++index)
            {
                CBaseControl* small = g_pGUIManager->CreateControl("CBaseControl", level);
                small->pos = {inner->size.x + 6 * (index % 16), 6 * (index / 16)};
                small->size = {4, 4};
                Plain(*small);
            }
            level = inner;
        }
    }

    CBaseControl& Root() const { return *m_pRoot; }
    const CBaseControl* Deepest() const { return m_pDeepest; }

private:
    static void Plain(CBaseControl& control) { control.draw_flags = EControlDraw::ChildWindows; }

    TControlPtr m_pRoot;
    CBaseControl* m_pDeepest = nullptr;
};

/// Runs `step` on a steady tree, and fails if it allocates.
template <class Step>
void Measure(benchmark::State& state, int count, Step step)
{
    step();
    const size_t allocations = GetNewCount();
    for (auto _ : state)
        step();
    if (GetNewCount() != allocations)
        state.SkipWithError("a steady step allocated");
    ReportCostOfEach(state, count);
}

void Think(benchmark::State& state, int count)
{
    const CToolkit toolkit;
    const CControlTree tree(count);
    Measure(state, count, [&] { tree.Root().MegaThink(); });
}

void FindWindowAt(benchmark::State& state, int count)
{
    const CToolkit toolkit;
    const CControlTree tree(count);
    const CBaseControl* found = nullptr;
    Measure(state, count, [&] {
        benchmark::DoNotOptimize(found = tree.Root().FindWindowAt({5, 5}, EFindWindow::Descend));
    });
    if (found != tree.Deepest())
        state.SkipWithError("the search missed the deepest control");
}

} // namespace

BENCH(Think, 100, 100);
BENCH(Think, 1000, 1000);
BENCH(FindWindowAt, 100, 100);
BENCH(FindWindowAt, 1000, 1000);
