#pragma once

#include "cl/ui/base/Property.h"
#include "shared/engine/Types.h"

#include <array>
#include <string>

class CPropertyBool final : public CProperty
{
public:
    using CProperty::CProperty;

    EPROPERTY_TYPE GetType() const override { return EPROPERTY_TYPE::Bool; }
    int32_t GetN() const override { return m_bValue ? 1 : 0; }
    float GetF() const override { return m_bValue ? 1.0f : 0.0f; }
    const char16_t* GetWS() const override { return m_bValue ? u"true" : u"false"; }
    void SetN(int32_t value) override { m_bValue = value != 0; }
    void SetF(float value) override;
    void SetS(const char16_t* text) override;
    void CopyValue(const CProperty& source) override { SetN(source.GetN()); }
    void Lerp(float t, const CProperty& from, const CProperty& to) override;
    void Load(CScript& script) override;
    int LoadFrom_(CBaseInterpriter& reader) override;

private:
    bool m_bValue = false;
};

class CPropertyInteger final : public CProperty
{
public:
    using CProperty::CProperty;

    EPROPERTY_TYPE GetType() const override { return EPROPERTY_TYPE::Int; }
    int32_t GetN() const override { return m_nValue; }
    float GetF() const override { return static_cast<float>(m_nValue); }
    const char16_t* GetWS() const override;
    void SetN(int32_t value) override { m_nValue = value; }
    void SetF(float value) override;
    void SetS(const char16_t* text) override;
    void CopyValue(const CProperty& source) override { SetN(source.GetN()); }
    void Lerp(float t, const CProperty& from, const CProperty& to) override;
    /// The name of a console variable stands for its present value.
    void Load(CScript& script) override;
    int LoadFrom_(CBaseInterpriter& reader) override;

private:
    int32_t m_nValue = 0;
};

class CPropertyFloat final : public CProperty
{
public:
    using CProperty::CProperty;

    EPROPERTY_TYPE GetType() const override { return EPROPERTY_TYPE::Float; }
    int32_t GetN() const override;
    float GetF() const override { return m_fValue; }
    const char16_t* GetWS() const override;
    void SetN(int32_t value) override { m_fValue = static_cast<float>(value); }
    void SetF(float value) override { m_fValue = value; }
    void SetS(const char16_t* text) override;
    void CopyValue(const CProperty& source) override { SetF(source.GetF()); }
    void Lerp(float t, const CProperty& from, const CProperty& to) override;
    void Load(CScript& script) override;
    int LoadFrom_(CBaseInterpriter& reader) override;

private:
    float m_fValue = 0;
};

/// What texts and images share: they are written in double quotes, and change over halfway through a transition.
class CQuotedProperty : public CProperty
{
public:
    using CProperty::CProperty;

    void CopyValue(const CProperty& source) override { SetS(source.GetWS()); }
    void Lerp(float t, const CProperty& from, const CProperty& to) override;
    void Load(CScript& script) override;
    int LoadFrom_(CBaseInterpriter& reader) override;
    std::string GetFileText() const override;
};

class CPropertyText : public CQuotedProperty
{
public:
    using CQuotedProperty::CQuotedProperty;

    EPROPERTY_TYPE GetType() const override { return EPROPERTY_TYPE::Text; }
    int32_t GetN() const override;
    float GetF() const override;
    const char16_t* GetWS() const override { return m_Text.c_str(); }
    void SetN(int32_t value) override;
    void SetF(float value) override;
    void SetS(const char16_t* text) override;

private:
    std::u16string m_Text;
};

/// The name of one of the form's fonts.
class CPropertyFont final : public CPropertyText
{
public:
    using CPropertyText::CPropertyText;

    EPROPERTY_TYPE GetType() const override { return EPROPERTY_TYPE::Font; }
};

/// A texture: its name as text, its handle as integer. Only a name releases the texture held before; a number does not.
class CPropertyImage final : public CQuotedProperty
{
public:
    using CQuotedProperty::CQuotedProperty;

    EPROPERTY_TYPE GetType() const override { return EPROPERTY_TYPE::Image; }
    int32_t GetN() const override { return m_nTexture; }
    const char16_t* GetWS() const override { return m_ImageName.c_str(); }
    void SetN(int32_t texture) override;
    void SetF(float) override { SetN(NoHandle); }
    /// Loads the texture. The empty name means the placeholder the first time, and no texture afterwards.
    void SetS(const char16_t* name) override;
    /// The copy of an empty image is empty.
    void CopyValue(const CProperty& source) override;

private:
    CStaticString<128, char16_t> m_ImageName;
    int32_t m_nTexture = NoHandle;
    bool m_bAssigned = false;
};

/// A colour: packed ARGB as integer, brightness as float.
class CPropertyColor final : public CProperty
{
public:
    /// Red, green, blue and alpha, from 0 to 1.
    using TChannels = std::array<float, 4>;

    using CProperty::CProperty;

    static TChannels IntToFloats(uint32_t argb);

    EPROPERTY_TYPE GetType() const override { return EPROPERTY_TYPE::Color; }
    int32_t GetN() const override;
    float GetF() const override;
    const char16_t* GetWS() const override;
    void SetN(int32_t argb) override { m_Channels = IntToFloats(static_cast<uint32_t>(argb)); }
    void SetF(float level) override;
    /// Hexadecimal only after "0x": a bare "FFFFFFFF" reads as the decimal 0.
    void SetS(const char16_t* text) override;
    void CopyValue(const CProperty& source) override { SetN(source.GetN()); }
    void Lerp(float t, const CProperty& from, const CProperty& to) override;
    void Load(CScript& script) override;
    int LoadFrom_(CBaseInterpriter& reader) override;

private:
    TChannels m_Channels{};
};
