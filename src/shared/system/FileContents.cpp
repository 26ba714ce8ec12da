/*
 * Sorts files into kinds by the end of their names and gives each kind a byte limit, which both
 * ways of reading share. `RefusalToRead` checks a file that the platform layer has opened and
 * hands the caller a message, while the `CFileContents` constructor opens the file through the
 * engine, checks its length, prints the message itself and then reads the bytes. The limit is
 * tested before the buffer is allocated, so an oversized file costs no memory.
 */
#include "shared/system/FileContents.h"

#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"
#include "shared/platform/LastError.h"
#include "shared/system/Format.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <array>
#include <span>

namespace
{

constexpr uint64_t MiB = uint64_t{1} << 20;

/// The end of a path's name: its extension with the dot, or for a name without one the name itself.
std::string_view KindOf(std::string_view path)
{
    // Without a separator `find_last_of` gives npos, and adding 1 wraps it to 0, so the whole path
    // is the name. Cutting the folders off first keeps their dots out: "a.b/rooms_info" is of the
    // kind "rooms_info".
    const std::string_view name = path.substr(path.find_last_of("/\\") + 1);
    const size_t dot = name.rfind('.');
    return dot == name.npos ? name : name.substr(dot);
}

constexpr std::array TextKinds = {"entityes", "rooms_info", "doors_info", ".form", ".cff", ".xsa", ".book",   ".rules",
                                  ".cfg",     ".hud",       ".lua",       ".h",    ".cpp", ".txt", ".damaged"};
constexpr std::array LevelKinds = {"map", ".pws"};

bool IsOneOf(std::string_view kind, std::span<const char* const> kinds)
{
    return std::ranges::any_of(kinds, [&](const char* one) { return EqualsNoCase(kind, one); });
}

} // namespace

uint64_t LargestFileOfKind(std::string_view path)
{
    const std::string_view kind = KindOf(path);
    if (IsOneOf(kind, TextKinds))
        return 16 * MiB;
    return IsOneOf(kind, LevelKinds) ? 64 * MiB : 256 * MiB;
}

const char* TooLargeFileMessage(std::string_view path, uint64_t size)
{
    return Va("\"%s\" holds %llu bytes, more than a file of its kind can (%llu), and is not read", path,
              static_cast<unsigned long long>(size), static_cast<unsigned long long>(LargestFileOfKind(path)));
}

const char* NotAFileMessage(std::string_view path)
{
    return Va("\"%s\" is not a file but a device, a pipe or a socket, and is not read", path);
}

const char* RefusalToRead(const platform::CFile& file, std::string_view path)
{
    if (!file.IsRegularFile())
    {
        // Set by hand, because no system call has failed here that would have left a reason.
        platform::SetLastError(std::errc::invalid_argument);
        return NotAFileMessage(path);
    }
    const uint64_t size = static_cast<uint64_t>(std::max<int64_t>(file.GetSize().value_or(0), 0));
    if (size > LargestFileOfKind(path))
    {
        platform::SetLastError(std::errc::file_too_large);
        return TooLargeFileMessage(path, size);
    }
    return nullptr;
}

CFileContents::CFileContents(const char* path, EMemoryTag tag)
{
    IArdexFileSystem& files = *gm->pFileSystem;
    int file = files.Open(path, "rb");
    if (!file)
        return;
    // The closer holds the address of the local handle, so `file` has to be declared before it. It
    // closes the file on each way out, the early return below included.
    const auto close = [&files](int* handle) { files.Close(handle); };
    const std::unique_ptr<int, decltype(close)> closer(&file, close);

    const int length = std::max(files.Length(file), 0);
    if (static_cast<uint64_t>(length) > LargestFileOfKind(ViewOf(path)))
    {
        ConPrintf("%s", TooLargeFileMessage(ViewOf(path), static_cast<uint64_t>(length)));
        return;
    }
    m_pText = MakeUniqueArray<char>(tag, static_cast<size_t>(length) + 1);
    // A failed or short read still leaves an object that counts as opened; its size is then what
    // was really read, 0 for a negative result.
    m_nSize = std::clamp(files.Read(m_pText.get(), length, file), 0, length);
}
