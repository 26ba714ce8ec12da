#include "host/world/SavedGame.h"

#include "host/services/Render.h"
#include "shared/engine/ClientAPI.h"
#include "shared/platform/Files.h"
#include "shared/system/FileNames.h"
#include "shared/system/Media.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace host
{
namespace
{

constexpr uint32_t BufferSize = 1 << 20;

/// Put in place in this order, so that a game is listed only once its other files are there.
constexpr const char* Extensions[] = {WorldExtension, ClientExtension, HeaderExtension};
/// A game is written beside its files and then takes their place, so that a failure spares the earlier one.
constexpr const char* DraftSuffix = ".new";
/// The game in play while another loads. A saved game's name never begins with a dot, and a game is listed by its
/// header, which this one has none of.
constexpr const char* KeptName = ".in play";

enum class EDirection
{
    Save,
    Load,
    Keep, ///< saves straight into the file
};

/// For a name that has been checked, or the kept game's.
template <class Records>
bool Transfer(EDirection direction, const std::string& name, const char* extension, Records&& records)
{
    CMedia archive(true);
    const auto start = direction == EDirection::Load ? &CMedia::StartLoad : &CMedia::StartSave;
    const std::string ending = std::string(extension) + (direction == EDirection::Save ? DraftSuffix : "");
    if (!(archive.*start)(name.c_str(), ending.c_str(), BufferSize))
        return false;
    records(archive);
    archive.Stop();
    return !archive.HasFailed();
}

bool TransferHeader(EDirection direction, const std::string& name, TShortText& map)
{
    return Transfer(direction, name, HeaderExtension, [&](CMedia& archive) {
        archive.Mark("ardex-host 1");
        archive.Archive(map);
    });
}

bool TransferWorld(EDirection direction, const std::string& name, TWorldState& world, CRender* render = nullptr,
                   TWorldState::ELayout layout = TWorldState::ELayout::WithScripts)
{
    return Transfer(direction, name, WorldExtension, [&](CMedia& archive) {
        world.Archive(archive, layout);
        if (render)
            render->Archive(archive);
    });
}

/// A world of this layout, or else of the one before the level's scripts; their values tell the two apart.
bool LoadWorld(const std::string& name, TWorldState& world, CRender* render = nullptr)
{
    using enum TWorldState::ELayout;
    return std::ranges::any_of(std::array{WithScripts, WithoutScripts}, [&](TWorldState::ELayout layout) {
        world = {};
        return TransferWorld(EDirection::Load, name, world, render, layout);
    });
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

bool WriteSavedGame(const std::string& name, const std::string& map, TWorldState& world, CRender& render,
                    const CExportedAPI_Client& client)
{
    if (!IsValidSaveName(name))
        return false;

    TShortText mapName = map.c_str();
    bool saved = TransferWorld(EDirection::Save, name, world, &render) &&
                 Transfer(EDirection::Save, name, ClientExtension, client.Archive) &&
                 TransferHeader(EDirection::Save, name, mapName);
    for (const char* extension : Extensions)
    {
        const std::string file = Str_GetFullSetupPath("saves/") + name + '.' + extension;
        const std::string draft = file + DraftSuffix;
        saved = saved && platform::RenameFile(draft.c_str(), file.c_str());
        if (!saved)
            platform::RemoveFile(draft.c_str());
    }
    return saved;
}

std::optional<std::string> ReadSavedMap(const std::string& name)
{
    TShortText map;
    return IsValidSaveName(name) && TransferHeader(EDirection::Load, name, map) ? std::optional<std::string>(map.View())
                                                                                : std::nullopt;
}

std::optional<TWorldState> ReadSavedWorld(const std::string& name)
{
    TWorldState world;
    return IsValidSaveName(name) && LoadWorld(name, world) ? std::optional(std::move(world)) : std::nullopt;
}

bool ReadSavedInstances(const std::string& name, CRender& render)
{
    TWorldState skipped;
    return IsValidSaveName(name) && LoadWorld(name, skipped, &render);
}

bool ReadSavedClient(const std::string& name, const CExportedAPI_Client& client)
{
    return IsValidSaveName(name) && Transfer(EDirection::Load, name, ClientExtension, client.Archive);
}

bool KeepGame(TWorldState& world, CRender& render, const CExportedAPI_Client& client)
{
    const bool kept = TransferWorld(EDirection::Keep, KeptName, world, &render) &&
                      Transfer(EDirection::Keep, KeptName, ClientExtension, client.Archive);
    if (!kept)
        ForgetKeptGame();
    return kept;
}

bool ReadKeptInstances(CRender& render)
{
    TWorldState skipped;
    return LoadWorld(KeptName, skipped, &render);
}

bool ReadKeptClient(const CExportedAPI_Client& client)
{
    return Transfer(EDirection::Load, KeptName, ClientExtension, client.Archive);
}

void ForgetKeptGame()
{
    for (const char* extension : {WorldExtension, ClientExtension})
        platform::RemoveFile((Str_GetFullSetupPath("saves/") + std::string(KeptName) + '.' + extension).c_str());
}

} // namespace host
