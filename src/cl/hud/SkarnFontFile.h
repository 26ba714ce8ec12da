#pragma once

// The records of a font file, which the game's fonts and the toolkit's both read.

#include "cl/hud/SkarnFont.h"

#include <optional>
#include <string_view>

struct TSkarnFontHeader
{
    bool eightBit; ///< Indexed by ANSI code; otherwise by UTF-16 code.
    float textureWidth;
    float textureHeight;
    std::string_view textureName; ///< Looks into the reader's bytes.
};

/// Nothing for a file that is cut short or is no font.
std::optional<TSkarnFontHeader> ReadFontHeader(CByteReader& reader);
CSkarnFont::TGlyph ReadGlyph(CByteReader& reader);
