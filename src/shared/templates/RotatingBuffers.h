#pragma once

#include <cstddef>
#include <span>

/// Storage for short-lived results: a buffer is reused after Count further ones have been taken.
template <class Char, size_t Count, size_t Size>
class TRotatingBuffers
{
public:
    constexpr std::span<Char, Size> Next()
    {
        m_nCurrent = (m_nCurrent + 1) % Count;
        return m_Buffers[m_nCurrent];
    }

private:
    Char m_Buffers[Count][Size]{};
    size_t m_nCurrent = 0;
};
