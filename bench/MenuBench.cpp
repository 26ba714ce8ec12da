// A menu's frame allocates nothing, and a control among 120 costs at most half as much again as one among 15.

#include "bench/BenchEngine.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"

#include <string>

namespace
{

/// Buttons and labels in turn, and transitions spread evenly over them, for which a block waits.
std::string MakeFormFile(int controls, int transitions)
{
    std::string text = "font body { file \"font/regular\" }\n";
    for (int i = 0; i < controls; ++i)
    {
        text += Va("%s item%03d { x %d y %d width 70 height 24 text \"Options\" color_text 0xFFFFFFFF }\n",
                   i % 2 ? "text" : "button", i, i % 8 * 80, i / 8 * 30);
    }

    std::string block = "block on_activate form {\n";
    for (int i = 0; i < transitions; ++i)
    {
        text += Va("transition fade%d { duration 100 action item%03d { width 70 80 color_text 0x0 0xFFFFFFFF } }\n", i,
                   i * controls / transitions);
        block += Va("run_transition fade%d\n", i);
    }
    return text + block + "wait_transition fade0\n}\n}";
}

void Menu(benchmark::State& state, ETimed timed, int controls, int transitions)
{
    CBenchEngine engine;
    RegisterClientCvars();
    LookUpEngineCvars();
    g_Timer = &engine.clock;
    engine.files.WriteWhole("ui/bench.form", MakeFormFile(controls, transitions));

    CFormManager manager;
    CForm& form = manager.LoadForm("bench", "ui/bench.form");
    form.OnActivate();
    engine.Measure(state, timed, [&] {
        form.Think();
        form.Draw();
    });
    ReportCostOfEach(state, controls);

    if (form.FindRunningSlot(transitions - 1) != transitions - 1)
        state.SkipWithError("not all transitions are running");
    g_Timer = nullptr;
}

} // namespace

BENCH(Menu, Floor, ETimed::Floor, 120, CForm::MaxRunningTransitions);
BENCH(Menu, 120, ETimed::Module, 120, CForm::MaxRunningTransitions);
BENCH(Menu, 15, ETimed::Module, 15, 8);
