/*
 * Draws and measures text with glyphs from one texture, and breaks it into lines. Printing and
 * measuring read the text through a CTextWalker, which consumes the tags and hands out codes, so
 * their loops deal with just glyphs, tabs and line feeds. GetTexCoords looks a glyph up, and
 * GetCellScale gives the factors that turn its texture coordinates into a drawn size. Drawing ends
 * in DrawGlyph, whose returned width moves the pen.
 */
#include "cl/hud/SkarnFont.h"

#include "shared/engine/Main.h"
#include "shared/platform/CodePage.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
constexpr float TabWidth = 32;

constexpr std::u16string_view TagOpener = u"\\$";
constexpr std::u16string_view TagCloser = u"$\\";
constexpr std::u16string_view TabTag = u"\\$t$\\";
constexpr std::u16string_view LineBreakTag = u"\\$n$\\";
constexpr std::u16string_view SpacingTag = u"\\$i";
constexpr size_t SpacingLength = 3;
constexpr size_t MaxTagLength = 64;

/// Walks a text, keeping the colour and the line spacing that its tags set.
class CTextWalker
{
public:
    /// Only a walker that is given a line spacing knows the spacing tag; to the others it begins a colour.
    CTextWalker(const char16_t* text, uint32_t color, std::optional<float> spacing = {})
        : m_pNext(text ? text : u""), m_nColor(color), m_fSpacing(spacing)
    {
    }

    /// The next glyph's code, tab or line feed; 0 at the end.
    char16_t Next()
    {
        const char16_t code = *m_pNext;
        // The terminator is below a blank too, so it goes to NextSpecial, which returns 0 without
        // moving on; further calls keep returning 0.
        if (code < u' ' || code == u'\\') [[unlikely]]
            return NextSpecial();
        ++m_pNext;
        return code;
    }

    uint32_t Color() const { return m_nColor; }
    float Spacing() const { return m_fSpacing.value_or(1); }

private:
    char16_t NextSpecial()
    {
        while (*m_pNext)
        {
            // The longer tags are tried before TagOpener, which is the beginning of each of them;
            // otherwise a tab tag would be read as a colour. A backslash that opens no tag comes
            // out as a glyph, and other control characters are dropped.
            if (Skip(TabTag))
                return u'\t';
            if (Skip(LineBreakTag))
                return u'\n';

            if (m_fSpacing && Skip(SpacingTag))
                ReadSpacing();
            else if (Skip(TagOpener))
                ReadColor();
            else if (const char16_t code = *m_pNext++; code >= u' ' || code == u'\t' || code == u'\n')
                return code;
        }
        return 0;
    }

    bool Skip(std::u16string_view tag)
    {
        // The terminator differs from every character of a tag, so the comparison never passes it.
        if (std::mismatch(tag.begin(), tag.end(), m_pNext).first != tag.end())
            return false;
        m_pNext += tag.size();
        return true;
    }

    char TakeAscii()
    {
        const char16_t code = *m_pNext++;
        return code < 128 ? static_cast<char>(code) : '?';
    }

    void ReadSpacing()
    {
        // This tag has no closer: it takes the next three characters, so "\$i1.5Text" sets 1.5 and
        // goes on with "Text". A shorter number would swallow the start of the text.
        CStaticString<SpacingLength + 1> number;
        while (*m_pNext && number.Length() < number.MaxLength())
            number.Append(TakeAscii());
        m_fSpacing = ParseFloat(number.View());
    }

    void ReadColor()
    {
        CStaticString<MaxTagLength + 1> digits;
        // Without a closer, the rest of the text is consumed as digits and nothing more is drawn.
        while (*m_pNext && !Skip(TagCloser))
            digits.Append(TakeAscii());
        m_nColor = ParseHex(digits);
    }

    const char16_t* m_pNext;
    uint32_t m_nColor;
    std::optional<float> m_fSpacing;
};

unsigned char ToAnsi(char16_t code)
{
    char ansi[4] = {};
    platform::WideToAnsi({&code, 1}, ansi);
    // Returned as unsigned char, so that codes from 128 up index m_Cells as positive numbers.
    return ansi[0];
}

float NextTabStop(float x)
{
    // A pen already on a stop moves a whole tab further: 40 goes to 64, and 64 to 96.
    return TabWidth * std::trunc(x / TabWidth) + TabWidth;
}
} // namespace

void CSkarnFont::PrintXY(int x, int y, uint32_t color, float sx, float sy, const char16_t* text) const
{
    // `sx` scales both directions here; `sy` is the starting line spacing, which a spacing tag can
    // replace.
    const TCellScale scale = GetCellScale(sx, sx);
    int64_t penX = x;
    int64_t penY = y;
    CTextWalker walker(text, color, sy);
    while (const char16_t code = walker.Next())
    {
        if (code == u'\n')
        {
            penX = x;
            penY += ToInt(m_Cells[' '].Height() * scale.y * walker.Spacing());
        }
        else if (code == u'\t')
            penX = ToInt(NextTabStop(static_cast<float>(penX)));
        else
            penX += PrintCharXY(static_cast<int>(penX), static_cast<int>(penY), walker.Color(), code, scale);
    }
}

void CSkarnFont::PrintXYEx(float x, float y, uint32_t color, float sx, float sy, const char16_t* text, float ex,
                           float ey, EPrintMode mode, float progress) const
{
    const TCellScale scale = GetCellScale(sx, sy);
    // One step per character of the text, tags included. At 10 characters and progress 0.5 there
    // are 5 steps: glyph 0 has arrived, while glyph 4 has flown (5 - 2) * 0.25 = 0.75 of its way
    // and is drawn 15 units to the left, at 0.75 of its width and 6 times its height.
    const float steps = mode == EPrintMode::Appear ? ViewOf(text).size() * progress : 0;
    int glyphsDrawn = 0;
    float penX = x;
    CTextWalker walker(text, color);
    while (const char16_t code = walker.Next())
    {
        if (code == u'\n')
        {
            penX = x;
            y += m_Cells[' '].Height() * scale.y;
        }
        else if (code == u'\t')
            penX = NextTabStop(penX);
        else if (mode != EPrintMode::Appear)
            penX += PrintCharXYEx(penX, y, walker.Color(), code, scale, ex, ey);
        else
        {
            // Glyphs set off half a step apart, and fly in from the left for four steps, tall and thin at first.
            const float flown = (steps - 0.5f * glyphsDrawn++) * 0.25f;
            // Later glyphs set off later still, so none of them can be visible yet.
            if (flown < 0)
                return;
            const float away = 1 - std::min(flown, 1.0f);
            penX +=
                PrintCharXYEx(penX - 60 * away, y, walker.Color(), code, scale, (1 - away) * ex, (1 + 20 * away) * ey);
        }
    }
}

int CSkarnFont::PrintCharRHW(int x, int y, uint32_t color, char16_t code, float z, float rhw) const
{
    return ToInt(
        DrawGlyph(static_cast<float>(x), static_cast<float>(y), color, code, GetCellScale(1, 1), 1, 1, z, rhw));
}

int CSkarnFont::PrintCharXY(int x, int y, uint32_t color, char16_t code, TCellScale scale) const
{
    return ToInt(DrawGlyph(static_cast<float>(x), static_cast<float>(y), color, code, scale, 1, 1, 0, 1));
}

float CSkarnFont::PrintCharXYEx(float x, float y, uint32_t color, char16_t code, TCellScale scale, float ex,
                                float ey) const
{
    return DrawGlyph(x, y, color, code, scale, ex, ey, 0, 1);
}

/// Returns the glyph's width before stretching.
inline float CSkarnFont::DrawGlyph(float x, float y, uint32_t color, char16_t code, TCellScale scale, float ex,
                                   float ey, float z, float rhw) const
{
    const TGlyph glyph = GetTexCoords(code);
    const float width = glyph.Width() * scale.x;
    const float height = glyph.Height() * scale.y;
    // A glyph without width, such as the empty one for an unknown code, draws nothing and does not
    // move the pen. The position passed is the middle of the unstretched cell, so `ex` and `ey` do
    // not shift the layout.
    if (glyph.right != glyph.left)
        gm->pDraw2D->DrawSprite(m_hTexture, x + width / 2, y + height / 2, width * ex, height * ey, color, 0,
                                m_SpriteFlags, glyph.left, glyph.top, glyph.right, glyph.bottom, z, rhw);
    return width;
}

void CSkarnFont::GetTextSizeEx(float sx, float sy, const char16_t* text, float& width, float& height) const
{
    const TCellScale scale = GetCellScale(sx, sy);
    float lineWidth = 0;
    float lineHeight = 0;
    const auto endLine = [&] {
        width = std::max(width, lineWidth);
        // A line is as tall as its tallest glyph; one without glyphs takes the height of a blank.
        height += lineHeight > 0 ? lineHeight : m_Cells[' '].Height() * scale.y;
        lineWidth = lineHeight = 0;
    };

    width = height = 0;
    CTextWalker walker(text, 0);
    while (const char16_t code = walker.Next())
    {
        if (code == u'\n')
            endLine();
        else if (code == u'\t')
            lineWidth = NextTabStop(lineWidth);
        else
        {
            const TGlyph glyph = GetTexCoords(code);
            lineWidth += glyph.Width() * scale.x;
            lineHeight = std::max(lineHeight, glyph.Height() * scale.y);
        }
    }
    // The last line has no line feed to close it. Empty text therefore measures one line high, and
    // a trailing line feed adds a line.
    endLine();
}

void CSkarnFont::GetTextSize(float scale, const char16_t* text, int& width, int& height) const
{
    float exactWidth, exactHeight;
    GetTextSizeEx(scale, scale, text, exactWidth, exactHeight);
    width = ToInt(exactWidth);
    height = ToInt(exactHeight);
}

float CSkarnFont::GetTextWidth(float scale, const char16_t* text) const
{
    float width, height;
    GetTextSizeEx(scale, scale, text, width, height);
    return width;
}

float CSkarnFont::GetTextHeight(float scale, const char16_t* text) const
{
    float width, height;
    GetTextSizeEx(scale, scale, text, width, height);
    return height;
}

// Breaks lines between words only. With width 100, a line at 70 and a word of 40, the sum of 110
// is too much, so a line feed is written first and the new line starts at 40. A word too wide by
// itself is written whole.
void CSkarnFont::FormatText(float width, float scale, const char16_t* text, std::span<char16_t> out) const
{
    // Gives `out` an empty text even when there is nothing to format.
    size_t length = CopyText(out, u"");
    const auto write = [&](std::u16string_view piece) { length += CopyText(out.subspan(length), piece); };

    float lineWidth = 0;
    for (std::u16string_view rest = ViewOf(text); !rest.empty();)
    {
        // A word takes the blanks after it along.
        const std::u16string_view word = rest.substr(0, rest.find_first_not_of(u' ', rest.find(u' ')));
        rest.remove_prefix(word.size());

        float wordWidth = 0;
        for (const char16_t code : word)
        {
            const char16_t alone[] = {code, 0};
            wordWidth += std::trunc(GetTextWidth(scale, alone));
            if (code != u'\n')
                continue;

            // A word that starts its line gets no break before it, however wide: that would only add an empty line.
            if (lineWidth > 0 && lineWidth + wordWidth > width)
                write(u"\n");
            else
                wordWidth = 0;
            lineWidth = 0;
        }

        if (lineWidth > 0 && lineWidth + wordWidth > width)
        {
            write(u"\n");
            lineWidth = 0;
        }
        lineWidth += wordWidth;
        write(word);
    }
}

CSkarnFont::TCellScale CSkarnFont::GetCellScale(float sx, float sy) const
{
    return {m_fTextureWidth * sx * m_fScale, m_fTextureHeight * sy * m_fScale};
}

inline CSkarnFont::TGlyph CSkarnFont::GetTexCoords(char16_t code) const
{
    if (code < 128)
        return m_Cells[code];
    if (m_bEightBit)
        return m_Cells[ToAnsi(code)];

    // m_WideIndex holds positions counted from 1, so an entry of 5 means m_WideGlyphs[4]. The 0
    // stands for a code without a glyph, as does a code beyond the table.
    const size_t index = code < m_WideIndex.size() ? m_WideIndex[code] : 0;
    return index ? m_WideGlyphs[index - 1] : TGlyph{};
}
