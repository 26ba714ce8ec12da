#pragma once

// A level's file rooms_info:
//
//     room cellar
//     {
//     EAXPreset   stonecorridor
//     Ambient     "ambient\drips.ogg"
//     SoundTrack  ""
//     }
//
//     room_absticle[ cellar, yard ] = door
//
// It is written with line feeds, and read with any line ends.

#include "cl/game/rooms/Rooms.h"
#include "shared/system/Memory.h"
#include "shared/templates/SmartStr.h"

#include <array>
#include <string_view>

/// The environments of EAX 2.0, by value.
inline constexpr std::array<std::string_view, 26> EAX_ENV_PRESET{
    "generic",     "paddedcell", "room",    "bathroom",  "livingroom",      "stoneroom", "auditorium",
    "concerthall", "cave",       "arena",   "hangar",    "carpetedhallway", "hallway",   "stonecorridor",
    "alley",       "forest",     "city",    "mountains", "quarry",          "plain",     "parkingslot",
    "sewerpipe",   "underwater", "drugged", "dizzy",     "psychotic",
};

/// A room's sound as the file gives it.
struct CRoomInfo
{
    int32_t m_nEAXPreset = 0;
    TSmartStr<255> m_Ambient;
    TSmartStr<255> m_SoundTrack;
    int m_nRoom = NoRoom;
};

using RoomInfoList = TaggedVector<CRoomInfo, EMemoryTag::Toolkit>;

enum class ERoomsFileResult
{
    Missing = -1,
    Ok,
    BadLine,    ///< It has been reported, and what came before it holds.
    Unreadable, ///< It is there but cannot be read: nothing is read, and it is told on the console.
};

enum class ERoomsSaveResult
{
    Saved,
    NoLevel,    ///< no level is running, so there are no rooms to write; the file is not touched
    KeptRooms,  ///< the level has no rooms and the file has some: it is left as it was
    NotWritten, ///< the file could not be written; it is left as it was
    Unreadable, ///< the file is there but cannot be read, and is not written over
    NoRecords,  ///< the room records' type is not registered, so no record can be written; the file is not touched
};

/// Reads a file, by default the current map's, into the manager's rooms and the obstacle table, and its blocks into
/// `list` when there is one.
ERoomsFileResult LoadRoomsInformation(const char* fileName = nullptr, RoomInfoList* list = nullptr);
/// Writes the current map's file: each record as its room now sounds (the record is refreshed first), then every
/// obstacle in both orders. A room that the world does not know, or whose name would not read back as one name, is left
/// out, and so is an obstacle that no kind names. Anything but `Saved` leaves the file as it was and is told on the
/// console with `RoomsSaveProblem`.
[[nodiscard]] ERoomsSaveResult SaveRoomsInformation(RoomInfoList& list);
/// Why the file was not saved, in a `Va` buffer; null for `Saved`.
const char* RoomsSaveProblem(ERoomsSaveResult result, const char* fileName);
/// The current map's file, in a `Va` buffer.
const char* GetScriptFileName();

/// A sound file as the engine names it: "waves/" and what follows the path's first "waves/" (all of it, with '/'
/// separators, when it has none), cut to 127 characters. Empty for an empty name.
TShortText WavePath(const char* name);

/// Writes the record into the manager's room, with the names made relative to "waves/".
void LowApplyData(const CRoomInfo& info);
/// Fills the record from the manager's room.
void LowResetData(CRoomInfo& info);
