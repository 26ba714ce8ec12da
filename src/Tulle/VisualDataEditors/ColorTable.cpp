/*
 * Supplies the colour table both as an image to draw and as pixels to read, and finds where a
 * given colour lies in those pixels.
 */
#include "Tulle/VisualDataEditors/ColorTable.h"

#include "Tulle/RendererWrapper/Image.h"
#include "Tulle/RendererWrapper/ImageInfo.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/Color.h"
#include "shared/system/Memory.h"

#include <algorithm>

std::unique_ptr<CImage> CreateColorTableImage()
{
    std::unique_ptr<CImage> image = g_pRendererWrapper
                                        ? g_pRendererWrapper->CreateImage(ColorTableFile, AutoImageID1000)
                                        : MakeUnique<CImage>(EMemoryTag::Toolkit, AutoImageID1000);
    if (image)
    {
        image->size = ColorTableSize;
        image->color = ColorWhite;
    }
    return image;
}

int LoadColorTablePixels(CImageInfo& pixels)
{
    return pixels.LoadFromFile(ColorTableFile);
}

std::optional<TPoint2D> FindColorInTable(const CImageInfo& pixels, TColor32 color)
{
    // Pixels are compared whole, so a match needs a pixel whose alpha reads as 0: 0xFF102030 is
    // looked up as 0x00102030.
    const TColor32 wanted = WithAlpha(color, 0);
    // Only what is shown is searched: a header may claim far more pixels than a file holds.
    const TPoint2D size{std::min(pixels.GetSize().x, ColorTableSize.x), std::min(pixels.GetSize().y, ColorTableSize.y)};
    // Going row by row makes the first hit the topmost one; an empty picture ends in `nullopt`
    // without a pixel being read.
    for (TPoint2D p; p.y < size.y; ++p.y)
    {
        for (p.x = 0; p.x < size.x; ++p.x)
        {
            if (pixels.GetPixel(p) == wanted)
                return p;
        }
    }
    return std::nullopt;
}
