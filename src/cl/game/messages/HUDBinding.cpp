// The HUD slots that the entity manager writes: their names in the HUD script, their ids, and what is measured on
// them.
#include "cl/game/messages/HUDBinding.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "cl/vid/screen/Screen.h"

#include <algorithm>
#include <iterator>

namespace
{
using enum EHUDBinding;

/// In the order of EHUDBinding.
constexpr const char* SlotNames[] = {
    "ammo_info",
    "ammo",
    "ammo_clip",
    "health",
    "bodyarmor",
    "sprite_ammotype",
    "zoom_crb",
    "mission_timer",
    "help",
    "weapon_selector",
    "helcd",
    "namestring",
    "obj_header",
    "taskpad",
    "obj_slot",
    "knife_hit_counter",
    "knife_hit_timer",
    "headshot_counter",
    "headshot_timer",
    "psychic_energy",
    "psychic_energy_check",
    "dialog_back",
    "technics_use",
    "technics_use_back",
    "place_and_time",
    "torpedo_ready",
    "torpedo1",
    "torpedo2",
    "torpedo3",
    "torpedo4",
    "tutorial_desc",
    "num_triple_headshots",
    "berserk",
    "sniper",
    "grenade_he",
    "grenade_stun",
    "grenade_molotov",
    "grenade_he_count",
    "grenade_stun_count",
    "grenade_molotov_count",
    "help_slot",
    "text_server",
};
// Catches a name that was added or left out, but not two that were swapped.
static_assert(std::size(SlotNames) == static_cast<size_t>(Count));

/// The script draws a bar at its width for 100 points.
void MeasureBar(int slot, float& widthPerPoint)
{
    // A width of 250 gives 2.5 per point. If the HUD reports no size, the previous value stays.
    if (float width = 0, height = 0; CHUD::ms_pHUD->GetSize(slot, width, height))
        widthPerPoint = width * 0.01f;
}
} // namespace

THUDBinding::THUDBinding()
{
    // Until GetIDsForHUDElements has run, each entry stands for no slot.
    m_anSlots.fill(CHUD::NoSlotID);
}

const char* THUDBinding::NameOf(EHUDBinding slot)
{
    return SlotNames[static_cast<size_t>(slot)];
}

// Needs the HUD to exist, as its pointer is used unchecked. The ids and measures are stored, so
// they describe the HUD as it was at this call.
void CClEntManager::GetIDsForHUDElements()
{
    CHUD& hud = *CHUD::ms_pHUD;
    THUDBinding& slots = *m_pHUDSlots;
    // Each id lands at the index of its name, which is the value of its EHUDBinding. That is why
    // the order of SlotNames matters.
    std::ranges::transform(SlotNames, slots.m_anSlots.begin(), [&](const char* name) { return hud.GetSlotID(name); });

    float x = 0, y = 0, width = 0, height = 0;
    hud.GetPosition(slots[TaskPad], x, slots.m_fTaskPadY);

    const int dialog = hud.GetSlotID(msHUDMap[DialogQueue]);
    hud.GetPosition(dialog, x, y);
    hud.GetSize(dialog, width, height);
    // A dialog at y 300 with a height of 80 ends at 380.
    slots.m_fDialogBottom = y + height;

    // The screen may be absent, and then the id for the frame rate is not looked up.
    if (xscreen)
        xscreen->SetFPSSlot(hud.GetSlotID("fps"));
    MeasureBar(slots[Health], slots.m_fHealthWidthPerPoint);
    MeasureBar(slots[PsychicEnergy], slots.m_fEnergyWidthPerPoint);
}
