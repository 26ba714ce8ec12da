#include "cl/ui/base/PropertyOwner.h"

int32_t CPropertyOwner::GetInt(const char* name) const
{
    const CProperty* property = m_Props.FindProperty(name);
    return property ? property->GetN() : 0;
}

float CPropertyOwner::GetFloat(const char* name) const
{
    const CProperty* property = m_Props.FindProperty(name);
    return property ? property->GetF() : 0;
}

const char16_t* CPropertyOwner::GetText(const char* name) const
{
    const CProperty* property = m_Props.FindProperty(name);
    return property ? property->GetWS() : u"";
}

const char* CPropertyOwner::GetAnsi(const char* name) const
{
    const CProperty* property = m_Props.FindProperty(name);
    return property ? property->GetAnsi() : "";
}

void CPropertyOwner::SetInt(const char* name, int32_t value)
{
    if (CProperty* property = m_Props.FindProperty(name))
        property->SetN(value);
}

void CPropertyOwner::SetFloat(const char* name, float value)
{
    if (CProperty* property = m_Props.FindProperty(name))
        property->SetF(value);
}

void CPropertyOwner::SetText(const char* name, const char16_t* text)
{
    if (CProperty* property = m_Props.FindProperty(name))
        property->SetS(text);
}

void CPropertyOwner::SetAnsi(const char* name, const char* text)
{
    if (CProperty* property = m_Props.FindProperty(name))
        property->SetAnsi(text);
}
