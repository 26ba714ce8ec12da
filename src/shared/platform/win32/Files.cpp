#include "shared/platform/Files.h"

#include <algorithm>
#include <string_view>
#include <windows.h>

namespace platform
{
namespace
{

HANDLE Native(intptr_t file)
{
    return reinterpret_cast<HANDLE>(file);
}

DWORD NativeAccess(EFileAccess access)
{
    return (access != EFileAccess::Write ? GENERIC_READ : 0) | (access != EFileAccess::Read ? GENERIC_WRITE : 0);
}

DWORD NativeCreation(EFileCreation creation)
{
    switch (creation)
    {
    case EFileCreation::OpenExisting:
        return OPEN_EXISTING;
    case EFileCreation::CreateAlways:
        return CREATE_ALWAYS;
    case EFileCreation::TruncateExisting:
        return TRUNCATE_EXISTING;
    case EFileCreation::CreateNew:
        return CREATE_NEW;
    }
    return OPEN_EXISTING;
}

static_assert(static_cast<DWORD>(EFileSharing::Read) == FILE_SHARE_READ &&
              static_cast<DWORD>(EFileSharing::Write) == FILE_SHARE_WRITE);
static_assert(static_cast<DWORD>(ESeekOrigin::Current) == FILE_CURRENT &&
              static_cast<DWORD>(ESeekOrigin::End) == FILE_END);

} // namespace

bool CFile::Open(const char* path, EFileAccess access, EFileCreation creation, EFileSharing sharing)
{
    Close();
    // A new file opens a link at its name as the link itself, which then makes the name taken.
    const DWORD flags = creation == EFileCreation::CreateNew ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    m_hFile = reinterpret_cast<intptr_t>(CreateFileA(path, NativeAccess(access), static_cast<DWORD>(sharing), nullptr,
                                                     NativeCreation(creation), flags, nullptr));
    return IsOpen();
}

bool CFile::CreateDraft(const char* path)
{
    Close();
    // Removing a link removes the link itself, one to a folder or to nothing as well; a folder is refused, and says so.
    if (!RemoveFile(path) && GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND)
        return false;
    return Open(path, EFileAccess::Write, EFileCreation::CreateNew, EFileSharing::None);
}

bool CFile::IsRegularFile() const
{
    return IsOpen() && GetFileType(Native(m_hFile)) == FILE_TYPE_DISK;
}

bool CFile::Close()
{
    return !IsOpen() || CloseHandle(Native(std::exchange(m_hFile, Closed)));
}

size_t CFile::Read(void* data, size_t size)
{
    DWORD done = 0;
    return ReadFile(Native(m_hFile), data, static_cast<DWORD>(size), &done, nullptr) ? done : 0;
}

bool CFile::Write(const void* data, size_t size)
{
    DWORD done = 0;
    return WriteFile(Native(m_hFile), data, static_cast<DWORD>(size), &done, nullptr) && done == size;
}

std::optional<int64_t> CFile::Seek(ESeekOrigin origin, int64_t offset)
{
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(Native(m_hFile), {.QuadPart = offset}, &position, static_cast<DWORD>(origin)))
        return std::nullopt;
    return position.QuadPart;
}

std::optional<int64_t> CFile::GetSize() const
{
    LARGE_INTEGER size{};
    return GetFileSizeEx(Native(m_hFile), &size) ? std::optional(size.QuadPart) : std::nullopt;
}

CFileSearch::CFileSearch(const char* pattern)
{
    if (const std::string_view text = pattern; text.size() < m_Pattern.size())
        std::ranges::copy(text, m_Pattern.begin());
}

CFileSearch::~CFileSearch()
{
    if (m_hSearch && m_hSearch != INVALID_HANDLE_VALUE)
        FindClose(m_hSearch);
}

std::optional<TFoundFile> CFileSearch::Next()
{
    WIN32_FIND_DATAA entry{};
    const bool first = !m_hSearch;
    if (first)
        m_hSearch = FindFirstFileA(m_Pattern.data(), &entry);
    if (m_hSearch == INVALID_HANDLE_VALUE || (!first && !FindNextFileA(m_hSearch, &entry)))
        return std::nullopt;

    const FILETIME written = entry.ftLastWriteTime;
    return TFoundFile{std::to_array(entry.cFileName), uint64_t{written.dwHighDateTime} << 32 | written.dwLowDateTime,
                      (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

EFileKind KindAt(const char* path)
{
    // The attributes of a link are its own.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return EFileKind::None;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return EFileKind::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EFileKind::Folder;
    return attributes & FILE_ATTRIBUTE_DEVICE ? EFileKind::Other : EFileKind::File;
}

bool FileExists(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

bool CreateFolder(const char* path)
{
    return CreateDirectoryA(path, nullptr) ||
           (GetLastError() == ERROR_ALREADY_EXISTS && (GetFileAttributesA(path) & FILE_ATTRIBUTE_DIRECTORY));
}

bool RemoveFile(const char* path)
{
    // A link to a folder is taken away as a folder is, which leaves what it leads to as it was.
    const DWORD attributes = GetFileAttributesA(path);
    const DWORD folderLink = FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & folderLink) == folderLink)
        return RemoveDirectoryA(path);
    return DeleteFileA(path);
}

bool RenameFile(const char* from, const char* to)
{
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING);
}

} // namespace platform
