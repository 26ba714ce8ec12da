/*
 * Turns drawing calls into entries of the shared lists, in the order they arrive, and draws
 * nothing itself. LoadTexture gives a name a handle and counts a reference, FreeTexture takes one
 * back, and the lookups treat a texture without references as not loaded. A video is no more than
 * a clock: OpenVideo starts it, Advance moves it, DrawVideoFrame reads it and CloseVideo ends it.
 */
#include "host/services/Draw2D.h"

#include "shared/engine/Layout.h"

#include <algorithm>

namespace host
{
namespace
{

constexpr std::pair<int, int> Resolutions[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}};

} // namespace

CDraw2D::CDraw2D(CAssets& assets, TDrawLists& lists, const XViewer& camera)
    : m_Assets(assets), m_Lists(lists), m_Camera(camera)
{
    for (const auto& [width, height] : Resolutions)
        m_Modes.push_back({.m_nWidth = width, .m_nHeight = height, .m_nRefreshRate = 60, .m_nBitsPerPixel = 32});
    SetScreenSize(640, 480);
}

void CDraw2D::SetScreenSize(int width, int height)
{
    // Both sizes are at least 1, so that a height of 0 never becomes the divisor below.
    m_Screen.m_nWidth = static_cast<uint32_t>(std::max(width, 1));
    m_Screen.m_nHeight = static_cast<uint32_t>(std::max(height, 1));
    m_Screen.m_nLayoutHeight = static_cast<uint32_t>(LayoutHeight);
    // Keeps the screen's proportions at the fixed layout height. Multiplying first matters in
    // whole numbers: for 1280 by 720, dividing first would give a ratio of 1 instead of 16 to 9.
    m_Screen.m_nLayoutWidth = m_Screen.m_nWidth * m_Screen.m_nLayoutHeight / m_Screen.m_nHeight;
}

void CDraw2D::Advance(float seconds)
{
    if (m_Video)
        m_Video->time += seconds;
}

const CDraw2D::TTexture* CDraw2D::GetTexture(int texture) const
{
    // Handles start at 1, so handle 1 is element 0, and 0 or a negative number gives null.
    return texture >= 1 && texture <= std::ssize(m_Textures) ? &m_Textures[texture - 1] : nullptr;
}

int CDraw2D::FindTexture(std::string_view name) const
{
    const int* handle = FindIn(m_Handles, name);
    // The name stays in the table after the last reference is gone, so finding it isn't enough.
    return handle && GetTexture(*handle)->references > 0 ? *handle : NoHandle;
}

int CDraw2D::GetLoadedTextureCount() const
{
    return static_cast<int>(std::ranges::count_if(m_Textures, [](const TTexture& t) { return t.references > 0; }));
}

int CDraw2D::LoadTexture(const char* name, int, int)
{
    // The asset is checked first, so a missing one uses up no handle.
    const TTextureAsset& asset = m_Assets.Texture(ViewOf(name));
    if (asset.missing)
        return NoHandle;

    // A new name takes the next number, 4 when three are known, and a known name gets its old one.
    // The number must equal the size of m_Textures after the push, or GetTexture would find
    // another texture.
    const auto [entry, isNew] = m_Handles.try_emplace(name, static_cast<int>(m_Textures.size()) + 1);
    if (isNew)
        m_Textures.push_back({name, &asset});
    ++m_Textures[entry->second - 1].references;
    return entry->second;
}

void CDraw2D::FreeTexture(int texture)
{
    // A null name means an unknown handle or no references left, so surplus calls can't take the
    // count below 0.
    if (GetTextureName(texture))
        --m_Textures[texture - 1].references;
}

const char* CDraw2D::GetTextureName(int texture)
{
    const TTexture* known = GetTexture(texture);
    return known && known->references > 0 ? known->name.c_str() : nullptr;
}

void CDraw2D::Flush(EDrawPass pass)
{
    // Any pass other than Scene counts as the overlay.
    m_Lists.steps.push_back(pass == EDrawPass::Scene ? EFrameStep::FlushSceneSprites : EFrameStep::FlushOverlaySprites);
}

const XMat4& CDraw2D::Slot14(EMatrix which)
{
    return which == EMatrix::View ? m_Camera.m_mView : m_Camera.m_mViewProjection;
}

void CDraw2D::DrawSprite(int texture, float x, float y, float width, float height, uint32_t color, float rotation,
                         TSpriteFlags flags, float u0, float v0, float u1, float v1, float depth, float rhw,
                         const uint32_t* rightColor)
{
    const TTextureRect rect{u0, v0, u1, v1};
    m_Lists.sprites.push_back(
        {texture, x, y, width, height, color, rightColor ? *rightColor : color, rotation, flags, rect, depth, rhw});
}

void CDraw2D::DrawSpriteEx(int texture, float x, float y, float width, float height, uint32_t color, float rotation,
                           TSpriteFlags flags, float u0, float v0, float u1, float v1, float depth, float rhw,
                           const uint32_t* rightColor)
{
    // Relies on DrawSprite having added its sprite at the end of the list.
    DrawSprite(texture, x, y, width, height, color, rotation, flags, u0, v0, u1, v1, depth, rhw, rightColor);
    m_Lists.sprites.back().stretched = true;
}

void CDraw2D::DrawBillboard(int texture, const XVec3& position, float width, float height, uint32_t color,
                            float rotation, EBillboardMode mode, float u0, float v0, float u1, float v1)
{
    m_Lists.billboards.push_back({texture, position, width, height, color, rotation, mode, {u0, v0, u1, v1}});
}

void CDraw2D::DrawLine(const XVec3& start, const XVec3& end, uint32_t color)
{
    m_Lists.lines.push_back({start, end, color});
}

void CDraw2D::DrawBox(const XBBox& box, uint32_t color, const XMat4* transform, int)
{
    m_Lists.boxes.push_back({box, color, transform ? *transform : XMat4_Indentity});
}

void CDraw2D::DrawText3D(const XVec3& position, float radius, uint32_t color)
{
    m_Lists.spheres.push_back({position, radius, color});
}

void CDraw2D::CaptureFrame(const char*, bool forSavedGame, int)
{
    ++(forSavedGame ? m_Requests.savePictures : m_Requests.screenshots);
    // The sprites before this index were drawn before the capture, and later ones don't belong in
    // the picture.
    m_Requests.spritesInPicture = m_Lists.sprites.size();
}

void CDraw2D::OpenVideo(const TShortText& picture, const TShortText& sound)
{
    m_Video = TVideo{picture.c_str(), sound.c_str()};
}

void CDraw2D::CloseVideo()
{
    // The video is gone before the callback runs, so code that it calls finds none open.
    m_Video.reset();
    if (m_OnVideoClosed)
        m_OnVideoClosed();
}

bool CDraw2D::DrawVideoFrame(float* time)
{
    if (!m_Video)
        return false;
    // The step is recorded on the final call too. At 2.9 seconds the result is true and at 3 it is
    // false, yet the video stays open until CloseVideo.
    m_Lists.steps.push_back(EFrameStep::VideoFrame);
    *time = m_Video->time;
    return m_Video->time < VideoLength;
}

} // namespace host
