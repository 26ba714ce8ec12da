// Reading a form script makes and fills one control a block, and links each to its parent by index: its cost per
// control should not depend on how many controls the script holds.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"
#include "cl/Tulle/TulleHost.h"
#include "shared/platform/WindowSystem.h"
#include "shared/system/SysTimer.h"

#include <string>

namespace
{

constexpr const char* ScriptName = "bench/controls.cff";

/// A form of panels, each with nine labelled children, as the form editor writes it.
std::string WriteScript(int count)
{
    TControlPtr form = g_pGUIManager->CreateControl("CBaseControl");
    form->size = {800, 600};
    for (int group = 0; group < count / 10; ++group)
    {
        CBaseControl* panel = g_pGUIManager->CreateControl("CBaseControl", form.get());
        panel->pos = {0, 20 * group};
        panel->align = TAlign::Top;
        for (int member = 0; member < 9; ++member)
        {
            CBaseControl* label = g_pGUIManager->CreateControl("CBaseControl", panel);
            label->pos = {10 * member, 2};
            label->size = {10, 16};
            label->caption.text = Va("Label %d", member);
            label->SetObjectIDs(Va("Label%d_%d", group, member));
        }
    }

    TControlsPtrList list;
    form->AddChildWindows(list);
    CBaseInterpriter out;
    out.InsertLine({"Object CBenchForm"});
    out.InsertLine({"Parent CBaseControl"});
    TWriteInfoStruct written;
    for (CBaseControl* control : list)
        (void)control->WriteState(out, written);
    return std::string(out.GetText());
}

void ReadControls(benchmark::State& state, int count)
{
    CBenchEngine engine;
    CSysTimer timer{&engine.clock};
    g_Timer = &timer;
    platform::UseWindowSystem(&engine.windows);
    RegisterGameVariables();
    Initialize_Tulle();
    if (!engine.files.WriteWhole(ScriptName, WriteScript(count)))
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
