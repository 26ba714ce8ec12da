#pragma once

#include "host/world/WorldState.h"
#include "shared/platform/Files.h"

#include <functional>
#include <optional>
#include <string>

struct CExportedAPI_Client;

namespace host
{

class CRender;

// A saved game is up to four files in the user's "saves": NAME.ssv names the map and ties the other two to it by their
// lengths and checksums, NAME.sls holds the map's name, the world and the model instances, NAME.scl the module's
// records, and NAME.tga is the picture, which the header ties too. The four are replaced together or not at all; a game
// saved where nothing draws has no picture.

/// Whether the name is that of a file in the folder, and can stand in a command.
bool IsValidSaveName(std::string_view name);

constexpr const char* HeaderExtension = "ssv";
constexpr const char* WorldExtension = "sls";
constexpr const char* ClientExtension = "scl";
constexpr const char* PictureExtension = "tga";

/// Writes the picture, a TGA, into the open file: false when it could not, none when nothing draws here.
using TPictureWriter = std::function<std::optional<bool>(platform::CFile& file)>;

/// As a message names one of the files: "saves/NAME.sls".
std::string SavedFileName(const std::string& name, const char* extension);

/// Nothing once the game is saved; else why not, for a message: "can't replace 'saves/x.scl': Permission denied".
[[nodiscard]] std::optional<std::string> WriteSavedGame(const std::string& name, const std::string& map,
                                                        TWorldState& world, CRender& render,
                                                        const CExportedAPI_Client& client,
                                                        const TPictureWriter& writePicture = {});
/// Ends what saves cut short left, at the start: each game is the one saved before or the new one, whole.
void FinishCutSaves();

/// The map that the game was saved on, as its header names it; else none, and why not in `why`, for a message.
std::optional<std::string> ReadSavedMap(const std::string& name, std::string* why = nullptr);
/// Nothing when the game's files are those that its header ties together; else which is not, for a message.
[[nodiscard]] std::optional<std::string> CheckSavedFiles(const std::string& name);
std::optional<TWorldState> ReadSavedWorld(const std::string& name);
/// Between two levels, so that the handles are free and stay so.
bool ReadSavedInstances(const std::string& name, CRender& render);
/// Into a level that has been set up.
bool ReadSavedClient(const std::string& name, const CExportedAPI_Client& client);

// While a saved game is loaded, the game in play waits in files of a name that no saved game can have, and is put back
// from them if the load fails. The world goes with the caller, who holds it as it was.
/// Nothing once it is kept; else why not, for a message.
[[nodiscard]] std::optional<std::string> KeepGame(TWorldState& world, CRender& render,
                                                  const CExportedAPI_Client& client);
/// Between two levels, as `ReadSavedInstances`.
bool ReadKeptInstances(CRender& render);
/// Into the level that has been set up again.
bool ReadKeptClient(const CExportedAPI_Client& client);
void ForgetKeptGame();

} // namespace host
