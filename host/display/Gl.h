#pragma once

#include "host/services/Assets.h"
#include "shared/system/Color.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

// No OpenGL object is deleted at the end: they all go with their context.

namespace host
{

/// The channels of a colour, 0 to 1.
constexpr XVec3 ToRGB(uint32_t color)
{
    return XVec3(RedOf(color), GreenOf(color), BlueOf(color)) / 255;
}

constexpr float ToOpacity(uint32_t color)
{
    return AlphaOf(color) / 255.0f;
}

inline void PutColor(uint32_t color)
{
    glColor4ub(RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color));
}

inline void PutVertex(const XVec3& position)
{
    glVertex3f(position.x, position.y, position.z);
}

inline void PutNormal(const XVec3& normal)
{
    glNormal3f(normal.x, normal.y, normal.z);
}

inline void SetEnabled(GLenum feature, bool enabled)
{
    enabled ? glEnable(feature) : glDisable(feature);
}

/// Whether the bound texture repeats across and down, or goes on as its edge.
inline void SetWrapping(bool across, bool down)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, across ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, down ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

inline void SetBlend(EBlend blend)
{
    if (blend == EBlend::Multiply)
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    else if (blend == EBlend::Veil)
        glBlendFunc(GL_ONE, GL_SRC_ALPHA);
    else
        glBlendFunc(GL_SRC_ALPHA, blend == EBlend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace host
