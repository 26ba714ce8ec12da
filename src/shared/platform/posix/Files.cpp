#include "shared/platform/Files.h"

#include "shared/platform/SystemNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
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
/// A path as the system takes it, in UTF-8, which may need three bytes for a character of the code page.
using TNativePath = std::array<char, MaxPath * 3>;

/// In the system's characters, with forward slashes. One that is too long becomes empty, and so names no file.
TNativePath NativePath(std::string_view path)
{
    TNativePath native{};
    if (path.size() < MaxPath && ToSystemName(path, native))
        std::ranges::replace(native, '\\', '/');
    return native;
}

int OpenFlags(EFileAccess access, EFileCreation creation)
{
    const int mode = access == EFileAccess::Read ? O_RDONLY : access == EFileAccess::Write ? O_WRONLY : O_RDWR;
    // Opening a pipe waits for its other end unless it is told not to; reads and writes wait again once it is open.
    const int always = O_CLOEXEC | O_NONBLOCK | mode;
    switch (creation)
    {
    case EFileCreation::OpenExisting:
        return always;
    case EFileCreation::CreateAlways:
        return always | O_CREAT | O_TRUNC;
    case EFileCreation::TruncateExisting:
        return always | O_TRUNC;
    case EFileCreation::CreateNew:
        return always | O_CREAT | O_EXCL | O_NOFOLLOW;
    }
    return always;
}

} // namespace

bool CFile::Open(const char* path, EFileAccess access, EFileCreation creation, EFileSharing)
{
    Close();
    const TNativePath native = NativePath(path);
    if (native[0] == '\0' && path[0] != '\0')
    {
        errno = ENAMETOOLONG;
        return false;
    }
    m_hFile = open(native.data(), OpenFlags(access, creation), 0666);
    if (!IsOpen())
        return false;

    const int handle = static_cast<int>(m_hFile);
    struct stat status = {};
    if (fstat(handle, &status) != 0 || S_ISDIR(status.st_mode))
    {
        Close();
        errno = EISDIR;
        return false;
    }
    fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    return true;
}

bool CFile::CreateDraft(const char* path)
{
    Close();
    const TNativePath native = NativePath(path);
    if (native[0] == '\0')
    {
        errno = path[0] ? ENAMETOOLONG : ENOENT;
        return false;
    }
    // A folder is not a draft: unlink refuses it, and says so.
    if (unlink(native.data()) != 0 && errno != ENOENT)
        return false;
    return Open(path, EFileAccess::Write, EFileCreation::CreateNew, EFileSharing::None);
}

bool CFile::IsRegularFile() const
{
    struct stat status = {};
    return IsOpen() && fstat(static_cast<int>(m_hFile), &status) == 0 && S_ISREG(status.st_mode);
}

bool CFile::Close()
{
    return !IsOpen() || close(static_cast<int>(std::exchange(m_hFile, Closed))) == 0;
}

size_t CFile::Read(void* data, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t count = read(static_cast<int>(m_hFile), static_cast<char*>(data) + done, size - done);
        if (count <= 0)
            break;
        done += count;
    }
    return done;
}

bool CFile::Write(const void* data, size_t size)
{
    for (size_t done = 0; done < size;)
    {
        const ssize_t count = write(static_cast<int>(m_hFile), static_cast<const char*>(data) + done, size - done);
        if (count <= 0)
            return false;
        done += count;
    }
    return IsOpen();
}

std::optional<int64_t> CFile::Seek(ESeekOrigin origin, int64_t offset)
{
    const int whence = origin == ESeekOrigin::Begin ? SEEK_SET : origin == ESeekOrigin::Current ? SEEK_CUR : SEEK_END;
    const int64_t position = lseek(static_cast<int>(m_hFile), offset, whence);
    return position < 0 ? std::nullopt : std::optional(position);
}

std::optional<int64_t> CFile::GetSize() const
{
    struct stat status = {};
    return fstat(static_cast<int>(m_hFile), &status) == 0 ? std::optional<int64_t>(status.st_size) : std::nullopt;
}

CFileSearch::CFileSearch(const char* pattern)
{
    // The name part stays in the game's characters, as each name found is matched in them.
    const std::string_view path = pattern;
    const size_t nameStart = path.find_last_of("/\\") + 1;

    // As on Windows, "*.*" also finds names without a dot.
    const std::string_view name = path.substr(nameStart);
    if (NativePath(path)[0] == '\0')
        return;
    std::ranges::copy(name == "*.*" ? "*" : name.substr(0, MaxPath - 1), m_Pattern.begin());
    m_hSearch = opendir(nameStart > 0 ? NativePath(path.substr(0, nameStart)).data() : ".");
}

CFileSearch::~CFileSearch()
{
    if (m_hSearch)
        closedir(static_cast<DIR*>(m_hSearch));
}

std::optional<TFoundFile> CFileSearch::Next()
{
    auto* folder = static_cast<DIR*>(m_hSearch);
    while (const dirent* entry = folder ? readdir(folder) : nullptr)
    {
        struct stat status = {};
        // A name too long for the game is passed over. A link that leads nowhere is found as itself, as Windows
        // finds it.
        TPath name{};
        if (!ToGameName(entry->d_name, name) || fnmatch(m_Pattern.data(), name.data(), FNM_CASEFOLD) != 0 ||
            (fstatat(dirfd(folder), entry->d_name, &status, 0) != 0 &&
             fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0))
            continue;

        const uint64_t written = static_cast<uint64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
        return TFoundFile{name, written, S_ISDIR(status.st_mode)};
    }
    return std::nullopt;
}

EFileKind KindAt(const char* path)
{
    struct stat status = {};
    if (lstat(NativePath(path).data(), &status) != 0)
        return EFileKind::None;
    if (S_ISLNK(status.st_mode))
        return EFileKind::Link;
    if (S_ISDIR(status.st_mode))
        return EFileKind::Folder;
    return S_ISREG(status.st_mode) ? EFileKind::File : EFileKind::Other;
}

bool FileExists(const char* path)
{
    return access(NativePath(path).data(), F_OK) == 0;
}

bool CreateFolder(const char* path)
{
    struct stat status = {};
    return mkdir(NativePath(path).data(), 0777) == 0 ||
           (errno == EEXIST && stat(NativePath(path).data(), &status) == 0 && S_ISDIR(status.st_mode));
}

bool RemoveFile(const char* path)
{
    return unlink(NativePath(path).data()) == 0;
}

bool RenameFile(const char* from, const char* to)
{
    return std::rename(NativePath(from).data(), NativePath(to).data()) == 0;
}

} // namespace platform
