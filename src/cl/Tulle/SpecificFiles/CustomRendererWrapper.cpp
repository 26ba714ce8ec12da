/*
 * Draws the toolkit's rectangles, images and characters as engine sprites. Each shape has its
 * edges put in order, is cut to the clip rectangle and is pushed as a centre, a size and a colour;
 * an image has its texture part cut to match. Both ends of a frame flush the sprites, so that
 * those of one frame do not run into what is drawn around it.
 */
#include "cl/Tulle/SpecificFiles/CustomRendererWrapper.h"

#include "Tulle/RendererWrapper/ImagesList.h"
#include "cl/Tulle/SpecificFiles/SkarnSurfaceFont.h"
#include "cl/Tulle/SpecificFiles/Sprites.h"
#include "shared/system/Numeric.h"
#include "shared/system/RunError.h"

#include <utility>

namespace
{

constexpr TColor32 DisabledShade = 0x7F000000;

/// The part of `uv` that `visible` shows of `whole`.
TRect2Df CutInProportion(const TRect2Df& uv, const TRect2D& whole, const TRect2D& visible)
{
    // Turns a distance in pixels into texture units: over a whole 100 pixels wide with a texture
    // width of 1, 25 pixels are 0.25. A whole of zero width can get here, hence the guarded
    // division.
    const auto across = [&](int pixels) { return SafeDivide(uv.Width() * pixels, whole.Width()); };
    const auto down = [&](int pixels) { return SafeDivide(uv.Height() * pixels, whole.Height()); };
    // Each edge moves inward by what was cut on its own side. If 25 to 100 is visible of 0 to 100,
    // a left of 0 becomes 0.25 and a right of 1 stays.
    return {.top = uv.top + down(visible.top - whole.top),
            .left = uv.left + across(visible.left - whole.left),
            .bottom = uv.bottom - down(whole.bottom - visible.bottom),
            .right = uv.right - across(whole.right - visible.right)};
}

} // namespace

CCustomRendererWrapper::CCustomRendererWrapper()
    : m_pSurfaceFont(MakeUnique<CSkarnSurfaceFont>(EMemoryTag::General, "font/small"))
{
    dwPushedSprites = 0;
    InitializeSharedImagesLib(this);
}

CCustomRendererWrapper::~CCustomRendererWrapper()
{
    // Members would otherwise be destroyed after this body, and so after the shared images library
    // is finalized; the font and the textures have to go first.
    m_pSurfaceFont.reset();
    m_hWhiteBlend.Free();
    m_hHalfFill.Free();
    FinalizeSharedImagesLib();
}

void CCustomRendererWrapper::BeginFrame()
{
    FlushSprites();
}

void CCustomRendererWrapper::EndFrame()
{
    FlushSprites();
}

std::optional<TRect2D> CCustomRendererWrapper::Clip(TRect2D rect) const
{
    rect.Limit(GetClipRect());
    // Crossed edges mean that nothing is visible. A rectangle of zero width or height still
    // passes.
    return rect.right < rect.left || rect.bottom < rect.top ? std::nullopt : std::optional(rect);
}

void CCustomRendererWrapper::PushRect(const CTextureHandle& texture, TRect2D rect, TColor32 color, float shift) const
{
    // The edges must be in order before the clipping, or a rectangle given from right to left
    // would count as invisible.
    CorrectRect(rect);
    if (const std::optional<TRect2D> visible = Clip(rect))
    {
        // The centre is a whole pixel here, whereas PushImage keeps the fraction: a width of 5
        // puts its centre 2.5 from the left edge.
        const TPoint2D centre = GetMiddlePixel(*visible);
        PushSprite({texture.Get(), centre.x - shift, centre.y - shift, visible->Size(), color});
    }
}

void CCustomRendererWrapper::PushImage(const CImage* image, TRect2D rect, TColor32 color, const TRect2Df& uv,
                                       float shift) const
{
    // Of the game's images, only its own kind is ever loaded.
    if (!image || !image->Loaded())
        return;

    CorrectRect(rect);
    // The texture part is worked out from the uncut rectangle, so a clipped image is cropped and
    // not squeezed into what is left.
    if (const std::optional<TRect2D> visible = Clip(rect))
        PushSprite({.texture = static_cast<const CCustomImage*>(image)->GetTexture(),
                    .x = visible->left - shift + visible->Width() * 0.5f,
                    .y = visible->top - shift + visible->Height() * 0.5f,
                    .size = visible->Size(),
                    .color = ApplyGamma(color),
                    .angle = image->angle,
                    .uv = CutInProportion(uv, rect, *visible)});
}

void CCustomRendererWrapper::FillRect(const TRect2D& rect, TColor32 color)
{
    PushRect(m_hWhiteBlend, rect, ApplyGamma(color), 0);
}

void CCustomRendererWrapper::DisabledRect(const TRect2D& rect)
{
    // PushRect leaves gamma to its callers: the shade goes in as it stands, while FillRect
    // corrects its colour first.
    PushRect(m_hHalfFill, rect, DisabledShade, HalfPixel);
}

void CCustomRendererWrapper::LineTo(const TPoint2D& to, TColor32 color, int width)
{
    // Only a line that differs from the pen in both coordinates is oblique.
    const bool oblique = to.x != GetPenPos().x && to.y != GetPenPos().y;
    // The exchange sets the flag at the first oblique line, so later ones are not reported again.
    // The line goes on to the base in either case.
    if (oblique && !std::exchange(m_bLineErrorShown, true))
        ReportRunError("GUI Surface::lineto, this surface can draw only horizontal or vertical lines");
    CRendererWrapper::LineTo(to, color, width);
}

void CCustomRendererWrapper::DrawImage(const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv)
{
    PushImage(image, rect, color, uv, HalfPixel);
}

void CCustomRendererWrapper::DrawCharImage(const CImage* image, const TRect2D& rect, TColor32 color, const TRect2Df& uv)
{
    // Characters go without the half-pixel shift that other images get.
    PushImage(image, rect, color, uv, 0);
}

TPoint2D CCustomRendererWrapper::DrawChar(TPoint2D pos, int code, const CTulleFont* font)
{
    const std::optional<TPlacedGlyph> glyph = PlaceGlyph(pos, code, font);
    // A code without a glyph draws nothing and returns an empty size. The font is read only after
    // a glyph was placed.
    if (!glyph)
        return {};
    DrawCharImage(glyph->image, glyph->rect, font->color, glyph->uv);
    return glyph->rect.Size();
}

std::unique_ptr<CImage> CCustomRendererWrapper::CreateImage(const char* name, int id)
{
    auto image = MakeUnique<CCustomImage>(EMemoryTag::General, id);
    image->LoadFromFile(name);
    // The image is returned whether or not its file could be loaded; PushImage passes over one
    // that is not loaded.
    return image;
}
