// The in-game inspector over game menus of 20 and of 200 controls: a frame of its window with twelve such forms, one
// of them open to every property; the Selected page for all of one form's controls at once; and a form read anew into
// the Forms tree. A control among 200 should cost at most half as much again as one among 20: a control's node is
// found without a walk through the others, and the common properties are narrowed by the controls' name indexes.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/Controls/TreeView.h"
#include "bench/Measure.h"
#include "bench/Stage.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIEditorControl.h"
#include "cl/Tulle/ui_support/UIEditorForm.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "shared/engine/Cvars.h"

#include <string>

namespace
{

constexpr int Forms = 12;

std::string MakeFormFile(int controls)
{
    std::string text = "form {\nfont body { file \"font/regular\" }\n";
    for (int i = 0; i < controls; ++i)
        text += Va("%s item%03d { x %d y %d width 20 height 12 }\n", i % 2 ? "text" : "button", i, 40 + i % 25 * 22,
                   40 + i / 25 * 14);
    return text + "}";
}

/// The module with `Forms` forms of `controls` controls each, the first current, and the inspector opened from the
/// developer menu.
class CInspectorStage
{
public:
    explicit CInspectorStage(int controls) : client(std::in_place, engine, GetArdexClientAPI)
    {
        engine.files.WriteWhole("ui/bench.form", MakeFormFile(controls));
        for (int form = 0; form < Forms; ++form)
            g_pFM->LoadForm(Va("bench%d", form), "ui/bench.form");
        g_pFM->Activate("bench0");
        gm->pCvars->SetInt("cl_show_ui_editor", 1);
        gm->pCvars->SetInt("cl_disable_vkl_ui_execution", 1);
        deskTop = GetSkarnDeskTop();
        if (!deskTop)
            return;
        CMouseEvent event;
        event.sender = deskTop->m_pVKLUIEditorMenuItem.Get();
        event.target = deskTop->m_pVKLUIEditorMenuItem.Get();
        deskTop->MainMenuMenuItemClick(&event);
        window = dynamic_cast<CUIEditorForm*>(deskTop->m_pUIEditorForm.Get());
        panel = window ? window->GetPanel() : nullptr;
    }

    CForm& Current() const { return *g_pFM->GetCurrentForm(); }

    CBenchEngine engine;
    std::optional<host::CClientLink> client;
    CSkarnDeskTop* deskTop = nullptr;
    CUIEditorForm* window = nullptr;
    CUIEditorControl* panel = nullptr;
};

/// Opens a node and everything below it.
void ExpandAll(CTreeNode& node)
{
    node.Expand();
    for (CTreeNode& child : TChildsOf<CTreeNode>(node))
        ExpandAll(child);
}

void InspectorFrame(benchmark::State& state, int controls)
{
    CInspectorStage stage(controls);
    if (!stage.panel)
        return state.SkipWithError("no inspector");
    stage.panel->SetActivePage(stage.panel->pg_forms_page.Get());
    ExpandAll(*stage.panel->Get_FormNode(&stage.Current()));
    stage.window->Think();
    for (auto _ : state)
        stage.window->Think();
    ReportCostOfEach(state, int64_t{Forms} * controls);
}

void SelectAllControls(benchmark::State& state, int controls)
{
    CInspectorStage stage(controls);
    if (!stage.panel)
        return state.SkipWithError("no inspector");
    TPointerList<CControl> all;
    for (CControl* control : stage.Current().m_Controls)
        all.AddItem(control);
    for (auto _ : state)
        stage.panel->Select_Controls(&all);
    ReportCostOfEach(state, controls);
    if (stage.panel->status_bar && stage.panel->status_bar->text.text != Va("Selected %d Items", controls))
        state.SkipWithError("not every control was selected");
}

void LoadFormIntoTree(benchmark::State& state, int controls)
{
    CInspectorStage stage(controls);
    if (!stage.panel)
        return state.SkipWithError("no inspector");
    for (auto _ : state)
        stage.Current().LoadFromFile("ui/bench.form");
    ReportCostOfEach(state, controls);
    if (stage.panel->Get_ControlNode(stage.Current().m_Controls[controls - 1]) == nullptr)
        state.SkipWithError("the last control has no node");
}

} // namespace

BENCH(InspectorFrame, 200, 200);
BENCH(InspectorFrame, 20, 20);
BENCH(SelectAllControls, 200, 200);
BENCH(SelectAllControls, 20, 20);
BENCH(LoadFormIntoTree, 200, 200);
BENCH(LoadFormIntoTree, 20, 20);
