#pragma once

#include "shared/engine/Draw2D.h"
#include "shared/engine/Types.h"
#include "shared/system/Memory.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class CByteReader;

/// A bitmap font that draws UTF-16 text as one sprite a glyph. Colours are ARGB; a null text counts as empty.
/// Texts may hold the tags `\$t$\` (tab), `\$n$\` (line break), `\$FF00FF00$\` (colour) and, for `PrintXY` alone,
/// `\$i0.5` (line spacing, three characters).
class CSkarnFont
{
public:
    /// Bits of `GetStatus`.
    static constexpr int NotLoaded = 0x1;
    static constexpr int NoFile = 0x2;
    static constexpr int BadHeader = 0x4;
    static constexpr int NoTexture = 0x8;
    static constexpr int BadBody = 0x10;

    enum class EPrintMode
    {
        Plain,
        Appear ///< The glyphs fly in one after another as the progress grows.
    };

    /// A rectangle of the texture, in 0..1; all zero for a glyph that the font lacks.
    struct TGlyph
    {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        float Width() const { return right - left; }
        float Height() const { return bottom - top; }
    };

    CSkarnFont() = default;
    CSkarnFont(const CSkarnFont&) = default;
    CSkarnFont& operator=(const CSkarnFont&) = default;
    virtual ~CSkarnFont() = default;

    /// Takes a path without ".sfn", such as "font/sys". Faults are reported and leave a status bit.
    void FontLoad(const char* fileName);

    /// Draws at whole units. `sx` scales the glyphs both ways, and `sy` the line spacing.
    void PrintXY(int x, int y, uint32_t color, float sx, float sy, const char16_t* text) const;
    /// `sx` and `sy` scale the text; `ex` and `ey` stretch each glyph about its centre without moving the others.
    void PrintXYEx(float x, float y, uint32_t color, float sx, float sy, const char16_t* text, float ex = 1,
                   float ey = 1, EPrintMode mode = EPrintMode::Plain, float progress = 0) const;
    /// Draws one glyph at a depth in the scene and returns its width.
    int PrintCharRHW(int x, int y, uint32_t color, char16_t code, float z, float rhw) const;

    /// An empty text is one line high.
    void GetTextSizeEx(float sx, float sy, const char16_t* text, float& width, float& height) const;
    void GetTextSize(float scale, const char16_t* text, int& width, int& height) const;
    float GetTextWidth(float scale, const char16_t* text) const;
    float GetTextHeight(float scale, const char16_t* text) const;

    /// Copies the text with a line feed before each word that would pass `width`. Tags count as ordinary text.
    void FormatText(float width, float scale, const char16_t* text, std::span<char16_t> out) const;

    /// 0 once the font has loaded without a fault.
    int GetStatus() const { return m_nStatus; }
    bool IsLoaded() const { return m_nStatus == 0; }
    const char* GetFileName() const { return m_FileName.c_str(); }
    /// What a form or the HUD calls this font.
    const char* GetName() const { return m_Name.c_str(); }
    void SetName(const char* name) { m_Name = name; }
    float GetScale() const { return m_fScale; }
    /// The name and the scale themselves, for the tools that show and edit them in place.
    TShortText& NameField() { return m_Name; }
    float& ScaleField() { return m_fScale; }
    void SetScale(float scale) { m_fScale = scale; }
    /// Passed to the engine with every glyph.
    TSpriteFlags GetSpriteFlags() const { return m_SpriteFlags; }
    void SetSpriteFlags(TSpriteFlags flags) { m_SpriteFlags = flags; }

protected:
    /// What turns a glyph's texture rectangle into its size on the screen.
    struct TCellScale
    {
        float x;
        float y;
    };

    TCellScale GetCellScale(float sx, float sy) const;
    int GetTexture() const { return m_hTexture; }
    /// The table's cell for an ANSI code.
    const TGlyph& GetCell(unsigned char index) const { return m_Cells[index]; }

    /// Each draws one glyph and returns how far the pen moves.
    int PrintCharXY(int x, int y, uint32_t color, char16_t code, TCellScale scale) const;
    float PrintCharXYEx(float x, float y, uint32_t color, char16_t code, TCellScale scale, float ex, float ey) const;

private:
    TGlyph GetTexCoords(char16_t code) const;
    float DrawGlyph(float x, float y, uint32_t color, char16_t code, TCellScale scale, float ex, float ey, float z,
                    float rhw) const;

    bool ReadHeader(CByteReader& reader);
    void LoadTexture(std::string_view name);
    bool ReadCells(CByteReader& reader, size_t count);
    bool ReadWideGlyphs(CByteReader& reader);
    void ReadBody(CByteReader& reader);
    void Error(int status, const char* format);

    TaggedVector<TGlyph> m_WideGlyphs;
    TaggedVector<uint16_t> m_WideIndex; ///< By code: one more than the glyph's place in `m_WideGlyphs`, or 0.
    int m_nStatus = NotLoaded;
    TShortText m_Name;
    TShortText m_FileName;
    bool m_bEightBit = true; ///< Indexed by ANSI code; a wide font uses the first 128 cells only.
    int m_hTexture = NoHandle;
    std::array<TGlyph, 256> m_Cells{};
    float m_fTextureWidth = 0;
    float m_fTextureHeight = 0;
    TSpriteFlags m_SpriteFlags;
    float m_fScale = 1;
};
