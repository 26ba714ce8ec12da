/*
 * Reads and writes the properties of one object in three forms: as text, as a variable of the
 * property's type, and from a script. Calls that give a path pass it on to the class info, while
 * the variable calls look up a single name with RequireProperty and go on with its record. Calls
 * that give a record work on the part of the object that GetHolder finds for it. A missing record,
 * type or class info ends in an error code, and most of these cases also report a run error.
 */
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/PropertyPath.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "shared/system/RunError.h"

namespace
{

// Gives null when the record or its type is missing, so callers can test the result alone before
// they use the record.
const CBaseVariableType* RequireTypeToSet(const TPropertyInfoRec* record)
{
    if (!record)
        ReportNullArgument("Set Property Value, PropInfo");
    return record ? RequireType(*record, SettingValue) : nullptr;
}

} // namespace

// A record describes its value relative to the class that declared it, `m_pOwner`. That base may
// lie at another address than the whole object, so the instance is cast before an offset or
// accessor is applied.
void* CObjWithProps::GetHolder(const TPropertyInfoRec& record)
{
    const CClassInfo* info = GetClassInfoA();
    return info ? info->CastTo(GetInstance(), record.m_pOwner) : nullptr;
}

// The two reports use different names: `caller` appears when there is no class info, `operation`
// when the property is not found.
const TPropertyInfoRec* CObjWithProps::RequireProperty(std::string_view name, const char* caller,
                                                       const char* operation) const
{
    const CClassInfo* info = GetClassInfoA();
    const TPropertyInfoRec* record = info ? info->FindPropRecByPropName(name) : nullptr;
    if (!info)
        ReportRunError(Va("Class Information Unaviable. Called from %s", caller));
    else if (!record)
        ReportRunError(Va("Property '%s' not found in class '%s', called from '%s'", name, info->GetName(), operation));
    return record;
}

int CObjWithProps::SetPropertyValue(const TPropertyInfoRec* record, const XStr& text)
{
    if (!RequireTypeToSet(record))
        return xError;
    const int result = record->SetValueIn(GetHolder(*record), text);
    // Runs whatever the result was, so an override cannot take the call as proof that the value
    // changed.
    PropertyWritten();
    return result;
}

// The class info walks the path from the instance, so a dotted path such as "caption.font.name"
// works here, while the variable overloads take a single name.
int CObjWithProps::SetPropertyValue(std::string_view path, const XStr& text)
{
    CClassInfo* info = GetClassInfoA();
    return info ? info->SetPropertyValue(GetInstance(), path, text) : xError;
}

int CObjWithProps::GetPropertyValue(const TPropertyInfoRec* record, XStr& text)
{
    if (!record)
        return ReportNullArgument(GettingValue);
    const CClassInfo* info = GetClassInfoA();
    return info ? info->GetPropertyValue(GetInstance(), record, text) : xError;
}

int CObjWithProps::GetPropertyValue(std::string_view path, XStr& text)
{
    CClassInfo* info = GetClassInfoA();
    return info ? info->GetPropertyValue(GetInstance(), path, text) : xError;
}

// Fails in every case. The report below is made only for a record whose type was found.
int CObjWithProps::SetPropertyValue(const TPropertyInfoRec* record, void*)
{
    if (RequireTypeToSet(record))
        ReportRunError("not supported");
    return xError;
}

int CObjWithProps::SetPropertyValue(std::string_view name, void* value)
{
    const TPropertyInfoRec* record = RequireProperty(name, "Set Property", SettingValue);
    return record ? SetPropertyValue(record, value) : xError;
}

// `value` must point to a variable of the property's own type, as a void pointer gives no way to
// check it. The type copies the value into it.
int CObjWithProps::GetPropertyValue(const TPropertyInfoRec* record, void* value)
{
    if (!record || !value)
        return ReportNullArgument(GettingValue);
    const CBaseVariableType* type = RequireType(*record, GettingValue);
    const void* source = record->GetValueIn(GetHolder(*record));
    return type && source ? type->CopyVariable(value, source) : xError;
}

int CObjWithProps::GetPropertyValue(std::string_view name, void* value)
{
    const TPropertyInfoRec* record = RequireProperty(name, GettingValue, GettingValue);
    return record ? GetPropertyValue(record, value) : xError;
}

// Reads the path and then the value, so the cursor must stand before the path. ReadLine puts its
// word back for this reason.
int CObjWithProps::SetPropertyValue(CBaseInterpriter* in)
{
    CClassInfo* info = GetClassInfoA();
    return info && in ? info->ReadPropertyValue(GetInstance(), *in) : xError;
}

// Here the path has already been read and the cursor stands at the value.
int CObjWithProps::SetPropertyValue(const TPropertyInfoRec* record, CBaseInterpriter* in)
{
    if (!in)
        return ReportNullArgument("Set Property Value, pBI");
    const CBaseVariableType* type = RequireTypeToSet(record);
    if (!type)
        return xError;

    // Without a reader of its own, the property's type takes the value from the script as text.
    // The text overload then stores it, so the property's setter and PropertyWritten take part as
    // for any other text. When the type cannot read it, nothing is set.
    if (!record->m_pfnReader)
    {
        XStr text;
        const int result = type->GetValueFromInterpriter(text, in);
        return result == xOK ? SetPropertyValue(record, text) : result;
    }

    // The scratch variable belongs to this call. The type that allocated it also frees it, after
    // the last use.
    void* scratch = nullptr;
    type->AllocateVariable(scratch);
    record->m_pfnReader(GetHolder(*record), record, in, scratch);
    const int result = SetPropertyValue(record, scratch);
    type->FreeVariable(scratch);
    return result;
}

// An object is written whole, through WritePropertys; a single value cannot be written to an interpreter.
int CObjWithProps::GetPropertyValue(CBaseInterpriter*)
{
    ReportRunError("Get property Value NOT IMPLEMENTED");
    return xError;
}

int CObjWithProps::GetPropertyValue(const TPropertyInfoRec*, CBaseInterpriter* out)
{
    return GetPropertyValue(out);
}
