/*
 * Sets up a frameless main form with a tool bar of three buttons along its top. The codes in
 * ToolButtons are given to the buttons as event codes, and the click handler compares against
 * them; only the third has an effect, passing the click on to the desk top. Marking the controls
 * as system ones comes last in InitInstance, once the bar and its buttons exist.
 */
#include "Tulle/GUIEditor/GameEditorMainForm.h"

#include "Tulle/Controls/ToolBar.h"
#include "Tulle/Controls/ToolBarToolButton.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Forms/InspectorKit.h"
#include "Tulle/PropSystem/Reflection.h"

namespace
{

/// What the tool buttons stand for, in their order.
enum EToolButton : int32_t
{
    FirstButton = 0,
    SecondButton = 1,
    GameEditorButton = 2, ///< Shows or hides the level editor.
};

constexpr EToolButton ToolButtons[] = {FirstButton, SecondButton, GameEditorButton};

} // namespace

void CGameEditorMainForm::Register()
{
    RegisterClass<CGameEditorMainForm>(Palette::None, ClassFlag::Control);
}

CGameEditorMainForm::CGameEditorMainForm()
{
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::WindowContent});
    align = TAlign::Client;
}

int CGameEditorMainForm::InitInstance()
{
    // A failure of the base does not stop the set-up: it is returned at the end, unless the
    // missing tool bar gives -1 first.
    const int result = CMainForm::InitInstance();
    CToolBar* bar = m_pToolBar = PlaceChild<CToolBar>(this, {.align = TAlign::Top});
    if (!bar)
        return -1;
    for (const EToolButton code : ToolButtons)
        bar->AddButton(static_cast<TEventCode>(code), nullptr, nullptr);
    bar->Bind<EV_TOOL_BAR_TOOL_BUTTON_CLICK, &Self::HandleToolButtonClick>(this, "HandleToolButtonClick");
    PerfomBroadCast(BroadCastThunk<&Self::BroadCastHandler>, this);
    return result;
}

THandlerResult CGameEditorMainForm::HandleToolButtonClick(CToolBarToolButton* button, CMouseEvent* event)
{
    if (button && button->event_code == static_cast<TEventCode>(GameEditorButton) && g_pDeskTop)
        g_pDeskTop->HandleGameEditorToggle(event);
    return THandlerResult::Handled;
}

void CGameEditorMainForm::BroadCastHandler(CBaseControl* control)
{
    if (control)
        control->abilities.Set(EControlAbility::SystemControl);
}
