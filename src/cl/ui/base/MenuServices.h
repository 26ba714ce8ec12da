#pragma once

// What forms and controls ask of the engine and the game.

#include "Tulle/PropSystem/Geometry.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Types.h"

#include <cstdint>
#include <optional>

/// Whether there is no game left to return to.
bool IsGameLost();

/// The pointer's x counts from the screen's left edge.
inline float CursorToFormX(float cursorX)
{
    return cursorX - GetLayoutMargin();
}

/// Rounded down.
constexpr TPoint2D HalfOf(TPoint2D size)
{
    return {size.x >> 1, size.y >> 1};
}

/// A sum that wraps around, since a form file may hold any numbers.
constexpr TPoint2D Displaced(TPoint2D point, TPoint2D by)
{
    return {static_cast<int>(int64_t{point.x} + by.x), static_cast<int>(int64_t{point.y} + by.y)};
}

int32_t LoadMenuTexture(const char* name);
/// Does nothing for `NoHandle`.
void FreeMenuTexture(int32_t texture);
/// Draws the whole texture around a centre, in form units.
void DrawMenuSprite(int32_t texture, float centerX, float centerY, float width, float height, uint32_t color);
void DrawMenuSprite(int32_t texture, TPoint2D center, TPoint2D size, uint32_t color);

/// The text that the menus' book keeps under this key, or else the caption itself.
const char16_t* LocalizeCaption(const char16_t* caption);
/// The text of a key such as "SYS_warning", from whichever book holds it.
const char16_t* GetMenuMessage(const char* key);

/// A variable of the game configuration; null when neither the client's nor the server's list holds it.
const char* FindConfigValue(const char* name);

/// The toolkit's mouse pointer, in screen pixels; nothing while the toolkit is not running.
std::optional<TPoint2D> GetScreenPointer();
