// The desk top's developer menu and its commands, design mode, the tool forms it opens, and the Windows menu.

#include "Tulle/DeskTop/DeskTop.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/DeskTop/FormInfoMenuItem.h"
#include "Tulle/Forms/EditorForm.h"
#include "Tulle/Forms/Menu.h"

#include <initializer_list>

namespace
{

using namespace DeskTopCommand;

/// An item of a drop-down, and the reference that keeps it, if any.
struct TMenuRow
{
    // A pointer to a member, so that a row can name the field to fill before any item exists. It
    // is null for rows that nothing refers to later, such as the separator.
    TWeakRef<CMenuItem> TDeskTopMenuState::*kept;
    const char* caption;
    ECode code;
};

constexpr TMenuItemFlags DesignModeItem{EMenuItemFlag::ShowCheck, EMenuItemFlag::Checked, EMenuItemFlag::AutoModify};
constexpr TMenuItemFlags CheckItem{EMenuItemFlag::ShowCheck, EMenuItemFlag::AutoModify};

void AddItems(TDeskTopMenuState& menu, CMenuItem* entry, std::initializer_list<TMenuRow> rows)
{
    // The caller passes on what the bar's AddItem gave; without an entry, no rows are made and
    // their references stay as they are.
    if (!entry)
        return;
    for (const TMenuRow& row : rows)
    {
        CMenuItem* item = entry->AddItem(row.caption, row.code);
        // The row {&M::mi_file_new, "New", New} makes an item with event code 1 and keeps it in
        // mi_file_new.
        if (row.kept)
            menu.*row.kept = item;
    }
}

/// Keeps its normal input in design mode, with its arrows and thumb.
void MakeSystem(CScrollBar* bar)
{
    if (!bar)
        return;
    // The arrows and the thumb are controls of their own, so marking the bar alone would leave
    // them out.
    CBaseControl* const parts[] = {bar, bar->less, bar->scroller, bar->more};
    for (CBaseControl* part : parts)
    {
        if (part)
            part->abilities.Set(EControlAbility::SystemControl);
    }
}

/// Shows or hides the object inspector, made on first use and hidden, not destroyed, when it closes.
void ToggleObjectInspector(CDeskTop& deskTop)
{
    // Bound by reference, so that the assignment below fills the desk top's own state and the next
    // call finds the form.
    TWeakRef<CBaseForm>& kept = deskTop.m_Menu.sys_obj_insp;
    if (CBaseForm* inspector = kept)
    {
        // The second argument is the new value of the flag: a shown inspector gets Hidden set, a
        // hidden one gets it cleared.
        inspector->ChangeState(EControlState::Hidden, !inspector->state_flags.Has(EControlState::Hidden));
        return;
    }
    if (!g_pGUIManager)
        return;
    kept = CreateChild<CBaseForm>(&deskTop, DeskTopTool::ObjectInspector);
    if (CBaseForm* inspector = kept)
    {
        // Closing then leaves the form alive and the kept reference good. If the form is destroyed
        // all the same, HandleDestroyObject clears the reference and the next command makes a new
        // one.
        inspector->close_action = TBaseFormCloseAction::Hide;
        inspector->SetWindowPosition({100, 100});
        inspector->SetVisible(true);
    }
}

} // namespace

// Zero means success. A result other than zero from the base class is passed on at once, and a
// missing menu bar or item gives -1, with the items made so far left in place.
int CDeskTop::InitInstance()
{
    if (const int result = CMainForm::InitInstance())
        return result;
    if (CMenu* bar = main_menu)
        bar->abilities.Set(EControlAbility::SystemControl);
    // Comes before the items below, so File and Edit are added ahead of Windows and Debug.
    CreateMainMenu();

    CMenu* bar = main_menu;
    TDeskTopMenuState& menu = m_Menu;
    if (!bar || !(menu.mi_windows = bar->AddItem("Windows", None)))
        return -1;
    // Hidden, yet it has to exist: HandleCreateObject lists a form only under this item, so forms
    // created before this point get no entry.
    menu.mi_windows->ChangeState(EControlState::Hidden);
    if (!(menu.mi_debug = bar->AddItem("Debug", Debug)))
        return -1;
    if (!(menu.mi_debug_gui = menu.mi_debug->AddItem("GUI", DebugGUI)))
        return -1;
    menu.mi_debug_gui->menu_item_flags.Set(CheckItem);
    if (!(menu.mi_debug_sys_obj_insp = menu.mi_debug->AddItem("Sys Obj Insp", SysObjInsp)))
        return -1;

    UpdateResolutionInfo();
    if (CImageButton* corner = auto_bt)
        corner->abilities.Set(EControlAbility::SystemControl);
    MakeSystem(vert_sb);
    MakeSystem(horz_sb);
    // The hint window is optional: without a GUI manager, or if it can't be made, the desk top
    // still starts and returns 0.
    if (g_pGUIManager)
    {
        m_PopUps.hint_window = CreateChild<CHintWindow>(this);
        if (CHintWindow* hint = m_PopUps.hint_window)
        {
            // Starts hidden. DrawWindowChildWindows paints it in a step of its own, over all other
            // layers.
            hint->ChangeState(EControlState::Hidden);
            hint->draw_flags.Set(EControlDraw::DrawApart);
        }
    }
    return 0;
}

void CDeskTop::CreateMainMenu()
{
    CMenu* bar = main_menu;
    if (!bar)
        return;
    using M = TDeskTopMenuState;
    TDeskTopMenuState& menu = m_Menu;
    menu.mi_file = bar->AddItem("File", File);
    AddItems(menu, menu.mi_file,
             {{&M::mi_file_new, "New", New},
              {&M::mi_file_open, "Open", Open},
              {&M::mi_file_save, "Save", Save},
              {&M::mi_file_save_as, "Save As", SaveAs},
              {&M::mi_file_save_all, "Save All", SaveAll},
              {nullptr, "Lan Menu", LanMenu},
              {nullptr, "-", None},
              {&M::mi_file_exit, "Exit", Exit}});
    menu.mi_edit = bar->AddItem("Edit", Edit);
    AddItems(menu, menu.mi_edit,
             {{&M::mi_edit_design_mode, "Design Mode", DesignMode},
              {&M::mi_edit_gui_editor, "GUI Editor", GUIEditor},
              {&M::mi_edit_game_editor, "Game Editor", GameEditor}});
    // Has to follow AddItems, which is what fills this reference.
    if (CMenuItem* designMode = menu.mi_edit_design_mode)
        designMode->menu_item_flags.Set(DesignModeItem);
}

void CDeskTop::MainMenuMenuItemClick(CMouseEvent* event)
{
    CMenuItem* item = SenderItem(event);
    if (!item)
        return;
    // The choice rests on the item's code, not on which reference keeps it, so an item without a
    // reference can have a command too. Codes without a case, such as Save (3) or Lan Menu (7), do
    // nothing here.
    switch (static_cast<ECode>(item->event_code))
    {
    case Exit:
        HandleExitClick(event);
        break;
    case DesignMode:
        ToggleDesignMode();
        break;
    case GUIEditor:
        HandleGUIEditorToggle(event);
        break;
    case GameEditor:
        HandleGameEditorToggle(event);
        break;
    case DebugGUI:
        g_dwDeskTopStateFlags.Toggle(EDeskTopState::DebugOverlay);
        break;
    case SysObjInsp:
        ToggleObjectInspector(*this);
        break;
    default:
        break;
    }
}

// The first call makes the editor, and later calls show or hide that same form. Design mode and
// the menu bar then follow from whether the editor is hidden, and the answer is Handled on each
// path.
THandlerResult CDeskTop::HandleGUIEditorToggle(CMouseEvent*)
{
    CEditorForm* editor = m_Menu.gui_editor;
    if (editor)
        editor->ChangeState(EControlState::Hidden, !editor->state_flags.Has(EControlState::Hidden));
    else if (g_pGUIManager)
        m_Menu.gui_editor = editor = CreateChild<CEditorForm>(this, DeskTopTool::FormEditor);
    // Without the editor the menu bar stays, for there would be nothing to bring it back.
    if (!editor)
        return THandlerResult::Handled;
    // Set from the editor's state rather than flipped, so it overrides what ToggleDesignMode left:
    // a shown editor means design mode on, a hidden one off.
    g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode, !editor->state_flags.Has(EControlState::Hidden));
    ActivateEditorForm(editor);
    return THandlerResult::Handled;
}

void CDeskTop::ActivateEditorForm(CEditorForm* editor)
{
    CMenu* bar = main_menu;
    if (editor && bar)
    {
        // The bar is the editor's opposite: it hides while the editor shows and returns when the
        // editor hides. The parent class is then told that the space its children take has
        // changed.
        bar->ChangeState(EControlState::Hidden, !editor->state_flags.Has(EControlState::Hidden));
        bar->ChildExtentChanged();
    }
}

void CDeskTop::ToggleDesignMode()
{
    // Flips the flag alone. The editor and the menu bar stay as they are, so design mode can be on
    // with no editor open.
    g_dwDeskTopStateFlags.Toggle(EDeskTopState::DesignMode);
}

THandlerResult CDeskTop::HandleDesignModeToggle(CMouseEvent*)
{
    ToggleDesignMode();
    return THandlerResult::Handled;
}

void CDeskTop::HandleCreateObject(CBaseEvent* event)
{
    auto* form = event ? Cast<CBaseForm>(static_cast<CObjWithProps*>(event->sender)) : nullptr;
    CMenuItem* windows = m_Menu.mi_windows;
    // Only forms directly on this desk top are listed. Dialogs are left out, as are forms made
    // before the Windows item exists.
    if (!form || !windows || form->IsClass("CBaseDialog") || form->parent != this)
        return;
    CPopUpMenu* listed = windows->CreateSubMenu();
    if (!listed || !g_pGUIManager)
        return;
    if (auto* entry = CreateChild<CFormInfoMenuItem>(listed))
    {
        entry->caption.text = form->caption.text;
        // This link is what ties the entry to its form: HandleMouseClick shows or hides the form
        // through it, and HandleDestroyObject finds the entries to remove by it.
        entry->form = form;
    }
}

// Acts on clicks on the entries that HandleCreateObject made, yet answers NotHandled even then, so
// the click is not claimed.
THandlerResult CDeskTop::HandleMouseClick(CMouseEvent* event)
{
    auto* entry = event ? Cast<CFormInfoMenuItem>(event->cn_mouse_clicked_at) : nullptr;
    CBaseForm* form = entry ? entry->form.Get() : nullptr;
    // The form is null for a click elsewhere or when the entry's form is gone. The left button
    // must be the only one, so a click with left and right together does nothing.
    if (!form || !IsOnlyButton(event->butons, EMouseButton::Left))
        return THandlerResult::NotHandled;
    form->ChangeState(EControlState::Hidden, !form->state_flags.Has(EControlState::Hidden));
    // Closes the list the entry sits in, once the form has been shown or hidden.
    if (auto* menu = Cast<CPopUpWindow>(entry->parent))
        menu->ClosePopUp();
    return THandlerResult::NotHandled;
}
