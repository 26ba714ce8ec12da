#include "shared/platform/Process.h"

#include <csignal>

namespace platform
{

void* GetProgramModule()
{
    return nullptr;
}

void BreakIfDebugged()
{
    // A debugger sees even a signal that the program ignores.
    const auto previous = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, previous);
}

} // namespace platform
