/*
 * Takes paths apart by searching for slashes and dots; the parts returned are views into the path
 * and last only while it is unchanged.
 */
#include "Tulle/GUIShared/Str.h"

namespace
{

constexpr std::string_view Slashes = "\\/";
constexpr size_t NotFound = std::string_view::npos;

} // namespace

std::string_view CFileName::GetFolder() const
{
    const size_t slash = View().find_last_of(Slashes);
    return View().substr(0, slash == NotFound ? 0 : slash);
}

std::string_view CFileName::GetName(bool withExtension) const
{
    const size_t slash = View().find_last_of(Slashes);
    const std::string_view name = View().substr(slash == NotFound ? 0 : slash + 1);
    // Only the last dot counts: "a.tar.gz" gives "a.tar".
    return withExtension ? name : name.substr(0, name.rfind('.'));
}

bool CFileName::HasExtension() const
{
    const size_t dot = View().rfind('.');
    // A slash behind the dot makes it a folder's, as in "a.b/c".
    return dot != NotFound && dot != 0 && View().find_first_of(Slashes, dot) == NotFound;
}

void CFileName::CutAtFirstDot()
{
    const size_t dot = View().find('.');
    if (dot != NotFound && View().find_first_of(Slashes, dot) == NotFound)
        *this = View().substr(0, dot);
}
