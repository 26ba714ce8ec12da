#pragma once

#include "cl/vid/screen/CLDrawToolz.h"

#include <memory>

struct XViewer;

/// Frames per second, measured anew about once a second.
class CFrameRateMeter
{
public:
    void CountFrame(float now);
    float GetRate() const { return m_fRate; }

private:
    int m_nFrames = 0;
    float m_fMeasuredAt = 0;
    float m_fRate = 0;
};

/// Composes each frame: the world and its effects, fades, HUD, menus, tools, statistics and the console.
class XCLScreen
{
public:
    XCLScreen();
    ~XCLScreen();

    void Update();
    /// The pass of the script debugger: only the GUI and the console.
    void LuaDebugUpdate();
    /// Flies the free camera with the mouse and W, A, S, D; H takes it back to the player.
    void DebugUpdateViewer(XViewer& viewer);

    /// Whether this frame needs a picture of the world: no form hides it, or a saved game wants one.
    bool IsWorldWanted() const;
    /// The id of the HUD slot that shows the frame rate.
    void SetFPSSlot(int slot) { m_nFPSSlot = slot; }

    bool m_bTakeScreenshot = false;  ///< A saved game's picture is asked for; the next Update takes it.
    bool m_bScreenshotTaken = false; ///< Stays set until the entity manager clears it.
    std::unique_ptr<XCLDrawToolz> m_pDrawToolz;

private:
    void CaptureRequestedScreenshot();
    /// The GUI pass: the forms, the tools' desktop and the pointer.
    void TulleUpdate();
    void DrawStatistic();
    void ShowFrameRateInHUD();

    bool m_bFirstUpdate = true;
    bool m_bFirstLuaDebugUpdate = true;
    CFrameRateMeter m_FrameRate;
    int m_nFPSSlot = -1;
    float m_fFreeCameraYaw = 0;
    float m_fFreeCameraPitch = 0;
};

inline constinit XCLScreen* xscreen = nullptr;
