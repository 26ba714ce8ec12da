/*
 * Turns byte offsets into columns and rows and back, and carries out the editing keys on the
 * control's text. Two scans count rows: `TWalk` by the rows chosen at construction,
 * `int_ProcessChar` with a carriage return and line feed as one break, so with `EachIsABreak`
 * their row numbers can differ. The key handlers work on `caret` and the selection fields, and
 * leave moves and deletions to the derived edit's `UpdateSelection` and `DeleteSelection`. A caret
 * or selection may lie beyond a text that was shortened, so several methods clamp before use.
 */
#include "Tulle/Controls/CaretModel.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/GUIShared/ClipBoard.h"
#include "Tulle/RendererWrapper/Carret.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

#include <algorithm>

namespace
{

constexpr TPoint2D NoStopPoint{-1, -1};
/// Beyond the end of any row.
constexpr int LastColumn = 0x7FFFFFFF;

/// Whether `pos` has reached `stop`: a later line, or the same line at its column or beyond.
bool HasReached(const TPoint2D& pos, const TPoint2D& stop)
{
    return pos.y > stop.y || (pos.y == stop.y && pos.x >= stop.x);
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

/// A copy breaks lines as the system's clipboard does: a line feed follows a carriage return.
void BreakLinesForClipBoard(XStr& text)
{
    for (int i = 0; i < text.Length(); ++i)
    {
        // "a\nb" becomes "a\r\nb", and "a\r\nb" stays as it is. The `i++` puts `i` back on the
        // line feed just pushed along, so it is not met a second time.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            text.Insert(i++, "\r");
    }
}

} // namespace

CCaretModel::CCaretModel(CBaseControl& control, ECaretRows rows) : m_Control(control), m_Rows(rows) {}

bool CCaretModel::IsAtOrBefore(const TPoint2D& pos, const TPoint2D& target)
{
    return pos.y < target.y || (pos.y == target.y && pos.x <= target.x);
}

bool CCaretModel::TWalk::AtEnd() const
{
    return offset >= m_Model.Text().Length();
}

void CCaretModel::TWalk::Next()
{
    const XStr& chars = m_Model.Text();
    const char c = chars[offset];
    // A tab adds a fixed width and does not align to a stop: with 4, it leads from column 3 to
    // column 7.
    if (!IsLineBreak(c))
        pos.x += c == '\t' ? m_Model.tab_width : 1;
    else if (c == '\r' || m_Model.m_Rows == ECaretRows::EachIsABreak || offset == 0 || chars[offset - 1] != '\r')
        pos = {0, pos.y + 1};
    ++offset;
}

void CCaretModel::TWalk::To(int target)
{
    while (offset < target && !AtEnd())
        Next();
}

bool CCaretModel::int_ProcessChar(const char* chars, int length, int& offset, TPoint2D& pos)
{
    const char c = chars[offset++];
    if (IsLineBreak(c))
    {
        // The pair is passed in one step, so a scan never stops between its bytes: in "a\r\nb", a
        // stop offset of 2 ends at offset 3.
        if (c == '\r' && offset < length && chars[offset] == '\n')
            ++offset;
        pos = {0, pos.y + 1};
    }
    else
        pos.x += c == '\t' ? tab_width : 1;
    return false;
}

void CCaretModel::int_OffsetToCarretPosCalc(int stopOffset, const TPoint2D& stopPos, int& offset, TPoint2D& pos)
{
    const XStr& chars = Text();
    while (offset < chars.Length())
    {
        if (stopOffset != -1 && offset >= stopOffset)
            return;
        if (stopPos.x != -1 && HasReached(pos, stopPos))
            return;
        int_ProcessChar(chars.c_str(), chars.Length(), offset, pos);
    }
}

// In "ab\ncd" the position {5, 0} gives 3, the start of the next line, because row 0 ends before
// column 5 and a later line counts as reached.
int CCaretModel::CarretPosToOffset(const TPoint2D& pos)
{
    int offset = 0;
    TPoint2D at;
    int_OffsetToCarretPosCalc(-1, pos, offset, at);
    return offset;
}

void CCaretModel::OffsetToCarretPos(int offset, TPoint2D& pos)
{
    int at = 0;
    pos = {};
    int_OffsetToCarretPosCalc(offset, NoStopPoint, at, pos);
}

void CCaretModel::GetCarretPos(TPoint2D& pos, int offset)
{
    TWalk walk(*this);
    walk.To(offset == -1 ? caret : offset);
    pos = walk.pos;
}

int CCaretModel::GetLineOffset(int line)
{
    return CarretPosToOffset({0, line}) - 1;
}

void CCaretModel::GetCarretPointFromCarretPos(const TPoint2D&, TPoint2D& point)
{
    CRendererWrapper* wrapper = g_pRendererWrapper;
    if (!wrapper)
        return;
    point.x = wrapper->GetTextSize(&m_Control.text, nullptr, 0, std::min(caret, Text().Length())).x;
}

// Positions never go backwards along the text, so the last match found is the highest offset. In
// "ab\ncd" with the caret at 5, the target {9, 0} matches offsets 1 and 2 but not 3, and gives 2.
int CCaretModel::LastOffsetAtOrBefore(const TPoint2D& target) const
{
    TWalk walk(*this);
    int found = 0;
    for (;; walk.Next())
    {
        if (walk.offset > 0 && IsAtOrBefore(walk.pos, target))
            found = walk.offset;
        // Tested after the match, so that the caret's own offset can be the answer.
        if (walk.offset >= caret || walk.AtEnd())
            break;
    }
    // A caret beyond the text has the position of its end.
    if (walk.offset < caret && IsAtOrBefore(walk.pos, target))
        return caret;
    return found;
}

void CCaretModel::SelectAll()
{
    SelectText(0, Text().Length());
}

void CCaretModel::DeSelect()
{
    SelectText(0, 0);
}

// Stores the range unchecked; `RemoveSelectedText` fits it to the text when it is used.
void CCaretModel::SelectText(int start, int length)
{
    sel_start = start;
    sel_length = length;
}

void CCaretModel::GetSelection(XStr& out) const
{
    out.Clear();
    if (sel_length != 0 && sel_start >= 0)
        out = Text().Copy(sel_start, sel_length);
}

std::optional<CCaretModel::TTextSpan> CCaretModel::RemoveSelectedText()
{
    if (!HasSelection())
        return std::nullopt;
    // A selection may have outlived a shorter text.
    const int first = std::clamp(sel_start, 0, Text().Length());
    const int end = std::clamp(sel_start + sel_length, first, Text().Length());
    // With 5 characters, a start of 3 and a length of 10 remove offsets 3 and 4. A start of 8
    // gives the empty span 5 to 5, which is still a span and not `nullopt`.
    Text().Delete(first, end - first);
    return TTextSpan{first, end};
}

void CCaretModel::ClampCaret()
{
    caret = std::clamp(caret, 0, Text().Length());
}

bool CCaretModel::HandleClipBoardKey(uint32_t key, uint32_t shift)
{
    if ((shift & Key::Modifiers) != Key::Ctrl)
        return false;
    switch (key)
    {
    case Key::Paste:
        // On a read-only text paste and cut do nothing but still count as taken, so the caller
        // does not treat the key as another one. Copy works there as usual.
        if (!IsReadOnly())
            cbPaste();
        return true;
    case Key::Copy:
        cbCopy();
        return true;
    case Key::Cut:
        if (!IsReadOnly())
            cbCut();
        return true;
    default:
        return false;
    }
}

void CCaretModel::StepCaret(uint32_t shift, int step)
{
    desired_column = -1;
    // The step is in bytes, and the result is clamped here, so `UpdateSelection` gets an offset
    // within the text.
    UpdateSelection(shift, std::clamp(caret + step, 0, Text().Length()));
}

void CCaretModel::WriteAtCaret(char c)
{
    // At the end of the text there is nothing to overwrite, so overwrite mode inserts there as
    // well.
    if (edit_flags.Has(EEditFlag::Rewrite) && caret < Text().Length())
        Text()[caret] = c;
    else
        Text().Insert(caret, &c, 1);
    ++caret;
}

void CCaretModel::HandleAnyValidChar(char c, uint32_t shift)
{
    if (IsReadOnly())
        return;
    desired_column = -1;
    if ((shift & ~Key::AnyShift) != 0)
        return;
    // The selection goes first, so the character lands where its deletion leaves the caret.
    DeleteSelection();
    WriteAtCaret(c);
}

void CCaretModel::RemoveAtCaret()
{
    if (caret >= Text().Length())
        return;
    if (edit_flags.Has(EEditFlag::Rewrite))
        Text()[caret] = ' ';
    else
        Text().Delete(caret, 1);
}

void CCaretModel::HandleDelKey()
{
    if (IsReadOnly())
        return;
    desired_column = -1;
    if (HasSelection())
    {
        DeleteSelection();
        return;
    }
    if (caret <= 0)
        return;
    // Steps back first, so that backspace can share `RemoveAtCaret` with Delete. From "abc" with
    // the caret at 2, insert mode leaves "ac" and overwrite mode "a c", both with the caret at 1.
    --caret;
    RemoveAtCaret();
}

THandlerResult CCaretModel::DeleteKeyHandler(uint32_t shift)
{
    if (IsReadOnly())
        return THandlerResult::NotHandled;
    desired_column = -1;
    if ((shift & Key::Shift) != 0)
        cbCut();
    // Stops after a cut, and for Ctrl, which deletes nothing but is still handled.
    if ((shift & Key::Modifiers) != 0)
        return THandlerResult::Handled;
    if (HasSelection())
        DeleteSelection();
    else
        RemoveAtCaret();
    return THandlerResult::Handled;
}

void CCaretModel::InsertKeyHandler(uint32_t shift)
{
    // Shift is tested before Ctrl, so with both held the key pastes.
    if ((shift & Key::Shift) != 0)
    {
        if (!IsReadOnly())
            cbPaste();
    }
    else if ((shift & Key::Ctrl) != 0)
        cbCopy();
    if ((shift & Key::Modifiers) == 0)
        edit_flags.Toggle(EEditFlag::Rewrite);
}

void CCaretModel::HandleHomeKey(uint32_t shift)
{
    desired_column = -1;
    int offset = 0;
    if ((shift & Key::Ctrl) == 0)
    {
        // The line as `CarretPosToOffset` counts it, whatever the rows of the caret.
        TPoint2D pos;
        OffsetToCarretPos(caret, pos);
        offset = CarretPosToOffset({0, pos.y});
        // The scan in this class never gives -1; only an override of `CarretPosToOffset` could,
        // and then the caret stays.
        if (offset == -1)
            offset = caret;
    }
    UpdateSelection(shift, offset);
}

void CCaretModel::HandleEndKey(uint32_t shift)
{
    desired_column = -1;
    int offset = Text().Length();
    if ((shift & Key::Ctrl) == 0)
    {
        // The last offset up to the next line's start whose row is the caret's.
        TPoint2D pos;
        GetCarretPos(pos);
        const int row = pos.y;
        // Only a bound for the walk. Where the two row counts differ it lies further on, which
        // costs steps but not the result. In "ab\ncd" with the caret at 1, the bound is 3 and the
        // last offset on row 0 is 2.
        const int last = CarretPosToOffset({LastColumn, row});
        offset = caret;
        for (TWalk walk(*this);; walk.Next())
        {
            if (walk.pos.y == row)
                offset = walk.offset;
            if (walk.offset >= last || walk.AtEnd())
                break;
        }
    }
    UpdateSelection(shift, offset);
}

void CCaretModel::cbCopy()
{
    if (!g_pClipBoard)
        return;
    XStr selected;
    GetSelection(selected);
    // An empty selection leaves the clipboard's earlier content in place.
    if (selected.IsEmpty())
        return;
    BreakLinesForClipBoard(selected);
    g_pClipBoard->WriteString(selected);
}

void CCaretModel::cbCut()
{
    // Without this test the text would be deleted with no copy kept. Whether the text is read-only
    // is for the caller to check, here and in `cbPaste`.
    if (!g_pClipBoard)
        return;
    cbCopy();
    DeleteSelection();
}

void CCaretModel::cbPaste()
{
    if (!g_pClipBoard)
        return;
    DeleteSelection();
    XStr pasted;
    g_pClipBoard->ReadString(pasted);
    Text().Insert(caret, pasted);
    // The caret ends up behind the pasted text.
    caret += pasted.Length();
}

void CCaretModel::HideCarret()
{
    if (CRendererWrapper* wrapper = g_pRendererWrapper)
        wrapper->GetCarret().HideCarret();
}

void CCaretModel::ShowCarret()
{
    if (CRendererWrapper* wrapper = g_pRendererWrapper)
        wrapper->GetCarret().ShowCarret();
}

void CCaretModel::Blink()
{
    const uint32_t now = GetHostTime();
    // With a last blink at 1000 and an interval of 250, the next toggle comes at 1251 at the
    // earliest. The new period counts from that call, so late drawing delays the blink and does
    // not make it catch up.
    if (last_blink_time != 0 && now <= last_blink_time + blink_interval)
        return;
    last_blink_time = now;
    caret_flags.Toggle(ECaretFlag::BlinkOff);
}
