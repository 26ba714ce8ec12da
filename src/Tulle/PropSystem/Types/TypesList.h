#pragma once

#include "Tulle/GUIShared/TaggedContainers.h"
#include "Tulle/PropSystem/Types/VariableType.h"

#include <memory>
#include <string_view>

/// Owns every type and class, in the order of registration. A later type hides an earlier one of the same name.
class CBaseVariableTypesList
{
public:
    ~CBaseVariableTypesList();

    template <class Type>
    Type& Add(std::unique_ptr<Type> type)
    {
        Type& added = *type;
        m_Types.push_back(std::move(type));
        Index(added);
        return added;
    }

    template <class Type, class... Args>
    Type& Create(Args&&... args)
    {
        return Add(MakeUnique<Type>(EMemoryTag::Toolkit, std::forward<Args>(args)...));
    }

    void UnRegisterType(std::string_view name);

    /// The name counts up to its first "*", so a pointer finds the type that it points to.
    CBaseVariableType* FindVariableType(std::string_view name) const;
    CClassInfo* FindClassInfo(std::string_view name) const;

    /// Reports every type that cannot work; -1 if there was one.
    int CheckIntegrity() const;

    int Count() const { return static_cast<int>(m_Types.size()); }
    auto begin() const { return m_Types.begin(); }
    auto end() const { return m_Types.end(); }

private:
    void Index(CBaseVariableType& type);

    TaggedVector<std::unique_ptr<CBaseVariableType>, EMemoryTag::Toolkit> m_Types;
    ToolkitHashMap<std::string_view, CBaseVariableType*> m_ByName; ///< The keys are the types' own texts.
};

inline constinit std::unique_ptr<CBaseVariableTypesList> g_pTypesList;

/// An unnamed integer, enumeration or set type; null for any other kind.
std::unique_ptr<CBaseVariableType> MakePlainType(EBaseKind kind);

/// Makes the registry, with the built-in types, and the empty table of value editors.
void RegisterBaseTypes();
void UnRegisterBaseTypes();
