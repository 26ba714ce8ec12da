#pragma once

#include "Tulle/Forms/MainForm.h"

class CToolBar;
class CToolBarToolButton;

/// A main form that fills its parent, paints only its children, and carries a tool bar of three buttons at its top;
/// the third asks the desk top to show or hide the level editor.
class CGameEditorMainForm : public CMainForm
{
    REFLECTED_CLASS(CGameEditorMainForm, CMainForm);

    /// Aligned client, without border, header or content.
    CGameEditorMainForm();

    /// Then the tool bar and its buttons, which become parts of a tool window; -1 without a tool bar, else the base's
    /// result.
    int InitInstance() override;

    /// The third button toggles the level editor. `Handled`.
    THandlerResult HandleToolButtonClick(CToolBarToolButton* button, CMouseEvent* event);
    /// Marks the control as a part of a tool window.
    void BroadCastHandler(CBaseControl* control);

    TWeakRef<CToolBar> m_pToolBar;
};
