#pragma once

#include "shared/platform/WindowSystem.h"

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace host
{

class CFiles;
class COutput;

/// A desktop in memory, which a window, a script or a test drives: a pointer, cursors, a clipboard, message boxes.
class CWindowSystem final : public IWindowSystem
{
public:
    CWindowSystem(const CFiles& files, COutput& output);

    void SetClipboardText(std::string_view text);
    /// Empty when the clipboard holds no text.
    std::string GetClipboardText() const;
    /// The file of the current cursor; empty for the arrow.
    std::string GetCursorFile() const;
    size_t GetBlockCount() const { return m_Blocks.size(); }

    platform::TPointerPosition GetPointerPosition(platform::THWindow) override { return m_Pointer; }
    void SetPointerPosition(platform::THWindow, platform::TPointerPosition position) override { m_Pointer = position; }
    platform::THCursor LoadCursorFile(const char* path) override;
    void FreeCursor(platform::THCursor cursor) override;
    platform::THCursor GetArrowCursor() override;
    platform::THCursor GetCurrentCursor() override { return m_hCursor; }
    void SetCurrentCursor(platform::THCursor cursor) override { m_hCursor = cursor; }
    std::optional<platform::TCursorShape> GetCursorShape(platform::THCursor cursor) override;
    bool ReadCursorPixels(platform::THCursor cursor, std::span<uint32_t> pixels) override;
    int32_t CountCursorDisplay(bool show) override { return m_nCursorDisplay += show ? 1 : -1; }
    std::optional<bool> IsCursorShowing() override { return m_nCursorDisplay >= 0; }
    bool OpenClipboard() override { return m_bClipboardOpen = true; }
    void CloseClipboard() override { m_bClipboardOpen = false; }
    void ClearClipboard() override;
    platform::THBlock GetClipboardBlock(uint32_t format) override;
    bool SetClipboardBlock(uint32_t format, platform::THBlock block) override;
    uint32_t RegisterFormat(const char* name) override;
    int32_t CountFormats() override { return static_cast<int32_t>(m_Clipboard.size()); }
    bool IsFormatAvailable(uint32_t format) override { return m_Clipboard.contains(format); }
    int32_t GetPriorityFormat(std::span<const uint32_t> formats) override;
    platform::THBlock AllocBlock(size_t size) override;
    void FreeBlock(platform::THBlock block) override;
    std::span<std::byte> LockBlock(platform::THBlock block) override;
    void UnlockBlock(platform::THBlock) override { --m_nLocks; }
    /// Gives the next of `m_Answers`. With none left the box was not expected: it is reported, and put to the person
    /// at the screen or else answered Yes.
    platform::EBoxAnswer Ask(const char* title, const char* text) override;

    platform::TPointerPosition m_Pointer;
    std::deque<platform::EBoxAnswer> m_Answers;
    std::vector<std::string> m_Questions; ///< "title: text"
    std::function<platform::EBoxAnswer(const char* title, const char* text)> m_AskPerson;
    int m_nLocks = 0;

private:
    const CFiles& m_Files;
    COutput& m_Output;
    /// A handle is the address of its element. A cursor is the name of its file; the first is the arrow.
    std::list<std::string> m_Cursors{""};
    std::list<std::string> m_Blocks;
    platform::THCursor m_hCursor;
    int32_t m_nCursorDisplay = 0;
    std::map<uint32_t, platform::THBlock> m_Clipboard;
    std::map<std::string, uint32_t> m_Formats;
    bool m_bClipboardOpen = false;
};

} // namespace host
