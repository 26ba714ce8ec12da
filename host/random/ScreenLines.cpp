// Reading the lines that the tools write.
#include "host/random/ScreenLines.h"

#include "host/random/Vocabulary.h"
#include "host/services/Engine.h"

#include <cctype>
#include <cmath>
#include <cstddef>

namespace host::randomplayer
{

bool IsLeadingOut(std::string_view line)
{
    // Only a capital letter with a backslash matches, as in "C:\".
    const bool driveRoot = line.size() == 3 && line[0] >= 'A' && line[0] <= 'Z' && line.substr(1) == ":\\";
    return line == "." || line == ".." || driveRoot;
}

bool IsAbsoluteFolder(std::string_view line)
{
    const bool drive = line.size() >= 3 && line[0] >= 'A' && line[0] <= 'Z' && line[1] == ':';
    const bool slash = drive && (line[2] == '\\' || line[2] == '/');
    return slash && !(line.size() == 3 && line[2] == '\\');
}

bool ShowsFolder(std::string_view line, std::string_view folder)
{
    // A caption may end in a slash that the folder lacks. Without it, "C:\games\" matches
    // "C:\games", and the cut "C:\ga" matches too, as a plain prefix.
    if (line.size() > 1 && (line.back() == '\\' || line.back() == '/'))
        line.remove_suffix(1);
    return IsAbsoluteFolder(line) && folder.starts_with(line);
}

bool SpellsAddress(std::string_view line)
{
    constexpr size_t AddressDigits = 8;
    size_t run = 0;
    bool decimal = false;
    for (const char letter : line)
    {
        const bool hex = std::isxdigit(static_cast<unsigned char>(letter)) != 0;
        run = hex ? run + 1 : 0;
        // The run must also hold a decimal digit, so a word of hex letters alone does not count.
        // Any other character resets both: in "0x0012ab34" the "x" starts the count afresh, and
        // the eight digits after it reach the limit.
        decimal = hex && (decimal || std::isdigit(static_cast<unsigned char>(letter)) != 0);
        if (run >= AddressDigits && decimal)
            return true;
    }
    return false;
}

const TSprite* FindTopmostToolSprite(CEngine& engine, const platform::TPointerPosition& point)
{
    const TScreenInfo& screen = engine.draw2D.m_Screen;
    // Later sprites cover earlier ones, so the search runs from the back and the first match is
    // the topmost.
    for (auto sprite = engine.frame.sprites.rbegin(); sprite != engine.frame.sprites.rend(); ++sprite)
    {
        // Stretched sprites are placed on a 640 by 480 screen. At 1280 wide, one centred at x 100
        // and 40 wide covers 160 to 240.
        const float across = sprite->stretched ? static_cast<float>(screen.m_nWidth) / 640 : 1;
        const float down = sprite->stretched ? static_cast<float>(screen.m_nHeight) / 480 : 1;
        if ((sprite->color >> 24) == 0 ||
            std::abs(static_cast<float>(point.x) - sprite->x * across) > sprite->width * across / 2 ||
            std::abs(static_cast<float>(point.y) - sprite->y * down) > sprite->height * down / 2)
            continue;
        // A sprite that is not the tools' is passed over, and the search goes on beneath it.
        const char* const name = engine.draw2D.GetTextureName(sprite->texture);
        if (name &&
            (std::string_view(name).starts_with(ToolsPictures) || std::string_view(name).starts_with(ToolsFont)))
            return &*sprite;
    }
    return nullptr;
}

} // namespace host::randomplayer
