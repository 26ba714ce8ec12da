#pragma once

#include "Tulle/GUIShared/Str.h"

#include <cstdint>
#include <string_view>

class CBaseInterpriter;
class CClassInfo;

enum class EBaseKind : int32_t
{
    Unknown = 0,
    Int = 1,
    Float = 2,
    Enum = 3,
    Set = 4,
    Pointer = 5,
    Struct = 6,
    Class = 7,
    String = 8,
    Array = 9,
    Operator = 31,
};

/// What a property can hold: how such a value is stored, compared, and written and read as text. An operation returns
/// 0, or -1 for what it cannot do, or the failure of the script's reader.
class CBaseVariableType
{
public:
    CBaseVariableType() = default;
    CBaseVariableType(const CBaseVariableType&) = delete;
    CBaseVariableType& operator=(const CBaseVariableType&) = delete;
    virtual ~CBaseVariableType() = default;

    const XStr& GetName() const { return m_Name; }
    /// Names the type, before it enters the registry.
    void SetVariableType(std::string_view name) { m_Name = name; }
    int GetSize() const { return m_nSize; }
    void SetSize(int size) { m_nSize = size; }
    EBaseKind GetBaseKind() const { return m_eKind; }
    const char* GetBaseTypeName() const { return GetBaseTypeName(m_eKind); }
    static const char* GetBaseTypeName(EBaseKind kind);
    /// The members of a structure or class; null for every other type.
    virtual CClassInfo* GetClassInfoA() const { return nullptr; }

    virtual int ValueToString(const void* value, XStr& text) const;
    virtual int StringToValue(const XStr& text, void* value) const;
    /// The value as a script holds it: a string stands in double quotes, and so cannot contain one.
    int ValueToScript(const void* value, XStr& text) const;
    /// Takes the text of one value from a script, for `StringToValue`.
    virtual int GetValueFromInterpriter(XStr& text, CBaseInterpriter* reader) const;
    /// 1 for equal values, 0 for others, -1 when one is missing.
    virtual int Compare(const void* a, const void* b) const;

    /// Makes a value that is zero, empty or freshly constructed.
    void AllocateVariable(void*& value) const { LowAllocateVariable(value); }
    void FreeVariable(void*& value) const;
    /// Makes a missing target; frees the target when there is no source.
    int CopyVariable(void*& target, const void* source) const;

    /// Reads the rest of the type's definition from a types file.
    virtual int CompliteFromInterpriter(CBaseInterpriter* reader);
    /// Reports a definition that cannot work.
    virtual int CheckIntegrity() const { return 0; }
    virtual int GetMemUsed() const { return sizeof *this; }

protected:
    CBaseVariableType(EBaseKind kind, const char* name, int size);

    virtual void LowAllocateVariable(void*& value) const;
    virtual void LowFreeVariable(void*& value) const;
    virtual int LowCopyVariable(void* target, const void* source) const;

    /// A plain value of up to eight bytes, widened with zeros. Both touch only the value's own bytes.
    uint64_t LoadBits(const void* value) const;
    void StoreBits(void* value, uint64_t bits) const;
    /// What a value keeps of the bits when it is stored.
    uint64_t CutToSize(uint64_t bits) const;
    /// Reads the size of a definition, which must lie in the given range.
    int ReadSize(CBaseInterpriter& reader, int least, int most);
    /// Raises the run error of a failed integrity check and returns -1.
    static int ReportFlaw(const char16_t* message, const char* file = __builtin_FILE(), int line = __builtin_LINE());

private:
    XStr m_Name = "uncknown";
    int m_nSize = 0;
    EBaseKind m_eKind = EBaseKind::Unknown;
};

class CPointerVariable : public CBaseVariableType
{
public:
    CPointerVariable() : CPointerVariable(EBaseKind::Pointer, "pointer") {}

protected:
    CPointerVariable(EBaseKind kind, const char* name) : CBaseVariableType(kind, name, sizeof(void*)) {}
};

class CPClassVariable : public CPointerVariable
{
public:
    CPClassVariable() : CPointerVariable(EBaseKind::Class, "pClass") {}
};
