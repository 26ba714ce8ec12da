#include "shared/system/FileReplacement.h"

#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"
#include "shared/platform/Files.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{

constexpr std::string_view DraftEnd = ".tmp";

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

} // namespace

EFileReplacement ReplaceFileThroughEngine(const char* path, std::string_view bytes)
{
    std::string draft = path;
    draft += DraftEnd;

    IArdexFileSystem& files = *gm->pFileSystem;
    int file = files.Open(draft.c_str(), "wb");
    if (!file)
        return EFileReplacement::NotOpened;
    const int size = static_cast<int>(bytes.size());
    const bool taken = size == 0 || files.Write(bytes.data(), size, file) == size;
    const bool written = files.Close(&file) && taken;

    const std::string onDisk = FindOnDisk(draft.c_str());
    const std::string target = onDisk.substr(0, onDisk.size() - std::min(onDisk.size(), DraftEnd.size()));
    EFileReplacement result = EFileReplacement::NotWritten;
    if (!onDisk.empty() && IsReadOnly(path, target))
        result = EFileReplacement::ReadOnly;
    else if (written && !onDisk.empty() && Holds(draft.c_str(), bytes) &&
             platform::RenameFile(onDisk.c_str(), target.c_str()))
        return EFileReplacement::Replaced;

    if (!onDisk.empty())
        platform::RemoveFile(onDisk.c_str());
    return result;
}
