// Reading doors_info whose doors are named without their rooms: each such name stands for every door of that name.
// A door among 512 should cost at most half as much again as one among 64: the doors are found by their names at
// once, never by a search through the whole table for each.

#include "Tulle/GUIManager.h"
#include "bench/Stage.h"
#include "cl/Tulle/GameEditor/LevelEditor/OpenDoorsForm.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "shared/system/Format.h"

#include <string>

namespace
{

void ReadRoomlessDoors(benchmark::State& state, int doors)
{
    CBenchEngine engine;
    host::CClientLink client(engine, GetArdexClientAPI);
    host::CLevelInfo& world = engine.game.level;
    world.m_sFolder = "areas/bench";
    std::string file = "door_sounds\n\n";
    for (int door = 0; door < doors; ++door)
    {
        world.Add({.name = Va("door%03d", door), .type = TEntityType::Door, .origin = {float(door), 0, 0}});
        file += Va("\"door%03d\"\n\"waves/open%03d.xsa\"\n\"\"\n\n", door, door);
    }
    engine.files.WriteWhole("areas/bench/doors_info", file);

    auto* form = Cast<COpenDoorsForm>(g_pGUIManager->CreateControl("COpenDoorsForm", GetSkarnDeskTop()));
    if (!form || form->m_nDoors != doors)
        return state.SkipWithError("the form did not list the doors");
    for (auto _ : state)
        benchmark::DoNotOptimize(form->LoadDoorsInfo());
    ReportCostOfEach(state, doors);
    if (form->Doors().back().open_sound.View() != Va("waves/open%03d.xsa", doors - 1))
        state.SkipWithError("the sounds were not read");
}

} // namespace

BENCH(ReadRoomlessDoors, 512, 512);
BENCH(ReadRoomlessDoors, 64, 64);
