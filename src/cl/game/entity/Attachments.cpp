// The weapon and the items that a character carries.

#include "cl/game/entity/ClEnt.h"
#include "shared/engine/GameState.h"
#include "shared/engine/ReferenceModel.h"
#include "shared/game/Items.h"
#include "shared/system/Print.h"

#include <algorithm>

namespace
{

// It has two uses: the weapon's own tag by which it is hung, and the carrier's tag when the named
// hand tag cannot be used.
constexpr const char* WeaponTag = "tag_weapon1";

/// The attach flag of an item that is not shown.
constexpr uint32_t InvisibleItem = 0x400;

// Of the carrier's render flags only the Inherited ones pass to the attached model.
XReferenceModel AttachedModel(const CEntityState& carrier, int model, int sceneId)
{
    return {.m_hModel = model,
            .m_nSceneId = sceneId,
            .m_nFlags = RenderFlag::Attached | (carrier.renderFlags & RenderFlag::Inherited)};
}

} // namespace

// The weapon is added to the scene as an instance of its own, then looked up again by its scene id
// and hung on the carrier's model. A carrier whose weapon has no model is passed over without a
// message.
void CClEnt::AttachWeaponModel()
{
    IArdexWeapons* const weapons = gm->GAME_GetState()->pWeapons;
    const EWeaponId id{m_Current.WeaponIndex()};
    const int model = weapons ? weapons->FindWeapon(id) : NoHandle;
    if (model == NoHandle)
        return;

    // The id is the entity's number plus 4095, so entity 12 has its weapon at 4107. The same id
    // finds the model after the instance has been added, not before.
    XReferenceModel ref = AttachedModel(m_Current, model, WeaponSceneId(Number()));
    std::ranges::fill(ref.m_nParts, -1);
    gm->pRender->AddAttachedInstance(ref);

    IXModel* const host = gm->pRender->GetModel(Number());
    IXModel* const weapon = gm->pRender->GetModel(ref.m_nSceneId);
    if (!host)
        return ConPrintf("WARNING!!! Can't get ref model for entity model");
    if (!weapon)
        return ConPrintf("WARNING!!! Can't get ref model for weapon, model name: %s", host->GetName());

    // The weapon is handed a pointer to this block, so it is a member and not a local. Its primary
    // part is copied from the carrier again on each call.
    m_WeaponAttachment.m_bOwnMaster = false;
    m_WeaponAttachment.m_Primary = m_Attachment.m_Primary;
    weapon->SetAttachment(&m_WeaponAttachment);

    const char* const hand = weapons->GetWeaponModel(id);
    // The weapon may name its own hand tag. Without a name, or when the carrier's model lacks that
    // tag, WeaponTag is used on both sides.
    weapon->Attach(host, WeaponTag, hand && host->FindTag(hand) != NoHandle ? hand : WeaponTag);
}

void CClEnt::ProcessAttachedItems()
{
    for (int slot = 0; slot < AttachSlotCount; ++slot)
    {
        // The shift binds tighter than the mask, so this tests bit `slot`: a value of 5 attaches
        // the items of slots 0 and 2.
        if (m_Current.attachedItems >> slot & 1)
            AttachItem(slot);
    }
}

void CClEnt::AttachItem(int slot)
{
    IXModelInstance* const instance = Instance();
    if (!instance)
        return;

    // The slot's name is used twice: to ask the instance which item sits there, and as the
    // carrier's tag on which the item is hung.
    const TShortText slotName = GM_GetAttachSlotName(EAttachSlot{slot});
    const char* const itemName = instance->GetAttachSlot(slotName.c_str());
    if (!itemName)
        return ConPrintf("WARNING: Model '%s' has item attached to missing slot '%s'", instance->GetName(), slotName);
    if (GM_GetAttachedFlag(itemName) & InvisibleItem)
        return;
    const int model = GM_GetAttachedItemModel(itemName);
    if (model == NoHandle)
        return;

    XReferenceModel ref = AttachedModel(m_Current, model, AttachedItemSceneId(Number(), slot));
    // The item takes over the carrier's shadow flag. This has to happen before the instance is
    // added, since the renderer gets the flags with it.
    if (IXModel* const host = gm->pRender->GetModel(Number()))
        ref.m_nFlags |= host->GetFlags() & RenderFlag::Shadow;
    gm->pRender->AddAttachedInstance(ref);

    IXModel* const item = gm->pRender->GetModel(ref.m_nSceneId);
    if (!item)
    {
        return ConPrintf("WARNING!!! Can't get ref model for item %s, tech name: %s, model name: %s", slotName,
                         itemName, instance->GetName());
    }
    if (IXModel* const host = gm->pRender->GetModel(Number()))
        item->Attach(host, "attach", slotName.c_str());
}
