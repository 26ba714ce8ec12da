#include "host/services/KeptSavedGames.h"

#include "shared/platform/Files.h"
#include "shared/platform/LastError.h"
#include "shared/platform/SystemNames.h"
#include "shared/system/FileContents.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

namespace host
{
namespace
{

/// A file of its own, not a link that may lead out of the folder.
bool IsPlainFile(const std::filesystem::path& path)
{
    return platform::KindAt(platform::GamePath(path).c_str()) == platform::EFileKind::File;
}

/// The bytes of a plain file no larger than its kind can hold, by the one check of every reader: a pipe put in its
/// place since it was listed would hold the reader, a link to a device may never end. None otherwise, and why.
std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string* why = nullptr)
{
    platform::CFile file;
    const std::string name = platform::GamePath(path.filename());
    if (!file.OpenForReading(platform::GamePath(path).c_str()))
    {
        if (why)
            *why = "\"" + name + "\" can't be read: " + platform::LastError().message();
        return std::nullopt;
    }
    if (const char* refusal = RefusalToRead(file, name))
    {
        if (why)
            *why = refusal;
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(file.GetSize().value_or(0)), '\0');
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return bytes;
}

std::filesystem::file_time_type WrittenAt(const std::filesystem::path& path)
{
    std::error_code failure;
    return std::filesystem::last_write_time(path, failure);
}

bool Redate(const std::filesystem::path& path, std::filesystem::file_time_type written)
{
    std::error_code failure;
    std::filesystem::last_write_time(path, written, failure);
    return !failure;
}

/// As a new file: a link put in its place since is replaced, not followed out of the folder.
bool WriteAnew(const std::filesystem::path& path, const std::string& bytes)
{
    platform::CFile written;
    return written.CreateDraft(platform::GamePath(path).c_str()) && written.Write(bytes.data(), bytes.size()) &&
           written.Close();
}

std::string Told(const std::filesystem::path& path, bool done, const char* what)
{
    return platform::GamePath(path.filename()) + (done ? " " : " could not be ") + what;
}

} // namespace

CKeptSavedGames::CKeptSavedGames(std::filesystem::path folder, std::span<const char* const> stems)
    : m_Folder(std::move(folder)), m_Stems(stems.begin(), stems.end())
{
    for (std::filesystem::path& path : ListSavedFiles())
    {
        std::string why;
        std::optional<std::string> bytes = ReadWhole(path, &why);
        const std::filesystem::file_time_type written = WrittenAt(path);
        m_Files.push_back({std::move(path), std::move(bytes), written, std::move(why)});
    }
}

std::vector<std::string> CKeptSavedGames::PutBack() const
{
    std::vector<std::string> told;
    for (const std::filesystem::path& path : ListSavedFiles())
    {
        if (std::ranges::find(m_Files, path, &TSavedFile::path) != m_Files.end())
            continue;
        told.push_back(Told(path, platform::RemoveFile(platform::GamePath(path).c_str()), "taken away"));
    }
    for (const TSavedFile& file : m_Files)
    {
        if (!file.bytes)
        {
            told.push_back(Told(file.path, false, "kept") + ": " + file.unread);
            continue;
        }
        if (!IsPlainFile(file.path) || ReadWhole(file.path) != file.bytes)
            told.push_back(Told(file.path, WriteAnew(file.path, *file.bytes), "written back"));
        if (IsPlainFile(file.path) && WrittenAt(file.path) != file.written)
            told.push_back(Told(file.path, Redate(file.path, file.written), "dated back"));
    }
    return told;
}

std::vector<std::filesystem::path> CKeptSavedGames::ListSavedFiles() const
{
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder, failure))
    {
        if (IsPlainFile(entry.path()) &&
            std::ranges::find(m_Stems, platform::GamePath(entry.path().stem())) != m_Stems.end())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace host
