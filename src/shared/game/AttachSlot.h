#pragma once

#include <cstdint>

class IXModel;

inline constexpr int AttachSlotCount = 32;

/// A place on a model where an item is mounted: a number below `AttachSlotCount`.
enum class EAttachSlot : int32_t
{
    None = AttachSlotCount
};

/// How an item hangs in its slot.
enum class EAttachSlotMode : int32_t
{
    NonPhysic,
    Hide,
    Item,
    Composite,
    Simple,
    JointedItem,
    JointedComposite,
    JointedSimple,
    HideArmor,
};

/// "itemslot7" for slot 7, in a `Va` buffer.
const char* GM_GetAttachSlotName(EAttachSlot slot);
EAttachSlot GM_GetAttachSlotByName(const char* name);

/// The first slot for which the model gives this text.
EAttachSlot GM_GetAttachSlotByTagString(IXModel* model, const char* tag);

/// Ignores case. An unknown name is logged and gives `NonPhysic`.
EAttachSlotMode GM_SlotModeId(const char* name);
