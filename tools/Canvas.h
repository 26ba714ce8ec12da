/*
 * Builds shapes as closures over distance functions and samples them at pixel centres to blend
 * colours into a float canvas, which is rounded to 8 bits a channel only on saving. Combined
 * shapes hold copies of their parts, so they outlive them. Painting calls return the canvas and
 * can be chained, each laid over what the earlier ones left.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stb_image_write.h>
#include <vector>

/// A small painter for the demo's art. A shape is a signed distance in pixels, negative inside,
/// which makes smooth edges, outlines and glows one line each.
namespace art
{

struct TPoint
{
    float x = 0, y = 0;
};

/// 0..1, not premultiplied.
struct TColor
{
    float r = 1, g = 1, b = 1, a = 1;
};

using TShape = std::function<float(TPoint)>;
using TPaint = std::function<TColor(TPoint)>;

constexpr TColor White;
constexpr TColor Black{0, 0, 0};

// Bits above the low 24 are ignored, so opacity comes only from `alpha`: 0xFF8000 gives 1, 0.502,
// 0.
constexpr TColor Rgb(uint32_t rgb, float alpha = 1)
{
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

inline TColor Mix(TColor from, TColor to, float amount)
{
    const float t = std::clamp(amount, 0.0f, 1.0f);
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

inline float DistanceToSegment(TPoint p, TPoint a, TPoint b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    // The floor keeps a segment of no length from dividing by zero; `along` is then 0 and the
    // result is the distance to `a`.
    const float along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / std::max(dx * dx + dy * dy, 1e-6f);
    const float t = std::clamp(along, 0.0f, 1.0f);
    return std::hypot(p.x - a.x - dx * t, p.y - a.y - dy * t);
}

inline TShape Circle(TPoint centre, float radius)
{
    return [=](TPoint p) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; };
}

inline TShape Box(TPoint min, TPoint max, float rounding = 0)
{
    return [=](TPoint p) {
        // Measures from a box shrunk by `rounding`, then takes `rounding` off again. For a box
        // from 0 to 10 with rounding 2, the edge point (10, 5) gives 2 - 2 = 0, while the corner
        // (10, 10) gives 2.83 - 2 = 0.83 and so lies outside.
        const float dx = std::max(min.x - p.x, p.x - max.x) + rounding;
        const float dy = std::max(min.y - p.y, p.y - max.y) + rounding;
        return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - rounding;
    };
}

/// A stroke with round ends.
inline TShape Line(TPoint from, TPoint to, float width)
{
    return [=](TPoint p) { return DistanceToSegment(p, from, to) - width / 2; };
}

inline TShape Polygon(std::vector<TPoint> corners)
{
    return [corners = std::move(corners)](TPoint p) {
        float distance = INFINITY;
        bool inside = false;
        // Starting from the last corner closes the outline. `corners` must not be empty.
        TPoint a = corners.back();
        for (const TPoint b : corners)
        {
            distance = std::min(distance, DistanceToSegment(p, a, b));
            // Even-odd rule: each edge crossed to the right of `p` flips `inside`. The first test
            // also rules out level edges, whose `b.y - a.y` would be zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
            a = b;
        }
        return inside ? -distance : distance;
    };
}

inline TShape Outline(TShape shape, float width)
{
    return [=](TPoint p) { return std::abs(shape(p)) - width / 2; };
}

inline TShape Grow(TShape shape, float by)
{
    return [=](TPoint p) { return shape(p) - by; };
}

inline TShape Place(TShape shape, TPoint origin, float scale)
{
    // The result is multiplied back into canvas pixels, so edges stay as crisp at any scale. At
    // scale 2, a point 12 pixels from a circle of radius 5 gives (6 - 5) * 2 = 2.
    return [=](TPoint p) { return shape({(p.x - origin.x) / scale, (p.y - origin.y) / scale}) * scale; };
}

/// Union, intersection and difference.
inline TShape operator|(TShape a, TShape b)
{
    return [=](TPoint p) { return std::min(a(p), b(p)); };
}

inline TShape operator&(TShape a, TShape b)
{
    return [=](TPoint p) { return std::max(a(p), b(p)); };
}

inline TShape operator-(TShape a, TShape b)
{
    return [=](TPoint p) { return std::max(a(p), -b(p)); };
}

class CCanvas
{
public:
    /// Transparent white unless told otherwise, so that filtering leaves no dark fringe.
    CCanvas(int width, int height, TColor background = {1, 1, 1, 0})
        : m_nWidth(width), m_nHeight(height), m_Pixels(static_cast<size_t>(width) * height, background)
    {
    }

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    TColor At(int x, int y) const { return m_Pixels[y * m_nWidth + x]; }

    /// Lays a colour over every pixel, asked for at the pixel's centre.
    CCanvas& Paint(const TPaint& paint)
    {
        for (int y = 0; y < m_nHeight; ++y)
            for (int x = 0; x < m_nWidth; ++x)
                Blend(m_Pixels[y * m_nWidth + x], paint({x + 0.5f, y + 0.5f}));
        return *this;
    }

    /// The edge fades over `softness` pixels: 1 is crisp, more is a glow or a shadow.
    CCanvas& Fill(const TShape& shape, TColor color = White, float softness = 1)
    {
        return Paint([&](TPoint p) {
            // The edge itself gets half the alpha. With softness 4, one pixel outside gets a
            // quarter and two pixels outside nothing. `softness` must not be zero.
            return TColor{color.r, color.g, color.b, color.a * std::clamp(0.5f - shape(p) / softness, 0.0f, 1.0f)};
        });
    }

    /// Writes a PNG, or a TGA, BMP or JPEG by the file's extension, and the folders above it; ends the program when it
    /// cannot.
    void Save(const std::filesystem::path& file) const
    {
        std::vector<uint8_t> bytes;
        for (const TColor& pixel : m_Pixels)
            for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
                bytes.push_back(static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f));

        std::filesystem::create_directories(file.parent_path());
        if (!Write(file, bytes))
        {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            std::exit(EXIT_FAILURE);
        }
    }

private:
    bool Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) const
    {
        // Matched exactly, case included; any other extension gets PNG data.
        const std::string extension = file.extension().string();
        if (extension == ".tga")
            return stbi_write_tga(file.c_str(), m_nWidth, m_nHeight, 4, bytes.data());
        if (extension == ".bmp")
            return stbi_write_bmp(file.c_str(), m_nWidth, m_nHeight, 4, bytes.data());
        if (extension == ".jpg")
            return stbi_write_jpg(file.c_str(), m_nWidth, m_nHeight, 4, bytes.data(), 90);
        return stbi_write_png(file.c_str(), m_nWidth, m_nHeight, 4, bytes.data(), 0);
    }

    static void Blend(TColor& under, TColor over)
    {
        // Past this point `alpha` is above zero, so the division below is sound.
        if (over.a <= 0)
            return;
        const float alpha = over.a + under.a * (1 - over.a);
        under = Mix(under, over, over.a / alpha);
        // Set after `Mix`, which blends alpha too: for 0.5 over 0.5 it would leave 0.5, where the
        // coverage is 0.75.
        under.a = alpha;
    }

    int m_nWidth;
    int m_nHeight;
    // Row by row, `m_nWidth` pixels to a row, the order in which `Save` hands them on.
    std::vector<TColor> m_Pixels;
};

/// A tool's one argument; ends the program without it.
inline std::filesystem::path GetDataFolder(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s DATA_FOLDER\n", argv[0]);
        std::exit(EXIT_FAILURE);
    }
    return argv[1];
}

} // namespace art
