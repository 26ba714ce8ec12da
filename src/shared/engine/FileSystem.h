#pragma once

#include <cstdint>

/// Bits of `IArdexFileSystem::GetAttributes` and of a search's results.
namespace FileAttribute
{
constexpr int32_t Missing = -1; ///< all bits set: test for it first
constexpr int32_t ReadOnly = 0x4;
constexpr int32_t Folder = 0x8;
} // namespace FileAttribute

/// Bits of `IArdexFileSystem::GetPathFlags`.
namespace PathFlag
{
constexpr uint32_t OnDisk = 0x1;
constexpr uint32_t InPackage = 0x2;
constexpr uint32_t Anywhere = OnDisk | InPackage;
} // namespace PathFlag

/// One entry found by a search.
struct TFindFileData
{
    char m_szName[128] = {}; ///< without its folder
    char m_szFolder[260] = {};
    char m_szFullPath[260] = {};
    int32_t m_nSize = -1;
    int32_t m_nAttributes = 0;
    int32_t m_nReserved = 0;
    int32_t m_nPackage = -1;
};
static_assert(sizeof(TFindFileData) == 664);

/// The engine's virtual file system. Paths ignore case and the kind of slash. Handle 0 is "none".
class IArdexFileSystem
{
public:
    /// The mode is "rb" or "wb".
    virtual int Open(const char* path, const char* mode) = 0;
    /// Sets the handle to 0. The last bytes written may reach the file only now: false when some of them could not (a
    /// full disk), or when there was no such file. Callers that only read may ignore it.
    virtual bool Close(int* file) = 0;
    /// Both return the number of bytes moved.
    virtual int Read(void* buffer, int size, int file) = 0;
    virtual int Write(const void* buffer, int size, int file) = 0;
    /// From the file's start.
    virtual bool Seek(int file, int position) = 0;
    /// In bytes.
    virtual int Length(int file) = 0;

    virtual bool Exists(const char* path) = 0;
    /// The attribute bits of the file or folder, or `FileAttribute::Missing` when there is none.
    virtual int32_t GetAttributes(const char* path) = 0;
    /// In which of the given places a file or folder is found.
    virtual uint32_t GetPathFlags(const char* path, uint32_t places) = 0;
    /// Announces a file that is about to be used; callers rely on nothing.
    virtual void Slot10(const char* path) = 0;

    /// The pattern's last part may hold `*` and `?`. 0 when nothing matches.
    virtual int FindFirst(const char* pattern, TFindFileData* found) = 0;
    /// False once nothing more matches.
    virtual bool FindNext(int search, TFindFileData* found) = 0;
    /// Sets the handle to 0.
    virtual void FindClose(int* search) = 0;

    void Announce(const char* path) { Slot10(path); }
    bool IsOnDisk(const char* path) { return (GetPathFlags(path, PathFlag::Anywhere) & PathFlag::OnDisk) != 0; }

protected:
    ~IArdexFileSystem() = default;
};
