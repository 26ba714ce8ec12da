// Draws the textures of the menus: an evening over the hills, and the few small shapes that the forms tint.

#include "tools/Palette.h"

#include <string>

using namespace art;

namespace
{

std::filesystem::path g_Folder;

void Save(const std::string& name, const CCanvas& canvas)
{
    canvas.Save(g_Folder / "textures/ui" / (name + ".png"));
}

// The landscape is laid out in form units, on a backdrop that reaches from x -320 to 960.

constexpr float BackdropLeft = -320;
constexpr TPoint Sun{460, 264};

/// Less than one step of a colour channel, which is enough to break up the bands of a dark gradient.
float Dither(TPoint p)
{
    const float phase = 0.7548777f * p.x + 0.5698403f * p.y;
    return (phase - std::floor(phase) - 0.5f) / 255;
}

float Falloff(float distance, float radius)
{
    return std::exp(-distance * distance / (radius * radius));
}

TColor SkyAt(TPoint p)
{
    const TColor dusk = Mix(Ink, Rgb(0x262320), Falloff(p.y - 340, 210));
    const TColor color = Mix(dusk, Rgb(0x9A5618), 0.8f * Falloff(std::hypot((p.x - Sun.x) / 1.9f, p.y - 330), 150));
    const float grain = Dither(p);
    return {color.r + grain, color.g + grain, color.b + grain};
}

struct TRidge
{
    float base;
    float height;
    float phase;
    TColor color;

    /// Peaks are folded waves, each finer and lower than the last.
    float TopAt(float x) const
    {
        float rise = 0;
        float weight = 0.55f;
        for (const float frequency : {0.0071f, 0.0163f, 0.041f, 0.097f, 0.23f})
        {
            rise += weight * (1 - std::abs(std::sin(x * frequency + phase * (1 + 100 * frequency))));
            weight *= 0.42f;
        }
        return base - height * rise;
    }
};

/// From the farthest to the nearest.
constexpr TRidge Ridges[] = {
    {352, 96, 1.3f, Rgb(0x33261B)},
    {388, 84, 4.1f, Rgb(0x211B17)},
    {428, 72, 2.2f, Rgb(0x161413)},
    {470, 60, 5.6f, Rgb(0x0C0D0E)},
};

/// `density` is in pixels to a unit; the canvas begins at `corner`.
void PaintRidges(CCanvas& canvas, TPoint corner, float density)
{
    for (const TRidge& ridge : Ridges)
    {
        std::vector<float> tops(canvas.Width());
        for (size_t x = 0; x < tops.size(); ++x)
            tops[x] = (ridge.TopAt(corner.x + static_cast<float>(x) / density) - corner.y) * density;

        canvas.Paint([&](TPoint p) {
            const float sunlight = 0.35f + 0.65f * Falloff(corner.x + p.x / density - Sun.x, 380);
            const float depth = p.y - tops[static_cast<size_t>(p.x)];
            return Faded(Mix(Ink, ridge.color, sunlight), std::clamp(depth / 1.5f + 0.5f, 0.0f, 1.0f));
        });
    }
}

/// Stands in for the picture of a map or a saved game.
CCanvas Postcard(int width)
{
    constexpr TPoint Corner{220, 120};
    const float density = static_cast<float>(width) / 480;
    const TPoint sun{(Sun.x - Corner.x) * density, (Sun.y - Corner.y) * density};

    CCanvas canvas(width, width * 3 / 4);
    canvas.Paint([&](TPoint p) { return SkyAt({Corner.x + p.x / density, Corner.y + p.y / density}); });
    canvas.Fill(Circle(sun, 70 * density), Amber);
    PaintRidges(canvas, Corner, density);
    return canvas;
}

void DrawLandscape()
{
    Save("sky", CCanvas(1280, 480).Paint([](TPoint p) { return SkyAt({BackdropLeft + p.x, p.y}); }));

    CCanvas ridges = Blank(2560, 480, Ridges[0].color);
    PaintRidges(ridges, {BackdropLeft, 240}, 2);
    Save("ridges", ridges);

    Save("bkg", Postcard(512));
    Save("bkg_small", Postcard(384));
}

/// The logo effect adds its images up faintly: a halo, and a ring that ripples outwards and sheds sparks.
void DrawSun()
{
    constexpr TPoint Centre{256, 256};
    Save("sun", Blank(512, 512, Amber).Paint([&](TPoint p) {
        const TColor color = Mix(Rgb(0xFFC460), Rgb(0xF08C20), p.y / 512);
        return Faded(color, std::clamp(0.5f - Circle(Centre, 252)(p) / 3, 0.0f, 1.0f));
    }));
    Save("logo", Blank(512, 512, Amber).Paint([&](TPoint p) {
        const float distance = std::hypot(p.x - Centre.x, p.y - Centre.y);
        return Faded(Amber, std::max(0.0f, 1.5f * Falloff(distance, 130) - 0.04f + 4 * Dither(p)));
    }));
    Save("logo2", Blank(512, 512, Amber).Fill(Outline(Circle(Centre, 176), 2.5f), Amber));
}

void DrawParts()
{
    Save("whiteone", CCanvas(4, 4, White));
    Save("frame", CCanvas(4, 4, Amber));
    Save("knob", Blank(48, 48).Fill(Circle({24, 24}, 22), White, 2));
    Save("clear", Blank(60, 60).Fill(Line({21, 21}, {39, 39}, 4) | Line({39, 21}, {21, 39}, 4)));

    // A bar at the left, and a light that fades away from it.
    Save("highlight", Blank(480, 4)
                          .Paint([](TPoint p) { return Faded(White, 0.3f * (1 - p.x / 480) * (1 - p.x / 480)); })
                          .Fill(Box({-4, -4}, {6, 8})));
    Save("shade", Blank(256, 4).Paint([](TPoint p) {
        const float t = std::clamp((256 - p.x) / 128, 0.0f, 1.0f);
        return Faded(White, t * t * (3 - 2 * t));
    }));
}

void DrawIcons()
{
    const TShape arrow = Polygon({{6, 6}, {6, 54}, {19, 42}, {40, 41}});
    Save("pointer", Blank(64, 64, Ink).Fill(Grow(arrow, 4), Ink).Fill(arrow, Paper));

    const TShape shackle = Outline(Box({23, 14}, {41, 44}, 9), 5);
    Save("pass_icon", Blank(64, 64, Amber).Fill((shackle | Box({15, 29}, {49, 53}, 4)) - Circle({32, 41}, 4), Amber));

    const auto rackUnit = [](float top) { return Box({13, top}, {51, top + 15}, 3) - Circle({21, top + 7.5f}, 3); };
    Save("dedicated_icon", Blank(64, 64, Paper).Fill(rackUnit(16) | rackUnit(36), Faded(Paper, 0.6f)));
}

/// The briefing's bar, with none to all of its segments lit.
void DrawProgress()
{
    constexpr int Segments = 14;
    constexpr int Pitch = 78;
    constexpr int Gap = 6;
    for (int lit = 0; lit <= Segments; ++lit)
        Save("prbar" + std::to_string(lit), Blank(Segments * Pitch - Gap, 2, Amber).Paint([lit](TPoint p) {
            const int x = static_cast<int>(p.x);
            const TColor color = x / Pitch < lit ? Amber : Faded(Paper, 0.12f);
            return x % Pitch < Pitch - Gap ? color : Faded(color, 0);
        }));
}

} // namespace

int main(int argc, char** argv)
{
    g_Folder = GetDataFolder(argc, argv);

    DrawLandscape();
    DrawSun();
    DrawParts();
    DrawIcons();
    DrawProgress();
}
