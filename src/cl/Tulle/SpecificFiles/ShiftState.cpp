#include "cl/Tulle/SpecificFiles/ShiftState.h"

#include "shared/engine/Input.h"
#include "shared/engine/Main.h"

namespace ShiftState
{
namespace
{

/// A key that the word carries: its own bit, and the bit for either side.
struct TShiftKey
{
    EKey key;
    uint32_t bit;
    uint32_t either;
};

/// In the order in which the engine is asked.
constexpr TShiftKey ShiftKeys[] = {
    {EKey::MouseLeft, 0x1, 0},
    {EKey::MouseRight, 0x2, 0},
    {EKey::MouseMiddle, 0x4, 0},
    {EKey::LeftControl, Key::LeftCtrl, Key::Ctrl},
    {EKey::RightControl, Key::RightCtrl, Key::Ctrl},
    {EKey::LeftShift, Key::LeftShift, Key::Shift},
    {EKey::RightShift, Key::RightShift, Key::Shift},
    {EKey::LeftAlt, Key::LeftAlt, Key::Alt},
    {EKey::RightAlt, Key::RightAlt, Key::Alt},
};

} // namespace

uint32_t AutoDetectShift()
{
    uint32_t shift = 0;
    for (const TShiftKey& held : ShiftKeys)
    {
        if (gm->pInput->IsKeyDown(held.key))
            shift |= held.bit | held.either;
    }
    return shift;
}

} // namespace ShiftState
