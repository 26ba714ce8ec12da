/*
 * Passes colour and visibility changes on to a list of other slots, which are found by name at
 * each change; names that match no slot are skipped.
 */
#include "cl/hud/slots/HUDGroupe.h"

#include "cl/hud/HUD.h"
#include "cl/hud/HUDLoader.h"
#include "shared/system/VarsContainer.h"

void CHUDGroupe::InitializeGroupe(const CHUDGroupeInfo& info)
{
    SetName(info.m_Name.c_str());
    // One line of the script may hold several names, so each is split into tokens.
    for (const CHUDNotesInfo& line : info.m_Members)
        for (const CEventVar& name : CVarsContainer(line.m_Names.c_str()))
            m_Members.emplace_back(name.GetToken());
}

template <class Action>
void CHUDGroupe::ForEachMember(Action action)
{
    // If group A holds B and B holds A, the change returns to A while the flag is set and ends
    // there.
    if (std::exchange(m_bPassingOn, true))
        return;
    for (const TShortText& name : m_Members)
        if (CHUDSlot* member = CHUD::ms_pHUD->FindSlot(name))
            action(*member);
    m_bPassingOn = false;
}

void CHUDGroupe::ChangeColor(uint32_t color)
{
    ForEachMember([color](CHUDSlot& member) { member.ChangeColor(color); });
}

void CHUDGroupe::ChangeVisible(bool visible)
{
    ForEachMember([visible](CHUDSlot& member) { member.ChangeVisible(visible); });
}
