/*
 * Implements a 2D drawing interface by recording what it is asked to do. What belongs to a frame
 * goes into the TDrawLists passed in, which this class never clears, while requests to the device
 * only raise the counters in m_Requests. The assets, the lists and the camera are borrowed, so
 * they must outlive the object. An open video moves on only when Advance is called.
 */
#pragma once

#include "host/services/DrawLists.h"
#include "shared/engine/Draw2D.h"
#include "shared/xmath/Viewer.h"

#include <deque>
#include <functional>
#include <optional>

namespace host
{

/// Counts textures and records sprites and debug shapes.
class CDraw2D : public IArdexDraw2D
{
public:
    // In seconds, and the same for every video, whatever its name.
    static constexpr float VideoLength = 3;

    // A name that has been loaded at least once. It keeps its place even with no references.
    struct TTexture
    {
        std::string name;
        // Points into the assets, so the asset must stay where it is while this entry exists.
        const TTextureAsset* asset = nullptr;
        // Loads less frees. At 0 the texture counts as not loaded.
        int references = 0;
    };

    /// What was asked of the device, for a display to act on.
    struct TRequests
    {
        // Raised by TakeScreenshot, and by CaptureFrame unless the picture is for a saved game.
        int screenshots = 0;
        int savePictures = 0;
        size_t spritesInPicture = 0; ///< how many had been drawn when the latest picture was captured
        int videoSettings = 0;
        int deviceResets = 0;
        int videoPreparations = 0;
    };

    /// Videos have no pictures here, only a length.
    struct TVideo
    {
        std::string picture;
        std::string sound;
        // Seconds played so far, which may run past VideoLength.
        float time = 0;
    };

    // Fills the list of video modes and starts with a screen of 640 by 480.
    CDraw2D(CAssets& assets, TDrawLists& lists, const XViewer& camera);

    void SetScreenSize(int width, int height);
    // Affects only an open video and does nothing without one.
    void Advance(float seconds);
    /// A handle keeps its meaning when its last reference is gone. Null for one never given out.
    const TTexture* GetTexture(int texture) const;
    /// `NoHandle` unless the texture is loaded now.
    int FindTexture(std::string_view name) const;
    // Counts textures with references left, not the handles given out.
    int GetLoadedTextureCount() const;

    int LoadTexture(const char* name, int flags = 0, int level = -1) override;
    void FreeTexture(int texture) override;
    const char* GetTextureName(int texture) override;
    using IArdexDraw2D::GetScreenInfo;
    // Hands out a copy, so a caller must ask again after SetScreenSize.
    void GetScreenInfo(TScreenInfo* info) override { *info = m_Screen; }
    int GetVideoModeCount() override { return static_cast<int>(m_Modes.size()); }
    // Throws std::out_of_range for an index outside the list. A negative one is caught as well,
    // since the cast makes it huge.
    const TVideoMode& GetVideoMode(int index) override { return m_Modes.at(static_cast<size_t>(index)); }
    void ApplyVideoSettings() override { ++m_Requests.videoSettings; }
    void ResetDevice() override { ++m_Requests.deviceResets; }
    void BeginScene() override { m_Lists.steps.push_back(EFrameStep::BeginScene); }
    void EndScene() override { m_Lists.steps.push_back(EFrameStep::EndScene); }
    // The argument is ignored here and in the next method: what counts is the place of the call
    // among the frame's steps.
    void Slot26(int) override { m_Lists.steps.push_back(EFrameStep::PrepareWorld); }
    void Slot36(int) override { m_Lists.steps.push_back(EFrameStep::SelectTarget); }
    void Flush(EDrawPass pass) override;
    const XMat4& Slot14(EMatrix which) override;
    void DrawSprite(int texture, float x, float y, float width, float height, uint32_t color, float rotation,
                    TSpriteFlags flags, float u0, float v0, float u1, float v1, float depth, float rhw,
                    const uint32_t* rightColor) override;
    void DrawSpriteEx(int texture, float x, float y, float width, float height, uint32_t color, float rotation,
                      TSpriteFlags flags, float u0, float v0, float u1, float v1, float depth, float rhw,
                      const uint32_t* rightColor) override;
    void DrawBillboard(int texture, const XVec3& position, float width, float height, uint32_t color, float rotation,
                       EBillboardMode mode, float u0, float v0, float u1, float v1) override;
    void DrawLine(const XVec3& start, const XVec3& end, uint32_t color) override;
    void DrawBox(const XBBox& box, uint32_t color, const XMat4* transform, int flags) override;
    void DrawText3D(const XVec3& position, float radius, uint32_t color) override;
    void TakeScreenshot() override { ++m_Requests.screenshots; }
    void CaptureFrame(const char* name, bool forSavedGame, int flags) override;
    void Slot13(const char* picture) override { m_sDeathPicture = ViewOf(picture); }
    void Slot34() override { ++m_Requests.videoPreparations; }
    void OpenVideo(const TShortText& picture, const TShortText& sound) override;
    bool DrawVideoFrame(float* time) override;
    void CloseVideo() override;

    // Change it through SetScreenSize, which keeps the layout width in step with the screen's
    // proportions.
    TScreenInfo m_Screen;
    std::vector<TVideoMode> m_Modes;
    TRequests m_Requests;
    // Empty while no video is open. Opening another replaces it without calling m_OnVideoClosed.
    std::optional<TVideo> m_Video;
    /// Called as a video closes.
    std::function<void()> m_OnVideoClosed;
    std::string m_sDeathPicture;

private:
    CAssets& m_Assets;
    TDrawLists& m_Lists;
    const XViewer& m_Camera;
    // A deque leaves its elements in place as it grows at the end, so pointers from GetTexture and
    // GetTextureName survive later loads.
    std::deque<TTexture> m_Textures; ///< at the handle less one
    // Entries are never erased, which is how a name that was freed gets its old handle back.
    TNameMap<int> m_Handles;
};

} // namespace host
