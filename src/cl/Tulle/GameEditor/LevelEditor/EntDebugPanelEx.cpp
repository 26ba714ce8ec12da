/*
 * Reuses the debug panel's setup unchanged, then replaces its close action, so the base
 * InitInstance has to run first because it sets Hide.
 */
#include "cl/Tulle/GameEditor/LevelEditor/EntDebugPanelEx.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"

void CEntDebugPanelEx::Register()
{
    RegisterClass<CEntDebugPanelEx>();
}

int CEntDebugPanelEx::InitInstance()
{
    if (const int result = CEntDebugPanel::InitInstance())
        return result;
    close_action = TBaseFormCloseAction::Free;
    return 0;
}

int CEntDebugPanelEx::CloseHandler()
{
    ShowGameDeskTop(false);
    return CBaseForm::CloseHandler();
}
