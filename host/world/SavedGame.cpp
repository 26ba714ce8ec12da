#include "host/world/SavedGame.h"

#include "host/services/Render.h"
#include "host/world/SavedGameFiles.h"
#include "shared/engine/ClientAPI.h"
#include "shared/platform/Files.h"
#include "shared/system/FileNames.h"
#include "shared/system/Media.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>
#include <vector>

namespace host
{
namespace
{

namespace fs = std::filesystem;

constexpr uint32_t BufferSize = 1 << 20;

/// Put in place in this order, so that a game is listed only once its other files are there.
const std::vector<std::string> Extensions = {WorldExtension, ClientExtension, HeaderExtension};
/// The files that a header ties to itself, in the order of its ties.
constexpr std::array<const char*, 2> TiedExtensions = {WorldExtension, ClientExtension};
/// The game in play while another loads. A saved game's name never begins with a dot, and a game is listed by its
/// header, which this one has none of.
constexpr const char* KeptName = ".in play";

constexpr const char* HeaderMark = "ardex-host 2";
/// The header of a game saved before headers tied their files: it names the map alone.
constexpr const char* UntiedHeaderMark = "ardex-host 1";

struct TSavedHeader
{
    TShortText map;
    /// None in an untied header.
    std::optional<std::array<TFileTie, TiedExtensions.size()>> ties;
};

/// What went wrong with a file, for a message; nothing when all went well.
using TFault = std::optional<std::string>;

enum class EDirection
{
    Save,
    Load,
    LoadDraft,
    Keep, ///< saves straight into the file
};

fs::path SavesFolder()
{
    return fs::path(Str_GetFullSetupPath("saves/"));
}

std::string CantRead(const std::string& name, const std::string& extension)
{
    const std::string shown = SavedFileName(name, extension.c_str());
    return IsFolder(SavesFolder() / (name + '.' + extension)) ? "can't read '" + shown + "': a folder has its name"
                                                              : "can't read '" + shown + "'";
}

std::string FollowingBytes(uint64_t count)
{
    return count == 1 ? "1 byte follows its records" : std::to_string(count) + " bytes follow its records";
}

/// Right after the failure, while the system still holds its reason.
std::string CantWrite(const std::string& name, const std::string& extension, const std::string& ending)
{
    const std::string reason = LastFailureReason();
    const std::string shown = SavedFileName(name, extension.c_str());
    return "can't write '" + shown +
           "': " + (IsFolder(SavesFolder() / (name + '.' + ending)) ? std::string("a folder has its name") : reason);
}

/// For a name that has been checked, or the kept game's. A load that reads `whole` fails on bytes after the records.
template <class Records>
TFault Transfer(EDirection direction, const std::string& name, const std::string& extension, Records&& records,
                bool whole = true)
{
    CMedia archive(true);
    const bool loading = direction == EDirection::Load || direction == EDirection::LoadDraft;
    const bool draft = direction == EDirection::Save || direction == EDirection::LoadDraft;
    const std::string ending = extension + (draft ? SavedDraftSuffix : "");
    const auto fault = [&] { return loading ? CantRead(name, ending) : CantWrite(name, extension, ending); };
    if (!(loading ? archive.StartLoad(name.c_str(), ending.c_str(), BufferSize)
                  : archive.StartSave(name.c_str(), ending.c_str(), BufferSize)))
        return fault();
    records(archive);
    const size_t unread = loading && whole && !archive.HasFailed() ? archive.BytesLeft() : 0;
    archive.Stop();
    if (archive.HasFailed())
        return fault();
    if (unread > 0)
        return CantRead(name, ending) + ": " + FollowingBytes(unread);
    return std::nullopt;
}

void ArchiveTies(CMedia& archive, std::array<TFileTie, TiedExtensions.size()>& ties)
{
    for (TFileTie& tie : ties)
        archive.ArchiveAll(tie.size, tie.checksum);
}

TFault WriteHeader(const std::string& name, TSavedHeader& header)
{
    return Transfer(EDirection::Save, name, HeaderExtension, [&](CMedia& archive) {
        archive.Mark(HeaderMark);
        archive.Archive(header.map);
        ArchiveTies(archive, header.ties.value());
    });
}

/// A header of this build, or else an untied one.
TFault ReadHeader(EDirection direction, const std::string& name, TSavedHeader& header)
{
    const TFault tied = Transfer(direction, name, HeaderExtension, [&](CMedia& archive) {
        header.ties.emplace();
        archive.Mark(HeaderMark);
        archive.Archive(header.map);
        ArchiveTies(archive, *header.ties);
    });
    if (!tied)
        return std::nullopt;
    header = {};
    const TFault untied = Transfer(direction, name, HeaderExtension, [&](CMedia& archive) {
        archive.Mark(UntiedHeaderMark);
        archive.Archive(header.map);
    });
    return untied ? tied : std::nullopt;
}

TFault TransferWorld(EDirection direction, const std::string& name, TWorldState& world, CRender* render = nullptr,
                     TWorldState::ELayout layout = TWorldState::ELayout::WithScripts)
{
    // Without the models, the world is the first part of its file.
    return Transfer(
        direction, name, WorldExtension,
        [&](CMedia& archive) {
            world.Archive(archive, layout);
            if (render)
                render->Archive(archive);
        },
        render != nullptr);
}

/// A world of this layout, or else of the one before the level's scripts; their values tell the two apart.
TFault LoadWorld(const std::string& name, TWorldState& world, CRender* render = nullptr)
{
    using enum TWorldState::ELayout;
    TFault first;
    for (const TWorldState::ELayout layout : {WithScripts, WithoutScripts})
    {
        world = {};
        TFault fault = TransferWorld(EDirection::Load, name, world, render, layout);
        if (!fault)
            return std::nullopt;
        if (!first)
            first = std::move(fault);
    }
    return first;
}

/// Whether the game's file of the extension is the one that the draft of its header ties to it.
bool IsTiedByDraftHeader(const std::string& name, const std::string& extension)
{
    const auto tied = std::ranges::find(TiedExtensions, extension);
    TSavedHeader header;
    if (tied == TiedExtensions.end() || ReadHeader(EDirection::LoadDraft, name, header) || !header.ties)
        return false;
    const std::optional<TFileTie> tie = TieOf(SavesFolder() / (name + '.' + extension));
    return tie && *tie == (*header.ties)[static_cast<size_t>(tied - TiedExtensions.begin())];
}

CSavedGameFiles SavedFiles()
{
    return CSavedGameFiles(SavesFolder(), Extensions, IsTiedByDraftHeader);
}

} // namespace

bool IsValidSaveName(std::string_view name)
{
    return IsPlainFileName(name) && name.front() != '.' && IsSafeCommandArgument(name);
}

std::string SavedFileName(const std::string& name, const char* extension)
{
    return "saves/" + name + '.' + extension;
}

std::optional<std::string> WriteSavedGame(const std::string& name, const std::string& map, TWorldState& world,
                                          CRender& render, const CExportedAPI_Client& client)
{
    if (!IsValidSaveName(name))
        return "it is no name for a saved game";

    CSavedGameFiles files = SavedFiles();
    TSavedHeader header{map.c_str(), std::array<TFileTie, TiedExtensions.size()>{}};
    TFault fault = TransferWorld(EDirection::Save, name, world, &render);
    if (!fault)
        fault = Transfer(EDirection::Save, name, ClientExtension, client.Archive);
    for (size_t i = 0; i < TiedExtensions.size() && !fault; ++i)
    {
        const std::optional<TFileTie> tie = TieOf(files.GetDraft(name, TiedExtensions[i]));
        if (!tie)
            fault = CantRead(name, std::string(TiedExtensions[i]) + SavedDraftSuffix) + " back";
        else
            (*header.ties)[i] = *tie;
    }
    if (!fault)
        fault = WriteHeader(name, header);
    if (fault)
    {
        files.RemoveDrafts(name);
        return fault;
    }
    if (const std::optional<TSaveFailure> failure = files.PutInPlace(name))
        return "can't replace 'saves/" + failure->file + "': " + failure->reason;
    return std::nullopt;
}

void FinishCutSaves()
{
    for (const std::string& line : SavedFiles().FinishCutSaves())
        ConPrintf("%s", line.c_str());
}

std::optional<std::string> ReadSavedMap(const std::string& name)
{
    TSavedHeader header;
    return IsValidSaveName(name) && !ReadHeader(EDirection::Load, name, header)
               ? std::optional<std::string>(header.map.View())
               : std::nullopt;
}

std::optional<std::string> CheckSavedFiles(const std::string& name)
{
    if (!IsValidSaveName(name))
        return "it is no name for a saved game";
    TSavedHeader header;
    if (TFault fault = ReadHeader(EDirection::Load, name, header))
        return fault;
    if (!header.ties)
        return std::nullopt;
    for (size_t i = 0; i < TiedExtensions.size(); ++i)
    {
        const fs::path file = SavesFolder() / (name + '.' + TiedExtensions[i]);
        const TFileTie& saved = (*header.ties)[i];
        const std::optional<TFileTie> tie = TieOf(file);
        if (!tie)
            return CantRead(name, TiedExtensions[i]);
        if (*tie == saved)
            continue;
        if (tie->size > saved.size && TieOf(file, saved.size) == saved)
            return CantRead(name, TiedExtensions[i]) + ": " + FollowingBytes(tie->size - saved.size);
        return CantRead(name, TiedExtensions[i]) + ": it is not the file saved with '" +
               SavedFileName(name, HeaderExtension) + "'";
    }
    return std::nullopt;
}

std::optional<TWorldState> ReadSavedWorld(const std::string& name)
{
    TWorldState world;
    return IsValidSaveName(name) && !LoadWorld(name, world) ? std::optional(std::move(world)) : std::nullopt;
}

bool ReadSavedInstances(const std::string& name, CRender& render)
{
    TWorldState skipped;
    return IsValidSaveName(name) && !LoadWorld(name, skipped, &render);
}

bool ReadSavedClient(const std::string& name, const CExportedAPI_Client& client)
{
    return IsValidSaveName(name) && !Transfer(EDirection::Load, name, ClientExtension, client.Archive);
}

std::optional<std::string> KeepGame(TWorldState& world, CRender& render, const CExportedAPI_Client& client)
{
    TFault fault = TransferWorld(EDirection::Keep, KeptName, world, &render);
    if (!fault)
        fault = Transfer(EDirection::Keep, KeptName, ClientExtension, client.Archive);
    if (fault)
        ForgetKeptGame();
    return fault;
}

bool ReadKeptInstances(CRender& render)
{
    TWorldState skipped;
    return !LoadWorld(KeptName, skipped, &render);
}

bool ReadKeptClient(const CExportedAPI_Client& client)
{
    return !Transfer(EDirection::Load, KeptName, ClientExtension, client.Archive);
}

void ForgetKeptGame()
{
    for (const char* extension : {WorldExtension, ClientExtension})
        platform::RemoveFile((SavesFolder() / (std::string(KeptName) + '.' + extension)).string().c_str());
}

} // namespace host
