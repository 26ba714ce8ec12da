// The game desk top's developer menu: File and Edit with the game's items, and the commands that save the game's
// menu forms, load a level, dim the toolkit, and open the inspector, the game editor and the file dialog.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Forms/EditorForm.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/GUIShared/StdAdvIOStream.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Main.h"
#include "shared/platform/Files.h"
#include "shared/system/FileNames.h"
#include "shared/system/Format.h"
#include "shared/system/Text.h"

#include <initializer_list>

namespace
{

using namespace DeskTopCommand;

/// The game's commands beside the base desk top's.
enum ESkarnCommand : int32_t
{
    // These share one number space with the base commands: MainMenuMenuItemClick switches over
    // both and then passes the same event to the base class, so a new value must not repeat one of
    // DeskTopCommand.
    VKLUIEditor = 17,
    Maps = 18,
    ReduceGamma = 19,
};

/// Whether the inspector drives a form's transitions now: its values are then the test's, not the designer's.
bool IsTransitionsTestRunning()
{
    return (g_dwDeskTopStateFlags.ToBits() & 0x2) != 0;
}

/// Writes a form's file, `name` or its own for null, with the values that its controls show now.
void BackUpAndSave(CForm& form, const char* name)
{
    // During a test the backup is skipped, as it would put the test's passing values in place of
    // the designer's.
    if (!IsTransitionsTestRunning())
        form.BackUpControlsPropertys();
    form.SaveToFile(name);
}

/// Why Save As wrote nothing, over the dialog that is still open.
void ReportSaveAsRefusal(const char* text)
{
    xMessageBox(nullptr, text, "Error", 0);
}

// The check given here is only a starting value: a click on Edit sets it from the actual state.
constexpr TMenuItemFlags CheckedItem{EMenuItemFlag::ShowCheck, EMenuItemFlag::Checked, EMenuItemFlag::AutoModify};

/// An item of a drop-down, and the reference that keeps it, if any.
struct TMenuRow
{
    // Null for a row whose item is not needed again, as with the "-" rows.
    TWeakRef<CMenuItem>* kept;
    const char* caption;
    int code;
};

// Adds the rows in order. A null entry, left when the bar could not add it, is passed over with
// all its rows. A row's reference is set even when its own item came back null, so users of the
// references check them.
void AddItems(CMenuItem* entry, std::initializer_list<TMenuRow> rows)
{
    if (!entry)
        return;
    for (const TMenuRow& row : rows)
    {
        CMenuItem* item = entry->AddItem(row.caption, row.code);
        if (row.kept)
            *row.kept = item;
    }
}

void SetChecked(CMenuItem* item, bool checked)
{
    if (item)
        item->menu_item_flags.Set(EMenuItemFlag::Checked, checked);
}

} // namespace

void CSkarnDeskTop::CreateMainMenu()
{
    CMenu* bar = main_menu;
    if (!bar)
        return;
    TDeskTopMenuState& menu = m_Menu;
    menu.mi_file = bar->AddItem("File", File);
    // Each code comes back as the item's event_code in MainMenuMenuItemClick. The Maps item is
    // kept because ReBuildMapsMenu refills its sub-menu later.
    AddItems(menu.mi_file, {{&m_pMapsMenuItem, "Maps", Maps},
                            {nullptr, "-", None},
                            {&menu.mi_file_new, "New", New},
                            {&menu.mi_file_open, "Open", Open},
                            {&menu.mi_file_save, "Save", Save},
                            {&menu.mi_file_save_as, "Save As", SaveAs},
                            {&menu.mi_file_save_all, "Save All", SaveAll},
                            {nullptr, "-", None},
                            {&menu.mi_file_exit, "Exit", Exit}});
    // An item opens a sub-menu only when it has one.
    if (CMenuItem* maps = m_pMapsMenuItem)
        maps->AddItem("", None);

    menu.mi_edit = bar->AddItem("Edit", Edit);
    AddItems(menu.mi_edit, {{&menu.mi_edit_design_mode, "Design Mode", DesignMode},
                            {&m_pReduceGammaMenuItem, "Reduce Gamma", ReduceGamma},
                            {&menu.mi_edit_gui_editor, "GUI Editor", GUIEditor},
                            {&menu.mi_edit_game_editor, "Game Editor", GameEditor},
                            {&m_pVKLUIEditorMenuItem, "VKL UI Editor", VKLUIEditor}});
    for (CMenuItem* checked : {menu.mi_edit_design_mode.Get(), m_pReduceGammaMenuItem.Get()})
    {
        if (checked)
            checked->menu_item_flags.Set(CheckedItem);
    }
}

// Carries out the game's own commands, then gives every click to the base class too, whether or
// not a case took it. Commands with no case here, such as New or Design Mode, are left to the base
// class alone.
void CSkarnDeskTop::MainMenuMenuItemClick(CMouseEvent* event)
{
    CMenuItem* item = SenderItem(event);
    if (!item)
        return;
    const TControlWatch self(this);
    switch (static_cast<int>(item->event_code))
    {
    case Open:
        File_Open();
        break;
    case Save:
        File_Save();
        break;
    case SaveAs:
        File_SaveAs();
        break;
    case SaveAll:
        File_SaveAll();
        break;
    // The items are brought up to date at each click on Edit, since what they show can change
    // between clicks. Game Editor is enabled only while the engine is in a game.
    case Edit:
        if (CMenuItem* gameEditor = m_Menu.mi_edit_game_editor)
            gameEditor->state_flags.Set(EControlState::Disabled, gm->pGetGameMode() != EEngineState::InGame);
        SetChecked(m_Menu.mi_edit_design_mode, IsDesignMode());
        SetChecked(m_pReduceGammaMenuItem, g_bExtDrawFlags.Has(EExtDraw::ReduceGamma));
        break;
    case DebugGUI:
        if (CDebugDeskTopStatusPanel* panel = m_pStatusPanel)
            panel->ChangeState(EControlState::Minimized, !panel->state_flags.Has(EControlState::Minimized));
        break;
    // The first click creates the inspector, and later ones show or hide that same form.
    // UpdateFrame sets its Hidden state from cl_show_vkl_ui_inspector every frame, so changing the
    // state alone here would not last.
    case VKLUIEditor:
        if (CBaseForm* inspector = m_pUIEditorForm)
            ShowUIEditorForm(inspector->state_flags.Has(EControlState::Hidden));
        else if (CBaseForm* made = CreateChild<CBaseForm>(this, "CUIEditorForm"))
        {
            m_pUIEditorForm = made;
            made->SetWindowPosition({20, 25});
            ShowUIEditorForm(true);
        }
        break;
    // The folders are read again at each click, so a level added while the game runs appears in
    // the list.
    case Maps:
        ReBuildMapsMenu();
        break;
    case ReduceGamma:
        g_bExtDrawFlags.Toggle(EExtDraw::ReduceGamma);
        break;
    default:
        break;
    }
    // A command above may have destroyed the desk top, and the base class must not be called on it
    // then.
    if (!self.Lost())
        CDeskTop::MainMenuMenuItemClick(event);
}

void CSkarnDeskTop::ReBuildMapsMenu()
{
    CMenuItem* maps = m_pMapsMenuItem;
    if (!maps)
        return;
    // Without this, a second click on Maps would list each level twice.
    maps->ClearItems();
    bool listed = false;
    platform::CFileSearch search("areas/*.*");
    // Only folders count as levels. The test for a leading dot drops the entries "." and ".."
    // along with any folder named that way, and a loose file is passed over.
    while (const std::optional<platform::TFoundFile> found = search.Next())
    {
        const char* name = found->name.data();
        if (!found->isFolder || name[0] == '\0' || name[0] == '.')
            continue;
        // The item has no command code. OnLoadMapClick takes the level's name from the caption, so
        // the caption must remain the bare folder name.
        if (CMenuItem* level = maps->AddItem(name, None))
        {
            level->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CSkarnDeskTop::OnLoadMapClick>(this, "OnLoadMapClick");
            listed = true;
        }
    }
    // With no level found, a blank item keeps the sub-menu in being, as in CreateMainMenu.
    if (!listed)
        maps->AddItem("", None);
}

THandlerResult CSkarnDeskTop::OnLoadMapClick(CMouseEvent* event)
{
    const CMenuItem* level = SenderItem(event);
    if (!level)
        return THandlerResult::NotHandled;
    // A folder's name becomes a word of the command only when it cannot end it or start another.
    const char* name = level->caption.text.c_str();
    // A folder called e1 gives the command "map e1". A name such as "my level" would split into
    // two words and is refused, leaving the click unhandled.
    if (!IsSafeCommandArgument(name, EArgumentForm::Word))
        return THandlerResult::NotHandled;
    gm->pCommands->Execute(Va("map %s", name), EExecute::Deferred);
    return THandlerResult::Handled;
}

// The null name makes the form save under its own file name. With no current form nothing happens.
void CSkarnDeskTop::File_Save()
{
    if (CForm* form = g_pFM ? g_pFM->GetCurrentForm() : nullptr)
        BackUpAndSave(*form, nullptr);
}

void CSkarnDeskTop::File_SaveAll()
{
    if (!g_pFM)
        return;
    for (const std::unique_ptr<CForm>& form : g_pFM->GetForms())
    {
        // The list is taken as filled from the front: the first empty slot ends the saving, and
        // forms behind it would not be written.
        if (!form)
            break;
        BackUpAndSave(*form, nullptr);
    }
}

void CSkarnDeskTop::File_SaveAs()
{
    // m_pFileDialog also serves as the lock: while it holds a dialog, neither Save As nor Open
    // starts another.
    if (!g_pFM || !g_pFM->GetCurrentForm() || m_pFileDialog)
        return;
    m_pFileDialog = CreateChild<COpenFileDialog>(this);
    COpenFileDialog* dialog = m_pFileDialog;
    if (!dialog)
        return;
    // One handler serves both dialogs and chooses by this mode what Ok does, so it is set before
    // the buttons are bound.
    m_nFileDialogMode = FileDialogSaveAs;
    dialog->DeskTopCenter();
    // The caption and the button handlers are set after this call, which works only because
    // ShowModal returns while the dialog is still open.
    dialog->ShowModal(nullptr);
    dialog->caption.text = "Save As";
    for (CButton* button : {dialog->bt_ok.Get(), dialog->bt_cancel.Get()})
    {
        if (button)
            button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CSkarnDeskTop::OnOpenDialogBtClick>(this, "OnOpenDialogBtClick");
    }
}

void CSkarnDeskTop::File_Open()
{
    if (!g_pFM || !g_pFM->GetCurrentForm() || m_pFileDialog)
        return;
    m_pFileDialog = CreateChild<COpenFileDialog>(this);
    COpenFileDialog* dialog = m_pFileDialog;
    if (!dialog)
        return;
    m_nFileDialogMode = FileDialogOpen;
    dialog->ShowModal(nullptr);
    // Nothing is loaded: what Ok does, the caption says.
    dialog->caption.text = "Open File";
    for (CButton* button : {dialog->bt_ok.Get(), dialog->bt_cancel.Get()})
    {
        if (button)
            button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CSkarnDeskTop::OnOpenDialogBtClick>(this, "OnOpenDialogBtClick");
    }
    dialog->DeskTopCenter();
}

// Tells Ok from Cancel by the event's sender. Ok under FileDialogNone does nothing.
THandlerResult CSkarnDeskTop::OnOpenDialogBtClick(CMouseEvent* event)
{
    COpenFileDialog* dialog = m_pFileDialog;
    if (!dialog)
        return THandlerResult::NotHandled;
    if (IsSender(event, dialog->bt_cancel.Get()))
    {
        if (g_pGUIManager)
            g_pGUIManager->DestroyControl(dialog);
        // Once this is null, the checks at the top of File_Open and File_SaveAs let a new dialog
        // open. The mode may stay as it is, since both set it afresh.
        m_pFileDialog = nullptr;
    }
    else if (IsSender(event, dialog->bt_ok.Get()))
    {
        if (m_nFileDialogMode == FileDialogOpen)
            Handle_OpenFile_OkClick();
        else if (m_nFileDialogMode == FileDialogSaveAs)
            Handle_SaveAs_OkClick();
    }
    return THandlerResult::Handled;
}

void CSkarnDeskTop::Handle_SaveAs_OkClick()
{
    COpenFileDialog* dialog = m_pFileDialog;
    CForm* form = g_pFM ? g_pFM->GetCurrentForm() : nullptr;
    if (!dialog || !form)
        return;
    // The typed name may only name a file of the folder that the dialog shows; the dialog stays for another name.
    const char* name = dialog->GetFileNameWithOutDir();
    // A name that leads to another folder, such as "../main", is refused. Both refusals return
    // with the dialog and the mode untouched, so the next Ok comes back here.
    if (!IsPlainFileName(ViewOf(name)))
        return ReportSaveAsRefusal(Va("'%s' is no name for a file of this folder", name));
    // The engine takes the path as the browser wrote it, and keeps the file in the user's folder.
    const char* path = dialog->GetFileName();
    // One place is left for the terminating zero: were MaxPath 260, a path of 259 characters would
    // pass and one of 260 would be refused.
    if (ViewOf(path).size() >= platform::MaxPath)
        return ReportSaveAsRefusal(Va("The name is too long: a file's path holds at most %d characters",
                                      static_cast<int>(platform::MaxPath - 1)));
    // The path was obtained from the dialog, so the form is saved before the dialog closes.
    BackUpAndSave(*form, path);
    dialog->CloseWindow();
    m_nFileDialogMode = FileDialogNone;
}

void CSkarnDeskTop::Handle_OpenFile_OkClick()
{
    if (COpenFileDialog* dialog = m_pFileDialog)
        dialog->CloseWindow();
    // With no mode set, another click on Ok has no effect.
    m_nFileDialogMode = FileDialogNone;
}

// The first call creates the editor. Later calls flip its Hidden state and never destroy it, so
// the same form comes back.
THandlerResult CSkarnDeskTop::HandleGameEditorToggle(CMouseEvent*)
{
    if (CEditorForm* editor = m_pGameEditorForm)
        editor->ChangeState(EControlState::Hidden, !editor->state_flags.Has(EControlState::Hidden));
    else
        m_pGameEditorForm = CreateChild<CEditorForm>(this, "CMainGameEditorForm");
    ActivateEditorForm(m_pGameEditorForm);
    return THandlerResult::Handled;
}

THandlerResult CSkarnDeskTop::HandleExitClick(CMouseEvent*)
{
    // Deferred, so that this click is answered before the engine carries out the exit.
    gm->pCommands->Execute("exit", EExecute::Deferred);
    return THandlerResult::Handled;
}

int CSkarnDeskTop::LoadOptions(const char* file)
{
    CStdAdvIOStream stream;
    // Zero means that the file opened. Any other result goes to the caller as it is, and the
    // stream is closed only after it has opened.
    if (const int error = stream.OpenStream(file, OpenFlag::ForLoading))
        return error;
    stream.CloseStream();
    return 0;
}

int CSkarnDeskTop::SaveOptions(const char*)
{
    return 0;
}
