#pragma once

#include "cl/hud/HUDSlot.h"
#include "shared/system/Memory.h"

class CSkarnFont;

/// A box, its top-left corner at the slot's place, in which short messages stack up, stay a while and fade.
class CHUDHelp final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::Help;

    CHUDHelp() : CHUDSlot(Kind) {}

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    /// Messages age here, so they keep their time while the list is hidden.
    void Render() override;
    std::optional<THUDSize> GetSize() const override { return m_Size; }

    void AddMessage(const char16_t* text);

private:
    struct MessageInfo
    {
        CHUDString m_Text;
        float m_fTimeLeft = -1; ///< Seconds of full colour; negative while it fades.
        THUDSize m_Size;
    };

    uint32_t ColorOf(const MessageInfo& message) const;

    TaggedVector<MessageInfo> m_Messages; ///< The newest first.
    const CSkarnFont* m_pFont = nullptr;
    THUDSize m_Size{100, 100};
    float m_fMessageTime = 5;
    float m_fFadeTime = 0.5f;
    bool m_bRightAligned = false;
    bool m_bDownward = false; ///< The list hangs from the box's top instead of standing on its bottom.
};
