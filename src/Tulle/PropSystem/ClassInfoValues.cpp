#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/PropertyPath.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "shared/system/RunError.h"

namespace
{

void ReportBadPath(const TPathEnd& end, CBaseInterpriter& in)
{
    if (end.m_eResult == EPathResult::UnknownName)
        in.SendMessageA(EMessageLevel::TextError, xError, "can't find property '%s'", end.m_Name);
    else if (end.m_eResult == EPathResult::UnknownType)
        RequireType(*end.m_pRecord, SettingValue);
    else if (end.m_eResult == EPathResult::NotAStruct)
        ReportRunError(Va("invalid ardesation '%s' not a class or struct", end.m_Name));
}

/// Lists every value that can be reached from one object, a line each. Unlike the object-state text, whose lines end
/// in CR LF, these end in a line feed alone.
struct TPropertyLister
{
    int List(const CClassInfo& members, const XStr& path) const
    {
        return members.ForEachProperty([&](const TPropertyInfoRec& record) {
            const CBaseVariableType* type = record.FindType();
            if (!type)
                return 0;

            const XStr member = JoinPath(path, record.m_pName);
            if (const CClassInfo* nested = type->GetClassInfoA())
                return LeadsToNewObject(root, object, member) ? List(*nested, member) : 0;

            const void* value = record.GetValueIn(ResolveHolder(root, object, path, record));
            if (XStr text; value && type->ValueToScript(value, text) == xOK)
                out.InsertLine({JoinPath(prefix, member), "\t\t", text}, "\n");
            return 0;
        });
    }

    CClassInfo& root;
    void* object;
    CBaseInterpriter& out;
    std::string_view prefix;
};

/// Tells the object whose value was written of the change; a record or a struct hears nothing.
int Written(CObjWithProps* written, int result)
{
    if (written)
        written->PropertyWritten();
    return result;
}

} // namespace

void* CClassInfo::GetPropVarPtr(void* object, const TPropertyInfoRec* record) const
{
    return record ? record->GetValueIn(GetHolder(object, *record)) : nullptr;
}

void* CClassInfo::GetPropVarPtr(void* object, std::string_view name) const
{
    return GetPropVarPtr(object, FindPropRecByPropName(name));
}

const TPropertyInfoRec* CClassInfo::FindPropRecByPropNameRecursive(std::string_view path, CClassInfo** reached)
{
    const TPathEnd end = ResolvePath(*this, nullptr, path);
    if (reached)
        *reached = end.m_pClass;
    return end ? end.m_pRecord : nullptr;
}

void* CClassInfo::GetPropVarPtrRecursive(void* object, std::string_view path, CClassInfo** reached)
{
    const TPathEnd end = ResolvePath(*this, object, path);
    if (reached)
        *reached = end.m_pClass;
    return end ? end.m_pValue : nullptr;
}

int CClassInfo::GetPropertyValue(void* object, const TPropertyInfoRec* record, XStr& text) const
{
    if (!object)
        return ReportNullArgument("Get Property Value, pObject");
    if (!record)
        return ReportNullArgument("Get Property Value, pPropInfo");
    const CBaseVariableType* type = RequireType(*record, GettingValue);
    if (!type)
        return xError;

    if (!record->IsPointer())
        return record->GetValueTextIn(GetHolder(object, *record), *type, text);
    text = record->m_TypeText;
    return xOK;
}

int CClassInfo::SetPropertyValue(void* object, const TPropertyInfoRec* record, const XStr& text) const
{
    return record ? Written(CastTo<CObjWithProps>(object), record->SetValueIn(GetHolder(object, *record), text))
                  : xError;
}

int CClassInfo::GetPropertyValue(void* object, std::string_view path, XStr& text)
{
    const TPathEnd end = ResolvePath(*this, object, path);
    return end ? end.m_pRecord->GetValueTextIn(end.m_pHolder, *end.m_pType, text) : xError;
}

int CClassInfo::SetPropertyValue(void* object, std::string_view path, const XStr& text)
{
    const TPathEnd end = ResolvePath(*this, object, path);
    return end && end.m_pValue ? Written(end.m_pObject, end.m_pRecord->SetValueIn(end.m_pHolder, text)) : xError;
}

int CClassInfo::ReadPropertyValue(void* object, CBaseInterpriter& in)
{
    XStr path;
    if (const int result = in.GetWordKeeping(path, "."))
        return result;

    const TPathEnd end = ResolvePath(*this, object, path);
    if (!end || !end.m_pHolder)
    {
        ReportBadPath(end, in);
        return xError;
    }
    if (end.m_pRecord->m_pfnReader)
        return Written(end.m_pObject, end.m_pRecord->m_pfnReader(end.m_pHolder, end.m_pRecord, &in, end.m_pHolder));

    XStr text;
    if (const int result = end.m_pType->GetValueFromInterpriter(text, &in))
        return result;
    return Written(end.m_pObject, end.m_pRecord->SetValueIn(end.m_pHolder, text));
}

int CClassInfo::WritePropertys(void* object, CBaseInterpriter& out, std::string_view prefix)
{
    return TPropertyLister{*this, object, out, prefix}.List(*this, {});
}
