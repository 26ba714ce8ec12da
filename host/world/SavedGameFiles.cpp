#include "host/world/SavedGameFiles.h"

#include "shared/platform/Files.h"
#include "shared/platform/LastError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace host
{
namespace
{

namespace fs = std::filesystem;

constexpr const char* AsideSuffix = ".old";

constexpr std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < table.size(); ++n)
    {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> CrcTable = MakeCrcTable();

/// Whether anything has the name: a link counts as itself, not as what it leads to.
bool IsThere(const fs::path& path)
{
    std::error_code failure;
    return fs::exists(fs::symlink_status(path, failure));
}

/// A file of its own: not a folder, nor a link that may lead anywhere.
bool IsPlainFile(const fs::path& path)
{
    std::error_code failure;
    return fs::is_regular_file(fs::symlink_status(path, failure));
}

std::string Within(const fs::path& path)
{
    return path.filename().string();
}

} // namespace

std::optional<std::string> CreateNewFile(const fs::path& path)
{
#ifdef _WIN32
    // The runtime has no flag that keeps from following a link: a caller takes away what has the name before.
    const int file =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
#endif
    if (file < 0)
        return std::generic_category().message(errno);
#ifdef _WIN32
    const bool closed = _close(file) == 0;
#else
    const bool closed = close(file) == 0;
#endif
    if (!closed)
        return std::generic_category().message(errno);
    return std::nullopt;
}

std::string WrongKindAt(const fs::path& path)
{
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(path, failure);
    switch (status.type())
    {
    case fs::file_type::not_found:
    case fs::file_type::none:
    case fs::file_type::regular:
        return {};
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::symlink:
        return "a link";
    default:
        return "no plain file";
    }
}

bool IsFolder(const fs::path& path)
{
    std::error_code failure;
    return fs::is_directory(fs::symlink_status(path, failure));
}

std::string LastFailureReason()
{
    const std::error_code error = platform::LastError();
    return error ? error.message() : "the system gave no reason";
}

std::optional<TFileTie> TieOf(const fs::path& file, uint64_t most)
{
    if (IsFolder(file))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    uint32_t crc = 0xFFFFFFFFu;
    uint64_t size = 0;
    std::array<char, 4096> block;
    while (size < most &&
           (in.read(block.data(), static_cast<std::streamsize>(std::min<uint64_t>(block.size(), most - size))) ||
            in.gcount() > 0))
    {
        const auto count = static_cast<size_t>(in.gcount());
        for (size_t i = 0; i < count; ++i)
            crc = CrcTable[(crc ^ static_cast<unsigned char>(block[i])) & 0xFF] ^ (crc >> 8);
        size += count;
        if (in.eof())
            break;
    }
    if (in.bad() || size > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return TFileTie{static_cast<uint32_t>(size), ~crc};
}

CSavedGameFiles::TSteps CSavedGameFiles::DiskSteps()
{
    return {
        [](const fs::path& from, const fs::path& to) -> std::optional<std::string> {
            if (platform::RenameFile(from.string().c_str(), to.string().c_str()))
                return std::nullopt;
            return LastFailureReason();
        },
        [](const fs::path& path) -> std::optional<std::string> {
            if (platform::RemoveFile(path.string().c_str()))
                return std::nullopt;
            return LastFailureReason();
        },
    };
}

CSavedGameFiles::CSavedGameFiles(fs::path folder, std::vector<std::string> extensions, TPlacedDraftCheck isPlacedDraft,
                                 TSteps steps)
    : m_Folder(std::move(folder)), m_Extensions(std::move(extensions)), m_IsPlacedDraft(std::move(isPlacedDraft)),
      m_Steps(std::move(steps))
{
}

fs::path CSavedGameFiles::GetFile(const std::string& name, const std::string& extension) const
{
    return m_Folder / (name + '.' + extension);
}

fs::path CSavedGameFiles::GetDraft(const std::string& name, const std::string& extension) const
{
    return m_Folder / (name + '.' + extension + SavedDraftSuffix);
}

fs::path CSavedGameFiles::GetAside(const std::string& name, const std::string& extension) const
{
    return m_Folder / (name + '.' + extension + AsideSuffix);
}

bool CSavedGameFiles::MayLackFile(const std::string& extension) const
{
    return std::ranges::find(m_MayLack, extension) != m_MayLack.end();
}

std::optional<TSaveFailure> CSavedGameFiles::CheckPlaces(const std::string& name) const
{
    for (const std::string& extension : m_Extensions)
    {
        // A folder cannot be replaced by a file, nor removed once moved aside; what is moved aside goes over what has
        // its name, and only a file of a save cut short may be there.
        if (IsFolder(GetFile(name, extension)))
            return TSaveFailure{name + '.' + extension, "a folder has its name"};
        if (const fs::path aside = GetAside(name, extension); IsThere(aside) && !IsPlainFile(aside))
            return TSaveFailure{name + '.' + extension, WrongKindAt(aside) + " has the name '" + Within(aside) + "'"};
    }
    return std::nullopt;
}

std::optional<TSaveFailure> CSavedGameFiles::MakeDraft(const std::string& name, const std::string& extension) const
{
    const fs::path draft = GetDraft(name, extension);
    const std::string file = name + '.' + extension;
    // The saves' folder, when it is gone, is made again: what keeps it from being made is the reason of the failure.
    std::error_code unmade;
    fs::create_directory(draft.parent_path(), unmade);
    if (unmade)
        return TSaveFailure{file, "its folder can't be made: " + unmade.message()};
    if (IsFolder(draft))
        return TSaveFailure{file, "a folder has the name '" + Within(draft) + "'"};
    // A draft left by a save cut short, or a link: taken away, never written through.
    if (IsThere(draft))
    {
        if (std::optional<std::string> reason = m_Steps.remove(draft))
            return TSaveFailure{file, "'" + Within(draft) + "' can't be taken away: " + *reason};
    }
    if (std::optional<std::string> reason = CreateNewFile(draft))
        return TSaveFailure{file, "'" + Within(draft) + "' can't be made: " + *reason};
    return std::nullopt;
}

std::optional<TSaveFailure> CSavedGameFiles::PutInPlace(const std::string& name)
{
    std::optional<TSaveFailure> failure = CheckPlaces(name);
    // Every draft that the game must have is there, and is a file of this save.
    for (const std::string& extension : m_Extensions)
    {
        const fs::path draft = GetDraft(name, extension);
        if (failure)
            break;
        if (!IsPlainFile(draft) && (IsThere(draft) || !MayLackFile(extension)))
            failure = TSaveFailure{name + '.' + extension,
                                   IsThere(draft) ? WrongKindAt(draft) + " has the name '" + Within(draft) + "'"
                                                  : "its draft is missing"};
    }
    if (failure)
    {
        RemoveDrafts(name);
        return failure;
    }

    failure = MoveAside(name);
    if (!failure)
        failure = PutDrafts(name);
    if (failure)
    {
        if (!Undo(name))
            failure->reason +=
                "; what the game saved before could not get back waits as '" + name + ".*.old' for the next start";
        return failure;
    }
    RemoveAside(name);
    return std::nullopt;
}

std::optional<TSaveFailure> CSavedGameFiles::MoveAside(const std::string& name)
{
    for (const std::string& extension : m_Extensions)
    {
        const fs::path file = GetFile(name, extension);
        if (!IsThere(file))
            continue;
        if (std::optional<std::string> reason = m_Steps.rename(file, GetAside(name, extension)))
            return TSaveFailure{name + '.' + extension, std::move(*reason)};
    }
    return std::nullopt;
}

std::optional<TSaveFailure> CSavedGameFiles::PutDrafts(const std::string& name)
{
    for (const std::string& extension : m_Extensions)
    {
        const fs::path draft = GetDraft(name, extension);
        if (!IsPlainFile(draft) && MayLackFile(extension))
            continue;
        if (std::optional<std::string> reason = m_Steps.rename(draft, GetFile(name, extension)))
            return TSaveFailure{name + '.' + extension, std::move(*reason)};
    }
    return std::nullopt;
}

bool CSavedGameFiles::Undo(const std::string& name)
{
    bool back = true;
    for (const std::string& extension : m_Extensions)
    {
        const fs::path file = GetFile(name, extension);
        const fs::path aside = GetAside(name, extension);
        if (IsPlainFile(aside))
            back = !m_Steps.rename(aside, file) && back;
        // A file with neither a draft nor one moved aside is the draft put in place, or was there all along.
        else if (!IsPlainFile(GetDraft(name, extension)) && IsPlainFile(file) && m_IsPlacedDraft(name, extension))
            back = !m_Steps.remove(file) && back;
    }
    // The header's draft goes last, and only once all is back: until then it tells the next start to undo the save.
    for (const std::string& extension : m_Extensions)
    {
        const fs::path draft = GetDraft(name, extension);
        if ((back || extension != GetHeaderExtension()) && IsPlainFile(draft))
            m_Steps.remove(draft);
    }
    return back;
}

void CSavedGameFiles::RemoveDrafts(const std::string& name) const
{
    for (const std::string& extension : m_Extensions)
    {
        if (const fs::path draft = GetDraft(name, extension); IsPlainFile(draft))
            m_Steps.remove(draft);
    }
}

void CSavedGameFiles::RemoveAside(const std::string& name) const
{
    for (const std::string& extension : m_Extensions)
    {
        if (const fs::path aside = GetAside(name, extension); IsPlainFile(aside))
            m_Steps.remove(aside);
    }
}

std::vector<std::string> CSavedGameFiles::FinishCutSaves()
{
    std::vector<std::string> told;
    std::vector<fs::path> strange;
    for (const std::string& name : FindCutSaves(strange))
    {
        if (IsPlainFile(GetDraft(name, GetHeaderExtension())))
        {
            told.push_back(Undo(name) ? "A save of '" + name + "' was cut short: the game saved before is back"
                                      : "A save of '" + name +
                                            "' was cut short, and the game saved before can't be "
                                            "put back yet");
            continue;
        }
        // The header is in place, so the game is whole: only what was moved aside, or drafts that never got so far,
        // are left.
        RemoveDrafts(name);
        RemoveAside(name);
        told.push_back("A save of '" + name + "' was cut short: its drafts are removed");
    }
    // A link there is taken away, never followed; a folder may hold what someone keeps in it.
    for (const fs::path& path : strange)
    {
        const std::string kind = WrongKindAt(path);
        const bool link = kind == "a link";
        told.push_back("'" + Within(path) + "' is " + kind + ", which no save leaves: " +
                       (link && !m_Steps.remove(path) ? "it is taken away" : "it stays as it is"));
    }
    return told;
}

std::vector<std::string> CSavedGameFiles::FindCutSaves(std::vector<fs::path>& strange) const
{
    std::vector<std::string> names;
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder, failure))
    {
        const std::string file = entry.path().filename().string();
        for (const std::string& extension : m_Extensions)
        {
            for (const char* suffix : {SavedDraftSuffix, AsideSuffix})
            {
                const std::string ending = '.' + extension + suffix;
                if (file.size() <= ending.size() || !file.ends_with(ending))
                    continue;
                // Only a save leaves files of these names; anything else there is none of its doing.
                if (IsPlainFile(entry.path()))
                    names.push_back(file.substr(0, file.size() - ending.size()));
                else
                    strange.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::ranges::sort(strange);
    return names;
}

} // namespace host
