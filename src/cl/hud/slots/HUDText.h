#pragma once

#include "cl/hud/HUDSlot.h"
#include "shared/engine/IHUD.h"
#include "shared/system/Format.h"

class CSkarnFont;

/// A line or a wrapped block of text, anchored at the slot's place by its alignments.
class CHUDText final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::Text;

    CHUDText() : CHUDSlot(Kind) {}

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    bool Update() override;
    void Render() override;
    std::optional<THUDSize> GetSize() const override { return Size(); }
    /// The centre of the text's box, so that linked slots hang off its middle.
    float GetXPos() const override;
    float GetYPos() const override;

    const char16_t* Text() const { return m_Text.c_str(); }
    THUDSize Size() const;
    float Scale() const { return m_fScale; }
    EHUDTextVAlign VAlign() const { return m_eVAlign; }
    EHUDTextHAlign HAlign() const { return m_eHAlign; }

    void SetSimpleText(const char16_t* text);
    template <class... Args>
    void SetText(const char16_t* format, const Args&... args)
    {
        char16_t text[BufferSize];
        Format(text, format, args...);
        SetSimpleText(text);
    }
    /// Leaves the lines broken where they are.
    void SetScale(float scale);
    /// A value that is no alignment centres the text.
    void SetVAlign(EHUDTextVAlign align);
    void SetHAlign(EHUDTextHAlign align);

    void ChangeText(const char16_t* text);
    void ChangeScale(float scale);
    void ChangeVAlign(EHUDTextVAlign align);
    void ChangeHAlign(EHUDTextHAlign align);

private:
    static constexpr int BufferSize = 16384;

    const CSkarnFont* Font() const;

    CHUDValue m_PendingScale;
    CHUDValue m_PendingVAlign;
    CHUDValue m_PendingHAlign;
    CHUDValue m_PendingText;
    mutable std::optional<THUDSize> m_MeasuredSize;
    EHUDTextVAlign m_eVAlign = EHUDTextVAlign::Top;
    EHUDTextHAlign m_eHAlign = EHUDTextHAlign::Left;
    float m_fWrapWidth = -1; ///< Wraps only when above 0.
    float m_fScale = 1;
    const CSkarnFont* m_pFont = nullptr; ///< Null stands for the HUD's first.
    CHUDString m_Text;
    CHUDString m_WrappedText;
};

/// The alignment that a word of the HUD script names.
std::optional<EHUDTextVAlign> HUDTextVAlignFromName(std::string_view name);
std::optional<EHUDTextHAlign> HUDTextHAlignFromName(std::string_view name);
