/*
 * Implements the window-system interface on Win32: pointer, cursors, clipboard, global memory
 * blocks and a question box. Callers reach the single stateless object through
 * GetNativeWindowSystem(), and its methods mostly cast the portable handles and forward to one
 * Windows call. Cursor questions go through a temporary CCursorBitmaps, which holds the bitmap
 * copies just long enough to answer. Clipboard access has to be bracketed by OpenClipboard() and
 * CloseClipboard(), and a locked block by LockBlock() and UnlockBlock().
 */
#include "shared/platform/WindowSystem.h"

#include <windows.h>

namespace platform
{
namespace
{

/// A cursor's colours come without their alpha byte.
constexpr uint32_t ColourBits = 0x00FFFFFF;

HWND Native(THWindow window)
{
    return reinterpret_cast<HWND>(window);
}

HCURSOR Native(THCursor cursor)
{
    return reinterpret_cast<HCURSOR>(cursor);
}

THCursor Wrap(HCURSOR cursor)
{
    return reinterpret_cast<THCursor>(cursor);
}

/// The copies of a cursor's bitmaps that Windows makes for whoever asks about it.
class CCursorBitmaps
{
public:
    explicit CCursorBitmaps(THCursor cursor) : m_bValid(GetIconInfo(Native(cursor), &m_Info)) {}
    // A copy would delete the same two bitmaps a second time.
    CCursorBitmaps(const CCursorBitmaps&) = delete;
    CCursorBitmaps& operator=(const CCursorBitmaps&) = delete;

    // GetIconInfo leaves both bitmaps to the caller. A handle can be null here, after a failed
    // query or for a monochrome cursor's colour, and DeleteObject then merely reports failure.
    ~CCursorBitmaps()
    {
        DeleteObject(m_Info.hbmColor);
        DeleteObject(m_Info.hbmMask);
    }

    std::optional<TCursorShape> GetShape() const
    {
        // The size comes from the mask because a monochrome cursor has no colour bitmap. Its 32 by
        // 64 mask describes a 32 by 32 cursor.
        BITMAP mask{};
        if (!m_bValid || !GetObjectA(m_Info.hbmMask, sizeof mask, &mask))
            return std::nullopt;

        // A monochrome cursor keeps two masks, one above the other.
        return TCursorShape{mask.bmWidth,
                            m_Info.hbmColor ? mask.bmHeight : mask.bmHeight / 2,
                            {static_cast<int32_t>(m_Info.xHotspot), static_cast<int32_t>(m_Info.yHotspot)}};
    }

    // Fills the span row by row from the colour bitmap. It fails for a monochrome cursor and for a
    // span with fewer than width times height entries, 1024 for a 32 by 32 cursor.
    bool ReadPixels(std::span<uint32_t> pixels) const
    {
        const std::optional<TCursorShape> shape = GetShape();
        if (!shape || !m_Info.hbmColor || pixels.size() < static_cast<size_t>(shape->width * shape->height))
            return false;

        // The negative height asks for the top row first; a positive one would deliver the image
        // upside down. At 32 bits a pixel the rows need no padding, so they follow each other
        // directly in the span.
        BITMAPINFO topDown{{.biSize = sizeof(BITMAPINFOHEADER),
                            .biWidth = shape->width,
                            .biHeight = -shape->height,
                            .biPlanes = 1,
                            .biBitCount = 32,
                            .biCompression = BI_RGB}};
        const HDC context = CreateCompatibleDC(nullptr);
        const int rows = GetDIBits(context, m_Info.hbmColor, 0, shape->height, pixels.data(), &topDown, DIB_RGB_COLORS);
        DeleteDC(context);

        // Clears the top byte across the whole span, including entries beyond the image.
        for (uint32_t& pixel : pixels)
            pixel &= ColourBits;
        return rows > 0;
    }

private:
    // Must stay declared before m_bValid: members are initialised in this order, and GetIconInfo
    // fills this one while m_bValid is being set. The other way round, the braces would wipe the
    // bitmap handles.
    ICONINFO m_Info{};
    bool m_bValid;
};

class CWin32WindowSystem final : public IWindowSystem
{
    // Converts from screen to client coordinates, so a pointer left of or above the client area
    // gives negative values.
    TPointerPosition GetPointerPosition(THWindow window) override
    {
        POINT point{};
        GetCursorPos(&point);
        ScreenToClient(Native(window), &point);
        return {point.x, point.y};
    }

    void SetPointerPosition(THWindow window, TPointerPosition position) override
    {
        POINT point{position.x, position.y};
        // The pointer is shared by the whole desktop, so it moves only while this window is in the
        // foreground.
        if (GetForegroundWindow() == Native(window) && ClientToScreen(Native(window), &point))
            SetCursorPos(point.x, point.y);
    }

    THCursor LoadCursorFile(const char* path) override { return Wrap(LoadCursorFromFileA(path)); }
    void FreeCursor(THCursor cursor) override { DestroyIcon(Native(cursor)); }
    THCursor GetArrowCursor() override { return Wrap(LoadCursorA(nullptr, IDC_ARROW)); }
    THCursor GetCurrentCursor() override { return Wrap(GetCursor()); }
    void SetCurrentCursor(THCursor cursor) override { SetCursor(Native(cursor)); }
    std::optional<TCursorShape> GetCursorShape(THCursor cursor) override { return CCursorBitmaps(cursor).GetShape(); }
    bool ReadCursorPixels(THCursor cursor, std::span<uint32_t> pixels) override
    {
        return CCursorBitmaps(cursor).ReadPixels(pixels);
    }
    // Returns the new display count, not a success flag. Windows shows the cursor while the count
    // is at least 0, so each hide needs a matching show.
    int32_t CountCursorDisplay(bool show) override { return ShowCursor(show); }

    // An empty result means the query failed, which is different from a hidden cursor.
    std::optional<bool> IsCursorShowing() override
    {
        CURSORINFO state{.cbSize = sizeof state};
        return GetCursorInfo(&state) ? std::optional((state.flags & CURSOR_SHOWING) != 0) : std::nullopt;
    }

    bool OpenClipboard() override { return ::OpenClipboard(nullptr); }
    void CloseClipboard() override { ::CloseClipboard(); }
    void ClearClipboard() override { EmptyClipboard(); }
    THBlock GetClipboardBlock(uint32_t format) override { return static_cast<THBlock>(GetClipboardData(format)); }
    // After success the block belongs to the system and the caller must not free it; after failure
    // it is still the caller's.
    bool SetClipboardBlock(uint32_t format, THBlock block) override { return SetClipboardData(format, block); }
    uint32_t RegisterFormat(const char* name) override { return RegisterClipboardFormatA(name); }
    int32_t CountFormats() override { return CountClipboardFormats(); }
    bool IsFormatAvailable(uint32_t format) override { return IsClipboardFormatAvailable(format); }

    // Gives the first listed format that the clipboard holds, 0 when the clipboard is empty and -1
    // when it holds none of them. The cast is there because the Windows parameter isn't const.
    int32_t GetPriorityFormat(std::span<const uint32_t> formats) override
    {
        return GetPriorityClipboardFormat(const_cast<UINT*>(formats.data()), static_cast<int>(formats.size()));
    }

    THBlock AllocBlock(size_t size) override { return static_cast<THBlock>(GlobalAlloc(GMEM_DDESHARE, size)); }
    void FreeBlock(THBlock block) override { GlobalFree(block); }
    void UnlockBlock(THBlock block) override { GlobalUnlock(block); }

    std::span<std::byte> LockBlock(THBlock block) override
    {
        auto* bytes = static_cast<std::byte*>(GlobalLock(block));
        // The size is that of the allocation, which can exceed the size requested. A failed lock
        // gives an empty span.
        return {bytes, bytes ? GlobalSize(block) : 0};
    }

    EBoxAnswer Ask(const char* title, const char* text) override
    {
        const int answer = MessageBoxA(nullptr, text, title, MB_YESNOCANCEL);
        // Everything but Yes and No counts as Cancel, including a box that could not be shown.
        return answer == IDYES ? EBoxAnswer::Yes : answer == IDNO ? EBoxAnswer::No : EBoxAnswer::Cancel;
    }
};

constinit CWin32WindowSystem g_Win32;

} // namespace

IWindowSystem& GetNativeWindowSystem()
{
    return g_Win32;
}

/// A procedure for a window that owns the clipboard: closing it ends the message loop.
LRESULT CALLBACK ClipBoardMessageProc(HWND, UINT message, WPARAM, LPARAM)
{
    if (message != WM_CLOSE)
        return 0;
    PostQuitMessage(0);
    return 1;
}

} // namespace platform
