// A frame of effects, against an engine that draws nothing. 8,192 sparks should take about a millisecond, a spark among
// them should cost at most half as much again as one among 1,024, and no frame should allocate.

#include "bench/BenchEngine.h"
#include "cl/game/ClEntManager.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Dice.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "host/services/ClientLink.h"
#include "shared/system/Color.h"

extern "C" TGetClientAPI GetArdexClientAPI;

namespace
{

struct CBlindRender final : host::CRender
{
    using CRender::CRender;
    void AddBeam(int, std::span<const XPolyVert>, EBeamKind) override {}
    void Slot37(EDrawPass) override {}
};

struct CBlindDraw2D final : host::CDraw2D
{
    using CDraw2D::CDraw2D;
    void DrawBillboard(int, const XVec3&, float, float, uint32_t, float, EBillboardMode, float, float, float,
                       float) override
    {
    }
};

/// The module in a level that is one floor, ten minutes into the game.
class CEffectsStage
{
public:
    CEffectsStage()
    {
        m_Engine.geometry.AddFloor();
        m_Engine.table.pRender = &m_Render;
        m_Engine.table.pDraw2D = &m_Draw2D;
        m_Engine.table.pIsPaused = [] { return false; };
        m_Client.emplace(m_Engine, GetArdexClientAPI);
        m_Client->BeginLevel("test");

        auto& view = g_pCEM->m_View;
        view.m_vEye = view.m_Viewer.m_vOrigin = {0, 1600, 0};
        view.m_Viewer.m_vTarget = view.m_vEye + AxisX;
        g_Timer->m_fTime = 600;
        g_Timer->m_fFrameTime = 0.016f;
    }

    void Measure(benchmark::State& state)
    {
        // Textures load, and the ground is traced, in the first frames.
        for (int frame = 0; frame < 32; ++frame)
            RunFrame();

        const size_t allocations = m_Engine.GetAllocationCount();
        for (auto _ : state)
            RunFrame();
        m_Engine.ReportAllocations(state, allocations);
    }

private:
    void RunFrame()
    {
        m_Engine.frame.Clear();
        g_pCLFX->Update(false);
        g_pCLFX->UpdatePostRender();
        g_pCLFX->Update(true);
    }

    CBenchEngine m_Engine;
    CBlindRender m_Render{m_Engine.assets, m_Engine.frame, m_Engine.geometry};
    CBlindDraw2D m_Draw2D{m_Engine.assets, m_Engine.frame, m_Render.GetCamera()};
    std::optional<host::CClientLink> m_Client;
};

void Effects_Sparks(benchmark::State& state)
{
    constexpr float Life = 1e9f;
    CEffectsStage stage;
    for (int i = 0; i < state.range(0); ++i)
    {
        g_pCLFX->SpawnEffect(EEffect::MetalSpark, 0,
                             {.m_vDir = RandSignedVector() * 5000,
                              .m_Angles = {0.03f, -10, Life},
                              .m_nParam2 = ColorWhite,
                              .m_fParam = 25});
    }
    stage.Measure(state);
    state.SetItemsProcessed(state.iterations() * g_pCLFX->Effects().Count());
}

void Effects_Weather(benchmark::State& state)
{
    CEffectsStage stage;
    g_pCLFX->SpawnSnow(1, 0);
    g_pCLFX->SpawnRain(1, 0);
    g_pCLFX->SpawnDust(1, 0);
    stage.Measure(state);
}

void Effects_Arcs(benchmark::State& state)
{
    CEffectsStage stage;
    while (XElectroElement* const arc = g_pCLFX->ElectroOn(XElectroElement::MaxPoints))
        arc->Make({3000, 0, 0}, {3000, 2000, 500}, nullptr, 0.1f, 0.2f, ArcColor);
    stage.Measure(state);
}

void Effects_Decals(benchmark::State& state)
{
    CEffectsStage stage;
    for (int i = 0; i < 256; ++i)
        g_pCLFX->ImpactMark(g_pCLFX->BlackShader(), RandFlatVector() * 9000, AxisY * -100, 50, {1, 1, 1, 1}, 0);
    stage.Measure(state);
}

} // namespace

BENCHMARK(Effects_Sparks)->Arg(1024)->Arg(8192);
BENCHMARK(Effects_Weather);
BENCHMARK(Effects_Arcs);
BENCHMARK(Effects_Decals);
