#include "shared/platform/Folders.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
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

/// The low 32 bits, as the system's own search gives them.
uint32_t SizeLow(const struct stat& status)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(status.st_size));
}

} // namespace

uint32_t GetLogicalDrives()
{
    CountFolderCall();
    return DriveBit;
}

bool GetCurrentFolder(std::span<char> folder)
{
    CountFolderCall();
    TPath native{};
    if (!getcwd(native.data(), native.size()) || folder.size() < 3)
        return false;

    const std::string_view path = native.data();
    const std::string_view rest = path == "/" ? std::string_view("\\") : path;
    if (rest.size() + 2 >= folder.size())
        return false;
    folder[0] = Drive;
    folder[1] = ':';
    std::ranges::replace_copy(rest, folder.begin() + 2, '/', '\\');
    folder[rest.size() + 2] = 0;
    return true;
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

CFolderListing::CFolderListing(const char* pattern)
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
    m_hSearch = opendir(folder.empty() ? "." : PathOf(folder).data());
    // A drive's root has no parent, so it lists neither.
    m_nMadeUp = folder == "/" ? 2 : 0;
}

CFolderListing::~CFolderListing()
{
    if (m_hSearch)
        closedir(static_cast<DIR*>(m_hSearch));
}

bool CFolderListing::IsOpen() const
{
    return m_hSearch != nullptr;
}

std::optional<TFolderEntry> CFolderListing::Next()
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

    while (const dirent* entry = readdir(folder))
    {
        if (IsDotName(entry->d_name) || fnmatch(m_Pattern.data(), entry->d_name, FNM_CASEFOLD) != 0)
            continue;
        struct stat status = {};
        if (fstatat(dirfd(folder), entry->d_name, &status, 0) != 0 &&
            fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
            return TFolderEntry{PathOf(entry->d_name), FolderAttribute, 0};
        return TFolderEntry{PathOf(entry->d_name), NormalFileAttribute, SizeLow(status)};
    }
    return std::nullopt;
}

} // namespace platform
