/*
 * Draws the console from the output buffer and the input line without changing either. Draw
 * chooses between the full page and the mini console; both place their text through DrawLines,
 * which works upwards from the newest line. Only the mini console has state that moves while
 * drawing: m_nMiniLines and m_fLastPrintTime, which Print raises and DrawMini runs down.
 */
#include "cl/vid/console/Console.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/system/Color.h"
#include "shared/system/SysTimer.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int ConsoleFont = 1;
constexpr float TextScale = 0.75f;
constexpr float LineHeight = 12;
constexpr float TextLeft = 10;

constexpr uint32_t BackgroundColor = 0xC0202020;
constexpr uint32_t InputBandColor = 0xC0204080;
constexpr uint32_t MarkerColor = 0xF0204080;
constexpr uint32_t OutputColor = 0xFF2060FF;
constexpr uint32_t MiniOutputColor = 0xFFC0C0C0;
constexpr uint32_t InputColor = 0xFFFF8040;
constexpr uint32_t EngineLineColor = 0xFFFF2030;

/// Returns the text's width.
float PrintAt(float x, float y, uint32_t color, const char16_t* text)
{
    return g_pCEM->Print(ConsoleFont, x, y, color, TextScale, false, text, true);
}

void DrawEngineLines()
{
    for (int i = 0; const char* const line = gm->CON_GetLine(i); ++i)
    {
        const float y = static_cast<float>(460 - 9 * i);
        g_pCEM->Print(ConsoleFont, 0, y, EngineLineColor, 0.5f, true, Str_MBCSToWideChar(line), true);
    }
}

uint32_t CursorColor()
{
    // The wave runs from 1 to 255, so the grey always fits one colour byte.
    const int grey = ToInt(std::cos(20 * g_Timer->m_fTime) * 127 + 128);
    return PackARGB(255, grey, grey, grey);
}

} // namespace

void XCLConsole::Draw()
{
    if (m_bShown)
        DrawFull();
    else if (cl_miniconsole->IsSet() && (g_developer->IsSet() || !g_pFM->HasCurrentForm()))
        DrawMini();
}

/// The lines slide up by one line's height; then the top one leaves and the rest start again.
void XCLConsole::DrawMini()
{
    const float slideTime = cl_miniconsoletime->GetFloat();
    const float elapsed = g_Timer->m_fTime - m_fLastPrintTime;
    // A slide time of zero must not reach the division; the branch below then drops one line per
    // draw.
    float offset = slideTime > 0 ? std::max(LineHeight * (1 - elapsed / slideTime), 0.0f) : 0;
    if (elapsed >= slideTime)
    {
        if (m_nMiniLines <= 0)
            return;
        // Dropping a line and restoring the full offset cancel out, so nothing jumps. With three
        // lines the slide ends at heights 12, 0 and -12; with two lines and an offset of 12 the
        // remaining ones are again at 12 and 0.
        offset = LineHeight;
        m_fLastPrintTime = g_Timer->m_fTime;
        --m_nMiniLines;
    }

    const float lowestY = LineHeight * static_cast<float>(m_nMiniLines - 2) + offset;
    DrawLines(m_Output.Head(), m_nMiniLines, TextLeft - GetLayoutMargin(), lowestY, MiniOutputColor);
}

void XCLConsole::DrawFull() const
{
    const float width = GetScreenLayoutWidth();
    const float margin = GetLayoutMargin();
    gm->pDraw2D->DrawSprite(m_hWhite, 320, 120, width, 243, BackgroundColor);
    gm->pDraw2D->DrawSprite(m_hWhite, 326, 234, width, 16, InputBandColor);

    // With 17 lines to a page the newest is at 197 and the oldest at 5.
    const float lowestY = LineHeight * static_cast<float>(m_Output.PageLines()) - 7;
    DrawLines(m_Output.Bottom(), m_Output.PageLines(), TextLeft - margin, lowestY, OutputColor);
    DrawEngineLines();
    if (LinesUp() != 0)
        DrawScrollMarker(u"PgUp", margin, 10);
    if (LinesDown() != 0)
        DrawScrollMarker(u"PgDn", margin, 200);
    DrawInputLine(TextLeft - margin);
}

void XCLConsole::DrawLines(int newest, int count, float x, float lowestY, uint32_t color) const
{
    // Top is -1 until the page has filled, so it is raised to 0 to keep negative line numbers from
    // GetLine. Before the first print newest is -1 and the result is 0.
    const int available = newest - std::max(m_Output.Top(), 0) + 1;
    for (int i = 0; i < std::min(count, available); ++i)
        PrintAt(x, lowestY - LineHeight * static_cast<float>(i), color, m_Output.GetLine(newest - i).c_str());
}

void XCLConsole::DrawScrollMarker(const char16_t* label, float margin, float y) const
{
    gm->pDraw2D->DrawSprite(m_hWhite, 615 + margin, y + 8, 36, 17, MarkerColor);
    PrintAt(600 + margin, y, ColorWhite, label);
}

void XCLConsole::DrawInputLine(float x) const
{
    const float y = LineHeight * static_cast<float>(m_Output.PageLines()) + 22;
    const auto printRange = [&](int first, int end, uint32_t color) {
        // The range is copied because a view has no terminator of its own. x serves as the pen and
        // moves on by each piece's width.
        x += PrintAt(x, y, color, TConsoleLine(m_Input.Range(first, end)).c_str());
    };

    // The cursor is one end of the selection, so at least one of the two white pieces is empty.
    // With "abcdef", the anchor at 2 and the cursor at 4, the pieces are "ab", "cd", the cursor,
    // nothing and "ef".
    printRange(0, m_Input.SelectionStart(), InputColor);
    printRange(m_Input.SelectionStart(), m_Input.Cursor(), ColorWhite);
    x += PrintAt(x - 2, y, CursorColor(), u"|") - 4;
    printRange(m_Input.Cursor(), m_Input.SelectionEnd(), ColorWhite);
    printRange(m_Input.SelectionEnd(), m_Input.Text().Length(), InputColor);
}
