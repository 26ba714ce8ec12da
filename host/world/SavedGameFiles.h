#pragma once

#include "shared/platform/Files.h"

#include <cstdint>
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

// Paths here are the game's own, in its ANSI code page, and reach the disk as the module's files do, through the
// platform's calls: a name outside ASCII is one file whoever opens it.

/// Of the file's first bytes, up to `most`. None for a file that cannot be read, or one longer than a tie can tell.
std::optional<TFileTie> TieOf(const std::string& file, uint64_t most = UINT64_MAX);

/// What a draft's name adds to the file's: "x.scl.new".
constexpr const char* SavedDraftSuffix = ".new";

/// Whether a folder has the name: a link counts as itself, not as what it leads to.
bool IsFolder(const std::string& path);

/// The reason of the last failed file operation of the platform's layer, in the system's words.
std::string LastFailureReason();

/// What stands at a name, for a message: "a folder", "a link"; empty for a plain file or nothing.
std::string WrongKindAt(const std::string& path);

/// What of a save went wrong, for a message.
struct TSaveFailure
{
    std::string file;   ///< within the folder: "x.scl"
    std::string reason; ///< in the system's words
};

/// The files of the saved games in one folder, each game's replaced all together or not at all.
///
/// A save writes each file as a draft, NAME.EXT.new, made new, the header's last. Then it moves the files saved before
/// aside, as NAME.EXT.old, puts the drafts in their places, the header's last, and removes what it moved aside. While
/// the header's draft is there the save is not done, and undoing it puts back what was moved aside and takes away what
/// was put in place, so that a failure at any step, or a start after the program was cut short at any step, finds the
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
        std::function<std::optional<std::string>(const std::string& from, const std::string& to)> rename;
        std::function<std::optional<std::string>(const std::string& path)> remove;
    };
    static TSteps DiskSteps();

    /// The extensions in the order in which their files are put in place, the header's last.
    CSavedGameFiles(std::string folder, std::vector<std::string> extensions, TPlacedDraftCheck isPlacedDraft,
                    TSteps steps = DiskSteps());

    /// A game may lack the file of the extension: a save that writes no draft of it leaves the game without one.
    void MayLack(const std::string& extension) { m_MayLack.push_back(extension); }

    std::string GetFile(const std::string& name, const std::string& extension) const;
    std::string GetDraft(const std::string& name, const std::string& extension) const;

    /// Whether a save of the game can take its steps: no folder stands at the name of one of its files, and nothing but
    /// a file at the name of what it moves aside.
    std::optional<TSaveFailure> CheckPlaces(const std::string& name) const;
    /// An empty draft of the file, made new once a draft left before, or a link at its name, is taken away, and open
    /// in `draft` to be written: what writes it writes through that, never by the draft's name.
    std::optional<TSaveFailure> MakeDraft(const std::string& name, const std::string& extension,
                                          platform::CFile& draft) const;

    /// Puts the drafts of a game, all written, in the place of its files. On a failure the game saved before is left as
    /// it was and the drafts are gone.
    std::optional<TSaveFailure> PutInPlace(const std::string& name);
    /// Takes away the drafts of a game that is not to be saved.
    void RemoveDrafts(const std::string& name) const;

    /// Ends what saves cut short left in the folder. One line for each game, to be shown, and one for each thing at a
    /// draft's or a kept copy's name that no save left there: a link is taken away, a folder stays as it is.
    std::vector<std::string> FinishCutSaves();

private:
    std::string GetAside(const std::string& name, const std::string& extension) const;
    const std::string& GetHeaderExtension() const { return m_Extensions.back(); }
    std::optional<TSaveFailure> MoveAside(const std::string& name);
    std::optional<TSaveFailure> PutDrafts(const std::string& name);
    /// False when something moved aside could not be put back; it is left for the next start.
    bool Undo(const std::string& name);
    void RemoveAside(const std::string& name) const;
    bool MayLackFile(const std::string& extension) const;
    /// The names of the games that have drafts or files moved aside; `strange` gets the other things at such names.
    std::vector<std::string> FindCutSaves(std::vector<std::string>& strange) const;

    std::string m_Folder; ///< ends with a separator
    std::vector<std::string> m_Extensions;
    TPlacedDraftCheck m_IsPlacedDraft;
    TSteps m_Steps;
    std::vector<std::string> m_MayLack;
};

} // namespace host
