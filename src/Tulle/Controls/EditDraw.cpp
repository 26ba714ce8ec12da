// The edit's drawing: the text character by character, the selection, the blinking caret and the scroll that keeps it
// in view. A waiting click becomes the caret here, where the characters' places are known.

#include "Tulle/Controls/Edit.h"

#include "Tulle/Controls/TextPen.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

namespace
{

constexpr TColor32 CaretColor = 0xFFFFFFFF;
constexpr TColor32 SelectionColor = 0x7F0000FF;

/// One pass over the text. The pen counts from the client area, in which the edit's scroll moves the text. Without a
/// wrapper the pass only places a waiting click.
class CEditPainter
{
public:
    CEditPainter(CEdit& edit, CRendererWrapper* wrapper, TPoint2D view)
        : m_Edit(edit), m_pWrapper(wrapper), m_View(view), m_Pen(edit.text.font, edit.top_left),
          m_Click(edit.click_point - edit.top_left), m_nLastLineStart(LastLineStart(edit.text.text.View()))
    {
    }

    void Run()
    {
        const XStr& chars = m_Edit.text.text;
        for (int i = 0; i <= chars.Length(); ++i)
        {
            const int c = CTextPen::CharAt(chars, i);
            TakeClick(i, c);
            if (i == m_Edit.caret && m_pWrapper)
                DrawCaret(c);
            if (c == NoCharacter)
                break;
            if (m_Pen.Follow(chars, i) == ETextStep::Character)
                DrawCharacter(c, IsSelected(i));
        }
    }

private:
    /// A click falls before the first character whose left edge is at or right of it on a line that reaches down to
    /// it, at the end of that line when it lies right of the line's last character, or at the first offset on a line
    /// wholly below it. The last line reaches down to every click below it.
    void TakeClick(int i, int c)
    {
        if (!m_Edit.edit_flags.Has(EEditFlag::AllowCarret) || m_Edit.click_point == NoClick)
            return;
        const TPoint2D& pen = m_Pen.at;
        const bool onLastLine = i >= m_nLastLineStart;
        if ((onLastLine || pen.y + m_Pen.SizeOf(c).y >= m_Click.y) && pen.x >= m_Click.x)
            Place(i == 0 ? 0 : i - 1);
        else if (EndsLine(c) && (onLastLine || pen.y + m_Pen.LineHeight() >= m_Click.y))
            Place(i);
        if (pen.y > m_Click.y + m_Pen.SizeOf(' ').y)
            Place(i);
    }

    [[nodiscard]] static bool EndsLine(int c) { return c == NoCharacter || c == '\r' || c == '\n'; }

    void Place(int offset)
    {
        m_Edit.caret = offset;
        m_Edit.click_point = NoClick;
    }

    /// Overwriting at the end of the text, the font is asked for the width of no character. Nothing is typed into a
    /// read-only edit, so it shows no caret.
    void DrawCaret(int c)
    {
        if (!m_Edit.edit_flags.Has(EEditFlag::AllowCarret) || !m_Edit.state_flags.Has(EControlState::Active) ||
            m_Edit.state_flags.Has(EControlState::ReadOnly))
            return;
        m_Edit.Blink();
        const bool overwrite = m_Edit.edit_flags.Has(EEditFlag::Rewrite);
        const TRect2D shape = m_Pen.CaretAt(c, overwrite ? CharSize(m_Pen.font, c).x : InsertCaretWidth);
        KeepInView(m_Edit.top_left, m_Pen.InText(shape), m_View);
        if (!m_Edit.caret_flags.Has(ECaretFlag::BlinkOff))
            m_pWrapper->FillRect(shape, CaretColor);
    }

    [[nodiscard]] bool IsSelected(int i) const
    {
        return m_Edit.sel_length > 0 && i >= m_Edit.sel_start && i < m_Edit.sel_start + m_Edit.sel_length;
    }

    /// A selected character's cell is filled under it.
    void DrawCharacter(int c, bool selected)
    {
        if (!m_pWrapper)
            return m_Pen.Pass(c);
        if (selected)
            m_pWrapper->FillRect(TRect2D::At(m_Pen.at, m_Pen.SizeOf(c)), SelectionColor);
        m_Pen.Draw(c, *m_pWrapper);
    }

    CEdit& m_Edit;
    CRendererWrapper* m_pWrapper;
    const TPoint2D m_View; ///< The size of what is visible.
    CTextPen m_Pen;
    const TPoint2D m_Click;
    const int m_nLastLineStart;
};

} // namespace

void CEdit::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!wrapper || !draw_flags.Has(EControlDraw::WindowContent))
        return;
    // The text area leaves out the aligned children, such as a spin edit's arrows.
    TRect2D client;
    GetWindowClientRect(client, {});
    const std::optional<TPoint2D> view = BeginTextArea(*this, client, clip, *wrapper);
    if (!view)
        return;
    CEditPainter(*this, wrapper, *view).Run();
    click_point = NoClick;
}

void CEdit::PlaceWaitingClick()
{
    if (click_point == NoClick)
        return;
    CEditPainter(*this, nullptr, {}).Run();
    click_point = NoClick;
}
