#pragma once

#include "cl/ui/base/PropertyGroup.h"

#include <cstdint>

/// What forms and controls share: a group of properties, read and written by name at every use.
/// A missing name is logged; it reads as zero or the empty text, and writing it does nothing.
class CPropertyOwner
{
public:
    bool GetBool(const char* name) const { return GetInt(name) != 0; }
    int32_t GetInt(const char* name) const;
    float GetFloat(const char* name) const;
    uint32_t GetColor(const char* name) const { return static_cast<uint32_t>(GetInt(name)); }
    const char16_t* GetText(const char* name) const;
    /// The text in the ANSI code page, in a rotating buffer.
    const char* GetAnsi(const char* name) const;

    void SetBool(const char* name, bool value) { SetInt(name, value ? 1 : 0); }
    void SetInt(const char* name, int32_t value);
    void SetFloat(const char* name, float value);
    void SetColor(const char* name, uint32_t argb) { SetInt(name, static_cast<int32_t>(argb)); }
    void SetText(const char* name, const char16_t* text);
    void SetAnsi(const char* name, const char* text);

    CPropertyGroup m_Props;

protected:
    ~CPropertyOwner() = default;
};
