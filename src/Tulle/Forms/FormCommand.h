#pragma once

#include <cstdint>

namespace FormCommand
{
/// What a form's caption buttons and system-menu items stand for, carried in their `event_code`. One command has the
/// same code on a button and on an item.
enum ECode : int32_t
{
    Close = 0x35,
    Minimize = 0x36,
    Maximize = 0x37,
    Normalize = 0x38,
    Help = 0x39,
    Move = 0x3A,
    Resize = 0x3B,
};
} // namespace FormCommand
