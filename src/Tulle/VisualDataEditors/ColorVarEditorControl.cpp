/*
 * Edits a colour kept as text, with a button beside it that shows the colour opaque. A left click
 * on the button opens the table pop-up and a right click the full dialog; a choice in either ends
 * in `Commit`, which writes the text, refreshes the swatch and the pop-up from it and stores the
 * value. The text is the source for the rest: `GetValue` reads it anew on each call. The pop-up is
 * made with the editor, the dialog only on first use.
 */
#include "Tulle/VisualDataEditors/ColorVarEditorControl.h"

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/ColorDialogPopUp.h"
#include "Tulle/VisualDataEditors/ColorSelectDialog.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"

#include <optional>

namespace
{

constexpr int SwatchWidth = 40;

/// The low 32 bits of the number that the text reads as; none for a text that is no number.
std::optional<TColor32> ReadColor(const XStr& text)
{
    // A number outside 32 bits is cut, not refused: -1 becomes 0xFFFFFFFF.
    int error = 0;
    const int64_t number = text.GetInt(&error);
    return error ? std::nullopt : std::optional(static_cast<TColor32>(number));
}

} // namespace

void CColorVarEditorControl::Register()
{
    RegisterClass<CColorVarEditorControl>(Palette::VisualDataEditors, ClassFlag::Control)
        .Property<&Self::popup>("popup")
        .Property<&Self::select>("select")
        .Property<&Self::dialog>("dialog");
    RegisterVarEditorControl(EBaseKind::Int, ClassName, "TColor32");
}

int CColorVarEditorControl::InitInstance()
{
    if (const int result = CEditEditorControl::InitInstance())
        return result;
    auto* swatch = CreateChild<CButton>(this);
    select = swatch;
    if (!swatch)
        return -1;
    swatch->SizeByHand({SwatchWidth, swatch->size.y});
    swatch->SetWindowAlign(TAlign::Right);
    swatch->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CColorVarEditorControl::BtSelectClick>(this, "BtSelectClick");

    auto* table = CreateChild<CColorDialogPopUp>(this);
    popup = table;
    if (!table)
        return -1;
    // The pop-up binds nothing to its own buttons; these handlers are what makes Ok write the
    // colour and both buttons close it.
    if (CButton* ok = table->bt_ok)
        ok->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CColorVarEditorControl::BtOkClick>(this, "BtOkClick");
    if (CButton* cancel = table->bt_cancel)
        cancel->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CColorVarEditorControl::BtCancelClick>(this, "BtCancelClick");
    return 0;
}

int CColorVarEditorControl::EditorToValue()
{
    UpdateColor();
    return CEditEditorControl::EditorToValue();
}

// The base fills the text first, because the swatch is painted from it; the other way round it
// would show the previous colour.
int CColorVarEditorControl::ValueToEditor()
{
    const int result = CEditEditorControl::ValueToEditor();
    UpdateColor();
    return result;
}

// Unlike `UpdateColor`, this leaves the swatch as it was when the text is no number, and it
// carries the colour on to the pop-up.
void CColorVarEditorControl::UpdateFromText()
{
    CColorDialogPopUp* table = popup;
    CButton* swatch = select;
    const std::optional<TColor32> color = ReadColor(GetStringValue());
    if (!table || !swatch || !color)
        return;
    swatch->window_color = WithAlpha(*color, 0xFF);
    // The pop-up gets the opaque colour: for a text of 0x80FF0000 it holds 0xFFFF0000 and shows an
    // alpha of 255.
    table->cur_color = swatch->window_color;
    table->UpdateColor(table->cur_color);
}

// A text that is no number counts as 0 here, so the swatch turns opaque black.
void CColorVarEditorControl::UpdateColor()
{
    if (CButton* swatch = select)
        swatch->window_color = WithAlpha(GetValue(), 0xFF);
}

TColor32 CColorVarEditorControl::GetValue()
{
    return ReadColor(GetStringValue()).value_or(0);
}

// Changes the text and the swatch only; storing the value takes `EditorToValue`, as in `Commit`.
// The text has eight digits in any case, so 255 is written as 0x000000FF.
void CColorVarEditorControl::SetValue(TColor32 color)
{
    GetStringValue() = Va("0x%08X", color);
    UpdateColor();
}

THandlerResult CColorVarEditorControl::BtSelectClick(CMouseEvent* event)
{
    // Both buttons held together match neither test and open nothing.
    if (event && IsOnlyButton(event->butons, EMouseButton::Left))
        OpenPopUp();
    else if (event && IsOnlyButton(event->butons, EMouseButton::Right))
        ShowDialog();
    return THandlerResult::Handled;
}

/// Below the swatch's lower left corner, showing the swatch's colour.
void CColorVarEditorControl::OpenPopUp()
{
    CColorDialogPopUp* table = popup;
    CButton* swatch = select;
    if (!table || !swatch)
        return;
    // The point is in the swatch's own coordinates until `ClientToScreen` converts it in place for
    // `PopUp`.
    TPoint2D corner{0, swatch->size.y};
    swatch->ClientToScreen(corner);
    // Set anew at each opening, so a colour picked earlier and then cancelled does not come back.
    table->cur_color = WithAlpha(swatch->window_color, 0xFF);
    table->UpdateColor(table->cur_color);
    table->PopUp(corner, nullptr);
}

/// The same dialog each time: closing it hides it.
void CColorVarEditorControl::ShowDialog()
{
    if (!dialog)
    {
        dialog = CreateChild<CColorSelectDialog>(this);
        if (!dialog)
            return;
        // Bound once, when the dialog is made; later openings reuse the dialog together with its
        // handler.
        dialog->Bind<EV_VALUE_CHANGED, &CColorVarEditorControl::DialogColorChosen>(this, "DialogColorChosen");
    }
    CColorSelectDialog* shown = dialog;
    // Takes the colour from the text with its alpha, where the pop-up starts from the opaque
    // swatch.
    shown->Present(GetValue());
    shown->DeskTopCenter();
    shown->ShowModal(nullptr);
    shown->close_action = TBaseFormCloseAction::Hide;
}

/// The colour of the opaque swatch, which each drawing of the pop-up paints with the picked colour: what is written is
/// what was shown, and always opaque, whatever alpha the text had.
THandlerResult CColorVarEditorControl::BtOkClick(CMouseEvent*)
{
    // Storing the value may run code that destroys this editor; `popup` is then not touched again.
    const TControlWatch self(this);
    if (const CBaseControl* shown = popup ? popup->preview_opaque.Get() : nullptr)
        Commit(WithAlpha(shown->window_color, 0xFF));
    if (CColorDialogPopUp* table = self.Lost() ? nullptr : popup.Get())
        table->ClosePopUp();
    return THandlerResult::Handled;
}

THandlerResult CColorVarEditorControl::BtCancelClick(CMouseEvent*)
{
    if (CColorDialogPopUp* table = popup)
        table->ClosePopUp();
    return THandlerResult::Handled;
}

// Called from the dialog's Ok while it is still open. The colour keeps the alpha set there, unlike
// one from the pop-up.
void CColorVarEditorControl::DialogColorChosen(CBaseControl* chosen)
{
    if (auto* from = Cast<CColorSelectDialog>(chosen))
        Commit(from->GetColor());
}

void CColorVarEditorControl::Commit(TColor32 color)
{
    // The text comes first, since both steps after it work from the text: written later, they
    // would show and store the old colour.
    GetStringValue() = Va("0x%08X", color);
    UpdateFromText();
    EditorToValue();
}
