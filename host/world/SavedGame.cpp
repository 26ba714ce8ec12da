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
#include <utility>
#include <vector>

namespace host
{
namespace
{

constexpr uint32_t BufferSize = 1 << 20;

/// Put in place in this order, so that a game is listed only once its other files are there.
const std::vector<std::string> Extensions = {WorldExtension, ClientExtension, PictureExtension, HeaderExtension};
/// The files that a header ties to itself, in the order of its ties; the picture's follows, when there is one.
constexpr std::array<const char*, 2> TiedExtensions = {WorldExtension, ClientExtension};
/// The game in play while another loads. A saved game's name never begins with a dot, and a game is listed by its
/// header, which this one has none of.
constexpr const char* KeptName = ".in play";

constexpr const char* HeaderMark = "ardex-host 3";
/// The header of a game saved before headers tied the picture, and before the world's file named its map.
constexpr const char* PicturelessHeaderMark = "ardex-host 2";
/// The header of a game saved before headers tied their files: it names the map alone.
constexpr const char* UntiedHeaderMark = "ardex-host 1";
/// Before the world, in the world's file of a game whose header ties the picture.
constexpr const char* WorldMapMark = "map";

using TTies = std::array<TFileTie, TiedExtensions.size()>;

struct TSavedHeader
{
    TShortText map;
    /// None in an untied header.
    std::optional<TTies> ties;
    /// Whether the header speaks of the picture, and so the world's file names its map.
    bool tiesPicture = false;
    /// None for a game saved without one.
    std::optional<TFileTie> picture;
};

/// What went wrong with a file, for a message; nothing when all went well.
using TFault = std::optional<std::string>;

enum class EDirection
{
    Save,
    Load,
    LoadDraft,
    Keep, ///< saves into the file itself, not a draft
};

/// With its separator at the end, in the game's code page as the module's files name it.
std::string SavesFolder()
{
    return Str_GetFullSetupPath("saves/");
}

std::string SavedPath(const std::string& name, const std::string& extension)
{
    return SavesFolder() + name + '.' + extension;
}

std::string CantRead(const std::string& name, const std::string& extension)
{
    const std::string shown = SavedFileName(name, extension.c_str());
    return IsFolder(SavedPath(name, extension)) ? "can't read '" + shown + "': a folder has its name"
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
           "': " + (IsFolder(SavedPath(name, ending)) ? std::string("a folder has its name") : reason);
}

/// For a name that has been checked, or the kept game's. A load that reads `whole` fails on bytes after the records.
/// A save writes into `made`, the file made new for it, and never opens one by its name.
template <class Records>
TFault Transfer(EDirection direction, const std::string& name, const std::string& extension, Records&& records,
                bool whole = true, platform::CFile* made = nullptr)
{
    CMedia archive(true);
    const bool loading = direction == EDirection::Load || direction == EDirection::LoadDraft;
    const bool draft = direction == EDirection::Save || direction == EDirection::LoadDraft;
    const std::string ending = extension + (draft ? SavedDraftSuffix : "");
    const auto fault = [&] { return loading ? CantRead(name, ending) : CantWrite(name, extension, ending); };
    if (!(loading ? archive.StartLoad(name.c_str(), ending.c_str(), BufferSize)
                  : archive.StartSave(made ? std::move(*made) : platform::CFile(), BufferSize)))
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

void ArchiveTie(CMedia& archive, TFileTie& tie)
{
    archive.ArchiveAll(tie.size, tie.checksum);
}

void ArchiveTies(CMedia& archive, TTies& ties)
{
    for (TFileTie& tie : ties)
        ArchiveTie(archive, tie);
}

/// Before the ties of the other files: whether there is a picture, and its tie.
void ArchivePicture(CMedia& archive, std::optional<TFileTie>& picture)
{
    bool has = picture.has_value();
    archive.Archive(has);
    if (archive.IsLoading())
        picture = has ? std::optional<TFileTie>(TFileTie{}) : std::nullopt;
    if (has)
        ArchiveTie(archive, *picture);
}

TFault WriteHeader(const std::string& name, TSavedHeader& header, platform::CFile& draft)
{
    return Transfer(
        EDirection::Save, name, HeaderExtension,
        [&](CMedia& archive) {
            archive.Mark(HeaderMark);
            archive.Archive(header.map);
            ArchivePicture(archive, header.picture);
            ArchiveTies(archive, header.ties.value());
        },
        true, &draft);
}

/// A header of this build, or else one of a build before.
TFault ReadHeader(EDirection direction, const std::string& name, TSavedHeader& header)
{
    const TFault tied = Transfer(direction, name, HeaderExtension, [&](CMedia& archive) {
        header = {};
        header.ties.emplace();
        header.tiesPicture = true;
        archive.Mark(HeaderMark);
        archive.Archive(header.map);
        ArchivePicture(archive, header.picture);
        ArchiveTies(archive, *header.ties);
    });
    if (!tied)
        return std::nullopt;
    const TFault pictureless = Transfer(direction, name, HeaderExtension, [&](CMedia& archive) {
        header = {};
        header.ties.emplace();
        archive.Mark(PicturelessHeaderMark);
        archive.Archive(header.map);
        ArchiveTies(archive, *header.ties);
    });
    if (!pictureless)
        return std::nullopt;
    const TFault untied = Transfer(direction, name, HeaderExtension, [&](CMedia& archive) {
        header = {};
        archive.Mark(UntiedHeaderMark);
        archive.Archive(header.map);
    });
    return untied ? tied : std::nullopt;
}

/// A level's folder and file are named after the map, so the name leads nowhere else: no separator, no "..".
bool IsPlainMapName(std::string_view map)
{
    return IsPlainFileName(map) && map.find("..") == std::string_view::npos;
}

/// The map that the world was saved on comes first, where the file names it; a file of the kept game names none.
TFault TransferWorld(EDirection direction, const std::string& name, TWorldState& world, CRender* render = nullptr,
                     TWorldState::ELayout layout = TWorldState::ELayout::WithScripts, TShortText* map = nullptr,
                     platform::CFile* made = nullptr)
{
    // Without the models, the world is the first part of its file.
    return Transfer(
        direction, name, WorldExtension,
        [&](CMedia& archive) {
            if (map)
            {
                archive.Mark(WorldMapMark);
                archive.Archive(*map);
            }
            world.Archive(archive, layout);
            if (render)
                render->Archive(archive);
        },
        render != nullptr, made);
}

/// A world of this layout, or else of the one before the level's scripts; their values tell the two apart. Either
/// names its map first, or else is of a game saved before worlds did.
TFault LoadWorld(const std::string& name, TWorldState& world, CRender* render = nullptr)
{
    using enum TWorldState::ELayout;
    TFault first;
    for (const bool namesMap : {true, false})
    {
        for (const TWorldState::ELayout layout : {WithScripts, WithoutScripts})
        {
            world = {};
            TShortText map;
            TFault fault = TransferWorld(EDirection::Load, name, world, render, layout, namesMap ? &map : nullptr);
            if (!fault)
                return std::nullopt;
            if (!first)
                first = std::move(fault);
        }
    }
    return first;
}

/// The map that the world's file names; none for one of a game saved before worlds named theirs.
std::optional<std::string> ReadWorldMap(const std::string& name)
{
    TShortText map;
    const TFault fault = Transfer(
        EDirection::Load, name, WorldExtension,
        [&](CMedia& archive) {
            archive.Mark(WorldMapMark);
            archive.Archive(map);
        },
        false);
    return fault ? std::nullopt : std::optional<std::string>(map.View());
}

/// Whether the game's file of the extension is the one that the draft of its header ties to it.
bool IsTiedByDraftHeader(const std::string& name, const std::string& extension)
{
    const auto tied = std::ranges::find(TiedExtensions, extension);
    TSavedHeader header;
    if (ReadHeader(EDirection::LoadDraft, name, header) || !header.ties)
        return false;
    std::optional<TFileTie> saved;
    if (tied != TiedExtensions.end())
        saved = (*header.ties)[static_cast<size_t>(tied - TiedExtensions.begin())];
    else if (extension == PictureExtension)
        saved = header.picture;
    const std::optional<TFileTie> tie = TieOf(SavedPath(name, extension));
    return saved && tie && *tie == *saved;
}

CSavedGameFiles SavedFiles()
{
    CSavedGameFiles files(SavesFolder(), Extensions, IsTiedByDraftHeader);
    files.MayLack(PictureExtension);
    return files;
}

/// Nothing when the file is the one that the header ties to it; else why not, for a message.
TFault CheckTie(const std::string& name, const char* extension, const TFileTie& saved)
{
    const std::string file = SavedPath(name, extension);
    const std::optional<TFileTie> tie = TieOf(file);
    if (!tie)
        return CantRead(name, extension);
    if (*tie == saved)
        return std::nullopt;
    if (tie->size > saved.size && TieOf(file, saved.size) == saved)
        return CantRead(name, extension) + ": " + FollowingBytes(tie->size - saved.size);
    return CantRead(name, extension) + ": it is not the file saved with '" + SavedFileName(name, HeaderExtension) + "'";
}

/// Makes the draft of the file new and has `write` write it through the file that made it; nothing once written, else
/// why not, for a message.
TFault WriteDraft(const CSavedGameFiles& files, const std::string& name, const char* extension,
                  const std::function<TFault(platform::CFile& draft)>& write)
{
    platform::CFile draft;
    if (const std::optional<TSaveFailure> failure = files.MakeDraft(name, extension, draft))
        return "can't write '" + SavedFileName(name, extension) + "': " + failure->reason;
    return write(draft);
}

/// Reads the header of the game: nothing when it names a plain map; else why not, for a message.
TFault ReadNamingHeader(const std::string& name, TSavedHeader& header)
{
    if (!IsValidSaveName(name))
        return "it is no name for a saved game";
    if (TFault fault = ReadHeader(EDirection::Load, name, header))
        return fault;
    if (!IsPlainMapName(header.map.View()))
        return CantRead(name, HeaderExtension) + ": '" + std::string(header.map.View()) + "' is no name of a map";
    return std::nullopt;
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
                                          CRender& render, const CExportedAPI_Client& client,
                                          const TPictureWriter& writePicture)
{
    if (!IsValidSaveName(name))
        return "it is no name for a saved game";

    CSavedGameFiles files = SavedFiles();
    // Nothing is written while a step of the save could not be taken.
    if (const std::optional<TSaveFailure> failure = files.CheckPlaces(name))
        return "can't replace 'saves/" + failure->file + "': " + failure->reason;

    TSavedHeader header{map.c_str(), TTies{}, true, std::nullopt};
    TFault fault = WriteDraft(files, name, WorldExtension, [&](platform::CFile& draft) {
        return TransferWorld(EDirection::Save, name, world, &render, TWorldState::ELayout::WithScripts, &header.map,
                             &draft);
    });
    if (!fault)
        fault = WriteDraft(files, name, ClientExtension, [&](platform::CFile& draft) {
            return Transfer(EDirection::Save, name, ClientExtension, client.Archive, true, &draft);
        });
    for (size_t i = 0; i < TiedExtensions.size() && !fault; ++i)
    {
        const std::optional<TFileTie> tie = TieOf(files.GetDraft(name, TiedExtensions[i]));
        if (!tie)
            fault = CantRead(name, std::string(TiedExtensions[i]) + SavedDraftSuffix) + " back";
        else
            (*header.ties)[i] = *tie;
    }
    if (!fault && writePicture)
    {
        fault = WriteDraft(files, name, PictureExtension, [&](platform::CFile& made) -> TFault {
            const std::string draft = files.GetDraft(name, PictureExtension);
            const std::optional<bool> written = writePicture(made);
            const bool closed = made.Close();
            if (!written)
            {
                // Nothing draws here: the game has no picture.
                platform::RemoveFile(draft.c_str());
                return std::nullopt;
            }
            if (!*written || !closed)
                return CantWrite(name, PictureExtension, std::string(PictureExtension) + SavedDraftSuffix);
            header.picture = TieOf(draft);
            if (!header.picture)
                return CantRead(name, std::string(PictureExtension) + SavedDraftSuffix) + " back";
            return std::nullopt;
        });
    }
    if (!fault)
        fault = WriteDraft(files, name, HeaderExtension,
                           [&](platform::CFile& draft) { return WriteHeader(name, header, draft); });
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

std::optional<std::string> ReadSavedMap(const std::string& name, std::string* why)
{
    TSavedHeader header;
    if (TFault fault = ReadNamingHeader(name, header))
    {
        if (why)
            *why = std::move(*fault);
        return std::nullopt;
    }
    return std::string(header.map.View());
}

std::optional<std::string> CheckSavedFiles(const std::string& name)
{
    TSavedHeader header;
    if (TFault fault = ReadNamingHeader(name, header))
        return fault;
    const std::string map(header.map.View());
    for (size_t i = 0; header.ties && i < TiedExtensions.size(); ++i)
    {
        if (TFault fault = CheckTie(name, TiedExtensions[i], (*header.ties)[i]))
            return fault;
    }
    if (header.tiesPicture)
    {
        // The picture may be taken away, as the menu shows a game without one; one that is there is the game's own.
        const bool pictureThere =
            platform::KindAt(SavedPath(name, PictureExtension).c_str()) != platform::EFileKind::None;
        if (header.picture && pictureThere)
        {
            if (TFault fault = CheckTie(name, PictureExtension, *header.picture))
                return fault;
        }
        else if (pictureThere)
            return CantRead(name, PictureExtension) + ": the game was saved without a picture";
    }
    // A world's file that names its map holds to it under a header of any mark; one of a game saved before worlds
    // named theirs goes by its header.
    const std::optional<std::string> worldMap = ReadWorldMap(name);
    if (!worldMap)
        return header.tiesPicture ? TFault(CantRead(name, WorldExtension)) : std::nullopt;
    if (*worldMap != map)
        return CantRead(name, HeaderExtension) + ": it names the map '" + map + "', and the game was saved on '" +
               *worldMap + "'";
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
    // Each file made new: what a load cut short left, or a link, is taken away and never written through.
    // Written through the file that was made, never opened again by its name.
    platform::CFile made;
    const auto makeNew = [&made](const char* extension) -> TFault {
        const std::string file = SavedPath(KeptName, extension);
        const std::string shown = SavedFileName(KeptName, extension);
        if (IsFolder(file))
            return "can't write '" + shown + "': a folder has its name";
        if (!platform::CreateFolder(SavesFolder().c_str()) || !made.CreateDraft(file.c_str()))
            return "can't write '" + shown + "': " + LastFailureReason();
        return std::nullopt;
    };
    TFault fault = makeNew(WorldExtension);
    if (!fault)
        fault = TransferWorld(EDirection::Keep, KeptName, world, &render, TWorldState::ELayout::WithScripts, nullptr,
                              &made);
    if (!fault)
        fault = makeNew(ClientExtension);
    if (!fault)
        fault = Transfer(EDirection::Keep, KeptName, ClientExtension, client.Archive, true, &made);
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
        platform::RemoveFile(SavedPath(KeptName, extension).c_str());
}

} // namespace host
