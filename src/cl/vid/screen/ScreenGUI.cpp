/*
 * Settles in each update whether the mouse shows a pointer or belongs to the game, and draws the
 * current form and the developers' desktop. The update starts from a hidden pointer, which active
 * forms or the desktop then turn on. The pointer's `Think` comes last, once its visibility is
 * settled.
 */
#include "cl/vid/screen/Screen.h"

#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/StandardForms.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Main.h"
#include "shared/system/Text.h"

namespace
{

/// The mouse either shows a pointer or belongs to the game alone.
void ShowPointer(CMousePointerEx& pointer, bool shown)
{
    pointer.SetVisibleLo(shown);
    gm->pCvars->SetInt("cl_exclusive_mouse", shown ? 0 : 1);
}

bool AreFormsActive()
{
    return !cl_noui->IsSet() && g_pFM->HasCurrentForm() && cl_show_vkl_ui->IsSet();
}

/// The start scene and the final credits play with a form current but unseen.
bool AreFormsCovered()
{
    // While the start scene loads, or when `g_startscene` is empty, the main menu counts as
    // uncovered and is drawn.
    const bool startScenePlays = g_pFM->IsFormCurrent(MainMenuForm) && !g_pCEM->IsLoadingStartScene() &&
                                 !ViewOf(g_startscene->GetString()).empty();
    return startScenePlays || g_pCLFX->CreditsState() == ECreditsState::Final;
}

void DrawDesktop(IDevTools& tools, CMousePointerEx& pointer)
{
    tools.UpdateAndDrawDesktop();
    const bool overWindow = tools.IsToolWindowAt(pointer.GetPosition(), EToolWindows::Drawn);
    ShowPointer(pointer, true);

    // Over a tool window the pointer is drawn here even with a form active. Elsewhere active forms
    // take it over, unless their execution is disabled.
    const bool formsDrawPointer = !overWindow && AreFormsActive() && !cl_disable_vkl_ui_execution->IsSet();
    if (!cl_use_hwd_cursor->IsSet() && !formsDrawPointer)
        pointer.Draw();
}

} // namespace

void XCLScreen::TulleUpdate()
{
    CMousePointerEx& pointer = *g_pRendererWrapper->GetMousePointer();
    ShowPointer(pointer, false);
    if (AreFormsActive())
    {
        // A covered form still gets the pointer; only its drawing is skipped.
        ShowPointer(pointer, true);
        if (!AreFormsCovered())
            g_pFM->Draw();
    }

    g_GUIImports.bClipCursor = gm->SYS_GetWindowInfo()->m_bKeepPointerInside;
    if (cl_show_ui_editor->IsSet() && g_pDevTools)
        DrawDesktop(*g_pDevTools, pointer);
    pointer.Think();
}
