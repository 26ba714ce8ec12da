#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform
{

using THWindow = struct TWindowTag*;
using THCursor = struct TCursorTag*;

/// Memory that can be handed to the clipboard.
using THBlock = struct TBlockTag*;

/// The clipboard's format of plain, terminated ANSI text.
constexpr uint32_t ClipboardText = 1;

struct TPointerPosition
{
    int32_t x = 0;
    int32_t y = 0;
};

struct TCursorShape
{
    int32_t width = 0;
    int32_t height = 0;
    TPointerPosition hotSpot;
};

enum class EBoxAnswer
{
    Yes,
    No,
    Cancel
};

} // namespace platform

/// The pointer, cursors, the clipboard and message boxes. An engine may offer its own in the main table.
class IWindowSystem
{
public:
    /// In the window's client pixels; it may lie outside the window.
    virtual platform::TPointerPosition GetPointerPosition(platform::THWindow window) = 0;

    /// Does nothing unless the window is in front.
    virtual void SetPointerPosition(platform::THWindow window, platform::TPointerPosition position) = 0;

    /// Loads a .cur file from the disk; null on failure. Release it with `FreeCursor`.
    virtual platform::THCursor LoadCursorFile(const char* path) = 0;
    virtual void FreeCursor(platform::THCursor cursor) = 0;

    /// These two belong to the system and are never freed.
    virtual platform::THCursor GetArrowCursor() = 0;
    virtual platform::THCursor GetCurrentCursor() = 0;
    virtual void SetCurrentCursor(platform::THCursor cursor) = 0;

    virtual std::optional<platform::TCursorShape> GetCursorShape(platform::THCursor cursor) = 0;

    /// Fills width x height colours, 0x00RRGGBB, from the top row down. False for a cursor without colours.
    virtual bool ReadCursorPixels(platform::THCursor cursor, std::span<uint32_t> pixels) = 0;

    /// Counts the display counter up or down and returns it. The cursor shows while it is 0 or more.
    virtual int32_t CountCursorDisplay(bool show) = 0;
    virtual std::optional<bool> IsCursorShowing() = 0;

    /// Getting, setting and clearing need the clipboard open.
    virtual bool OpenClipboard() = 0;
    virtual void CloseClipboard() = 0;
    virtual void ClearClipboard() = 0;

    /// The block stays the clipboard's; null when there is none of that format.
    virtual platform::THBlock GetClipboardBlock(uint32_t format) = 0;

    /// On success the block becomes the clipboard's.
    virtual bool SetClipboardBlock(uint32_t format, platform::THBlock block) = 0;

    virtual uint32_t RegisterFormat(const char* name) = 0;
    virtual int32_t CountFormats() = 0;
    virtual bool IsFormatAvailable(uint32_t format) = 0;

    /// The first of the formats that the clipboard holds; 0 when it is empty, -1 when it holds only others.
    virtual int32_t GetPriorityFormat(std::span<const uint32_t> formats) = 0;

    /// Null on failure.
    virtual platform::THBlock AllocBlock(size_t size) = 0;
    virtual void FreeBlock(platform::THBlock block) = 0;

    /// The block's bytes until `UnlockBlock`; empty on failure.
    virtual std::span<std::byte> LockBlock(platform::THBlock block) = 0;
    virtual void UnlockBlock(platform::THBlock block) = 0;

    /// Shows a box with Yes, No and Cancel, and waits for the answer.
    virtual platform::EBoxAnswer Ask(const char* title, const char* text) = 0;

protected:
    ~IWindowSystem() = default;
};

namespace platform
{

/// Win32 on Windows. Elsewhere there is no pointer and no clipboard, and boxes go to the standard error stream.
IWindowSystem& GetNativeWindowSystem();

/// Takes the engine's window system, or with null goes back to the native one.
void UseWindowSystem(IWindowSystem* offered);

/// The one in use.
IWindowSystem& GetWindowSystem();

} // namespace platform
