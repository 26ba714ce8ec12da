/*
 * Answers each search from a snapshot: OpenSearch reads the matching entries at once, NextEntry
 * hands them out one by one, and CloseSearch drops what is left. A folder with candidates in the
 * file system is listed from all its places and merged; any other goes to the disk alone. A
 * search's handle is the address of its entry list in m_Searches, which is how the three calls
 * find the same search.
 */
#include "host/services/Folders.h"

#include "host/services/Files.h"
#include "shared/platform/SystemNames.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

using namespace platform;

namespace host
{
namespace
{

bool IsDotName(std::string_view name)
{
    return name == "." || name == "..";
}

/// "." and ".." first, then as the system lists names.
bool ComesFirst(const TFolderEntry& a, const TFolderEntry& b)
{
    const std::string_view first = a.name.data();
    const std::string_view second = b.name.data();
    // When just one of the two is a dot name, it goes first. Two dot names, or two ordinary ones,
    // are left to the system's order.
    if (IsDotName(first) != IsDotName(second))
        return IsDotName(first);
    return ListedBefore(first, second);
}

} // namespace

bool CFolders::GetCurrentFolder(std::span<char> folder)
{
    const std::array browsed = BrowserFolderPath(GamePath(m_Files.GetUserFolder()).c_str());
    const std::string_view path = browsed.data();
    // The closing zero needs a place of its own: a path of 10 characters takes a span of at least
    // 11. When it does not fit, the span stays untouched.
    if (path.empty() || path.size() >= folder.size())
        return false;
    std::ranges::copy(path, folder.begin());
    folder[path.size()] = 0;
    return true;
}

/// The entries that match the name in each place that the folder means; none when no place can be searched.
std::optional<std::vector<TFolderEntry>> CFolders::ListEverywhere(std::string_view folder, std::string_view name) const
{
    std::vector<TFolderEntry> entries;
    bool searched = false;
    for (const std::filesystem::path& place : m_Files.GetCandidates(folder))
    {
        // Marks where this place's entries begin. Names are checked only against earlier places,
        // so two names in one place that differ only in case are both kept.
        const size_t earlier = entries.size();
        // Joining an empty name ends the path in a separator; without it the pattern would be
        // glued to the folder's own name.
        CNativeFolderListing listing((GamePath(place / "") + std::string(name)).c_str());
        searched |= listing.IsOpen();
        while (const std::optional<TFolderEntry> entry = listing.Next())
        {
            // A name that an earlier place has, in any case, is that place's.
            const auto shadows = [&](const TFolderEntry& held) {
                return EqualsNoCase(held.name.data(), entry->name.data());
            };
            if (std::none_of(entries.begin(), entries.begin() + static_cast<ptrdiff_t>(earlier), shadows))
                entries.push_back(*entry);
        }
    }
    if (!searched)
        return std::nullopt;
    std::ranges::sort(entries, ComesFirst);
    return entries;
}

/// A relative path counts from the game folder, not from where the process stands.
std::string CFolders::OnTheDisk(std::string_view path) const
{
    if (!SystemPath(NativeFolderPath(std::string(path).c_str()).data()).is_relative())
        return std::string(path);
    return GamePath(m_Files.GetUserFolder() / "") + std::string(path);
}

bool CFolders::IsInGameFolder(std::string_view folder) const
{
    namespace fs = std::filesystem;
    const fs::path path = SystemPath(NativeFolderPath(std::string(folder).c_str()).data());
    if (path.is_relative())
        return true; // counted from the game folder
    const auto whole = [](fs::path place) {
        // Normalizing keeps a closing separator, which leaves the last name empty; parent_path
        // drops it, so "/g/saves/" and "/g/saves" compare alike.
        place = place.lexically_normal();
        return place.has_filename() ? place : place.parent_path();
    };
    std::error_code error;
    // For a game folder "/g", "/g/saves" gives "saves" and "/g" itself gives ".", both inside,
    // while "/h" gives "../h". The result is empty when the paths share no root, such as two
    // drives.
    const fs::path below = whole(path).lexically_relative(whole(fs::absolute(m_Files.GetUserFolder(), error)));
    return !below.empty() && *below.begin() != "..";
}

THFolderSearch CFolders::OpenSearch(const char* pattern)
{
    const std::string_view whole = pattern ? pattern : "";
    const size_t nameStart = whole.find_last_of("/\\") + 1;
    const std::string_view folder = whole.substr(0, nameStart);
    if (const std::string_view written = folder.substr(0, folder.empty() ? 0 : folder.size() - 1);
        !written.empty() && SystemPath(NativeFolderPath(std::string(written).c_str()).data()).is_absolute())
        m_LatestListed = written;

    std::vector<TFolderEntry> entries;
    if (m_Files.GetCandidates(folder).empty())
    {
        CNativeFolderListing outside(OnTheDisk(whole).c_str());
        if (!outside.IsOpen())
            return nullptr;
        while (const std::optional<TFolderEntry> entry = outside.Next())
            entries.push_back(*entry);
    }
    else
    {
        std::optional<std::vector<TFolderEntry>> everywhere = ListEverywhere(folder, whole.substr(nameStart));
        if (!everywhere)
            return nullptr;
        entries = std::move(*everywhere);
    }
    // The next entry is taken from the back, where removing one moves no others.
    std::ranges::reverse(entries);
    // List nodes keep their address while other searches come and go, so the handle holds until
    // its own search is closed. A vector would move them as it grew.
    return reinterpret_cast<THFolderSearch>(&m_Searches.emplace_back(std::move(entries)));
}

std::optional<TFolderEntry> CFolders::NextEntry(THFolderSearch search)
{
    TEntries* left = Find(search);
    if (!left || left->empty())
        return std::nullopt;
    const TFolderEntry entry = left->back();
    left->pop_back();
    return entry;
}

void CFolders::CloseSearch(THFolderSearch search)
{
    // The handle is compared with addresses and not followed, so a null or unknown one closes
    // nothing.
    m_Searches.remove_if([&](const TEntries& entries) { return static_cast<const void*>(&entries) == search; });
}

CFolders::TEntries* CFolders::Find(THFolderSearch search)
{
    const auto found = std::ranges::find_if(
        m_Searches, [&](const TEntries& entries) { return static_cast<const void*>(&entries) == search; });
    return found == m_Searches.end() ? nullptr : &*found;
}

} // namespace host
