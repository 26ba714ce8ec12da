/*
 * Fills a variable's text, float and integer from whichever form is given. The constructors go
 * through the same setters, so a new variable starts with all three set.
 */
#include "shared/engine/CVar.h"

#include "shared/system/Format.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

CVar::CVar(const char* name, const char* text, uint32_t flags) : m_pName(name), m_nFlags(flags)
{
    SetString(text);
}

CVar::CVar(const char* name, int value, uint32_t flags) : m_pName(name), m_nFlags(flags)
{
    SetInt(value);
}

CVar::CVar(const char* name, float value, uint32_t flags) : m_pName(name), m_nFlags(flags)
{
    SetFloat(value);
}

void CVar::SetString(const char* text)
{
    CopyText(m_szValue, ViewOf(text));
    // Both numbers are parsed from the stored copy, so they match what `GetString` returns.
    m_fValue = ParseFloat(m_szValue);
    m_nValue = ParseInt(m_szValue);
}

void CVar::SetInt(int value)
{
    Format(m_szValue, "%i", value);
    m_fValue = static_cast<float>(value);
    m_nValue = value;
}

void CVar::SetFloat(float value)
{
    m_fValue = value;
    m_nValue = ToInt(value);
    // A whole number is written without decimals: 2 gives "2", while 2.5 gives "2.500000".
    if (static_cast<float>(m_nValue) == value)
        Format(m_szValue, "%i", m_nValue);
    else
        Format(m_szValue, "%f", value);
}

int CVar::operator=(int value)
{
    SetInt(value);
    return m_nValue;
}

float CVar::operator=(float value)
{
    SetFloat(value);
    return m_fValue;
}
