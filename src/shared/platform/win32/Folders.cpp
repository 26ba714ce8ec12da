/*
 * Wraps the Win32 calls for drives, the current folder and folder searches. A listing opens its
 * search in the constructor, which already yields the first entry; Next() hands that one out
 * before asking Windows for more, and the destructor closes the handle. The functions that query
 * Windows report to CountFolderCall() first, while the path helpers only copy text into a fixed
 * array.
 */
#include "shared/platform/Folders.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <windows.h>

namespace platform
{
namespace
{

TFolderEntry EntryOf(const WIN32_FIND_DATAA& found)
{
    return TFolderEntry{std::to_array(found.cFileName), found.dwFileAttributes, found.nFileSizeLow};
}

} // namespace

uint32_t GetNativeLogicalDrives()
{
    CountFolderCall();
    return ::GetLogicalDrives();
}

bool GetNativeCurrentFolder(std::span<char> folder)
{
    CountFolderCall();
    const DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(folder.size()), folder.data());
    // On success the length excludes the terminator; when the buffer is too small it is the size
    // needed, terminator included. A 10-character path and a 10-byte buffer give 11, hence false.
    return length > 0 && length < folder.size();
}

std::array<char, MaxPath> NativeFolderPath(const char* path)
{
    std::array<char, MaxPath> native{};
    // The strict comparison leaves room for the terminating zero. A null path or one that doesn't
    // fit gives an empty string, never a shortened path.
    if (const std::string_view text = path ? path : ""; text.size() < native.size())
        std::ranges::copy(text, native.begin());
    return native;
}

std::array<char, MaxPath> BrowserFolderPath(const char* path)
{
    return NativeFolderPath(path);
}

CNativeFolderListing::CNativeFolderListing(const char* pattern)
{
    CountFolderCall();
    WIN32_FIND_DATAA found{};
    m_hSearch = FindFirstFileA(pattern, &found);
    if (IsOpen())
        m_Ahead = EntryOf(found);
}

CNativeFolderListing::~CNativeFolderListing()
{
    if (IsOpen())
        FindClose(m_hSearch);
}

bool CNativeFolderListing::IsOpen() const
{
    return m_hSearch && m_hSearch != INVALID_HANDLE_VALUE;
}

std::optional<TFolderEntry> CNativeFolderListing::Next()
{
    if (!IsOpen())
        return std::nullopt;
    // Empties m_Ahead as it returns the entry, so the constructor's find comes out exactly once.
    if (m_Ahead)
        return std::exchange(m_Ahead, std::nullopt);

    CountFolderCall();
    WIN32_FIND_DATAA found{};
    if (!FindNextFileA(m_hSearch, &found))
        return std::nullopt;
    return EntryOf(found);
}

} // namespace platform
