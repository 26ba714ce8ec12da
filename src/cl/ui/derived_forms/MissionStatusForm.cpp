/*
 * Turns the level result into three texts when the form opens, and turns a click on OK into the
 * next step of the game. The result is read only on activation; the click looks at `g_loadmap`
 * alone, so the texts and the step are decided apart from each other.
 */
#include "cl/ui/derived_forms/MissionStatusForm.h"

#include "cl/sys/GameMode.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/derived_forms/FormLists.h"
#include "shared/engine/Commands.h"
#include "shared/system/Print.h"

namespace
{

struct TResultKeys
{
    const char* status;
    const char* help;
};

// A lost game and a failed level share one pair of keys, and a result not listed here gets the
// "unknown" pair, so both pointers are set in each case.
TResultKeys GetResultKeys(ELevelResult result)
{
    switch (result)
    {
    case ELevelResult::ChooseSkills:
        return {"Sys_MissionCompleted", "Sys_MissionCompleted_Help"};
    case ELevelResult::GameOver:
    case ELevelResult::Failed:
        return {"Sys_MissionFailed", "Sys_MissionFailed_Help"};
    default:
        return {"Sys_MissionStatusUnknown", "Sys_MissionStatusUnknown_Help"};
    }
}

} // namespace

void CMissionStatusForm::OnActivate()
{
    CForm::OnActivate();

    const TResultKeys keys = GetResultKeys(GetLevelResult());
    const char16_t* const status = GetMenuMessage(keys.status);
    const char16_t* const help = GetMenuMessage(keys.help);
    const char16_t* const reason = GetMenuMessage(sv_level_comp_reason->GetString());
    SetControlText(FindControl(false, "status"), status);
    SetControlText(FindControl(false, "misc"), help);
    SetControlText(FindControl(false, "notes"), reason);
}

bool CMissionStatusForm::RunOwnCommand(EEventCommand command)
{
    if (command != EEventCommand::MissionStatusOkClick)
        return false;
    HandleOkClick();
    return true;
}

void CMissionStatusForm::HandleOkClick()
{
    // With a map named, the click only sets the result and leaves the form active. With none, it
    // asks for a deferred shutdown and then deactivates the form.
    const bool hasNextLevel = !ViewOf(g_loadmap->GetString()).empty();
    if (hasNextLevel)
    {
        sv_levelresult->SetInt(static_cast<int>(ELevelResult::ChooseSkills));
        return;
    }

    Printf("Try to execute shutdown");
    gm->pCommands->Execute("shutdown", EExecute::Deferred);
    Printf("Try to deactivate form");
    g_pFM->Activate(nullptr);
    Printf("OnClick completed");
}
