#pragma once
// How the random player reads a line that the tools write: where a file dialog leads, which folder it shows, and
// whether the line spells an address; and which of the tools' pictures shows at a point.

#include "shared/platform/WindowSystem.h"

#include <string_view>

namespace host
{
class CEngine;
struct TSprite;
} // namespace host

namespace host::randomplayer
{

/// Whether a line is a file dialog's entry that leads out of the folder where it opened: up (".", ".."), or to the
/// root of a drive. The player stays in the run's own folders, so that the same seed finds the same files.
bool IsLeadingOut(std::string_view line);

/// Whether a line is an absolute folder as a file dialog shows it, a drive letter and a colon before a slash, other
/// than a drive's root alone, which every folder pane's drive chooser shows.
bool IsAbsoluteFolder(std::string_view line);

/// Whether a line is a browser's caption that shows the folder, whole or cut at its end for want of room.
bool ShowsFolder(std::string_view line, std::string_view folder);

/// Whether a line spells an address, eight hex digits or more, as the desk top's debug panel does for the control under
/// the pointer: the glyphs, and so the line's width, differ from one run to the next, wherever the system puts the
/// program's memory.
bool SpellsAddress(std::string_view line);

/// The tools' sprite drawn last of those that show at the point in the latest frame, null where none does: a window
/// drawn over another hides the close box and the caption below it, and takes their clicks. The tools draw their
/// pictures from their own folder and their letters in their font; what the game draws over them, such as blood on
/// the screen, takes no click from them.
const TSprite* FindTopmostToolSprite(CEngine& engine, const platform::TPointerPosition& point);

} // namespace host::randomplayer
