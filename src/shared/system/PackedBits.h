#pragma once

// Messages and effect parameters often carry several small numbers in one field of 32 bits.

#include <cstdint>

constexpr int LowWord(uint32_t bits)
{
    return static_cast<int>(bits & 0xFFFF);
}

constexpr int HighWord(uint32_t bits)
{
    return static_cast<int>(bits >> 16);
}

constexpr int LowByte(uint32_t bits)
{
    return static_cast<int>(bits & 0xFF);
}

constexpr int SecondByte(uint32_t bits)
{
    return static_cast<int>(bits >> 8 & 0xFF);
}
