/*
 * Builds a level from its text file, one statement at a time. The keyword picks a reader, which
 * takes the rest of the statement from the stream and adds a block, room, thing or fixture to the
 * level, or fills in one of its single fields. Readers may append an element before they know that
 * it is complete; this works because LoadLevel gives up the whole level when the reading fails.
 */
#include "host/world/Level.h"

#include "host/services/TextFile.h"
#include "shared/game/Surface.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <istream>
#include <utility>

namespace host
{
namespace
{

// Positions are written in metres and kept in thousandths of one: 1.5 in the file becomes 1500.
constexpr float Metre = 1000;

struct TMaterial
{
    std::string_view name;
    ESurface surface;
    EContent content = EContent::Solid;
};

constexpr TMaterial Materials[] = {
    {"metal", ESurface::Metal},
    {"steel", ESurface::HardMetal},
    {"earth", ESurface::Earth},
    {"wood", ESurface::Wood},
    {"concrete", ESurface::Concrete},
    {"carpet", ESurface::Carpet},
    {"tile", ESurface::Tile},
    {"hedge", ESurface::Forest},
    {"plaster", ESurface::Powder},
    {"glass", ESurface::Tile, EContent::Glass},
    {"water", ESurface::Water, EContent::Water},
};

bool Read(std::istream& words, XVec3& point)
{
    words >> point.x >> point.y >> point.z;
    point *= Metre;
    // Reaching the end of the text right after the last number is no failure, so fail() is asked
    // and not good().
    return !words.fail();
}

bool Read(std::istream& words, XBBox& box)
{
    // The lesser corner has to come first, or the box is refused.
    return Read(words, box.min) && Read(words, box.max) && Min(box.min, box.max) == box.min;
}

// Takes the rest of the statement, spaces included, and succeeds even when nothing is left.
template <int N>
bool Read(std::istream& words, CStaticString<N, char>& text)
{
    text = ReadRest(words).c_str();
    return true;
}

bool ReadBlock(TLevel& level, const TMaterial& material, std::istream& words)
{
    level.geometry.m_Blocks.push_back({.surface = ToUnderlying(material.surface), .content = material.content});
    return Read(words, level.geometry.m_Blocks.back().bounds);
}

bool ReadRoom(TLevel& level, std::istream& words)
{
    TRoom& room = level.geometry.m_Rooms.emplace_back();
    return words >> room.name && Read(words, room.bounds);
}

bool ReadThing(TLevel& level, EThing kind, std::istream& words)
{
    TPlacement& thing = level.things.emplace_back(TPlacement{kind});
    // Points are read until one can't be, and that failure ends the path. "1 2 3 4 5 6" gives two
    // points, (1000, 2000, 3000) and (4000, 5000, 6000); at least one is required.
    for (XVec3 point; Read(words, point);)
        thing.path.push_back(point);
    return !thing.path.empty();
}

bool ReadFixture(TLevel& level, const std::string& kind, std::istream& words)
{
    TFixture& fixture = level.fixtures.emplace_back(TFixture{kind});
    if (!(words >> fixture.name) || !Read(words, fixture.origin))
        return false;
    // A door or a gate is complete with its name and origin; the other two kinds need a sample as
    // well.
    if (kind == "sound" || kind == "trigger")
        return static_cast<bool>(words >> fixture.sample);
    return true;
}

bool ReadStatement(TLevel& level, const std::string& keyword, std::istream& words)
{
    // A keyword goes to the first test that knows it, so a new material or thing must not share
    // its name with a keyword tested further down.
    if (keyword == "door" || keyword == "gate" || keyword == "sound" || keyword == "trigger")
        return ReadFixture(level, keyword, words);
    if (const auto material = std::ranges::find(Materials, keyword, &TMaterial::name); material != std::end(Materials))
        return ReadBlock(level, *material, words);
    if (const std::optional<EThing> kind = FindThing(keyword))
        return ReadThing(level, *kind, words);
    if (keyword == "room")
        return ReadRoom(level, words);
    // Only the position is scaled; the yaw is kept as written.
    if (keyword == "start")
        return Read(words, level.start) && words >> level.startYaw;
    if (keyword == "exit")
        return Read(words, level.exit) && words >> level.nextMap;
    // In the level "demo", "script intro.lua" adds "areas/demo/lua/intro.lua". Without a file name
    // the statement falls through to the end and fails.
    if (std::string file; keyword == "script" && words >> file)
    {
        level.scripts.push_back("areas/" + level.name + "/lua/" + file);
        return true;
    }
    if (keyword == "rules")
        return Read(words, level.entry.gameRules);
    return keyword == "hints" && Read(words, level.entry.helpKeys);
}

/// A level's texts and pictures go by its name.
CMapEntry MakeEntry(const std::string& name)
{
    constexpr float AsInForm = -1;
    return {.name = name.c_str(),
            .commandName = name.c_str(),
            .shot = ("textures/maps/" + name).c_str(),
            .descriptionKey = ("map_" + name).c_str(),
            .briefingKey = ("map_" + name + "_briefing").c_str(),
            .briefingX = AsInForm,
            .briefingY = AsInForm,
            .helpX = AsInForm,
            .helpY = AsInForm};
}

} // namespace

std::optional<TLevel> LoadLevel(const CFiles& files, const std::string& name)
{
    // The name has to be set before the statements are read, since script paths are built from it.
    TLevel level{name, MakeEntry(name)};
    const bool isGood =
        ReadStatements(files, "areas/" + name + '/' + name + ".pws",
                       [&](const auto& keyword, auto& words) { return ReadStatement(level, keyword, words); });
    return isGood ? std::optional(std::move(level)) : std::nullopt;
}

} // namespace host
