// Choosing a weapon through the weapon panel. The choice goes to the engine as a command.

#include "cl/hud/HUD.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUDStorage.h"
#include "shared/engine/Commands.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"

namespace
{

constexpr int LastPlace = CHUDWpnSlots::PlaceCount - 1;

bool CanSelectWeapon()
{
    const CPlayerState& player = g_pCEM->m_PlayerState;
    return !player.IsCutScene() && !player.weapon.locked;
}

} // namespace

void CHUD::UpdateSelectWeapon()
{
    CHUDWpnSlots& panel = m_pStorage->m_WeaponPanel;
    if (!panel.IsVisible())
        return;

    for (int place = 0; place < CHUDWpnSlots::PlaceCount; ++place)
        panel.SetWeapon(place, EWeaponId::None);

    IArdexWeapons* weapons = gm->GAME_GetState()->pWeapons;
    // If two owned weapons share a place, the one with the higher id stays. Without a weapons
    // interface the panel is left empty.
    for (int id = 0; weapons && id < WeaponCount; ++id)
    {
        const EWeaponId weapon{id};
        if ((g_pCEM->m_PlayerState.OwnedWeapons() & WeaponBit(weapon)) == 0)
            continue;
        if (const int place = CHUDWpnSlots::EWSToSlot(weapons->GetWeaponSlot(weapon)); place != CHUDWpnSlots::NoPlace)
            panel.SetWeapon(place, weapon);
    }
}

void CHUD::StartSelectWeapon(int place)
{
    if (!CanSelectWeapon() || !g_pCEM->m_bWeaponChangeBlocked)
        return;

    CHUDWpnSlots& panel = m_pStorage->m_WeaponPanel;
    // On an open panel, asking for the active place again sends a command instead of moving the
    // selection. So does asking for the last place while it is empty.
    const bool emptyLastPlace = place == LastPlace && panel.GetWeapon(LastPlace) == EWeaponId::None;
    if (panel.IsVisible() && (place == panel.GetActiveSlot() || emptyLastPlace))
    {
        gm->pCommands->Execute(Va("change_wpn_type %d", place), EExecute::Deferred);
        return;
    }

    // Has to come first, since UpdateSelectWeapon leaves a hidden panel unfilled.
    panel.SetVisible(true);
    UpdateSelectWeapon();
    PlayHUDSound(EHUDSound::SelectWeapon);
    panel.ActiveSlot(place);
}

void CHUD::SelectNextWeapon()
{
    StepSelectedWeapon(&CHUDWpnSlots::NextFilledSlot);
}

void CHUD::SelectPrevWeapon()
{
    StepSelectedWeapon(&CHUDWpnSlots::PrevFilledSlot);
}

// `step` gives the direction. A hidden panel is only opened, at its present place; the selection
// moves from the next call on.
void CHUD::StepSelectedWeapon(int (CHUDWpnSlots::*step)(int) const)
{
    if (!CanSelectWeapon())
        return;

    CHUDWpnSlots& panel = m_pStorage->m_WeaponPanel;
    if (!panel.IsVisible())
    {
        StartSelectWeapon(panel.GetActiveSlot());
        return;
    }
    panel.ActiveSlot((panel.*step)(panel.GetActiveSlot()));
    PlayHUDSound(EHUDSound::SelectWeapon);
}

void CHUD::AcceptSelectedWeapon()
{
    if (g_pCEM->m_PlayerState.IsCutScene())
        return;

    CHUDWpnSlots& panel = m_pStorage->m_WeaponPanel;
    // Hidden before the place is checked, so accepting with nothing chosen also closes the panel,
    // with a sound but no command.
    panel.SetVisible(false);
    if (panel.GetActiveSlot() == CHUDWpnSlots::NoPlace)
    {
        PlayHUDSound(EHUDSound::NoWeapon);
        return;
    }
    // Places count from 0 but this command counts from 1, so place 2 sends "weapon 3". The
    // change_wpn_type command gets its place unshifted.
    gm->pCommands->Execute(Va("weapon %d", panel.GetActiveSlot() + 1), EExecute::Deferred);
    PlayHUDSound(EHUDSound::TakeWeapon);
}

/// The open panel takes the attack buttons for itself: the first accepts, the second closes.
void CHUD::HandleWeaponPanelButtons()
{
    CHUDWpnSlots& panel = m_pStorage->m_WeaponPanel;
    // A reference, so clearing a button removes it from the stored input itself.
    TFlags<EButton>& buttons = g_pCEM->m_Input.m_dwButtons;
    if (panel.IsVisible() && buttons.Has(EButton::Attack1))
    {
        AcceptSelectedWeapon();
        buttons.Clear(EButton::Attack1);
    }
    // Visibility is asked again because accepting hides the panel: with both buttons down, the
    // second then stays set. In a cut scene accepting returns early, and the second button can
    // still close the panel.
    if (panel.IsVisible() && buttons.Has(EButton::Attack2))
    {
        panel.SetVisible(false);
        buttons.Clear(EButton::Attack2);
    }
}
