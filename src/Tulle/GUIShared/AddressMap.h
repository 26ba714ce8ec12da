#pragma once

#include "shared/system/Memory.h"

#include <cstdint>
#include <utility>

/// A hash table from addresses, which are never null, to small values. It is one array, at most a quarter full, so that
/// a look-up usually reads one cache line.
template <class Value>
class TAddressMap
{
public:
    const Value* Find(const void* address) const
    {
        const TSlot& slot = m_Slots[SlotOf(address)];
        return slot.m_pAddress ? &slot.m_Value : nullptr;
    }

    /// The address must not be in the table.
    void Add(const void* address, Value value)
    {
        if (++m_nCount * 4 > m_Slots.size())
        {
            for (const TSlot& slot : std::exchange(m_Slots, Slots(2 * m_Slots.size())))
                Place(slot);
        }
        Place({address, value});
    }

    void Remove(const void* address)
    {
        size_t index = SlotOf(address);
        if (!m_Slots[index].m_pAddress)
            return;
        m_Slots[index] = {};
        --m_nCount;

        // Those that were placed behind it must not be cut off by the gap.
        for (index = Wrap(index + 1); m_Slots[index].m_pAddress; index = Wrap(index + 1))
            Place(std::exchange(m_Slots[index], {}));
    }

private:
    struct TSlot
    {
        const void* m_pAddress = nullptr;
        Value m_Value{};
    };
    using Slots = TaggedVector<TSlot, EMemoryTag::Toolkit>;

    size_t Wrap(size_t index) const { return index & (m_Slots.size() - 1); }

    /// The slot that holds the address, or the free one that would.
    size_t SlotOf(const void* address) const
    {
        // Mixed twice: once leaves the evenly spaced addresses of a heap in clusters.
        constexpr uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
        const uint64_t spread = reinterpret_cast<uintptr_t>(address) * GoldenRatio;
        const uint64_t hash = (spread ^ spread >> 32) * GoldenRatio >> 32;
        auto index = static_cast<size_t>(hash * m_Slots.size() >> 32);
        while (m_Slots[index].m_pAddress != address && m_Slots[index].m_pAddress)
            index = Wrap(index + 1);
        return index;
    }

    void Place(const TSlot& slot)
    {
        if (slot.m_pAddress)
            m_Slots[SlotOf(slot.m_pAddress)] = slot;
    }

    Slots m_Slots = Slots(16); ///< Always a power of two.
    size_t m_nCount = 0;
};

/// The addresses that a range holds, null left out, to be found without a walk through the range.
template <class Range>
TAddressMap<bool> AddressesIn(const Range& items)
{
    TAddressMap<bool> addresses;
    for (const void* item : items)
    {
        if (item && !addresses.Find(item))
            addresses.Add(item, true);
    }
    return addresses;
}
