#pragma once

#include "Tulle/PropSystem/Types/VariableType.h"
#include "shared/system/Memory.h"

#include <optional>

struct CEnumVariableTypeEnumRecord
{
    int32_t m_nValue = 0; ///< In a set, the member's mask.
    XStr m_Name;
};

/// Names and values may repeat; look-ups find the latest. A record stays in place until the next is added.
class CEnumsList
{
public:
    const CEnumVariableTypeEnumRecord* AddEnum(std::string_view name, int32_t value);
    const CEnumVariableTypeEnumRecord* FindItem(int32_t value) const;
    const CEnumVariableTypeEnumRecord* FindItem(std::string_view name) const;
    /// For a type whose members come from outside and are read anew.
    void Clear() { m_Items.clear(); }

    int Count() const { return static_cast<int>(m_Items.size()); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    auto rbegin() const { return m_Items.rbegin(); }
    auto rend() const { return m_Items.rend(); }

private:
    TaggedVector<CEnumVariableTypeEnumRecord, EMemoryTag::Toolkit> m_Items;
};

/// What enumerations and sets share: up to four bytes whose values go by name, and the form of their definition.
class CNamedValuesType : public CBaseVariableType
{
public:
    int CompliteFromInterpriter(CBaseInterpriter* reader) override;

    CEnumsList m_Members;

protected:
    using CBaseVariableType::CBaseVariableType;

    virtual int DefineMember(CBaseInterpriter& reader, const XStr& name, int number) = 0;
    virtual int ReadSeparator(CBaseInterpriter& reader) const = 0;
    /// The size of a definition that gives none.
    virtual int GetSizeFor(int lastIndex) const = 0;

private:
    int ReadMembers(CBaseInterpriter& reader);
};

class CEnumVariableType : public CNamedValuesType
{
public:
    CEnumVariableType() : CNamedValuesType(EBaseKind::Enum, "enum", sizeof(int32_t)) {}

    int ValueToString(const void* value, XStr& text) const override;
    /// Takes names only. A failure leaves the value.
    int StringToValue(const XStr& text, void* value) const override;
    int CheckIntegrity() const override;

private:
    int DefineMember(CBaseInterpriter& reader, const XStr& name, int number) override;
    int ReadSeparator(CBaseInterpriter& reader) const override;
    int GetSizeFor(int lastIndex) const override;
};

enum class ESetFieldMode : int32_t
{
    Toggle = -1,
    Clear = 0,
    Set = 1,
};

/// Written as "( first, second )".
class CSetVariableType : public CNamedValuesType
{
public:
    CSetVariableType() : CNamedValuesType(EBaseKind::Set, "set", 0) {}

    int ValueToString(const void* value, XStr& text) const override;
    /// Takes a number, or names that replace the value; after "+" they are added, after "-" removed.
    int StringToValue(const XStr& text, void* value) const override;
    int GetValueFromInterpriter(XStr& text, CBaseInterpriter* reader) const override;
    int CheckIntegrity() const override;

    /// 1 when the value has any bit of the member, else 0; -1 for an unknown member.
    int IsFieldSet(const char* name, const void* value) const;
    int SetField(const char* name, void* value, ESetFieldMode mode) const;

private:
    std::optional<uint32_t> FindMask(std::string_view name) const;
    std::optional<uint32_t> GatherMask(std::string_view names) const;

    int DefineMember(CBaseInterpriter& reader, const XStr& name, int number) override;
    int ReadSeparator(CBaseInterpriter& reader) const override;
    int GetSizeFor(int lastIndex) const override;
};
