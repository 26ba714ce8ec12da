#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace host
{

/// The saved games of some names in a folder, any extension, as they were when it was made: their bytes and their
/// times, for the game's list of saved games puts the newest first. Links are none of them, so that putting them back
/// touches nothing outside the folder.
class CKeptSavedGames
{
public:
    CKeptSavedGames(std::filesystem::path folder, std::span<const char* const> stems);

    /// The files of those names written since are taken away, those that were are written back where their bytes
    /// differ and dated back where their times do. One line for each, "two.sls dated back" say.
    [[nodiscard]] std::vector<std::string> PutBack() const;

private:
    struct TSavedFile
    {
        std::filesystem::path path;
        std::string bytes;
        std::filesystem::file_time_type written;
    };

    std::vector<std::filesystem::path> ListSavedFiles() const;

    std::filesystem::path m_Folder;
    std::vector<std::string> m_Stems;
    std::vector<TSavedFile> m_Files;
};

} // namespace host
