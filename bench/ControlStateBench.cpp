// Reading a form script makes and fills one control a block, and links each to its parent by index: its cost per
// control should not depend on how many controls the script holds.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "bench/BenchEngine.h"
#include "bench/PanelsScript.h"
#include "bench/Toolkit.h"
#include "cl/Tulle/TulleHost.h"
#include "shared/platform/WindowSystem.h"
#include "shared/system/SysTimer.h"

#include <string>

namespace
{

constexpr const char* ScriptName = "bench/controls.cff";

void ReadControls(benchmark::State& state, int count)
{
    CBenchEngine engine;
    CSysTimer timer{&engine.clock};
    g_Timer = &timer;
    platform::UseWindowSystem(&engine.windows);
    RegisterGameVariables();
    Initialize_Tulle();
    if (!engine.files.WriteWhole(ScriptName, WritePanelsScript(count)))
        state.SkipWithError("the script could not be written");

    TControlPtr form = g_pGUIManager->CreateControl("CBaseControl");
    for (auto _ : state)
    {
        if (form->ReadControlState(ScriptName) != 0 || form->GetChilds()->Count() != count / 10)
            state.SkipWithError("the script was not read whole");
        const CUntimed untimed(state);
        while (CBaseControl* child = form->GetChilds()->GetItem(0))
            g_pGUIManager->DestroyControl(child);
    }
    form.reset();
    Finalize_Tulle();
    platform::UseWindowSystem(nullptr);
    g_Timer = nullptr;
    ReportCostOfEach(state, count);
}

} // namespace

BENCH(ReadControls, 50, 50);
BENCH(ReadControls, 500, 500);
