#pragma once

// What the files that handle the server's messages share among themselves.

#include "shared/engine/ClientFX.h"
#include "shared/system/Numeric.h"

#include <cstdint>

class CClEntManager;

/// The keys that follow the queues' slots in CClEntManager::msHUDMap.
constexpr int NumUseHints = ToUnderlying(EUseHint::SpecialMessage3) + 1;
constexpr int NumPowerups = 6;

/// Bits of the parameter of EClientFX::MissionTimer.
namespace MissionTimerFlag
{
constexpr uint32_t Shown = 0x2;
constexpr uint32_t SetsTime = 0x4;
} // namespace MissionTimerFlag

/// The slot that repeats the emotion line behind it.
constexpr const char* EmotionBackSlot = "emotion_slot_back";

// HUDMessages.cpp
/// A book's text with the names of the player's keys put in. It lasts until the next translation.
const char16_t* TranslatedText(const CClEntManager& manager, const char* key);
/// Adds a line to the HUD's help list, with the sound of a message.
void AddHelpLine(const CClEntManager& manager, const char16_t* text, const char* soundKey);
void ShowUseHint(CClEntManager& manager, const CClientFX& fx);
void ShowPlaceAndTime(CClEntManager& manager, const CClientFX& fx);

// Abilities.cpp
void RunAbilityCommand(CClEntManager& manager, const CClientFX& fx);
void ReloadTorpedo(CClEntManager& manager, const CClientFX& fx);
void SetTorpedoSprite(CClEntManager& manager, const CClientFX& fx);
void ShowTripleHit(CClEntManager& manager, const CClientFX& fx);
void ControlScheme(CClEntManager& manager, const CClientFX& fx);

// Tutorials.cpp
constexpr const char* TutorialForm = "tutorial";
void ShowTutorialHint(CClEntManager& manager, const CClientFX& fx);

// Pickups.cpp
/// The message key of a kind of ammunition, which also names its sprite.
const char* AmmoName(int ammo);
