#pragma once

#include "shared/platform/Files.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The local disk as a directory browser sees it: drives, the working folder, and the entries of a folder with their
// attribute bits and sizes. Paths take either slash. On Windows these are the system's own answers. Elsewhere the one
// drive C: stands for the root folder: "C:\tmp" is "/tmp", the working folder is given in that form, and every folder
// but the root lists "." and ".." first. Nothing here allocates.

namespace platform
{

/// The attribute bit of a folder; a file has `NormalFileAttribute` at least.
constexpr uint32_t FolderAttribute = 0x10;
constexpr uint32_t NormalFileAttribute = 0x80;

/// Bit 0 for drive A, bit 2 for C and so on.
uint32_t GetLogicalDrives();

/// Copies the working folder with its drive, without a final slash but at a drive root. False when it cannot be had or
/// does not fit with its terminator.
bool GetCurrentFolder(std::span<char> folder);

struct TFolderEntry
{
    std::array<char, MaxPath> name{}; ///< without its folder
    uint32_t attributes = 0;
    uint32_t sizeLow = 0; ///< the low 32 bits of the size in bytes
};

/// The entries of a folder that match a pattern such as "C:\data\*.*", in any case, ordered by name as Windows' own
/// file system lists them: with ASCII letters folded to capitals, names that then tie by their bytes. Elsewhere this
/// order is made here, and "." and ".." come first. `IsOpen` is false when the folder cannot be searched.
class CFolderListing
{
public:
    explicit CFolderListing(const char* pattern);
    CFolderListing(const CFolderListing&) = delete;
    CFolderListing& operator=(const CFolderListing&) = delete;
    ~CFolderListing();

    [[nodiscard]] bool IsOpen() const;
    std::optional<TFolderEntry> Next();

private:
    std::array<char, MaxPath> m_Pattern{}; ///< the name part, where names are matched here
    void* m_hSearch = nullptr;
    std::optional<TFolderEntry> m_Ahead; ///< found on opening, where the system finds the first entry then
    int m_nMadeUp = 0;                   ///< of "." and "..", where they are made up

    // Where the system gives names in no order, each pass over the folder gathers the next few after the last one
    // handed out.
    std::optional<std::array<char, MaxPath>> NextName();
    void GatherBatch();

    static constexpr size_t Batch = 32;
    std::array<std::array<char, MaxPath>, Batch> m_Batch{};
    size_t m_nBatched = 0;
    size_t m_nTaken = 0;
    std::optional<std::array<char, MaxPath>> m_Last; ///< the name handed out last
    bool m_bGathered = false;                        ///< the batch holds all names that are left
};

/// A path that the browser wrote as the system's own: where C: stands for the root folder, "C:\a\b" becomes "/a/b";
/// elsewhere the path as it is. Empty when it does not fit.
std::array<char, MaxPath> NativeFolderPath(const char* path);

/// How often the functions above have touched the disk: measurements count it.
uint64_t GetFolderCallsCount();
/// Counts one touch of the disk; for the implementations alone.
void CountFolderCall();

} // namespace platform
