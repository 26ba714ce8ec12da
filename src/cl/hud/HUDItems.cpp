// Fills the item slots with the game items that the player holds.

#include "cl/hud/HUD.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/slots/HUDGameItem.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"

namespace
{

constexpr int MaxItemSlots = 128;

const char* ItemSlotName(int index)
{
    return Va("item_slot_%d", index);
}

int ImageOf(const TGameItem& item, const TGameItemBits& held)
{
    // The alternate image needs all three: the item offers one, the player also holds the linked
    // item, and the image has a handle. Otherwise the ordinary image stays.
    const bool alternate = item.m_bHasAlternate && held.Test(item.m_nLinkedBit) && item.m_hAlternateImage != NoHandle;
    return alternate ? item.m_hAlternateImage : item.m_hImage;
}

void ShowItem(CHUDSlot& slot, int image)
{
    slot.SetVisible(true);
    if (auto* itemSlot = slot.As<CHUDGameItem>())
        itemSlot->SetImageHandle(image);
    else
        ConPrintf("invalid item slot \"%s\", type %d, but must be %s", slot.Name(), int{ToUnderlying(slot.Type())},
                  Va("%d", int{ToUnderlying(CHUDGameItem::Kind)}));
}

void ShowInFixedSlot(const CHUD& hud, const TGameItem& item, const TGameItemBits& held)
{
    // A fixed slot belongs to one item, so it is hidden here when that item is not held.
    CHUDSlot* slot = hud.FindSlot(item.m_sSlotName);
    if (!slot)
        ConPrintf("can't find fixed items slot \"%s\"", item.m_sSlotName.c_str());
    else if (held.Test(item.m_nBit))
        ShowItem(*slot, ImageOf(item, held));
    else
        slot->SetVisible(false);
}

bool ShowInNumberedSlot(const CHUD& hud, int index, int image)
{
    CHUDSlot* slot = hud.FindSlot(ItemSlotName(index));
    if (slot)
        ShowItem(*slot, image);
    else
        ConPrintf("can't find slot \"%s\"", ItemSlotName(index));
    // False keeps the caller from counting a slot that does not exist.
    return slot != nullptr;
}

} // namespace

void CHUD::GameItemsStateChanged()
{
    // The first numbered slot stands for the whole set: without it, fixed slots are not updated
    // and no pick-up sounds play.
    if (!FindSlot(ItemSlotName(0)))
    {
        ConPrintf("can't find any valid item slots");
        return;
    }

    const TGameItemBits& held = g_pCEM->m_PlayerState.items;
    const TGameItemBits& heldBefore = g_pCEM->m_PrevPlayerState.items;
    IArdexGameItems* items = gm->GAME_GetState()->pGameItems;
    // Numbered slots fill without gaps, in item order. If items 0, 2 and 5 are held and none has a
    // fixed slot, they take item_slot_0, item_slot_1 and item_slot_2.
    int next = 0;
    for (int i = 0; items && i < items->GetCount(); ++i)
    {
        const TGameItem& item = items->GetItem(i);
        const bool owned = held.Test(item.m_nBit);
        // Only an item that is held now and was not held before makes a sound.
        if (owned && !heldBefore.Test(item.m_nBit) && item.m_hPickupSound != NoHandle)
            gm->pSound->PlayInterfaceSound(item.m_hPickupSound);

        if (!item.m_sSlotName.IsEmpty())
            ShowInFixedSlot(*this, item, held);
        else if (owned && ShowInNumberedSlot(*this, next, ImageOf(item, held)))
            ++next;
    }

    // Hides the numbered slots left over, starting after the last one filled. The first missing
    // name ends the loop, so a slot numbered beyond a gap would not be hidden.
    for (; next < MaxItemSlots; ++next)
    {
        CHUDSlot* unused = FindSlot(ItemSlotName(next));
        if (!unused)
            break;
        unused->SetVisible(false);
    }
}
