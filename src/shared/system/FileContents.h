#pragma once

#include "shared/platform/Files.h"
#include "shared/system/Memory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

/// The most bytes that a file of the path's kind can sensibly hold, by its name: a larger one is refused before
/// anything of it is read. 16 MiB for the texts that the tools write and the game reads (a level's entityes,
/// rooms_info and doors_info, forms, form scripts, samples, books, rules, configurations, HUDs, scripts); 64 MiB for
/// a level's map and geometry; 256 MiB for every other kind (pictures, sounds, fonts).
uint64_t LargestFileOfKind(std::string_view path);
/// What a reader says, in a `Va` buffer, of a file that is larger than its kind can hold.
const char* TooLargeFileMessage(std::string_view path, uint64_t size);
/// What a reader says, in a `Va` buffer, of a name that is not a file: a device, a pipe, a socket.
const char* NotAFileMessage(std::string_view path);

/// The one check of every reader of a file that a user can touch, for the file opened by the path: a plain file no
/// larger than its kind can hold may be read, and the result is null. Otherwise it is what the reader says, as
/// `NotAFileMessage` or `TooLargeFileMessage` say it, and `LastError` holds the reason. A pipe would hold a reader
/// until someone writes into it, and a device such as /dev/zero may never end.
const char* RefusalToRead(const platform::CFile& file, std::string_view path);

/// A file read whole through the engine's file system, with a terminator behind it. One larger than its kind can
/// hold is not read: it counts as not opened, and the console says so.
class CFileContents
{
public:
    CFileContents() = default;
    CFileContents(const char* path, EMemoryTag tag);

    /// Whether the file could be opened.
    explicit operator bool() const { return m_pText != nullptr; }

    const char* c_str() const { return m_pText ? m_pText.get() : ""; }
    size_t Size() const { return m_nSize; }
    std::string_view View() const { return {c_str(), m_nSize}; }

private:
    std::unique_ptr<char[]> m_pText;
    size_t m_nSize = 0;
};
