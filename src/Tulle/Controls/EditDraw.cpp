// The edit's drawing: the text character by character, the selection, the blinking caret and the scroll that keeps it
// in view. A waiting click becomes the caret here, where the characters' places are known.

#include "Tulle/Controls/Edit.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/Numeric.h"

namespace
{

constexpr TColor32 CaretColor = 0xFFFFFFFF;
constexpr TColor32 SelectionColor = 0x7F0000FF;
constexpr int InsertCaretWidth = 2;
constexpr float BlanksOfATab = 4;
/// Stands for the character at the end of the text, where there is none; the font is asked for it as it is.
constexpr int NoCharacter = -1;
constexpr TPoint2D NoClick{-1, -1};

/// Scaled and truncated; nothing without a font.
TPoint2D CharSize(const CTulleFont& font, int code)
{
    if (!font.GetFont())
        return {};
    const TSize2Df size = font.GetCharSize(code);
    return {ToInt(size.x), ToInt(size.y)};
}

/// One pass over the text. The pen is in client coordinates, which the edit's scroll moves the text in.
class CEditPainter
{
public:
    CEditPainter(CEdit& edit, CRendererWrapper& wrapper, TPoint2D view)
        : m_Edit(edit), m_Wrapper(wrapper), m_View(view), m_Scroll(edit.top_left), m_Pen(TPoint2D() - m_Scroll),
          m_Click(edit.click_point - m_Scroll), m_Font(edit.text.font), m_Blank(CharSize(m_Font, ' ')),
          m_fTabWidth(m_Font.GetFont() ? BlanksOfATab * m_Font.GetCharSize(' ').x : 0)
    {
    }

    void Run()
    {
        const XStr& chars = m_Edit.text.text;
        for (int i = 0; i <= chars.Length(); ++i)
        {
            const int c = i < chars.Length() ? static_cast<unsigned char>(chars[i]) : NoCharacter;
            TakeClick(i, c, chars.IsEmpty());
            if (i == m_Edit.caret)
                DrawCaret(c);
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
                DrawCharacter(c, IsSelected(i));
        }
    }

private:
    /// A click falls before the first character whose left edge is at or right of it on a line that reaches down to
    /// it, or at the first offset on a line wholly below it.
    void TakeClick(int i, int c, bool emptyText)
    {
        if (!m_Edit.edit_flags.Has(EEditFlag::AllowCarret) || m_Edit.click_point == NoClick)
            return;
        const int height = c == NoCharacter || emptyText ? m_Blank.y : CharSize(m_Font, c).y;
        if (m_Pen.y + height >= m_Click.y && m_Pen.x >= m_Click.x)
            Place(i == 0 ? 0 : i - 1);
        if (m_Pen.y > m_Click.y + m_Blank.y)
            Place(i);
    }

    void Place(int offset)
    {
        m_Edit.caret = offset;
        m_Edit.click_point = NoClick;
    }

    void DrawCaret(int c)
    {
        if (!m_Edit.edit_flags.Has(EEditFlag::AllowCarret) || !m_Edit.state_flags.Has(EControlState::Active))
            return;
        Blink();
        const int height = m_nLastHeight >= 0 ? m_nLastHeight : c == NoCharacter ? m_Blank.y : CharSize(m_Font, c).y;
        const int width = m_Edit.edit_flags.Has(EEditFlag::Rewrite) ? CharSize(m_Font, c).x : InsertCaretWidth;
        const TRect2D shape = TRect2D::At(m_Pen, {width, height});
        KeepInView(TRect2D(shape).Move(m_Scroll));
        if (!m_Edit.caret_flags.Has(ECaretFlag::BlinkOff))
            m_Wrapper.FillRect(shape, CaretColor);
    }

    void Blink()
    {
        const uint32_t now = GetHostTime();
        if (m_Edit.last_blink_time != 0 && now <= m_Edit.last_blink_time + m_Edit.blink_interval)
            return;
        m_Edit.last_blink_time = now;
        m_Edit.caret_flags.Toggle(ECaretFlag::BlinkOff);
    }

    /// Scrolls the text so that the caret, in text coordinates, lies in the view from the next drawing on.
    void KeepInView(const TRect2D& caret)
    {
        TPoint2D& scroll = m_Edit.top_left;
        if (caret.bottom > scroll.y + m_View.y)
            scroll.y = caret.bottom - m_View.y;
        if (caret.top < scroll.y)
            scroll.y = caret.top;
        if (caret.right > scroll.x + m_View.x)
            scroll.x = caret.right - m_View.x;
        if (caret.left < scroll.x)
            scroll.x = caret.left;
    }

    [[nodiscard]] bool IsSelected(int i) const
    {
        return m_Edit.sel_length > 0 && i >= m_Edit.sel_start && i < m_Edit.sel_start + m_Edit.sel_length;
    }

    void DrawCharacter(int c, bool selected)
    {
        const TPoint2D size = CharSize(m_Font, c);
        if (selected)
            m_Wrapper.FillRect(TRect2D::At(m_Pen, size), SelectionColor);
        m_Pen.x += m_Wrapper.DrawChar(m_Pen, c, &m_Font).x;
        m_nLastHeight = size.y;
        m_nLineHeight = std::max(m_nLineHeight, size.y);
    }

    void BreakLine()
    {
        m_Pen = {-m_Scroll.x, m_Pen.y + (m_nLineHeight > 0 ? m_nLineHeight : m_Blank.y)};
        m_nLineHeight = 0;
    }

    CEdit& m_Edit;
    CRendererWrapper& m_Wrapper;
    const TPoint2D m_View;   ///< The size of what is visible.
    const TPoint2D m_Scroll; ///< As the pass began.
    TPoint2D m_Pen;
    const TPoint2D m_Click;
    const CTulleFont& m_Font;
    const TPoint2D m_Blank;
    const float m_fTabWidth;
    int m_nLastHeight = -1; ///< Of the last character drawn; -1 before any.
    int m_nLineHeight = 0;  ///< Of the tallest character on the line so far.
};

} // namespace

void CEdit::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!wrapper || !draw_flags.Has(EControlDraw::WindowContent))
        return;

    // The text area leaves out the aligned children, such as a spin edit's arrows.
    TRect2D client;
    GetWindowClientRect(client, {});
    TPoint2D screen = ClientOrigin(*this);
    ClientToScreen(screen);
    TRect2D visible = client;
    visible.Move(screen).Limit(clip);
    if (!ShowsAnything(visible))
        return;

    wrapper->SetDeltaOffset(screen);
    wrapper->SetClipRect(visible, false);
    FillContent(*this, *wrapper, client);
    CEditPainter(*this, *wrapper, visible.Size()).Run();
    click_point = NoClick;
}
