/*
 * Edits an image's file name through two buttons beside a read-only field. The browse button opens
 * a dialog whose answer reaches DialogCallBack, the one place here that changes the text and
 * commits it. The show button checks the named file, loads it into the preview's picture and opens
 * the preview. The dialog is made on demand, but the preview is made with the editor.
 */
#include "Tulle/VisualDataEditors/ImageEditorControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Dialogs/OpenImageDialog.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/ImagePopUp.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "shared/system/Color.h"

namespace
{

/// A button at the right end, filled by its picture; each made later stands left of those before.
template <auto Handler>
CImageButton* AddButton(CImageEditorControl& editor, const char* image)
{
    auto* button = CreateChild<CImageButton>(&editor);
    if (!button)
        return nullptr;
    button->AlignByHand(TAlign::Right);
    button->SizeByHand({18, button->size.y});
    if (CImage* picture = button->im_default.get())
    {
        picture->LoadFromFile(image);
        picture->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    }
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, Handler>(&editor);
    return button;
}

} // namespace

void CImageEditorControl::Register()
{
    RegisterClass<CImageEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::String, ClassName, "CImageFileName");
}

int CImageEditorControl::InitInstance()
{
    if (const int result = CEditEditorControl::InitInstance())
        return result;
    // Made before the browse button so that it takes the outer right end; HandlePopUp places the
    // preview by it.
    show_button = AddButton<&CImageEditorControl::HandleShowClick>(*this, "textures/gui/cb_im_drop_down");
    if (!show_button)
        return -1;
    browse_button = AddButton<&CImageEditorControl::HandleBrowseClick>(*this, "textures/gui/cb_im_browse");
    if (!browse_button)
        return -1;
    if (CEdit* edit = m_pEdit)
        edit->state_flags.Set(EControlState::ReadOnly);
    preview = CreateChild<CImagePopUp>(this);
    return preview ? 0 : -1;
}

THandlerResult CImageEditorControl::HandleBrowseClick(CMouseEvent* event)
{
    OpenBrowseDialog(event);
    return THandlerResult::Handled;
}

THandlerResult CImageEditorControl::HandleShowClick(CMouseEvent* event)
{
    HandlePopUp(event);
    return THandlerResult::Handled;
}

void CImageEditorControl::OpenBrowseDialog(CMouseEvent*)
{
    // The weak reference is null before the first browse and again once the dialog has been
    // destroyed, so either case makes a new one.
    if (!dialog)
        dialog = CreateChild<COpenImageDialog>(this);
    COpenImageDialog* shown = dialog;
    if (!shown)
        return;
    shown->Bind<EV_DIALOG_NOTIFICATION, &CImageEditorControl::DialogCallBack>(this, "DialogCallBack");
    shown->file_name = GetStringValue();
    shown->DeskTopCenter();
    shown->ShowModal(nullptr);
}

void CImageEditorControl::DialogCallBack(CBaseDialog*, int result)
{
    // The commit below may destroy this editor, so the watch is set first and asked before the
    // dialog member is read again.
    const TControlWatch self(this);
    if (result == static_cast<int>(DialogResultClear) || result == static_cast<int>(EDialogResult::Ok))
    {
        // Only Ok reads the dialog. For Clear this stays null, and the empty name is what gets
        // committed.
        COpenImageDialog* chosen = result == static_cast<int>(EDialogResult::Ok) ? dialog.Get() : nullptr;
        GetStringValue() = chosen ? chosen->GetFileName() : "";
        EditorToValue();
    }
    if (COpenImageDialog* shown = self.Lost() ? nullptr : dialog.Get())
        shown->CloseWindow();
}

void CImageEditorControl::HandlePopUp(CMouseEvent* event)
{
    CImagePopUp* popUp = preview;
    if (!popUp || !event)
        return;
    TPoint2D anchor;
    if (CImageButton* show = show_button)
    {
        show->ClientToScreen(anchor);
        // A button 18 wide whose corner lies at 300, 120 on the screen gives an anchor of 318,
        // 120.
        anchor.x += show->size.x;
    }
    CImageButton* button = popUp->image_button;
    CImage* picture = button ? button->im_default.get() : nullptr;
    // Leaves before the caption is touched when there is no picture to load into.
    if (!picture)
        return;

    // Borrowed from the text that GetStringValue returns, so that text must not change until
    // LoadFromFile has used the name.
    const char* name = GetStringValue().c_str();
    // Zero means that the file can be used. Checking before loading is what keeps the earlier
    // picture when the name is bad.
    if (picture->ValidateFile(name) != 0)
        caption.text = "Invalid Image";
    else
    {
        caption.text = "";
        picture->LoadFromFile(name);
        picture->color = ColorWhite;
    }
    popUp->PopUp(anchor, nullptr);
}
