// 8,192 sparks should take about a millisecond a frame, and a spark among them should cost at most half as much again
// as one among 1,024.

#include "bench/Stage.h"
#include "cl/vid/fx/CLFXManager.h"

namespace
{

void RunEffects()
{
    g_pCLFX->Update(false);
    g_pCLFX->UpdatePostRender();
    g_pCLFX->Update(true);
}

void Sparks(benchmark::State& state, ETimed timed, int count)
{
    CStage stage;
    stage.AddSparks(count);
    stage.engine.Measure(state, timed, RunEffects);
    ReportCostOfEach(state, count);
    if (g_pCLFX->Effects().Count() != count)
        state.SkipWithError("not all sparks are alive");
}

void Effects(benchmark::State& state, ETimed timed, void (CStage::*add)())
{
    CStage stage;
    (stage.*add)();
    stage.engine.Measure(state, timed, RunEffects);
}

} // namespace

BENCH(Sparks, Floor, ETimed::Floor, CStage::MostSparks);
BENCH(Sparks, 8192, ETimed::Module, CStage::MostSparks);
BENCH(Sparks, 1024, ETimed::Module, 1024);
BENCH(Effects, WeatherFloor, ETimed::Floor, &CStage::AddWeather);
BENCH(Effects, Weather, ETimed::Module, &CStage::AddWeather);
BENCH(Effects, ArcsFloor, ETimed::Floor, &CStage::AddArcs);
BENCH(Effects, Arcs, ETimed::Module, &CStage::AddArcs);
BENCH(Effects, DecalsFloor, ETimed::Floor, &CStage::AddDecals);
BENCH(Effects, Decals, ETimed::Module, &CStage::AddDecals);
