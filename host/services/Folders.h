#pragma once

#include "shared/platform/Folders.h"

#include <list>
#include <string>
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

private:
    /// What is left of a search, first entry last.
    using TEntries = std::vector<platform::TFolderEntry>;

    std::optional<std::vector<platform::TFolderEntry>> ListEverywhere(std::string_view folder,
                                                                      std::string_view name) const;
    std::string OnTheDisk(std::string_view path) const;
    TEntries* Find(platform::THFolderSearch search);

    const CFiles& m_Files;
    std::list<TEntries> m_Searches;
};

} // namespace host
