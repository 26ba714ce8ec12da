#pragma once

/// The control codes that `IConsoleDevice::SendChar` understands.
enum class EConsoleKey : char16_t
{
    Copy = 0x03,
    Backspace = 0x08,
    Tab = 0x09,
    Enter = 0x0D,
    Home = 0x15,
    Paste = 0x16,
    End = 0x17,
    Left = 0x18, ///< also what Ctrl+X types, so with Ctrl held it cuts
    Right = 0x19,
    Up = 0x1A,
    Down = 0x1B,
    Delete = 0x1C,
    PageDown = 0x1D,
    PageUp = 0x1E,
    Insert = 0x1F,
};
