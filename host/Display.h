#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace host
{

class CEngine;

constexpr bool IsScreenSide(int pixels)
{
    return pixels > 0 && pixels <= 8192;
}

struct TDisplaySettings
{
    int width = 1024;
    int height = 768;
    /// Draw off-screen even where there is a screen.
    bool headless = false;
};

/// Shows what the engine holds at the end of a frame: the level's blocks (`CGeometry`, coloured by surface, with the
/// sky wherever no block is), the frame's lists and the camera. The world is drawn only in a frame that has the step
/// `RenderScene`.
class IDisplay
{
public:
    virtual ~IDisplay() = default;

    /// False when it draws off-screen.
    virtual bool HasWindow() const = 0;
    /// Hands the window's keys, mouse and pointer to the engine, and appends what was typed as ANSI text, control
    /// characters such as backspace and return included. False once the window has been closed.
    virtual bool PumpEvents(std::string& typed) = 0;
    /// Draws the latest frame and shows it in the window.
    virtual void Present() = 0;
    /// Draws the latest frame and writes it, in one write, as a PNG, or as a TGA for a file of that extension. Any
    /// number of frames may have gone undrawn before it.
    virtual bool WritePicture(const std::filesystem::path& file) = 0;
    /// Draws the latest frame and gives its bytes as a file of the picture, a TGA or a PNG; none when it could not.
    virtual std::optional<std::string> EncodePicture(bool tga) = 0;
};

/// Opens a window, or failing that an off-screen surface; null, with the reason, when neither can be had. It exists
/// only in a build with `ARDEX_DISPLAY`. The engine outlives the display.
std::unique_ptr<IDisplay> OpenDisplay(CEngine& engine, const TDisplaySettings& settings, std::string& error);

} // namespace host
