#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host
{

/// The saved games of some names in a folder, any extension, as they were when it was made: their bytes and their
/// times, for the game's list of saved games puts the newest first. Links are none of them, so that putting them back
/// touches nothing outside the folder. A file that is no plain file by the time it is read, or larger than a file of
/// its kind can hold, is not read, and so never held in memory: it is left as it is.
class CKeptSavedGames
{
public:
    CKeptSavedGames(std::filesystem::path folder, std::span<const char* const> stems);

    /// The files of those names written since are taken away, those that were are written back where their bytes
    /// differ and dated back where their times do. One line for each, "two.sls dated back" say; one that was not read
    /// is told with why, "one.sls could not be kept: ...", and is not touched.
    [[nodiscard]] std::vector<std::string> PutBack() const;

private:
    struct TSavedFile
    {
        std::filesystem::path path;
        std::optional<std::string> bytes; ///< none when it was not read
        std::filesystem::file_time_type written;
        std::string unread; ///< why it was not read
    };

    std::vector<std::filesystem::path> ListSavedFiles() const;

    std::filesystem::path m_Folder;
    std::vector<std::string> m_Stems;
    std::vector<TSavedFile> m_Files;
};

} // namespace host
