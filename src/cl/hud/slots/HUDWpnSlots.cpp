/*
 * Draws a row of weapon icons in which the active place has a size of its own. Initialize loads
 * one icon for each weapon id, and from then on a place holds just an id. Whether a place is
 * filled is judged by its icon, not by its id: one that shows the empty icon counts as empty. The
 * searches for a next or previous place rest on that test.
 */
#include "cl/hud/slots/HUDWpnSlots.h"

#include "cl/hud/HUDLoader.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/system/Format.h"
#include "shared/system/Numeric.h"

#include <algorithm>

CHUDWpnSlots::CHUDWpnSlots() : CHUDSlot(Kind)
{
    m_Icons.fill(NoHandle);
}

void CHUDWpnSlots::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    const auto& panel = static_cast<const CHUDWpnSlotsInfo&>(info);
    m_fSpace = panel.m_fSpace;
    m_ActiveSize = panel.m_ActiveSize;
    m_InactiveSize = panel.m_InactiveSize;

    // This must be loaded before the loop, because GetShader answers with it for weapons that have
    // no icon to show.
    m_nEmptyIcon = CHUDTexture::Load("textures/ui/wpn_slots/empty");
    m_Weapons.fill(EWeaponId::None);
    for (int id = 0; id < WeaponCount; ++id)
        m_Icons[id] = GetShader(EWeaponId{id});
}

int CHUDWpnSlots::GetShader(EWeaponId weapon) const
{
    IArdexWeapons* weapons = gm->GAME_GetState()->pWeapons;
    const TWeaponInfo* info = weapons && weapon != EWeaponId::None ? weapons->GetWeaponInfo(weapon) : nullptr;
    // A weapon that is unknown, not selectable or flagged as having no icon gets the empty one.
    // Its place is then skipped in selection even though SetWeapon put it there.
    if (!info || !(info->m_nFlags & TWeaponInfo::SelectableFlag) || (info->m_nFlags & TWeaponInfo::NoIconFlag))
        return m_nEmptyIcon;
    return CHUDTexture::Load(Va("%s/%s", "textures/ui/wpn_slots", NameFromWeaponId(weapon)));
}

CHUDWpnSlots::SlotType CHUDWpnSlots::EWSToSlot(EWeaponSlot group)
{
    if (group < EWeaponSlot::Melee || group > EWeaponSlot::Special)
        return NoPlace;
    return ToUnderlying(group) - ToUnderlying(EWeaponSlot::Melee);
}

// A place out of range clears the selection. Asking for an empty place while nothing is active
// changes nothing.
void CHUDWpnSlots::ActiveSlot(SlotType place)
{
    if (place < 0 || place >= PlaceCount)
        m_nActive = NoPlace;
    else if (IsFilled(place))
        m_nActive = place;
    else if (m_nActive != NoPlace && !IsFilled(m_nActive))
        m_nActive = NextFilledSlot(m_nActive);
}

CHUDWpnSlots::SlotType CHUDWpnSlots::NextFilledSlot(SlotType from) const
{
    return FindFilled(from == NoPlace ? 0 : from, 1);
}

CHUDWpnSlots::SlotType CHUDWpnSlots::PrevFilledSlot(SlotType from) const
{
    return FindFilled(from == NoPlace ? PlaceCount - 1 : from, -1);
}

/// Looks at `start` itself last.
CHUDWpnSlots::SlotType CHUDWpnSlots::FindFilled(SlotType start, int step) const
{
    // Adding PlaceCount keeps the left side of % from going negative, since the remainder would
    // then be negative too. From place 0 with a step of -1 the order is 4, 3, 2, 1, 0.
    for (int i = 1; i <= PlaceCount; ++i)
        if (const SlotType place = (start + PlaceCount + i * step) % PlaceCount; IsFilled(place))
            return place;
    return NoPlace;
}

std::optional<THUDSize> CHUDWpnSlots::GetSize() const
{
    const THUDSize odd = m_nActive == NoPlace ? m_InactiveSize : m_ActiveSize;
    // With the default sizes and an active place this is 4 * (8 + 100) + 150 = 582 wide, and 532
    // with none.
    return THUDSize{(PlaceCount - 1) * (m_fSpace + m_InactiveSize.width) + odd.width,
                    std::max(odd.height, m_InactiveSize.height)};
}

void CHUDWpnSlots::Render()
{
    if (!IsVisible())
        return;

    THUDPoint corner = GetPos();
    for (SlotType place = 0; place < PlaceCount; ++place)
    {
        const THUDSize size = place == m_nActive ? m_ActiveSize : m_InactiveSize;
        // The walk goes by corners, but a sprite is drawn around its centre. By default an active
        // first place is centred 75 to the right of the corner, and the next place starts at 158.
        DrawHUDSprite(IconAt(place), {corner.x + size.width / 2, corner.y + size.height / 2}, size, ColorWhite);
        corner.x += size.width + m_fSpace;
    }
}
