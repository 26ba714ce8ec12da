#pragma once

#include "shared/templates/StaticString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CBaseInterpriter;
class CScript;

enum class EPROPERTY_TYPE
{
    Unknown,
    Bool,
    Float,
    Int,
    Text,
    Image,
    Color,
    Font,
};

/// A named value of a form, a control or a transition. Every type converts to and from integers, floats and text.
class CProperty
{
public:
    explicit CProperty(std::string_view name = {}) : m_Name(name) {}
    virtual ~CProperty() = default;
    CProperty(const CProperty&) = delete;
    CProperty& operator=(const CProperty&) = delete;

    /// A property of the type that a form file names; null for any other word, "font" included.
    static std::unique_ptr<CProperty> Create(std::string_view typeName, std::string_view name);
    static std::unique_ptr<CProperty> Create(EPROPERTY_TYPE type, std::string_view name);
    /// Null for a value that is no type.
    static const char* GetTypeName(EPROPERTY_TYPE type);

    const char* GetName() const { return m_Name.c_str(); }
    virtual EPROPERTY_TYPE GetType() const { return EPROPERTY_TYPE::Unknown; }

    virtual int32_t GetN() const { return 0; }
    virtual float GetF() const { return 0; }
    /// Never null. The text of a number lives in one of `Va`'s rotating buffers.
    virtual const char16_t* GetWS() const { return u""; }
    /// `GetWS` in the ANSI code page, in a rotating buffer.
    const char* GetAnsi() const;

    virtual void SetN(int32_t) {}
    virtual void SetF(float) {}
    virtual void SetS(const char16_t*) {}
    void SetAnsi(const char* text);

    /// Takes the value of a property of any type.
    virtual void CopyValue(const CProperty&) {}
    /// Takes the value at `t` on the way from `from` (0) to `to` (1).
    virtual void Lerp(float /*t*/, const CProperty& /*from*/, const CProperty& /*to*/) {}
    /// A property of the same type and name with the type's initial value, not this one's.
    std::unique_ptr<CProperty> Clone() const { return Create(GetType(), GetName()); }

    /// Reads the value as the game reads form files.
    virtual void Load(CScript&) {}
    /// Reads the value as the editor does. On failure it returns the reader's code and keeps the old value.
    virtual int LoadFrom_(CBaseInterpriter&) { return 0; }
    /// The value as it stands in a form file: UTF-8, with texts in double quotes.
    virtual std::string GetFileText() const;

private:
    CStaticString<128, char> m_Name;
};
