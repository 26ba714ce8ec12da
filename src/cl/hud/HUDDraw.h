#pragma once

#include "shared/engine/Draw2D.h"
#include "shared/engine/Types.h"
#include "shared/system/Color.h"

#include <cstdint>
#include <utility>

struct THUDPoint
{
    float x = 0;
    float y = 0;
};

struct THUDSize
{
    float width = 0;
    float height = 0;

    constexpr THUDSize operator*(float factor) const { return {width * factor, height * factor}; }
};

/// A part of a texture; by default the whole of it.
struct THUDTexRect
{
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

/// What only some sprites need.
struct THUDSpriteStyle
{
    float rotation = 0; ///< Radians, about the centre.
    TSpriteFlags flags{};
    THUDTexRect rect{};
    const uint32_t* rightColor = nullptr; ///< Makes a gradient from the sprite's colour at its left edge.
};

void DrawHUDSprite(int texture, THUDPoint centre, THUDSize size, uint32_t color, const THUDSpriteStyle& style = {});

/// How many pixels of the screen a size in HUD units covers.
THUDSize HUDUnitsToPixels(THUDSize size);

/// A reference to an engine texture, given back when it is destroyed.
class CHUDTexture
{
public:
    CHUDTexture() = default;
    /// An empty name loads nothing.
    explicit CHUDTexture(const char* name) : m_nHandle(Load(name)) {}
    CHUDTexture(CHUDTexture&& other) noexcept : m_nHandle(std::exchange(other.m_nHandle, NoHandle)) {}
    CHUDTexture& operator=(CHUDTexture other) noexcept
    {
        std::swap(m_nHandle, other.m_nHandle);
        return *this;
    }
    ~CHUDTexture();

    /// Loads a texture that nothing gives back.
    static int Load(const char* name);

    operator int() const { return m_nHandle; }
    bool IsLoaded() const { return m_nHandle != NoHandle; }
    /// Empty without a texture.
    const char* Name() const;

private:
    int m_nHandle = NoHandle;
};
