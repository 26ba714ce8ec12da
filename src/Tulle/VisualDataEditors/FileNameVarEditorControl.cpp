/*
 * Adds a browse button to the string editor and runs a file dialog from it. A click makes the
 * dialog, or reuses the kept one, gives it the current text and shows it. The answer comes back
 * through OnDialogCommand, which puts the path into the text and commits it with EditorToValue.
 */
#include "Tulle/VisualDataEditors/FileNameVarEditorControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

namespace
{

constexpr int SideButtonWidth = 16;
constexpr const char* BrowseImage = "textures/gui/cb_im_browse";

/// The class to make for the name: the standard dialog, after a report, when the name is none or no such dialog.
const char* CheckedDialogClass(const XStr& name)
{
    // Without a types list each name counts as undefined and ends in the standard dialog.
    const CClassInfo* info = g_pTypesList ? g_pTypesList->FindClassInfo(name.View()) : nullptr;
    if (!info)
    {
        ReportRunError(Va("CFileNameVarEditorControl::OnBrowseClick\nAn attempt to change dialog class, that undefined "
                          "(\"%s\")",
                          name.c_str()));
        return COpenFileDialog::ClassName;
    }
    if (!info->IsClass(COpenFileDialog::ClassName))
    {
        ReportRunError("CFileNameVarEditorControl::OnBrowseClick\nAn attempt to change dialog class, that not support "
                       "methods of class \"COpenFileDialog\"");
        return COpenFileDialog::ClassName;
    }
    // The pointer belongs to the caller's string and holds only while that string is unchanged.
    return name.c_str();
}

} // namespace

void CFileNameVarEditorControl::Register()
{
    RegisterClass<CFileNameVarEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    RegisterVarEditorControl(EBaseKind::String, ClassName, "file_name;*");
}

int CFileNameVarEditorControl::InitInstance()
{
    if (const int result = CStringEditorControl::InitInstance())
        return result;
    CImageButton* button = AddSideButton(BrowseImage);
    if (!button)
        return -1;
    m_pBrowseButton = button;
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CFileNameVarEditorControl::OnBrowseClick>(this, "OnBrowseClick");
    return 0;
}

CImageButton* CFileNameVarEditorControl::AddSideButton(const char* image)
{
    CImageButton* button = CreateChild<CImageButton>(this);
    if (!button)
        return nullptr;
    button->SetWindowAlign(TAlign::Right);
    button->SetWindowSize({SideButtonWidth, button->size.y});
    if (CImage* picture = button->im_default.get())
    {
        picture->LoadFromFile(image);
        picture->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    }
    return button;
}

THandlerResult CFileNameVarEditorControl::OnBrowseClick(CMouseEvent*)
{
    COpenFileDialog* kept = m_pDialog;
    // The class name can change between two browses, so the kept dialog's real class is compared
    // with it.
    if (kept && kept->GetClassInfoA()->GetName() != m_DialogClassName)
    {
        m_pDialog = nullptr;
        // Destroying the dialog may take this editor with it, so the watch is set before and asked
        // before any member is used again.
        const TControlWatch self(this);
        g_pGUIManager->DestroyControl(kept);
        if (self.Lost())
            return THandlerResult::Handled;
    }
    if (!m_pDialog)
    {
        COpenFileDialog* made = CreateChild<COpenFileDialog>(this, CheckedDialogClass(m_DialogClassName));
        if (!made)
            return THandlerResult::Handled;
        m_pDialog = made;
        // Closing only hides the dialog, which keeps it and its binding for the next browse.
        made->close_action = TBaseFormCloseAction::Hide;
        made->Bind<EV_DIALOG_NOTIFICATION, &CFileNameVarEditorControl::OnDialogCommand>(this, "OnDialogCommand");
    }
    COpenFileDialog* dialog = m_pDialog;
    dialog->SetFileName(GetStringValue());
    dialog->DeskTopCenter();
    dialog->ShowModal(nullptr);
    return THandlerResult::Handled;
}

void CFileNameVarEditorControl::OnDialogCommand(CBaseDialog* dialog, int result)
{
    // Set before the commit, because EditorToValue may lead to the dialog being destroyed, and
    // closing it would then use a dead pointer.
    const TControlWatch shown(dialog);
    switch (static_cast<EDialogResult>(result))
    {
    case EDialogResult::Ok:
        // If the cast fails, the text stays as it is and is still committed.
        if (auto* files = Cast<COpenFileDialog>(dialog))
            GetStringValue() = files->file_name;
        EditorToValue();
        break;
    case EDialogResult::Cancel:
        break;
    default:
        // Other results leave without closing, so the dialog stays open.
        return;
    }
    if (!shown.Lost())
        dialog->CloseWindow();
}
