/*
 * Owns the registered types in a vector and finds them by name through a map whose keys view the
 * names inside those types. The two must therefore change together: adding a type indexes it, and
 * removing one rebuilds the map before the type is destroyed. The global registry and the table of
 * value editors are made and torn down as a pair.
 */
#include "Tulle/PropSystem/Types/TypesList.h"

#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/NumberTypes.h"
#include "Tulle/PropSystem/Types/StringTypes.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "shared/system/RunError.h"

// The default objects go first: their destructors may ask for any class.
CBaseVariableTypesList::~CBaseVariableTypesList()
{
    for (const auto& type : m_Types)
    {
        if (CClassInfo* info = type->GetClassInfoA())
            info->FreeDefaultObject();
    }
}

void CBaseVariableTypesList::Index(CBaseVariableType& type)
{
    // For a repeated name this replaces the value but keeps the old key, which still views the
    // earlier type's text, so the earlier type must outlive the entry.
    m_ByName.insert_or_assign(type.GetName().View(), &type);
}

void CBaseVariableTypesList::UnRegisterType(std::string_view name)
{
    const CBaseVariableType* leaving = FindVariableType(name);
    if (!leaving)
    {
        ReportRunError("Not registerd");
        return;
    }

    const CClassInfo* leavingClass = leaving->GetClassInfoA();
    // A full rebuild brings back a type that the leaving one hid: with two types named "x",
    // removing "x" drops the later one and makes the earlier one findable again.
    m_ByName.clear();
    for (const auto& type : m_Types)
    {
        if (type.get() != leaving)
            Index(*type);
        if (CClassInfo* info = type->GetClassInfoA())
            info->ForgetParent(leavingClass);
    }
    // Destroyed last, because the loop still needs its address and its class description.
    std::erase_if(m_Types, [&](const auto& type) { return type.get() == leaving; });
}

CBaseVariableType* CBaseVariableTypesList::FindVariableType(std::string_view name) const
{
    // Without a "*" `find` gives npos and the whole name counts; "TItem**" is cut to "TItem".
    const auto found = m_ByName.find(name.substr(0, name.find('*')));
    return found == m_ByName.end() ? nullptr : found->second;
}

CClassInfo* CBaseVariableTypesList::FindClassInfo(std::string_view name) const
{
    const CBaseVariableType* type = FindVariableType(name);
    return type ? type->GetClassInfoA() : nullptr;
}

int CBaseVariableTypesList::CheckIntegrity() const
{
    int result = xOK;
    for (auto type = m_Types.rbegin(); type != m_Types.rend(); ++type)
    {
        if ((*type)->CheckIntegrity() != xOK)
            result = xError;
    }
    return result;
}

std::unique_ptr<CBaseVariableType> MakePlainType(EBaseKind kind)
{
    switch (kind)
    {
    case EBaseKind::Int:
        return MakeUnique<CIntVariableType>(EMemoryTag::Toolkit);
    case EBaseKind::Enum:
        return MakeUnique<CEnumVariableType>(EMemoryTag::Toolkit);
    case EBaseKind::Set:
        return MakeUnique<CSetVariableType>(EMemoryTag::Toolkit);
    default:
        return nullptr;
    }
}

void RegisterBaseTypes()
{
    g_pTypesList = MakeUnique<CBaseVariableTypesList>(EMemoryTag::Toolkit);
    g_pRegistredVarEditorControls = MakeUnique<CRegistredVarEditorControls>(EMemoryTag::Toolkit);

    CBaseVariableTypesList& types = *g_pTypesList;
    types.Create<CstrVariableType>();
    types.Create<CFileNameVariableType>();
    types.Create<CImageFileNameVariableType>();
    types.Create<CColorVariableType>();
    types.Create<CFloatVariableType>();
    types.Create<CIntVariableType>("word", 2, false);
    types.Create<CIntVariableType>("dword", 4, false);
    types.Create<CIntVariableType>("TInt64", 8, true);
    types.Create<CIntVariableType>("int", 4, true);
    types.Create<CIntVariableType>("TEventCode", 4, true);
    types.Create<CBoolVariableType>();
}

void UnRegisterBaseTypes()
{
    // The registry goes first, so the editor table still exists while the default objects are
    // freed.
    g_pTypesList.reset();
    g_pRegistredVarEditorControls.reset();
}
