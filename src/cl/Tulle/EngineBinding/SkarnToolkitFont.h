#pragma once

#include "Tulle/RendererWrapper/Font.h"

/// A toolkit font read from one of the game's 8-bit font files. It is named after its texture, not its file.
class CxSkarnFont final : public CxFont
{
private:
    /// A font whose texture is missing still loads, but does not count as `Loaded`.
    int LoadFont() override;
};
