#pragma once

class CEventStringHandle;

/// The text blocks of event values. The pool owns them; a value holds one by its index.
class IArdexStringPool
{
public:
    /// Null when the pool is exhausted.
    virtual CEventStringHandle* Alloc() = 0;
    virtual int GetIndex(const CEventStringHandle* handle) = 0;
    virtual CEventStringHandle* Get(int index) = 0;
    virtual void Release(int index) = 0;

protected:
    ~IArdexStringPool() = default;
};
