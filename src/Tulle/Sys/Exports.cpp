#include "Tulle/Sys/Exports.h"

#include "Tulle/GUIShared/ClipBoard.h"
#include "Tulle/RendererWrapper/FontsCash.h"
#include "Tulle/RendererWrapper/ImagesList.h"
#include "Tulle/Sys/Imports.h"

namespace
{

void StartFontCache()
{
    g_pFontsCash = MakeUnique<CFontsCash>(EMemoryTag::Toolkit);
    g_pFontsCash->CasheFonts();
    g_GUIExports.pFontsCash = g_pFontsCash.get();
}

} // namespace

TGUIExports* Get_TulleExports()
{
    if (!g_pClipBoard)
        g_GUIExports.pClipBoard = g_pClipBoard = new (EMemoryTag::Toolkit) CWin32ClipBoard;
    if (!g_pFontsCash)
        StartFontCache();
    if (!g_pGUISharedImages)
        InitializeSharedImagesLib(g_pRendererWrapper);
    return &g_GUIExports;
}

void Release_TulleExports()
{
    FinalizeSharedImagesLib();
    g_pFontsCash.reset();
    delete g_pClipBoard;
    g_pClipBoard = nullptr;
    g_GUIExports = {};
}
