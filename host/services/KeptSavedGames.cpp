#include "host/services/KeptSavedGames.h"

#include "shared/platform/Files.h"
#include "shared/platform/SystemNames.h"

#include <algorithm>
#include <fstream>
#include <iterator>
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

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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
        std::string bytes = ReadWhole(path);
        const std::filesystem::file_time_type written = WrittenAt(path);
        m_Files.push_back({std::move(path), std::move(bytes), written});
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
        if (!IsPlainFile(file.path) || ReadWhole(file.path) != file.bytes)
            told.push_back(Told(file.path, WriteAnew(file.path, file.bytes), "written back"));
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
