#include "Tulle/RendererWrapper/RendererWrapper.h"

#include "shared/system/Numeric.h"

#include <string_view>

namespace
{

/// How far text that is not aligned stands from the left.
constexpr int TextMargin = 4;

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

} // namespace

std::optional<CRendererWrapper::TPlacedGlyph> CRendererWrapper::PlaceGlyph(TPoint2D pos, int code,
                                                                           const CTulleFont* font)
{
    const CxFont* glyphs = font ? font->GetFont() : nullptr;
    const CImage* image = glyphs ? glyphs->GetImage(code) : nullptr;
    if (!image)
        return std::nullopt;

    const TSize2Df size = font->GetCharSize(code);
    return TPlacedGlyph{image, TRect2D::At(pos, {ToInt(size.x), ToInt(size.y)}), glyphs->GetCharRect(code)};
}

TPoint2D CRendererWrapper::DrawChar(TPoint2D pos, int code, const CTulleFont* font)
{
    const std::optional<TPlacedGlyph> glyph = PlaceGlyph(pos, code, font);
    if (!glyph)
        return {};
    DrawImage(glyph->image, glyph->rect, font->color, glyph->uv);
    return glyph->rect.Size();
}

TPoint2D CRendererWrapper::DrawTextA(TPoint2D pos, const TTextInfo* info, const char* text, int start, int count,
                                     TFlags<EDrawText> flags)
{
    const CTulleFont& font = info ? info->font : m_DefaultFont;
    TPoint2D pen;
    int height = 1;
    unsigned char previous = 0;

    for (const unsigned char code : SelectRange(SelectText(info, text), start, count))
    {
        const TSize2Df size = font.GetCharSize(code);
        if (code != '\r' && code != '\n')
        {
            if (!flags.Has(EDrawText::MeasureOnly))
                DrawChar(pos + pen, code, &font);
            pen.x = ToInt(pen.x + size.x);
            height = ToInt(size.y);
        }
        else if (code == '\r' || previous != '\r')
        {
            pen = {0, ToInt(pen.y + size.y)};
            height = pen.y;
        }
        previous = code;
    }
    return {flags.Has(EDrawText::NoWidth) ? 0 : pen.x, height};
}

TPoint2D CRendererWrapper::GetTextSize(const TTextInfo* info, const char* text, int start, int count)
{
    return IsNothingAskedFor(info, text, count) ? TPoint2D()
                                                : DrawTextA({}, info, text, start, count, EDrawText::MeasureOnly);
}

void CRendererWrapper::DrawTextRect(const TRect2D& rect, TPoint2D offset, const TTextInfo* info, const char* text,
                                    int start, int count)
{
    if (info)
    {
        const TStdAlign& align = info->align;
        const bool aligned = align.horz != TAlign::None || align.vert != TAlign::None;
        const TPoint2D size = aligned ? GetTextSize(info, text, start, count) : TPoint2D();
        offset = {AlignAcross(align.horz, rect, size.x, offset.x, m_DeltaOffset.x),
                  AlignDown(align.vert, rect, size.y, offset.y, m_DeltaOffset.y)};
    }
    DrawTextA(offset, info, text, start, count);
}
