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

bool WriteSavedGame(const std::string& name, const std::string& map, TWorldState& world, CRender& render,
                    const CExportedAPI_Client& client);

std::optional<std::string> ReadSavedMap(const std::string& name);
std::optional<TWorldState> ReadSavedWorld(const std::string& name);
/// Between two levels, so that the handles are free and stay so.
bool ReadSavedInstances(const std::string& name, CRender& render);
/// Into a level that has been set up.
bool ReadSavedClient(const std::string& name, const CExportedAPI_Client& client);

} // namespace host
