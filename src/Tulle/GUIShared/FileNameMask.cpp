#include "Tulle/GUIShared/FileNameMask.h"

#include "Tulle/GUIShared/Str.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{

/// Where a substring search finds nothing, as in an empty text.
constexpr size_t NotFound = std::string_view::npos;

/// `Pos` without case: nothing is found in an empty text, not even nothing.
size_t FindRun(std::string_view name, std::string_view run)
{
    return name.empty() ? NotFound : FindNoCase(name, run);
}

/// Strips from the front of both what the match consumes, which `MaskCompare` then cuts off the strings.
bool Fits(std::string_view& mask, std::string_view& name)
{
    if (mask == "*.*" || mask == "*")
        return true;
    if (EqualsNoCase(mask, name))
        return true;
    if (mask.size() > name.size())
        return false;

    while (!mask.empty())
    {
        const char lead = mask.front();
        if (lead == '*')
        {
            // A '?' right after a '*' is taken up by it.
            mask.remove_prefix(std::min(mask.find_first_not_of('?', 1), mask.size()));
            if (mask.empty())
                return true;
            const std::string_view run = mask.substr(0, mask.find_first_of("*?"));
            const size_t at = FindRun(name, run);
            if (at == NotFound)
                return false;
            mask.remove_prefix(run.size());
            name.remove_prefix(at + run.size());
        }
        else if (lead == '?')
        {
            mask.remove_prefix(1);
            if (name.empty())
                return false;
            name.remove_prefix(1);
        }
        else
        {
            if (name.empty() || ToLower(lead) != ToLower(name.front()))
                return false;
            mask.remove_prefix(1);
            name.remove_prefix(1);
        }
    }
    return true;
}

} // namespace

bool CFileName::MaskCompare(XStr& mask, XStr& name)
{
    std::string_view maskLeft = mask;
    std::string_view nameLeft = name;
    const bool fits = Fits(maskLeft, nameLeft);
    mask.Delete(0, mask.Length() - static_cast<int>(maskLeft.size()));
    name.Delete(0, name.Length() - static_cast<int>(nameLeft.size()));
    return fits;
}

bool MatchesMaskList(std::string_view masks, std::string_view name)
{
    if (masks.empty())
        return true;
    for (size_t start = 0;;)
    {
        const size_t end = masks.find(';', start);
        std::string_view mask = masks.substr(start, end == NotFound ? NotFound : end - start);
        std::string_view left = name;
        if (Fits(mask, left))
            return true;
        if (end == NotFound)
            return false;
        start = end + 1;
    }
}
