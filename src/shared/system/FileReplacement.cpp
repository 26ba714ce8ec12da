#include "shared/system/FileReplacement.h"

#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"
#include "shared/platform/Files.h"
#include "shared/platform/LastError.h"
#include "shared/system/FileContents.h"
#include "shared/system/Format.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{

constexpr std::string_view DraftEnd = ".tmp";
/// A draft beside the file, named so, of a write that broke off before it took the file's place.
constexpr std::string_view OldDraftEnd = ".part";
constexpr std::string_view DamagedEnd = ".damaged";
constexpr int MaxDamagedCopies = 100;

/// The files on the disk that did not read whole, as the engine finds them; an empty path is a free place.
struct TFilesNotReadWhole
{
    std::array<std::array<char, platform::MaxPath>, 64> paths{};
};
constinit TFilesNotReadWhole g_FilesNotReadWhole;

/// The last replacement that failed, with the system's reason for it.
struct TLastFailure
{
    EFileReplacement result = EFileReplacement::Replaced;
    std::array<char, 160> reason{};
};
constinit TLastFailure g_LastFailure;

/// Keeps the thread's last error as the reason of a failure, and returns the failure.
EFileReplacement Failed(EFileReplacement result, const std::error_code& error)
{
    g_LastFailure.result = result;
    g_LastFailure.reason = {};
    if (error)
    {
        const std::string text = error.message();
        std::ranges::copy(std::string_view(text).substr(0, g_LastFailure.reason.size() - 1),
                          g_LastFailure.reason.begin());
    }
    return result;
}

std::array<char, platform::MaxPath>* FindNotReadWhole(std::string_view onDisk)
{
    const auto found = std::ranges::find_if(g_FilesNotReadWhole.paths, [&](const auto& path) {
        return !onDisk.empty() && std::string_view(path.data()) == onDisk;
    });
    return found == g_FilesNotReadWhole.paths.end() ? nullptr : &*found;
}

/// Whether the draft would take the place of a read-only file: only the file at `target` itself counts.
bool IsReadOnly(const char* path, const std::string& target)
{
    const int32_t attributes = gm->pFileSystem->GetAttributes(path);
    return attributes != FileAttribute::Missing && (attributes & FileAttribute::ReadOnly) && FindOnDisk(path) == target;
}

/// Whether the file holds exactly the bytes.
bool Holds(const char* path, std::string_view bytes)
{
    IArdexFileSystem& files = *gm->pFileSystem;
    int file = files.Open(path, "rb");
    if (!file)
        return false;
    bool same = files.Length(file) == static_cast<int>(bytes.size());
    std::array<char, 4096> piece;
    for (size_t at = 0; same && at < bytes.size(); at += piece.size())
    {
        const int size = static_cast<int>(std::min(piece.size(), bytes.size() - at));
        same = files.Read(piece.data(), size, file) == size &&
               bytes.substr(at, static_cast<size_t>(size)) == std::string_view(piece.data(), static_cast<size_t>(size));
    }
    files.Close(&file);
    return same;
}

/// Copies the file's bytes beside it, unless a copy with the same bytes is there. The copy's name, or empty.
std::string KeepOldBytes(const char* path)
{
    const CFileContents old(path, EMemoryTag::Temporary);
    if (!old)
        return {};
    for (int number = 1; number <= MaxDamagedCopies; ++number)
    {
        std::string kept = path;
        kept += DamagedEnd;
        if (number > 1)
            kept += std::to_string(number);
        if (gm->pFileSystem->Exists(kept.c_str()))
        {
            if (Holds(kept.c_str(), old.View()))
                return kept;
            continue;
        }
        return ReplaceFileThroughEngine(kept.c_str(), old.View()) == EFileReplacement::Replaced ? kept : std::string();
    }
    return {};
}

} // namespace

/// Where the engine keeps a file, on the disk; empty when it is not there.
std::string FindOnDisk(const char* path)
{
    TFindFileData found;
    int search = gm->pFileSystem->FindFirst(path, &found);
    if (!search)
        return {};
    gm->pFileSystem->FindClose(&search);
    return found.m_szFullPath;
}

void NoteFileRead(const char* path, bool whole)
{
    const std::string onDisk = FindOnDisk(path);
    std::array<char, platform::MaxPath>* known = FindNotReadWhole(onDisk);
    if (whole || onDisk.empty())
    {
        if (known)
            known->fill('\0');
        return;
    }
    if (known)
        return;
    const auto free = std::ranges::find_if(g_FilesNotReadWhole.paths, [](const auto& slot) { return slot[0] == '\0'; });
    if (free != g_FilesNotReadWhole.paths.end() && onDisk.size() < platform::MaxPath)
    {
        std::ranges::copy(onDisk, free->begin());
        return;
    }
    // No place is left to remember it until a Save: its bytes are kept now, so that none is lost.
    const std::string kept = KeepOldBytes(path);
    if (kept.empty())
        ConPrintf("\"%s\" did not read whole, and its old bytes could not be kept", path);
    else
        ConPrintf("\"%s\" did not read whole: its old bytes are kept in \"%s\"", path, kept);
}

void ForgetFilesRead()
{
    g_FilesNotReadWhole = {};
}

const char* FileReplacementReason(EFileReplacement result)
{
    const char* clause = FileReplacementClause(result);
    if (result != g_LastFailure.result || g_LastFailure.reason[0] == '\0')
        return clause;
    return Va("%s (%s)", clause, g_LastFailure.reason.data());
}

const char* FileReplacementClause(EFileReplacement result)
{
    switch (result)
    {
    case EFileReplacement::Replaced:
        break;
    case EFileReplacement::NotOpened:
        return "no new file could be made in its folder";
    case EFileReplacement::NotWritten:
        return "the disk did not take all of its new bytes";
    case EFileReplacement::NotPlaced:
        return "the new file could not take its place";
    case EFileReplacement::ReadOnly:
        return "it is read-only";
    case EFileReplacement::NotKept:
        return "it did not read whole, and its old bytes could not be kept";
    case EFileReplacement::Unreadable:
        return "it could not be read";
    }
    return "";
}

const char* UnreadableFileMessage(const char* path)
{
    return Va("\"%s\" could not be read, and is not overwritten", path);
}

bool IsUnreadableFile(const char* path)
{
    IArdexFileSystem& files = *gm->pFileSystem;
    const int32_t attributes = files.GetAttributes(path);
    if (attributes == FileAttribute::Missing || (attributes & FileAttribute::Folder))
        return false;
    int file = files.Open(path, "rb");
    if (!file)
        return true;
    files.Close(&file);
    return false;
}

EFileReplacement ReplaceFileThroughEngine(const char* path, std::string_view bytes)
{
    std::string draft = path;
    draft += DraftEnd;

    IArdexFileSystem& files = *gm->pFileSystem;
    if (IsUnreadableFile(path))
        return Failed(EFileReplacement::Unreadable, platform::LastError());
    // A draft that a write which broke off left, or a link put in its place, is never written through.
    if (const std::string stale = FindOnDisk(draft.c_str()); !stale.empty())
        platform::RemoveFile(stale.c_str());
    // An engine may fail without a reason: none is then told, rather than an older one.
    platform::SetLastError(std::error_code());
    int file = files.Open(draft.c_str(), "wb");
    if (!file)
        return Failed(EFileReplacement::NotOpened, platform::LastError());
    const int size = static_cast<int>(bytes.size());
    platform::SetLastError(std::error_code());
    const bool taken = size == 0 || files.Write(bytes.data(), size, file) == size;
    std::error_code error = taken ? std::error_code() : platform::LastError();
    platform::SetLastError(std::error_code());
    const bool closed = files.Close(&file);
    if (!closed && !error)
        error = platform::LastError();
    const bool written = closed && taken;

    const std::string onDisk = FindOnDisk(draft.c_str());
    const std::string target = onDisk.substr(0, onDisk.size() - std::min(onDisk.size(), DraftEnd.size()));
    EFileReplacement result = EFileReplacement::NotWritten;
    std::array<char, platform::MaxPath>* notWhole = FindNotReadWhole(target);
    if (!onDisk.empty() && IsReadOnly(path, target))
    {
        result = EFileReplacement::ReadOnly;
        error = {};
    }
    else if (written && !onDisk.empty() && Holds(draft.c_str(), bytes))
    {
        const std::string kept = notWhole ? KeepOldBytes(path) : std::string();
        if (notWhole && kept.empty())
        {
            ConPrintf("\"%s\" did not read whole, and its old bytes could not be kept: it is not replaced", path);
            result = EFileReplacement::NotKept;
            error = {};
        }
        else if (platform::SetLastError(std::error_code()); platform::RenameFile(onDisk.c_str(), target.c_str()))
        {
            if (notWhole)
            {
                ConPrintf("\"%s\" did not read whole: its old bytes are kept in \"%s\"", path, kept);
                notWhole->fill('\0');
            }
            const std::string oldDraft = target + std::string(OldDraftEnd);
            if (platform::FileExists(oldDraft.c_str()))
                platform::RemoveFile(oldDraft.c_str());
            return EFileReplacement::Replaced;
        }
        else
        {
            result = EFileReplacement::NotPlaced;
            error = platform::LastError();
        }
    }

    if (!onDisk.empty())
        platform::RemoveFile(onDisk.c_str());
    return Failed(result, error);
}

int LineOfFirstNul(std::string_view text)
{
    const size_t nul = text.find('\0');
    return nul == text.npos ? 0 : 1 + static_cast<int>(std::ranges::count(text.substr(0, nul), '\n'));
}
