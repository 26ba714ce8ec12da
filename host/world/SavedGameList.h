#pragma once

#include "host/world/SavedGameFiles.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace host
{

/// What the menu of saved games asks of each header in "saves": the map that the game was saved on. A header that
/// cannot be listed is told by name and why, once as it stands: the same file unchanged is not told again, one
/// changed or replaced is. Nothing is taken away or renamed.
class CSavedGameList
{
public:
    std::optional<std::string> FindMap(const std::string& name);

private:
    /// The header as it stands: its bytes and when it was written.
    struct TStamp
    {
        std::optional<TFileTie> tie;
        std::filesystem::file_time_type written;

        bool operator==(const TStamp&) const = default;
    };
    static TStamp StampOf(const std::string& name);

    std::map<std::string, TStamp> m_Told;
};

} // namespace host
