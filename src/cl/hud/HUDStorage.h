/*
 * Keeps the slots, menus, transitions and fonts of the HUD in one object. Kinds that occur many
 * times come from pools and the single ones are members, while m_Slots lists those in use through
 * plain pointers and owns none of them.
 */
#pragma once

#include "cl/hud/HUDMenu.h"
#include "cl/hud/HUDTransition.h"
#include "cl/hud/SkarnFont.h"
#include "cl/hud/slots/HUDAimScale.h"
#include "cl/hud/slots/HUDCompas.h"
#include "cl/hud/slots/HUDCrosshair.h"
#include "cl/hud/slots/HUDDamageDetector.h"
#include "cl/hud/slots/HUDGameItem.h"
#include "cl/hud/slots/HUDGroupe.h"
#include "cl/hud/slots/HUDHelp.h"
#include "cl/hud/slots/HUDProgressBar.h"
#include "cl/hud/slots/HUDRepSprite.h"
#include "cl/hud/slots/HUDSprite.h"
#include "cl/hud/slots/HUDText.h"
#include "cl/hud/slots/HUDWpnSlots.h"
#include "shared/system/Memory.h"
#include "shared/templates/CasheArray.h"

/// Everything that the HUD owns. The pools never grow.
struct THUDStorage
{
    static constexpr int SlotsPerKind = 64;
    static constexpr int MaxHelpLists = 4;
    static constexpr int MaxGroups = 32;
    static constexpr int SingleSlots = 5;
    // 5 * 64 + 4 + 32 + 5 = 361. The first 5 counts the pools of SlotsPerKind; a new kind must be
    // added to this sum, or m_Slots can outgrow what the constructor reserves.
    static constexpr int MaxSlots = 5 * SlotsPerKind + MaxHelpLists + MaxGroups + SingleSlots;

    THUDStorage() { m_Slots.reserve(MaxSlots); }

    CCasheArray<CHUDText> m_Texts{SlotsPerKind};
    CCasheArray<CHUDSprite> m_Sprites{SlotsPerKind};
    CCasheArray<CHUDGameItem> m_GameItems{SlotsPerKind};
    CCasheArray<CHUDProgressBar> m_ProgressBars{SlotsPerKind};
    CCasheArray<CHUDRepSprite> m_RepSprites{SlotsPerKind};
    CCasheArray<CHUDHelp> m_HelpLists{MaxHelpLists};
    CCasheArray<CHUDGroupe> m_Groups{MaxGroups};

    CHUDCompas m_Compas;
    CHUDWpnSlots m_WeaponPanel;
    CHUDCrosshair m_Crosshair;
    CHUDDamageDetector m_DamageDetector;
    CHUDAimScale m_AimScale;

    // A menu of 32 lines takes 32 texts and 33 sprites, so the slot pools can run out before these
    // 8 places do.
    CCasheArray<CHUDMenuStack> m_Menus{8};
    CCasheArray<CHUDTransition> m_Transitions{96};
    TaggedVector<CSkarnFont> m_Fonts;

    /// The slots in use, the oldest first: the order of drawing.
    TaggedVector<CHUDSlot*> m_Slots;
};
