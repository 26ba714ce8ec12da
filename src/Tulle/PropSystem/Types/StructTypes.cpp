/*
 * Writes a struct value as text, member by member, and checks that its registered properties agree
 * with the fields behind them. Both jobs walk the class info's own properties from last to first
 * and ask the record for its type. ValueToString leaves a member to that type's own conversion,
 * while CheckIntegrity goes through CheckProperty and Fits.
 */
#include "Tulle/PropSystem/Types/StructTypes.h"

#include "Tulle/GUIShared/TextSource.h"
#include "shared/system/Format.h"

namespace
{

/// Whether the type text tells the truth about the field. A host's offsets are taken on trust.
bool Fits(const TPropertyInfoRec& record, const CBaseVariableType& type)
{
    const TFieldAccess& field = record.m_Field;
    if (!field.m_pfnGetValue)
        return true;

    const CClassInfo* fieldClass = *field.m_ppClass;
    // The pointer levels must agree in any case. The size counts only for non-pointers, since a
    // pointer's size says nothing about the type it points to.
    return field.m_nPtrLevel == record.m_nPtrLevel && (record.IsPointer() || field.m_nSize == type.GetSize()) &&
           field.m_bFloat == (type.GetBaseKind() == EBaseKind::Float) &&
           (!fieldClass || fieldClass->IsClass(type.GetName()));
}

} // namespace

// The base is built first, so GetName already works when the class info takes its name from it.
CStructVariableType::CStructVariableType(EBaseKind kind, const char* name, int size)
    : CBaseVariableType(kind, name, size), m_pClassInfo(MakeUnique<CClassInfo>(EMemoryTag::Toolkit, GetName()))
{
}

int CStructVariableType::ValueToString(const void* value, XStr& text) const
{
    if (!value)
        return xError;

    text = "( ";
    const CClassInfo::Properties& records = m_pClassInfo->GetOwnProperties();
    for (auto record = records.rbegin(); record != records.rend(); ++record)
    {
        text.Add(Va("%s %s = ", record->m_TypeText, record->m_pName));
        const CBaseVariableType* type = record->FindType();
        if (!type)
            return xError;
        if (record->IsPointer())
        {
            text = "void*";
            return xOK;
        }

        XStr member;
        const bool converted = type->ValueToString(record->GetValueIn(const_cast<void*>(value)), member) == xOK;
        text.Add(converted ? member.c_str() : "???");
        text.Add(',');
    }
    text.Add(')');
    return xOK;
}

int CStructVariableType::CheckIntegrity() const
{
    const CClassInfo::Properties& records = m_pClassInfo->GetOwnProperties();
    for (auto record = records.rbegin(); record != records.rend(); ++record)
    {
        if (const int result = CheckProperty(*record))
            return result;
    }
    return xOK;
}

int CStructVariableType::CheckProperty(const TPropertyInfoRec& record) const
{
    const CBaseVariableType* type = record.FindType();
    // An unknown type has to be caught before Fits, which takes the type by reference.
    if (!type)
    {
        return ReportFlaw(Va(u"В типе даттых '%s' отражденный от базового типа 'struct' зарегестрированное свойство "
                             u"'%s' имеет неопознанный тип данных '%s'.",
                             GetName(), record.m_pName, record.m_TypeText));
    }

    if (Fits(record, *type))
        return xOK;
    return ReportFlaw(
        Va(u"Property '%s' of Class '%s' does not fit its type '%s'.", record.m_pName, GetName(), record.m_TypeText));
}
