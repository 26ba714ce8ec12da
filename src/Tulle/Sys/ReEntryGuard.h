#pragma once

#include <cstdint>

/// Holds a bit of a flags word while a step runs, so that the step, reached again from inside itself, knows to do
/// nothing. The bit is given back only by the guard that took it.
class TReEntryGuard
{
public:
    TReEntryGuard(uint32_t& flags, uint32_t bit) : m_Flags(flags), m_dwBit((flags & bit) ? 0 : bit)
    {
        m_Flags |= m_dwBit;
    }
    ~TReEntryGuard() { m_Flags &= ~m_dwBit; }
    TReEntryGuard(const TReEntryGuard&) = delete;
    TReEntryGuard& operator=(const TReEntryGuard&) = delete;

    /// False when the step is running already.
    [[nodiscard]] bool Entered() const { return m_dwBit != 0; }

private:
    uint32_t& m_Flags;
    uint32_t m_dwBit;
};
