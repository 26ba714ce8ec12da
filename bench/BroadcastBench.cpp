// A broadcast visits every descendant once and watches each across the call: its cost per object should not depend
// on how many there are.

#include "Tulle/Controls/BaseControl.h"
#include "bench/Measure.h"
#include "bench/Toolkit.h"

namespace
{

/// Counts the descendants that it hears of.
class CCounter : public CObjWithProps
{
public:
    void Count(CBaseControl*) { ++m_nHeard; }

    int64_t m_nHeard = 0;
};

/// A root with groups of ten: the group and nine controls in it.
void Broadcast(benchmark::State& state, int count)
{
    const CToolkit toolkit;
    TControlPtr root = g_pGUIManager->CreateControl("CBaseControl");
    for (int group = 0; group < count / 10; ++group)
    {
        CBaseControl* parent = g_pGUIManager->CreateControl("CBaseControl", root.get());
        for (int member = 0; member < 9; ++member)
            g_pGUIManager->CreateControl("CBaseControl", parent);
    }

    CCounter counter;
    counter.InitInstance();
    for (auto _ : state)
        root->PerfomBroadCast(BroadCastThunk<&CCounter::Count>, &counter);
    if (counter.m_nHeard != static_cast<int64_t>(state.iterations()) * count)
        state.SkipWithError("not every control was heard of");
    ReportCostOfEach(state, count);
}

} // namespace

BENCH(Broadcast, 500, 500);
BENCH(Broadcast, 5000, 5000);
