/*
 * Holds the shader programs for solids, water and sky, and the shadow map that they share. The
 * constructor links the programs and makes the depth texture; CastShadows fills it as seen from
 * the sun and keeps the matrix; BeginFrame then gives the programs that matrix, the eye, the time
 * and the nearest lights. Drawing comes after that, with positions in world units, since the
 * shaders compare them directly with the eye, the lights and the sun's matrix.
 */
#include "host/display/Shading.h"

#include <algorithm>

namespace host
{
namespace
{

// Has a length of 1, which the shaders rely on when they take its dot product with normals and
// rays.
constexpr XVec3 ToSun{-0.36f, 0.8f, 0.48f};
constexpr int ShadowSize = 2048;
constexpr int ShadowUnit = 1;
// Must equal the array sizes in the Lighting source below.
constexpr size_t MaxLights = 8;

// Goes first in both stages, because #version has to open a shader and the varyings have to match.
constexpr const char* Common = R"(#version 120
uniform vec3 eye, toSun;
uniform float time;
uniform mat4 sunMatrix;
varying vec3 position, normal, steadyLight;
const vec3 SunColor = vec3(0.66, 0.56, 0.38);
const vec3 Haze = vec3(0.74, 0.80, 0.85);
)";

// Vertices arrive in world units and the loaded matrix takes them straight to the screen. The
// steady light travels as the second set of texture coordinates.
constexpr const char* VertexShader = R"(
void main()
{
    position = gl_Vertex.xyz;
    normal = gl_Normal;
    steadyLight = gl_MultiTexCoord1.xyz;
    gl_FrontColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_Position = ftransform();
})";

constexpr const char* Lighting = R"(
uniform sampler2D image;
uniform sampler2DShadow shadows;
uniform int lightCount;
uniform vec4 lightSpheres[8];
uniform vec3 lightColors[8];

float Sunshine(vec3 n)
{
    return shadow2D(shadows, (sunMatrix * vec4(position + n * 60.0, 1)).xyz * 0.5 + 0.5).r;
}

vec3 Light(vec3 n)
{
    vec3 light = steadyLight + SunColor * max(dot(n, toSun), 0.0) * Sunshine(n);
    for (int i = 0; i < lightCount; ++i)
    {
        vec3 offset = lightSpheres[i].xyz - position;
        float reach = max(1.0 - length(offset) / lightSpheres[i].w, 0.0);
        light += lightColors[i] * reach * (0.9 + 0.7 * dot(n, normalize(offset)));
    }
    return light;
}

vec3 Sky(vec3 ray)
{
    float height = max(ray.y, 0.0);
    float glare = max(dot(ray, toSun), 0.0);
    vec3 sky = mix(Haze, vec3(0.22, 0.42, 0.74), pow(height, 0.55));
    float cloud = texture2D(image, ray.xz / (height + 0.25) * 0.2 + time * 0.002).r;
    sky = mix(sky, vec3(1.15 - 0.3 * cloud), smoothstep(0.5, 0.75, cloud) * smoothstep(0.0, 0.2, height));
    return sky + SunColor * (0.3 * pow(glare, 12.0) + 2.0 * pow(glare, 900.0));
}

vec3 Fogged(vec3 color)
{
    return mix(Haze, color, exp(-distance(position, eye) / 220000.0));
}
)";

constexpr const char* SolidShader = R"(
void main()
{
    vec4 paint = gl_Color * texture2D(image, gl_TexCoord[0].st);
    gl_FragColor = vec4(Fogged(paint.rgb * Light(normalize(normal))), paint.a);
})";

// Two noise samples drifting differently tilt the normal a little; the 3.5 keeps it close to
// upright. Reflection grows from 0.1 looking straight down to 0.8 at a grazing angle, and opacity
// with it, from about 0.67 to 0.98.
constexpr const char* WaterShader = R"(
void main()
{
    vec2 at = position.xz / 3500.0;
    vec2 slope = vec2(texture2D(image, at + time * 0.03).r, texture2D(image, at.yx * 1.3 - time * 0.04).r) - 0.5;
    vec3 n = normalize(vec3(slope.x, 3.5, slope.y));
    vec3 ray = normalize(position - eye);
    float mirror = 0.1 + 0.7 * pow(1.0 - abs(dot(ray, n)), 3.0);
    vec3 color = mix(vec3(0.07, 0.3, 0.34) * Light(n), Sky(reflect(ray, n)) * min(steadyLight * 1.7, 1.0), mirror);
    gl_FragColor = vec4(Fogged(color), 0.62 + 0.45 * mirror);
})";

constexpr const char* SkyShader = R"(
void main()
{
    gl_FragColor = vec4(Sky(normalize(position - eye)), 1);
})";

GLuint Link(const char* fragmentShader)
{
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, std::initializer_list<const char*> sources) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, {Common, VertexShader});
    attach(GL_FRAGMENT_SHADER, {Common, Lighting, fragmentShader});
    glLinkProgram(program);
    return program;
}

} // namespace

CShading::CShading() : m_Programs{Link(SolidShader), Link(WaterShader), Link(SkyShader)}
{
    GLuint depths = 0;
    glGenTextures(1, &depths);
    // The shadow map stays bound to a unit of its own. Unit 0 is selected again below, so later
    // texture binds do not replace it.
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, ShadowSize, ShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    // The default filter expects mipmaps, which this texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Makes a lookup return the result of a depth comparison, as shadow2D requires, instead of the
    // depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);

    glGenFramebuffers(1, &m_hShadowTarget);
    glBindFramebuffer(GL_FRAMEBUFFER, m_hShadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
    // There is no colour attachment, so drawing and reading colour are switched off for this
    // target.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CShading::CastShadows(const XBBox& bounds, const std::function<void()>& draw)
{
    const XVec3 side = Cross(ToSun, AxisY).getNormalized();
    // The box's diagonal spans the whole range from -1 to 1, so the box fits however it is turned:
    // a diagonal of 4000 puts the farthest corner at 2000 * 2 / 4000 = 1. The lower limit covers
    // an empty box.
    const float scale = 2 / std::max(bounds.Size().Length(), 1.0f);
    // The third axis points away from the sun, so a smaller depth means nearer to it.
    const XMat3 axes = XMat3(side * scale, Cross(side, ToSun) * scale, -ToSun * scale).Transposed();
    m_mToSun = XMat4(axes, -bounds.Center() * axes);

    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, m_hShadowTarget);
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(0, 0, ShadowSize, ShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Stays loaded on return, so the caller has to load its own matrix before drawing anything
    // else.
    glLoadMatrixf(m_mToSun.m);
    draw();
    glPopAttrib();
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void CShading::BeginFrame(const XVec3& eye, float time, std::vector<XDynamicLight> lights)
{
    // The shader divides by the radius. Written as a negation, the test also drops a radius that
    // is not a number.
    std::erase_if(lights, [](const XDynamicLight& l) { return !(l.m_fRadius > 0 && l.m_vOrigin.IsFinite()); });
    // When there are more than eight lights, the nearest to the eye are kept.
    std::ranges::stable_sort(lights, {}, [&](const XDynamicLight& l) { return Distance(l.m_vOrigin, eye); });
    const size_t count = std::min(lights.size(), MaxLights);

    XVec4 spheres[MaxLights];
    XVec3 colors[MaxLights];
    for (size_t i = 0; i < count; ++i)
    {
        spheres[i] = {lights[i].m_vOrigin, lights[i].m_fRadius};
        colors[i] = lights[i].m_vColor;
    }

    // Uniforms belong to a program, so all three get them. A name that a program does not use has
    // the location -1, which OpenGL ignores. The last program remains in use, so a drawer has to
    // choose its own.
    for (const GLuint program : m_Programs)
    {
        const auto uniform = [&](const char* name) { return glGetUniformLocation(program, name); };
        glUseProgram(program);
        glUniform3f(uniform("eye"), eye.x, eye.y, eye.z);
        glUniform3f(uniform("toSun"), ToSun.x, ToSun.y, ToSun.z);
        glUniform1f(uniform("time"), time);
        glUniformMatrix4fv(uniform("sunMatrix"), 1, GL_FALSE, m_mToSun.m);
        glUniform1i(uniform("shadows"), ShadowUnit);
        glUniform1i(uniform("lightCount"), static_cast<GLint>(count));
        // Sends the full arrays; the shader's loop stops at lightCount and does not read the rest.
        glUniform4fv(uniform("lightSpheres"), MaxLights, &spheres[0].x);
        glUniform3fv(uniform("lightColors"), MaxLights, &colors[0].x);
    }
}

} // namespace host
