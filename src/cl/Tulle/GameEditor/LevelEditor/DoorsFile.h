#pragma once

// The map folder's doors_info: each door's open and close sounds, as quoted texts in triples after the word
// door_sounds. Written with CR LF line ends; read with any white space.

#include "shared/engine/Types.h"

#include <functional>
#include <span>
#include <string_view>

/// One door's sounds. The door is its list name: "name:room", or "name:" in no named room; a name without a colon
/// stands for every door of that name.
struct TDoorSndInfo
{
    TShortText door;
    TShortText open_sound;  ///< "waves/..." or empty
    TShortText close_sound; ///< "waves/..." or empty
};

enum class EDoorsFileResult
{
    Missing = -1,
    Ok = 0,
    Unreadable,   ///< it exists but cannot be opened
    BadContent,   ///< reported; what came before holds
    CannotCreate, ///< nothing is written
    WriteFailed,  ///< reported; the file is left as it was
    NoLevel,      ///< no level is running, so there are no doors to write; the file is not touched
    KeptDoors,    ///< the level has no doors and the file has some: it is left as it was
};

/// The map folder's file, in a `Va` buffer.
const char* DoorsFilePath(const char* mapFolder);

/// Splits at the first colon; without one, `room` is empty.
void SplitDoorName(std::string_view full, TShortText& door, TShortText& room);

/// Takes a triple as read, with the line, counted from 1, where it begins.
using DoorsReading = std::function<void(const TDoorSndInfo&, int line)>;

/// Reads the file's text: `apply` gets each triple (name, open sound, close sound), each cut to 127 characters and at
/// a NUL. A first word other than door_sounds, or a triple that is not three quoted texts, is reported as a script
/// error of `file` with its line and ends the reading. A second triple for the same name is reported, taken too, and
/// clears `whole`.
EDoorsFileResult ReadDoorsText(std::string_view text, const char* file, const DoorsReading& apply,
                               bool* whole = nullptr);
/// Reads the file through the engine's file system into `apply`; `Missing` and `Unreadable` read nothing. Not found
/// is told on the console. A file that did not read whole keeps its old bytes at the next replacement.
EDoorsFileResult ReadDoorsFile(const char* path, const DoorsReading& apply);

/// The file's bytes for the doors that have a sound, in their order.
std::string DoorsText(std::span<const TDoorSndInfo> doors);
/// Replaces the file with `DoorsText`, or leaves it as it was; a failure to write or close is reported.
EDoorsFileResult WriteDoorsFile(const char* path, std::span<const TDoorSndInfo> doors);
/// Whether the file holds a door's sounds: a quoted text after its header.
bool DoorsFileHoldsDoors(const char* path);
/// Why a save left the file as it was, in a `Va` buffer; null for `Ok`.
const char* DoorsSaveProblem(EDoorsFileResult result, const char* path);
