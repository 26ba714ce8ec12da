// The library's entry point on Windows. Nothing is set up at load: all of that waits for the engine's tables.

#ifdef _WIN32

#include <cstdint>

/// Succeeds for every reason: attaching and detaching processes and threads alike.
extern "C" int __stdcall DllMain(void* /*module*/, uint32_t /*reason*/, void* /*reserved*/)
{
    return 1;
}

#endif
