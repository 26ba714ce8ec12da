// The module's whole share of a frame: input, view, entities, sound, effects, HUD, forms and console. The demo level
// should take 0.1 ms and the worst case 4 ms. The engine's own work and the server's ticks are off the clock.

#include "bench/DemoLevel.h"
#include "bench/Stage.h"
#include "cl/vid/fx/CLFXManager.h"

namespace
{

/// The game moves on from frame to frame, so every run takes the same stretch of it.
constexpr int Frames = 200;

/// The player stands where the level begins, weapon in hand, facing the ally.
void DemoFrame(benchmark::State& state, ETimed timed)
{
    CDemoLevel level;
    if (level.Loaded(state))
        level.Measure(state, timed);
}

void WorstFrame(benchmark::State& state, ETimed timed)
{
    CStage stage(CStage::MostSoldiers);
    stage.AddSparks(CStage::MostSparks);
    stage.AddWeather();
    stage.AddDecals();
    if (!stage.FillHUD())
        return state.SkipWithError("not all transitions were begun");

    const auto runEngine = [&] { stage.engine.BeginFrame(CStage::FrameMs); };
    stage.engine.Measure(
        state, timed, [&] { stage.client->RunFrame(CStage::Fraction); }, runEngine);
    if (stage.engine.calls.models != CStage::MostSoldiers || g_pCLFX->Effects().Count() != CStage::MostSparks)
        state.SkipWithError("the level is not full");
}

} // namespace

BENCH(DemoFrame, Floor, ETimed::Floor);
BENCH(DemoFrame, Whole, ETimed::Module)->Iterations(Frames);
BENCH(WorstFrame, Floor, ETimed::Floor);
BENCH(WorstFrame, Whole, ETimed::Module)->Iterations(Frames);
