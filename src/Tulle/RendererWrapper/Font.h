#pragma once

#include "Tulle/GUIShared/Str.h"
#include "Tulle/RendererWrapper/Image.h"
#include "shared/system/Memory.h"

#include <memory>
#include <span>

/// What drawing a text needs of its font, looked up once for the whole text: the sheet, the glyphs' rectangles on it
/// and the scale. A text without a resolved font measures one pixel a byte and draws nothing.
struct TFontGlyphs
{
    /// Null without a sheet; then every glyph measures nothing.
    const CImage* image = nullptr;
    std::span<const TRect2Df> rects;
    int firstChar = 0;
    float sheetWidth = 0;
    float sheetHeight = 0;
    TScale2D scale;
    bool resolved = false;

    /// All zero for a code that the font lacks.
    TRect2Df Rect(int code) const
    {
        const auto index = static_cast<size_t>(code - firstChar);
        return code >= firstChar && index < rects.size() ? rects[index] : TRect2Df();
    }

    /// Scaled, with its fractions.
    TSize2Df Size(int code) const
    {
        if (!resolved)
            return {1, 1};
        return image ? SizeOnSheet(Rect(code)) : TSize2Df{0 * scale.x, 0 * scale.y};
    }

    /// Of a glyph with that rectangle, scaled; there must be a sheet.
    TSize2Df SizeOnSheet(const TRect2Df& rect) const
    {
        return {rect.Width() * sheetWidth * scale.x, rect.Height() * sheetHeight * scale.y};
    }
};

/// A loaded font: one sheet, and a rectangle of it for each code. The host's derived class reads the file.
class CxFont
{
public:
    virtual ~CxFont() = default;

    /// 0 or -1. A null name loads the same file again.
    int LoadFromFile(const char* file);
    bool Loaded() const { return m_pImage && m_pImage->Loaded(); }
    const XStr& GetFontName() const { return m_Name; }

    CImage* GetImage(int /*code*/) const { return m_pImage.get(); }
    /// These are all zero for a code that the font lacks.
    TRect2Df GetCharRect(int code) const;
    TSize2Df GetCharSize(int code) const;
    /// The sheet and the rectangles, drawn at `scale`.
    TFontGlyphs GetGlyphs(TScale2D scale) const;
    /// Counts the loads, so that what was laid out in the font can tell that its glyphs may have changed.
    uint32_t GetLoadCount() const { return m_nLoads; }

protected:
    /// Reads `m_FileName` and fills the sheet, the name and the rectangles.
    virtual int LoadFont() { return -1; }
    virtual void UnLoadFont() { m_pImage.reset(); }

    std::unique_ptr<CImage> m_pImage;
    XStr m_Name;
    CFileName m_FileName;
    TaggedVector<TRect2Df> m_CharRects;
    int m_nFirstChar = 0;

private:
    uint32_t m_nLoads = 0;
};

inline TFontGlyphs CxFont::GetGlyphs(TScale2D scale) const
{
    TFontGlyphs glyphs{.rects = m_CharRects, .firstChar = m_nFirstChar, .scale = scale, .resolved = true};
    if (m_pImage)
    {
        glyphs.image = m_pImage.get();
        glyphs.sheetWidth = static_cast<float>(m_pImage->size.x);
        glyphs.sheetHeight = static_cast<float>(m_pImage->size.y);
    }
    return glyphs;
}

/// A cached font by its name, and how text is drawn in it. The public fields bear the names of their properties.
class CTulleFont
{
public:
    static void Register();

    /// Takes the host's default font.
    void Init();
    /// An unknown name is kept, but draws in the system font.
    void SetFontName(const char* fontName);
    /// Null until a name has been set.
    CxFont* GetFont() const { return m_pFont; }
    /// Scaled; one pixel each way without a font.
    TSize2Df GetCharSize(int code) const { return GetGlyphs().Size(code); }
    TFontGlyphs GetGlyphs() const { return m_pFont ? m_pFont->GetGlyphs(font_scale) : TFontGlyphs{}; }

    // What drawing reads comes last, beside the text of a `TTextInfo`.

    XStr name; ///< Set it through `SetFontName`.
    int font_height = 12;
    TScale2D font_scale;
    TColor32 color = ColorWhite;

private:
    CxFont* m_pFont = nullptr;
};

/// A control's caption or content. Drawing reads the font's look, the alignment and the start of the text, which lie
/// together in this order; the font's name comes first.
struct TTextInfo
{
    CTulleFont font;
    TStdAlign align;
    XStr text;
};

TYPE_NAME(CTulleFont, "CTulleFont");
TYPE_NAME(TTextInfo, "TTextInfo");
