#include "Tulle/RendererWrapper/RendererWrapper.h"

#include "shared/system/Numeric.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace
{

/// How far text that is not aligned stands from the left.
constexpr int TextMargin = 4;

/// How many glyphs are laid out before they are drawn; a header's caption fits in one batch.
constexpr size_t GlyphBatch = 64;

std::string_view SelectText(const TTextInfo* info, const char* text)
{
    return text ? text : info ? info->text.View() : "";
}

bool IsNothingAskedFor(const TTextInfo* info, const char* text, int count)
{
    return count == CRendererWrapper::WholeText ? SelectText(info, text).empty() : count == 0;
}

/// As much of the range as lies in the text.
std::string_view SelectRange(std::string_view text, int start, int count)
{
    if (start < 0 || start > std::ssize(text))
        return {};
    return text.substr(start, count == CRendererWrapper::WholeText ? text.size() : std::max(count, 0));
}

int AlignAcross(TAlign align, const TRect2D& rect, int width, int offset, int delta)
{
    const int centred = rect.left + (rect.Width() - width) / 2;
    switch (align)
    {
    case TAlign::Right:
        return offset + rect.right - width;
    case TAlign::Center:
        return offset + centred;
    case TAlign::AbsoluteCenter:
        return delta + centred;
    case TAlign::None:
        return offset + TextMargin;
    default:
        return offset;
    }
}

int AlignDown(TAlign align, const TRect2D& rect, int height, int offset, int delta)
{
    const int centred = rect.top + (rect.Height() - height) / 2;
    switch (align)
    {
    case TAlign::Center:
        return offset + centred;
    case TAlign::AbsoluteCenter:
        return delta + centred;
    case TAlign::Bottom:
        return rect.bottom - height;
    default:
        return offset;
    }
}

/// What a kept layout of `text` in `font` would be made from; the text is left out.
TKeptTextLayout::TSource DescribeSource(const CTulleFont& font, const TFontGlyphs& glyphs, std::string_view text)
{
    return {.font = font.GetFont(),
            .fontLoads = font.GetFont() ? font.GetFont()->GetLoadCount() : 0,
            .sheet = glyphs.image,
            .rects = glyphs.rects.data(),
            .rectCount = glyphs.rects.size(),
            .firstChar = glyphs.firstChar,
            .sheetWidth = glyphs.sheetWidth,
            .sheetHeight = glyphs.sheetHeight,
            .scale = glyphs.scale,
            .length = static_cast<int>(text.size())};
}

} // namespace

/// Lays a range of text out from (0, 0) as drawing it does, a batch of glyphs at a time: the layout never depends on
/// how a glyph is drawn. A copy goes on from where the original stands.
class CRendererWrapper::CTextLayout
{
public:
    CTextLayout(const CTulleFont& font, std::string_view range) : m_Glyphs(font.GetGlyphs()), m_Range(range) {}

    bool IsDone() const { return m_Cursor.next == m_Range.size(); }
    /// Null when nothing is drawn.
    const CImage* Sheet() const { return m_Glyphs.image; }

    /// Lays out bytes until `placed` is full or the range ends; returns how many glyphs were placed. Without a sheet
    /// nothing is placed, and the whole range is laid out at once.
    size_t Place(std::span<TPlacedGlyph> placed)
    {
        if (!m_Glyphs.image)
        {
            Measure();
            return 0;
        }

        // The state is kept in locals: stores to the glyphs could otherwise change it as far as the compiler knows.
        TCursor cursor = m_Cursor;
        size_t count = 0;
        for (; cursor.next < m_Range.size() && count < placed.size(); ++cursor.next)
        {
            const auto code = static_cast<unsigned char>(m_Range[cursor.next]);
            const TRect2Df uv = m_Glyphs.Rect(code);
            const TSize2Df size = m_Glyphs.SizeOnSheet(uv);
            const TPoint2D at = cursor.pen;
            if (cursor.Advance(code, size))
                placed[count++] = {TRect2D::At(at, {ToInt(size.x), cursor.height}), uv, code};
        }
        m_Cursor = cursor;
        return count;
    }

    /// Lays out the rest of the range, placing nothing.
    void Measure()
    {
        for (; !IsDone(); ++m_Cursor.next)
        {
            const auto code = static_cast<unsigned char>(m_Range[m_Cursor.next]);
            m_Cursor.Advance(code, m_Glyphs.Size(code));
        }
    }

    /// Of what has been laid out: the width of its last line and the height of its last glyph, or all its lines'
    /// height when it ends in a line break.
    TPoint2D GetSize(TFlags<EDrawText> flags) const
    {
        return {flags.Has(EDrawText::NoWidth) ? 0 : m_Cursor.pen.x, m_Cursor.height};
    }

private:
    struct TCursor
    {
        /// Moves the pen past one byte; true for a glyph, false for a line break. A line feed after a carriage return
        /// is part of its break.
        bool Advance(unsigned char code, TSize2Df size)
        {
            const unsigned char before = std::exchange(previous, code);
            if (code != '\r' && code != '\n')
            {
                pen.x = ToInt(pen.x + size.x);
                height = ToInt(size.y);
                return true;
            }
            if (code == '\r' || before != '\r')
            {
                pen = {0, ToInt(pen.y + size.y)};
                height = pen.y;
            }
            return false;
        }

        size_t next = 0;
        TPoint2D pen{0, 0};
        int height = 1;
        unsigned char previous = 0;
    };

    TFontGlyphs m_Glyphs;
    std::string_view m_Range;
    TCursor m_Cursor;
};

/// Room for the glyphs laid out before they are drawn, left unset until then: it lies on the stack of every text.
struct CRendererWrapper::TGlyphBatch
{
    TGlyphBatch() {}

    union
    {
        TPlacedGlyph glyphs[GlyphBatch];
    };
};

std::optional<CRendererWrapper::TLoneGlyph> CRendererWrapper::PlaceGlyph(TPoint2D pos, int code, const CTulleFont* font)
{
    const TFontGlyphs glyphs = font ? font->GetGlyphs() : TFontGlyphs{};
    if (!glyphs.image)
        return std::nullopt;

    const TSize2Df size = glyphs.Size(code);
    return TLoneGlyph{glyphs.image, {TRect2D::At(pos, {ToInt(size.x), ToInt(size.y)}), glyphs.Rect(code), code}};
}

TPoint2D CRendererWrapper::DrawChar(TPoint2D pos, int code, const CTulleFont* font)
{
    const std::optional<TLoneGlyph> lone = PlaceGlyph(pos, code, font);
    if (!lone)
        return {};
    DrawImage(lone->sheet, lone->glyph.rect, font->color, lone->glyph.uv);
    return lone->glyph.rect.Size();
}

void CRendererWrapper::DrawGlyphs(std::span<const TPlacedGlyph> glyphs, TPoint2D at, const CTulleFont& font,
                                  const CImage&)
{
    for (const TPlacedGlyph& glyph : glyphs)
        DrawChar(glyph.rect.TopLeft() + at, glyph.code, &font);
}

void CRendererWrapper::DrawLaidOut(CTextLayout& layout, TGlyphBatch& batch, TPoint2D at, const CTulleFont& font)
{
    while (!layout.IsDone())
        if (const size_t count = layout.Place(batch.glyphs))
            DrawGlyphs({batch.glyphs, count}, at, font, *layout.Sheet());
}

TPoint2D CRendererWrapper::DrawTextA(TPoint2D pos, const TTextInfo* info, const char* text, int start, int count,
                                     TFlags<EDrawText> flags)
{
    const CTulleFont& font = info ? info->font : m_DefaultFont;
    CTextLayout layout(font, SelectRange(SelectText(info, text), start, count));
    if (flags.Has(EDrawText::MeasureOnly))
        layout.Measure();
    else
    {
        TGlyphBatch batch;
        DrawLaidOut(layout, batch, pos, font);
    }
    return layout.GetSize(flags);
}

TPoint2D CRendererWrapper::GetTextSize(const TTextInfo* info, const char* text, int start, int count)
{
    return IsNothingAskedFor(info, text, count) ? TPoint2D()
                                                : DrawTextA({}, info, text, start, count, EDrawText::MeasureOnly);
}

TPoint2D CRendererWrapper::AlignText(const TRect2D& rect, TPoint2D offset, const TTextInfo& info, TPoint2D size) const
{
    return {AlignAcross(info.align.horz, rect, size.x, offset.x, m_DeltaOffset.x),
            AlignDown(info.align.vert, rect, size.y, offset.y, m_DeltaOffset.y)};
}

void CRendererWrapper::DrawTextRect(const TRect2D& rect, TPoint2D offset, const TTextInfo* info, const char* text,
                                    int start, int count)
{
    // Many controls have no text: they pay for no more than this.
    if (!IsNothingAskedFor(info, text, count))
        DrawTextRange(rect, offset, info, text, start, count);
}

void CRendererWrapper::DrawTextRange(const TRect2D& rect, TPoint2D offset, const TTextInfo* info, const char* text,
                                     int start, int count)
{
    if (!info)
    {
        DrawTextA(offset, info, text, start, count);
        return;
    }

    // The first batch is laid out before the text is aligned, so that a short text is measured by its own layout.
    CTextLayout layout(info->font, SelectRange(SelectText(info, text), start, count));
    TGlyphBatch batch;
    const size_t first = layout.Place(batch.glyphs);

    TPoint2D size;
    if (info->align.horz != TAlign::None || info->align.vert != TAlign::None)
    {
        CTextLayout rest = layout;
        rest.Measure();
        size = rest.GetSize({});
    }
    const TPoint2D at = AlignText(rect, offset, *info, size);
    if (first > 0)
        DrawGlyphs({batch.glyphs, first}, at, info->font, *layout.Sheet());
    DrawLaidOut(layout, batch, at, info->font);
}

bool CRendererWrapper::KeepLayout(TKeptTextLayout& kept, const CTulleFont& font, const TFontGlyphs& glyphs,
                                  std::string_view text)
{
    kept.source.length = -1;
    kept.layout = TKeptTextLayout::NextLayout();
    CTextLayout layout(font, text);
    const size_t count = layout.Place(kept.glyphs);
    if (!layout.IsDone())
        return false;
    kept.count = static_cast<int>(count);
    kept.size = layout.GetSize({});
    kept.source = DescribeSource(font, glyphs, text);
    std::memcpy(kept.source.text, text.data(), text.size());
    return true;
}

void CRendererWrapper::DrawKept(const TRect2D& rect, TPoint2D offset, const TTextInfo& info,
                                const TKeptTextLayout& kept, const CImage* sheet)
{
    const bool aligned = info.align.horz != TAlign::None || info.align.vert != TAlign::None;
    const TPoint2D at = AlignText(rect, offset, info, aligned ? kept.size : TPoint2D{0, 0});
    if (kept.count > 0)
        DrawGlyphs({kept.glyphs, static_cast<size_t>(kept.count)}, at, info.font, *sheet);
}

void CRendererWrapper::DrawTextRect(const TRect2D& rect, TPoint2D offset, const TTextInfo& info, TKeptTextLayout& kept)
{
    if (info.text.View().empty())
        return;
    const TFontGlyphs glyphs = info.font.GetGlyphs();
    if (LayOutKept(info, glyphs, kept))
        DrawKept(rect, offset, info, kept, glyphs.image);
    else
        DrawTextRect(rect, offset, &info);
}
