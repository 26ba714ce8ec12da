#pragma once

#include "shared/system/Format.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>

/// Debug text, drawn by the client for itself and for the engine. Texts are cut to `MaxText` less one.
class ICLDrawToolz
{
public:
    static constexpr int MaxText = 256;

    /// Returns the previous colour.
    virtual uint32_t SetTextColor(uint32_t color) = 0;
    virtual uint32_t GetTextColor() = 0;
    /// At a position in pixels.
    virtual int PrintText(int x, int y, const char* text) = 0;
    /// At a position in layout units.
    virtual int PrintTextRel(int x, int y, const char* text) = 0;
    /// Where a point of the world is seen.
    virtual int Print3DText(const XVec3& position, const char* text) = 0;

    /// The same with a format.
    template <class First, class... Rest>
    int PrintText(int x, int y, const char* format, const First& first, const Rest&... rest)
    {
        return PrintText(x, y, Va(format, first, rest...));
    }

    template <class First, class... Rest>
    int PrintTextRel(int x, int y, const char* format, const First& first, const Rest&... rest)
    {
        return PrintTextRel(x, y, Va(format, first, rest...));
    }

    template <class First, class... Rest>
    int Print3DText(const XVec3& position, const char* format, const First& first, const Rest&... rest)
    {
        return Print3DText(position, Va(format, first, rest...));
    }

protected:
    ~ICLDrawToolz() = default;
};
