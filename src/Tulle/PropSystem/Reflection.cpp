#include "Tulle/PropSystem/Reflection.h"

#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/StructTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

namespace reflection
{

CClassInfo* AddStruct(const char* name, int size, ETypeName check, TSource source)
{
    if (!g_pTypesList)
        return nullptr;
    if (check == ETypeName::Checked && g_pTypesList->FindVariableType(name))
        ReportRunError(Va("can not register struct '%s' this name is already in use", name), source.m_pFile,
                       source.m_nLine);
    return g_pTypesList->Create<CStructVariableType>(name, size).GetClassInfoA();
}

CClassInfo* AddStruct(const char* name, int size, const char* parentName, CClassInfo::CastFn castToParent,
                      TSource source)
{
    if (!g_pTypesList)
        return nullptr;
    const CBaseVariableType* parentType = g_pTypesList->FindVariableType(parentName ? parentName : "");
    if (!parentType)
    {
        ReportRunError(Va("Error Registring Struct \"%s\"\nReason : Parent Struct \"%s\" not registred", name,
                          parentName ? parentName : ""),
                       source.m_pFile, source.m_nLine);
        return nullptr;
    }
    if (parentType->GetBaseKind() != EBaseKind::Struct || !parentType->GetClassInfoA())
    {
        ReportRunError(Va("Error Registring Struct \"%s\"\nReason : Parent Type \"%s\" not struct (%d, \"%s\")", name,
                          parentName, static_cast<int>(parentType->GetBaseKind()), parentType->GetBaseTypeName()),
                       source.m_pFile, source.m_nLine);
        return nullptr;
    }
    CClassInfo* info = AddStruct(name, size, ETypeName::Checked, source);
    if (info)
        info->SetParent(*parentType->GetClassInfoA(), castToParent);
    return info;
}

CClassInfo* AddClass(const char* name, int size, const char* parentName, CClassInfo::CastFn castToParent,
                     TSource source)
{
    if (!g_pTypesList)
        return nullptr;

    CClassInfo* parent = parentName ? g_pTypesList->FindClassInfo(parentName) : nullptr;
    if (parentName && !parent)
    {
        ReportRunError(Va("can not register class '%s' because parent class '%s' undefined", name, parentName),
                       source.m_pFile, source.m_nLine);
        return nullptr;
    }
    if (g_pTypesList->FindVariableType(name))
        ReportRunError(Va("can not register class '%s' this name is already in use", name), source.m_pFile,
                       source.m_nLine);

    CClassInfo* info = g_pTypesList->Create<CClassVariableType>(name, size).GetClassInfoA();
    if (parent)
        info->SetParent(*parent, castToParent);
    return info;
}

CBaseVariableType* AddPlainType(EBaseKind kind, const char* name, int size)
{
    if (!g_pTypesList)
        return nullptr;

    std::unique_ptr<CBaseVariableType> type = MakePlainType(kind);
    type->SetVariableType(name);
    type->SetSize(size);
    return &g_pTypesList->Add(std::move(type));
}

void AddMember(CBaseVariableType* enumOrSet, const char* name, int32_t value)
{
    if (auto* type = dynamic_cast<CNamedValuesType*>(enumOrSet))
        type->m_Members.AddEnum(name, value);
}

void* TField<void*>::Follow(void* field)
{
    const CObjectsList::Record* record = g_pObjectsList ? g_pObjectsList->FindInfoRecForObject(field) : nullptr;
    return record ? record->GetObjWithProps() : nullptr;
}

} // namespace reflection
