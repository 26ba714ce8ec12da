// The multi-line edit's drawing: the text character by character in lines, the selection in its own ink, the blinking
// caret that the view follows, the text's extent and the lines of a page. A waiting click becomes the caret here,
// where the characters' places are known.

#include "Tulle/Controls/AdvEdit.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace
{

constexpr TColor32 CaretColor = 0xFFC0C0C0;
constexpr TColor32 SelectedInk = 0xFF7F0000;
constexpr int InsertCaretWidth = 2;
constexpr float BlanksOfATab = 4;
constexpr int NoCharacter = -1;
constexpr TPoint2D NoClick{-1, -1};

/// A bar that exists and is neither hidden nor minimized.
const CScrollBar* ShownBar(const TWeakRef<CScrollBar>& bar)
{
    return bar && !bar->state_flags.Has(NotShown) ? bar.Get() : nullptr;
}

/// One pass over the text. The pen is in view coordinates: text coordinates less the edit's scroll.
class CAdvEditPainter
{
public:
    CAdvEditPainter(CAdvEdit& edit, CRendererWrapper& wrapper, TPoint2D view)
        : m_Edit(edit), m_Wrapper(wrapper), m_View(view), m_Scroll(edit.top_left), m_Pen(TPoint2D() - m_Scroll),
          m_Click(edit.click_point - m_Scroll), m_Font(edit.text.font), m_Ink(m_Font.color),
          m_Blank(CharSize(m_Font, ' ')), m_fTabWidth(m_Font.GetFont() ? BlanksOfATab * m_Font.GetCharSize(' ').x : 0)
    {
    }

    void Run()
    {
        m_Edit.m_TextExtent = {};
        m_Edit.m_nPageLines = 0;
        const XStr& chars = m_Edit.text.text;
        for (int i = 0; i <= chars.Length(); ++i)
        {
            Reach(m_Pen);
            const int c = i < chars.Length() ? static_cast<unsigned char>(chars[i]) : NoCharacter;
            TakeClick(i, c);
            if (i == m_Edit.caret)
                DrawCaret(c);
            Ink(i);
            if (c == NoCharacter)
                break;
            if (c == '\r' || c == '\n')
            {
                if (c == '\r' && i + 1 < chars.Length() && chars[i + 1] == '\n')
                    ++i;
                BreakLine();
            }
            else if (c == '\t')
                m_Pen.x = ToInt(static_cast<float>(m_Pen.x) + m_fTabWidth);
            else
                DrawCharacter(c);
        }
        m_Font.color = m_Ink;
        // The last line's foot, so that the scroll range reaches the whole of it.
        Reach({m_Pen.x, m_Pen.y + LineHeight()});
        m_Edit.m_TextExtent += m_Scroll;
    }

private:
    [[nodiscard]] TPoint2D SizeOf(int c) const { return CharSize(m_Font, c == NoCharacter ? ' ' : c); }
    [[nodiscard]] int LineHeight() const { return m_nLineHeight > 0 ? m_nLineHeight : m_Blank.y; }

    void Reach(TPoint2D point)
    {
        TPoint2D& extent = m_Edit.m_TextExtent;
        extent = {std::max(extent.x, point.x), std::max(extent.y, point.y)};
    }

    /// A click falls before the first character at or right of it on a line that reaches down to it; on a line wholly
    /// below it, at the line feed that ends the line before.
    void TakeClick(int i, int c)
    {
        if (m_Edit.click_point == NoClick)
            return;
        const bool onItsLine = m_Pen.y + SizeOf(c).y >= m_Click.y && m_Pen.x >= m_Click.x;
        const bool belowIt = m_Pen.y > m_Click.y;
        if (!onItsLine && !belowIt)
            return;
        m_Edit.caret = belowIt ? LineFeedBefore(i) : i;
        m_Edit.caret_flags.Clear(ECaretFlag::Suspended);
        m_Edit.click_point = NoClick;
    }

    /// The nearest line feed before the offset, or 0.
    [[nodiscard]] int LineFeedBefore(int i) const
    {
        const std::string_view chars = m_Edit.text.text.View();
        const size_t found = chars.rfind('\n', static_cast<size_t>(std::max(i - 1, 0)));
        return i > 0 && found != std::string_view::npos ? static_cast<int>(found) : 0;
    }

    void DrawCaret(int c)
    {
        if (!m_Edit.state_flags.Has(EControlState::Active) || m_Edit.caret_flags.Has(ECaretFlag::Suspended))
            return;
        m_Edit.Blink();
        const int height = m_nLastHeight >= 0 ? m_nLastHeight : SizeOf(c).y;
        const int width = m_Edit.edit_flags.Has(EEditFlag::Rewrite) ? SizeOf(c).x : InsertCaretWidth;
        const TRect2D shape = TRect2D::At(m_Pen, {width, height});
        const TPoint2D scrolled = m_Edit.top_left;
        KeepInView(m_Edit.top_left, TRect2D(shape).Move(m_Scroll), m_View);
        if (m_Edit.top_left != scrolled)
            m_Edit.UpdateTopLeft();
        if (!m_Edit.caret_flags.Has(ECaretFlag::BlinkOff))
            m_Wrapper.FillRect(shape, CaretColor);
    }

    /// Selected characters are drawn in their own ink.
    void Ink(int i)
    {
        if (!m_Edit.HasSelection())
            return;
        if (i == m_Edit.sel_start)
            m_Font.color = SelectedInk;
        if (i == m_Edit.sel_start + m_Edit.sel_length)
            m_Font.color = m_Ink;
    }

    void DrawCharacter(int c)
    {
        const TPoint2D size = CharSize(m_Font, c);
        m_Pen.x += m_Wrapper.DrawChar(m_Pen, c, &m_Font).x;
        m_nLastHeight = size.y;
        m_nLineHeight = std::max(m_nLineHeight, size.y);
    }

    /// A page counts the breaks after which one more line as tall wholly fits in the view.
    void BreakLine()
    {
        const int height = LineHeight();
        m_Pen = {-m_Scroll.x, m_Pen.y + height};
        if (m_Pen.y >= 0 && m_Pen.y + height <= m_View.y)
            ++m_Edit.m_nPageLines;
        m_nLineHeight = 0;
    }

    CAdvEdit& m_Edit;
    CRendererWrapper& m_Wrapper;
    const TPoint2D m_View;   ///< The size of what is visible.
    const TPoint2D m_Scroll; ///< As the pass began.
    TPoint2D m_Pen;
    const TPoint2D m_Click;
    CTulleFont& m_Font; ///< The text's, whose ink the selection changes while it is drawn.
    const TColor32 m_Ink;
    const TPoint2D m_Blank;
    const float m_fTabWidth;
    int m_nLastHeight = -1; ///< Of the last character drawn; -1 before any.
    int m_nLineHeight = 0;  ///< Of the tallest character on the line so far.
};

} // namespace

void CAdvEdit::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!wrapper || !draw_flags.Has(EControlDraw::WindowContent))
        return;
    if (const CScrollBar* bar = ShownBar(vert_sb))
        clip.right -= bar->size.x;
    if (const CScrollBar* bar = ShownBar(horz_sb))
        clip.bottom -= bar->size.y;
    ClampCaret();

    // The client area alone: the extent marker would widen it to the whole text.
    TRect2D client;
    GetWindowClientRect(client, ClientRect::Client);
    client.Normalize();
    TPoint2D screen = ClientOrigin(*this);
    ClientToScreen(screen);
    TRect2D visible = client;
    visible.Move(screen).Limit(clip);
    if (!ShowsAnything(visible))
        return;

    wrapper->SetDeltaOffset(screen);
    wrapper->SetClipRect(visible, false);
    FillContent(*this, *wrapper, client);
    CAdvEditPainter(*this, *wrapper, visible.Size()).Run();
    click_point = NoClick;
}
