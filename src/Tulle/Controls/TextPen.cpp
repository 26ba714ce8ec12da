/*
 * Walks an edit's text one byte at a time while keeping the pen's place and the line's height.
 * `BeginTextArea` sets the wrapper's offset and clip first; then `Follow` takes line breaks and
 * tabs, and leaves other characters to `Draw` or `Pass`, which both move on through `Advance`.
 */
#include "Tulle/Controls/TextPen.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/RendererWrapper/Font.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace
{

constexpr float BlanksOfATab = 4;

} // namespace

TPoint2D CharSize(const CTulleFont& font, int code)
{
    if (!font.GetFont())
        return {};
    const TSize2Df size = font.GetCharSize(code);
    return {ToInt(size.x), ToInt(size.y)};
}

int LastLineStart(std::string_view text)
{
    const size_t found = text.find_last_of("\r\n");
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

// The top is tested after the bottom, and the left after the right, so they win when the caret
// exceeds the view: a caret from 0 to 20 in a view 10 high scrolls to 10, then back to 0.
void KeepInView(TPoint2D& scroll, const TRect2D& caret, TPoint2D view)
{
    if (caret.bottom > scroll.y + view.y)
        scroll.y = caret.bottom - view.y;
    if (caret.top < scroll.y)
        scroll.y = caret.top;
    if (caret.right > scroll.x + view.x)
        scroll.x = caret.right - view.x;
    if (caret.left < scroll.x)
        scroll.x = caret.left;
}

std::optional<TPoint2D> BeginTextArea(CBaseControl& edit, const TRect2D& client, const TRect2D& clip,
                                      CRendererWrapper& wrapper)
{
    const TPoint2D corner = ScreenOrigin(edit) + ClientOrigin(edit);
    TRect2D visible = client;
    visible.Move(corner).Limit(clip);
    if (!ShowsAnything(visible))
        return std::nullopt;
    wrapper.SetDeltaOffset(corner);
    wrapper.SetClipRect(visible, false);
    FillContent(edit, wrapper, client);
    return visible.Size();
}

CTextPen::CTextPen(const CTulleFont& font, TPoint2D scroll)
    : font(font), scroll(scroll), at(TPoint2D() - scroll), m_Blank(CharSize(font, ' ')),
      m_fTabWidth(font.GetFont() ? BlanksOfATab * font.GetCharSize(' ').x : 0)
{
}

int CTextPen::CharAt(const XStr& text, int offset)
{
    // The cast keeps bytes from 0x80 up positive; as a signed char, 0xFF would equal
    // `NoCharacter`.
    return offset < text.Length() ? static_cast<unsigned char>(text[offset]) : NoCharacter;
}

TPoint2D CTextPen::SizeOf(int c) const
{
    return c == NoCharacter ? m_Blank : CharSize(font, c);
}

int CTextPen::LineHeight() const
{
    return m_nLineHeight > 0 ? m_nLineHeight : m_Blank.y;
}

TRect2D CTextPen::CaretAt(int c, int width) const
{
    // The last height outlives a line break, so a caret on a new line is as high as the character
    // before it.
    return TRect2D::At(at, {width, m_nLastHeight >= 0 ? m_nLastHeight : SizeOf(c).y});
}

ETextStep CTextPen::Follow(const XStr& text, int& offset)
{
    const int c = CharAt(text, offset);
    if (c == '\r' || c == '\n')
    {
        // Leaves the offset on the line feed, the last byte of the pair, not past it.
        if (c == '\r' && CharAt(text, offset + 1) == '\n')
            ++offset;
        BreakLine();
        return ETextStep::LineBreak;
    }
    if (c == '\t')
    {
        // A fixed advance, not a tab stop. The width keeps its fraction: blanks 3.6 wide give
        // 14.4, not 12.
        at.x = ToInt(static_cast<float>(at.x) + m_fTabWidth);
        return ETextStep::Tab;
    }
    return ETextStep::Character;
}

void CTextPen::Draw(int c, CRendererWrapper& wrapper)
{
    Advance(c, wrapper.DrawChar(at, c, &font).x);
}

/// A drawn glyph is as wide as the font's size of it, and a font without its sheet draws none.
void CTextPen::Pass(int c)
{
    Advance(c, font.GetGlyphs().image ? CharSize(font, c).x : 0);
}

void CTextPen::Advance(int c, int width)
{
    const TPoint2D size = SizeOf(c);
    at.x += width;
    m_nLastHeight = size.y;
    m_nLineHeight = std::max(m_nLineHeight, size.y);
}

void CTextPen::BreakLine()
{
    // `LineHeight` must be read before the reset below, or each line would be a blank high.
    at = {-scroll.x, at.y + LineHeight()};
    m_nLineHeight = 0;
}
