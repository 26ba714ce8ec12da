/*
 * Switches between the menus and the game. Form changes meet in one activation step, which takes a
 * name, falls back on the stack of earlier forms when no form has it, and resumes the game when
 * the stack gives none either. The toggle action and the check made once a frame pick the name
 * from the engine's state, the game mode and the level's result.
 */
#include "cl/ui/FormManager.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/StandardForms.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/base/MsgBox.h"
#include "shared/engine/Commands.h"
#include "shared/engine/GameRules.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

namespace
{

void HideReturnButton(const CForm& menu)
{
    if (CControl* button = menu.FindControl(false, "return"))
        button->SetBool("visible", false);
}

void StartMainMenuSound()
{
    if (!g_pCEM->IsLoadingStartScene())
        gm->pSound->SetVolumes(cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat());
    else if (!gm->pSound->IsMusicPlaying())
        gm->pSound->PlayMusic("menu.ogg", true);
}

} // namespace

void CFormManager::Activate(const char* name)
{
    // Backing out of the load form after a lost game leads to the in-game menu, whatever the stack
    // holds.
    if (!name && IsFormCurrent(LoadGameForm) && IsGameLost())
        name = InGameMenuForm;

    // The name may live in a rotating buffer, which the forms' own work would overwrite.
    const bool briefing = ViewOf(name) == BriefingForm;
    const int named = FindFormIndex(name);

    if (CForm* previous = GetCurrentForm())
        previous->OnDeactivate();

    // Only a failed search pops: with 5 on top of 2, a null name makes 5 current and leaves 2,
    // while a known name leaves both.
    m_nCurrentForm = named != NoForm ? named : PopForm();
    CForm* form = GetCurrentForm();
    if (!form)
    {
        // A popped index may lie outside the list, so the member must not keep it.
        m_nCurrentForm = NoForm;
        return gm->pResumeGame();
    }

    form->OnActivate();
    m_bWaitForRelease = true;
    // The next key check then passes on an empty previous state, so the new form sees no release
    // of a key pressed before it opened.
    m_CurrentKeys = {};

    // The start scene and a network game go on behind the menus.
    if (briefing || !(g_pCEM->IsLoadingStartScene() || GetGameMode() == EGameMode::Network))
        gm->pPauseGame();

    if (IsFormCurrent(InGameMenuForm) && IsGameLost())
        HideReturnButton(*GetCurrentForm());
    if (IsFormCurrent(MainMenuForm))
        StartMainMenuSound();
}

void CFormManager::ActivateCustomForm(const char* name, const char* file)
{
    if (ViewOf(name).empty())
        return;
    if (!file && !FindForm(name))
        return ConPrintf("Can't activate %s custom form.", name);

    Activate(LoadForm(name, file).GetName());
}

void CFormManager::Toggle()
{
    if (!HasCurrentForm())
        OpenMenu();
    else if (GetLevelResult() == ELevelResult::None || !IsFormCurrent("skills"))
        CloseMenu();
}

void CFormManager::OpenMenu()
{
    if (gm->pGetGameMode() == EEngineState::InGame)
    {
        OpenGameMenu();
        g_pCEM->PauseAll(true);
    }
    else
        Activate(MainMenuForm);

    m_Cursor = {LayoutWidth / 2, LayoutHeight / 2};
}

void CFormManager::OpenGameMenu()
{
    const bool network = GetGameMode() == EGameMode::Network;
    if (GetLevelResult() == ELevelResult::GameOver)
    {
        // Outside a network game no form opens here: `AutoActivate` brings the main menu once the
        // engine reports the menu state.
        gm->pCommands->Execute("shutdown", EExecute::Deferred);
        if (network)
            Activate(MainMenuForm);
    }
    else if (GetLevelResult() == ELevelResult::None)
    {
        if (!network)
            Activate(InGameMenuForm);
        else if (const CGameRules* rules = gm->GAME_GetMapInfo())
            ActivateCustomForm(rules->m_sGameForm.c_str(), rules->m_sGameForm.c_str());
    }
}

void CFormManager::CloseMenu()
{
    g_pCEM->PauseAll(false);
    // Each pass goes back one form. Single player repeats it until the stack is empty and the game
    // resumes; otherwise a form may stay open.
    do
        Activate(nullptr);
    while (HasCurrentForm() && IsSinglePlayer());

    m_MessageBoxes = {};
}

void CFormManager::AutoActivate()
{
    const EEngineState state = gm->pGetGameMode();
    const bool loading =
        state == EEngineState::Connecting || (state == EEngineState::Loading && g_pCEM->m_Level.m_bMapLoading);
    if (loading && !IsFormCurrent(BriefingForm))
    {
        if (IsMultiplayer() || (sv_localhost->IsSet() && !gm->pIsGameActive()))
            Activate(BriefingForm);
    }
    else if (state == EEngineState::Menu)
    {
        // Forms about a connection or a loading level give way to the main menu, while other open
        // menus stay.
        if (!HasCurrentForm() || IsFormCurrent("connecting") || IsFormCurrent("connected") ||
            IsFormCurrent(BriefingForm))
            Activate(MainMenuForm);
    }
}
