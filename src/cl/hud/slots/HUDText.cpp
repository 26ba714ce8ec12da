/*
 * Places a text box around the slot's place and prints it. SetSimpleText keeps the text as given
 * and a second copy with its lines broken, and it is the second that is measured and drawn. Size
 * measures on demand and keeps the result until the text or the scale is set again. Render and the
 * position overrides all derive from that size and the share that AnchorOf gives. The Change
 * methods only record pending values for Update.
 */
#include "cl/hud/slots/HUDText.h"

#include "cl/hud/HUD.h"
#include "cl/hud/HUDLoader.h"
#include "cl/hud/SkarnFont.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

namespace
{

/// The ends of an alignment and their names in the script. Both alignments count the same way: the near edge, the
/// centre, the far edge.
template <class Align>
struct TAlignEdges;

template <>
struct TAlignEdges<EHUDTextVAlign>
{
    static constexpr EHUDTextVAlign Near = EHUDTextVAlign::Top;
    static constexpr EHUDTextVAlign Far = EHUDTextVAlign::Bottom;
    static constexpr std::string_view NearName = "top";
    static constexpr std::string_view FarName = "bottom";
};

template <>
struct TAlignEdges<EHUDTextHAlign>
{
    static constexpr EHUDTextHAlign Near = EHUDTextHAlign::Left;
    static constexpr EHUDTextHAlign Far = EHUDTextHAlign::Right;
    static constexpr std::string_view NearName = "left";
    static constexpr std::string_view FarName = "right";
};

template <class Align>
std::optional<Align> AlignFromName(std::string_view name)
{
    using Edges = TAlignEdges<Align>;
    // The comparison is exact, so case matters. An unknown word gives no value, which leaves the
    // fallback to the caller.
    if (name == Edges::NearName)
        return Edges::Near;
    if (name == "center")
        return Align::Center;
    if (name == Edges::FarName)
        return Edges::Far;
    return std::nullopt;
}

/// A value that is neither edge stands for the centre.
template <class Align>
Align Checked(Align align)
{
    using Edges = TAlignEdges<Align>;
    // AnchorOf turns the stored number straight into a share, so a stray value would throw the
    // text far off its anchor.
    return align == Edges::Near || align == Edges::Far ? align : Align::Center;
}

/// The share of the text's box that lies before the anchor: none at the near edge, all of it at the far edge.
template <class Align>
float AnchorOf(Align align)
{
    // The edges count 0, 1 and 2, which gives shares of 0, 0.5 and 1. A centred text 100 wide thus
    // starts 50 to the left of the anchor.
    return static_cast<float>(ToUnderlying(align)) / 2;
}

} // namespace

std::optional<EHUDTextVAlign> HUDTextVAlignFromName(std::string_view name)
{
    return AlignFromName<EHUDTextVAlign>(name);
}

std::optional<EHUDTextHAlign> HUDTextHAlignFromName(std::string_view name)
{
    return AlignFromName<EHUDTextHAlign>(name);
}

void CHUDText::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    const auto& text = static_cast<const CHUDTextInfo&>(info);
    // An empty word leaves the present alignment alone, while an unknown one centres the text.
    if (!text.m_VerticalAlign.IsEmpty())
        SetVAlign(HUDTextVAlignFromName(text.m_VerticalAlign).value_or(EHUDTextVAlign::Center));
    if (!text.m_HorizontalAlign.IsEmpty())
        SetHAlign(HUDTextHAlignFromName(text.m_HorizontalAlign).value_or(EHUDTextHAlign::Center));
    m_fWrapWidth = text.m_fWidth;
    m_fScale = text.m_fScale;
    m_pFont = hud.FindFont(text.m_FontName);
    // This must come last: it wraps by the width, scale and font set just above, and it drops any
    // size measured with the earlier ones.
    SetSimpleText(Str_UTF8ToWideChar(text.m_Text.c_str()));
}

bool CHUDText::Update()
{
    UpdateValues({&m_PendingScale, &m_PendingVAlign, &m_PendingHAlign, &m_PendingText});
    return true;
}

void CHUDText::Render()
{
    const CSkarnFont* font = Font();
    if (!font || m_WrappedText.IsEmpty() || !IsVisible())
        return;

    const THUDSize size = Size();
    // The base class gives the anchor. This class's own GetXPos gives the centre of the box, which
    // would shift the text twice.
    const float left = CHUDSlot::GetXPos() - size.width * AnchorOf(m_eHAlign);
    const float top = CHUDSlot::GetYPos() - size.height * AnchorOf(m_eVAlign);
    font->PrintXY(ToInt(left), ToInt(top), Color(), m_fScale, 1, m_WrappedText.c_str());
}

float CHUDText::GetXPos() const
{
    // Moves from the anchor to the middle of the box. A right-aligned text 100 wide at 300 covers
    // 200 to 300, and 300 + 100 * (0.5 - 1) = 250.
    return CHUDSlot::GetXPos() + Size().width * (0.5f - AnchorOf(m_eHAlign));
}

float CHUDText::GetYPos() const
{
    return CHUDSlot::GetYPos() + Size().height * (0.5f - AnchorOf(m_eVAlign));
}

THUDSize CHUDText::Size() const
{
    if (m_MeasuredSize)
        return *m_MeasuredSize;

    // These stay 0 when there is no font, so the text then counts as 0 by 0.
    int width = 0;
    int height = 0;
    if (const CSkarnFont* font = Font())
        font->GetTextSize(m_fScale, m_WrappedText.c_str(), width, height);
    return m_MeasuredSize.emplace(THUDSize{static_cast<float>(width), static_cast<float>(height)});
}

void CHUDText::SetSimpleText(const char16_t* text)
{
    // The unbroken text is kept because Text() hands it out and ChangeText uses it as the old
    // value.
    m_Text = text;
    m_MeasuredSize.reset();

    const CSkarnFont* font = Font();
    if (m_fWrapWidth > 0 && font)
    {
        char16_t wrapped[BufferSize];
        font->FormatText(m_fWrapWidth, m_fScale, m_Text.c_str(), wrapped);
        m_WrappedText = wrapped;
    }
    else
        m_WrappedText = m_Text.View();
}

void CHUDText::SetScale(float scale)
{
    m_fScale = scale;
    // The box depends on the scale, so a size kept from before would misplace the text.
    m_MeasuredSize.reset();
}

void CHUDText::SetVAlign(EHUDTextVAlign align)
{
    m_eVAlign = Checked(align);
}

void CHUDText::SetHAlign(EHUDTextHAlign align)
{
    m_eHAlign = Checked(align);
}

void CHUDText::ChangeText(const char16_t* text)
{
    m_PendingText.SaveValue(EHUDTransitionType::TextBody, Text(), text);
}

void CHUDText::ChangeScale(float scale)
{
    m_PendingScale.SaveValue(EHUDTransitionType::TextScale, m_fScale, scale);
}

void CHUDText::ChangeVAlign(EHUDTextVAlign align)
{
    // The alignment goes in as a plain number and is not checked here, unlike in SetVAlign.
    m_PendingVAlign.SaveValue(EHUDTransitionType::TextVAlign, ToUnderlying(m_eVAlign), ToUnderlying(align));
}

void CHUDText::ChangeHAlign(EHUDTextHAlign align)
{
    m_PendingHAlign.SaveValue(EHUDTransitionType::TextHAlign, ToUnderlying(m_eHAlign), ToUnderlying(align));
}

const CSkarnFont* CHUDText::Font() const
{
    // The default is asked for at each call and not stored, so a text without a font of its own
    // needs ms_pHUD to be set.
    return m_pFont ? m_pFont : CHUD::ms_pHUD->DefaultFont();
}
