#pragma once

#include "host/display/Gl.h"
#include "shared/game/Surface.h"

#include <map>

namespace host
{

class CEngine;

struct TMaterial
{
    GLuint texture = 0;
    EBlend blend = EBlend::Alpha;
    /// Multiplies the colour that it is drawn with.
    float gain = 1;
    /// It adds, but also hides some of what is behind it, or it would be lost against the day.
    bool isFlame = false;
};

/// OpenGL's textures, each loaded or painted when first drawn.
class CTextures
{
public:
    explicit CTextures(const CEngine& engine);

    /// Plain white for a handle that names nothing.
    TMaterial Get(int handle);
    TMaterial GetShape(EShape shape, EBlend blend);
    GLuint GetSurface(ESurface surface);
    GLuint GetWhite() const { return m_hWhite; }
    GLuint GetNoise() const { return m_hNoise; }

private:
    const CEngine& m_Engine;
    GLuint m_hWhite;
    GLuint m_hNoise;
    std::map<int, TMaterial> m_Materials;
    std::map<EShape, GLuint> m_Shapes;
    std::map<ESurface, GLuint> m_Surfaces;
};

/// Prepares to draw without lighting.
void Use(const TMaterial& material);

} // namespace host
