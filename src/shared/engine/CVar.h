#pragma once

#include <cstdint>

/// What the engine does with a variable. The module only hands these over.
namespace CVarFlag
{
constexpr uint32_t None = 0;
constexpr uint32_t Editor = 0x2;
constexpr uint32_t Archive = 0x4; ///< kept in the player's configuration
constexpr uint32_t Internal = 0x8;
constexpr uint32_t Replicated = 0x20;
constexpr uint32_t Movement = 0x400;
constexpr uint32_t Debug = 0x800;
constexpr uint32_t Level = 0x2000; ///< belongs to the running level
} // namespace CVarFlag

/// A console variable. The engine owns the record; the module reads the form that it needs.
/// The setters keep the three forms in step and do not tell the engine.
class CVar
{
public:
    CVar(const char* name, const char* text, uint32_t flags);
    CVar(const char* name, int value, uint32_t flags);
    CVar(const char* name, float value, uint32_t flags);

    void SetString(const char* text);
    void SetInt(int value);
    void SetFloat(float value);

    void operator=(const char* text) { SetString(text); }
    int operator=(int value);
    float operator=(float value);

    const char* GetString() const { return m_szValue; }
    int GetInt() const { return m_nValue; }
    float GetFloat() const { return m_fValue; }
    /// Whether the integer form is not 0.
    bool IsSet() const { return m_nValue != 0; }

    const char* m_pName;
    char m_szValue[256] = {};
    float m_fValue = 0;
    int m_nValue = 0;
    uint32_t m_nFlags;
};
