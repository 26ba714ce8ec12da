#pragma once

#include "shared/engine/Keys.h"

#include <string>
#include <string_view>

// The module's text is ANSI; that of scripts, the terminal and the desktop is UTF-8.

namespace host
{

/// The control code that a key types, if any.
std::string GetControlCode(EKey key, bool withControl);

std::string Utf8ToAnsi(std::string_view text);
std::string AnsiToUtf8(std::string_view text);

} // namespace host
