/*
 * Alters the finished picture in place by drawing over all of it. The blur copies the picture to a
 * texture and blends four shifted copies back; the tint multiplies the picture by one colour. Both
 * rely on `DrawVision` to load the identity matrix, switch off the depth test and enable blending
 * first. The blur comes before the tint, so its copy is taken untinted.
 */
#include "host/display/Vision.h"

#include "host/display/Gl.h"
#include "host/services/Engine.h"
#include "shared/engine/Vision.h"

namespace host
{
namespace
{

constexpr uint32_t RageTint = 0xFFFF9080;

/// The bound texture over the whole picture, moved by fractions of its size.
void Cover(float right = 0, float up = 0)
{
    glBegin(GL_QUADS);
    for (const auto& [x, y] : {std::pair(0.0f, 0.0f), {1, 0}, {1, 1}, {0, 1}})
    {
        // Taking the shift off the coordinate moves the picture the other way: with `right` at
        // 0.01, each point shows what lay 0.01 to its left.
        glTexCoord2f(x - right, y - up);
        glVertex2f(2 * x - 1, 2 * y - 1);
    }
    glEnd();
}

/// A new texture, left bound, that holds what has been drawn. Only a blit can read a multisampled target.
GLuint CopyPicture(int width, int height)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is only one level, and the default filter wants mipmaps, without which the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    SetWrapping(false, false);

    GLint target = 0;
    // Only the drawing target is swapped, so the blit still reads from the one bound for reading.
    // The old target is bound again before the temporary one is deleted; the texture outlives both
    // steps and is the caller's to delete.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    GLuint copy = 0;
    glGenFramebuffers(1, &copy);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glDeleteFramebuffers(1, &copy);
    return texture;
}

/// The mean of the picture and four shifted copies.
void Blur(const TScreenInfo& screen, float spread)
{
    const GLuint picture = CopyPicture(static_cast<int>(screen.m_nWidth), static_cast<int>(screen.m_nHeight));
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    float layers = 1;
    for (const float right : {-spread, spread})
    {
        for (const float up : {-spread, spread})
        {
            // The weights 1/2, 1/3, 1/4 and 1/5 keep the result an even mean after each layer: the
            // second leaves 2/3 of a half, or 1/3, to each earlier one, and at the end all five
            // have 1/5.
            glBlendColor(0, 0, 0, 1 / ++layers);
            Cover(right, up);
        }
    }
    glDeleteTextures(1, &picture);
}

void Tint(uint32_t color)
{
    // With texturing off, the colour alone multiplies the picture.
    glDisable(GL_TEXTURE_2D);
    SetBlend(EBlend::Multiply);
    PutColor(color);
    Cover();
    glEnable(GL_TEXTURE_2D);
}

} // namespace

void DrawVision(CEngine& engine)
{
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);

    const int mode = engine.variables.GetInt("r_vision_mode");
    // The blur is one value of the mode's bits, while rage has a bit to itself, so both can show
    // at once.
    if (EVision{mode & VisionModeBits} == EVision::Blur)
        Blur(engine.draw2D.m_Screen, engine.variables.GetFloat("r_pe_param1"));
    if (mode & VisionRageBit)
        Tint(RageTint);
}

} // namespace host
