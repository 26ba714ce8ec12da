#include "shared/platform/Folders.h"

#include "shared/platform/SystemNames.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <span>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{

using TPath = std::array<char, MaxPath>;

/// The one drive, and the root folder that it stands for.
constexpr char Drive = 'C';
constexpr uint32_t DriveBit = 1u << (Drive - 'A');

/// Empty when the text does not fit.
TPath PathOf(std::string_view text)
{
    TPath path{};
    if (text.size() < path.size())
        std::ranges::replace_copy(text, path.begin(), '\\', '/');
    return path;
}

bool HasDrive(std::string_view path)
{
    return path.size() >= 2 && (path[0] == Drive || path[0] == Drive - 'A' + 'a') && path[1] == ':';
}

bool IsDotName(std::string_view name)
{
    return name == "." || name == "..";
}

/// What a name that the folder listed in the game's characters stands for, a link that leads nowhere being itself.
/// A name that the system spells with a character that the code page lacks, or in bytes that are no UTF-8, is listed
/// with '?' for it, as Windows lists it; such a name is found again by the system's spelling of it.
bool StatListed(DIR* folder, const char* name, struct stat& status)
{
    const auto statAt = [&](const char* system) {
        return fstatat(dirfd(folder), system, &status, 0) == 0 ||
               fstatat(dirfd(folder), system, &status, AT_SYMLINK_NOFOLLOW) == 0;
    };
    std::array<char, MaxPath * 3> system{};
    if (ToSystemName(name, system) && statAt(system.data()))
        return true;
    if (std::string_view(name).find('?') == std::string_view::npos)
        return false;
    // Every gathering starts from the folder's beginning again, so reading it here loses no place.
    CountFolderCall();
    rewinddir(folder);
    while (const dirent* entry = readdir(folder))
    {
        TPath named{};
        if (ToGameName(entry->d_name, named) && std::string_view(named.data()) == name && statAt(entry->d_name))
            return true;
    }
    return false;
}

/// The low 32 bits, as the system's own search gives them.
uint32_t SizeLow(const struct stat& status)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(status.st_size));
}

} // namespace

uint32_t GetNativeLogicalDrives()
{
    CountFolderCall();
    return DriveBit;
}

bool GetNativeCurrentFolder(std::span<char> folder)
{
    CountFolderCall();
    std::array<char, MaxPath * 3> native{};
    TPath named{};
    if (!getcwd(native.data(), native.size()) || !ToGameName(native.data(), named))
        return false;
    const TPath browsed = BrowserFolderPath(named.data());
    const std::string_view path = browsed.data();
    if (path.empty() || path.size() >= folder.size())
        return false;
    std::ranges::copy(path, folder.begin());
    folder[path.size()] = 0;
    return true;
}

TPath BrowserFolderPath(const char* path)
{
    const std::string_view text = path ? path : "";
    TPath browsed{};
    if (text.empty() || text.front() != '/')
        return browsed;
    const std::string_view rest = text == "/" ? std::string_view("\\") : text;
    if (rest.size() + 2 >= browsed.size())
        return browsed;
    browsed[0] = Drive;
    browsed[1] = ':';
    std::ranges::replace_copy(rest, browsed.begin() + 2, '/', '\\');
    return browsed;
}

TPath NativeFolderPath(const char* path)
{
    const std::string_view text = path ? path : "";
    if (!HasDrive(text))
        return PathOf(text);
    const std::string_view rest = text.substr(2);
    if (!rest.empty() && (rest.front() == '\\' || rest.front() == '/'))
        return PathOf(rest);

    // "C:" and "C:name" count from the root.
    TPath rooted{};
    if (rest.size() + 1 < rooted.size())
    {
        rooted[0] = '/';
        std::ranges::replace_copy(rest, rooted.begin() + 1, '\\', '/');
    }
    return rooted;
}

CNativeFolderListing::CNativeFolderListing(const char* pattern)
{
    CountFolderCall();
    const TPath native = NativeFolderPath(pattern);
    const std::string_view path = native.data();
    if (path.empty())
        return;

    const size_t nameStart = path.rfind('/') + 1;
    // As on Windows, "*.*" also finds names without a dot.
    const std::string_view name = path.substr(nameStart);
    m_Pattern = PathOf(name == "*.*" ? "*" : name);

    const std::string_view folder = path.substr(0, nameStart);
    std::array<char, MaxPath * 3> system{};
    if (!folder.empty() && !ToSystemName(folder, system))
        return;
    m_hSearch = opendir(folder.empty() ? "." : system.data());
    // A drive's root has no parent, so it lists neither.
    m_nMadeUp = folder == "/" ? 2 : 0;
}

CNativeFolderListing::~CNativeFolderListing()
{
    if (m_hSearch)
        closedir(static_cast<DIR*>(m_hSearch));
}

bool CNativeFolderListing::IsOpen() const
{
    return m_hSearch != nullptr;
}

std::optional<TFolderEntry> CNativeFolderListing::Next()
{
    auto* folder = static_cast<DIR*>(m_hSearch);
    if (!folder)
        return std::nullopt;
    CountFolderCall();

    while (m_nMadeUp < 2)
    {
        const char* dots = m_nMadeUp++ == 0 ? "." : "..";
        if (fnmatch(m_Pattern.data(), dots, FNM_CASEFOLD) == 0)
            return TFolderEntry{PathOf(dots), FolderAttribute, 0};
    }

    while (const std::optional<TPath> name = NextName())
    {
        struct stat status = {};
        if (!StatListed(folder, name->data(), status))
            continue; // gone since it was gathered
        if (S_ISDIR(status.st_mode))
            return TFolderEntry{*name, FolderAttribute, 0};
        return TFolderEntry{*name, NormalFileAttribute, SizeLow(status)};
    }
    return std::nullopt;
}

std::optional<TPath> CNativeFolderListing::NextName()
{
    if (m_nTaken == m_nBatched && !m_bGathered)
        GatherBatch();
    if (m_nTaken == m_nBatched)
        return std::nullopt;
    m_Last = m_Batch[m_nTaken++];
    return m_Last;
}

void CNativeFolderListing::GatherBatch()
{
    CountFolderCall();
    auto* folder = static_cast<DIR*>(m_hSearch);
    rewinddir(folder);
    m_nBatched = 0;
    m_nTaken = 0;
    while (const dirent* entry = readdir(folder))
    {
        TPath named{};
        const std::string_view name = ToGameName(entry->d_name, named) ? named.data() : "";
        if (name.empty() || IsDotName(name) || fnmatch(m_Pattern.data(), named.data(), FNM_CASEFOLD) != 0 ||
            (m_Last && !ListedBefore(m_Last->data(), name)) || name.size() >= MaxPath)
            continue;
        const auto batched = std::span(m_Batch).first(m_nBatched);
        const auto place = std::ranges::upper_bound(batched, name, ListedBefore,
                                                    [](const TPath& held) { return std::string_view(held.data()); });
        const auto at = static_cast<size_t>(place - batched.begin());
        if (at == Batch)
            continue;
        // The last name drops out of a full batch.
        m_nBatched = std::min(m_nBatched + 1, Batch);
        std::shift_right(m_Batch.begin() + at, m_Batch.begin() + m_nBatched, 1);
        m_Batch[at] = PathOf(name);
    }
    m_bGathered = m_nBatched < Batch;
}

} // namespace platform
