#pragma once

// How a host describes types of its own, by offsets and callbacks. The names of properties and parents are not copied.
// A type enters the registry when its descriptor is released.

#include "Tulle/PropSystem/PropertyInfo.h"

#include <cstdint>

struct TxDescMgrStruct;

class IxClassDesc
{
public:
    virtual void RegProp(const char* name, const char* typeName, TPropertyTextFn getter, TPropertyTextFn setter,
                         int offset, TPropertyReadFn reader, TPropertyAddressFn getPtr, TPropertyHostFn firstHostFn,
                         TPropertyHostFn secondHostFn, uint32_t flags) = 0;
    virtual void RegProp(const char* name, const char* typeName, int offset, uint32_t flags) = 0;
    virtual void Release() = 0;
    /// The parent may be described later.
    virtual void SetParent(const char* parentName) = 0;
    virtual TxDescMgrStruct* GetMgrDesc() = 0;

protected:
    ~IxClassDesc() = default;
};

class IxEnumDesc
{
public:
    virtual void RegField(const char* name, uint32_t value) = 0;
    virtual void Release() = 0;

protected:
    ~IxEnumDesc() = default;
};

class IxSetDesc
{
public:
    virtual void RegField(const char* name, uint32_t mask) = 0;
    virtual void Release() = 0;

protected:
    ~IxSetDesc() = default;
};

class IxTypesStorage
{
public:
    /// The factory is copied, and may be null.
    virtual IxClassDesc* CreateClassDesc(const char* name, int size, const TxDescMgrStruct* factory) = 0;
    virtual IxEnumDesc* CreateEnumDesc(const char* name, int size) = 0;
    virtual IxSetDesc* CreateSetDesc(const char* name, int size) = 0;

protected:
    ~IxTypesStorage() = default;
};

class CxTypesStorage final : public IxTypesStorage
{
public:
    IxClassDesc* CreateClassDesc(const char* name, int size, const TxDescMgrStruct* factory) override;
    IxEnumDesc* CreateEnumDesc(const char* name, int size) override;
    IxSetDesc* CreateSetDesc(const char* name, int size) override;
};

extern constinit CxTypesStorage m_TypesStorage;
