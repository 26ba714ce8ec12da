#include "shared/platform/ConsoleWindow.h"

#include "shared/engine/ConsoleKeys.h"
#include "shared/system/Text.h"
#include "shared/templates/StaticString.h"

#include <algorithm>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

// The terminal does the editing, and hands over finished lines in UTF-8.

namespace platform
{
namespace
{

struct TTerminal
{
    IConsoleWindowOwner* m_pOwner = nullptr;
    CStaticString<1024> m_sLine;
    bool m_bInputEnded = false;
};

constinit TTerminal g_Terminal;

bool IsInputWaiting()
{
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    return g_Terminal.m_pOwner && !g_Terminal.m_bInputEnded && poll(&input, 1, 0) > 0;
}

/// True when the waiting input has completed a line.
bool ReadLine()
{
    while (IsInputWaiting())
    {
        char byte = 0;
        g_Terminal.m_bInputEnded = read(STDIN_FILENO, &byte, 1) != 1;
        if (g_Terminal.m_bInputEnded)
            return !g_Terminal.m_sLine.IsEmpty();
        if (byte == '\n')
            return true;
        if (byte != '\r')
            g_Terminal.m_sLine.Append(byte);
    }
    return false;
}

/// Control characters would be taken for editing keys, or by the terminal for commands.
template <class Char>
Char Printable(Char c)
{
    return static_cast<std::make_unsigned_t<Char>>(c) < ' ' ? ' ' : c;
}

} // namespace

bool OpenConsoleWindow(IConsoleWindowOwner& owner, THWindow)
{
    g_Terminal = {.m_pOwner = &owner};
    return true;
}

void CloseConsoleWindow()
{
    g_Terminal = {};
}

void AppendConsoleWindowLine(const char16_t* text)
{
    if (!g_Terminal.m_pOwner)
        return;
    char line[4096];
    const size_t length = WideToUtf8(line, text);
    std::transform(line, line + length, line, Printable<char>);
    std::puts(line);
    std::fflush(stdout);
}

// One line a call, since the console queues only a few between two frames.
void PumpConsoleWindow()
{
    if (!ReadLine())
        return;
    char16_t line[1024];
    const size_t length = Utf8ToWide(line, g_Terminal.m_sLine);
    g_Terminal.m_sLine.Clear();
    for (const char16_t code : std::span(line, length))
        g_Terminal.m_pOwner->OnWindowKey(Printable(code));
    g_Terminal.m_pOwner->OnWindowKey(static_cast<char16_t>(EConsoleKey::Enter));
}

bool IsModifierHeld(EModifierKey)
{
    return false;
}

} // namespace platform
