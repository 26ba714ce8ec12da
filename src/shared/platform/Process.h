#pragma once

namespace platform
{

/// The handle of the program that loaded this library; null where the system has no such thing.
void* GetProgramModule();

/// Stops in the debugger if one is attached, and otherwise does nothing.
void BreakIfDebugged();

} // namespace platform
