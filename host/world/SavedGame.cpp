#include "host/world/SavedGame.h"

#include "host/services/Render.h"
#include "shared/engine/ClientAPI.h"
#include "shared/system/Media.h"
#include "shared/system/Text.h"

#include <utility>

namespace host
{
namespace
{

constexpr uint32_t BufferSize = 1 << 20;

enum class EDirection
{
    Save,
    Load,
};

template <class Records>
bool Transfer(EDirection direction, const std::string& name, const char* extension, Records&& records)
{
    CMedia archive(true);
    const auto start = direction == EDirection::Save ? &CMedia::StartSave : &CMedia::StartLoad;
    if (!IsValidSaveName(name) || !(archive.*start)(name.c_str(), extension, BufferSize))
        return false;
    records(archive);
    archive.Stop();
    return !archive.HasFailed();
}

bool TransferHeader(EDirection direction, const std::string& name, TShortText& map)
{
    return Transfer(direction, name, "ssv", [&](CMedia& archive) {
        archive.Mark("ardex-host 1");
        archive.Archive(map);
    });
}

bool TransferWorld(EDirection direction, const std::string& name, TWorldState& world, CRender* render = nullptr)
{
    return Transfer(direction, name, "sls", [&](CMedia& archive) {
        world.Archive(archive);
        if (render)
            render->Archive(archive);
    });
}

} // namespace

bool IsValidSaveName(std::string_view name)
{
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\:*?<>|") == name.npos &&
           IsSafeCommandArgument(name);
}

bool WriteSavedGame(const std::string& name, const std::string& map, TWorldState& world, CRender& render,
                    const CExportedAPI_Client& client)
{
    // The file by which a game is listed comes last.
    TShortText mapName = map.c_str();
    return TransferWorld(EDirection::Save, name, world, &render) &&
           Transfer(EDirection::Save, name, "scl", client.Archive) && TransferHeader(EDirection::Save, name, mapName);
}

std::optional<std::string> ReadSavedMap(const std::string& name)
{
    TShortText map;
    return TransferHeader(EDirection::Load, name, map) ? std::optional<std::string>(map.View()) : std::nullopt;
}

std::optional<TWorldState> ReadSavedWorld(const std::string& name)
{
    TWorldState world;
    return TransferWorld(EDirection::Load, name, world) ? std::optional(std::move(world)) : std::nullopt;
}

bool ReadSavedInstances(const std::string& name, CRender& render)
{
    TWorldState skipped;
    return TransferWorld(EDirection::Load, name, skipped, &render);
}

bool ReadSavedClient(const std::string& name, const CExportedAPI_Client& client)
{
    return Transfer(EDirection::Load, name, "scl", client.Archive);
}

} // namespace host
