#include "host/services/Files.h"

#include "host/services/Names.h"
#include "shared/platform/Files.h"
#include "shared/platform/Folders.h"
#include "shared/platform/LastError.h"
#include "shared/platform/SystemNames.h"
#include "shared/system/FileContents.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

namespace host
{
namespace
{

// The game names files in its code page, the paths here are the system's: each name crosses over through the
// platform's conversion, and is handed to the platform's calls as the game's again.
using platform::GameName;
using platform::GamePath;
using platform::SystemPath;

/// Without "." and "..", as far as they can be resolved, and without a final slash.
fs::path Normalize(const fs::path& path)
{
    const fs::path normal = path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

std::vector<fs::path> ListFolder(const fs::path& folder)
{
    std::error_code ignored;
    return {fs::directory_iterator(folder, ignored), fs::directory_iterator()};
}

bool IsThere(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// Follows a relative path, taking each name in the spelling that the disk has, if it has one.
fs::path Descend(fs::path place, const fs::path& relative)
{
    for (const fs::path& name : relative)
    {
        if (IsThere(place / name))
        {
            place /= name;
            continue;
        }
        const std::vector<fs::path> entries = ListFolder(place);
        const auto match = std::ranges::find_if(entries, [&](const fs::path& entry) {
            // A name that the game can only spell with '?' is none of its names.
            const std::string spelt = GamePath(entry.filename());
            return SystemPath(spelt) == entry.filename() && EqualsNoCase(spelt, GamePath(name));
        });
        place = match != entries.end() ? *match : place / name;
    }
    return place;
}

int32_t AttributesOf(const fs::path& path)
{
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    const bool writable = (status.permissions() & fs::perms::owner_write) != fs::perms::none;
    return (fs::is_directory(status) ? FileAttribute::Folder : 0) | (writable ? 0 : FileAttribute::ReadOnly);
}

bool IsWithin(const fs::path& path, const fs::path& root)
{
    return std::ranges::mismatch(root, path).in1 == root.end();
}

/// A path within the game's folder taken relative to it, so that it means the same place in every folder.
fs::path InGameFolder(const fs::path& path, const fs::path& gameFolder)
{
    if (!path.is_absolute())
        return path;
    const fs::path normal = Normalize(path);
    return IsWithin(normal, gameFolder) ? normal.lexically_relative(gameFolder) : path;
}

/// Beside the file that it is to replace.
constexpr std::string_view DraftEnd = ".part";
constexpr std::string_view DamagedEnd = ".damaged";

/// A file that a draft may replace: a plain one, or none yet. A device stays where it is, and is written in place.
bool IsReplaceable(const fs::path& path)
{
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    return !fs::exists(status) || fs::is_regular_file(status);
}

/// Whether the file itself may be written, as opening it would find: a rename would pass over its rights.
bool IsWritable(const fs::path& path)
{
    // Opening it, without making or cutting it, changes nothing until something is written.
    platform::CFile file;
    return file.Open(GamePath(path).c_str(), platform::EFileAccess::Write, platform::EFileCreation::OpenExisting);
}

/// Whether a file lies on a full disk, for the tests: every write into one of the files that the variable lists,
/// absolute paths separated by '|', fails as the system fails it when the disk has no room left.
bool IsOnFullDisk(const fs::path& path)
{
    const std::string_view full = ViewOf(std::getenv("ARDEX_FULL_DISK"));
    // The list names files as the tests' system spells them: under Wine, without the drive that the host's paths have.
    std::error_code ignored;
    for (size_t start = 0; start < full.size();)
    {
        const size_t end = std::min(full.find('|', start), full.size());
        if (end > start &&
            Normalize(fs::absolute(fs::path(full.substr(start, end - start)), ignored)) == Normalize(path))
            return true;
        start = end + 1;
    }
    return false;
}

fs::path WithEnd(const fs::path& path, std::string_view end)
{
    fs::path longer = path;
    longer += end;
    return longer;
}

} // namespace

CFiles::CFiles(const fs::path& userFolder, const std::vector<fs::path>& otherRoots)
{
    m_Roots.push_back(Normalize(fs::absolute(userFolder)));
    for (const fs::path& root : otherRoots)
        m_Roots.push_back(Normalize(fs::absolute(root)));

    std::error_code ignored;
    fs::create_directories(GetUserFolder() / "saves", ignored);
}

std::vector<fs::path> CFiles::GetCandidates(std::string_view path) const
{
    // A path that a directory browser wrote with a drive is taken as the disk's own.
    std::string slashed(path);
    if (const std::array native = platform::NativeFolderPath(slashed.c_str()); native[0])
        slashed = native.data();
    std::ranges::replace(slashed, '\\', '/');
    const fs::path asked = InGameFolder(SystemPath(slashed), GetUserFolder());

    std::vector<fs::path> candidates;
    for (const fs::path& root : m_Roots)
    {
        // Joining an absolute path replaces the root.
        const fs::path full = Normalize(root / asked);
        if (IsWithin(full, root))
            candidates.push_back(Descend(root, full.lexically_relative(root)));
    }
    return candidates;
}

std::optional<fs::path> CFiles::Locate(std::string_view path) const
{
    const std::vector<fs::path> candidates = GetCandidates(path);
    const auto found = std::ranges::find_if(candidates, IsThere);
    return found == candidates.end() || path.empty() ? std::nullopt : std::optional(*found);
}

std::optional<CFiles::TOpenFile> CFiles::OpenFile(std::string_view path, bool write) const
{
    TOpenFile file;
    if (!write)
    {
        const std::optional<fs::path> place = Locate(path);
        if (!place || (AttributesOf(*place) & FileAttribute::Folder) ||
            !file.file.OpenForReading(GamePath(*place).c_str()))
            return std::nullopt;
        if (const char* refusal = RefusalToRead(file.file, path))
        {
            if (m_Report)
                m_Report(refusal);
            const platform::CLastErrorGuard reason;
            file.file.Close();
            return std::nullopt;
        }
        return file;
    }

    const std::vector<fs::path> candidates = GetCandidates(path);
    if (candidates.empty() || !IsWithin(candidates.front(), GetUserFolder()))
    {
        platform::SetLastError(std::errc::permission_denied);
        return std::nullopt;
    }

    std::error_code made;
    fs::create_directories(candidates.front().parent_path(), made);
    if (made)
    {
        platform::SetLastError(made);
        return std::nullopt;
    }
    file.target = candidates.front();
    file.writing = true;
    if (IsThere(file.target) && !IsWritable(file.target))
        return std::nullopt;
    if (!IsReplaceable(file.target))
        return file.file.Open(GamePath(file.target).c_str(), platform::EFileAccess::Write,
                              platform::EFileCreation::TruncateExisting)
                   ? std::optional(std::move(file))
                   : std::nullopt;
    file.draft = WithEnd(file.target, DraftEnd);
    return file.file.CreateDraft(GamePath(file.draft).c_str()) ? std::optional(std::move(file)) : std::nullopt;
}

bool CFiles::Flush(TOpenFile& file)
{
    if (file.waiting.empty())
        return true;
    const bool onFullDisk = IsOnFullDisk(file.target);
    if (onFullDisk)
        platform::SetLastError(std::errc::no_space_on_device);
    const bool taken = !onFullDisk && file.file.Write(file.waiting.data(), file.waiting.size());
    if (!taken && !file.reason)
        file.reason = platform::LastError();
    file.failed = file.failed || !taken;
    file.written += taken ? static_cast<int64_t>(file.waiting.size()) : 0;
    file.waiting.clear();
    return taken;
}

bool CFiles::Finish(TOpenFile& file)
{
    // Writes wait in a buffer, so a full disk may first show here.
    const bool flushed = !file.writing || Flush(file);
    const bool closed = file.file.Close() && flushed && !file.failed;
    if (!closed && !file.reason)
        file.reason = platform::LastError();
    if (closed &&
        (file.draft.empty() || platform::RenameFile(GamePath(file.draft).c_str(), GamePath(file.target).c_str())))
        return true;
    if (!file.reason)
        file.reason = platform::LastError();
    if (!file.draft.empty())
        platform::RemoveFile(GamePath(file.draft).c_str());
    platform::SetLastError(file.reason);
    return false;
}

std::optional<std::string> CFiles::ReadWhole(std::string_view path) const
{
    std::optional<TOpenFile> file = OpenFile(path, false);
    if (!file)
        return std::nullopt;
    std::string bytes;
    std::array<char, 65536> piece;
    while (const size_t count = file->file.Read(piece.data(), piece.size()))
        bytes.append(piece.data(), count);
    return bytes;
}

bool CFiles::WriteWhole(std::string_view path, std::string_view bytes)
{
    std::optional<TOpenFile> file = OpenFile(path, true);
    if (!file)
        return false;
    file->waiting = bytes;
    return Finish(*file);
}

std::string CFiles::KeepDamaged(std::string_view path)
{
    const std::optional<std::string> bytes = ReadWhole(path);
    if (!bytes)
        return {};
    for (int number = 1;; ++number)
    {
        std::string kept(path);
        kept += DamagedEnd;
        if (number > 1)
            kept += std::to_string(number);
        const std::optional<std::string> there = ReadWhole(kept);
        if (there == bytes)
            return kept;
        if (!there && !Locate(kept))
            return WriteWhole(kept, *bytes) ? kept : std::string();
    }
}

int CFiles::Open(const char* path, const char* mode)
{
    std::optional<TOpenFile> file = OpenFile(ViewOf(path), mode[0] == 'w');
    if (!file)
        return 0;
    m_Files.emplace(++m_nLastHandle, std::move(*file));
    return m_nLastHandle;
}

bool CFiles::Close(int* file)
{
    const auto open = m_Files.find(std::exchange(*file, 0));
    if (open == m_Files.end())
        return false;
    const bool finished = Finish(open->second);
    m_Files.erase(open);
    return finished;
}

int CFiles::Read(void* buffer, int size, int file)
{
    TOpenFile* open = FindIn(m_Files, file);
    return open && !open->writing && size > 0 ? static_cast<int>(open->file.Read(buffer, static_cast<size_t>(size)))
                                              : 0;
}

int CFiles::Write(const void* buffer, int size, int file)
{
    constexpr size_t Held = 65536;
    TOpenFile* open = FindIn(m_Files, file);
    if (!open || !open->writing || size <= 0)
        return 0;
    if (open->waiting.size() + static_cast<size_t>(size) > Held && !Flush(*open))
        return 0;
    open->waiting.append(static_cast<const char*>(buffer), static_cast<size_t>(size));
    return size;
}

bool CFiles::Seek(int file, int position)
{
    TOpenFile* open = FindIn(m_Files, file);
    if (!open || position < 0 || position > Length(file) || (open->writing && !Flush(*open)))
        return false;
    if (open->writing)
        open->written = position;
    return open->file.Seek(platform::ESeekOrigin::Begin, position) == position;
}

int CFiles::Length(int file)
{
    TOpenFile* open = FindIn(m_Files, file);
    if (!open)
        return 0;
    if (open->writing)
        return static_cast<int>(
            std::max(open->written + static_cast<int64_t>(open->waiting.size()), open->file.GetSize().value_or(0)));
    return static_cast<int>(std::min<int64_t>(open->file.GetSize().value_or(0), INT32_MAX));
}

int32_t CFiles::GetAttributes(const char* path)
{
    const std::optional<fs::path> place = Locate(path);
    return place ? AttributesOf(*place) : FileAttribute::Missing;
}

uint32_t CFiles::GetPathFlags(const char* path, uint32_t places)
{
    return Exists(path) ? places & PathFlag::OnDisk : 0;
}

int CFiles::FindFirst(const char* pattern, TFindFileData* found)
{
    const std::string_view whole = pattern;
    const size_t nameStart = whole.find_last_of("/\\") + 1;

    TNameMap<fs::path> matches;
    for (const fs::path& folder : GetCandidates(whole.substr(0, nameStart)))
    {
        for (const fs::path& entry : ListFolder(folder))
        {
            if (const std::string name = GamePath(entry.filename()); MatchesPattern(name, whole.substr(nameStart)))
                matches.emplace(name, entry);
        }
    }
    if (matches.empty())
        return 0;

    std::vector<fs::path>& search = m_Searches[++m_nLastHandle];
    for (auto match = matches.rbegin(); match != matches.rend(); ++match)
        search.push_back(match->second);
    FindNext(m_nLastHandle, found);
    return m_nLastHandle;
}

bool CFiles::FindNext(int search, TFindFileData* found)
{
    std::vector<fs::path>* left = FindIn(m_Searches, search);
    if (!left || left->empty())
        return false;

    const fs::path& path = left->back();
    CopyText(found->m_szName, GamePath(path.filename()));
    CopyText(found->m_szFolder, GameName(path.parent_path().generic_u8string()));
    CopyText(found->m_szFullPath, GameName(path.generic_u8string()));
    std::error_code ignored;
    found->m_nSize = static_cast<int32_t>(fs::file_size(path, ignored));
    found->m_nAttributes = AttributesOf(path);
    left->pop_back();
    return true;
}

void CFiles::FindClose(int* search)
{
    m_Searches.erase(std::exchange(*search, 0));
}

} // namespace host
