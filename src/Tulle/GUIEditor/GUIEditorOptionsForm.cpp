/*
 * Shows the design grid's settings in a dialog and writes them back when confirmed. InitInstance
 * loads the controls from the layout file, fills them from the desk top's flags and
 * g_guied_controls_align, and binds the handlers. The settings stay untouched while the dialog is
 * open: the OK handler stores the two flags and the step and closes, the Cancel handler only
 * closes.
 */
#include "Tulle/GUIEditor/GUIEditorOptionsForm.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/PropSystem/Reflection.h"

namespace
{

constexpr const char* LayoutFile = "editor/CGUIEditorOptionsForm.cff";

bool IsChecked(const CCheckBox& box)
{
    return box.check_box_state == TCheckBoxState::Checked;
}

// Only sets the check and never takes it off, so a cleared flag leaves the box in the state that
// the layout gave it.
void ShowSetting(CCheckBox& box, EDeskTopState bit)
{
    if (g_dwDeskTopStateFlags.Has(bit))
        box.SetCheckState(static_cast<uint8_t>(TCheckBoxState::Checked));
}

} // namespace

void CGUIEditorOptionsForm::Register()
{
    RegisterClass<CGUIEditorOptionsForm>(Palette::None, ClassFlag::Control);
}

int CGUIEditorOptionsForm::InitInstance()
{
    if (const int result = CBaseDialog::InitInstance())
        return result;
    // This has to succeed before the members are used, as the lines below dereference them without
    // a test.
    if (const int result =
            LoadLayout(*this, LayoutFile, Named(pBottom, "pBottom"), Named(btOk, "btOk"), Named(btCancel, "btCancel"),
                       Named(CheckBox1, "CheckBox1"), Named(Edit1, "Edit1"), Named(CheckBox2, "CheckBox2")))
        return result;
    ShowSetting(*CheckBox1, EDeskTopState::GridSnap);
    ShowSetting(*CheckBox2, EDeskTopState::GridDraw);
    Edit1->text.text = Va("%I64d", static_cast<int64_t>(g_guied_controls_align));
    btOk->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::btOkOnMouseClick>(this, "btOkOnMouseClick");
    btCancel->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::btCancelOnMouseClick>(this, "btCancelOnMouseClick");
    CheckBox1->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &Self::CheckBox1OnCheckChanged>(this,
                                                                                         "CheckBox1OnCheckChanged");
    return 0;
}

THandlerResult CGUIEditorOptionsForm::btOkOnMouseClick(CMouseEvent*)
{
    CCheckBox* grid = CheckBox1;
    CCheckBox* drawn = CheckBox2;
    CBaseControl* step = Edit1;
    // The three values are written together or not at all; the window closes either way.
    if (grid && drawn && step)
    {
        g_dwDeskTopStateFlags.Set(EDeskTopState::GridSnap, IsChecked(*grid));
        g_dwDeskTopStateFlags.Set(EDeskTopState::GridDraw, IsChecked(*drawn));
        SetGridStep(static_cast<int32_t>(step->text.text.GetInt()));
    }
    CloseWindow();
    return THandlerResult::Handled;
}

THandlerResult CGUIEditorOptionsForm::btCancelOnMouseClick(CMouseEvent*)
{
    CloseWindow();
    return THandlerResult::Handled;
}

void CGUIEditorOptionsForm::CheckBox1OnCheckChanged(CBaseControl*) {}
