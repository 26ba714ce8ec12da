// The column of the player's weapons, with a frame on the one that is about to be chosen.
#include "cl/game/ClEntManager.h"
#include "cl/game/messages/HUDBinding.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Commands.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/game/WeaponId.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <bit>

namespace
{
constexpr float ColumnX = 52;
constexpr float ColumnBottom = 417;
constexpr float RowHeight = 32;
// One bit for each weapon id. Masking with it keeps bits beyond the last weapon out of the count
// that sizes the column.
constexpr uint32_t AllWeapons = (1u << WeaponCount) - 1;

/// Visits the weapons that the selector deals with and the HUD has a slot for.
template <class Visitor>
void ForEachWeaponSlot(Visitor visit)
{
    IArdexWeapons* const weapons = gm->GAME_GetState()->pWeapons;
    for (int id = 0; id < WeaponCount; ++id)
    {
        const EWeaponId weapon{id};
        if (weapons && weapons->IsWeaponAvailable(weapon))
            continue;

        const TShortText name = Va("select_%s", NameFromWeaponId(weapon));
        // A weapon without a slot is reported and passed over, so the visitor gets only slots that
        // the HUD knows.
        if (const int slot = CHUD::ms_pHUD->GetSlotID(name.c_str()); slot != CHUD::NoSlotID)
        {
            visit(weapon, slot);
            continue;
        }
        Printf("No slot '%s'", name);
        ConPrintf("No slot '%s'", name);
    }
}

void ShowSprite(int slot, float y, float width, float height)
{
    CHUD& hud = *CHUD::ms_pHUD;
    hud.SetVisible(slot, true);
    hud.SetXPosition(slot, ColumnX);
    hud.SetYPosition(slot, y);
    hud.SetSpriteXSize(slot, width);
    hud.SetSpriteYSize(slot, height);
}

/// The nearest weapon that way which can fire; without one, `from`.
EWeaponId NextReady(EWeaponId from, int step, uint32_t ready)
{
    int id = ToUnderlying(from);
    // The count bounds the search, so it ends even when no weapon is ready. With looping on and a
    // step of 1 or -1, the last one tried is the starting weapon itself.
    for (int left = WeaponCount; left > 0; --left)
    {
        // Adding WeaponCount keeps the left side from going negative: from id 0 a step of -1 gives
        // WeaponCount - 1, where a plain remainder would give -1.
        id = cl_loop_selector->IsSet() ? (id + step + WeaponCount) % WeaponCount : id + step;
        if (ready & WeaponBit(EWeaponId{id}))
            return EWeaponId{id};
    }
    return from;
}
} // namespace

void CClEntManager::WS_PopupWeaponSelector()
{
    CHUD& hud = *CHUD::ms_pHUD;
    const uint32_t owned = m_PlayerState.OwnedWeapons() & AllWeapons;
    // The column grows upwards from a fixed bottom: three owned weapons start it at 417 - 96 =
    // 321, and each shown row then moves y down by 32.
    float y = ColumnBottom - RowHeight * static_cast<float>(std::popcount(owned));

    ForEachWeaponSlot([&](EWeaponId weapon, int slot) {
        // Slots are hidden here too, because the column may already be on screen when a weapon is
        // lost.
        if (!(owned & WeaponBit(weapon)))
        {
            hud.SetVisible(slot, false);
            return;
        }

        if (weapon == m_Selector.m_eSelected)
            ShowSprite((*m_pHUDSlots)[EHUDBinding::WeaponSelector], y + 16, 89, 25);
        ShowSprite(slot, y + 20, 96, 40);
        // An owned weapon that is not ready keeps its row and differs only in the transition.
        // NextReady passes over it.
        hud.SetTransition(slot, m_PlayerState.readyWeapons & WeaponBit(weapon) ? "appear" : "appear_noammo");
        y += RowHeight;
    });
    m_Selector.m_bShown = true;
}

void CClEntManager::WS_HideWeaponSelector()
{
    CHUD& hud = *CHUD::ms_pHUD;
    m_Selector.m_bShown = false;
    // Goes through the weapons whether owned or not, so a row shown for a weapon that has since
    // been lost disappears as well.
    ForEachWeaponSlot([&](EWeaponId, int slot) {
        hud.SetVisible(slot, false);
        hud.SetTransition(slot, "disappear");
    });
    hud.SetVisible((*m_pHUDSlots)[EHUDBinding::WeaponSelector], false);
}

void CClEntManager::WS_Update()
{
    if (cl_permanent_selector->IsSet())
    {
        // The frame follows the weapon in hand, except while the player is moving the pointer;
        // otherwise each update would undo the pending choice.
        if (!m_Selector.m_bSelecting)
            m_Selector.m_eSelected = IsValidWeapon(m_PlayerState.weapon.id) ? m_PlayerState.weapon.id : EWeaponId::None;
        WS_PopupWeaponSelector();
    }
    else if (m_Selector.m_bShown && !m_Selector.m_bSelecting)
    {
        // Reached when the column is still up with nothing being chosen, for instance after
        // cl_permanent_selector is switched off.
        WS_HideWeaponSelector();
    }
}

void CClEntManager::WS_SwitchToSelectedWeapon()
{
    if (!cl_permanent_selector->IsSet())
        WS_HideWeaponSelector();

    m_Selector.m_bSelecting = false;
    // With the permanent selector, the next WS_Update sets m_eSelected back to the weapon in the
    // player state, so the confirmed choice is kept separately.
    m_Selector.m_eLastSwitched = m_Selector.m_eSelected;
    // Confirming the weapon that is already in hand sends no command.
    if (m_Selector.m_eSelected != m_PlayerState.weapon.id)
        gm->pCommands->Execute(Va("selwpn %d", m_Selector.m_eSelected), EExecute::Deferred);
}

void CClEntManager::WS_MoveSelectionPointer(int step)
{
    m_Selector.m_bSelecting = true;
    // Larger steps count as one: a step of 3 moves to the next ready weapon, not to the third.
    m_Selector.m_eSelected = NextReady(m_Selector.m_eSelected, std::clamp(step, -1, 1), m_PlayerState.readyWeapons);
    WS_PopupWeaponSelector();
}
