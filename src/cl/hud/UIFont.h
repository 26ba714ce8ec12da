#pragma once

#include "cl/hud/SkarnFont.h"

class CScript;

/// A named font of a menu form.
class CUIFont : public CSkarnFont
{
public:
    CUIFont() = default;
    explicit CUIFont(const char* name) { SetName(name); }

    /// Reads `{ file "font/name" scale 1.0 }` and loads the font. False when the text ends before the "}".
    bool ReadScript(CScript& script);

private:
    void ReadScale(CScript& script);
};
