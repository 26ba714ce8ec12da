#pragma once

class CEventStringHandle;

/// The text blocks of event values. The pool owns them; a value holds one by its index.
class IArdexStringPool
{
public:
    /// Null when the pool is exhausted.
    virtual CEventStringHandle* Alloc() = 0;
    /// The index by which a value keeps a block that `Alloc` gave; never `NoHandle`.
    virtual int GetIndex(const CEventStringHandle* handle) = 0;
    /// The block of an index that has not been released; it keeps its text and capacity.
    virtual CEventStringHandle* Get(int index) = 0;
    /// Takes the block back; the index is not used again until `Alloc` hands it out.
    virtual void Release(int index) = 0;

protected:
    ~IArdexStringPool() = default;
};
