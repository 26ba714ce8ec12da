#pragma once

#include "shared/platform/WindowSystem.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace host
{

class CEngine;

/// Checks what follows a script's "expect". Throws `std::runtime_error` when it does not hold.
void CheckExpectation(CEngine& engine, std::istream& words);

/// Where the latest frame spells a text in a font ("FONT TEXT"): the middle of its first glyph, on the screen.
std::optional<platform::TPointerPosition> FindWritten(CEngine& engine, const std::string& fontAndText);

/// A line that the latest frame spells in a font, and the box of its glyphs on the screen.
struct TWrittenLine
{
    std::string text;
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    /// The middle of each glyph, one for each letter of the text.
    std::vector<platform::TPointerPosition> glyphs;
};

/// The lines of one colour that the latest frame spells in the font (`font/small`), in the order drawn.
std::vector<TWrittenLine> ListWritten(CEngine& engine, const std::string& font);

} // namespace host
