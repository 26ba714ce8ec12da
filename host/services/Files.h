#pragma once

#include "shared/engine/FileSystem.h"
#include "shared/platform/Files.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host
{

/// A file system over a few folders, the first that has a file serving it. Writing goes to the user's folder.
/// No path leads outside them; an absolute one must lie within one of them. The user's folder is also the game's folder
/// as the tools see it: an absolute path within it means the same relative path in every folder.
///
/// A file opened for writing is written to a draft beside it, made new (whatever stood at the draft's name, a link
/// included, is removed first), which takes the file's place only when every byte was written and the draft closed;
/// otherwise the old file stays as it was and the draft is removed. A device or other file that is not a plain one is
/// written in place. Only a plain file is read, and only one that its kind can hold (`LargestFileOfKind`): any other
/// is refused at its opening, and `m_Report` says why. A failed operation leaves the system's reason as the thread's
/// last error.
class CFiles final : public IArdexFileSystem
{
public:
    /// Creates the user's folder and "saves" in it.
    CFiles(const std::filesystem::path& userFolder, const std::vector<std::filesystem::path>& otherRoots);

    int Open(const char* path, const char* mode) override;
    bool Close(int* file) override;
    int Read(void* buffer, int size, int file) override;
    int Write(const void* buffer, int size, int file) override;
    bool Seek(int file, int position) override;
    int Length(int file) override;
    bool Exists(const char* path) override { return Locate(path).has_value(); }
    int32_t GetAttributes(const char* path) override;
    uint32_t GetPathFlags(const char* path, uint32_t places) override;
    void Slot10(const char* path) override { m_sAnnounced = path; }
    int FindFirst(const char* pattern, TFindFileData* found) override;
    bool FindNext(int search, TFindFileData* found) override;
    void FindClose(int* search) override;

    const std::filesystem::path& GetUserFolder() const { return m_Roots.front(); }
    /// Where an existing file or folder lies on the disk.
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    std::optional<std::string> ReadWhole(std::string_view path) const;
    /// Replaces the file whole, or leaves it as it was and returns false.
    bool WriteWhole(std::string_view path, std::string_view bytes);
    /// For a file that did not read whole: keeps its bytes beside it in the user's folder, as NAME.damaged, or
    /// NAME.damaged2 and on when that is taken, unless one of those holds the same bytes already. The name that holds
    /// them, as the path was given with the ending added; empty when they could not be kept.
    std::string KeepDamaged(std::string_view path);
    /// The places that a path can mean, in the order in which they serve, whether they exist or not. None for a path
    /// outside every folder.
    std::vector<std::filesystem::path> GetCandidates(std::string_view path) const;
    /// Of files and searches.
    size_t GetOpenCount() const { return m_Files.size() + m_Searches.size(); }

    std::string m_sAnnounced;
    /// Tells of a file that is refused for what it is.
    std::function<void(std::string)> m_Report;

private:
    /// A file open for reading, or a draft being written and the file whose place it takes.
    struct TOpenFile
    {
        platform::CFile file;
        std::string waiting;         ///< written bytes that have not yet gone to the file
        int64_t written = 0;         ///< bytes that went to the file
        std::filesystem::path draft; ///< empty when written in place, or read
        std::filesystem::path target;
        bool writing = false;
        bool failed = false;    ///< some bytes were not taken
        std::error_code reason; ///< of the first failure
    };

    std::optional<TOpenFile> OpenFile(std::string_view path, bool write) const;
    /// Passes the waiting bytes to the file. False when some were not taken.
    static bool Flush(TOpenFile& file);
    /// Ends a file: a draft takes its file's place when all of it was written. False when written bytes were lost.
    static bool Finish(TOpenFile& file);

    std::vector<std::filesystem::path> m_Roots;
    std::map<int, TOpenFile> m_Files;
    std::map<int, std::vector<std::filesystem::path>> m_Searches; ///< what is left of each, last name first
    int m_nLastHandle = 0;
};

} // namespace host
