#pragma once

#include "host/world/WorldState.h"

#include <string>

struct CExportedAPI_Client;

namespace host
{

class CRender;

// A saved game is up to four files in the user's "saves": NAME.ssv names the map, NAME.sls holds the world and the
// model instances, NAME.scl the module's records, and NAME.tga is the picture.

/// Whether the name is that of a file in the folder, and can stand in a command.
bool IsValidSaveName(std::string_view name);

constexpr const char* HeaderExtension = "ssv";
constexpr const char* WorldExtension = "sls";
constexpr const char* ClientExtension = "scl";

/// As a message names one of the files: "saves/NAME.sls".
std::string SavedFileName(const std::string& name, const char* extension);

bool WriteSavedGame(const std::string& name, const std::string& map, TWorldState& world, CRender& render,
                    const CExportedAPI_Client& client);

std::optional<std::string> ReadSavedMap(const std::string& name);
std::optional<TWorldState> ReadSavedWorld(const std::string& name);
/// Between two levels, so that the handles are free and stay so.
bool ReadSavedInstances(const std::string& name, CRender& render);
/// Into a level that has been set up.
bool ReadSavedClient(const std::string& name, const CExportedAPI_Client& client);

// While a saved game is loaded, the game in play waits in files of a name that no saved game can have, and is put back
// from them if the load fails. The world goes with the caller, who holds it as it was.
bool KeepGame(TWorldState& world, CRender& render, const CExportedAPI_Client& client);
/// Between two levels, as `ReadSavedInstances`.
bool ReadKeptInstances(CRender& render);
/// Into the level that has been set up again.
bool ReadKeptClient(const CExportedAPI_Client& client);
void ForgetKeptGame();

} // namespace host
