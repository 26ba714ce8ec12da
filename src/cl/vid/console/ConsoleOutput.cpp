/*
 * Keeps printed lines in a ring and moves the visible page over it by line number.
 */
#include "cl/vid/console/ConsoleOutput.h"

#include <algorithm>

namespace
{

constexpr int ScrollStep = 10;

} // namespace

void CConsoleOutput::Add(std::u16string_view text)
{
    if (m_nBottom == m_nHead)
    {
        ++m_nBottom;
        if (m_nBottom - m_nTop >= m_nPageLines)
            ++m_nTop;
    }
    // The new line is about to overwrite the oldest one held, so a page scrolled back that far
    // moves on.
    if (m_nTop == OldestHeld())
        Scroll(1);
    m_Lines[++m_nHead % Capacity] = text;
}

int CConsoleOutput::LinesUp() const
{
    return m_nTop < 0 ? 0 : std::min({ScrollStep, m_nTop - OldestHeld(), m_nTop});
}

int CConsoleOutput::LinesDown() const
{
    return std::min(ScrollStep, m_nHead - m_nBottom);
}

void CConsoleOutput::Scroll(int lines)
{
    m_nTop += lines;
    m_nBottom += lines;
}
