#pragma once

#include "cl/hud/HUDSlot.h"

/// A row or column of equal sprites that shows a count: so many are full and the rest dimmed.
/// The slot's place is the centre of the first, and its colour is the background's.
class CHUDRepSprite final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::RepSprite;

    CHUDRepSprite() : CHUDSlot(Kind) {}

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    void Unlink(const CHUDSlot& deleted) override;
    bool Update() override;
    void Render() override;
    std::optional<THUDSize> GetSize() const override { return m_Size; }

    void SetSpritesCount(int count) { m_nFullCount = count; }
    /// For a while `count` glowing sprites stand in for the row, and fly to the target's place plus the offset.
    void Blink(int count, const CHUDSlot* target, THUDPoint offset);

private:
    struct TBlink
    {
        float m_fStartTime;
        int m_nCount;
        const CHUDSlot* m_pTarget;
        THUDPoint m_Offset;
    };

    void DrawRow(THUDPoint at) const;
    void DrawBlink(THUDPoint at, float age) const;
    void Advance(THUDPoint& at, float extraStep) const;

    CHUDValue m_PendingSpare[2]; ///< No property uses them.
    THUDSize m_Size;
    CHUDTexture m_Background;
    CHUDTexture m_Sprite;
    CHUDTexture m_Glow;
    float m_fStep = 32; ///< From centre to centre; negative for a row that runs leftwards or upwards.
    bool m_bHorizontal = true;
    int m_nFullCount = 1;
    int m_nMaxCount = 3;
    uint32_t m_dwProgressColor = ColorWhite;
    float m_fFlyTime = 1;
    float m_fStayTime = 1;
    float m_fBlinkInterval = 0; ///< What the flight adds to the step.
    std::optional<TBlink> m_Blink;
};
