#include "cl/hud/HUDValue.h"

#include "cl/hud/HUDTransition.h"
#include "cl/hud/slots/HUDProgressBar.h"
#include "cl/hud/slots/HUDSprite.h"
#include "cl/hud/slots/HUDText.h"
#include "cl/sys/Cvars.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <type_traits>

namespace
{

using enum EHUDTransitionType;

enum class EKind
{
    Nothing,
    Flag,
    Measure,
    Color,
    Index,
    Text,
};

struct TProperty
{
    const char* name;
    EKind kind;
    const char* debugLine;
};

/// By EHUDTransitionType.
constexpr TProperty Properties[] = {
    {"", EKind::Nothing, ""},
    {"commonvisible", EKind::Flag, "HUD change CommonVisible %s"},
    {"commonposx", EKind::Measure, "HUD change CommonPosX %.2f"},
    {"commonposy", EKind::Measure, "HUD change CommonPosY %.2f"},
    {"commoncolor", EKind::Color, "HUD change CommonColor %x"},
    {"spritesizex", EKind::Measure, "HUD change SpriteSizeX %.2f"},
    {"progress_width", EKind::Measure, "HUD change ProgressBarWidth %.2f"},
    {"spritesizey", EKind::Measure, "HUD change SpriteSizeY %.2f"},
    {"spriteshaderid", EKind::Index, "HUD change SpriteShader %d"},
    {"textscale", EKind::Measure, "HUD change TextScale %.2f"},
    {"textvalign", EKind::Index, "HUD change TextVAlign %d"},
    {"texthalign", EKind::Index, "HUD change TextHAlign %d"},
    {"textbody", EKind::Text, "HUD change TextBody '%s'"},
};

template <class T>
constexpr EKind KindOf = std::is_same_v<T, bool>       ? EKind::Flag
                         : std::is_same_v<T, float>    ? EKind::Measure
                         : std::is_same_v<T, uint32_t> ? EKind::Color
                                                       : EKind::Index;

const TProperty& PropertyOf(EHUDTransitionType type)
{
    return Properties[ToUnderlying(type)];
}

bool HasProperty(const CHUDSlot& slot, EHUDTransitionType type)
{
    switch (type)
    {
    case None:
        return false;
    case SpriteSizeX:
    case SpriteSizeY:
    case SpriteShaderID:
        return slot.Type() == EHUDSlotType::Sprite;
    case ProgressWidth:
        return slot.Type() == EHUDSlotType::ProgressBar;
    case TextScale:
    case TextVAlign:
    case TextHAlign:
    case TextBody:
        return slot.Type() == EHUDSlotType::Text;
    default:
        return true;
    }
}

template <class T>
void PrintChange(EHUDTransitionType type, T value)
{
    if (!cl_hud_debuging->IsSet())
        return;
    if constexpr (std::is_same_v<T, bool>)
        ConPrintf(PropertyOf(type).debugLine, value ? "true" : "false");
    else
        ConPrintf(PropertyOf(type).debugLine, value);
}

void BeginListeners(CHUDSlot& slot, bool (CHUDTransition::*listens)(EHUDTransitionType) const, EHUDTransitionType type)
{
    for (CHUDTransition* transition = slot.FirstTransition(); transition; transition = transition->Next())
        if ((transition->*listens)(type))
            transition->Begin(slot, nullptr);
}

std::optional<bool> ParseFlag(std::string_view text)
{
    if (text == "on" || text == "yes" || text == "true" || text == "да")
        return true;
    if (text == "off" || text == "no" || text == "false" || text == "нет")
        return false;
    return std::nullopt;
}

/// Decimal, or hexadecimal after "h", or binary after "b".
std::optional<uint32_t> ParseColor(std::string_view text)
{
    const int base = StartsWithNoCase(text, "h") ? 16 : StartsWithNoCase(text, "b") ? 2 : 10;
    if (base != 10)
        text.remove_prefix(1);

    // As in the script's own colours, a negative number wraps round.
    int64_t color = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, color, base).ptr != end)
        return std::nullopt;
    return static_cast<uint32_t>(std::min<int64_t>(color, ColorWhite));
}

template <class T>
std::optional<T> ParseWhole(std::string_view text, T (*parse)(std::string_view, size_t*))
{
    size_t used = 0;
    const T value = parse(text, &used);
    return used == text.size() ? std::optional(value) : std::nullopt;
}

template <class Enum>
std::optional<int32_t> AsIndex(std::optional<Enum> value)
{
    return value ? std::optional(ToUnderlying(*value)) : std::nullopt;
}

int32_t LerpIndex(int32_t from, int32_t to, float t)
{
    return ToInt(static_cast<float>(from) + 0.5f + t * static_cast<float>(int64_t{to} - from));
}

uint32_t LerpColor(uint32_t from, uint32_t to, float t)
{
    const auto channel = [&](int (*of)(uint32_t)) {
        constexpr float ToUnit = 1.0f / 255;
        return Lerp(static_cast<float>(of(from)) * ToUnit, static_cast<float>(of(to)) * ToUnit, t);
    };
    return PackUnitARGB(channel(AlphaOf), channel(RedOf), channel(GreenOf), channel(BlueOf));
}

} // namespace

EHUDTransitionType HUDTransitionTypeFromName(std::string_view name)
{
    for (size_t i = 0; i < std::size(Properties); ++i)
        if (name == Properties[i].name)
            return static_cast<EHUDTransitionType>(i);
    return None;
}

CHUDValue& CHUDValue::operator=(const CHUDValue& other)
{
    if (this == &other)
        return *this;

    Clear();
    m_eType = other.m_eType;
    m_eState = other.m_eState;
    std::visit(
        [this]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, THUDStringPtr>)
                StoreText(value->c_str());
            else
                m_Value = value;
        },
        other.m_Value);
    return *this;
}

template <class T>
void CHUDValue::SaveScalar(EHUDTransitionType type, T current, T next)
{
    if (PropertyOf(type).kind != KindOf<T>)
        return;
    const T* pending = m_eType == type ? std::get_if<T>(&m_Value) : nullptr;
    if (pending ? *pending == next : m_eType == None && current == next)
        return;

    PrintChange(type, next);
    m_eState = EState::Saved;
    m_eType = type;
    m_Value = next;
}

void CHUDValue::SaveValue(EHUDTransitionType type, bool current, bool next)
{
    SaveScalar(type, current, next);
}

void CHUDValue::SaveValue(EHUDTransitionType type, float current, float next)
{
    SaveScalar(type, current, next);
}

void CHUDValue::SaveValue(EHUDTransitionType type, uint32_t current, uint32_t next)
{
    SaveScalar(type, current, next);
}

void CHUDValue::SaveValue(EHUDTransitionType type, int32_t current, int32_t next)
{
    SaveScalar(type, current, next);
}

void CHUDValue::SaveValue(EHUDTransitionType type, const char16_t* current, const char16_t* next)
{
    if (type != TextBody)
        return;
    if (m_eType == type ? ViewOf(Text()) == ViewOf(next) : m_eType == None && ViewOf(current) == ViewOf(next))
        return;

    PrintChange(type, ViewOf(next));
    m_eState = EState::Saved;
    m_eType = type;
    StoreText(next);
}

void CHUDValue::UpdateBefore(CHUDSlot& slot)
{
    if (m_eType == None || m_eState != EState::Saved)
        return;
    BeginListeners(slot, &CHUDTransition::CheckBeforeEvent, m_eType);
    m_eState = EState::Announced;
}

void CHUDValue::Update(CHUDSlot& slot)
{
    const EHUDTransitionType type = m_eType;
    if (type == None || !Apply(slot) || m_eState != EState::Announced)
        return;
    BeginListeners(slot, &CHUDTransition::CheckAfterEvent, type);
    m_eState = EState::Applied;
}

bool CHUDValue::Apply(CHUDSlot& slot)
{
    const bool fits = HasValue() && HasProperty(slot, m_eType);
    if (fits)
        WriteTo(slot);
    Clear();
    return fits;
}

bool CHUDValue::SaveCurrentValue(EHUDTransitionType type, const CHUDSlot& slot)
{
    if (m_eState != EState::Idle)
        return false;
    m_eType = type;
    if (!HasProperty(slot, type))
        return false;
    ReadFrom(slot);
    return true;
}

bool CHUDValue::LoadValue(EHUDTransitionType type, std::string_view text)
{
    if (m_eType != None)
        return false;
    m_eType = type;
    m_eState = type == None ? EState::Idle : EState::Constant;
    return type == None || Parse(text);
}

void CHUDValue::Lerp(float t, const CHUDValue& start, const CHUDValue& target)
{
    m_eType = target.m_eType;
    const CHUDValue& nearer = t < 0.5f ? start : target;
    switch (PropertyOf(m_eType).kind)
    {
    case EKind::Nothing:
        Clear();
        break;
    case EKind::Flag:
        m_Value = std::get<bool>(nearer.m_Value);
        break;
    case EKind::Measure:
        m_Value = ::Lerp(std::get<float>(start.m_Value), std::get<float>(target.m_Value), t);
        break;
    case EKind::Color:
        m_Value = LerpColor(std::get<uint32_t>(start.m_Value), std::get<uint32_t>(target.m_Value), t);
        break;
    case EKind::Index:
        m_Value = LerpIndex(std::get<int32_t>(start.m_Value), std::get<int32_t>(target.m_Value), t);
        break;
    case EKind::Text:
        StoreText(nearer.Text());
        break;
    }
}

void CHUDValue::WriteTo(CHUDSlot& slot) const
{
    const auto measure = [this] { return std::get<float>(m_Value); };
    const auto index = [this] { return std::get<int32_t>(m_Value); };
    switch (m_eType)
    {
    // clang-format off
    case None:           break;
    case CommonVisible:  slot.SetVisible(std::get<bool>(m_Value)); break;
    case CommonPosX:     slot.SetX(measure()); break;
    case CommonPosY:     slot.SetY(measure()); break;
    case CommonColor:    slot.SetColor(std::get<uint32_t>(m_Value)); break;
    case SpriteSizeX:    static_cast<CHUDSprite&>(slot).SetWidth(measure()); break;
    case ProgressWidth:  static_cast<CHUDProgressBar&>(slot).SetWidth(measure()); break;
    case SpriteSizeY:    static_cast<CHUDSprite&>(slot).SetHeight(measure()); break;
    case SpriteShaderID: static_cast<CHUDSprite&>(slot).ChangeSprite(index()); break;
    case TextScale:      static_cast<CHUDText&>(slot).SetScale(measure()); break;
    case TextVAlign:     static_cast<CHUDText&>(slot).SetVAlign(EHUDTextVAlign{index()}); break;
    case TextHAlign:     static_cast<CHUDText&>(slot).SetHAlign(EHUDTextHAlign{index()}); break;
    case TextBody:       static_cast<CHUDText&>(slot).SetSimpleText(Text()); break;
        // clang-format on
    }
}

void CHUDValue::ReadFrom(const CHUDSlot& slot)
{
    switch (m_eType)
    {
    // clang-format off
    case None:           break;
    case CommonVisible:  m_Value = slot.IsVisible(); break;
    case CommonPosX:     m_Value = slot.X(); break;
    case CommonPosY:     m_Value = slot.Y(); break;
    case CommonColor:    m_Value = slot.Color(); break;
    case SpriteSizeX:    m_Value = static_cast<const CHUDSprite&>(slot).OwnSize().width; break;
    case ProgressWidth:  m_Value = static_cast<const CHUDProgressBar&>(slot).Width(); break;
    case SpriteSizeY:    m_Value = static_cast<const CHUDSprite&>(slot).OwnSize().height; break;
    case SpriteShaderID: m_Value = static_cast<const CHUDSprite&>(slot).CurrentSprite(); break;
    case TextScale:      m_Value = static_cast<const CHUDText&>(slot).Scale(); break;
    case TextVAlign:     m_Value = ToUnderlying(static_cast<const CHUDText&>(slot).VAlign()); break;
    case TextHAlign:     m_Value = ToUnderlying(static_cast<const CHUDText&>(slot).HAlign()); break;
    case TextBody:       StoreText(static_cast<const CHUDText&>(slot).Text()); break;
        // clang-format on
    }
}

bool CHUDValue::Parse(std::string_view text)
{
    const auto store = [this](auto parsed) {
        if (parsed)
            m_Value = *parsed;
        return parsed.has_value();
    };
    switch (m_eType)
    {
    case CommonVisible:
        return store(ParseFlag(text));
    case CommonColor:
        return store(ParseColor(text));
    case SpriteShaderID:
        return store(ParseWhole<int32_t>(text, ParseInt));
    case TextVAlign:
        return store(AsIndex(HUDTextVAlignFromName(text)));
    case TextHAlign:
        return store(AsIndex(HUDTextHAlignFromName(text)));
    case TextBody:
        return StoreText(Str_UTF8ToWideChar(text));
    default:
        return store(ParseWhole<float>(text, ParseFloat));
    }
}

bool CHUDValue::StoreText(const char16_t* text)
{
    if (!std::holds_alternative<THUDStringPtr>(m_Value))
        m_Value = CHUDStringAllocator::Create();

    CHUDString* stored = std::get<THUDStringPtr>(m_Value).get();
    if (stored)
        *stored = text;
    else
        Clear();
    return stored != nullptr;
}

const char16_t* CHUDValue::Text() const
{
    const THUDStringPtr* text = std::get_if<THUDStringPtr>(&m_Value);
    return text ? (*text)->c_str() : u"";
}

void CHUDValue::Clear()
{
    m_Value = std::monostate{};
    m_eType = None;
}
