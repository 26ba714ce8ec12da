#include "Tulle/PropSystem/PropertyPath.h"

#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

namespace
{

constexpr size_t NotFound = std::string_view::npos;

TPathEnd ResolveName(CClassInfo& info, void* object, std::string_view name)
{
    TPathEnd end{.m_Name = name, .m_pRecord = info.FindPropRecByPropName(name), .m_pClass = &info};
    if (!end.m_pRecord)
        return end;

    end.m_pType = end.m_pRecord->FindType();
    if (!end.m_pType)
        return {.m_eResult = EPathResult::UnknownType, .m_Name = name, .m_pRecord = end.m_pRecord};

    end.m_eResult = EPathResult::Found;
    end.m_pHolder = info.CastTo(object, end.m_pRecord->m_pOwner);
    end.m_pValue = end.m_pRecord->GetValueIn(end.m_pHolder);
    if (CClassInfo* members = end.m_pType->GetClassInfoA())
        end.m_pClass = members;
    return end;
}

} // namespace

TPathEnd ResolvePath(CClassInfo& root, void* object, std::string_view path)
{
    CObjWithProps* passed = root.CastTo<CObjWithProps>(object);
    for (CClassInfo* info = &root;;)
    {
        const size_t dot = path.find('.');
        TPathEnd end = ResolveName(*info, object, path.substr(0, dot));
        end.m_pObject = passed;
        if (!end || dot == NotFound)
            return end;

        if (object && !end.m_pValue)
            end.m_eResult = EPathResult::NullPointer;
        else if (!end.m_pType->GetClassInfoA())
            end.m_eResult = EPathResult::NotAStruct;
        if (!end)
            return end;

        info = end.m_pClass;
        object = end.m_pValue;
        if (CObjWithProps* part = info->CastTo<CObjWithProps>(object))
            passed = part;
        path.remove_prefix(dot + 1);
    }
}

void* ResolveHolder(CClassInfo& root, void* object, std::string_view prefix, const TPropertyInfoRec& record)
{
    if (prefix.empty())
        return root.CastTo(object, record.m_pOwner);
    const TPathEnd end = ResolvePath(root, object, prefix);
    return end && end.m_pType->GetClassInfoA() ? end.m_pClass->CastTo(end.m_pValue, record.m_pOwner) : nullptr;
}

bool LeadsToNewObject(CClassInfo& root, void* object, std::string_view path)
{
    const TPathEnd end = ResolvePath(root, object, path);
    if (!end || !end.m_pValue || root.CastTo(object, end.m_pClass) == end.m_pValue)
        return false;

    for (size_t dot = path.find('.'); dot != NotFound; dot = path.find('.', dot + 1))
    {
        const TPathEnd passed = ResolvePath(root, object, path.substr(0, dot));
        if (passed.m_pClass->CastTo(passed.m_pValue, end.m_pClass) == end.m_pValue)
            return false;
    }
    return true;
}

XStr JoinPath(std::string_view prefix, std::string_view name)
{
    XStr path(prefix);
    if (!prefix.empty())
        path.Add('.');
    path.Add(name);
    return path;
}

int ReportNullArgument(const char* where)
{
    ReportRunError(Va("Invalid (NULL) argument passed to function '%s'", where));
    return -1;
}

const CBaseVariableType* RequireType(const TPropertyInfoRec& record, const char* operation)
{
    const CBaseVariableType* type = record.FindType();
    if (!g_pTypesList)
        ReportRunError("Types List is NULL");
    else if (!type)
        ReportRunError(Va("Data type with name '%s' not identified. Called form %s", record.m_TypeText, operation));
    return type;
}
