#pragma once

#include "cl/hud/HUDString.h"

#include <cstdint>
#include <string_view>
#include <variant>

class CHUDSlot;

/// The slot properties that change through pending values and that transitions animate.
enum class EHUDTransitionType : int16_t
{
    None,
    CommonVisible,
    CommonPosX,
    CommonPosY,
    CommonColor,
    SpriteSizeX,
    ProgressWidth,
    SpriteSizeY,
    SpriteShaderID,
    TextScale,
    TextVAlign,
    TextHAlign,
    TextBody,
};

/// One value of a slot property: a change waiting for the slot's update, or an end of a transition's action.
/// Whatever needs a text while the text pool is exhausted leaves the value without a type.
class CHUDValue
{
public:
    CHUDValue() = default;
    CHUDValue(const CHUDValue& other) { *this = other; }
    CHUDValue& operator=(const CHUDValue& other);

    EHUDTransitionType Type() const { return m_eType; }
    bool IsConstant() const { return m_eState == EState::Constant; }
    /// False for a property that was looked for in a slot that lacks it.
    bool HasValue() const { return !std::holds_alternative<std::monostate>(m_Value); }

    /// Records a change from `current` to `next`, unless the property is `next` already or about to be.
    void SaveValue(EHUDTransitionType type, bool current, bool next);
    void SaveValue(EHUDTransitionType type, float current, float next);
    void SaveValue(EHUDTransitionType type, uint32_t current, uint32_t next);
    void SaveValue(EHUDTransitionType type, int32_t current, int32_t next);
    void SaveValue(EHUDTransitionType type, const char16_t* current, const char16_t* next);

    /// Announces a newly recorded change to the slot's transitions.
    void UpdateBefore(CHUDSlot& slot);
    /// Applies a recorded change and tells the slot's transitions.
    void Update(CHUDSlot& slot);
    /// Writes the value into the slot and forgets it; false when the slot lacks the property.
    bool Apply(CHUDSlot& slot);

    /// Takes the property's present value from the slot.
    bool SaveCurrentValue(EHUDTransitionType type, const CHUDSlot& slot);
    /// Reads a constant of the HUD script, which must be the whole of the UTF-8 text.
    bool LoadValue(EHUDTransitionType type, std::string_view text);
    /// Becomes the value a fraction `t` of the way between two values of one type.
    void Lerp(float t, const CHUDValue& start, const CHUDValue& target);

private:
    enum class EState : uint16_t
    {
        Idle,
        Saved,
        Announced,
        Applied,
        Constant,
    };

    /// A flag, a measure, a colour, an index or a text.
    using TStorage = std::variant<std::monostate, bool, float, uint32_t, int32_t, THUDStringPtr>;

    template <class T>
    void SaveScalar(EHUDTransitionType type, T current, T next);
    void WriteTo(CHUDSlot& slot) const;
    void ReadFrom(const CHUDSlot& slot);
    bool Parse(std::string_view text);
    bool StoreText(const char16_t* text);
    const char16_t* Text() const;
    void Clear();

    TStorage m_Value;
    EHUDTransitionType m_eType = EHUDTransitionType::None;
    EState m_eState = EState::Idle;
};

/// The property that an action's "type" names; None for any other word.
EHUDTransitionType HUDTransitionTypeFromName(std::string_view name);
