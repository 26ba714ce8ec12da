#pragma once

#include "Tulle/Controls/AdvEdit.h"

class CLuaDebuggerForm;

/// The script debugger's read-only source view: the text of the script in which the engine stopped, the line at which
/// it stopped, brought into view, and the arithmetic between the editor's caret rows and the script's lines.
///
/// The editor counts a carriage return and the line feed after it as a row each, so a line's first row depends on the
/// line ends that come before it: `LineOfRow` and `RowOfLine` count them as they are in the text.
class CLuaDebugAdvEditEx : public CAdvEdit
{
    REFLECTED_CLASS(CLuaDebugAdvEditEx, CAdvEdit);

    /// Read-only, without a current line.
    CLuaDebugAdvEditEx();

    int InitInstance() override;

    /// One script line is this many pixels high, in the view and in the gutter beside it.
    static constexpr int LineHeight = 15;

    /// Replaces the text with the file's bytes up to the first NUL, line ends as they are; the caret and the scroll
    /// stay. A file that cannot be opened, measured or read is told on the console and leaves the view empty, so that
    /// no other script's text stands under its name. Nothing for null.
    void LoadFromFile(const char* name);
    /// Records the engine's current line, puts the caret at the line's start and, when the line's lower edge lies
    /// outside the shown band, scrolls so that it comes to the middle; a line beyond the text scrolls as the last.
    void SetCurrentCodeLine(int line);

    /// The script line, counted from 1, on which a caret row lies; a row beyond the text is on the last line.
    [[nodiscard]] int LineOfRow(int row) const;
    /// The offset of the first character of a script line counted from 1; the end of the text beyond its last line.
    [[nodiscard]] int OffsetOfLine(int line) const;

    int m_nCurrentLine = -1; ///< The engine's current line, counted from 1; -1 before the first break.
    TWeakRef<CLuaDebuggerForm> m_pForm;
};
