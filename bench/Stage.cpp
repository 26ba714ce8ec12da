/*
 * Sets up a level for the benchmarks and puts loads on it. The constructor prepares the engine's
 * files and variables, makes the client link, adds the soldiers while the level loads, then runs
 * two frames. The other methods reach the module through `g_pCEM`, `g_pCLFX` and `CHUD::ms_pHUD`,
 * so they need a stage that is already constructed. The HUD script written at the start and the
 * count taken in `FillHUD` depend on the same constants.
 */
#include "bench/Stage.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/map/LevelMap.h"
#include "cl/hud/HUD.h"
#include "cl/hud/HUDSlot.h"
#include "cl/hud/slots/HUDCompas.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Dice.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "shared/system/Color.h"
#include "shared/system/FileContents.h"
#include "shared/system/Format.h"

#include <string>

namespace
{

constexpr uint32_t TenMinutes = 600'000;
constexpr int DecalCount = 256;
constexpr int DemoTransitions = 13;
// 83, so that both kinds together make 96. `DemoTransitions` must match what the demo's script
// lets start, or `FillHUD` returns false.
constexpr int AddedTransitions = 96 - DemoTransitions;

/// The demo's script with one more slot, "busy", whose transitions fill the pool.
std::string MakeHUDScript()
{
    // Two braces stay open here; the insertion below closes them after the last transition.
    std::string slot = R"(text { name "busy" text "busy" transitions { )";
    for (int i = 0; i < AddedTransitions; ++i)
        slot += Va(R"({ name "%d" duration 100000 actions { { type "%s" value2 "300" } } } )", i,
                   i % 2 ? "commoncolor" : "commonposx");

    // The string copies the text, as the temporary that holds it ends with this statement.
    std::string script = CFileContents("ui/main.hud", EMemoryTag::Temporary).c_str();
    // Without this marker, `find` gives `npos` and `insert` throws.
    return script.insert(script.find("wpn_slots\n"), slot + "} } ");
}

int StartTransitions(CHUD& hud)
{
    int started = 0;
    // This visits "busy" too, but its transitions have numbers for names, so none is started
    // twice.
    for (int id = 0; hud.IsValidSlot(id); ++id)
    {
        for (const char* name : {"fade_out", "fade_in", "disappear", "appear", "appear_noammo"})
            started += hud.SetTransition(id, name);
    }
    for (int i = 0; i < AddedTransitions; ++i)
        started += hud.SetTransition(hud.GetSlotID("busy"), Va("%d", i));
    return started;
}

void FillSlots(CHUD& hud)
{
    g_pCEM->m_LevelMap->LoadMap("areas/demo/map");
    g_pCEM->m_LevelMap->UpdateCompasMap(g_vNull);
    // A grid 16 wide, 1000 apart and starting at -7500: mark 17 lies at x -6500, z -6500.
    for (int i = 0; i < CHUDCompas::MaxMarks; ++i)
        hud.UpdateCompasMark({.entity = NoEntity,
                              .param = i % 8,
                              .pos = {i % 16 * 1000.0f - 7500, 0, i / 16 * 1000.0f - 7500},
                              .extra = static_cast<uint32_t>(i)});

    for (const char* figure : {"ammo", "ammo_clip", "bodyarmor"})
        hud.SetText(hud.GetSlotID(figure), u"100");
    hud.SetText(hud.GetSlotID("dialog_slot"), u"The key lies on the desk in the store. Mind the red barrels.");
}

} // namespace

CStage::CStage(int soldiers)
{
    engine.geometry.AddFloor();
    engine.files.WriteWhole("ui/main.hud", MakeHUDScript());
    // The module then closes the briefing by itself, and skips the fade from black.
    engine.variables.SetInt("g_loadedfromsavegame", 1);
    client.emplace(engine, GetArdexClientAPI);
    client->BeginLevel("bench");
    for (int number = 0; number < soldiers; ++number)
        AddSoldier(number);
    client->FinishLoading();

    CPlayerState player{
        .viewOffset = {0, 1600, 0}, .health = 100, .hostEntity = NoEntity, .entity = NoEntity, .fov = 90};
    player.weapon.model = player.weapon.secondModel = NoHandle;
    client->FinishTick(player);
    for (const uint32_t milliseconds : {TenMinutes, FrameMs})
    {
        engine.BeginFrame(milliseconds);
        client->RunFrame(Fraction);
    }
}

void CStage::AddSoldier(int number)
{
    CClEnt& ent = *g_pCEM->Create(number);
    CEntityState& state = ent.m_Current;
    state.number = state.master = number;
    state.model = engine.render.Precache("models/mifs/players/soldier.mif");
    state.box = host::CharacterBounds;
    state.origin = {3000.0f + number, 0, number % 64 * 10.0f};
    // Copied before the changes below; otherwise both states would be equal and the soldier would
    // have no movement between ticks.
    ent.m_Previous = state;

    state.origin += {50, 0, 20};
    state.angles.yaw = 5;
    state.anim[0].m_fFrame = 0.1f;
    ent.Resume();
}

void CStage::AddSparks(int count)
{
    constexpr float Life = 1e9f;
    for (int i = 0; i < count; ++i)
    {
        g_pCLFX->SpawnEffect(EEffect::MetalSpark, 0,
                             {.m_vDir = RandSignedVector() * 5000,
                              .m_Angles = {0.03f, -10, Life},
                              .m_nParam2 = ColorWhite,
                              .m_fParam = 25});
    }
}

void CStage::AddWeather()
{
    g_pCLFX->SpawnSnow(1, 0);
    g_pCLFX->SpawnRain(1, 0);
    g_pCLFX->SpawnDust(1, 0);
}

void CStage::AddArcs()
{
    // Takes arcs until the manager returns null, so the number is the manager's limit.
    while (XElectroElement* const arc = g_pCLFX->ElectroOn(XElectroElement::MaxPoints))
        arc->Make({3000, 0, 0}, {3000, 2000, 500}, nullptr, 0.1f, 0.2f, ArcColor);
}

void CStage::AddDecals()
{
    for (int i = 0; i < DecalCount; ++i)
        g_pCLFX->ImpactMark(g_pCLFX->BlackShader(), RandFlatVector() * 9000, AxisY * -100, 50, {1, 1, 1, 1}, 0);
}

bool CStage::FillHUD()
{
    CHUD& hud = *CHUD::ms_pHUD;
    FillSlots(hud);
    hud.Render();
    // The sum must be exactly 96; a surplus also gives false.
    return StartTransitions(hud) == DemoTransitions + AddedTransitions;
}
