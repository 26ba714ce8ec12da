#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host
{

/// A file's length and checksum. A saved game's header holds one for each of the game's other files, so that a set of
/// files from two saves, or one cut short, is told from the game as it was saved. The same on every build.
struct TFileTie
{
    uint32_t size = 0;
    uint32_t checksum = 0; ///< CRC-32 of the bytes

    bool operator==(const TFileTie&) const = default;
};

/// Of the file's first bytes, up to `most`. None for a file that cannot be read, or one longer than a tie can tell.
std::optional<TFileTie> TieOf(const std::filesystem::path& file, uint64_t most = UINT64_MAX);

/// What a draft's name adds to the file's: "x.scl.new".
constexpr const char* SavedDraftSuffix = ".new";

/// Whether a folder has the name: a link counts as itself, not as what it leads to.
bool IsFolder(const std::filesystem::path& path);

/// The reason of the last failed file operation of the platform's layer, in the system's words.
std::string LastFailureReason();

/// What of a save went wrong, for a message.
struct TSaveFailure
{
    std::string file;   ///< within the folder: "x.scl"
    std::string reason; ///< in the system's words
};

/// The files of the saved games in one folder, each game's replaced all together or not at all.
///
/// A save writes each file as a draft, NAME.EXT.new, the header's last. Then it moves the files saved before aside, as
/// NAME.EXT.old, puts the drafts in their places, the header's last, and removes what it moved aside. While the
/// header's draft is there the save is not done, and undoing it puts back what was moved aside and takes away what was
/// put in place, so that a failure at any step, or a start after the program was cut short at any step, finds the
/// game saved before or the new one whole, and no drafts.
class CSavedGameFiles
{
public:
    /// Whether the game's file of the extension is the draft that the header's draft ties to it, put in place.
    using TPlacedDraftCheck = std::function<bool(const std::string& name, const std::string& extension)>;

    /// The steps that change the folder, so that a test can cut a save short between any two of them. Each fails
    /// with the reason.
    struct TSteps
    {
        std::function<std::optional<std::string>(const std::filesystem::path& from, const std::filesystem::path& to)>
            rename;
        std::function<std::optional<std::string>(const std::filesystem::path& path)> remove;
    };
    static TSteps DiskSteps();

    /// The extensions in the order in which their files are put in place, the header's last.
    CSavedGameFiles(std::filesystem::path folder, std::vector<std::string> extensions, TPlacedDraftCheck isPlacedDraft,
                    TSteps steps = DiskSteps());

    std::filesystem::path GetFile(const std::string& name, const std::string& extension) const;
    std::filesystem::path GetDraft(const std::string& name, const std::string& extension) const;

    /// Puts the drafts of a game, all written, in the place of its files. On a failure the game saved before is left as
    /// it was and the drafts are gone.
    std::optional<TSaveFailure> PutInPlace(const std::string& name);
    /// Takes away the drafts of a game that is not to be saved.
    void RemoveDrafts(const std::string& name) const;

    /// Ends what saves cut short left in the folder. One line for each game, to be shown.
    std::vector<std::string> FinishCutSaves();

private:
    std::filesystem::path GetAside(const std::string& name, const std::string& extension) const;
    const std::string& GetHeaderExtension() const { return m_Extensions.back(); }
    std::optional<TSaveFailure> MoveAside(const std::string& name);
    std::optional<TSaveFailure> PutDrafts(const std::string& name);
    /// False when something moved aside could not be put back; it is left for the next start.
    bool Undo(const std::string& name);
    void RemoveAside(const std::string& name) const;
    /// The names of the games that have drafts or files moved aside.
    std::vector<std::string> FindCutSaves() const;

    std::filesystem::path m_Folder;
    std::vector<std::string> m_Extensions;
    TPlacedDraftCheck m_IsPlacedDraft;
    TSteps m_Steps;
};

} // namespace host
