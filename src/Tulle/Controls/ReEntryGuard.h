#pragma once

#include <cstdint>

/// Holds a bit of a flags word set for its lifetime, so that handlers which update each other's controls do not run
/// again inside their own update. `Entered()` is false when the bit was set already, and the guard then leaves it.
class TReEntryGuard
{
public:
    TReEntryGuard(uint32_t& flags, uint32_t bit) : m_Flags(flags), m_nBit(bit), m_bEntered(!(flags & bit))
    {
        if (m_bEntered)
            m_Flags |= m_nBit;
    }
    ~TReEntryGuard()
    {
        if (m_bEntered)
            m_Flags &= ~m_nBit;
    }
    TReEntryGuard(const TReEntryGuard&) = delete;
    TReEntryGuard& operator=(const TReEntryGuard&) = delete;

    [[nodiscard]] bool Entered() const { return m_bEntered; }

private:
    uint32_t& m_Flags;
    uint32_t m_nBit;
    bool m_bEntered;
};
