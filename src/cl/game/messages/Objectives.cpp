// The list of the level's objectives: on the console, and on the screen where the HUD does not show them.
#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/ui/FormManager.h"
#include "shared/system/Color.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"
#include "shared/system/VarsContainer.h"

namespace
{
constexpr uint32_t HeaderColor = 0xC0C0C0;
constexpr uint32_t PendingColor = 0x00C0C0;
constexpr uint32_t AccomplishedColor = 0x004000;

bool IsAccomplished(int objective)
{
    // The bit's place is the key's place in game_objectives: a value of 5 marks the first and
    // third objectives as done. Reordering the keys without the bits would mix them up.
    return (game_objectives_acmpl->GetInt() >> objective & 1) != 0;
}

float PopupOpacity(const TObjectiveState& popup, uint32_t now)
{
    if (now <= popup.m_dwObjectiveShowUntil)
        return 1;
    // Falls evenly from 1 to 0: 250 ms into a fade of 1000 ms gives 0.75. PrintObjectives returns
    // once the end has passed, which keeps the unsigned difference from wrapping.
    return SafeDivide(static_cast<float>(popup.m_dwPopupEnd - now), popup.m_dwPopupEnd - popup.m_dwObjectiveShowUntil);
}
} // namespace

void Cmd_objectives(const CVarsContainer& /*args*/)
{
    ConPrintf("Current objectives:");
    const CVarsContainer keys(game_objectives->GetString());
    if (keys.Count() == 0)
        ConPrintf("None");

    for (int index = 0; index < keys.Count(); ++index)
        ConPrintf("%s (%s)", g_pCEM->GetMessageA(keys.GetToken(index)),
                  IsAccomplished(index) ? "accomplished" : "pending");
}

// `delay` is how long the list stays at full opacity and `duration` how long it then takes to
// vanish. Without an objective key nothing changes.
void CClEntManager::PopupObjectives(uint32_t delay, uint32_t duration, uint32_t flags)
{
    TObjectiveState& popup = m_HUD.m_Objective;
    if (popup.m_ObjectiveKey.IsEmpty())
        return;

    popup.m_dwObjectiveShowUntil = g_Timer->m_dwTime + delay;
    popup.m_dwPopupEnd = popup.m_dwObjectiveShowUntil + duration;
    // A popup with a delay adds its flags to those already there; one without a delay replaces
    // them.
    popup.m_dwPopupFlags = delay > 0 ? popup.m_dwPopupFlags | flags : flags;
}

void CClEntManager::PrintClientInfo(XCLDrawToolz* /*tools*/)
{
    const bool wanted = m_Input.m_dwButtons.Has(EButton::PlayerList) || m_PlayerState.IsDeadView() ||
                        m_PlayerState.move.viewType == EViewType::Intermission;
    if (IsLevelStarted() && wanted && !g_pFM->HasCurrentForm() && IsSinglePlayer())
        PopupObjectives(0, 1000, 0);
}

void CClEntManager::PrintObjectives(XCLDrawToolz* /*tools*/)
{
    const uint32_t now = g_Timer->m_dwTime;
    if (cl_use_hud_objectives->IsSet() || now > m_HUD.m_Objective.m_dwPopupEnd)
        return;

    const CVarsContainer keys(game_objectives->GetString());
    if (keys.Count() == 0)
        return;

    // One opacity serves the header and all lines, so the list fades as a whole.
    const int alpha = UnitToChannel(PopupOpacity(m_HUD.m_Objective, now));
    const auto printLine = [&](float y, uint32_t color, float scale, const char* key) {
        Print(MessageFont, 50, y, WithAlpha(color, alpha), scale, false, GetMessageA(key), false);
    };

    printLine(200, HeaderColor, 0.8f, "objective_header");
    for (int index = 0; index < keys.Count(); ++index)
    {
        // Lines are 40 units apart from 240 down, which puts the second objective at 280.
        printLine(240 + 40 * static_cast<float>(index), IsAccomplished(index) ? AccomplishedColor : PendingColor, 0.6f,
                  keys.GetToken(index));
    }
}
