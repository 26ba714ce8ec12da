#pragma once

// The toolkit's types of a room's sound record, for the rooms inspector's property tree and the trigger records.

#include "Tulle/PropSystem/Types/StringTypes.h"
#include "cl/game/rooms/RoomsFile.h"

/// The name of an ambient sound or a music track.
struct COGGFileNameVariableType : TStringVariableType<TSmartStr<255>>
{
    COGGFileNameVariableType() : TStringVariableType("OGG_file_name") {}
};

/// "OGG_file_name" with its file-name editor, "EAX_ENV_PRESET", "TRoomsAbsticles" filled from the engine's list, and
/// the structure "CRoomInfo". Once: later calls change nothing.
void RegisterRoomTypes();
/// Fills "TRoomsAbsticles" anew from the obstacle table's kinds; nothing before it is registered.
void ReloadObstacleTypes();
