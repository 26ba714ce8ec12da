#pragma once

#include <cstddef>
#include <string_view>

namespace host
{

/// The captions of the windows of the tools that go only by their close box, each as it begins, and take the desk top
/// with them. Each "fltent" makes a filter panel of its own; the script debugger stays up once shown.
inline constexpr std::string_view BoxClosedCaptions[] = {"Game Debug Draw Entitiyes Control", "Lua Debugger - "};

/// Where a line that the tools write holds a menu's entry whole: from the line's start or after a lower-case letter,
/// to its end or before a capital, as the entries of a menu bar run together ("FileEditDebug"); never a longer entry
/// that begins with it ("GUI Editor" for "GUI"). `npos` when it does not.
size_t FindMenuEntry(std::string_view line, std::string_view entry);

/// Whether a line is the caption of a window that goes only by its close box, or, cut off at the left edge of the
/// screen, the end of one.
bool IsBoxClosedCaption(std::string_view line);

/// Whether a line is the beginning of such a caption, cut at the right by the edge of the screen or of the desk top's
/// view, as a window that reaches past it shows it.
bool IsBoxClosedCaptionCutAtTheRight(std::string_view line);

} // namespace host
