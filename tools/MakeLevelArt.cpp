// Draws each level's floor plan from its blocks: for the compass, for the loading screen and for the map lists.

#include "tools/Palette.h"

#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace art;

namespace
{

constexpr TColor Water = Rgb(0x3F7896);
constexpr TColor Hedge = Rgb(0x56704A);

/// The level files' `map` must agree.
constexpr float CompassMetres = 80;
/// What begins higher up is a roof, and is left out.
constexpr float CutHeight = 2;

/// Seen from above: the level's x and z.
struct TBlock
{
    TPoint min, max;
    float top = 0;
    TColor color;
};

struct TPlan
{
    std::vector<TBlock> blocks; ///< the highest first
    TPoint centre;
    TPoint size;
};

TColor ColorOf(const std::string& material, float top)
{
    if (material == "water")
        return Water;
    if (material == "hedge")
        return Hedge;
    return Mix(Ink, Paper, top > CutHeight ? 0.85f : top > 0.3f ? 0.5f : top > 0 ? 0.28f : 0.17f);
}

TPlan ReadPlan(const fs::path& file)
{
    TPlan plan;
    TPoint min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
    {
        // A guard's two points look like a block, but have no height.
        std::string material;
        TBlock b;
        float bottom = 0;
        if (!(std::istringstream(line) >> material >> b.min.x >> bottom >> b.min.y >> b.max.x >> b.top >> b.max.y) ||
            b.top <= bottom || bottom > CutHeight)
            continue;
        b.color = ColorOf(material, b.top);
        plan.blocks.push_back(b);
        min = {std::min(min.x, b.min.x), std::min(min.y, b.min.y)};
        max = {std::max(max.x, b.max.x), std::max(max.y, b.max.y)};
    }
    std::ranges::stable_sort(plan.blocks, std::greater(), &TBlock::top);
    plan.centre = {(min.x + max.x) / 2, (min.y + max.y) / 2};
    plan.size = {max.x - min.x, max.y - min.y};
    return plan;
}

/// Puts the plan's centre at a pixel, with x to the right and z up.
CCanvas& DrawPlan(CCanvas&& canvas, const TPlan& plan, TPoint centre, float pixelsPerMetre)
{
    return canvas.Paint([&](TPoint p) {
        const float x = plan.centre.x + (p.x - centre.x) / pixelsPerMetre;
        const float z = plan.centre.y - (p.y - centre.y) / pixelsPerMetre;
        if (std::abs(x - plan.centre.x) > plan.size.x / 2 || std::abs(z - plan.centre.y) > plan.size.y / 2)
            return TColor{0, 0, 0, 0};
        for (const TBlock& b : plan.blocks)
        {
            if (x >= b.min.x && x < b.max.x && z >= b.min.y && z < b.max.y)
                return b.color;
        }
        return TColor{0, 0, 0, 0};
    });
}

/// Squared paper.
CCanvas Sheet(int width, int height, int square)
{
    CCanvas canvas(width, height, Ink);
    canvas.Paint([&](TPoint p) {
        const bool onLine = static_cast<int>(p.x) % square == 0 || static_cast<int>(p.y) % square == 0;
        return Faded(Paper, onLine ? 0.04f : 0);
    });
    return canvas;
}

void DrawLevel(const TPlan& plan, const std::string& stem)
{
    const auto fit = [&](float width, float height) { return std::min(width / plan.size.x, height / plan.size.y); };
    DrawPlan(CCanvas(512, 512, Ink), plan, {256, 256}, 512 / CompassMetres).Save(stem + "_plan.png");
    DrawPlan(Sheet(640, 480, 40), plan, {320, 240}, fit(560, 400)).Save(stem + ".png");
    DrawPlan(Sheet(320, 240, 20), plan, {160, 120}, fit(290, 210)).Save(stem + "_small.png");
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path data = GetDataFolder(argc, argv);
    for (const fs::directory_entry& area : fs::directory_iterator(ARDEX_AREAS))
    {
        const std::string name = area.path().filename().string();
        DrawLevel(ReadPlan(area.path() / (name + ".pws")), (data / "textures/maps" / name).string());
    }
}
