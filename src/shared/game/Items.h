#pragma once

#include "shared/game/AttachSlot.h"
#include "shared/game/WeaponId.h"

#include <cstdint>

// Look-ups in the engine's items tables. A missing item has the model -1, and 0 for everything else.

int GM_GetAttachedItemModel(const char* item);
EAttachSlotMode GM_GetAttachedItemMode(const char* item);
float GM_GetAttachedItemOverforce(const char* item);
uint32_t GM_GetAttachedFlag(const char* item);

void GM_LoadAndRegisterItemsTable(const char* file);
void GM_UnregisterItemsTable();
void GM_LoadAndRegisterWeaponInItemsTable(EWeaponId weapon);
