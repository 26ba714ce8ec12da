// Draws the textures of the head-up display. Whatever the HUD script tints is white; the rest has its colours here.

#include "tools/Palette.h"

#include <numbers>
#include <string>

using namespace art;

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

// Set once by main before the first Draw function runs, and read by Save. Drawing any earlier
// would write to a path relative to the working folder.
std::filesystem::path g_Folder;

void Save(const std::string& name, const CCanvas& canvas)
{
    // The name may hold a subfolder: "hud/solid" ends up as textures/hud/solid.png. It must not
    // begin with a slash, because joining an absolute path drops the folders before it.
    canvas.Save(g_Folder / "textures" / (name + ".png"));
}

/// The angle is in degrees, clockwise from the top.
TPoint Around(TPoint centre, float radius, float degrees)
{
    const float angle = degrees * Pi / 180;
    // Pixel rows count downwards, so the cosine is subtracted to put 0 degrees at the top. Around
    // (144, 144) with radius 10, 0 degrees gives (144, 134) and 90 degrees gives (154, 144).
    return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

// Joins the points in order, so n points give n - 1 lines and the path is not closed. It needs at
// least two points, because the first two are read without a look at the size.
TShape Stroke(const std::vector<TPoint>& points, float width)
{
    TShape shape = Line(points[0], points[1], width);
    for (size_t i = 2; i < points.size(); ++i)
        shape = shape | Line(points[i - 1], points[i], width);
    return shape;
}

TShape Ring(TPoint centre, float radius, float width)
{
    return Outline(Circle(centre, radius), width);
}

/// A shape with a dark halo, which keeps it readable on any background.
CCanvas Haloed(int width, int height, const TShape& shape, TColor color = White)
{
    // The halo goes down first, so that the shape covers its middle and only the part beyond the
    // edge shows. A shape close to the canvas border has its halo cut off there.
    return Blank(width, height, Ink).Fill(Grow(shape, 2), Faded(Ink, 0.5f), 5).Fill(shape, color);
}

// Returns the finished background by value, and callers fill their own marks on top. The body is
// inset by one pixel and the border by two, so a mark that should stay inside the border has to
// allow for both.
CCanvas Plate(int width, int height)
{
    const TPoint size{static_cast<float>(width), static_cast<float>(height)};
    return Blank(width, height, Ink)
        .Fill(Box({1, 1}, {size.x - 1, size.y - 1}, 9), Faded(Ink, 0.62f))
        .Fill(Outline(Box({2, 2}, {size.x - 2, size.y - 2}, 8), 2), Faded(Paper, 0.14f));
}

/// Plates have three pixels to a HUD unit.
void DrawPlates()
{
    // 564 by 132 pixels are 188 by 44 units. The divider stops 27 pixels short of both the top and
    // the bottom, so another plate height needs another lower end.
    Save("hud/plate_vitals", Plate(564, 132).Fill(Box({429, 27}, {431, 105}), Faded(Paper, 0.2f)));
    Save("hud/plate_ammo", Plate(372, 132).Fill(Box({239, 36}, {241, 96}), Faded(Paper, 0.2f)));
    Save("hud/plate_grenades", Plate(288, 72));
    Save("hud/plate_objective", Plate(660, 174).Fill(Box({1, 21}, {7, 153}), Amber));
    Save("hud/selector", Plate(267, 75).Fill(Outline(Box({2, 2}, {265, 73}, 8), 3), Amber));
    Save("hud/solid", CCanvas(4, 4, White));
    // The box overruns the canvas at the left, right and bottom, so only its upper edge falls
    // inside the picture and the line has no softened ends.
    Save("ui/twoline", Blank(4, 64).Fill(Box({-4, 61}, {8, 68}), Faded(Paper, 0.22f)));
}

void DrawIcons()
{
    const auto icon = [](const std::string& name, const TShape& shape) {
        Save("hud/" + name, Blank(64, 64).Fill(shape));
    };
    const TPoint centre{32, 32};

    const TShape cross = Box({23, 7}, {41, 57}, 3) | Box({7, 23}, {57, 41}, 3);
    const auto health = [&](const std::string& name, float level, TColor color) {
        // The whole cross is drawn faintly, then its lowest part again at full strength. The cross
        // is 50 pixels high and ends at y 57, so a level of 0.55 lights it from y 29.5 down and
        // 0.08 from y 53.
        Save("hud/health_" + name, Blank(64, 64, color)
                                       .Fill(cross, Faded(color, 0.3f))
                                       .Fill(cross & Box({0, 57 - 50 * level}, {64, 64}), color));
    };
    // 1.1 lifts the upper edge of the lit part to y 2, clear of the cross's top at 7. At exactly 1
    // the two edges would coincide.
    health("full", 1.1f, Paper);
    health("half", 0.55f, Paper);
    health("low", 0.32f, Amber);
    health("dead", 0.08f, Amber);

    icon("armor", Grow(Polygon({{32, 8}, {51, 15}, {50, 35}, {43, 47}, {32, 56}, {21, 47}, {14, 35}, {13, 15}}), 2));
    icon("blocked", Ring(centre, 24, 5) | Line({16, 48}, {48, 16}, 5));
    // The parentheses let the circle cut both hairs. Minus binds tighter than the bar, so without
    // them only the second hair would be cut and the first would run through the ring.
    icon("headshot", Ring(centre, 19, 6) | Circle(centre, 7) |
                         ((Line({32, 5}, {32, 59}, 5) | Line({5, 32}, {59, 32}, 5)) - Circle(centre, 17)));
    icon("berserk", Polygon({{38, 4}, {13, 36}, {29, 36}, {25, 60}, {51, 26}, {35, 26}}));
    icon("knife",
         Polygon({{58, 6}, {50, 26}, {31, 42}, {23, 34}}) | Line({18, 32}, {32, 46}, 4) | Line({23, 41}, {10, 54}, 8));
    Save("hud/glow", Blank(64, 64, Amber).Fill(Circle(centre, 14), Faded(Amber, 0.3f), 34));

    // A cartridge around the column x. The bullet's box has its corners rounded by half its own
    // width, which makes a round nose, and runs down to 64 so that cutting it at neck leaves a
    // flat base. The case starts 2 pixels lower, which keeps the two apart. With (22, 8, 14, 28)
    // the bullet spans x 15 to 29 and y 14 to 28, and the case x 14 to 30 and y 30 to 56.
    const auto round = [](float x, float half, float top, float neck) {
        return Box({x - half, neck + 2}, {x + half, 56}, 1) |
               (Box({x - half + 1, top}, {x + half - 1, 64}, half - 1) & Box({0, 0}, {64, neck}));
    };
    icon("ammo_none", Line({22, 32}, {42, 32}, 4));
    icon("ammo_pistol", round(22, 8, 14, 28) | round(42, 8, 14, 28));
    icon("ammo_smg", round(16, 6, 8, 22) | round(32, 6, 8, 22) | round(48, 6, 8, 22));
    icon("ammo_rocket", Polygon({{32, 2},
                                 {41, 18},
                                 {41, 26},
                                 {36, 33},
                                 {36, 46},
                                 {45, 54},
                                 {45, 61},
                                 {32, 57},
                                 {19, 61},
                                 {19, 54},
                                 {28, 46},
                                 {28, 33},
                                 {23, 26},
                                 {23, 18}}));

    // Writes two files from one shape, the plain one and the "_on" one, so the picture does not
    // shift when one replaces the other.
    const auto grenade = [](const std::string& name, const TShape& shape) {
        Save("hud/grenade_" + name, Blank(64, 64, Paper).Fill(shape, Faded(Paper, 0.55f)));
        Save("hud/grenade_" + name + "_on", Blank(64, 64, Amber).Fill(shape, Amber));
    };
    const TShape fuse = Box({25, 5}, {39, 16}, 2) | Stroke({{38, 8}, {50, 16}, {54, 34}}, 4);
    grenade("he", Box({15, 19}, {47, 60}, 16) | fuse);
    grenade("stun", (Box({19, 19}, {45, 60}, 3) - Box({0, 36}, {64, 41})) | fuse);
    grenade("molotov", Box({19, 28}, {45, 61}, 6) | Box({27, 10}, {37, 34}) | Stroke({{32, 8}, {42, 4}, {49, 12}}, 5));

    // One silhouette serves all four states, which keeps them aligned. The spent one goes without
    // a halo, so that it stays faint.
    const TShape torpedo =
        Box({22, 4}, {42, 46}, 10) | Polygon({{26, 42}, {38, 42}, {34, 52}, {43, 60}, {21, 60}, {30, 52}});
    Save("hud/torpedo_loaded", Haloed(64, 64, torpedo, Paper));
    Save("hud/torpedo_spent", Blank(64, 64, Paper).Fill(torpedo, Faded(Paper, 0.2f)));
    Save("hud/torpedo_running", Haloed(64, 64, Outline(torpedo, 3), Paper));
    Save("hud/torpedo_armed", Haloed(64, 64, torpedo, Amber));
}

void DrawItems()
{
    const auto item = [](const std::string& name, const TShape& shape) {
        Save("hud/item_" + name, Plate(84, 84).Fill(shape, Paper));
    };
    item("key", Ring({31, 31}, 10, 6) | Line({39, 39}, {63, 63}, 6) | Line({52, 53}, {46, 59}, 5) |
                    Line({61, 62}, {55, 68}, 5));
    // The stripe runs from 0 to 84, past the card's sides at 16 and 68, so that it cuts right
    // through. The smaller box lies inside the card and leaves a hole.
    item("card", Box({16, 25}, {68, 59}, 4) - Box({0, 32}, {84, 38}) - Box({22, 46}, {38, 52}));
    item("document", Polygon({{24, 17}, {49, 17}, {61, 29}, {61, 67}, {24, 67}}) - Line({32, 38}, {53, 38}, 3) -
                         Line({32, 47}, {53, 47}, 3) - Line({32, 56}, {45, 56}, 3));
}

/// Silhouettes stand in a box of 200 by 64, the muzzle to the right.
void DrawWeapons()
{
    // Both pictures use the same scale. At 0.9 the box of 200 by 64 becomes 180 by 57.6, so an
    // offset of 54 centres it across 288 pixels and one of 18 across 216. In the slot, 43 above
    // leaves about as much below; in the HUD picture the weapon sits high.
    const auto weapon = [](const std::string& name, const TShape& shape) {
        Save("hud/weapon_" + name, Haloed(288, 120, Place(shape, {54, 18}, 0.9f)));
        Save("ui/wpn_slots/" + name, Plate(216, 144).Fill(Place(shape, {18, 43}, 0.9f), Paper));
    };
    weapon("colt", Box({62, 6}, {146, 20}, 2) | Box({66, 19}, {124, 26}, 2) | Box({139, 3}, {143, 8}) |
                       Line({64, 12}, {57, 7}, 4) | Grow(Polygon({{69, 24}, {87, 24}, {78, 58}, {59, 58}}), 2) |
                       Outline(Box({84, 24}, {105, 38}, 6), 3));
    weapon("thompson", Box({56, 12}, {132, 27}, 2) | Box({130, 15}, {196, 21}) | Box({134, 22}, {168, 30}, 3) |
                           Box({188, 11}, {192, 16}) | Box({62, 8}, {70, 13}) | Box({108, 26}, {119, 62}, 1) |
                           Grow(Polygon({{76, 26}, {87, 26}, {79, 50}, {68, 48}}), 2) |
                           Outline(Box({85, 25}, {101, 37}, 5), 2.5f) |
                           Grow(Polygon({{58, 19}, {58, 27}, {7, 46}, {5, 25}}), 2));
    weapon("panzer", Box({16, 19}, {152, 34}, 1) | Polygon({{2, 14}, {22, 19}, {22, 34}, {2, 39}}) |
                         Polygon({{155, 21}, {166, 14}, {178, 14}, {199, 26.5f}, {178, 39}, {166, 39}, {155, 32}}) |
                         Box({108, 8}, {114, 20}, 1) | Line({120, 34}, {117, 53}, 9) | Line({88, 34}, {84, 53}, 9));
    Save("ui/wpn_slots/empty", Plate(216, 144).Fill(Line({96, 72}, {120, 72}, 4), Faded(Paper, 0.25f)));
}

CCanvas Dial(TColor tint)
{
    const TPoint centre{144, 144};
    CCanvas dial = Blank(288, 288, Ink);
    // The layers build on each other: the tinted disc, the darker band along its rim, then the
    // edge line and the ticks. Filling the disc later would cover the rest.
    dial.Fill(Circle(centre, 142), tint).Fill(Ring(centre, 130, 24), Faded(Ink, 0.55f));
    dial.Fill(Ring(centre, 141, 2), Faded(Paper, 0.3f));
    // Starts at 15 because the amber pointer, added last, takes the place of the tick at 0.
    for (int degrees = 15; degrees < 360; degrees += 15)
    {
        const bool major = degrees % 90 == 0;
        // Ticks share their outer end at radius 135 and differ in the inner one, so the long ones
        // at 90, 180 and 270 grow towards the centre.
        dial.Fill(Line(Around(centre, major ? 122 : 129, degrees), Around(centre, 135, degrees), major ? 4 : 2.5f),
                  Faded(Paper, major ? 0.95f : 0.5f));
    }
    return dial.Fill(Polygon({{144, 5}, {154, 25}, {134, 25}}), Amber);
}

void DrawCompass()
{
    const auto save = [](const std::string& name, const CCanvas& canvas) { Save("ui/compas/" + name, canvas); };
    const TPoint centre{144, 144};
    const TShape player = Polygon({{144, 128}, {155, 157}, {144, 150}, {133, 157}});

    save("compas", Dial(Faded(Ink, 0.25f)));
    save("compas_arrow", Blank(288, 288, Ink).Fill(Circle(centre, 142), Faded(Ink, 0.4f)).Fill(player));
    save("map_mask", Blank(288, 288, Ink).Fill(Circle(centre, 140), Faded(Ink, 0.4f)));
    save("restore_z", Blank(4, 4));
    save("compas_vlen", Blank(4, 4));

    save("sonar", Dial(Faded(Ink, 0.25f)).Fill(Ring(centre, 40, 2) | Ring(centre, 80, 2), Faded(Paper, 0.2f)));
    save("sonar_arrow", Blank(288, 288, Ink).Fill(Circle(centre, 142), Faded(Ink, 0.6f)).Fill(Circle(centre, 6)));
    save("sonar_ring", Blank(256, 256, Amber).Fill(Ring({128, 128}, 122, 4), Faded(Amber, 0.8f), 4));
    save("sonar_noise", Blank(64, 64).Paint([](TPoint p) {
        // The noise depends on the position alone, so each run draws the same picture. Below 64 on
        // both axes the sum stays under 27 million, which fits the cast from float; the product
        // then wraps round, as unsigned numbers may. The top 8 bits give 0 to 255, hence an
        // opacity of 0 to 0.04.
        const uint32_t hash = static_cast<uint32_t>(p.x * 374761 + p.y * p.y * 668) * 2654435761u;
        return Faded(Paper, static_cast<float>(hash >> 24) / 255 * 0.04f);
    }));

    // The marks for the rim point down, which is outwards before they are turned.
    const TShape up = Polygon({{24, 12}, {35, 32}, {13, 32}});
    // The mirror image of up about the middle row: each y becomes 48 - y.
    const TShape down = Polygon({{24, 36}, {35, 16}, {13, 16}});
    const TShape chevron = Stroke({{14, 19}, {24, 30}, {34, 19}}, 6);
    save("compas_mark_unit", Blank(16, 16).Fill(Circle({8, 8}, 7)));
    save("compas_mark_target", Haloed(48, 48, Polygon({{24, 11}, {37, 24}, {24, 37}, {11, 24}}), Amber));
    save("compas_mark_target_hi", Haloed(48, 48, up, Amber));
    save("compas_mark_target_low", Haloed(48, 48, down, Amber));
    save("compas_mark_target_out", Haloed(48, 48, chevron, Amber));
    save("compas_plane",
         Haloed(48, 48,
                Line({24, 11}, {24, 36}, 4) | Stroke({{10, 25}, {24, 20}, {38, 25}}, 4) | Line({19, 37}, {29, 37}, 3),
                Paper));
    save("compas_plane_out", Haloed(48, 48, chevron, Paper));
    save("torpedo_mark", Haloed(48, 48, Ring({24, 24}, 7, 4), Paper));
}

/// Markers for the damage detector point up, which is straight ahead.
void DrawMarkers()
{
    const TPoint centre{128, 128};
    Save("hud/hit", Blank(256, 256).Paint([&](TPoint p) {
        // The arguments of atan2 are swapped so that the angle is 0 straight up and grows to
        // either side. Dividing by 0.5 puts the arc's ends half a radian, about 29 degrees, from
        // the top.
        const float offAxis = std::abs(std::atan2(p.x - centre.x, centre.y - p.y)) / 0.5f;
        const float body = std::max(0.0f, 1 - offAxis * offAxis);
        // The arc gets both thinner and fainter towards its ends: a quarter radian off, body is
        // 0.75 and the width 6.75. The last factor is needed because even a ring of no width would
        // leave a faint line around the rest of the circle.
        return Faded(White, std::clamp(0.5f - Ring(centre, 116, 9 * body)(p), 0.0f, 1.0f) * body);
    }));
    Save("hud/alarm", Blank(512, 512).Fill(Stroke({{245, 112}, {256, 101}, {267, 112}}, 4)));
}

void DrawSights()
{
    // Wide enough for any screen, with one pixel to a HUD unit.
    const TPoint centre{640, 240};
    // The hairs reach 210 pixels from the centre, just short of the circle of 212 that is cut from
    // the dark surround below.
    const TShape hairs = Line({430, 240}, {850, 240}, 1) | Line({640, 30}, {640, 450}, 1);
    // The surround overruns the canvas by 9 pixels on each side, more than its softness of 8, so
    // that only the round opening shows a soft edge. The hairs are thickened outside radius 90 and
    // stay thin around the aiming point.
    Save("hud/scope", Blank(1280, 480, Ink)
                          .Fill(Box({-9, -9}, {1289, 489}) - Circle(centre, 212), Ink, 8)
                          .Fill(hairs | (Grow(hairs, 1.5f) - Circle(centre, 90)), Ink));
    Save("hud/periscope",
         Blank(640, 480, Ink).Fill(Ring({320, 240}, 226, 3) | Line({320, 120}, {320, 360}, 1.5f), Faded(Ink, 0.8f)));

    // A whole turn, with bearing 0 in the middle.
    CCanvas scale = Blank(2880, 48);
    // 360 is included on purpose: the marks at 0 and 360 are each cut in half by the canvas edge,
    // and together make one whole mark where the ends of the strip meet.
    for (int degrees = 0; degrees <= 360; degrees += 5)
    {
        const float x = degrees * 8.0f;
        // At 8 pixels to a degree, 180 falls on x 1440, the middle, and so gets the colour for
        // bearing 0. The test for 45 must come before the one for 15, since multiples of 45 pass
        // both: 45 starts at y 4, 30 at y 20 and 5 at y 32.
        scale.Fill(Box({x - 1.5f, degrees % 45 == 0   ? 4.0f
                                  : degrees % 15 == 0 ? 20.0f
                                                      : 32.0f},
                       {x + 1.5f, 46}),
                   degrees == 180 ? Amber : White);
    }
    Save("hud/bearings", scale);
}

} // namespace

int main(int argc, char** argv)
{
    g_Folder = GetDataFolder(argc, argv);

    DrawPlates();
    DrawIcons();
    DrawItems();
    DrawWeapons();
    DrawCompass();
    DrawMarkers();
    DrawSights();
}
