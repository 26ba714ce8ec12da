/*
 * A scrolled text edit with many lines, which turns clicks and keys into moves of the caret,
 * selections and changes of text. A click is only noted; the next key press places it before
 * acting on the key. Vertical moves run from `MoveByRows` through `SetCarretPos`, which finds the
 * offset to go to, into `UpdateSelection`, which sets selection and caret together.
 * `desired_column` holds the column across such moves, with -1 for none. Scrolling or losing the
 * focus suspends the caret, and a key or the focus brings it back.
 */
#include "Tulle/Controls/AdvEdit.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"

#include <algorithm>
#include <cstdlib>

namespace
{

/// A marker draws nothing of its own.
constexpr TControlDrawFlags MarkerDraws{EControlDraw::Border, EControlDraw::Header, EControlDraw::WindowContent};

/// A child at the edit's origin, of no size; null when the manager cannot make it.
CBaseControl* MakeMarker(CAdvEdit& edit)
{
    // The marker is a child control, so it takes part in the edit's layout although it has no size
    // and shows nothing.
    CBaseControl* marker = CreateChild<CBaseControl>(&edit);
    if (!marker)
        return nullptr;
    marker->MoveByHand({});
    marker->SizeByHand({});
    marker->ChangeDrawFlags(MarkerDraws, false);
    return marker;
}

/// What `GetLinesCount` asks `GetLineOffset` for: a row that no text reaches.
constexpr int BeyondAnyRow = 100000000;

} // namespace

void CAdvEdit::Register()
{
    RegisterClass<CAdvEdit>(Palette::Additional, ClassFlag::Control).Property<&Self::edit_flags>("edit_flags");
}

CAdvEdit::CAdvEdit() : CCaretModel(*this, ECaretRows::EachIsABreak)
{
    size = {200, 240};
    draw_flags.Clear(EControlDraw::Header);
}

void CAdvEdit::ThisControlGoing()
{
    // The caret goes first, before the base class handles the control's end.
    HideCarret();
    CScrolledControl::ThisControlGoing();
}

int CAdvEdit::InitInstance()
{
    // Any result but 0 is a failure. The base's own code is passed on, and a marker that cannot be
    // made gives -1.
    if (const int result = CScrolledControl::InitInstance())
        return result;
    m_TopLeftMarker = MakeMarker(*this);
    if (!m_TopLeftMarker)
        return -1;
    m_ExtentMarker = MakeMarker(*this);
    return m_ExtentMarker ? 0 : -1;
}

THandlerResult CAdvEdit::ThisObjectOnGotFocus()
{
    caret_flags.Clear(ECaretFlag::Suspended);
    return CScrolledControl::ThisObjectOnGotFocus();
}

THandlerResult CAdvEdit::ThisObjectOnLostFocus()
{
    caret_flags.Set(ECaretFlag::Suspended);
    return CScrolledControl::ThisObjectOnLostFocus();
}

THandlerResult CAdvEdit::ThisControlMouseClick(CMouseEvent* event)
{
    // A click whose sender is another control, such as a child, is left unhandled.
    if (!IsSender(event, this))
        return THandlerResult::NotHandled;
    // The base class may run handlers that destroy this control. After that no member may be
    // touched, so the watch is asked before going on.
    const TControlWatch self(this);
    CScrolledControl::ThisControlMouseClick(event);
    if (!self.Lost())
        HandleMouseClick(event);
    return THandlerResult::Handled;
}

THandlerResult CAdvEdit::ThisControlKeyPress(CKeyboardEvent* event)
{
    const TControlWatch self(this);
    CScrolledControl::ThisControlKeyPress(event);
    // The base has had the key by now, so its handlers run before the text changes.
    if (self.Lost() || !event)
        return THandlerResult::NotHandled;
    return KeyPress(event->key, event->shift);
}

void CAdvEdit::Think()
{
    // The marker moves to the far corner of the text before the base thinks and the scroll bars
    // are worked out, so both see the current extent.
    if (CBaseControl* marker = m_ExtentMarker.Get())
        marker->PlaceByHand(m_TextExtent, {});
    CScrolledControl::Think();
    AutoDetectScrollBars();
}

bool CAdvEdit::IsAcceptibleInput(uint32_t)
{
    return true;
}

void CAdvEdit::TopLeftChanged(CBaseControl* control)
{
    const TControlWatch self(this);
    CScrolledControl::TopLeftChanged(control);
    // A scrolled view suspends the caret until the next key that `KeyPress` does not give to the
    // clipboard, or until the focus returns.
    if (!self.Lost())
        caret_flags.Set(ECaretFlag::Suspended);
}

int CAdvEdit::GetLinesCount()
{
    return GetLineOffset(BeyondAnyRow);
}

void CAdvEdit::HandleMouseClick(CMouseEvent* event)
{
    if (!event)
        return;
    // Adding the scroll position turns a point in the view into one in the text: a click at 10, 20
    // in a view scrolled down by 300 is kept as 10, 320.
    click_point = event->coords + top_left;
    UpdateTopLeft();
}

THandlerResult CAdvEdit::KeyPress(uint32_t key, uint32_t shift)
{
    // These two come first because each key below, those of the clipboard included, acts at the
    // caret: a noted click must move it, and it must lie within the text.
    PlaceWaitingClick();
    ClampCaret();
    if (HandleClipBoardKey(key, shift))
        return THandlerResult::Handled;

    caret_flags.Clear(ECaretFlag::Suspended);
    switch (key)
    {
    case Key::SelectAll:
        SelectAll();
        break;
    case Key::Tab:
        HandleAnyValidChar('\t', shift);
        break;
    case Key::Enter:
        HandleReturnKey();
        break;
    case Key::Backspace:
        HandleDelKey();
        break;
    case Key::Home:
        HandleHomeKey(shift);
        break;
    case Key::End:
        HandleEndKey(shift);
        break;
    case Key::Delete:
        // The one key in this switch whose handler decides the result; the others count as handled
        // even when nothing changed.
        return DeleteKeyHandler(shift);
    case Key::Insert:
        InsertKeyHandler(shift);
        break;
    case Key::Right:
        StepCaret(shift, 1);
        break;
    case Key::Left:
        StepCaret(shift, -1);
        break;
    case Key::PageDown:
        MoveByRows(shift, m_nPageLines);
        break;
    case Key::PageUp:
        MoveByRows(shift, -m_nPageLines);
        break;
    case Key::Down:
        MoveByRows(shift, 1);
        break;
    case Key::Up:
        MoveByRows(shift, -1);
        break;
    default:
        // Only the low byte counts as the character, and codes below `FirstCharacter` are dropped.
        if (const uint32_t character = key & 0xFF; character >= Key::FirstCharacter)
            HandleAnyValidChar(static_cast<char>(character), shift);
        break;
    }
    return THandlerResult::Handled;
}

void CAdvEdit::HandleReturnKey()
{
    if (IsReadOnly())
        return;
    // Forgetting the column makes the next vertical move start from the caret's own.
    desired_column = -1;
    if (HasSelection())
        DeleteSelection();
    else
        WriteAtCaret('\n');
}

void CAdvEdit::MoveByRows(uint32_t shift, int rows)
{
    // A page of no lines ends here, before a column is remembered.
    if (rows == 0)
        return;
    TPoint2D pos;
    GetCarretPos(pos);
    // Only the first of several vertical moves sets the column. Going down from column 40 through
    // a row of 5 characters, the caret returns to column 40 in the next long row.
    if (desired_column == -1)
        desired_column = pos.x;
    SetCarretPos(pos, shift, {0, rows});
}

void CAdvEdit::SetCarretPos(TPoint2D pos, uint32_t shift, const TPoint2D& delta)
{
    if (delta == TPoint2D())
        return;
    const int column = desired_column != -1 ? desired_column : pos.x;
    // Clamped at 0, so a move up from the first row stays in that row.
    const TPoint2D target{std::max(column + delta.x, 0), std::max(pos.y + delta.y, 0)};
    if (delta.y < 0 || (delta.y == 0 && delta.x < 0))
    {
        UpdateSelection(shift, LastOffsetAtOrBefore(target));
        return;
    }

    // Rows before the target's pass; in its row the first offset at or right of its column, else the row's last.
    const auto forward = [&] {
        TWalk walk(*this);
        // The walk begins at the caret, as a forward target never lies in an earlier row.
        walk.To(caret);
        int last = -1;
        for (;; walk.Next())
        {
            // The walk has passed the target's row. With target column 40 and a row that ends at
            // column 12, `last` is the offset at 12; -1 means that no offset fell in the row, and
            // the caret stays.
            if (walk.pos.y > target.y)
                return last != -1 ? last : caret;
            if (walk.pos.y == target.y)
            {
                if (walk.pos.x >= target.x)
                    return walk.offset;
                last = walk.offset;
            }
            // Also reached when the target's row lies below the text: a move down from the last
            // row goes to the end of the text.
            if (walk.AtEnd())
                return Text().Length();
        }
    };
    UpdateSelection(shift, forward());
}

void CAdvEdit::UpdateSelection(uint32_t shift, int offset)
{
    // Ends the dark part of the blink, so the caret shows at its new place at once.
    caret_flags.Clear(ECaretFlag::BlinkOff);
    if ((shift & Key::Shift) == 0)
        DeSelect();
    else if (!HasSelection())
        SelectText(std::min(offset, caret), std::abs(offset - caret));
    else if (sel_start <= offset)
        sel_length = offset - sel_start;
    else
        SelectText(offset, sel_length + sel_start - offset);
    // Set last, because a new selection above spans from the old caret: from 5, a move to 8
    // selects 3 characters from 5, and a move to 2 selects 3 from 2.
    caret = offset;
}

/// A caret inside the selection or at its ends goes to where it began; one after it stays at its offset.
void CAdvEdit::DeleteSelection()
{
    const std::optional<TTextSpan> removed = RemoveSelectedText();
    if (!removed)
        return;
    // With 5 to 9 removed, a caret at 7 goes to 5.
    if (caret >= removed->first && caret <= removed->end)
        caret = removed->first;
    SelectText(-1, 0);
    // A caret that stayed may now lie past the end: if 14 characters became 10, one at 12 goes to
    // 10.
    caret = std::min(caret, Text().Length());
}
