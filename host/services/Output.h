#pragma once

#include "shared/engine/Log.h"

#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

struct CExportedAPI_Client;

namespace host
{

/// Everything that is printed: console lines, warnings and errors, and the log.
class COutput final : public IArdexLog
{
public:
    /// A console line; one that begins with "[Warning]" is a problem too.
    void Print(std::string line);
    /// A warning or an error, which is a console line as well.
    void Report(std::string line);
    void Printf(ELogChannel channel, const char* format, ...) override;

    /// Whether a console line holds the text.
    bool HasPrinted(std::string_view text) const;
    void ClearHistory();

    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Problems;
    std::vector<std::string> m_Log;
    /// Shown under the open console.
    std::vector<std::string> m_StatusLines;
    /// Hear every console line: the module's console while there is one, and whoever is set here.
    const CExportedAPI_Client* m_pClient = nullptr;
    std::function<void(const std::string& line)> m_Echo;
};

/// The text of a C format.
std::string FormatC(const char* format, va_list args);

} // namespace host
