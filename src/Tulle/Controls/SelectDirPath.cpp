#include "Tulle/Controls/SelectDir.h"

#include "Tulle/Controls/SelectDirFileItem.h"
#include "Tulle/Controls/SelectDirPath.h"

namespace
{

constexpr std::string_view Slashes = "\\/";
constexpr size_t NotFound = std::string_view::npos;

/// Cuts the last folder off: a final slash first, then from the last slash after the first character on. Either slash
/// counts, so that a path written with '/' goes up as one written with '\'.
void GoUp(XStr& path)
{
    if (EndsWithSlash(path))
        path.Delete(path.Length() - 1, 1);
    const size_t slash = path.View().find_last_of(Slashes);
    path.Delete(slash == NotFound || slash == 0 ? 0 : static_cast<int>(slash), path.Length());
}

} // namespace

bool EndsWithSlash(std::string_view path)
{
    return !path.empty() && Slashes.find(path.back()) != NotFound;
}

bool IsDotName(std::string_view name)
{
    return name == "." || name == "..";
}

XStr SearchPattern(std::string_view folder)
{
    XStr pattern(folder);
    if (pattern.Length() > 1 && EndsWithSlash(pattern))
        pattern.Delete(pattern.Length() - 1, 1);
    if (!pattern.IsEmpty())
        pattern.Add('\\');
    pattern.Add("*.*");
    return pattern;
}

TEntryName SplitEntryName(std::string_view name, bool folder)
{
    const size_t dot = name.rfind('.');
    if (folder || dot == NotFound || dot == 0 || name.find_first_of(Slashes, dot) != NotFound)
        return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

int CSelectDir::SelectDir(CSelectDirFileItem* item)
{
    if (!item)
        return -1;
    if (IsDotName(item->m_Name))
    {
        if (current_dir.IsEmpty())
            return -1;
        GoUp(current_dir);
        return 0;
    }
    // A '/' at the end, as after the fallback "C:/", still gets a backslash: both systems read the two as one.
    if (!current_dir.IsEmpty() && current_dir.View().back() != '\\')
        current_dir.Add('\\');
    current_dir.Add(item->m_Name.View());
    return 0;
}
