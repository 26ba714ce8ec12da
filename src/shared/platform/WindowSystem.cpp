/*
 * Hands out the window system in use: the engine's while one is set, otherwise the native one.
 */
#include "shared/platform/WindowSystem.h"

namespace platform
{
namespace
{

constinit IWindowSystem* g_pOffered = nullptr;

} // namespace

void UseWindowSystem(IWindowSystem* offered)
{
    g_pOffered = offered;
}

IWindowSystem& GetWindowSystem()
{
    return g_pOffered ? *g_pOffered : GetNativeWindowSystem();
}

} // namespace platform
