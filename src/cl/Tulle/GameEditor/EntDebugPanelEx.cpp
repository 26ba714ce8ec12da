/*
 * An entity debug panel that is freed when closed and sets the `cl_show_ui_editor` variable to 0
 * on the way.
 */
#include "cl/Tulle/GameEditor/EntDebugPanelEx.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/sys/Cvars.h"

void CEntDebugPanelEx::Register()
{
    RegisterClass<CEntDebugPanelEx>();
}

int CEntDebugPanelEx::InitInstance()
{
    // Any non-zero result is a failure and is passed on, with the close action left alone.
    if (const int result = CEntDebugPanel::InitInstance())
        return result;
    // Set after the parent's setup, so this value is the one that stands.
    close_action = TBaseFormCloseAction::Free;
    return 0;
}

int CEntDebugPanelEx::CloseHandler()
{
    if (cl_show_ui_editor)
        cl_show_ui_editor->m_nValue = 0;
    return CBaseForm::CloseHandler();
}
