#pragma once

#include "cl/vid/console/ConsoleLine.h"

#include <algorithm>
#include <optional>

/// The line being typed, with its cursor and selection.
class CConsoleInput
{
public:
    const TConsoleLine& Text() const { return m_sText; }
    int Cursor() const { return m_nCursor; }

    /// Replaces the line, puts the cursor at its end and drops the selection.
    void SetText(std::u16string_view text);
    /// Typing does not replace a selection.
    void Insert(char16_t character);
    /// Removes the selection or the character at the cursor; at the end of the line, the whole line.
    void Delete();
    void Backspace();
    void MoveTo(int position) { m_nCursor = std::clamp(position, 0, m_sText.Length()); }

    /// While selecting, the selection runs from where the cursor stood when it began. It may be empty.
    void SetSelecting(bool selecting);
    bool HasSelection() const { return m_nAnchor.has_value(); }
    int SelectionStart() const { return std::min(m_nCursor, m_nAnchor.value_or(m_nCursor)); }
    int SelectionEnd() const { return std::max(m_nCursor, m_nAnchor.value_or(m_nCursor)); }
    std::u16string_view Selection() const { return Range(SelectionStart(), SelectionEnd()); }
    std::u16string_view Range(int first, int end) const { return {m_sText.begin() + first, m_sText.begin() + end}; }

private:
    void Erase(int first, int end);

    TConsoleLine m_sText;
    int m_nCursor = 0;
    std::optional<int> m_nAnchor;
};
