/*
 * Supplies the window system of a program that has only a terminal. One stateless object answers
 * every call at once with a null, empty, false or zero result, so callers take their usual failure
 * paths for cursors, clipboard and memory blocks. Questions are the exception: they are printed
 * and answered with Yes.
 */
#include "shared/platform/WindowSystem.h"

#include <cstdio>

namespace platform
{
namespace
{

/// POSIX has no windows of its own: unless the engine offers them, every request fails in its ordinary way.
class CTerminalOnly final : public IWindowSystem
{
    TPointerPosition GetPointerPosition(THWindow) override { return {}; }
    void SetPointerPosition(THWindow, TPointerPosition) override {}

    THCursor LoadCursorFile(const char*) override { return nullptr; }
    void FreeCursor(THCursor) override {}
    THCursor GetArrowCursor() override { return nullptr; }
    THCursor GetCurrentCursor() override { return nullptr; }
    void SetCurrentCursor(THCursor) override {}
    std::optional<TCursorShape> GetCursorShape(THCursor) override { return std::nullopt; }
    bool ReadCursorPixels(THCursor, std::span<uint32_t>) override { return false; }
    // The sign reads as ShowCursor's does, 0 or more for shown and negative for hidden, so a loop
    // that calls until the sign turns ends after one call.
    int32_t CountCursorDisplay(bool show) override { return show ? 0 : -1; }
    std::optional<bool> IsCursorShowing() override { return std::nullopt; }

    bool OpenClipboard() override { return false; }
    void CloseClipboard() override {}
    void ClearClipboard() override {}
    THBlock GetClipboardBlock(uint32_t) override { return nullptr; }
    bool SetClipboardBlock(uint32_t, THBlock) override { return false; }
    uint32_t RegisterFormat(const char*) override { return 0; }
    int32_t CountFormats() override { return 0; }
    bool IsFormatAvailable(uint32_t) override { return false; }
    // Windows too answers 0 for an empty clipboard; -1 would say that it holds other formats.
    int32_t GetPriorityFormat(std::span<const uint32_t>) override { return 0; }

    THBlock AllocBlock(size_t) override { return nullptr; }
    void FreeBlock(THBlock) override {}
    std::span<std::byte> LockBlock(THBlock) override { return {}; }
    void UnlockBlock(THBlock) override {}

    EBoxAnswer Ask(const char* title, const char* text) override
    {
        // Nobody is waited for, so the caller goes on as if the user had agreed. The text goes to
        // stderr, apart from the program's ordinary output.
        std::fprintf(stderr, "%s: %s\n", title, text);
        return EBoxAnswer::Yes;
    }
};

constinit CTerminalOnly g_TerminalOnly;

} // namespace

IWindowSystem& GetNativeWindowSystem()
{
    return g_TerminalOnly;
}

} // namespace platform
