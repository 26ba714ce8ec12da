#pragma once

#include "shared/system/Flags.h"

#include <cstdint>

/// The keys and buttons that the menus know.
enum class EMenuKey : uint32_t
{
    Escape = 0x01,
    Up = 0x02,
    Down = 0x04,
    Accept = 0x08, ///< Enter or Space
    LeftButton = 0x10,
    RightButton = 0x20,
    Other = 0x40, ///< some key, while none of the named ones is down
    Console = 0x80,
};

using TMenuKeys = TFlags<EMenuKey>;

/// The keys of this frame beside those of the last.
struct TKeyState
{
    bool IsHeld(EMenuKey key) const { return m_Previous.Has(key) && m_Current.Has(key); }
    bool WasPressed(EMenuKey key) const { return !m_Previous.Has(key) && m_Current.Has(key); }
    bool WasReleased(EMenuKey key) const { return m_Previous.Has(key) && !m_Current.Has(key); }

    TMenuKeys m_Previous;
    TMenuKeys m_Current;
};
