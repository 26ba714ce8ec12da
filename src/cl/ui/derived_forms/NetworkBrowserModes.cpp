/*
 * Collects the game modes from the rules files, shows their titles in a list and sends the chosen
 * one with "changemode". The modes outlive a deactivation, and a mode's index is its row, so they
 * are sorted before the rows are set and keep that order afterwards.
 */
#include "cl/ui/derived_forms/FormLists.h"
#include "cl/ui/derived_forms/NetworkBrowser.h"
#include "cl/ui/derived_forms/OutsideNames.h"
#include "shared/engine/GameRules.h"

#include <algorithm>

namespace
{

constexpr const char* ModeList = "mode_scrollbox";
constexpr const char* ModeSlider = "mode_slider";

// Orders by name, not by the title on screen, so the rows may not look alphabetical.
bool mode_sort_fn(const CNetworkBrowser::GameTypeInfo& a, const CNetworkBrowser::GameTypeInfo& b)
{
    return a.name.View() < b.name.View();
}

} // namespace

void CNetworkBrowser::RescanForGameModes()
{
    if (!m_Modes.IsEmpty())
    {
        // The modes are already known, so only the row that KeepModeChoice preserved is sent
        // again.
        SendGameMode(GetSelectedRow(FindControl(false, ModeList)));
        return;
    }

    if (!ForEachFoundFile("game_rules/*.rules", [this](const char* file) { AddGameMode(file); }))
        return;
    std::ranges::sort(m_Modes, mode_sort_fn);

    if (CControl* list = FindControl(false, ModeList))
    {
        SetRows(*list, m_Modes, [](const GameTypeInfo& mode) { return Str_UTF8ToWideChar(mode.title.View()); });
        ShowRows(*list);
    }
    SendGameMode(0);
}

void CNetworkBrowser::AddGameMode(const char* rulesFile)
{
    const TShortText name = Str_StripOffExtension(rulesFile);
    if (std::ranges::any_of(m_Modes, [&](const GameTypeInfo& mode) { return mode.name == name; }))
        return;
    if (CGameRules rules; gm->pCheckGameRules(&rules, name.c_str()))
        m_Modes.Add({rules.m_sName, rules.m_sTitle});
}

void CNetworkBrowser::SendGameMode(int row) const
{
    // Row 0 of an empty array is not valid either, so RescanForGameModes may pass it unchecked.
    if (m_Modes.IsValidIndex(row))
        ExecuteWithWord("changemode", m_Modes[row].name, EExecute::Now);
}

int CNetworkBrowser::GetClickedModeRow() const
{
    return IsLastClicked(*this, ModeList) ? GetSelectedRow(GetLastClicked()) : NoRow;
}

/// Activation puts the controls back to their defaults, so the choice is made the default.
void CNetworkBrowser::KeepModeChoice() const
{
    for (const char* name : {ModeList, ModeSlider})
        if (CControl* control = FindControl(false, name))
            control->BackUpPropsToDef();
}
