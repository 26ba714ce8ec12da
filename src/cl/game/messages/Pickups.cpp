// The line that tells the player what was picked up. The book's texts are the formats.
#include "cl/game/ClEntManager.h"
#include "cl/game/messages/Handlers.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/game/WeaponId.h"
#include "shared/system/Format.h"

#include <span>

namespace
{
// A key like the others: callers pass it through GetMessageA just as they do a real name.
constexpr const char* UnknownItem = "nohelp";

// The text found under the key is itself the format, so the arguments have to agree with the
// conversions in the book's text. Changing their order here means changing that text too.
template <class... Args>
void Announce(const CClEntManager& manager, const char* key, const Args&... args)
{
    AddHelpLine(manager, Va(manager.GetMessageA(key), args...), key);
}

const char* WeaponName(EWeaponId weapon)
{
    IArdexWeapons* const weapons = gm->GAME_GetState()->pWeapons;
    const TWeaponInfo* const info = weapons ? weapons->GetWeaponInfo(weapon) : nullptr;
    return info ? info->m_sNameKey.c_str() : UnknownItem;
}

void RefreshSelector(CClEntManager& manager)
{
    // Only a selector that is already up is popped up again; a pickup alone does not open it.
    if (manager.m_Selector.m_bShown)
        manager.WS_PopupWeaponSelector();
}
} // namespace

const char* AmmoName(int ammo)
{
    IArdexWeapons* const weapons = gm->GAME_GetState()->pWeapons;
    const TAmmoInfo* const info = weapons ? weapons->GetAmmoInfo(ammo) : nullptr;
    // Covers three gaps: no weapons object, no record for this ammo, and a record without a name.
    return info && info->m_pName ? info->m_pName : UnknownItem;
}

void CClEntManager::ObtainHealth(const CClientFX& fx)
{
    constexpr const char* key = "SYS_healthpickup";
    const char* const textKey = g_pCLFX->HasRage(ERage::Berserk) ? "SYS_healthpickup_berserk" : key;
    // The berserk text differs, but the line is still passed on under the ordinary key.
    AddHelpLine(*this, Va(GetMessageA(textKey), fx.entity), key);
}

void CClEntManager::ObtainWeapon(const CClientFX& fx)
{
    RefreshSelector(*this);
    Announce(*this, "SYS_wpnpickedup", GetMessageA(WeaponName(EWeaponId{fx.entity})));
}

void CClEntManager::ObtainAmmo(const CClientFX& fx)
{
    RefreshSelector(*this);
    // Here `fx.param` selects the ammo, while `fx.entity` is only a value for the text.
    Announce(*this, "SYS_picked_msg", GetMessageA(AmmoName(fx.param)), fx.entity);
}

void CClEntManager::ObtainPowerup(const CClientFX& fx)
{
    // The power-ups' keys have to stay the last entries of msHUDMap, in the order of their
    // numbers. An entry appended after them would shift every name.
    const auto keys = std::span(msHUDMap).last<NumPowerups>();
    // A number outside the table is ignored, and no line appears.
    if (fx.entity >= 0 && fx.entity < NumPowerups)
        Announce(*this, "SYS_poweruppickup", GetMessageA(keys[fx.entity]));
}

void CClEntManager::ObtainArmor(const CClientFX& fx)
{
    Announce(*this, "SYS_armorpickup", fx.entity);
}

void CClEntManager::ObtainDiaryNote(const CClientFX& /*fx*/)
{
    constexpr const char* key = "SYS_diaryupdated";
    AddHelpLine(*this, GetMessageA(key), key);
}
