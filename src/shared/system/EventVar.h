#pragma once

#include "shared/engine/Types.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>

class CEventStringHandle;

/// One argument of a command or an event. It reads as any type: each form is made when first asked for, and kept.
/// The text lives in the engine's string pool, and the engine shares the layout.
class CEventVar
{
public:
    enum class EType : uint16_t
    {
        String,
        Vector,
        Integer,
        Float,
        None
    };

    constexpr CEventVar() = default;
    /// Null stands for the empty text.
    CEventVar(const char* text);
    CEventVar(const TShortText& text);
    CEventVar(int value);
    CEventVar(float value);
    CEventVar(const XVec3& value);
    CEventVar(const CEventVar& other);
    CEventVar& operator=(const CEventVar& other);

    constexpr ~CEventVar()
    {
        if (m_nHandle != NoHandle)
            ReleaseText();
    }

    EType GetType() const { return m_eType; }

    /// The text form, never null; valid until the value changes.
    const char* GetToken() const;
    /// The same, but null when the string pool had no room.
    const char* GetString() const;
    int GetInteger() const;
    float GetFloat() const;
    /// Reads "1 2 3" and "(1 2 3". Commas stop it, so a vector's own text form gives x alone.
    XVec3 GetVector() const;

    /// Turns a string that spells a vector, an integer or a float into one.
    void ParseType();

    /// Needs equal types; floats and vectors have a tolerance.
    bool operator==(const CEventVar& other) const;

    /// Prints what is wrong with a damaged value.
    bool SelfCheck() const;

private:
    static constexpr uint16_t AllForms = 0x1F;

    void SetType(EType type);
    bool IsStale(EType form) const;
    bool Refresh(EType form) const;
    void SetText(const char* text) const;
    CEventStringHandle* GetEventStringHandle() const;
    void ReleaseText();

    EType m_eType = EType::None;
    mutable uint16_t m_nStaleForms = AllForms; ///< A bit for each `EType`.
    mutable const char* m_pText = nullptr;
    mutable XVec3 m_vVector;
    mutable int m_nInteger = 0;
    mutable float m_fFloat = 0;
    mutable int m_nHandle = NoHandle;
};
