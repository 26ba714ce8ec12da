#pragma once

#include "shared/platform/WindowSystem.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace host
{

class CEngine;

/// Checks what follows a script's "expect". Throws `std::runtime_error` when it does not hold.
void CheckExpectation(CEngine& engine, std::istream& words);

/// Where the latest frame spells a text in a font ("FONT TEXT"): the middle of its first glyph, on the screen.
std::optional<platform::TPointerPosition> FindWritten(CEngine& engine, const std::string& fontAndText);

} // namespace host
