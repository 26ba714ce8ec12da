#pragma once

#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "cl/Tulle/EngineBinding/CustomImage.h"

#include <memory>
#include <span>

class CSkarnSurfaceFont;

/// Draws the toolkit with the engine's sprites, one for each primitive. The shared images live as long as it does.
class CCustomRendererWrapper final : public CRendererWrapper
{
public:
    CCustomRendererWrapper();
    ~CCustomRendererWrapper() override;

    void BeginFrame() override;
    void EndFrame() override;
    void FillRect(const TRect2D& rect, TColor32 color) override;
    void DisabledRect(const TRect2D& rect) override;
    /// The first oblique line is a run error.
    void LineTo(const TPoint2D& to, TColor32 color, int width = DefaultWidth) override;
    void DrawImage(const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv) override;
    /// `DrawImage` without its shift of half a pixel.
    void DrawCharImage(const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv);
    TPoint2D DrawChar(TPoint2D pos, int code, const CTulleFont* font) override;
    std::unique_ptr<CImage> CreateImage(const char* name, int id) override;

protected:
    /// The sprites of `DrawChar`, glyph by glyph.
    void DrawGlyphs(std::span<const TPlacedGlyph> glyphs, TPoint2D at, const CTulleFont& font,
                    const CImage& sheet) override;
    void FillFrames(std::span<const TFrameEdges> frames) override;

private:
    /// `rect` in output coordinates, whole and as far as the clip rectangle shows it; false when it shows nothing. A
    /// line without width still shows.
    bool ToOutput(const TRect2D& rect, TRect2D& whole, TRect2D& visible) const;
    void PushRect(const CTextureHandle& texture, const TRect2D& rect, TColor32 color, float shift) const;
    void PushImage(const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv, float shift) const;
    /// The image's sprite, in a colour already prepared for the gamma.
    void PushLoadedImage(const CCustomImage& image, const TRect2D& rect, TColor32 shown, const TRect2Df& uv,
                         float shift) const;

    CTextureHandle m_hWhiteBlend{"textures/GUI/system/white_blend"};
    CTextureHandle m_hHalfFill{"textures/GUI/system/50_perc_fill"};
    std::unique_ptr<CSkarnSurfaceFont> m_pSurfaceFont;
    bool m_bLineErrorShown = false;
};
