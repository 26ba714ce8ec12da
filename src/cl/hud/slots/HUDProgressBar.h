#pragma once

#include "cl/hud/HUDSlot.h"

/// A horizontal bar whose top-left corner is the slot's place. The slot's colour is its background's.
class CHUDProgressBar final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::ProgressBar;

    CHUDProgressBar() : CHUDSlot(Kind) {}

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    bool Update() override;
    void Render() override;
    void Archive(CMedia& media) override;
    std::optional<THUDSize> GetSize() const override { return m_Size; }

    /// A maximum of 0 or less keeps the present one. The value is not limited to it.
    void SetValues(int value, int max);
    float Width() const { return m_Size.width; }
    void SetWidth(float width) { m_Size.width = width; }
    void ChangeWidth(float width);

private:
    /// A middle that stretches between two caps.
    struct TStrip
    {
        CHUDTexture m_Middle;
        CHUDTexture m_Left;
        CHUDTexture m_Right;
    };

    void DrawBackground(float x, float centreY) const;
    void DrawProgress(float x, float centreY) const;
    /// Draws the left `shown` of the texture, as high as the bar.
    void DrawPiece(int texture, THUDPoint centre, float width, uint32_t color, float shown = 1) const;

    CHUDValue m_PendingWidth;
    CHUDValue m_PendingSpare; ///< No property uses it.
    THUDSize m_Size;
    float m_fLeftSize = 0;
    float m_fRightSize = 0;
    TStrip m_Background;
    TStrip m_Progress;
    int32_t m_nValue = 0;
    int32_t m_nMaxValue = 255;
    uint32_t m_dwProgressColor = ColorWhite;
};
