#pragma once

#include "shared/platform/Files.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The local disk as a directory browser sees it: drives, the working folder, and the entries of a folder with their
// attribute bits and sizes. Paths take either slash. An engine may offer its own view of the disk, in which the working
// folder is the game's; otherwise the native one serves. On Windows the native answers are the system's own. Elsewhere
// the one drive C: stands for the root folder: "C:\tmp" is "/tmp", the working folder is given in that form, and every
// folder but the root lists "." and ".." first. Nothing here allocates.

namespace platform
{

/// The attribute bit of a folder; a file has `NormalFileAttribute` at least.
constexpr uint32_t FolderAttribute = 0x10;
constexpr uint32_t NormalFileAttribute = 0x80;

struct TFolderEntry
{
    std::array<char, MaxPath> name{}; ///< without its folder
    uint32_t attributes = 0;
    uint32_t sizeLow = 0; ///< the low 32 bits of the size in bytes
};

/// A search that an offered folder system has started.
using THFolderSearch = struct TFolderSearchTag*;

} // namespace platform

/// The disk as the engine lets the tools see it. An engine may offer its own in the main table.
class IFolderSystem
{
public:
    /// Bit 0 for drive A, bit 2 for C and so on.
    virtual uint32_t GetLogicalDrives() = 0;
    /// As `platform::GetCurrentFolder`.
    virtual bool GetCurrentFolder(std::span<char> folder) = 0;
    /// The entries of a folder that match a pattern, in the order of `platform::CFolderListing`; null when the folder
    /// cannot be searched. Close each search that was started.
    virtual platform::THFolderSearch OpenSearch(const char* pattern) = 0;
    virtual std::optional<platform::TFolderEntry> NextEntry(platform::THFolderSearch search) = 0;
    virtual void CloseSearch(platform::THFolderSearch search) = 0;

protected:
    ~IFolderSystem() = default;
};

namespace platform
{

/// Takes the engine's folder system, or with null goes back to the native one.
void UseFolderSystem(IFolderSystem* offered);

/// Bit 0 for drive A, bit 2 for C and so on.
uint32_t GetLogicalDrives();
uint32_t GetNativeLogicalDrives();

/// Copies the working folder with its drive, without a final slash but at a drive root. False when it cannot be had or
/// does not fit with its terminator.
bool GetCurrentFolder(std::span<char> folder);
/// The process's own working folder, whatever the engine offers.
bool GetNativeCurrentFolder(std::span<char> folder);

/// The entries of a folder that match a pattern such as "C:\data\*.*", in any case, ordered by name as Windows' own
/// file system lists them: with ASCII letters folded to capitals, names that then tie by their bytes. Elsewhere this
/// order is made here, and "." and ".." come first. `IsOpen` is false when the folder cannot be searched.
class CNativeFolderListing
{
public:
    explicit CNativeFolderListing(const char* pattern);
    CNativeFolderListing(const CNativeFolderListing&) = delete;
    CNativeFolderListing& operator=(const CNativeFolderListing&) = delete;
    ~CNativeFolderListing();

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

/// A listing of the folder system in use: the offered one's, else the native one.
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
    IFolderSystem* m_pOffered = nullptr;
    THFolderSearch m_hOffered = nullptr;
    std::optional<CNativeFolderListing> m_Native;
};

/// Whether `a` comes before `b` in a listing: by characters with ASCII letters folded to capitals, then, between names
/// that differ only in case, by their bytes.
bool ListedBefore(std::string_view a, std::string_view b);

/// A path that the browser wrote as the system's own: where C: stands for the root folder, "C:\a\b" becomes "/a/b";
/// elsewhere the path as it is. Empty when it does not fit.
std::array<char, MaxPath> NativeFolderPath(const char* path);
/// The other way: an absolute path of the system as the browser writes it, "/a/b" as "C:\a\b" where C: stands for the
/// root folder. Empty when it does not fit.
std::array<char, MaxPath> BrowserFolderPath(const char* path);

/// How often the functions above have touched the disk: measurements count it.
uint64_t GetFolderCallsCount();
/// Counts one touch of the disk; for the implementations alone.
void CountFolderCall();

} // namespace platform
