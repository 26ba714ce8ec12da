#pragma once

#include "shared/system/Memory.h"

#include <cstdint>
#include <memory>

/// A growable set of bits that knows how many are set.
class CVKLBitArray
{
public:
    explicit constexpr CVKLBitArray(EMemoryTag tag) : m_eTag(tag) {}
    CVKLBitArray(int bits, EMemoryTag tag);

    /// Starts afresh with `bits` clear bits.
    void Init(int bits);
    /// Keeps the bits that still fit. Shrinking keeps the storage.
    void Resize(int bits);
    /// Releases the storage.
    void Destroy();
    void ClearAll();

    /// Setting a bit beyond the end grows the set.
    void Set(int index, bool value = true);
    bool Test(int index) const
    {
        return index >= 0 && index < m_nBits && (m_pWords[index / WordBits] >> index % WordBits & 1) != 0;
    }

    /// The lowest set bit at or above `from`, or -1.
    int FindSet(int from) const;
    /// The lowest clear bit, or -1.
    int FindClear() const;

    int Size() const { return m_nBits; }
    int CountSet() const { return m_nSet; }

private:
    static constexpr int WordBits = 32;

    std::unique_ptr<uint32_t[]> m_pWords; ///< Every bit from m_nBits on is clear.
    int m_nWords = 0;
    int m_nBits = 0;
    int m_nSet = 0;
    EMemoryTag m_eTag;
};
