#include "host/world/SavedGameFiles.h"

#include "shared/platform/Files.h"
#include "shared/platform/LastError.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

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

} // namespace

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

std::optional<TSaveFailure> CSavedGameFiles::PutInPlace(const std::string& name)
{
    // A folder cannot be replaced by a file, nor removed once moved aside.
    for (const std::string& extension : m_Extensions)
    {
        if (IsFolder(GetFile(name, extension)))
        {
            RemoveDrafts(name);
            return TSaveFailure{name + '.' + extension, "a folder has its name"};
        }
    }

    std::optional<TSaveFailure> failure = MoveAside(name);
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
        if (std::optional<std::string> reason = m_Steps.rename(GetDraft(name, extension), GetFile(name, extension)))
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
        if (IsThere(aside))
            back = !m_Steps.rename(aside, file) && back;
        // A file with neither a draft nor one moved aside is the draft put in place, or was there all along.
        else if (!IsThere(GetDraft(name, extension)) && IsThere(file) && m_IsPlacedDraft(name, extension))
            back = !m_Steps.remove(file) && back;
    }
    // The header's draft goes last, and only once all is back: until then it tells the next start to undo the save.
    for (const std::string& extension : m_Extensions)
    {
        const fs::path draft = GetDraft(name, extension);
        if ((back || extension != GetHeaderExtension()) && IsThere(draft))
            m_Steps.remove(draft);
    }
    return back;
}

void CSavedGameFiles::RemoveDrafts(const std::string& name) const
{
    for (const std::string& extension : m_Extensions)
    {
        if (const fs::path draft = GetDraft(name, extension); IsThere(draft))
            m_Steps.remove(draft);
    }
}

void CSavedGameFiles::RemoveAside(const std::string& name) const
{
    for (const std::string& extension : m_Extensions)
    {
        if (const fs::path aside = GetAside(name, extension); IsThere(aside))
            m_Steps.remove(aside);
    }
}

std::vector<std::string> CSavedGameFiles::FinishCutSaves()
{
    std::vector<std::string> told;
    for (const std::string& name : FindCutSaves())
    {
        if (IsThere(GetDraft(name, GetHeaderExtension())))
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
    return told;
}

std::vector<std::string> CSavedGameFiles::FindCutSaves() const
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
                if (file.size() > ending.size() && file.ends_with(ending))
                    names.push_back(file.substr(0, file.size() - ending.size()));
            }
        }
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace host
