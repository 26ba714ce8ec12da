#pragma once

// What the operations on properties share: the way along a dotted path, and their run errors.

#include "Tulle/PropSystem/PropertyInfo.h"

#include <string_view>

class CObjWithProps;

enum class EPathResult
{
    Found,
    UnknownName,
    UnknownType,
    NullPointer,
    NotAStruct,
};

/// Where a path has led: to its last name, or to the one at which it failed.
struct TPathEnd
{
    explicit operator bool() const { return m_eResult == EPathResult::Found; }

    EPathResult m_eResult = EPathResult::UnknownName;
    std::string_view m_Name;
    const TPropertyInfoRec* m_pRecord = nullptr;
    const CBaseVariableType* m_pType = nullptr;
    CClassInfo* m_pClass = nullptr; ///< Of the property if it has members, else the one that holds it.
    void* m_pHolder = nullptr;
    void* m_pValue = nullptr;
    /// The innermost object with properties that the path passed into, through the pointers to its parts: the one
    /// whose value it names.
    CObjWithProps* m_pObject = nullptr;
};

/// Without an object, only the classes are followed.
TPathEnd ResolvePath(CClassInfo& root, void* object, std::string_view path);
/// The holder of a property: the sub-object that `prefix` names, or the object itself for an empty one.
void* ResolveHolder(CClassInfo& root, void* object, std::string_view prefix, const TPropertyInfoRec& record);
/// Whether the path leads to a sub-object that it has not already passed through.
bool LeadsToNewObject(CClassInfo& root, void* object, std::string_view path);
XStr JoinPath(std::string_view prefix, std::string_view name);

constexpr const char* GettingValue = "Get Property Value";
constexpr const char* SettingValue = "Set Property Value";

/// Reports that an argument is missing and returns -1.
int ReportNullArgument(const char* where);
/// The property's type; a run error on behalf of `operation` when it has none.
const CBaseVariableType* RequireType(const TPropertyInfoRec& record, const char* operation);
