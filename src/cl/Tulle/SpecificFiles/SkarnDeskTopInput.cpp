// The game desk top's input: the engine's pointer, buttons, wheel and keys, and its typed characters, as the toolkit's.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"

#include <algorithm>
#include <utility>

namespace
{

/// The engine's control characters that mean other keys to the toolkit; every other character passes as it is.
constexpr std::pair<int, uint32_t> TypedKeys[] = {
    {0x08, Key::Backspace},
    {0x0D, Key::Enter},
    {static_cast<int>(EConsoleKey::Home), Key::Home},
    {static_cast<int>(EConsoleKey::End), Key::End},
    {static_cast<int>(EConsoleKey::Left), Key::Left},
    {static_cast<int>(EConsoleKey::Right), Key::Right},
    {static_cast<int>(EConsoleKey::Up), Key::Up},
    {static_cast<int>(EConsoleKey::Down), Key::Down},
    {static_cast<int>(EConsoleKey::Delete), Key::Delete},
    {static_cast<int>(EConsoleKey::PageDown), Key::PageDown},
    {static_cast<int>(EConsoleKey::PageUp), Key::PageUp},
    {static_cast<int>(EConsoleKey::Insert), Key::Insert},
};

/// The key that the engine reports held under a code of the toolkit's, if it can.
bool IsEngineKeyDown(uint32_t code)
{
    // A character from 0x80 up is widened from a negative number in SendChar, so its code ends up
    // far above 0xFF: byte 0xC0 becomes 0xFFFFFFC0. Such a code counts as not held, and it never
    // reaches the cast.
    return code <= 0xFF && gm->pInput->IsKeyDown(static_cast<EKey>(code));
}

/// Ctrl+X types the character of Left: which of them it was, the keys tell.
bool IsCutStroke(int typed, uint32_t shift)
{
    return typed == static_cast<int>(EConsoleKey::Left) && ShiftState::IsCtrlHeld(shift) &&
           gm->pInput->IsKeyDown(EKey::X);
}

} // namespace

uint32_t CSkarnDeskTop::AutoDetectShift()
{
    return ShiftState::AutoDetectShift();
}

uint32_t CSkarnDeskTop::GetShiftState()
{
    return AutoDetectShift();
}

void CSkarnDeskTop::SendChar(char character)
{
    // Through signed char the value is the same whether or not the compiler's plain char is
    // signed.
    const int typed = static_cast<signed char>(character);
    if (typed == 0)
        return;
    const uint32_t shift = AutoDetectShift();
    uint32_t code = static_cast<uint32_t>(typed);
    // This test must come before the table, whose row for Left would otherwise turn every cut into
    // a cursor move.
    if (IsCutStroke(typed, shift))
        code = Key::Cut;
    else if (const auto* row = std::ranges::find(TypedKeys, typed, &std::pair<int, uint32_t>::first);
             row != std::end(TypedKeys))
        code = row->second;
    HI_KeyPress(code, shift);
    m_Mouse.last_key = code;
}

void CSkarnDeskTop::QueryDirectInput()
{
    if (gm->pInput->IsSuspended())
        return;
    CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr;
    if (!pointer)
        return;
    // Any of the events sent below may destroy the desk top. `mouse` refers into it, so each
    // dispatch is followed by a check before anything more is read or written.
    const TControlWatch self(this);

    TDeskTopMouseState& mouse = m_Mouse;
    const TPoint2D position = pointer->GetPosition();
    const TPoint2D delta{position.x - mouse.mouse_pos.x, position.y - mouse.mouse_pos.y};
    mouse.mouse_pos = position;
    const uint32_t shift = AutoDetectShift();
    // Without Shift the stored position stays on the desk top, both edges included. On a desk top
    // 800 wide, a pointer at 810 is stored as 800, so the next frame finds a delta of 10 again and
    // sends another move.
    if (!ShiftState::IsShiftHeld(shift))
        mouse.mouse_pos = {std::clamp(position.x, 0, size.x), std::clamp(position.y, 0, size.y)};

    // The move goes out before any button change and with the last frame's shift state, so a drag
    // reaches its end point before the release is told.
    if (delta != TPoint2D{})
    {
        HI_MouseMove(mouse.mouse_pos, mouse.prev_shift_state);
        if (self.Lost())
            return;
    }
    if (mouse.last_key != 0 && !IsEngineKeyDown(mouse.last_key))
        mouse.last_key = 0;

    // Only the buttons are compared, so a change of Ctrl or Shift alone sends nothing. The release
    // is sent once no button is left down, with the previous state, since the current one no
    // longer tells which button it was.
    if ((shift & MouseButtonsMask) != (mouse.prev_shift_state & MouseButtonsMask))
    {
        if ((shift & MouseButtonsMask) == 0)
            HI_MouseUp(mouse.mouse_pos, mouse.prev_shift_state);
        else
            HI_MouseDown(mouse.mouse_pos, shift);
        if (self.Lost())
            return;
    }
    // Stored only now, because the move and the release above still needed the old state.
    mouse.prev_shift_state = shift;

    // No character carries Escape: it closes dialogs and message boxes.
    if (gm->pInput->WasKeyPressed(EKey::Escape))
    {
        HI_KeyPress(Key::Escape, shift);
        if (self.Lost())
            return;
        mouse.last_key = Key::Escape;
    }

    if (const int wheel = gm->pInput->GetDirectInputState())
        SendMouseEvent(mouse.mouse_pos, shift, EV_THIS_CONTROL_MOUSE_WHEEL, {wheel, 0});
}

// A new press starts with no design flags from the last one. The selection is made before the base
// class handles the press, and -1 is returned if making it destroyed the desk top.
int CSkarnDeskTop::HI_MouseDown(const TPoint2D& point, uint32_t shift)
{
    const TControlWatch self(this);
    m_dwDesignMouseFlags = 0;
    m_MouseDownPoint = point;
    MakeSelection(point, shift);
    if (self.Lost())
        return -1;
    return CDeskTop::HI_MouseDown(point, shift);
}

THandlerResult CSkarnDeskTop::ThisControlKeyPress(CKeyboardEvent* event)
{
    CBaseForm* inspector = m_pUIEditorForm;
    // The selection is kept both here and in the inspector, so both are emptied together. The key
    // still goes on to the base class.
    if (inspector && !inspector->state_flags.Has(NotShown) && event && event->key == 4)
    {
        ClearPosSizeRecords();
        m_SelectedControls.Clear();
        if (IUIEditorForm* form = UIEditorForm())
            form->DeSelectAll();
    }
    return CDeskTop::ThisControlKeyPress(event);
}
