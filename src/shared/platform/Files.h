#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// Files on the disk itself, beside the engine's file system. Either slash separates folders. Nothing here allocates.

namespace platform
{

/// Characters of a path with its terminator.
constexpr size_t MaxPath = 260;

enum class EFileAccess
{
    Read = 1,
    Write = 2,
    ReadWrite = 3
};

/// What others may do with a file while it is open. Only Windows enforces it.
enum class EFileSharing
{
    None = 0,
    Read = 1,
    Write = 2,
    ReadWrite = 3
};

enum class EFileCreation
{
    OpenExisting,
    CreateAlways,
    TruncateExisting,
    CreateNew ///< fails when anything has the name, a link included, and so never writes through one
};

enum class ESeekOrigin
{
    Begin,
    Current,
    End
};

/// An unbuffered file. Every operation fails on one that is not open. Opening never waits, also for a pipe that has
/// nobody at its other end. On failure `LastError` says why.
class CFile
{
public:
    constexpr CFile() = default;
    CFile(CFile&& other) noexcept : m_hFile(std::exchange(other.m_hFile, Closed)) {}
    ~CFile() { Close(); }

    CFile& operator=(CFile&& other) noexcept
    {
        std::swap(m_hFile, other.m_hFile);
        return *this;
    }

    bool Open(const char* path, EFileAccess access, EFileCreation creation, EFileSharing sharing = EFileSharing::Read);
    bool OpenForReading(const char* path) { return Open(path, EFileAccess::Read, EFileCreation::OpenExisting); }
    bool Create(const char* path) { return Open(path, EFileAccess::Write, EFileCreation::CreateAlways); }
    /// Makes a new, empty file for writing, as a draft that is to take another file's place by `RenameFile`, in
    /// that file's folder. Whatever stands at the name first, a draft that a write which broke off left or a link, is
    /// removed, never written through or followed; the file is then made new, and the open fails should something
    /// take the name in between. A folder at the name is not removed: the open fails, and `LastError` says why.
    bool CreateDraft(const char* path);
    /// Whether it is a plain file on a disk, and not a device, a pipe or a socket.
    bool IsRegularFile() const;
    bool IsOpen() const { return m_hFile != Closed; }

    /// False when the system reports that written data was lost.
    bool Close();

    /// Returns the bytes read, fewer than asked for at the file's end or after an error.
    size_t Read(void* data, size_t size);

    /// True when all of it was written.
    bool Write(const void* data, size_t size);

    /// Returns the new position.
    std::optional<int64_t> Seek(ESeekOrigin origin, int64_t offset);
    std::optional<int64_t> GetSize() const;

private:
    static constexpr intptr_t Closed = -1;
    intptr_t m_hFile = Closed;
};

struct TFoundFile
{
    std::array<char, MaxPath> name{}; ///< without its folder
    uint64_t lastWriteTime = 0;       ///< good for comparing only: later is greater
    bool isFolder = false;
};

/// The entries of a folder that match a pattern such as "saves/*.ssv", in any case, "." and ".." among them.
class CFileSearch
{
public:
    explicit CFileSearch(const char* pattern);
    CFileSearch(const CFileSearch&) = delete;
    CFileSearch& operator=(const CFileSearch&) = delete;
    ~CFileSearch();

    std::optional<TFoundFile> Next();

private:
    std::array<char, MaxPath> m_Pattern{};
    void* m_hSearch = nullptr;
};

/// What stands at a name, a link being itself and not what it leads to.
enum class EFileKind
{
    None,
    File,
    Folder,
    Link,
    Other ///< a device, a pipe or a socket
};
EFileKind KindAt(const char* path);

/// True for a file or a folder.
bool FileExists(const char* path);
/// Makes a folder in one that exists; true also when it is there already.
bool CreateFolder(const char* path);
/// Removes a file or a link, a link to a folder as well, and never what a link leads to.
bool RemoveFile(const char* path);

/// Renames a file over another in one step; a link is renamed itself, never what it leads to.
bool RenameFile(const char* from, const char* to);

} // namespace platform
