// The form editor's paste gives each pasted control a fresh name: the search for the next free number goes on from the
// one it gave last, so a control costs the same whether the paste holds fifty or five hundred, among as many of their
// class. The grid at step 1 draws a line for each pixel of its container, and each line costs the same.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/GUIEditor/GUIEditorMainForm.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"

namespace
{

/// The form editor over the bench engine, with `count` named buttons on its surface.
class CDesign
{
public:
    CDesign(CBenchEngine& engine, int count) : m_Host(engine)
    {
        g_pDeskTop->SetWindowSize({1024, 768});
        g_pDeskTop->HandleGUIEditorToggle(nullptr);
        editor = Cast<CGUIEditorMainForm>(g_pDeskTop->m_Menu.gui_editor.Get());
        TFreshNames names;
        for (int index = 0; index < count; ++index)
        {
            CBaseControl* button = g_pGUIManager->CreateControl("CButton", editor);
            button->pos = {300 + index % 20 * 30, 100 + index / 20 * 20};
            names.Give(*button);
            buttons.push_back(button);
        }
    }

    /// The editor's children that the paste made: those that are neither the editor's own nor the originals.
    TControlsPtrList Pasted() const
    {
        TControlsPtrList pasted;
        for (CBaseControl* child : *editor->GetChilds())
        {
            const bool own = child->abilities.Has(EControlAbility::SystemControl);
            if (!own && std::ranges::find(buttons, child) == buttons.end())
                pasted.push_back(child);
        }
        return pasted;
    }

    CToolkitHost m_Host;
    CGUIEditorMainForm* editor = nullptr;
    TControlsPtrList buttons;
};

void PasteControls(benchmark::State& state, int count)
{
    CBenchEngine engine;
    CDesign design(engine, count);
    design.editor->CopyControls(design.buttons);
    bool whole = true;
    for (auto _ : state)
    {
        (void)design.editor->PasteControls(design.editor, {10, 10});
        const CUntimed untimed(state);
        const TControlsPtrList pasted = design.Pasted();
        whole = whole && static_cast<int>(pasted.size()) == count;
        for (CBaseControl* control : pasted)
            g_pGUIManager->DestroyControl(control);
    }
    if (!whole)
        state.SkipWithError("the paste did not make every control");
    ReportCostOfEach(state, count);
}

void DrawGrid(benchmark::State& state, int step)
{
    CBenchEngine engine;
    CDesign design(engine, 0);
    CBaseControl* container = g_pGUIManager->CreateControl("CPanel", design.editor);
    container->SetWindowSize({700, 600});
    design.editor->SelectObject(g_pGUIManager->CreateControl("CButton", container));
    g_dwDeskTopStateFlags.Set({EDeskTopState::GridSnap, EDeskTopState::GridDraw});
    SetGridStep(step);
    for (auto _ : state)
        design.editor->DrawGrid(g_pRendererWrapper);
    g_dwDeskTopStateFlags.Clear({EDeskTopState::GridSnap, EDeskTopState::GridDraw});
    SetGridStep(5);
    ReportCostOfEach(state, (700 + 600) / step);
}

} // namespace

BENCH(PasteControls, 50, 50);
BENCH(PasteControls, 500, 500);
BENCH(DrawGrid, step_1, 1);
BENCH(DrawGrid, step_5, 5);
