// A frame of the demo's HUD with every transition running and every mark in use should take about 50 microseconds.

#include "bench/Stage.h"
#include "cl/hud/HUD.h"

namespace
{

void HUD(benchmark::State& state, ETimed timed)
{
    CStage stage;
    if (!stage.FillHUD())
        return state.SkipWithError("not all transitions were begun");
    stage.engine.Measure(state, timed, [] { CHUD::ms_pHUD->Render(); });
}

} // namespace

BENCH(HUD, Floor, ETimed::Floor);
BENCH(HUD, Full, ETimed::Module);
