// The form editor's main form: saving and opening form scripts.

#include "Tulle/GUIEditor/GUIEditorMainForm.h"

#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/GUIEditor/EventsTreeView.h"
#include "Tulle/GUIEditor/FormScriptReader.h"
#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"
#include "Tulle/GUIEditor/GUIEditorSaveForm.h"
#include "Tulle/GUIManager.h"

namespace
{

enum EDialogCommand : int
{
    Ok = 0,
    Cancel = 1,
};

} // namespace

CEventsTreeView* CGUIEditorMainForm::GetEventsTree() const
{
    const CGUIEditorObjectInspectorForm* inspector = m_pInspector;
    return inspector ? inspector->GetEventsTree() : nullptr;
}

void CGUIEditorMainForm::MainMenuFileSaveScriptMenuItemClick(CMouseEvent*)
{
    const TControlWatch self(this);
    if (CGUIEditorSaveForm* earlier = m_pSaveDialog)
    {
        m_pSaveDialog = nullptr;
        if (g_pGUIManager)
            g_pGUIManager->DestroyControl(earlier);
        if (self.Lost())
            return;
    }
    CEventsTreeView* events = GetEventsTree();
    CGUIEditorSaveForm* dialog =
        ShowSaveDialog(*this, events, events ? &events->GetEventsInfo() : nullptr, m_ScriptName.c_str());
    m_pSaveDialog = dialog;
}

void CGUIEditorMainForm::MainMenuFileOpenScriptMenuItemClick(CMouseEvent*)
{
    if (m_pOpenDialog)
        return;
    const TControlWatch self(this);
    COpenFileDialog* dialog = ShowOpenScriptDialog(*this);
    if (self.Lost() || !dialog)
        return;
    m_pOpenDialog = dialog;
    dialog->Bind<EV_DIALOG_NOTIFICATION, &CGUIEditorMainForm::OnOpenDialogCommand>(this, "OnOpenDialogCommand");
}

void CGUIEditorMainForm::OnOpenDialogCommand(CBaseDialog*, int command)
{
    switch (command)
    {
    case Cancel:
        if (COpenFileDialog* dialog = m_pOpenDialog)
            dialog->CloseWindow();
        break;
    case Ok:
        (void)OpenScriptClick(nullptr);
        break;
    default:
        break;
    }
}

int CGUIEditorMainForm::OpenScriptClick(CMouseEvent*)
{
    CEventsTreeView* events = GetEventsTree();
    if (!events)
        return -1;
    TOpenScriptTarget target{.m_pSurface = this, .m_pEvents = &events->GetEventsInfo(), .m_pScriptName = &m_ScriptName};
    if (!m_bMerge)
        target.m_ClearDesign = [this] { ClearDesign(); };
    return OpenScriptFromDialog(m_pOpenDialog, target);
}
