#pragma once

#include "shared/platform/Folders.h"

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace host
{

class CFiles;

/// The disk as the tools browse it. The working folder is the game's folder, the user's, and a folder within it lists
/// what every folder of the file system holds there, the user's entries hiding the others of the same name. A path
/// outside the file system's folders is the disk's own.
class CFolders final : public IFolderSystem
{
public:
    explicit CFolders(const CFiles& files) : m_Files(files) {}

    uint32_t GetLogicalDrives() override { return platform::GetNativeLogicalDrives(); }
    bool GetCurrentFolder(std::span<char> folder) override;
    platform::THFolderSearch OpenSearch(const char* pattern) override;
    std::optional<platform::TFolderEntry> NextEntry(platform::THFolderSearch search) override;
    void CloseSearch(platform::THFolderSearch search) override;

    /// Of searches not yet closed.
    size_t GetOpenCount() const { return m_Searches.size(); }
    /// The absolute folder that the latest search of one listed, as the browser wrote it, without a closing separator;
    /// empty before the first.
    const std::string& GetLatestListedFolder() const { return m_LatestListed; }
    /// Whether a folder as the browser writes it is the game's folder or lies below it.
    bool IsInGameFolder(std::string_view folder) const;

private:
    /// What is left of a search, first entry last.
    using TEntries = std::vector<platform::TFolderEntry>;

    std::optional<std::vector<platform::TFolderEntry>> ListEverywhere(std::string_view folder,
                                                                      std::string_view name) const;
    std::string OnTheDisk(std::string_view path) const;
    TEntries* Find(platform::THFolderSearch search);

    const CFiles& m_Files;
    std::list<TEntries> m_Searches;
    std::string m_LatestListed;
};

} // namespace host
