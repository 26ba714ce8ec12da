#pragma once

// What the level editor changed in the running level and no file of the map holds yet: told on the console when the
// level is left, so that work is never dropped without a word.

#include <cstdint>
#include <string_view>

/// The parts of the level that File > Save writes, each to a file of its own.
enum class ELevelWorkPart
{
    Entities,
    Rooms,
    DoorSounds,
};

/// An entity made, or one whose values the editor changed; it stays told as destroyed once destroyed. Marks made while
/// no level is running are not kept.
void MarkEntityChanged(int32_t id, std::string_view name);
/// An entity destroyed by the editor.
void MarkEntityDestroyed(int32_t id, std::string_view name);
/// The rooms' values or obstacles, or the door sounds, were changed.
void MarkLevelWork(ELevelWorkPart part);
/// The part's file now holds what the editor changed of it.
void LevelWorkSaved(ELevelWorkPart part);
/// Whether the part holds changes that are not saved.
[[nodiscard]] bool HasUnsavedLevelWork(ELevelWorkPart part);
/// Says on the console what was changed and not saved, then forgets it: the level it belongs to is left.
void TellUnsavedLevelWork();
