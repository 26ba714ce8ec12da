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

/// The name itself, a link's own rather than what it leads to; no access but to its attributes.
HANDLE OpenItself(const char* path)
{
    return CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

using TFinalPath = std::array<char, MaxPath * 2>;

/// Where the open name is on the disk, every link on its way followed. Empty when the system does not say.
TFinalPath FinalPathOf(HANDLE file)
{
    TFinalPath final{};
    const DWORD length = GetFinalPathNameByHandleA(file, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length == 0 || length >= final.size())
        final[0] = '\0';
    return final;
}

enum class ELink
{
    None,
    Own,    ///< the system's, which removing takes away itself
    Hidden, ///< one that shows only by where it leads, as Wine shows a link of the disk beneath it, and removing which
            ///< would take away what it leads to
};

ELink LinkAt(const char* path)
{
    const HANDLE item = OpenItself(path);
    if (item == INVALID_HANDLE_VALUE)
        return ELink::None;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    const bool tagged = GetFileInformationByHandleEx(item, FileAttributeTagInfo, &tag, sizeof tag) &&
                        (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && tag.ReparseTag != 0;
    const TFinalPath itemFinal = tagged ? TFinalPath{} : FinalPathOf(item);
    CloseHandle(item);
    if (tagged)
        return ELink::Own;

    // A name that leads elsewhere than into its folder under its own name is a link.
    const std::string_view name = path;
    const size_t separator = name.find_last_of("/\\");
    std::array<char, MaxPath> folder{'.'};
    if (separator != std::string_view::npos && separator + 1 < folder.size())
    {
        // A drive's or the disk's root keeps its separator: "C:" alone is the drive's current folder.
        const bool root = separator == 0 || name[separator - 1] == ':';
        folder = {};
        std::ranges::copy(name.substr(0, root ? separator + 1 : separator), folder.begin());
    }
    const HANDLE parent = OpenItself(folder.data());
    if (parent == INVALID_HANDLE_VALUE)
        return ELink::None;
    const TFinalPath folderFinal = FinalPathOf(parent);
    CloseHandle(parent);
    const std::string_view own = name.substr(separator == std::string_view::npos ? 0 : separator + 1);
    const std::string_view found = itemFinal.data();
    std::string_view where = folderFinal.data();
    if (where.ends_with('\\'))
        where.remove_suffix(1);
    if (found.empty() || where.empty())
        return ELink::None;
    const bool inPlace =
        found.size() == where.size() + 1 + own.size() && found.starts_with(where) && found[where.size()] == '\\' &&
        CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, found.data() + where.size() + 1, static_cast<int>(own.size()),
                       own.data(), static_cast<int>(own.size())) == CSTR_EQUAL;
    return inPlace ? ELink::None : ELink::Hidden;
}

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
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return EFileKind::None;
    if (LinkAt(path) != ELink::None)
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
    // A link to a folder is taken away as a folder is, which leaves what it leads to as it was. A link that the system
    // would not take away itself stays.
    switch (LinkAt(path))
    {
    case ELink::None:
        return DeleteFileA(path);
    case ELink::Own:
        return GetFileAttributesA(path) & FILE_ATTRIBUTE_DIRECTORY ? RemoveDirectoryA(path) : DeleteFileA(path);
    case ELink::Hidden:
        break;
    }
    ::SetLastError(ERROR_NOT_SUPPORTED);
    return false;
}

bool RenameFile(const char* from, const char* to)
{
    // A link that the system does not tell for one would move what it leads to, file or folder, in its place.
    if (LinkAt(from) == ELink::Hidden)
    {
        ::SetLastError(ERROR_NOT_SUPPORTED);
        return false;
    }
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING);
}

} // namespace platform
