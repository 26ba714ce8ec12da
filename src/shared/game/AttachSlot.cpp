/*
 * Turns slot numbers into names and back, and mode names into modes. The look-ups by name and by
 * tag both build the slot names in ascending order and hand them to a test, so one format string
 * ties number to name in both directions.
 */
#include "shared/game/AttachSlot.h"

#include "shared/engine/Model.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <iterator>

namespace
{
constexpr const char* SlotNameFormat = "itemslot%d";

// Indexed by `EAttachSlotMode`, so the order must follow the enum; the assertion below checks only
// the length.
constexpr const char* ModeNames[] = {"nonphysic",        "hide",          "item",
                                     "composite",        "simple",        "jointeditem",
                                     "jointedcomposite", "jointedsimple", "hidearmor"};
static_assert(std::size(ModeNames) == static_cast<int>(EAttachSlotMode::HideArmor) + 1);

/// The first slot whose name passes the test. It keeps off `Va`, whose buffers the text looked for may lie in.
template <class Test>
EAttachSlot FindSlot(Test matches)
{
    for (int slot = 0; slot < AttachSlotCount; ++slot)
    {
        // The longest name, "itemslot31", takes 11 characters with its terminator.
        char name[16];
        Format(name, SlotNameFormat, slot);
        if (matches(name))
            return static_cast<EAttachSlot>(slot);
    }
    return EAttachSlot::None;
}
} // namespace

const char* GM_GetAttachSlotName(EAttachSlot slot)
{
    return Va(SlotNameFormat, slot);
}

EAttachSlot GM_GetAttachSlotByName(const char* name)
{
    // The whole text must match: "itemslot7" gives slot 7, while "itemslot07" and "itemslot32"
    // give `None`.
    return FindSlot([name](const char* slotName) { return ViewOf(name) == slotName; });
}

EAttachSlot GM_GetAttachSlotByTagString(IXModel* model, const char* tag)
{
    return FindSlot([model, tag](const char* slotName) {
        const char* text = model->GetAttachSlot(slotName);
        // A null on either side matches no slot.
        return text && tag && ViewOf(text) == tag;
    });
}

EAttachSlotMode GM_SlotModeId(const char* name)
{
    for (size_t mode = 0; mode < std::size(ModeNames); ++mode)
        if (EqualsNoCase(ViewOf(name), ModeNames[mode]))
            return static_cast<EAttachSlotMode>(mode);

    Logf(ELogLevel::Error, "Bad slot mode %s", name);
    return EAttachSlotMode::NonPhysic;
}
