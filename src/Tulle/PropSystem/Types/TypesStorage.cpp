/*
 * Turns a host's description of a class, enumeration or set into a registered type. Each create
 * call returns a descriptor on the heap that owns a new type; the host fills it through the
 * interface and then calls `Release`, which moves the type into `g_pTypesList` and deletes the
 * descriptor. Until then the registry does not hold the type, and afterwards the descriptor must
 * not be touched.
 */
#include "Tulle/PropSystem/Types/TypesStorage.h"

#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/StructTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "shared/system/Text.h"

// It has no state, and its constant initialization makes it usable from other files' static
// initializers.
constinit CxTypesStorage m_TypesStorage;

namespace
{

/// Holds a type until `Release` hands it to the registry.
template <class Interface, class Type>
class TxDesc : public Interface
{
public:
    explicit TxDesc(std::unique_ptr<Type> type) : m_pType(std::move(type)) {}
    // Virtual because `Release` deletes the derived object from this base; the interfaces' own
    // destructors are protected, so a host cannot delete a descriptor through them.
    virtual ~TxDesc() = default;

    void Release() override
    {
        // Without a registry the type stays here and dies with the descriptor.
        if (g_pTypesList)
            g_pTypesList->Add(std::move(m_pType));
        delete this;
    }

protected:
    std::unique_ptr<Type> m_pType;
};

class CxClassDesc final : public TxDesc<IxClassDesc, CClassVariableType>
{
public:
    CxClassDesc(const char* name, int size) : TxDesc(MakeUnique<CClassVariableType>(EMemoryTag::Toolkit, name, size)) {}

    void RegProp(const char* name, const char* typeName, TPropertyTextFn getter, TPropertyTextFn setter, int offset,
                 TPropertyReadFn reader, TPropertyAddressFn getPtr, TPropertyHostFn firstHostFn,
                 TPropertyHostFn secondHostFn, uint32_t flags) override
    {
        // Getter and setter share one type, so swapping them would compile; the designators keep
        // the pairs right although the record orders them differently from the parameters.
        m_pType->GetClassInfoA()->RegisterProperty({.m_pName = name,
                                                    .m_TypeText = typeName,
                                                    .m_dwFlags = TPropertyFlags::FromBits(flags),
                                                    .m_nOffset = offset,
                                                    .m_pfnSetter = setter,
                                                    .m_pfnReader = reader,
                                                    .m_pfnGetter = getter,
                                                    .m_pfnGetPtr = getPtr,
                                                    .m_pfnHost = {firstHostFn, secondHostFn}});
    }

    void RegProp(const char* name, const char* typeName, int offset, uint32_t flags) override
    {
        RegProp(name, typeName, nullptr, nullptr, offset, nullptr, nullptr, nullptr, nullptr, flags);
    }

    void SetParent(const char* parentName) override { m_pType->GetClassInfoA()->SetParentName(parentName); }
    TxDescMgrStruct* GetMgrDesc() override { return m_pType->GetMgrDesc(); }
};

template <class Interface, class Type>
class TxMembersDesc final : public TxDesc<Interface, Type>
{
public:
    TxMembersDesc(const char* name, int size) : TxDesc<Interface, Type>(MakeUnique<Type>(EMemoryTag::Toolkit))
    {
        // The name must be in place before `Release`, since the registry's key views the type's
        // own text.
        this->m_pType->SetVariableType(ViewOf(name));
        this->m_pType->SetSize(size);
    }

    void RegField(const char* name, uint32_t value) override
    {
        // The cast keeps the bits: a set's mask 0x80000000 is stored as -2147483648.
        this->m_pType->m_Members.AddEnum(ViewOf(name), static_cast<int32_t>(value));
    }
};

using CxEnumDesc = TxMembersDesc<IxEnumDesc, CEnumVariableType>;
using CxSetDesc = TxMembersDesc<IxSetDesc, CSetVariableType>;

} // namespace

IxClassDesc* CxTypesStorage::CreateClassDesc(const char* name, int size, const TxDescMgrStruct* factory)
{
    IxClassDesc* descriptor = new (EMemoryTag::Toolkit) CxClassDesc(name, size);
    if (factory)
        *descriptor->GetMgrDesc() = *factory;
    return descriptor;
}

IxEnumDesc* CxTypesStorage::CreateEnumDesc(const char* name, int size)
{
    return new (EMemoryTag::Toolkit) CxEnumDesc(name, size);
}

IxSetDesc* CxTypesStorage::CreateSetDesc(const char* name, int size)
{
    return new (EMemoryTag::Toolkit) CxSetDesc(name, size);
}
