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

uint32_t GetLogicalDrives()
{
    CountFolderCall();
    return ::GetLogicalDrives();
}

bool GetCurrentFolder(std::span<char> folder)
{
    CountFolderCall();
    const DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(folder.size()), folder.data());
    return length > 0 && length < folder.size();
}

std::array<char, MaxPath> NativeFolderPath(const char* path)
{
    std::array<char, MaxPath> native{};
    if (const std::string_view text = path ? path : ""; text.size() < native.size())
        std::ranges::copy(text, native.begin());
    return native;
}

CFolderListing::CFolderListing(const char* pattern)
{
    CountFolderCall();
    WIN32_FIND_DATAA found{};
    m_hSearch = FindFirstFileA(pattern, &found);
    if (IsOpen())
        m_Ahead = EntryOf(found);
}

CFolderListing::~CFolderListing()
{
    if (IsOpen())
        FindClose(m_hSearch);
}

bool CFolderListing::IsOpen() const
{
    return m_hSearch && m_hSearch != INVALID_HANDLE_VALUE;
}

std::optional<TFolderEntry> CFolderListing::Next()
{
    if (!IsOpen())
        return std::nullopt;
    if (m_Ahead)
        return std::exchange(m_Ahead, std::nullopt);

    CountFolderCall();
    WIN32_FIND_DATAA found{};
    if (!FindNextFileA(m_hSearch, &found))
        return std::nullopt;
    return EntryOf(found);
}

} // namespace platform
