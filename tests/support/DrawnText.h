#pragma once

#include "cl/hud/SkarnFont.h"
#include "host/services/DrawLists.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

/// Glyphs of one colour that follow each other on a line. The position is the top left corner, to the nearest unit.
struct TDrawnText
{
    std::string text;
    int x = 0;
    int y = 0;
    uint32_t color = 0;

    bool operator==(const TDrawnText&) const = default;

    friend void PrintTo(const TDrawnText& run, std::ostream* out)
    {
        *out << '"' << run.text << "\" at " << run.x << ", " << run.y << " in " << std::hex << run.color << std::dec;
    }
};

using TDrawnTexts = std::vector<TDrawnText>;

/// Reads back the ASCII text that a frame has drawn in one font.
class CTextReader : CSkarnFont
{
public:
    explicit CTextReader(const char* fontFile) { FontLoad(fontFile); }

    TDrawnTexts Read(const host::TDrawLists& frame) const
    {
        TDrawnTexts runs;
        for (const host::TSprite& sprite : frame.sprites)
        {
            if (sprite.texture != GetTexture())
                continue;
            const int y = Round(sprite.y - sprite.height / 2);
            if (runs.empty() || runs.back().y != y || runs.back().color != sprite.color)
                runs.push_back({"", Round(sprite.x - sprite.width / 2), y, sprite.color});
            runs.back().text += CharacterAt(sprite.rect);
        }
        return runs;
    }

private:
    static int Round(float value) { return static_cast<int>(std::lround(value)); }

    char CharacterAt(const host::TTextureRect& rect) const
    {
        for (unsigned char code = ' '; code <= '~'; ++code)
        {
            if (GetCell(code).left == rect.u0 && GetCell(code).top == rect.v0)
                return static_cast<char>(code);
        }
        return '?';
    }
};
