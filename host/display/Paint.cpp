/*
 * Computes textures pixel by pixel instead of loading them. The three public functions hand Paint
 * a function from a place in the picture to a colour, and those functions mix lines, joints and
 * noise that all rest on Hash. As Hash depends on its arguments alone, the same request gives the
 * same picture each time. Surface patterns use whole numbers of cells and lines, so that a tile
 * meets its own copy without a seam.
 */
#include "host/display/Paint.h"

#include "host/display/Gl.h"

#include <algorithm>

namespace host
{
namespace
{

constexpr int ShapeSize = 128;
constexpr int TileSize = 256;

/// Calls the painter with each pixel's place, 0 to 1 on both axes.
template <class Painter>
TImage Paint(int size, Painter painter)
{
    TImage image{size, size};
    for (int y = 0; y < size; ++y)
    {
        // Samples the middle of the pixel, so u and v stay strictly between 0 and 1 and a cell
        // number such as ToInt(u * columns) stays below `columns`. A size of 1 samples 0.5, 0.5.
        for (int x = 0; x < size; ++x)
            image.pixels.push_back(painter((x + 0.5f) / size, (y + 0.5f) / size));
    }
    return image;
}

uint32_t Pack(const XVec3& color, float opacity = 1)
{
    return PackUnitARGB(opacity, color.x, color.y, color.z);
}

/// Eases from 0 at `from` to 1 at `to`.
float Ramp(float from, float to, float value)
{
    // `from` may be the larger, which makes a falling ramp: Ramp(1, 0.8f, 0.9f) has t = -0.1 /
    // -0.2 = 0.5 and gives 0.5. The two must differ, since their difference divides.
    const float t = Saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float Hash(uint32_t x, uint32_t y)
{
    // The unsigned products are meant to wrap round; that scatters the bits. The upper 16 bits
    // then give a value from 0 to 1, both included.
    uint32_t bits = x * 374761393 + y * 668265263 + 1442695041;
    bits = (bits ^ bits >> 13) * 1274126177;
    return (bits >> 16) / 65535.0f;
}

/// Smooth values of 0 to 1 on a grid that repeats.
float Noise(float u, float v, int columns, int rows)
{
    // Blends the hashes at the four corners of a cell. The remainders make the last cell end on
    // the first one's corners: with 4 columns, u = 0.9 lies in cell 3 and blends corner 3 with
    // corner 0. They also allow a u above 1, which Planks passes.
    const int x = ToInt(u * columns);
    const int y = ToInt(v * rows);
    const float across = Ramp(0, 1, u * columns - x);
    const auto row = [&](int at) { return Lerp(Hash(x % columns, at), Hash((x + 1) % columns, at), across); };
    return Lerp(row(y % rows), row((y + 1) % rows), Ramp(0, 1, v * rows - y));
}

/// Noise with finer noise on top.
float Clouds(float u, float v, int cells)
{
    const auto octave = [&](int scale) { return Noise(u, v, cells * scale, cells * scale); };
    // The weights add up to 1, so the sum keeps to the range 0 to 1.
    return 0.5f * octave(1) + 0.27f * octave(2) + 0.15f * octave(4) + 0.08f * octave(8);
}

/// The distance to the nearest of evenly spaced lines.
float ToLine(float at, int lines)
{
    // With 2 lines, 0.3 becomes 0.6, whose nearest whole number is 1, and 0.4 / 2 gives 0.2, the
    // distance to the line at 0.5. Lines also fall on 0 and 1, so a joint continues across the
    // tile's edge.
    return std::abs(at * lines - std::round(at * lines)) / lines;
}

/// A factor that darkens a joint.
float Joint(float distance, float darkest)
{
    // A negative distance counts as the middle of the joint, so callers subtract a radius to widen
    // a spot. A `darkest` above 1 brightens instead, as the rivets do.
    return Lerp(darkest, 1, Ramp(0.001f, 0.006f, distance));
}

struct TTexel
{
    float opacity = 1;
    float shade = 1;
};

TTexel ShapeAt(EShape shape, float u, float v)
{
    // 0 in the middle, 1 halfway along an edge and about 1.41 in a corner. The shapes fade out by
    // 1, which keeps the picture's rim clear.
    const float radius = 2 * std::hypot(u - 0.5f, v - 0.5f);
    const float inside = Ramp(1, 0.8f, radius);
    const float lumps = Clouds(u, v, 5);
    switch (shape)
    {
    case EShape::Glow:
        return {Square(Square(Saturate(1 - radius))) + 0.35f * Square(Saturate(1 - radius))};
    case EShape::Puff:
        // The noise shifts the radius before the ramp, so the outline frays: where `lumps` is 0.75
        // the puff reaches 0.3 further out than where it is 0.5.
        return {inside * Ramp(0.95f, 0.3f, radius + 1.2f * (0.5f - lumps)), 0.35f + 1.1f * lumps};
    case EShape::Ring:
        return {Square(Ramp(0.5f, 0.9f, radius)) * Ramp(1, 0.9f, radius) * (0.4f + lumps)};
    case EShape::Streak:
        return {Ramp(1, 0, radius)};
    case EShape::Splat:
        return {inside * Ramp(0.55f, 0.45f, radius + 1.5f * (0.5f - Clouds(u, v, 7))), 0.6f + 0.6f * lumps};
    case EShape::Hole:
        // The stronger of a dark core and a faint, lumpy halo round it.
        return {std::max(Ramp(0.4f, 0.3f, radius + 0.3f * (0.5f - lumps)), inside * lumps * Ramp(1, 0.3f, radius))};
    case EShape::Solid:
        break;
    }
    return {};
}

XVec3 Concrete(float u, float v)
{
    // The two distances combine into one to the nearest point of a grid, at u 0.25 and 0.75 and at
    // four heights, which makes eight round holes.
    const float tieHole = std::hypot(ToLine(u + 0.25f, 2), ToLine(v + 0.125f, 4));
    const float slab = 0.95f + 0.08f * Hash(1, ToInt(v * 2));
    return ToRGB(0xB4B0A6) * (slab * (0.78f + 0.24f * Clouds(u, v, 4) + 0.1f * Noise(u, v, 128, 128)) *
                              Joint(std::min(ToLine(u, 1), ToLine(v, 2)), 0.7f) * Joint(tieHole - 0.003f, 0.7f));
}

XVec3 Plates(float u, float v)
{
    const float seam = std::min(ToLine(u, 2), ToLine(v, 2));
    // Zero at points 0.025 away from a seam and a sixteenth of the tile apart; the larger of the
    // two line distances picks the axis that runs along the seam.
    const float rivet = std::hypot(seam - 0.025f, std::max(ToLine(u + 0.031f, 16), ToLine(v + 0.031f, 16)) - 0.031f);
    const XVec3 paint = Lerp(ToRGB(0x74848C), ToRGB(0x80604A), 0.7f * Ramp(0.58f, 0.8f, Clouds(u, v, 6)));
    return paint * ((0.85f + 0.12f * Noise(u, v, 64, 4) + 0.12f * Hash(ToInt(u * 2), ToInt(v * 2))) *
                    Joint(seam, 0.5f) * Joint(rivet - 0.002f, 1.3f));
}

XVec3 Planks(float u, float v)
{
    constexpr int Count = 10;
    // One number for a plank sets its tone, shifts its grain and places its end joint, so
    // neighbours do not line up.
    const float plank = Hash(7, ToInt(v * Count));
    const float grain = Noise(u + plank, v, 4, 120);
    return Lerp(ToRGB(0x86603A), ToRGB(0xBC9460), 0.5f * (plank + grain)) *
           Joint(std::min(ToLine(v, Count), ToLine(u + plank, 1)), 0.5f);
}

XVec3 Tiles(float u, float v)
{
    // An even count lets the chequered pattern repeat: column 5 differs from column 0 of the next
    // tile. With an odd count two equal tiles would meet.
    constexpr int Count = 6;
    const int column = ToInt(u * Count);
    const int row = ToInt(v * Count);
    return ToRGB((column + row) % 2 ? 0xCCD0C8 : 0xA4B8B4) *
           ((0.84f + 0.08f * Hash(column, row) + 0.14f * Clouds(u, v, 4)) *
            Joint(std::min(ToLine(u, Count), ToLine(v, Count)), 0.6f));
}

XVec3 Mottled(uint32_t dark, uint32_t light, float u, float v)
{
    // The fine noise has as many cells as the tile has pixels, so it works as grain.
    return Lerp(ToRGB(dark), ToRGB(light), Clouds(u, v, 6)) * (0.9f + 0.2f * Noise(u, v, 256, 256));
}

XVec3 SurfaceAt(ESurface surface, float u, float v)
{
    switch (surface)
    {
    case ESurface::Metal:
        return Plates(u, v);
    case ESurface::HardMetal:
        return Plates(u, v) * 0.7f;
    case ESurface::Wood:
        return Planks(u, v);
    case ESurface::Tile:
        return Tiles(u, v);
    case ESurface::Earth:
        return Mottled(0x685C44, 0x948464, u, v);
    case ESurface::Powder:
        return ToRGB(0xDCD2BC) * (0.82f + 0.18f * Clouds(u, v, 4) + 0.05f * Noise(u, v, 128, 128));
    case ESurface::Forest:
        return Mottled(0x3C5428, 0x7C8C48, u, v);
    case ESurface::Carpet:
        return Mottled(0x642C28, 0x80403A, u, v);
    default:
        return Concrete(u, v);
    }
}

} // namespace

TImage PaintShape(const TTextureAsset& asset)
{
    // A solid shape is the same everywhere, so one pixel is enough.
    return Paint(asset.shape == EShape::Solid ? 1 : ShapeSize, [&](float u, float v) {
        const TTexel texel = ShapeAt(asset.shape, u, v);
        return Pack(ToRGB(asset.tint) * texel.shade, ToOpacity(asset.tint) * texel.opacity);
    });
}

TImage PaintSurface(ESurface surface)
{
    return Paint(TileSize, [&](float u, float v) { return Pack(SurfaceAt(surface, u, v)); });
}

TImage PaintNoise()
{
    return Paint(TileSize, [](float u, float v) { return Pack(XVec3::All(Clouds(u, v, 6))); });
}

} // namespace host
