#include "shared/system/VKLBitArr.h"

#include <algorithm>
#include <bit>

CVKLBitArray::CVKLBitArray(int bits, EMemoryTag tag) : m_eTag(tag)
{
    Init(bits);
}

void CVKLBitArray::Init(int bits)
{
    Destroy();
    Resize(bits);
}

void CVKLBitArray::Resize(int bits)
{
    bits = std::max(bits, 0);
    for (int dropped = FindSet(bits); dropped >= 0; dropped = FindSet(dropped))
        Set(dropped, false);

    const int words = bits / WordBits + 1;
    if (words > m_nWords)
    {
        std::unique_ptr<uint32_t[]> storage = MakeUniqueArray<uint32_t>(m_eTag, static_cast<size_t>(words));
        std::copy_n(m_pWords.get(), m_nWords, storage.get());
        m_pWords = std::move(storage);
        m_nWords = words;
    }
    m_nBits = bits;
}

void CVKLBitArray::Destroy()
{
    m_pWords.reset();
    m_nWords = m_nBits = m_nSet = 0;
}

void CVKLBitArray::ClearAll()
{
    std::fill_n(m_pWords.get(), m_nWords, 0);
    m_nSet = 0;
}

void CVKLBitArray::Set(int index, bool value)
{
    if (index >= m_nBits)
        Resize(index + 1);
    if (index < 0 || Test(index) == value)
        return;
    m_pWords[index / WordBits] ^= 1u << index % WordBits;
    m_nSet += value ? 1 : -1;
}

int CVKLBitArray::FindSet(int from) const
{
    for (int bit = std::max(from, 0); bit < m_nBits; bit += WordBits - bit % WordBits)
    {
        if (const uint32_t rest = m_pWords[bit / WordBits] >> bit % WordBits)
            return bit + std::countr_zero(rest);
    }
    return -1;
}

int CVKLBitArray::FindClear() const
{
    for (int bit = 0; bit < m_nBits; bit += WordBits)
    {
        const int run = std::countr_one(m_pWords[bit / WordBits]);
        if (run < WordBits)
            return bit + run < m_nBits ? bit + run : -1;
    }
    return -1;
}
