#pragma once

// The two ways in which a row of the opening credits or a caption comes and goes.

#include "cl/hud/SkarnFont.h"

struct TextEntry;

/// One font twice: the text's face, and what lies under it.
struct XCreditsFonts
{
    void Load(const char* name);
    /// At scale 1, in whole units.
    float WidthOf(const char16_t* text) const;

    CSkarnFont m_Face;
    CSkarnFont m_Under;
};

/// Types itself out between two glows that drift apart, and folds away at the end. `progress` is 0 to 1.
void DrawTypedText(const XCreditsFonts& fonts, const char16_t* text, float left, float y, float progress);

/// Flashes in scrambled, and is decoded from left to right. `rollTime` lies within the row's time.
void DrawDecodedText(const XCreditsFonts& fonts, const TextEntry& row, float rollTime);
