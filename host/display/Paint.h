#pragma once

#include "host/services/Assets.h"
#include "shared/game/Surface.h"

namespace host
{

/// ARGB pixels, the top row first.
struct TImage
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// The picture of a texture that has no file.
TImage PaintShape(const TTextureAsset& asset);
/// A tile of the level's walls and floors.
TImage PaintSurface(ESurface surface);
/// A tile of grey noise, for clouds and ripples.
TImage PaintNoise();

} // namespace host
