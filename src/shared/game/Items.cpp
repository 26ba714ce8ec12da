/*
 * Forwards item look-ups and table loading to the items tables held by the game state, which is
 * fetched anew on each call. Look-ups go through `FindItem` and stay silent without tables; the
 * calls that change the tables go through `RequireTables`, which logs an error, and then do
 * nothing.
 */
#include "shared/game/Items.h"

#include "shared/engine/GameState.h"
#include "shared/system/Print.h"

namespace
{
TAttachedItem FindItem(const char* name)
{
    IArdexItemsTables* tables = gm->GAME_GetState()->pItemsTables;
    const TAttachedItem* item = tables ? tables->FindItem(name) : nullptr;
    // Returns a copy, so callers need no null check: missing tables and an unknown item both give
    // the default record.
    return item ? *item : TAttachedItem{};
}

IArdexItemsTables* RequireTables()
{
    IArdexItemsTables* tables = gm->GAME_GetState()->pItemsTables;
    if (!tables)
        Logf(ELogLevel::Error, "No itemstable manager !!");
    return tables;
}
} // namespace

int GM_GetAttachedItemModel(const char* item)
{
    return FindItem(item).m_hModel;
}

EAttachSlotMode GM_GetAttachedItemMode(const char* item)
{
    return FindItem(item).m_eMode;
}

float GM_GetAttachedItemOverforce(const char* item)
{
    return FindItem(item).m_fOverforce;
}

uint32_t GM_GetAttachedFlag(const char* item)
{
    return FindItem(item).m_nFlags;
}

void GM_LoadAndRegisterItemsTable(const char* file)
{
    if (IArdexItemsTables* tables = RequireTables())
        tables->LoadAndRegister(file);
}

void GM_UnregisterItemsTable()
{
    if (IArdexItemsTables* tables = RequireTables())
        tables->Unregister();
}

void GM_LoadAndRegisterWeaponInItemsTable(EWeaponId weapon)
{
    if (IArdexItemsTables* tables = RequireTables())
        tables->RegisterWeapon(weapon);
}
