#pragma once

#include "host/display/Gl.h"
#include "shared/engine/Render.h"
#include "shared/xmath/Mat4.h"

#include <functional>

namespace host
{

/// The programs that shade the world, and the sun's shadows. Vertices are given in world space.
class CShading
{
public:
    enum class EProgram
    {
        Solid, ///< the bound texture and the vertex colour, under the vertex's `PutLight`, the sun and moving lights
        Water, ///< wants noise bound
        Sky,   ///< the same
    };

    CShading();

    /// Records the shadows of what the function draws, all of which lies in the box.
    void CastShadows(const XBBox& bounds, const std::function<void()>& draw);
    /// Of the lights, the nearest few count.
    void BeginFrame(const XVec3& eye, float time, std::vector<XDynamicLight> lights);
    void Use(EProgram program) const { glUseProgram(m_Programs[static_cast<int>(program)]); }

private:
    GLuint m_Programs[3];
    GLuint m_hShadowTarget = 0;
    XMat4 m_mToSun = XMat4_Indentity;
};

/// The steady light that falls on the next vertices.
inline void PutLight(const XVec3& light)
{
    glMultiTexCoord3f(GL_TEXTURE1, light.x, light.y, light.z);
}

} // namespace host
