/*
 * Implements the client's console commands and registers them with the engine. Each handler gets
 * the command split into tokens, of which token 0 is its own name, and acts on global objects that
 * many handlers first test for null. The button commands only set or clear bits in g_pCEM's input.
 * "menu" leaves its commands in a static array, from which MenuCallBack runs the one picked. Two
 * tables tie names to handlers, and Cmd_RegisterClientCommands walks both, so a new command needs
 * a handler and a row.
 */
#include "cl/sys/Commands.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/map/MapView.h"
#include "cl/game/rooms/Obstacles.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "cl/sys/GameMode.h"
#include "cl/sys/VideoSettings.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/StandardForms.h"
#include "cl/vid/console/Console.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/Effect.h"
#include "cl/vid/fx/EffectID.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"
#include "shared/system/VarsContainer.h"
#include "shared/templates/JoinedText.h"

#include <algorithm>
#include <array>

namespace
{

using Args = CVarsContainer;

// This bounds the stored commands, the labels and the line that MenuCallBack accepts.
// Cmd_actionmenu also relies on it being ten, one line for each digit key.
constexpr int MaxMenuLines = 10;

/// The commands behind the lines of the action menu that "menu" built.
constinit std::array<TShortText, MaxMenuLines> s_strMenuCmds;

// The snapshot that "ui_checkdevicesettings" takes with a non-zero argument and uses when called
// with 0.
constinit CVideoSettings g_SavedVideoSettings;

/// Not counting the command's own name.
int ArgumentCount(const Args& args)
{
    // "name bob" has two tokens and so one argument.
    return args.Count() - 1;
}

/// Prints the usage line when the command came without an argument.
bool NeedArgument(const Args& args, const char* usage)
{
    // The usage text must hold one %s, which receives the command's name as token 0 gives it.
    if (ArgumentCount(args) < 1)
        ConPrintf(usage, args.GetToken(0));
    return ArgumentCount(args) >= 1;
}

// The player's actions

template <EButton Button, bool Down>
void SetButton(const Args&)
{
    // Without g_pCEM the press or release is dropped, not remembered for later.
    if (g_pCEM)
        g_pCEM->m_Input.m_dwButtons.Set(Button, Down);
}

bool IsLongDead()
{
    // Both sides are compared as signed 64-bit numbers, so a negative setting stays negative
    // whatever type the dead time has. The caller must have checked g_pCEM.
    return g_pCEM->IsPlayerDead() && int64_t{g_pCEM->PlayerDeadTime()} > cl_idledeadtime->GetInt();
}

void Cmd_attack1_on(const Args& args)
{
    if (!g_pCEM)
        return;
    // While a weapon is being selected, the attack button confirms the choice and does not fire.
    // In single player the press is ignored once the player has been dead for longer than
    // cl_idledeadtime; in other modes it still goes through.
    if (g_pCEM->m_Selector.m_bSelecting)
        g_pCEM->WS_SwitchToSelectedWeapon();
    else if (!IsSinglePlayer() || !IsLongDead())
        SetButton<EButton::Attack1, true>(args);
}

void Cmd_toggle_run(const Args&)
{
    if (g_pCEM)
        g_pCEM->m_Input.m_bRunToggled = !g_pCEM->m_Input.m_bRunToggled;
}

void Cmd_change_grenade(const Args&)
{
    // The command is handed over as deferred, while SetClientInfo has its command run at once.
    gm->pCommands->Execute("change_wpn_type 4", EExecute::Deferred);
}

void Cmd_selectweapon(const Args& args)
{
    // Without a number the HUD is given -1.
    if (CHUD::ms_pHUD)
        CHUD::ms_pHUD->StartSelectWeapon(ArgumentCount(args) >= 1 ? args.GetInteger(1) : -1);
}

void Cmd_selectnextweapon(const Args&)
{
    if (CHUD::ms_pHUD)
        CHUD::ms_pHUD->SelectNextWeapon();
}

void Cmd_selectprevweapon(const Args&)
{
    if (CHUD::ms_pHUD)
        CHUD::ms_pHUD->SelectPrevWeapon();
}

void Cmd_compasscale_on(const Args&)
{
    cl_compasmapscale->m_fValue = 0.33f;
}

void Cmd_compasscale_off(const Args&)
{
    // Releasing the key sets 1, whatever the scale was before the press.
    cl_compasmapscale->m_fValue = 1;
}

// The player's settings

void SetClientInfo(const char* variable, const char* value)
{
    // The variable must be set before the command runs, and the command must run now, so that it
    // finds the new value.
    gm->pCvars->SetString(variable, value);
    gm->pCommands->Execute("update_clientinfo", EExecute::Now);
}

void Cmd_name(const Args& args)
{
    if (NeedArgument(args, "%s <player_name>"))
        SetClientInfo("cl_username", args.GetToken(1));
}

void Cmd_model(const Args& args)
{
    if (!NeedArgument(args, "%s <mif>"))
        return;

    // The argument is a bare name: "soldier" becomes "models/mifs/players/soldier.mif". The file
    // is looked for before the variable is touched, so a missing model leaves the player's present
    // one in place.
    const auto path = Joined<TShortText>({"models/mifs/players/", args.GetToken(1), ".mif"});
    if (gm->pFileSystem->IsOnDisk(path.c_str()))
        SetClientInfo("cl_usermodel", path.c_str());
    else
        ConPrintf("'%s' does not exist on local machine", path);
}

void Cmd_playerstate(const Args&)
{
    if (!g_pCEM)
        return;
    const CPlayerState& player = g_pCEM->m_PlayerState;
    ConPrintf("%s: health %d armor %d", cl_username->GetString(), player.health, player.armor);
}

void Cmd_apply_volume(const Args&)
{
    gm->pSound->SetVolumes(cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat());
}

void Cmd_ui_checkdevicesettings(const Args& args)
{
    // The two calls work as a pair around a change of settings. A non-zero argument stores the
    // present settings, and 0 hands that snapshot to ApplyChangesSince, so the storing call has to
    // come first.
    if (args.GetInteger(1) != 0)
        g_SavedVideoSettings = CVideoSettings::Current();
    else
        CVideoSettings::ApplyChangesSince(g_SavedVideoSettings);
}

// Menus and the console

bool MenuCallBack(int line, uint32_t /*user*/)
{
    // The line comes from outside, so it is checked before it indexes the array. A line with an
    // empty command runs nothing, and the answer is true in every case.
    if (line >= 0 && line < MaxMenuLines && !s_strMenuCmds[line].IsEmpty())
        gm->pCommands->MenuCommand(s_strMenuCmds[line].c_str());
    return true;
}

/// The arguments are pairs of a label and a command.
void Cmd_menu(const Args& args)
{
    if (!CHUD::ms_pHUD)
    {
        ConPrintf("HUD not available");
        return;
    }
    // Five arguments make two lines, and the odd one is dropped. Twenty-four make ten, the most
    // that the arrays hold.
    const int lines = std::min(ArgumentCount(args) / 2, MaxMenuLines);
    // An open menu must not be replaced, because its lines read s_strMenuCmds when picked and the
    // loop below overwrites that.
    if (CHUD::ms_pHUD->IsMenuActive() || lines <= 0)
        return;

    std::array<const char*, MaxMenuLines> labels{};
    for (int line = 0; line < lines; ++line)
    {
        labels[line] = args.GetToken(1 + 2 * line);
        s_strMenuCmds[line] = args.GetToken(2 + 2 * line);
    }
    const THUDMenuInfo menu{.m_ppTexts = labels.data(),
                            .m_nCount = lines,
                            .m_pfnAction = MenuCallBack,
                            .m_nX = u_menux->GetInt(),
                            .m_nY = u_menuy->GetInt(),
                            .m_bModal = true};
    CHUD::ms_pHUD->CreateMenu(&menu);
}

/// Lines are numbered like the digit keys: 1 to 9, then 0.
void Cmd_actionmenu(const Args& args)
{
    if (ArgumentCount(args) < 1 || !CHUD::ms_pHUD)
        return;
    // Any negative number names no line; the bound keeps the subtraction below from overflowing.
    const int digit = std::max(args.GetInteger(1), -1);
    CHUD::ms_pHUD->ActionMenu(digit == 0 ? MaxMenuLines - 1 : digit - 1);
}

void Cmd_togglemenu(const Args&)
{
    // These tests come before the question to the tools, so while the menu is blocked the tools
    // are not asked about the Escape.
    if (!g_pFM || !g_pCEM || g_desable_toggle_menu->IsSet() || g_pCLFX->CreditsState() == ECreditsState::Final ||
        g_video_started->IsSet())
        return;
    // The Escape that closes a menu of the tools, or sets back the text of an edit of theirs, goes no further.
    if (g_pDevTools && g_pDevTools->TakesEscape())
        return;

    // A lost single-player game has no way back from its menus.
    const bool dead = IsSinglePlayer() && g_pCEM->IsPlayerDead();
    const bool failed = IsSinglePlayer() && GetLevelResult() == ELevelResult::Failed;
    // With a form open, a dead player or a failed level leads to the in-game menu and does not
    // close the form. With none open, a dead player gets nothing, while a living one whose level
    // has failed can still open the menu by the toggle.
    if ((dead || failed) && g_pFM->HasCurrentForm())
        g_pFM->Activate(InGameMenuForm);
    else if (!dead)
        g_pFM->Toggle();
}

void Cmd_activate(const Args& args)
{
    // The argument is checked first, so the usage line appears even when no form could be opened.
    // A form that is already open is never replaced by this command.
    if (NeedArgument(args, "%s <form_name>") && g_pFM && !g_pFM->HasCurrentForm())
        g_pFM->Activate(args.GetToken(1));
}

void Cmd_show_tutorial(const Args&)
{
    if (g_pCEM)
        g_pCEM->ShowTutorial();
}

void Cmd_console_showhide(const Args&)
{
    if (console)
        console->SetShowState(!console->GetShowState());
}

void Cmd_showconsolehistory(const Args&)
{
    if (console)
        console->ShowConsoleHistory();
}

/// The game stands still for as long as writing the picture takes.
void Cmd_screenshot(const Args&)
{
    // The state is read before anything is paused, so a game that was already paused is not set
    // running by taking a picture.
    const bool running = !gm->pIsPaused();
    if (running)
    {
        gm->pTimerSource->Pause();
        gm->pPauseGame();
    }
    gm->pDraw2D->TakeScreenshot();
    // Undoes just what the block above did, the timer first and then the game.
    if (running)
    {
        gm->pTimerSource->Resume();
        gm->pResumeGame();
    }
}

// Effects

void Cmd_startcredits(const Args& args)
{
    if (!g_pCLFX)
        return;
    // No argument, or more than one, plays the opening credits. A single "final" plays the final
    // ones, and any other single argument is read as a number.
    if (ArgumentCount(args) != 1)
        g_pCLFX->StartCredits(XCLFXManager::OpeningCredits);
    else if (ViewOf(args.GetToken(1)) == "final")
        g_pCLFX->StartCredits(XCLFXManager::FinalCredits);
    else
        g_pCLFX->StartCredits(args.GetInteger(1));
}

void Cmd_stopcredits(const Args&)
{
    if (g_pCLFX)
        g_pCLFX->StopCredits();
}

void Cmd_flashwhite(const Args&)
{
    if (g_pCLFX)
        g_pCLFX->SpawnEffect(EEffect::WhiteFlash, ClientEffectKey);
}

/// The arguments of a weather command, all read as integers. Too many count as none.
struct TWeatherArgs
{
    TWeatherArgs(const Args& args, int accepted)
    {
        // The limit differs by command. Snow accepts two, so "fx_snow 0 5 9" has one too many and
        // falls back to all the defaults: it turns the snow on, not off.
        const int count = ArgumentCount(args) <= accepted ? ArgumentCount(args) : 0;
        if (count >= 1)
            m_nOn = args.GetInteger(1);
        if (count >= 2)
            m_fTime = static_cast<float>(args.GetInteger(2));
        if (count >= 3)
            m_fExtra = static_cast<float>(args.GetInteger(3));
    }

    // These defaults stand for arguments left out. A bare "fx_rain" asks for 1, a time of 0 and an
    // extra of -1.
    int m_nOn = 1;
    float m_fTime = 0;
    float m_fExtra = -1;
};

void Cmd_fx_snow(const Args& args)
{
    // The condition is g_pCLFX alone; the arguments are parsed first just to keep them local to
    // the statement. Snow has no use for the extra value, so it is not passed on.
    if (const TWeatherArgs weather(args, 2); g_pCLFX)
        g_pCLFX->SpawnSnow(weather.m_nOn, weather.m_fTime);
}

void Cmd_fx_rain(const Args& args)
{
    // Rain is the one weather command that accepts a third argument and passes it on.
    if (const TWeatherArgs weather(args, 3); g_pCLFX)
        g_pCLFX->SpawnRain(weather.m_nOn, weather.m_fTime, weather.m_fExtra);
}

void Cmd_fx_dust(const Args& args)
{
    if (const TWeatherArgs weather(args, 2); g_pCLFX)
        g_pCLFX->SpawnDust(weather.m_nOn, weather.m_fTime);
}

// Developer tools

/// The name is accepted, and nothing comes of it.
void Cmd_test_diary(const Args&) {}

void Cmd_fltent(const Args&)
{
    if (!g_pDevTools)
        return;
    // The variable is written only when it is not set, so a value already there is kept. It is
    // switched on before the filters open.
    if (!cl_show_ui_editor->IsSet())
        cl_show_ui_editor->SetInt(1);
    g_pDevTools->OpenEntityFilters();
}

void Cmd_propent(const Args&)
{
    if (g_pDevTools)
        g_pDevTools->OpenEntityProperties();
}

void Cmd_lua_debugger(const Args& args)
{
    // Missing arguments become line -1 and a null file. The arguments go by position, so a file
    // can be given only after a line.
    const int line = ArgumentCount(args) >= 1 ? args.GetInteger(1) : -1;
    const char* const file = ArgumentCount(args) >= 2 ? args.GetToken(2) : nullptr;
    if (g_pDevTools)
        g_pDevTools->ActivateLuaDebuggerForm(line, file);
}

void Cmd_reload_obstacles(const Args&)
{
    // The list is loaded from the script first, so that ReloadObstacles runs with the new data in
    // place.
    gm->SND_GetObstacles()->Load("scripts/obstacles.cfg");
    ReloadObstacles();
}

/// The commands that press and release one button.
struct TKeyAction
{
    const char* m_pOnName;
    const char* m_pOffName;
    TCommandHandler m_pfnOn;
    TCommandHandler m_pfnOff;
};

template <EButton Button>
constexpr TKeyAction KeyAction(const char* on, const char* off)
{
    // A handler receives nothing but the command's arguments, so the button is fixed as a template
    // argument. Each command name thereby gets a function of its own, and the row can be built at
    // compile time.
    return {on, off, SetButton<Button, true>, SetButton<Button, false>};
}

// The first attack is written out because its press goes through Cmd_attack1_on. Its release is
// the plain one, so it clears the button even when the press was spent on choosing a weapon.
constexpr TKeyAction KeyActions[] = {
    KeyAction<EButton::Forward>("forward_on", "forward_off"),
    KeyAction<EButton::Backward>("backward_on", "backward_off"),
    KeyAction<EButton::Left>("left_on", "left_off"),
    KeyAction<EButton::Right>("right_on", "right_off"),
    KeyAction<EButton::RotateLeft>("rotateleft_on", "rotateleft_off"),
    KeyAction<EButton::RotateRight>("rotateright_on", "rotateright_off"),
    KeyAction<EButton::RotateDown>("rotatedown_on", "rotatedown_off"),
    KeyAction<EButton::RotateUp>("rotateup_on", "rotateup_off"),
    {"attack1_on", "attack1_off", Cmd_attack1_on, SetButton<EButton::Attack1, false>},
    KeyAction<EButton::Attack2>("attack2_on", "attack2_off"),
    KeyAction<EButton::Attack3>("attack3_on", "attack3_off"),
    KeyAction<EButton::Attack4>("attack4_on", "attack4_off"),
    KeyAction<EButton::Reload>("reload_on", "reload_off"),
    KeyAction<EButton::Duck>("duck_on", "duck_off"),
    KeyAction<EButton::Jump>("jump_on", "jump_off"),
    KeyAction<EButton::Use>("use_on", "use_off"),
    KeyAction<EButton::Run>("run_on", "run_off"),
    KeyAction<EButton::Zoom>("zoom_on", "zoom_off"),
    KeyAction<EButton::Push>("push_on", "push_off"),
    KeyAction<EButton::LeanLeft>("leanleft_on", "leanleft_off"),
    KeyAction<EButton::LeanRight>("leanright_on", "leanright_off"),
    KeyAction<EButton::Statis>("statis_on", "statis_off"),
};

struct TCommand
{
    const char* m_pName;
    TCommandHandler m_pfnHandler;
    // The default lets the rows of ordinary commands leave the flags out.
    ECommandFlags m_eFlags = ECommandFlags::None;
};

constexpr TCommand Commands[] = {
    {"playerlist_on", SetButton<EButton::PlayerList, true>},
    {"playerlist_off", SetButton<EButton::PlayerList, false>},
    {"compasscale_on", Cmd_compasscale_on},
    {"compasscale_off", Cmd_compasscale_off},
    {"console_showhide", Cmd_console_showhide},
    {"screenshot", Cmd_screenshot},
    {"apply_volume", Cmd_apply_volume},
    {"name", Cmd_name},
    {"model", Cmd_model},
    {"actionmenu", Cmd_actionmenu},
    {"menu", Cmd_menu},
    {"playerstate", Cmd_playerstate},
    {"togglemenu", Cmd_togglemenu},
    {"activate", Cmd_activate},
    {"test_diary", Cmd_test_diary, ECommandFlags::Debug},
    {"selectweapon", Cmd_selectweapon},
    {"selectnextweapon", Cmd_selectnextweapon},
    {"selectprevweapon", Cmd_selectprevweapon},
    {"showconsolehistory", Cmd_showconsolehistory},
    {"objectives", Cmd_objectives},
    {"toggle_mapview", Cmd_toggle_mapview},
    {"fltent", Cmd_fltent, ECommandFlags::Debug},
    {"propent", Cmd_propent, ECommandFlags::Debug},
    {"lua_debugger", Cmd_lua_debugger, ECommandFlags::Debug},
    {"startcredits", Cmd_startcredits, ECommandFlags::Internal},
    {"stopcredits", Cmd_stopcredits, ECommandFlags::Internal},
    {"flashwhite", Cmd_flashwhite, ECommandFlags::Internal},
    {"fx_snow", Cmd_fx_snow, ECommandFlags::Internal},
    {"fx_rain", Cmd_fx_rain, ECommandFlags::Internal},
    {"fx_dust", Cmd_fx_dust, ECommandFlags::Internal},
    {"reload_obstacles", Cmd_reload_obstacles, ECommandFlags::Debug},
    {"ui_checkdevicesettings", Cmd_ui_checkdevicesettings, ECommandFlags::Internal},
    {"show_tutorial", Cmd_show_tutorial, ECommandFlags::Internal},
    {"change_grenade", Cmd_change_grenade},
    {"toggle_run", Cmd_toggle_run},
};

} // namespace

void Cmd_RegisterClientCommands()
{
    // Static data keeps its contents between calls, so a repeated registration first drops the old
    // menu commands and the old video snapshot.
    s_strMenuCmds = {};
    g_SavedVideoSettings = {};

    // All the press names are added before the first release name, so the two halves of a pair are
    // not neighbours in the order of registration. The names are string literals, so their
    // pointers stay valid after this returns.
    for (const TKeyAction& action : KeyActions)
        gm->pCommands->AddCommand(action.m_pOnName, action.m_pfnOn, ECommandFlags::None);
    for (const TKeyAction& action : KeyActions)
        gm->pCommands->AddCommand(action.m_pOffName, action.m_pfnOff, ECommandFlags::None);
    for (const TCommand& command : Commands)
        gm->pCommands->AddCommand(command.m_pName, command.m_pfnHandler, command.m_eFlags);
}
