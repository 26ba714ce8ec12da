// The form editor's main menu: its table, the state of its drop-downs, and the commands that are the form's own.

#include "Tulle/GUIEditor/GUIEditorMainForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/GUIEditor/ControlToolBar.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/GUIEditor/EventsInfo.h"
#include "Tulle/GUIEditor/EventsTreeView.h"
#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"

namespace
{

using namespace GUIEditorCommand;

struct TMainMenuRow
{
    ECode code;
    const char* caption;
    ECode under; ///< The item of the menu bar that opens the drop-down; `None` for the bar itself.
    TMenuItemFlags flags;
};

constexpr TMenuItemFlags ShownCheck{EMenuItemFlag::ShowCheck, EMenuItemFlag::Checked, EMenuItemFlag::AutoModify};

constexpr TMainMenuRow MainMenuRows[] = {
    {File, "File", None, {}},
    {New, "New", File, {}},
    {SaveScript, "Save Script", File, {}},
    {OpenScript, "Open Script", File, {}},
    {MergerScript, "Merger Script", File, {}},
    {Exit, "Exit", File, {}},
    {Edit, "Edit", None, {}},
    {Undo, "Undo", Edit, {}},
    {Redo, "Redo", Edit, {}},
    {None, "-", Edit, {}},
    {Cut, "Cut", Edit, {}},
    {Copy, "Copy", Edit, {}},
    {Clear, "Clear", Edit, {}},
    {Paste, "Paste", Edit, {}},
    {None, "-", Edit, {}},
    {DesignMode, "Design Mode", Edit, EMenuItemFlag::ShowCheck},
    {View, "View", None, {}},
    {ObjectInspector, "Object Inspector", View, ShownCheck},
    {ControlsToolBar, "Controls Tool Bar", View, ShownCheck},
    {Options, "Options", None, {}},
    {Editor, "Editor", Options, {}},
};

void Enable(CMenuItem* item, bool enabled)
{
    if (item)
        item->Disable(!enabled);
}

void Check(CMenuItem* item, bool checked)
{
    if (item)
        item->SetChecked(checked);
}

void ToggleHidden(CBaseControl* control)
{
    if (control)
        control->ChangeState(EControlState::Hidden, !control->state_flags.Has(EControlState::Hidden));
}

} // namespace

int CGUIEditorMainForm::MakeMainMenu()
{
    CMenu* bar = main_menu;
    if (!bar)
        return -1;
    for (const TMainMenuRow& row : MainMenuRows)
    {
        CMenuItem* under = row.under == None ? nullptr : MenuItem(row.under);
        CMenuItem* item = under ? under->AddItem(row.caption, row.code) : bar->AddItem(row.caption, row.code);
        if (!item)
            return -1;
        item->menu_item_flags.Set(row.flags);
        if (row.code != None)
            m_MenuItems[static_cast<size_t>(row.code)] = item;
    }
    return 0;
}

CMenuItem* CGUIEditorMainForm::MenuItem(ECode code) const
{
    return code > None && code < Count ? m_MenuItems[static_cast<size_t>(code)].Get() : nullptr;
}

void CGUIEditorMainForm::MainMenuMenuItemClick(CMouseEvent* event)
{
    if (!event)
        return;
    m_bMerge = false;
    CMenuItem* item = SenderItem(event);
    m_pLastMenuItem = item;
    switch (item ? static_cast<ECode>(item->event_code) : None)
    {
    case File:
        MainMenuFileMenuItemClick(event);
        break;
    case New:
        MainMenuFileNewMenuItemClick(event);
        break;
    case SaveScript:
        MainMenuFileSaveScriptMenuItemClick(event);
        break;
    case MergerScript:
        m_bMerge = true;
        [[fallthrough]];
    case OpenScript:
        MainMenuFileOpenScriptMenuItemClick(event);
        break;
    case Exit:
        m_Selection.clear();
        UpdateSelection();
        if (CDeskTop* deskTop = DeskTopOf(*this))
            deskTop->HandleGUIEditorToggle(event);
        break;
    case Edit:
        MainMenuEditMenuItemClick(event);
        break;
    case Cut:
        CutControls(m_Selection);
        break;
    case Copy:
        CopyControls(m_Selection);
        break;
    case Clear:
        DeleteControls(m_Selection);
        break;
    case Paste:
        HandlePasteMainMenuMenuItemClick();
        break;
    case DesignMode:
        g_dwDeskTopStateFlags.Toggle(EDeskTopState::DesignMode);
        break;
    case View:
        MainMenuViewMenuItemClick(event);
        break;
    case ObjectInspector:
        ToggleHidden(m_pInspector.Get());
        break;
    case ControlsToolBar:
        ToggleHidden(m_pPalette.Get());
        break;
    case Editor:
        MainMenuOptionsMenuItemClick(event);
        break;
    default: // Undo, Redo and the Options drop-down do nothing.
        break;
    }
}

void CGUIEditorMainForm::MainMenuFileMenuItemClick(CMouseEvent*)
{
    TControlsPtrList design;
    CControlsHelperTool::BuildSaveList(&design, this, nullptr);
    Enable(MenuItem(New), !design.empty());
}

void CGUIEditorMainForm::MainMenuEditMenuItemClick(CMouseEvent*)
{
    const bool selected = !m_Selection.empty();
    for (const ECode code : {Cut, Copy, Clear})
        Enable(MenuItem(code), selected);
    Enable(MenuItem(Paste), IsValidClipBoardControls());
    Enable(MenuItem(Undo), false);
    Enable(MenuItem(Redo), false);
    Check(MenuItem(DesignMode), IsDesignMode());
}

void CGUIEditorMainForm::MainMenuViewMenuItemClick(CMouseEvent*)
{
    Check(MenuItem(ObjectInspector), IsShown(m_pInspector.Get()));
    Check(MenuItem(ControlsToolBar), IsShown(m_pPalette.Get()));
}

void CGUIEditorMainForm::MainMenuFileNewMenuItemClick(CMouseEvent*)
{
    ClearDesign();
    m_ScriptName = "";
}

void CGUIEditorMainForm::ClearDesign()
{
    TControlsPtrList design;
    CControlsHelperTool::BuildSaveList(&design, this, nullptr);
    const TControlWatch self(this);
    DestroyTogether(design, true);
    if (self.Lost())
        return;
    if (CEventsTreeView* events = GetEventsTree())
        events->GetEventsInfo().Clear();
}

int CGUIEditorMainForm::MainMenuOptionsMenuItemClick(CMouseEvent*)
{
    m_pOptionsDialog = CreateChild<CBaseForm>(this, "CGUIEditorOptionsForm");
    CBaseForm* options = m_pOptionsDialog;
    if (!options)
        return -1;
    options->DeskTopCenter();
    options->ShowModal(this);
    return 0;
}
