#pragma once

#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/VariableType.h"

#include <memory>

/// A type whose values have properties. It owns their description, which starts empty. Values cannot be copied.
class CStructVariableType : public CBaseVariableType
{
public:
    explicit CStructVariableType(const char* name = "struct", int size = 0)
        : CStructVariableType(EBaseKind::Struct, name, size)
    {
    }

    CClassInfo* GetClassInfoA() const override { return m_pClassInfo.get(); }
    TxDescMgrStruct* GetMgrDesc() const { return &m_pClassInfo->m_MgrDesc; }

    /// A text to look at; it cannot be read back.
    int ValueToString(const void* value, XStr& text) const override;
    /// Every property must name a registered type, and one that fits its field.
    int CheckIntegrity() const override;
    int GetMemUsed() const override { return static_cast<int>(sizeof *this + m_pClassInfo->GetMemUsed()); }

protected:
    CStructVariableType(EBaseKind kind, const char* name, int size);

    void LowAllocateVariable(void*& value) const override { value = m_pClassInfo->NewInstance(); }
    void LowFreeVariable(void*& value) const override { m_pClassInfo->FreeInstance(value); }
    int LowCopyVariable(void*, const void*) const override { return -1; }

private:
    int CheckProperty(const TPropertyInfoRec& record) const;

    std::unique_ptr<CClassInfo> m_pClassInfo;
};

class CClassVariableType : public CStructVariableType
{
public:
    explicit CClassVariableType(const char* name = "class", int size = 0)
        : CStructVariableType(EBaseKind::Class, name, size)
    {
    }
};
