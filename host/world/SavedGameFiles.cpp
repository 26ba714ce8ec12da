#include "host/world/SavedGameFiles.h"

#include "shared/platform/Files.h"
#include "shared/platform/LastError.h"

#include <algorithm>
#include <array>
#include <limits>
#include <system_error>
#include <utility>

namespace host
{
namespace
{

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
bool IsThere(const std::string& path)
{
    return platform::KindAt(path.c_str()) != platform::EFileKind::None;
}

/// A file of its own: not a folder, nor a link that may lead anywhere.
bool IsPlainFile(const std::string& path)
{
    return platform::KindAt(path.c_str()) == platform::EFileKind::File;
}

/// The name within its folder.
std::string Within(const std::string& path)
{
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace

std::string WrongKindAt(const std::string& path)
{
    switch (platform::KindAt(path.c_str()))
    {
    case platform::EFileKind::None:
    case platform::EFileKind::File:
        return {};
    case platform::EFileKind::Folder:
        return "a folder";
    case platform::EFileKind::Link:
        return "a link";
    case platform::EFileKind::Other:
        break;
    }
    return "no plain file";
}

bool IsFolder(const std::string& path)
{
    return platform::KindAt(path.c_str()) == platform::EFileKind::Folder;
}

std::string LastFailureReason()
{
    const std::error_code error = platform::LastError();
    return error ? error.message() : "the system gave no reason";
}

std::optional<TFileTie> TieOf(const std::string& file, uint64_t most)
{
    platform::CFile in;
    if (IsFolder(file) || !in.OpenForReading(file.c_str()))
        return std::nullopt;
    uint32_t crc = 0xFFFFFFFFu;
    uint64_t size = 0;
    std::array<char, 4096> block;
    while (size < most)
    {
        const size_t count = in.Read(block.data(), static_cast<size_t>(std::min<uint64_t>(block.size(), most - size)));
        for (size_t i = 0; i < count; ++i)
            crc = CrcTable[(crc ^ static_cast<unsigned char>(block[i])) & 0xFF] ^ (crc >> 8);
        size += count;
        if (count == 0 || size > std::numeric_limits<uint32_t>::max())
            break;
    }
    // A read that broke off before the file's end is no tie of it.
    const std::optional<int64_t> length = in.GetSize();
    if (!length || size > std::numeric_limits<uint32_t>::max() ||
        size < std::min<uint64_t>(most, static_cast<uint64_t>(*length)))
        return std::nullopt;
    return TFileTie{static_cast<uint32_t>(size), ~crc};
}

CSavedGameFiles::TSteps CSavedGameFiles::DiskSteps()
{
    return {
        [](const std::string& from, const std::string& to) -> std::optional<std::string> {
            if (platform::RenameFile(from.c_str(), to.c_str()))
                return std::nullopt;
            return LastFailureReason();
        },
        [](const std::string& path) -> std::optional<std::string> {
            if (platform::RemoveFile(path.c_str()))
                return std::nullopt;
            return LastFailureReason();
        },
    };
}

CSavedGameFiles::CSavedGameFiles(std::string folder, std::vector<std::string> extensions,
                                 TPlacedDraftCheck isPlacedDraft, TSteps steps)
    : m_Folder(std::move(folder)), m_Extensions(std::move(extensions)), m_IsPlacedDraft(std::move(isPlacedDraft)),
      m_Steps(std::move(steps))
{
    if (!m_Folder.empty() && m_Folder.back() != '/' && m_Folder.back() != '\\')
        m_Folder += '/';
}

std::string CSavedGameFiles::GetFile(const std::string& name, const std::string& extension) const
{
    return m_Folder + name + '.' + extension;
}

std::string CSavedGameFiles::GetDraft(const std::string& name, const std::string& extension) const
{
    return GetFile(name, extension) + SavedDraftSuffix;
}

std::string CSavedGameFiles::GetAside(const std::string& name, const std::string& extension) const
{
    return GetFile(name, extension) + AsideSuffix;
}

bool CSavedGameFiles::MayLackFile(const std::string& extension) const
{
    return std::ranges::find(m_MayLack, extension) != m_MayLack.end();
}

std::optional<TSaveFailure> CSavedGameFiles::CheckPlaces(const std::string& name) const
{
    for (const std::string& extension : m_Extensions)
    {
        // A folder cannot be replaced by a file, nor removed once moved aside; a link is not the game's file, and where
        // the system shows it only by where it leads, moving it aside would move that. What is moved aside goes over
        // what has its name, and only a file of a save cut short may be there.
        const std::string file = GetFile(name, extension);
        if (IsFolder(file))
            return TSaveFailure{name + '.' + extension, "a folder has its name"};
        if (platform::KindAt(file.c_str()) == platform::EFileKind::Link)
            return TSaveFailure{name + '.' + extension, "a link has its name"};
        if (const std::string aside = GetAside(name, extension); IsThere(aside) && !IsPlainFile(aside))
            return TSaveFailure{name + '.' + extension, WrongKindAt(aside) + " has the name '" + Within(aside) + "'"};
    }
    return std::nullopt;
}

std::optional<TSaveFailure> CSavedGameFiles::MakeDraft(const std::string& name, const std::string& extension,
                                                       platform::CFile& made) const
{
    const std::string draft = GetDraft(name, extension);
    const std::string file = name + '.' + extension;
    // The saves' folder, when it is gone, is made again: what keeps it from being made is the reason of the failure.
    if (!platform::CreateFolder(m_Folder.c_str()))
        return TSaveFailure{file, "its folder can't be made: " + LastFailureReason()};
    if (IsFolder(draft))
        return TSaveFailure{file, "a folder has the name '" + Within(draft) + "'"};
    // A draft left by a save cut short, or a link: taken away, never written through.
    if (IsThere(draft))
    {
        if (std::optional<std::string> reason = m_Steps.remove(draft))
            return TSaveFailure{file, "'" + Within(draft) + "' can't be taken away: " + *reason};
    }
    if (!made.CreateDraft(draft.c_str()))
        return TSaveFailure{file, "'" + Within(draft) + "' can't be made: " + LastFailureReason()};
    return std::nullopt;
}

std::optional<TSaveFailure> CSavedGameFiles::PutInPlace(const std::string& name)
{
    std::optional<TSaveFailure> failure = CheckPlaces(name);
    // Every draft that the game must have is there, and is a file of this save.
    for (const std::string& extension : m_Extensions)
    {
        const std::string draft = GetDraft(name, extension);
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
        const std::string file = GetFile(name, extension);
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
        const std::string draft = GetDraft(name, extension);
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
        const std::string file = GetFile(name, extension);
        const std::string aside = GetAside(name, extension);
        if (IsPlainFile(aside))
            back = !m_Steps.rename(aside, file) && back;
        // A file with neither a draft nor one moved aside is the draft put in place, or was there all along.
        else if (!IsPlainFile(GetDraft(name, extension)) && IsPlainFile(file) && m_IsPlacedDraft(name, extension))
            back = !m_Steps.remove(file) && back;
    }
    // The header's draft goes last, and only once all is back: until then it tells the next start to undo the save.
    for (const std::string& extension : m_Extensions)
    {
        const std::string draft = GetDraft(name, extension);
        if ((back || extension != GetHeaderExtension()) && IsPlainFile(draft))
            m_Steps.remove(draft);
    }
    return back;
}

void CSavedGameFiles::RemoveDrafts(const std::string& name) const
{
    for (const std::string& extension : m_Extensions)
    {
        if (const std::string draft = GetDraft(name, extension); IsPlainFile(draft))
            m_Steps.remove(draft);
    }
}

void CSavedGameFiles::RemoveAside(const std::string& name) const
{
    for (const std::string& extension : m_Extensions)
    {
        if (const std::string aside = GetAside(name, extension); IsPlainFile(aside))
            m_Steps.remove(aside);
    }
}

std::vector<std::string> CSavedGameFiles::FinishCutSaves()
{
    std::vector<std::string> told;
    std::vector<std::string> strange;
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
    for (const std::string& path : strange)
    {
        const std::string kind = WrongKindAt(path);
        const bool link = kind == "a link";
        told.push_back("'" + Within(path) + "' is " + kind + ", which no save leaves: " +
                       (link && !m_Steps.remove(path) ? "it is taken away" : "it stays as it is"));
    }
    return told;
}

std::vector<std::string> CSavedGameFiles::FindCutSaves(std::vector<std::string>& strange) const
{
    std::vector<std::string> names;
    platform::CFileSearch search((m_Folder + '*').c_str());
    while (const std::optional<platform::TFoundFile> entry = search.Next())
    {
        const std::string file = entry->name.data();
        const std::string path = m_Folder + file;
        for (const std::string& extension : m_Extensions)
        {
            for (const char* suffix : {SavedDraftSuffix, AsideSuffix})
            {
                const std::string ending = '.' + extension + suffix;
                if (file.size() <= ending.size() || !file.ends_with(ending))
                    continue;
                // Only a save leaves files of these names; anything else there is none of its doing.
                if (IsPlainFile(path))
                    names.push_back(file.substr(0, file.size() - ending.size()));
                else
                    strange.push_back(path);
            }
        }
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::ranges::sort(strange);
    return names;
}

} // namespace host
