// How each type of property reads its value from a form file: `Load` for the game, `LoadFrom_` for the editor.

#include "cl/ui/base/PropertyTypes.h"

#include "Tulle/PropSystem/Interpriter.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Main.h"
#include "shared/system/Numeric.h"
#include "shared/system/Script.h"
#include "shared/system/Text.h"

namespace
{

int ReadInteger(CProperty& property, CBaseInterpriter& reader)
{
    int value = 0;
    const int result = reader.ExpectInteger(value);
    if (result == 0)
        property.SetN(value);
    return result;
}

} // namespace

void CPropertyBool::Load(CScript& script)
{
    const auto token = script.GetToken(false);
    m_bValue = token == "true" || ParseInt(token.c_str()) != 0;
}

int CPropertyBool::LoadFrom_(CBaseInterpriter& reader)
{
    TSmartStr<255> word;
    const int result = reader.GetWord(word);
    if (result == 0)
        m_bValue = word == "true";
    return result;
}

void CPropertyInteger::Load(CScript& script)
{
    const auto token = script.GetToken(false);
    const CVar* variable = gm->pCvars->Find(token.c_str());
    m_nValue = variable ? variable->GetInt() : ParseInt(token.c_str());
}

int CPropertyInteger::LoadFrom_(CBaseInterpriter& reader)
{
    return ReadInteger(*this, reader);
}

void CPropertyFloat::Load(CScript& script)
{
    m_fValue = script.GetFloat();
}

int CPropertyFloat::LoadFrom_(CBaseInterpriter& reader)
{
    float value = 0;
    const int result = reader.ExpectFloat(value);
    if (result == 0)
        m_fValue = value;
    return result;
}

void CQuotedProperty::Load(CScript& script)
{
    SetS(Str_UTF8ToWideChar(script.GetString('"').c_str()));
}

int CQuotedProperty::LoadFrom_(CBaseInterpriter& reader)
{
    TSmartStr<255> text;
    const int result = reader.ExpectString(text);
    if (result == 0)
        SetS(Str_UTF8ToWideChar(text.c_str()));
    return result;
}

void CPropertyColor::Load(CScript& script)
{
    SetS(Str_UTF8ToWideChar(script.GetToken(false).c_str()));
}

int CPropertyColor::LoadFrom_(CBaseInterpriter& reader)
{
    return ReadInteger(*this, reader);
}
