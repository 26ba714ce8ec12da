#pragma once

#include <string_view>

/// Whether outside text is the name of an entry of one folder, and so cannot lead out of it: no separator, drive or
/// wildcard, not a name that the system takes for the folder itself or its parent, nor one of a device. A name that
/// ends in a dot or a blank is refused too: Windows drops them, so that it would name another file.
bool IsPlainFileName(std::string_view name);

/// Whether Windows takes the name for a device in every folder: CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1 to COM9,
/// LPT1 to LPT9, and COM and LPT with a superscript one, two or three, in any case, with any extension, and with the
/// blanks and dots that it drops at the end. Refused on every build, so that what one build saves another can open.
bool IsDeviceName(std::string_view name);

/// Whether any folder or file of the path is a device's name.
bool NamesDevice(std::string_view path);
