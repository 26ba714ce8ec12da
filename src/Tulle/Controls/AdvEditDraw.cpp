// The multi-line edit's drawing: the text character by character in lines, the selection in its own ink, the blinking
// caret that the view follows, the text's extent and the lines of a page. A waiting click becomes the caret here,
// where the characters' places are known.

#include "Tulle/Controls/AdvEdit.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/TextPen.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

#include <algorithm>

namespace
{

constexpr TColor32 CaretColor = 0xFFC0C0C0;
constexpr TColor32 SelectedInk = 0xFF7F0000;

/// A bar that exists and is neither hidden nor minimized.
const CScrollBar* ShownBar(const TWeakRef<CScrollBar>& bar)
{
    return bar && !bar->state_flags.Has(NotShown) ? bar.Get() : nullptr;
}

/// One pass over the text, which also measures the text's extent and the lines of a page. Without a wrapper the pass
/// only places a waiting click, and leaves the measures as the last drawing took them.
class CAdvEditPainter
{
public:
    CAdvEditPainter(CAdvEdit& edit, CRendererWrapper* wrapper, TPoint2D view)
        : m_Edit(edit), m_pWrapper(wrapper), m_View(view), m_Pen(edit.text.font, edit.top_left),
          m_Click(edit.click_point - edit.top_left), m_nLastLineStart(LastLineStart(edit.text.text.View())),
          m_Font(edit.text.font), m_Ink(m_Font.color)
    {
    }

    void Run()
    {
        if (!m_pWrapper)
            return PlaceClick();
        m_Edit.m_TextExtent = {};
        m_Edit.m_nPageLines = 0;
        const XStr& chars = m_Edit.text.text;
        for (int i = 0; i <= chars.Length(); ++i)
        {
            Reach(m_Pen.at);
            const int c = CTextPen::CharAt(chars, i);
            TakeClick(i, c);
            if (i == m_Edit.caret)
                DrawCaret(c);
            Ink(i);
            if (c == NoCharacter)
                break;
            const int top = m_Pen.at.y;
            const ETextStep step = m_Pen.Follow(chars, i);
            if (step == ETextStep::Character)
                m_Pen.Draw(c, *m_pWrapper);
            else if (step == ETextStep::LineBreak)
                CountPage(m_Pen.at.y - top);
        }
        m_Font.color = m_Ink;
        // The last line's foot, so that the scroll range reaches the whole of it.
        Reach({m_Pen.at.x, m_Pen.at.y + m_Pen.LineHeight()});
        m_Edit.m_TextExtent += m_Pen.scroll;
    }

private:
    void PlaceClick()
    {
        const XStr& chars = m_Edit.text.text;
        for (int i = 0; i <= chars.Length() && m_Edit.click_point != NoClick; ++i)
        {
            const int c = CTextPen::CharAt(chars, i);
            TakeClick(i, c);
            if (c == NoCharacter)
                break;
            if (m_Pen.Follow(chars, i) == ETextStep::Character)
                m_Pen.Pass(c);
        }
    }

    void Reach(TPoint2D point)
    {
        TPoint2D& extent = m_Edit.m_TextExtent;
        extent = {std::max(extent.x, point.x), std::max(extent.y, point.y)};
    }

    /// A click falls before the first character at or right of it on a line that reaches down to it; on a line wholly
    /// below it, at the line feed that ends the line before. The last line reaches down to every click below it, and
    /// one right of its end falls at the end of the text.
    void TakeClick(int i, int c)
    {
        if (m_Edit.click_point == NoClick)
            return;
        const TPoint2D& pen = m_Pen.at;
        const bool onLastLine = i >= m_nLastLineStart;
        const bool onItsLine = (onLastLine || pen.y + m_Pen.SizeOf(c).y >= m_Click.y) && pen.x >= m_Click.x;
        const bool belowIt = pen.y > m_Click.y;
        if (!onItsLine && !belowIt && c != NoCharacter)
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
        const bool overwrite = m_Edit.edit_flags.Has(EEditFlag::Rewrite);
        const TRect2D shape = m_Pen.CaretAt(c, overwrite ? m_Pen.SizeOf(c).x : InsertCaretWidth);
        const TPoint2D scrolled = m_Edit.top_left;
        KeepInView(m_Edit.top_left, m_Pen.InText(shape), m_View);
        if (m_Edit.top_left != scrolled)
            m_Edit.UpdateTopLeft();
        if (!m_Edit.caret_flags.Has(ECaretFlag::BlinkOff))
            m_pWrapper->FillRect(shape, CaretColor);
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

    /// A page counts the breaks after which one more line as tall as the one that ended wholly fits in the view.
    void CountPage(int height)
    {
        if (m_Pen.at.y >= 0 && m_Pen.at.y + height <= m_View.y)
            ++m_Edit.m_nPageLines;
    }

    CAdvEdit& m_Edit;
    CRendererWrapper* m_pWrapper;
    const TPoint2D m_View; ///< The size of what is visible.
    CTextPen m_Pen;
    const TPoint2D m_Click;
    const int m_nLastLineStart;
    CTulleFont& m_Font; ///< The text's, whose ink the selection changes while it is drawn.
    const TColor32 m_Ink;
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
    const std::optional<TPoint2D> view = BeginTextArea(*this, client, clip, *wrapper);
    if (!view)
        return;
    CAdvEditPainter(*this, wrapper, *view).Run();
    click_point = NoClick;
}

void CAdvEdit::PlaceWaitingClick()
{
    if (click_point == NoClick)
        return;
    CAdvEditPainter(*this, nullptr, {}).Run();
    click_point = NoClick;
}
