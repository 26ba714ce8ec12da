// Design mode on a game menu: a rubber band over every control of the form, which selects them all, and a drag of the
// whole selection. A control among 500 should cost at most half as much again as one among 50: each is found in the
// selection and among the drag's records at once, never by a search through the others.

#include "Tulle/EventSystem/KeyCodes.h"
#include "bench/Stage.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "shared/engine/Cvars.h"

#include <string>

namespace
{

constexpr uint32_t Left = 0x1;
constexpr uint32_t Shift = Key::Shift | Key::LeftShift;

/// Rows of small buttons and texts, from the form's top left down.
std::string MakeFormFile(int controls)
{
    std::string text = "form {\nfont body { file \"font/regular\" }\n";
    for (int i = 0; i < controls; ++i)
        text += Va("%s item%03d { x %d y %d width 20 height 12 }\n", i % 2 ? "text" : "button", i, 40 + i % 25 * 22,
                   40 + i / 25 * 14);
    return text + "}";
}

void BandAndDrag(benchmark::State& state, int controls)
{
    CBenchEngine engine;
    host::CClientLink client(engine, GetArdexClientAPI);
    engine.files.WriteWhole("ui/bench.form", MakeFormFile(controls));
    g_pFM->LoadForm("bench", "ui/bench.form");
    g_pFM->Activate("bench");
    gm->pCvars->SetInt("cl_disable_vkl_ui_execution", 1);
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    if (!deskTop)
        return state.SkipWithError("no game desk top");

    const TPoint2D grip{45, 45}; // on the first control
    int step = 0;
    for (auto _ : state)
    {
        deskTop->HI_MouseDown({30, 30}, Shift | Left);
        deskTop->HI_MouseMove({630, 470}, Shift | Left);
        deskTop->HI_MouseUp({630, 470}, Shift | Left);

        // There and back again over two steps, so that the controls stay where the band finds them.
        const TPoint2D from{grip.x + step % 2, grip.y};
        const TPoint2D to{grip.x + 1 - step % 2, grip.y};
        deskTop->HI_MouseMove(from, 0);
        deskTop->HI_MouseDown(from, Left);
        deskTop->HI_MouseMove(to, Left);
        deskTop->HI_MouseUp(to, Left);
        ++step;
    }
    ReportCostOfEach(state, controls);
    if (deskTop->m_SelectedControls.Count() != controls || deskTop->m_PosSizeRecords.Count() != controls)
        state.SkipWithError("not every control was selected");
}

} // namespace

BENCH(BandAndDrag, 500, 500);
BENCH(BandAndDrag, 50, 50);
