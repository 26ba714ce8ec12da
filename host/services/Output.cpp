/*
 * Keeps separate histories of console lines, problems and the log. Report files a problem and then
 * goes through Print, so it also reaches the echo and the module's console, while Printf writes to
 * the log alone.
 */
#include "host/services/Output.h"

#include "shared/engine/ClientAPI.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <cstdio>

namespace host
{

void COutput::Print(std::string line)
{
    // The module words some of its warnings as plain console lines.
    if (line.starts_with("[Warning]"))
        m_Problems.push_back(line);
    if (m_Echo)
        m_Echo(line);
    if (m_pClient && m_pClient->pConsole)
        m_pClient->pConsole->Print(Str_MBCSToWideChar(line));
    // Moved last, as the echo and the console above still read it.
    m_Lines.push_back(std::move(line));
}

void COutput::Report(std::string line)
{
    m_Problems.push_back(line);
    Print(std::move(line));
}

void COutput::Printf(ELogChannel channel, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = FormatC(format, args);
    va_end(args);
    m_Log.push_back(channel == ELogChannel::Developer ? "developer: " + line : line);
}

bool COutput::HasPrinted(std::string_view text) const
{
    return std::ranges::any_of(m_Lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void COutput::ClearHistory()
{
    // The status lines and the two listeners stay.
    m_Lines.clear();
    m_Problems.clear();
    m_Log.clear();
}

std::string FormatC(const char* format, va_list args)
{
    // Longer text is cut to 4095 characters, which leaves room for the closing zero.
    char text[4096] = {};
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}

} // namespace host
