// The desk top keeps the tools it makes once: the UI inspector, the form editor and the level editor stay made, hidden,
// after they are closed. A frame of the demo level with the desk top up should cost the same, within a fifth, whether
// they were made and hidden again or never made: a hidden window whose controls did not change thinks alone.

#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Forms/EditorForm.h"
#include "bench/DemoLevel.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "shared/engine/Cvars.h"

namespace
{

/// The game moves on from frame to frame, so every run takes the same stretch of it.
constexpr int Frames = 2000;

enum class ETools
{
    None,
    MadeAndHidden,
};

/// Chooses an entry of the desk top's menu, as a click on it does.
void Choose(CSkarnDeskTop& deskTop, CMenuItem* item)
{
    CMouseEvent event;
    event.sender = event.target = event.cn_mouse_clicked_at = item;
    event.butons = 1;
    deskTop.MainMenuMenuItemClick(&event);
}

bool IsHidden(const CBaseControl* control)
{
    return control && control->state_flags.Has(EControlState::Hidden);
}

/// The module's frame in the demo level, the player at its start, with the desk top up.
void DeskTop(benchmark::State& state, ETools tools)
{
    CDemoLevel level;
    if (!level.Loaded(state))
        return;
    gm->pCvars->SetInt("cl_show_ui_editor", 1);
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    if (!deskTop)
        return state.SkipWithError("no desk top");

    // Each tool is opened, given a few frames, and closed again by the same way.
    const auto openAndClose = [&](const auto& toggle) {
        toggle();
        for (int settle = 0; settle < 3; ++settle)
            level.Frame();
        toggle();
        level.Frame();
    };
    if (tools == ETools::MadeAndHidden)
    {
        openAndClose([&] { Choose(*deskTop, deskTop->m_pVKLUIEditorMenuItem.Get()); });
        openAndClose([&] { Choose(*deskTop, deskTop->m_Menu.mi_edit_gui_editor.Get()); });
        openAndClose([&] { deskTop->HandleGameEditorToggle(nullptr); });
        if (!IsHidden(deskTop->m_pUIEditorForm.Get()) || !IsHidden(deskTop->m_Menu.gui_editor.Get()) ||
            !IsHidden(deskTop->m_pGameEditorForm.Get()))
            return state.SkipWithError("a tool was not made, or is not hidden");
    }
    level.Measure(state, ETimed::Module);
}

} // namespace

BENCH(DeskTop, none, ETools::None)->Iterations(Frames);
BENCH(DeskTop, hidden_tool, ETools::MadeAndHidden)->Iterations(Frames);
