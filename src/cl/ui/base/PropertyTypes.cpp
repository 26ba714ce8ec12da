#include "cl/ui/base/PropertyTypes.h"

#include "cl/ui/base/MenuServices.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace
{

enum EChannel
{
    Red,
    Green,
    Blue,
    Alpha,
};

/// What is no number changes over halfway.
const CProperty& Nearer(float t, const CProperty& from, const CProperty& to)
{
    return t > 0.5f ? to : from;
}

/// The integer at the start of a text, as C writes them: "0x" for hexadecimal, a leading 0 for octal.
struct TLiteral
{
    int64_t value = 0;
    /// The digits go beyond 32 bits, whatever the sign.
    bool overflows = false;
};

TLiteral ParseLiteral(const char16_t* wideText)
{
    std::string_view text = Str_WideCharToMBCS(wideText);
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    int base = text.starts_with('0') ? 8 : 10;
    if (StartsWithNoCase(text, "0x"))
    {
        base = 16;
        text.remove_prefix(2);
    }

    uint32_t size = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), size, base).ec == std::errc::result_out_of_range)
        return {negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max(), true};
    return {negative ? -int64_t{size} : int64_t{size}};
}

} // namespace

void CPropertyBool::SetF(float value)
{
    m_bValue = std::abs(value) > 0.001f;
}

void CPropertyBool::SetS(const char16_t* text)
{
    m_bValue = ViewOf(text) == u"true";
}

void CPropertyBool::Lerp(float t, const CProperty& from, const CProperty& to)
{
    SetN(Nearer(t, from, to).GetN());
}

const char16_t* CPropertyInteger::GetWS() const
{
    return Va(u"%d", m_nValue);
}

void CPropertyInteger::SetF(float value)
{
    m_nValue = ToInt(value);
}

void CPropertyInteger::SetS(const char16_t* text)
{
    using Limits = std::numeric_limits<int32_t>;
    m_nValue = static_cast<int32_t>(std::clamp<int64_t>(ParseLiteral(text).value, Limits::min(), Limits::max()));
}

void CPropertyInteger::Lerp(float t, const CProperty& from, const CProperty& to)
{
    SetF(::Lerp(from.GetF(), to.GetF(), t));
}

int32_t CPropertyFloat::GetN() const
{
    return ToInt(m_fValue);
}

const char16_t* CPropertyFloat::GetWS() const
{
    return Va(u"%f", m_fValue);
}

void CPropertyFloat::SetS(const char16_t* text)
{
    m_fValue = ParseFloat(Str_WideCharToMBCS(text));
}

void CPropertyFloat::Lerp(float t, const CProperty& from, const CProperty& to)
{
    SetF(::Lerp(from.GetF(), to.GetF(), t));
}

void CQuotedProperty::Lerp(float t, const CProperty& from, const CProperty& to)
{
    SetS(Nearer(t, from, to).GetWS());
}

std::string CQuotedProperty::GetFileText() const
{
    return '"' + CProperty::GetFileText() + '"';
}

int32_t CPropertyText::GetN() const
{
    return ParseInt(GetAnsi());
}

float CPropertyText::GetF() const
{
    return ParseFloat(GetAnsi());
}

void CPropertyText::SetN(int32_t value)
{
    SetS(Va(u"%d", value));
}

void CPropertyText::SetF(float value)
{
    SetS(Va(u"%f", value));
}

void CPropertyText::SetS(const char16_t* text)
{
    m_Text = ViewOf(text);
}

void CPropertyImage::SetN(int32_t texture)
{
    m_nTexture = texture;
    m_ImageName = u"<none>";
}

void CPropertyImage::SetS(const char16_t* name)
{
    if (ViewOf(name).empty() && !m_bAssigned)
        name = u"textures/system/uninit_shdr";
    m_bAssigned = true;

    // Loaded before the old one is released, so that the same name again never drops the texture.
    const int32_t texture = ViewOf(name).empty() ? NoHandle : LoadMenuTexture(Str_WideCharToMBCS(name));
    FreeMenuTexture(m_nTexture);
    m_nTexture = texture;
    m_ImageName = name;
}

void CPropertyImage::CopyValue(const CProperty& source)
{
    m_bAssigned = true;
    SetS(source.GetWS());
}

CPropertyColor::TChannels CPropertyColor::IntToFloats(uint32_t argb)
{
    const auto unit = [](int channel) { return static_cast<float>(channel) * (1.0f / 255); };
    return {unit(RedOf(argb)), unit(GreenOf(argb)), unit(BlueOf(argb)), unit(AlphaOf(argb))};
}

int32_t CPropertyColor::GetN() const
{
    const auto channel = [this](EChannel which) { return static_cast<uint32_t>(ToInt(m_Channels[which] * 255)); };
    return static_cast<int32_t>(channel(Alpha) << 24 | channel(Red) << 16 | channel(Green) << 8 | channel(Blue));
}

float CPropertyColor::GetF() const
{
    return (0.59f * m_Channels[Red] + 0.21f * m_Channels[Green] + 0.2f * m_Channels[Blue]) * m_Channels[Alpha];
}

const char16_t* CPropertyColor::GetWS() const
{
    return Va(u"0x%08X", static_cast<uint32_t>(GetN()));
}

void CPropertyColor::SetF(float level)
{
    m_Channels = {level, 1, level, m_Channels[Alpha]};
}

void CPropertyColor::SetS(const char16_t* text)
{
    // As `wcstoul` does: a negative number wraps around, and one too long for 32 bits gives all ones.
    const TLiteral literal = ParseLiteral(text);
    SetN(literal.overflows ? -1 : static_cast<int32_t>(literal.value));
}

void CPropertyColor::Lerp(float t, const CProperty& from, const CProperty& to)
{
    std::ranges::transform(IntToFloats(static_cast<uint32_t>(from.GetN())),
                           IntToFloats(static_cast<uint32_t>(to.GetN())), m_Channels.begin(),
                           [t](float start, float end) { return ::Lerp(start, end, t); });
}
