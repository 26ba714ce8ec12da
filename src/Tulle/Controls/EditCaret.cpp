// The edit's caret arithmetic: between offsets into the text and caret positions, a column and a line.

#include "Tulle/Controls/Edit.h"

#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

#include <algorithm>

namespace
{

constexpr TPoint2D NoStopPoint{-1, -1};

/// Whether `pos` has reached `stop`: a later line, or the same line at its column or beyond.
bool HasReached(const TPoint2D& pos, const TPoint2D& stop)
{
    return pos.y > stop.y || (pos.y == stop.y && pos.x >= stop.x);
}

/// Whether `pos` comes no later than `target` in the text.
bool IsAtOrBefore(const TPoint2D& pos, const TPoint2D& target)
{
    return pos.y < target.y || (pos.y == target.y && pos.x <= target.x);
}

} // namespace

bool CEdit::int_ProcessChar(const char* chars, int length, int& offset, TPoint2D& pos)
{
    const char c = chars[offset++];
    if (c == '\r' || c == '\n')
    {
        if (c == '\r' && offset < length && chars[offset] == '\n')
            ++offset;
        pos = {0, pos.y + 1};
    }
    else
        pos.x += c == '\t' ? tab_width : 1;
    return false;
}

void CEdit::int_OffsetToCarretPosCalc(int stopOffset, const TPoint2D& stopPos, int& offset, TPoint2D& pos)
{
    const XStr& chars = text.text;
    while (offset < chars.Length())
    {
        if (stopOffset != -1 && offset >= stopOffset)
            return;
        if (stopPos.x != -1 && HasReached(pos, stopPos))
            return;
        int_ProcessChar(chars.c_str(), chars.Length(), offset, pos);
    }
}

int CEdit::CarretPosToOffset(const TPoint2D& pos)
{
    int offset = 0;
    TPoint2D at;
    int_OffsetToCarretPosCalc(-1, pos, offset, at);
    return offset;
}

void CEdit::OffsetToCarretPos(int offset, TPoint2D& pos)
{
    int at = 0;
    pos = {};
    int_OffsetToCarretPosCalc(offset, NoStopPoint, at, pos);
}

void CEdit::GetCarretPos(TPoint2D& pos, int offset)
{
    OffsetToCarretPos(std::min(offset == -1 ? caret : offset, text.text.Length()), pos);
}

int CEdit::GetLineOffset(int line)
{
    return CarretPosToOffset({0, line}) - 1;
}

void CEdit::GetCarretPointFromCarretPos(const TPoint2D&, TPoint2D& point)
{
    CRendererWrapper* wrapper = g_pRendererWrapper;
    if (!wrapper)
        return;
    point.x = wrapper->GetTextSize(&text, nullptr, 0, std::min(caret, text.text.Length())).x;
}

void CEdit::SetCarretPos(TPoint2D point, uint32_t shift, const TPoint2D& direction)
{
    if (direction == TPoint2D())
        return;
    if (desired_column != -1)
        point.x = desired_column;
    const TPoint2D target = point + direction;

    const bool forward = direction.y > 0 || (direction.y == 0 && direction.x > 0);
    TPoint2D pos;
    int offset = caret;
    if (forward)
    {
        for (int next = caret + 1; next <= text.text.Length(); ++next)
        {
            GetCarretPos(pos, next);
            if (!IsAtOrBefore(pos, target))
                break;
            offset = next;
        }
    }
    else
    {
        for (offset = caret; offset > 0; --offset)
        {
            GetCarretPos(pos, offset);
            if (IsAtOrBefore(pos, target))
                break;
        }
    }
    UpdateSelection(shift, offset);
}
