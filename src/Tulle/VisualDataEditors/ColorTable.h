#pragma once

// The colour table that the colour pickers show and read: one picture, once drawn and once held for its pixels.

#include "Tulle/RendererWrapper/DrawTypes.h"

#include <memory>
#include <optional>

class CImage;
class CImageInfo;

/// The table's file, 256 by 256 uncompressed true colour, bottom row first.
inline constexpr const char* ColorTableFile = "textures/gui/colortable.tga";
/// The table is shown and picked as this many pixels each way, whatever the file holds.
inline constexpr TPoint2D ColorTableSize{256, 256};

/// The table as an image for drawing, untinted and 256 by 256: the wrapper's, or a plain one without a wrapper.
std::unique_ptr<CImage> CreateColorTableImage();
/// Reads the table's pixels: 0, or the loader's code after its run error.
[[nodiscard]] int LoadColorTablePixels(CImageInfo& pixels);
/// The topmost, then leftmost, pixel with the colour's red, green and blue among those shown; its alpha is not
/// compared.
std::optional<TPoint2D> FindColorInTable(const CImageInfo& pixels, TColor32 color);
