// The edit's moves of the caret and the selection.

#include "Tulle/Controls/Edit.h"

#include <algorithm>
#include <cstdlib>

void CEdit::UpdateSelection(uint32_t shift, int offset)
{
    caret_flags.Clear(ECaretFlag::BlinkOff);
    if ((shift & Key::Shift) == 0)
        DeSelect();
    else
    {
        // The selection keeps the end where the caret is not.
        int anchor = caret;
        if (sel_length != 0)
            anchor = caret == sel_start ? sel_start + sel_length : sel_start;
        SelectText(std::min(offset, anchor), std::abs(offset - anchor));
    }
    caret = offset;
}

/// A caret after the selection moves back with the text, one inside it goes to where it began.
void CEdit::DeleteSelection()
{
    const std::optional<TTextSpan> removed = RemoveSelectedText();
    if (!removed)
        return;
    if (caret >= removed->end)
        caret -= removed->end - removed->first;
    else if (caret > removed->first)
        caret = removed->first;
    caret = std::min(caret, Text().Length());
    SelectText(-1, 0);
}

void CEdit::SetCarretPos(TPoint2D point, uint32_t shift, const TPoint2D& direction)
{
    if (direction == TPoint2D())
        return;
    if (desired_column != -1)
        point.x = desired_column;
    const TPoint2D target = point + direction;

    if (direction.y < 0 || (direction.y == 0 && direction.x < 0))
    {
        UpdateSelection(shift, LastOffsetAtOrBefore(target));
        return;
    }
    int offset = caret;
    TWalk walk(*this);
    walk.To(caret);
    while (walk.offset == offset && !walk.AtEnd())
    {
        walk.Next();
        if (!IsAtOrBefore(walk.pos, target))
            break;
        offset = walk.offset;
    }
    UpdateSelection(shift, offset);
}
