// A frame of the demo's HUD with every transition running and every mark in use should take about 50 microseconds,
// beyond what the engine's sprite calls cost, and allocate nothing.

#include "bench/BenchEngine.h"
#include "cl/game/ClEntManager.h"
#include "cl/game/map/LevelMap.h"
#include "cl/hud/HUD.h"
#include "cl/hud/HUDSlot.h"
#include "cl/hud/slots/HUDCompas.h"
#include "host/services/ClientLink.h"
#include "shared/system/FileContents.h"
#include "shared/system/SysTimer.h"

#include <string>

extern "C" TGetClientAPI GetArdexClientAPI;

namespace
{

constexpr int DemoTransitions = 13;
constexpr int AddedTransitions = 96 - DemoTransitions;

/// The demo's script with one more slot, "busy", whose transitions fill the pool.
std::string MakeScript()
{
    std::string slot = R"(text { name "busy" text "busy" transitions { )";
    for (int i = 0; i < AddedTransitions; ++i)
        slot += Va(R"({ name "%d" duration 100 actions { { type "%s" value2 "300" } } } )", i,
                   i % 2 ? "commoncolor" : "commonposx");

    std::string script = CFileContents("ui/main.hud", EMemoryTag::Temporary).c_str();
    return script.insert(script.find("wpn_slots\n"), slot + "} } ");
}

int StartTransitions(CHUD& hud)
{
    int started = 0;
    for (int id = 0; hud.IsValidSlot(id); ++id)
    {
        for (const char* name : {"fade_out", "fade_in", "disappear", "appear", "appear_noammo"})
            started += hud.SetTransition(id, name);
    }
    for (int i = 0; i < AddedTransitions; ++i)
        started += hud.SetTransition(hud.GetSlotID("busy"), Va("%d", i));
    return started;
}

void Fill(CHUD& hud)
{
    g_pCEM->m_LevelMap->LoadMap("areas/demo/map");
    g_pCEM->m_LevelMap->UpdateCompasMap(g_vNull);
    for (int i = 0; i < CHUDCompas::MaxMarks; ++i)
        hud.UpdateCompasMark({.entity = NoEntity,
                              .param = i % 8,
                              .pos = {i % 16 * 1000.0f - 7500, 0, i / 16 * 1000.0f - 7500},
                              .extra = static_cast<uint32_t>(i)});

    for (const char* figure : {"ammo", "ammo_clip", "bodyarmor"})
        hud.SetText(hud.GetSlotID(figure), u"100");
    hud.SetText(hud.GetSlotID("dialog_slot"), u"The key lies on the desk in the store. Mind the red barrels.");
}

/// With `floor`, only the engine calls of that frame are made.
void HUD_Frame(benchmark::State& state, bool floor)
{
    CBenchEngine engine;
    engine.files.WriteWhole("ui/main.hud", MakeScript());
    const host::CClientLink client(engine, GetArdexClientAPI);
    // In its first half second the HUD stays away.
    g_Timer->m_fTime = 1;

    CHUD& hud = *CHUD::ms_pHUD;
    Fill(hud);
    hud.Render();
    if (StartTransitions(hud) != DemoTransitions + AddedTransitions)
        state.SkipWithError("not all transitions were begun");
    engine.frame.Clear();
    hud.Render();

    const std::vector<host::TSprite> sprites = engine.frame.sprites;
    if (sprites.empty())
        state.SkipWithError("the HUD was not drawn");
    const size_t allocations = engine.GetAllocationCount();
    for (auto _ : state)
    {
        engine.frame.Clear();
        if (!floor)
            hud.Render();
        else
            for (const host::TSprite& sprite : sprites)
                DrawHUDSprite(sprite.texture, {sprite.x, sprite.y}, {sprite.width, sprite.height}, sprite.color);
    }
    engine.ReportAllocations(state, allocations);
    state.counters["sprites"] = static_cast<double>(sprites.size());
}

} // namespace

BENCHMARK_CAPTURE(HUD_Frame, Whole, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HUD_Frame, Floor, true)->Unit(benchmark::kMicrosecond);
