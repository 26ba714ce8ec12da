#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebugAdvEditEx.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/Sys/Imports.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerForm.h"

#include <algorithm>
#include <limits>
#include <string>

namespace
{

/// Whether the character at the offset ends a line: a line feed, or a carriage return without one after it.
bool EndsLine(std::string_view text, size_t offset)
{
    const char c = text[offset];
    return c == '\n' || (c == '\r' && (offset + 1 >= text.size() || text[offset + 1] != '\n'));
}

/// Whether the character at the offset starts a new caret row, as the editor counts them.
bool EndsRow(char c)
{
    return c == '\n' || c == '\r';
}

/// Reads the whole file through the toolkit's file system; false when it cannot be opened, measured or read.
bool ReadWholeFile(const char* name, std::string& bytes)
{
    IFSWrapper* files = g_GUIImports.pFileSystem;
    if (!files)
        return false;
    const int handle = files->OpenFile(name, "rb");
    if (!IsHostHandle(handle))
        return false;
    const int length = files->Length(handle);
    bool isRead = length >= 0;
    if (isRead)
    {
        bytes.assign(static_cast<size_t>(length), '\0');
        int read = 0;
        isRead = length == 0 || (files->ReadFile(handle, bytes.data(), length, &read) && read == length);
    }
    files->CloseFile(handle);
    return isRead;
}

} // namespace

void CLuaDebugAdvEditEx::Register()
{
    RegisterClass<CLuaDebugAdvEditEx>(Palette::None, ClassFlag::Control);
}

CLuaDebugAdvEditEx::CLuaDebugAdvEditEx()
{
    state_flags.Set(EControlState::ReadOnly);
}

int CLuaDebugAdvEditEx::InitInstance()
{
    return CAdvEdit::InitInstance();
}

void CLuaDebugAdvEditEx::LoadFromFile(const char* name)
{
    if (!name)
        return;
    std::string bytes;
    if (!ReadWholeFile(name, bytes))
    {
        TulleConsolePrint("Failure to open file %s", name);
        text.text = "";
        return;
    }
    text.text = std::string_view(bytes).substr(0, bytes.find('\0'));
}

void CLuaDebugAdvEditEx::SetCurrentCodeLine(int line)
{
    m_nCurrentLine = line;
    UpdateSelection(0, OffsetOfLine(line));

    // A line beyond the text, as a command may name, scrolls to the last one.
    const int shown = std::clamp(line, 1, LineOfRow(std::numeric_limits<int>::max()));
    const int y = LineHeight * shown;
    const int top = top_left.y;
    const int height = size.y;
    if (y >= top && y < top + height)
        return;
    SetTopLeft({top_left.x, std::max(0, y - height / 2)});
    UpdateTopLeft();
}

int CLuaDebugAdvEditEx::LineOfRow(int row) const
{
    const std::string_view view = Text().View();
    int line = 1;
    for (size_t offset = 0; offset < view.size() && row > 0; ++offset)
    {
        if (EndsRow(view[offset]))
            --row;
        if (EndsLine(view, offset))
            ++line;
    }
    return line;
}

int CLuaDebugAdvEditEx::OffsetOfLine(int line) const
{
    const std::string_view view = Text().View();
    size_t offset = 0;
    for (; offset < view.size() && line > 1; ++offset)
    {
        if (EndsLine(view, offset))
            --line;
    }
    return static_cast<int>(offset);
}
