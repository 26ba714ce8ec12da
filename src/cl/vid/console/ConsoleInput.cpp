/*
 * Edits one line of text by rebuilding it from ranges around the cursor. The anchor, when set,
 * marks the other end of the selection; SetText drops it, and so does every removal, since Erase
 * ends in SetText.
 */
#include "cl/vid/console/ConsoleInput.h"

namespace
{

/// With the cursor here or beyond, typing is ignored.
constexpr int TypingLimit = 254;

} // namespace

void CConsoleInput::SetText(std::u16string_view text)
{
    m_sText = text;
    m_nCursor = m_sText.Length();
    m_nAnchor.reset();
}

void CConsoleInput::Insert(char16_t character)
{
    if (m_nCursor >= TypingLimit)
        return;
    TConsoleLine text(Range(0, m_nCursor));
    text.Append(character);
    text.Append(Range(m_nCursor, m_sText.Length()));
    m_sText = text;
    ++m_nCursor;
}

void CConsoleInput::Delete()
{
    if (HasSelection())
        Erase(SelectionStart(), SelectionEnd());
    else if (m_nCursor == m_sText.Length())
        SetText({});
    else
        Erase(m_nCursor, m_nCursor + 1);
}

void CConsoleInput::Backspace()
{
    if (HasSelection())
        Erase(SelectionStart(), SelectionEnd());
    else if (m_nCursor > 0)
        Erase(m_nCursor - 1, m_nCursor);
}

void CConsoleInput::SetSelecting(bool selecting)
{
    if (!selecting)
        m_nAnchor.reset();
    else if (!HasSelection())
        m_nAnchor = m_nCursor;
}

void CConsoleInput::Erase(int first, int end)
{
    TConsoleLine text(Range(0, first));
    text.Append(Range(end, m_sText.Length()));
    SetText(text);
    // SetText leaves the cursor at the end, so it is put back afterwards. Backspace at 2 in "abcd"
    // gives "acd" with the cursor at 1.
    m_nCursor = first;
}
