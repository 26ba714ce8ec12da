/*
 * Carries a form through its life: activation, the work of each frame, drawing and deactivation.
 * Think sets the form's clock first, then takes input, runs blocks and moves transitions, so each
 * step sees what the earlier ones did in the same frame. Controls learn of it all through posted
 * events, while scripts are reached through blocks for the form element itself.
 */
#include "cl/ui/base/Form.h"

#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/vid/screen/Screen.h"
#include "shared/system/Color.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"

namespace
{

// A hidden editor claims the pointer only through the first cvar; a shown one also claims it over
// its own windows. If there is no screen pointer, the tools don't own it.
bool DoToolsOwnPointer()
{
    if (!g_pDevTools)
        return false;
    if (cl_disable_vkl_ui_execution->IsSet())
        return true;

    const std::optional<TPoint2D> pointer = cl_show_ui_editor->IsSet() ? GetScreenPointer() : std::nullopt;
    return pointer && g_pDevTools->IsToolWindowAt(*pointer, EToolWindows::All);
}

} // namespace

// Must come before the activation block is started, since StopExecution would otherwise stop that
// block too. Transitions left running are brought to their end values, not back to their start.
void CForm::Restart()
{
    m_bOpen = true;
    UpdateTimer(true);
    StopExecution();
    StopAllTransitions();
}

void CForm::OnActivate()
{
    Restart();
    PostToControls(UIE_ACTIVATE);
    StartExecutionBlock(EEvent::Activate, FormElement);
}

// Starts the same block as OnActivate but posts no UIE_ACTIVATE, so the controls aren't told to
// set themselves up again.
void CForm::ActivateKeepingControls()
{
    Restart();
    StartExecutionBlock(EEvent::Activate, FormElement);
}

void CForm::OnDeactivate()
{
    // Done ahead of StopExecution, so a lost-focus block started here is stopped with the others.
    LoseFocus();
    StopExecution();
    StopAllTransitions();
    // The block is only marked: it runs if a command pass reaches it before the next activation stops it.
    StartExecutionBlock(EEvent::Deactivate, FormElement);
    PostToControls(UIE_DEACTIVATE);

    // The form will not see these buttons come up.
    for (CControl* control : m_Controls)
        control->m_dwState.Clear({EUIControlState::LeftHeld, EUIControlState::RightHeld});
}

void CForm::OnCommit()
{
    PostToControls(UIE_COMMIT);
}

void CForm::UpdateFormData()
{
    PostToControls(UIE_ACTIVATE);
}

void CForm::PostToControls(const CUIEvent& event)
{
    for (CControl* control : m_Controls)
        control->Post(event);
}

// The form's time counts from the last reset: with a reset at 50 and the timer at 53.5, m_fTime is
// 3.5. Transitions measure their progress on this clock.
void CForm::UpdateTimer(bool reset)
{
    const float now = g_Timer->m_fTime;
    if (reset)
        m_fClockStart = now;
    m_fTime = now - m_fClockStart;
}

bool CForm::Think()
{
    UpdateTimer(false);
    DetectMouseEvents();
    RunBlocks();
    RunTransitions();
    ShowRestartAlert();
    return m_bOpen;
}

void CForm::ShowRestartAlert()
{
    if (!GetBool("restart_alert"))
        return;

    const char16_t* text = GetMenuMessage("SYS_changes");
    const char16_t* title = GetMenuMessage("SYS_warning");
    g_pFM->MessageBoxA(text, title);
    // Makes the alert appear once for each time the property is set, not in every frame.
    SetBool("restart_alert", false);
}

void CForm::Draw()
{
    const CUIEvent draw(UIE_DRAW);
    for (CControl* control : m_Controls)
    {
        if (!control->IsVisible())
            continue;

        control->Post(draw);
        if (cl_debug_drawuirects->IsSet())
            DrawDebugFrame(*control);
    }
}

void CForm::DrawDebugFrame(const CControl& control)
{
    if (!m_DebugFrameTexture)
        m_DebugFrameTexture = LoadMenuTexture("textures/ui/frame");

    const TPoint2D size = control.GetSize();
    const TPoint2D start = control.GetPosition();
    const TPoint2D center = control.GetCenter();
    const TPoint2D end = Displaced(start, size);
    // Sprites are placed by their centre, so each edge is a strip one unit thick. A control at
    // (10, 20) of size 100 by 40 gets upright strips at x 10 and 110, and level ones at y 20 and
    // 60.
    for (const int x : {start.x, end.x})
        DrawMenuSprite(*m_DebugFrameTexture, {x, center.y}, {1, size.y}, ColorWhite);
    for (const int y : {start.y, end.y})
        DrawMenuSprite(*m_DebugFrameTexture, {center.x, y}, {size.x, 1}, ColorWhite);

    if (cl_debug_drawuinames->IsSet())
    {
        ICLDrawToolz& tools = *xscreen->m_pDrawToolz;
        tools.SetTextColor(ColorWhite);
        tools.PrintTextRel(start.x, end.y, control.GetName());
    }
}

void CForm::DrawMousePointer() const
{
    if (DoToolsOwnPointer() || !GetBool("pointer_visible") || cl_use_hwd_cursor->IsSet())
        return;

    const CFormManager::TCursor cursor = g_pFM->GetCursor();
    const TPoint2D size(GetInt("pointer_w"), GetInt("pointer_h"));
    const TPoint2D half = HalfOf(size);
    // Puts the hotspot, not the picture's corner, on the cursor. With a width of 32, a hotspot of
    // 4 and a form x of 100, the centre is 16 + 100 - 4 = 112, so the left edge is at 96. Only x
    // has a layout margin to take off.
    const TPoint2D center(ToInt(static_cast<float>(half.x) + CursorToFormX(cursor.x) - GetFloat("pointer_hotspot_x")),
                          ToInt(static_cast<float>(half.y) + cursor.y - GetFloat("pointer_hotspot_y")));
    DrawMenuSprite(GetInt("pointer"), center, size, GetColor("color_pointer"));
}
