#include "Tulle/Sys/Imports.h"

#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/DefaultHandlers.h"

constinit TGUIImports g_GUIImports;

namespace
{

/// Runs at load: the game's menus are read, and may report, before the toolkit starts.
[[maybe_unused]] const int nHack = nHackFunc();

} // namespace

TGUIImports* Get_TulleImports()
{
    return &g_GUIImports;
}
