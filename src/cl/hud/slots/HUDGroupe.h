#pragma once

#include "cl/hud/HUDSlot.h"
#include "shared/system/Memory.h"

struct CHUDGroupeInfo;

/// A set of slots that are shown, hidden and tinted through one id. It has no picture of its own.
class CHUDGroupe final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::Groupe;

    CHUDGroupe() : CHUDSlot(Kind) {}

    void InitializeGroupe(const CHUDGroupeInfo& info);
    void ChangeColor(uint32_t color) override;
    void ChangeVisible(bool visible) override;

private:
    template <class Action>
    void ForEachMember(Action action);

    /// Names, looked up at every change, so that a member may be younger than the group.
    TaggedVector<TShortText, EMemoryTag::Client> m_Members;
    bool m_bPassingOn = false; ///< Stops a change that comes back round through the members.
};
