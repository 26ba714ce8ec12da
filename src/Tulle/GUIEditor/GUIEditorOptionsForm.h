#pragma once

#include "Tulle/Dialogs/BaseDialog.h"

class CCheckBox;

/// The form editor's options: whether the grid is used and drawn, and its step. The dialog's layout is read from
/// "editor/CGUIEditorOptionsForm.cff"; the settings are the desk top's state bits and the grid step, changed by OK
/// only. Closing it destroys it.
class CGUIEditorOptionsForm : public CBaseDialog
{
    REFLECTED_CLASS(CGUIEditorOptionsForm, CBaseDialog);

    /// Then reads the layout, finds its controls, shows the settings and binds the buttons; the reader's code, or -1
    /// for a control that the layout lacks.
    int InitInstance() override;

    /// Takes the settings from the controls and closes. A step below 1 keeps the old one. `Handled`.
    THandlerResult btOkOnMouseClick(CMouseEvent* event);
    /// Closes, the settings as they were. `Handled`.
    THandlerResult btCancelOnMouseClick(CMouseEvent* event);
    /// Nothing: a check box counts only when OK is pressed.
    void CheckBox1OnCheckChanged(CBaseControl* box);

    TWeakRef<CBaseControl> pBottom;
    TWeakRef<CBaseControl> btOk;
    TWeakRef<CBaseControl> btCancel;
    TWeakRef<CCheckBox> CheckBox1; ///< The grid.
    TWeakRef<CBaseControl> Edit1;  ///< Its text is the step.
    TWeakRef<CCheckBox> CheckBox2; ///< The grid drawn.
};
