/*
 * Turns the events of a text field into caret moves, edits and requests to the bound handlers. A
 * mouse click is only noted, in `click_point`; the next drawing, or the next key if that comes
 * first, makes a caret position of it. Keys pass through the base's handling and then KeyPress,
 * which tries the clipboard, the editing keys and typed characters in that order. Wherever bound
 * code may destroy the edit, a TControlWatch is asked before the object is used again.
 */
#include "Tulle/Controls/Edit.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"

namespace
{

constexpr int OneLineHigh = 16;

} // namespace

void CEdit::Register()
{
    RegisterSet<EEditFlag>({{"rewrite", EEditFlag::Rewrite},
                            {"scrollers", EEditFlag::Scrollers},
                            {"allow_carret", EEditFlag::AllowCarret}});
    RegisterClass<CEdit>(Palette::Standart, ClassFlag::Control).Property<&Self::edit_flags>("edit_flags");
}

CEdit::CEdit() : CCaretModel(*this, ECaretRows::PairIsOneBreak)
{
    draw_flags.Clear(EControlDraw::Header);
    // The height leaves exactly one line of 16 between the two borders: with a border of 2 it is
    // 20.
    size = {200, 2 * border_size + OneLineHigh};
    text.align = {.horz = TAlign::None, .vert = TAlign::Center};
}

void CEdit::ThisControlGoing()
{
    HideCarret();
    CBaseControl::ThisControlGoing();
}

THandlerResult CEdit::ThisObjectOnLostFocus()
{
    const TControlWatch self(this);
    // The bound handler may destroy the edit, so the base is called only while it still exists.
    CallValueToEditor();
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseControl::ThisObjectOnLostFocus();
}

THandlerResult CEdit::ThisControlMouseClick(CMouseEvent* event)
{
    CBaseControl::ThisControlMouseClick(event);
    if (!event)
        return THandlerResult::Handled;
    // Stored relative to the text, not the window: with the text scrolled by 30, a click at x 10
    // is kept as 40. The drawing subtracts its own scroll again.
    click_point = event->coords + top_left;
    DeSelect();
    return THandlerResult::Handled;
}

THandlerResult CEdit::ThisControlMouseDblClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult bound = CBaseControl::ThisControlMouseDblClick(event);
    if (IsHandled(bound) || self.Lost())
        return bound;
    if (!event || (event->butons & MouseButtonsMask) == 0)
        return THandlerResult::NotHandled;
    SelectAll();
    return THandlerResult::Handled;
}

THandlerResult CEdit::ThisControlKeyPress(CKeyboardEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlKeyPress(event);
    if (self.Lost() || !event)
        return THandlerResult::NotHandled;
    return KeyPress(event->key, event->shift);
}

bool CEdit::IsAcceptibleInput(uint32_t)
{
    return true;
}

void CEdit::CallEditorToValue()
{
    Raise(*this, EV_VDE_EDITOR_TO_VALUE, static_cast<CObjWithProps*>(this));
}

void CEdit::CallValueToEditor()
{
    Raise(*this, EV_VDE_VALUE_TO_EDITOR, static_cast<CObjWithProps*>(this));
}

THandlerResult CEdit::KeyPress(uint32_t key, uint32_t shift)
{
    // The waiting click goes first, since it sets the caret that the clamping and the key itself
    // then work on.
    PlaceWaitingClick();
    ClampCaret();
    // -1 means no remembered column, so SetCarretPos goes by the x of the point it is given.
    desired_column = -1;
    if (HandleClipBoardKey(key, shift))
        return THandlerResult::Handled;

    switch (key)
    {
    case Key::SelectAll:
        SelectAll();
        return THandlerResult::Handled;
    case Key::Tab:
        HandleAnyValidChar('\t', shift);
        return THandlerResult::Handled;
    case Key::Enter:
        CallEditorToValue();
        // Enter and Escape do their work here and still answer "not handled", so that the edit's
        // ancestors are offered them too.
        return THandlerResult::NotHandled;
    case Key::Backspace:
        // HandleDelKey serves Backspace; the Delete key goes to DeleteKeyHandler, whose own answer
        // is returned.
        HandleDelKey();
        return THandlerResult::Handled;
    case Key::Home:
        HandleHomeKey(shift);
        return THandlerResult::Handled;
    case Key::End:
        HandleEndKey(shift);
        return THandlerResult::Handled;
    case Key::Delete:
        return DeleteKeyHandler(shift);
    case Key::Insert:
        InsertKeyHandler(shift);
        return THandlerResult::Handled;
    case Key::Right:
        StepCaret(shift, 1);
        return THandlerResult::Handled;
    case Key::Left:
        StepCaret(shift, -1);
        return THandlerResult::Handled;
    case Key::Escape:
        CallValueToEditor();
        return THandlerResult::NotHandled;
    default:
        break;
    }

    // Only the low byte is typed, so a key of 0x141 counts as 0x41. What falls below the first
    // character is left to others.
    const uint32_t character = key & 0xFF;
    if (character < Key::FirstCharacter)
        return THandlerResult::NotHandled;
    HandleAnyValidChar(static_cast<char>(character), shift);
    return THandlerResult::Handled;
}
