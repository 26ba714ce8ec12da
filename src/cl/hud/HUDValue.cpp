/*
 * Carries the value of a slot property between the slot, the HUD script and the transitions that
 * animate it. One table, indexed by EHUDTransitionType, gives each property's script name, debug
 * line and accessors, and reads and writes of a slot go through it. A change is recorded by
 * SaveValue, announced by UpdateBefore and written by Update, which then starts the transitions
 * that listen for it; m_eState marks how far it has come. For an animation, SaveCurrentValue or
 * LoadValue fills the two ends and Lerp makes the value between them.
 */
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
#include <functional>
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

/// A property's value as the slot gives and takes it.
using TPlain = std::variant<bool, float, uint32_t, int32_t, const char16_t*>;

template <class T>
constexpr EKind KindOf = std::is_same_v<T, bool>              ? EKind::Flag
                         : std::is_same_v<T, float>           ? EKind::Measure
                         : std::is_same_v<T, uint32_t>        ? EKind::Color
                         : std::is_same_v<T, const char16_t*> ? EKind::Text
                                                              : EKind::Index;

/// An alignment travels as its number.
template <class T>
TPlain ToPlain(T value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<int32_t>(ToUnderlying(value));
    else
        return value;
}

template <class T>
T FromPlain(const TPlain& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(std::get<int32_t>(value));
    else
        return std::get<T>(value);
}

template <class>
struct TSetterArgument;
template <class Slot, class Result, class Argument>
struct TSetterArgument<Result (Slot::*)(Argument)>
{
    using Type = std::remove_cvref_t<Argument>;
};

/// How a property is read from and written into the slots that have it.
struct TAccess
{
    EKind kind = EKind::Nothing;
    EHUDSlotType owner = EHUDSlotType::None; ///< None: every kind of slot has it.
    TPlain (*read)(const CHUDSlot&) = nullptr;
    // Null only in the row for None, and HasProperty tests it before the table's functions are
    // called.
    void (*write)(CHUDSlot&, const TPlain&) = nullptr;
};

/// The property that `Get` reads and `Set` writes on the slot kind `Slot`; `Get` may also be a function of the slot.
template <class Slot, auto Get, auto Set>
constexpr TAccess Member()
{
    using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Get), const Slot&>>;
    using Argument = typename TSetterArgument<decltype(Set)>::Type;
    // A value read from a slot is later written back through the same variant alternative, so
    // getter and setter must agree on the kind, or std::get in FromPlain would throw.
    static_assert(KindOf<Value> == KindOf<Argument>);

    EHUDSlotType owner = EHUDSlotType::None;
    if constexpr (requires { Slot::Kind; })
        owner = Slot::Kind;
    // The casts to Slot are unchecked, so HasProperty has to confirm the slot's type before either
    // function runs.
    return {
        .kind = KindOf<Value>,
        .owner = owner,
        .read = [](const CHUDSlot& slot) { return ToPlain(std::invoke(Get, static_cast<const Slot&>(slot))); },
        .write = [](CHUDSlot& slot,
                    const TPlain& value) { std::invoke(Set, static_cast<Slot&>(slot), FromPlain<Argument>(value)); },
    };
}

float SpriteWidth(const CHUDSprite& sprite)
{
    return sprite.OwnSize().width;
}

float SpriteHeight(const CHUDSprite& sprite)
{
    return sprite.OwnSize().height;
}

struct TProperty
{
    const char* name;
    const char* debugLine;
    TAccess access;
};

/// By EHUDTransitionType.
constexpr TProperty Properties[] = {
    {"", "", {}},
    {"commonvisible", "HUD change CommonVisible %s", Member<CHUDSlot, &CHUDSlot::IsVisible, &CHUDSlot::SetVisible>()},
    {"commonposx", "HUD change CommonPosX %.2f", Member<CHUDSlot, &CHUDSlot::X, &CHUDSlot::SetX>()},
    {"commonposy", "HUD change CommonPosY %.2f", Member<CHUDSlot, &CHUDSlot::Y, &CHUDSlot::SetY>()},
    {"commoncolor", "HUD change CommonColor %x", Member<CHUDSlot, &CHUDSlot::Color, &CHUDSlot::SetColor>()},
    {"spritesizex", "HUD change SpriteSizeX %.2f", Member<CHUDSprite, &SpriteWidth, &CHUDSprite::SetWidth>()},
    {"progress_width", "HUD change ProgressBarWidth %.2f",
     Member<CHUDProgressBar, &CHUDProgressBar::Width, &CHUDProgressBar::SetWidth>()},
    {"spritesizey", "HUD change SpriteSizeY %.2f", Member<CHUDSprite, &SpriteHeight, &CHUDSprite::SetHeight>()},
    {"spriteshaderid", "HUD change SpriteShader %d",
     Member<CHUDSprite, &CHUDSprite::CurrentSprite, &CHUDSprite::ChangeSprite>()},
    {"textscale", "HUD change TextScale %.2f", Member<CHUDText, &CHUDText::Scale, &CHUDText::SetScale>()},
    {"textvalign", "HUD change TextVAlign %d", Member<CHUDText, &CHUDText::VAlign, &CHUDText::SetVAlign>()},
    {"texthalign", "HUD change TextHAlign %d", Member<CHUDText, &CHUDText::HAlign, &CHUDText::SetHAlign>()},
    {"textbody", "HUD change TextBody '%s'", Member<CHUDText, &CHUDText::Text, &CHUDText::SetSimpleText>()},
};

// PropertyOf indexes by the enum's number, so the rows have to stand in enum order. This catches a
// missing or surplus row, but not two swapped ones.
static_assert(std::size(Properties) == ToUnderlying(TextBody) + 1);

const TProperty& PropertyOf(EHUDTransitionType type)
{
    return Properties[ToUnderlying(type)];
}

bool HasProperty(const CHUDSlot& slot, EHUDTransitionType type)
{
    const TAccess& access = PropertyOf(type).access;
    return access.write && (access.owner == EHUDSlotType::None || access.owner == slot.Type());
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

// Asks every listening transition, not just the first, and ignores the answer of Begin. The null
// source says that no other transition's begin or end is the cause.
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
    // The first letter alone picks the base: "hff" gives 255, "b101" gives 5 and "255" is decimal.
    // Hexadecimal digits therefore need their "h".
    const int base = StartsWithNoCase(text, "h") ? 16 : StartsWithNoCase(text, "b") ? 2 : 10;
    if (base != 10)
        text.remove_prefix(1);

    // As in the script's own colours, a negative number wraps round.
    int64_t color = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, color, base).ptr != end)
        return std::nullopt;
    // Parsing into 64 bits keeps 4294967295 in range. A number above ColorWhite is cut down to it,
    // while -1 passes the minimum and becomes 0xFFFFFFFF in the cast.
    return static_cast<uint32_t>(std::min<int64_t>(color, ColorWhite));
}

template <class Enum>
std::optional<int32_t> AsIndex(std::optional<Enum> value)
{
    return value ? std::optional(ToUnderlying(*value)) : std::nullopt;
}

int32_t LerpIndex(int32_t from, int32_t to, float t)
{
    // The difference is taken in 64 bits, because two distant 32-bit indices can overflow it. From
    // 2 to 6 at t = 0.5, ToInt receives 2 + 0.5 + 2 = 4.5.
    return ToInt(static_cast<float>(from) + 0.5f + t * static_cast<float>(int64_t{to} - from));
}

// Blends the four channels apart, since interpolating the packed number would carry from one
// channel into the next. Red going from 0 to 255 stands at 0.5 halfway, on the 0 to 1 scale used
// for packing.
uint32_t LerpColor(uint32_t from, uint32_t to, float t)
{
    const auto channel = [&](int (*of)(uint32_t)) {
        constexpr float ToUnit = 1.0f / 255;
        return Lerp(static_cast<float>(of(from)) * ToUnit, static_cast<float>(of(to)) * ToUnit, t);
    };
    return PackUnitARGB(channel(AlphaOf), channel(RedOf), channel(GreenOf), channel(BlueOf));
}

} // namespace

// The match is exact, case included. An empty name meets the first row and gives None, as an
// unknown word does.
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
    // The type has to be set before the text is copied: StoreText clears it when the pool has no
    // string left, and in the other order a type would remain without its value.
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

// Drops a change that would have no effect. If the same property is already pending, `next` is
// compared with the pending value, not with the slot's: with the slot at 10 and 20 pending,
// another 20 is dropped and the state stays as it is, while 10 replaces the 20.
template <class T>
void CHUDValue::SaveScalar(EHUDTransitionType type, T current, T next)
{
    if (PropertyOf(type).access.kind != KindOf<T>)
        return;
    const T* pending = m_eType == type ? std::get_if<T>(&m_Value) : nullptr;
    // One CHUDValue holds one property at a time. When another type is pending, it is replaced,
    // and equality with `current` is then no reason to skip.
    if (pending ? *pending == next : m_eType == None && current == next)
        return;

    PrintChange(type, next);
    // Goes back to Saved even if the replaced change was announced, so the new one is announced
    // too.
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
    if (PropertyOf(type).access.kind != EKind::Text)
        return;
    if (m_eType == type ? ViewOf(Text()) == ViewOf(next) : m_eType == None && ViewOf(current) == ViewOf(next))
        return;

    PrintChange(type, ViewOf(next));
    m_eState = EState::Saved;
    m_eType = type;
    // Comes last, because with an exhausted pool it clears the type set just above and so drops
    // the change.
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
    // Kept in a local, since Apply clears the member before the listeners are asked.
    const EHUDTransitionType type = m_eType;
    // Apply runs whenever a type is set, but only a change that the slot took and that went
    // through UpdateBefore reaches the listeners. The state can still be tested after Apply
    // because Clear leaves it alone.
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
    // Only an Idle value is filled from the slot, which protects a script constant. The state
    // stays Idle here, so the same value can be read anew at the next start.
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
    // A value that already has a type refuses to load. Type None succeeds without reading the text
    // and stays Idle, which leaves the value open for SaveCurrentValue.
    if (m_eType != None)
        return false;
    m_eType = type;
    m_eState = type == None ? EState::Idle : EState::Constant;
    return type == None || Parse(text);
}

// Both ends must hold the alternative that the target's type calls for, since std::get throws
// otherwise. The state is not touched.
void CHUDValue::Lerp(float t, const CHUDValue& start, const CHUDValue& target)
{
    m_eType = target.m_eType;
    // Flags and texts have no middle: t = 0.49 still gives the start, 0.5 already the target.
    const CHUDValue& nearer = t < 0.5f ? start : target;
    switch (PropertyOf(m_eType).access.kind)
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

// A text is passed as a pointer into this value's own string, which lasts only until the value is
// cleared, and Apply does that right after the write.
void CHUDValue::WriteTo(CHUDSlot& slot) const
{
    const TPlain value = std::visit(
        [this]<class T>(const T& stored) -> TPlain {
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, THUDStringPtr>)
                return Text();
            else
                return stored;
        },
        m_Value);
    PropertyOf(m_eType).access.write(slot, value);
}

void CHUDValue::ReadFrom(const CHUDSlot& slot)
{
    std::visit(
        [this]<class T>(T value) {
            if constexpr (std::is_same_v<T, const char16_t*>)
                StoreText(value);
            else
                m_Value = value;
        },
        PropertyOf(m_eType).access.read(slot));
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
    // An exhausted pool gives null. Clear then drops the null pointer together with the type, so
    // Text and the assignment can dereference a held string without testing it.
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

// Leaves m_eState alone, because Update still needs it after Apply. Replacing the alternative also
// releases a held text.
void CHUDValue::Clear()
{
    m_Value = std::monostate{};
    m_eType = None;
}
