/*
 * Gives the executable's module handle and raises a breakpoint only under a debugger.
 */
#include "shared/platform/Process.h"

#include <windows.h>

namespace platform
{

void* GetProgramModule()
{
    return GetModuleHandleA(nullptr);
}

void BreakIfDebugged()
{
    if (IsDebuggerPresent())
        DebugBreak();
}

} // namespace platform
