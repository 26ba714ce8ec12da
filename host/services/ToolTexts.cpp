/*
 * Matches lines of text from the tools' windows against menu entries and window captions, allowing
 * for entries run together and captions cut off at either side.
 */
#include "host/services/ToolTexts.h"

#include <algorithm>

namespace host
{
namespace
{

/// A caption partly off the screen still names its window by so many of its letters that are on it.
constexpr size_t ShortestCaptionPart = 6;

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

size_t FindMenuEntry(std::string_view line, std::string_view entry)
{
    if (entry.empty())
        return std::string_view::npos;
    // Goes on one letter after a failed match, as the entry may stand whole further on. "Edit" in
    // "FileEditDebug" is found at 4, between "e" and "D".
    for (size_t at = line.find(entry); at != line.npos; at = line.find(entry, at + 1))
    {
        const size_t end = at + entry.size();
        const bool starts = at == 0 || (IsUpper(entry.front()) && IsLower(line[at - 1]));
        const bool ends = end == line.size() || IsUpper(line[end]);
        if (starts && ends)
            return at;
    }
    return std::string_view::npos;
}

bool IsBoxClosedCaption(std::string_view line)
{
    // Leading question marks stand for what is cut off at the left; without them only a whole
    // beginning counts.
    const size_t cut = line.find_first_not_of('?');
    const std::string_view shown = cut == line.npos ? std::string_view{} : line.substr(cut);
    return std::ranges::any_of(BoxClosedCaptions, [&](std::string_view caption) {
        if (line.starts_with(caption))
            return true;
        for (size_t tail = ShortestCaptionPart; cut > 0 && tail < caption.size(); ++tail)
        {
            if (shown.starts_with(caption.substr(caption.size() - tail)))
                return true;
        }
        return false;
    });
}

bool IsBoxClosedCaptionCutAtTheRight(std::string_view line)
{
    return line.size() >= ShortestCaptionPart && std::ranges::any_of(BoxClosedCaptions, [&](std::string_view caption) {
               // A line as long as the caption is left to IsBoxClosedCaption.
               return line.size() < caption.size() && caption.starts_with(line);
           });
}

} // namespace host
