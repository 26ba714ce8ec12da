/*
 * Turns key codes into edits of the input line, history recall, completion and submitted commands.
 * SendChar is the entry for typed keys and, through Paste, for clipboard text. It first lets
 * HandleEditingKey act on the current selection, then updates the selection from Shift, and only
 * then moves the cursor or inserts. Submit stores the line in the history ring and in the queue
 * that FlushCmdBuf empties.
 */
#include "cl/vid/console/Console.h"

#include "Tulle/GUIShared/ClipBoard.h"
#include "shared/engine/Commands.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"
#include "shared/platform/CodePage.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{

/// The key that opens the console, which must not end up in the line.
constexpr char16_t Backquote = u'`';

// A dedicated server's keys never pass through the engine, and only Windows can be asked directly: so ask both.

bool IsShiftHeld()
{
    return platform::IsModifierHeld(platform::EModifierKey::Shift) || gm->pInput->IsKeyDown(EKey::LeftShift) ||
           gm->pInput->IsKeyDown(EKey::RightShift);
}

bool IsControlHeld()
{
    return platform::IsModifierHeld(platform::EModifierKey::Control) || gm->pInput->IsKeyDown(EKey::LeftControl) ||
           gm->pInput->IsKeyDown(EKey::RightControl);
}

} // namespace

void XCLConsole::SendChar(const char16_t& character)
{
    const auto key = static_cast<EConsoleKey>(character);
    // Any other key ends the walk through completions, so the next Tab starts from the line as it
    // then stands.
    if (key != EConsoleKey::Tab)
        m_sCompletionPrefix.reset();
    if (HandleEditingKey(character))
        return;

    // This has to precede the cursor moves, because a new selection is anchored at the cursor's
    // old place. In "abcd" with the cursor at 4, Shift and Left set the anchor to 4 and the cursor
    // to 3, which selects "d". Without Shift the selection is dropped.
    m_Input.SetSelecting(IsShiftHeld());
    switch (key)
    {
    case EConsoleKey::Enter:
        return Submit();
    case EConsoleKey::Tab:
        return Complete();
    case EConsoleKey::Up:
        return m_Input.SetText(GetHistoryPrev());
    case EConsoleKey::Down:
        return m_Input.SetText(GetHistoryNext());
    case EConsoleKey::PageUp:
        return PageUp();
    case EConsoleKey::PageDown:
        return PageDown();
    case EConsoleKey::Left:
        return m_Input.MoveTo(m_Input.Cursor() - 1);
    case EConsoleKey::Right:
        return m_Input.MoveTo(m_Input.Cursor() + 1);
    case EConsoleKey::Home:
        return m_Input.MoveTo(0);
    case EConsoleKey::End:
        return m_Input.MoveTo(m_Input.Text().Length());
    default:
        if (character >= u' ' && character != Backquote)
            m_Input.Insert(character);
    }
}

/// The keys that need the selection as it stands. True when the key has nothing more to do.
bool XCLConsole::HandleEditingKey(char16_t code)
{
    switch (static_cast<EConsoleKey>(code))
    {
    case EConsoleKey::Copy:
        // After a copy the result is false, so SendChar goes on and drops the selection unless
        // Shift is held.
        return !CopySelection();
    case EConsoleKey::Left:
        // With Control held over a selection this key cuts instead of moving the cursor.
        if (!m_Input.HasSelection() || !IsControlHeld())
            return false;
        if (CopySelection())
            m_Input.Delete();
        return true;
    case EConsoleKey::Paste:
        Paste();
        return false;
    case EConsoleKey::Delete:
        m_Input.Delete();
        return true;
    case EConsoleKey::Backspace:
        m_Input.Backspace();
        return true;
    default:
        return false;
    }
}

/// False when nothing is selected.
bool XCLConsole::CopySelection() const
{
    if (m_Input.Selection().empty())
        return false;
    if (g_pClipBoard)
        g_pClipBoard->WriteString(Str_WideCharToMBCS(m_Input.Selection()));
    return true;
}

/// The text is typed in, so a line break in it submits the line.
void XCLConsole::Paste()
{
    TSmartStr<255> text;
    if (g_pClipBoard)
        g_pClipBoard->ReadString(text);

    // The buffer is sized for one wide character per byte and then cut to the number really
    // converted.
    TaggedVector<char16_t, EMemoryTag::Temporary> codes(text.View().size() + 1);
    codes.resize(platform::AnsiToWide(text, codes));
    for (const char16_t code : codes)
    {
        // A paste code inside the text would read the same clipboard again and recurse without
        // end.
        if (static_cast<EConsoleKey>(code) != EConsoleKey::Paste)
            SendChar(code);
    }
}

void XCLConsole::Submit()
{
    // The line must be stored and queued before NewLine clears it. An empty line is queued too,
    // but stays out of the history.
    AddHistory(m_Input.Text());
    m_Commands.Push(m_Input.Text());
    NewLine();
}

/// Walks through the engine's completions, then gives back what was typed.
void XCLConsole::Complete()
{
    const bool afresh = !m_sCompletionPrefix;
    // The search keeps using the typed text, not the completed line. If "ma" yields "map", the
    // line becomes "map " while the prefix stays "ma" for the next Tab. When the names run out,
    // "ma" returns and the walk is over.
    const auto prefix = m_sCompletionPrefix.value_or(Str_WideCharToMBCS(m_Input.Text()));
    if (const char* const name = gm->pCommands->Complete(prefix.c_str(), afresh))
    {
        m_sCompletionPrefix = prefix;
        m_Input.SetText(Va(u"%S ", name));
    }
    else if (!afresh)
    {
        m_sCompletionPrefix.reset();
        m_Input.SetText(Str_MBCSToWideChar(prefix));
    }
}

void XCLConsole::AddHistory(const TConsoleLine& line)
{
    if (!line.IsEmpty())
        m_History[m_nHistoryCount++ % HistorySize] = line;
    m_nHistoryCursor = m_nHistoryCount;
}

int XCLConsole::OldestRecallable() const
{
    // One slot fewer than the ring holds can be recalled. After 100 entries the oldest is 37,
    // which leaves 37 to 99, or 63 entries.
    return std::max(m_nHistoryCount - (HistorySize - 1), 0);
}

std::u16string_view XCLConsole::GetHistoryPrev()
{
    if (m_nHistoryCursor > OldestRecallable())
        --m_nHistoryCursor;
    return m_History[m_nHistoryCursor % HistorySize];
}

std::u16string_view XCLConsole::GetHistoryNext()
{
    if (m_nHistoryCursor < m_nHistoryCount)
        ++m_nHistoryCursor;
    // The position past the newest entry stands for an empty line. With three entries, Down from
    // entry 2 moves the cursor to 3 and clears the input.
    return m_nHistoryCursor == m_nHistoryCount ? u"" : m_History[m_nHistoryCursor % HistorySize].View();
}

void XCLConsole::ShowConsoleHistory()
{
    const int oldest = OldestRecallable();
    // The printed numbers start at 0 for the oldest recallable entry, so they shift once old
    // entries drop out.
    for (int entry = oldest; entry < m_nHistoryCount; ++entry)
        Print(Va(u"%d: '%s'", entry - oldest, m_History[entry % HistorySize]));
    Print(Va(u"Total entries in history: %d", m_nHistoryCount - oldest));
}
