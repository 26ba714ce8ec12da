/*
 * Previews a game font by drawing the panel's caption with it, under a line that tells whether the
 * file loaded. `SetFontName` loads into the one font object that `InitInstance` made, and each
 * draw asks that object for its state anew, so no result of the load is stored here. The sample is
 * drawn byte by byte from the font's glyph images, while the status line goes through the
 * control's ordinary text drawing.
 */
#include "cl/Tulle/ui_support/UIFontPreviewPanel.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "cl/Tulle/EngineBinding/SkarnToolkitFont.h"
#include "shared/system/Format.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <string>

namespace
{

/// Where the sample starts, below the line that says what loaded.
constexpr TPoint2D SampleStart{0, 20};

/// The sample glyph by glyph from the pen onward, each line as high as its tallest glyph. A glyph that crosses the
/// right edge stays on its line, cut by the clip; the next one starts a new line.
void DrawSample(const CxFont& font, const std::string& sample, TColor32 color, int width, CRendererWrapper& wrapper)
{
    TPoint2D pen = SampleStart;
    int lineHeight = 0;
    for (const char byte : sample)
    {
        // Without the cast a byte above 127 could turn negative where `char` is signed: 0xC0 must
        // ask for glyph 192, not -64.
        const int code = static_cast<unsigned char>(byte);
        const CImage* image = font.GetImage(code);
        // A code without an image is left out and takes up no width.
        if (!image)
            continue;
        const TRect2Df uv = font.GetCharRect(code);
        // The glyph's rectangle is in fractions of its image, so the image's size turns it into
        // pixels: a width of 0.125 in an image 256 wide is 32.
        const int glyphWidth = ToInt(uv.Width() * static_cast<float>(image->size.x));
        const int glyphHeight = ToInt(uv.Height() * static_cast<float>(image->size.y));
        // Fixed before the pen moves on, so a line break below affects the next glyph and not this
        // one.
        const TRect2D glyph = TRect2D::At(pen, {glyphWidth, glyphHeight});
        lineHeight = std::max(lineHeight, glyphHeight);
        pen.x += glyphWidth;
        if (pen.x > width)
        {
            // The new line starts below the tallest glyph so far. With a width of 100, a pen at 90
            // and a glyph 12 wide, the pen reaches 102: the glyph still covers 90 to 102, and the
            // next one starts at 0.
            pen = {0, pen.y + lineHeight};
            lineHeight = 0;
        }
        wrapper.DrawImage(image, glyph, color, uv);
    }
}

} // namespace

void CUIFontPreviewPanel::Register()
{
    RegisterClass<CUIFontPreviewPanel>();
}

CUIFontPreviewPanel::CUIFontPreviewPanel() = default;
CUIFontPreviewPanel::~CUIFontPreviewPanel() = default;

int CUIFontPreviewPanel::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    draw_flags.Clear(EControlDraw::Header);
    // The caption doubles as the sample, so a change to it changes the preview. It is converted
    // from wide text because `DrawSample` looks up one glyph for each byte.
    caption.text = Str_WideCharToMBCS(u"Loaded font preview. Предварительный просмотр шрифта.");
    m_pFont = MakeUnique<CxSkarnFont>(EMemoryTag::General);
    text.align = {};
    return 0;
}

void CUIFontPreviewPanel::SetFontName(const char* fileName)
{
    m_FontFileName = fileName ? fileName : "";
    if (m_pFont)
        m_pFont->LoadFromFile(m_FontFileName.c_str());
}

void CUIFontPreviewPanel::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    // An empty result means that there is nothing to draw into. The wrapper is used only after
    // this check.
    const std::optional<TRect2D> area = BeginContent(*this, clip, wrapper, EContentOrigin::Client);
    if (!area || !m_pFont)
        return;
    const TRect2D rect = TRect2D(*area).Normalize();
    FillContent(*this, *wrapper, rect);
    if (!m_pFont->Loaded())
    {
        // The line is written again at each draw, so it follows the last load without a notice
        // from `SetFontName`.
        text.text = Va(Str_WideCharToMBCS(u"Шрифт '%s' не загружен."), m_FontFileName.c_str());
        DrawContentText(*this, *wrapper, rect);
        return;
    }
    text.text = Va(Str_WideCharToMBCS(u"Шрифт '%s' загружен, имя '%s'."), m_FontFileName.c_str(),
                   m_pFont->GetFontName().c_str());
    DrawContentText(*this, *wrapper, rect);
    DrawSample(*m_pFont, std::string(caption.text.View()), text.font.color, rect.Width(), *wrapper);
}
