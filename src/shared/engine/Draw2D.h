#pragma once

#include "shared/engine/Types.h"
#include "shared/system/Flags.h"

#include <cstdint>

struct XBBox;
struct XMat4;
struct XVec3;

enum class ESpriteFlag : uint32_t
{
    Unfiltered = 0x1,
    Pixels = 0x2,  ///< position and size are in pixels, not in layout units
    Thermal = 0x8, ///< drawn into the heat haze
};
using TSpriteFlags = TFlags<ESpriteFlag>;

/// How the toolkit and the debug text draw: pixel for pixel.
constexpr TSpriteFlags PixelSprite = TSpriteFlags(ESpriteFlag::Unfiltered) | ESpriteFlag::Pixels;

enum class EBillboardMode : int32_t
{
    Plain = 0,
    Animated = 4, ///< `u0` is the phase of the texture's animation, 0 to 1
    Thermal = 8,  ///< drawn into the heat haze
};

enum class EMatrix : int32_t
{
    ViewProjection = 0,
    View = 1,
};

/// The two moments at which queued drawing goes to the screen.
enum class EDrawPass : int32_t
{
    Scene = 0,   ///< before the post effects
    Overlay = 1, ///< after them
};

/// The screen, and the renderer's counters of the last frame.
struct TScreenInfo
{
    uint32_t m_nLeading[2] = {};
    uint32_t m_nWidth = 0; ///< pixels
    uint32_t m_nHeight = 0;
    uint32_t m_nLayoutWidth = 0; ///< layout units; the band of 640 lies centred in it
    uint32_t m_nLayoutHeight = 0;
    int32_t m_nUnused24 = 0;
    int32_t m_nTexturedFaces = 0; ///< "ntf"
    int32_t m_nUnused32 = 0;
    int32_t m_nLitFaces = 0; ///< "nlf"
    int32_t m_nUnused40[5] = {};
    int32_t m_nVisibleRooms = 0;      ///< "nvr"
    int32_t m_nVisibleRoomModels = 0; ///< "nvrm"
    int32_t m_nUnused68[2] = {};
    int32_t m_nVisibleModels = 0;   ///< "nvm"
    int32_t m_nParticleBatches = 0; ///< "npb"
    int32_t m_nLevelFaces = 0;      ///< "pws faces"; 0 when the level's figures are not supplied
    int32_t m_nLevelTextureVerts = 0;
    int32_t m_nLevelTextureStreams = 0;
    int32_t m_nLevelLightVerts = 0;
    int32_t m_nLevelLightStreams = 0;
};
static_assert(sizeof(TScreenInfo) == 104);

struct TVideoMode
{
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nRefreshRate = 0;
    int32_t m_nFormat = 0;
    int32_t m_nBitsPerPixel = 0;
};

/// The device, textures, sprites, debug shapes and video. What is drawn lasts one frame. Colours are ARGB.
class IArdexDraw2D
{
public:
    /// Counted: every load needs its `FreeTexture`. Never 0; `NoHandle` on failure.
    virtual int LoadTexture(const char* name, int flags = 0, int level = -1) = 0;
    /// Ignores `NoHandle`.
    virtual void FreeTexture(int texture) = 0;
    /// The name it was loaded by; null for an unknown handle.
    virtual const char* GetTextureName(int texture) = 0;

    /// The screen in pixels and in layout units, and the last frame's counts.
    virtual void GetScreenInfo(TScreenInfo* info) = 0;
    /// The modes that the display offers; the menu filters and sorts them itself.
    virtual int GetVideoModeCount() = 0;
    virtual const TVideoMode& GetVideoMode(int index) = 0;
    /// Takes up a changed gamma.
    virtual void ApplyVideoSettings() = 0;
    /// Takes up a changed resolution or texture quality.
    virtual void ResetDevice() = 0;

    /// Open and close a frame's drawing; everything drawn in between shows on that frame.
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    /// Prepares the frame for a picture of the world.
    virtual void Slot26(int flags) = 0;
    /// Selects what is drawn to; -1 is the screen.
    virtual void Slot36(int target) = 0;
    /// Sends off the queued sprites.
    virtual void Flush(EDrawPass pass) = 0;
    /// The camera's matrix, for row vectors: left-handed, depth from 0 to 1.
    virtual const XMat4& Slot14(EMatrix which) = 0;

    /// A rectangle placed by its centre, in layout units unless the flags say otherwise. The rotation is in radians.
    /// With `rightColor` the colour runs from left to right. `NoHandle` draws no texture.
    virtual void DrawSprite(int texture, float x, float y, float width, float height, uint32_t color,
                            float rotation = 0, TSpriteFlags flags = {}, float u0 = 0, float v0 = 0, float u1 = 1,
                            float v1 = 1, float depth = 0, float rhw = 1, const uint32_t* rightColor = nullptr) = 0;
    /// The same for what belongs to the view: 640 by 480 units are stretched over the whole screen.
    virtual void DrawSpriteEx(int texture, float x, float y, float width, float height, uint32_t color,
                              float rotation = 0, TSpriteFlags flags = {}, float u0 = 0, float v0 = 0, float u1 = 1,
                              float v1 = 1, float depth = 0, float rhw = 1, const uint32_t* rightColor = nullptr) = 0;
    /// A sprite in the world that faces the camera. The rotation is in degrees.
    virtual void DrawBillboard(int texture, const XVec3& position, float width, float height, uint32_t color,
                               float rotation = 0, EBillboardMode mode = EBillboardMode::Plain, float u0 = 0,
                               float v0 = 0, float u1 = 1, float v1 = 1) = 0;

    /// Lines and boxes in the world for this frame, for the developer's views.
    virtual void DrawLine(const XVec3& start, const XVec3& end, uint32_t color) = 0;
    virtual void DrawBox(const XBBox& box, uint32_t color, const XMat4* transform = nullptr, int flags = 0) = 0;
    /// Draws no text: it marks a sphere in the world.
    virtual void DrawText3D(const XVec3& position, float radius, uint32_t color) = 0;

    /// Writes the screen to the user's folder.
    virtual void TakeScreenshot() = 0;
    /// Keeps the frame as the picture of the next saved game.
    virtual void CaptureFrame(const char* name, bool forSavedGame, int flags) = 0;
    /// Names the picture that stands behind the death screen.
    virtual void Slot13(const char* picture) = 0;

    /// Prepares the device for a video.
    virtual void Slot34() = 0;
    /// Starts a video from its picture and sound files; `DrawVideoFrame` then shows it.
    virtual void OpenVideo(const TShortText& picture, const TShortText& sound) = 0;
    /// Draws the current frame and gives its time in seconds. False once the video is over.
    virtual bool DrawVideoFrame(float* time) = 0;
    /// Ends a video, also one that is not over.
    virtual void CloseVideo() = 0;

    TScreenInfo GetScreenInfo()
    {
        TScreenInfo info;
        GetScreenInfo(&info);
        return info;
    }
    const XMat4& GetViewProjection() { return Slot14(EMatrix::ViewProjection); }
    const XMat4& GetViewMatrix() { return Slot14(EMatrix::View); }
    void PrepareWorldFrame() { Slot26(0); }
    void DrawToScreen() { Slot36(-1); }
    void SetDeathPicture(const char* picture) { Slot13(picture); }
    void PrepareVideo() { Slot34(); }

protected:
    ~IArdexDraw2D() = default;
};
