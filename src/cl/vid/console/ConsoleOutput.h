#pragma once

#include "cl/vid/console/ConsoleLine.h"

/// The last 256 printed lines, and the page of them that the open console shows. Lines are numbered from 0 for ever.
class CConsoleOutput
{
public:
    /// The page follows the newest line unless it has been scrolled back.
    void Add(std::u16string_view text);
    const TConsoleLine& GetLine(int index) const { return m_Lines[index % Capacity]; }

    /// How far one step would scroll.
    int LinesUp() const;
    int LinesDown() const;
    void Scroll(int lines);

    void SetPageLines(int lines) { m_nPageLines = lines; }
    int PageLines() const { return m_nPageLines; }
    int Head() const { return m_nHead; }
    int Top() const { return m_nTop; }
    int Bottom() const { return m_nBottom; }

private:
    static constexpr int Capacity = 256;

    int OldestHeld() const { return m_nHead - (Capacity - 1); }

    TConsoleLine m_Lines[Capacity];
    int m_nHead = -1;   ///< The newest line.
    int m_nTop = -1;    ///< The oldest line on the page; -1 until the page has filled.
    int m_nBottom = -1; ///< The newest line on the page.
    int m_nPageLines = 3;
};
