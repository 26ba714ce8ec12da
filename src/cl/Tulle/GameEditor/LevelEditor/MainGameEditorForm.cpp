/*
 * Runs the level editor's main window: it builds the menu, opens and hides the tool windows, and
 * carries out New and Save. Clicks arrive in MainMenuMenuItemClick, which picks the step by the
 * item's code. The tool windows are children held through weak references, so each use tests
 * whether the window still exists. Save collects the problems of the separate parts and reports
 * them together. Mouse events go to the entity inspector first and then to the base class.
 */
#include "cl/Tulle/GameEditor/LevelEditor/MainGameEditorForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityInspectorForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityWalk.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorLinks.h"
#include "cl/Tulle/GameEditor/LevelEditor/OpenDoorsForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/UnsavedLevelWork.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Main.h"
#include "shared/system/Format.h"
#include "shared/system/Print.h"

#include <string>

namespace
{

/// A check mark that the menu flips at each click.
constexpr TMenuItemFlags ToggledItem{EMenuItemFlag::ShowCheck, EMenuItemFlag::AutoModify};

constexpr TPoint2D EntityInspectorPlace{100, 40};

// One text for both the console and the message box.
constexpr const char* NothingSaved = "Nothing is saved: no level is running";

// One line of a menu: where the form keeps the item, what it shows and which code its click
// carries.
struct TMenuRow
{
    // Points at the form's own member, which AddItems overwrites even when the item could not be
    // made, so no old item stays behind.
    TWeakRef<CMenuItem>* kept;
    const char* caption;
    int code;
    bool toggled = false;
};

void AddItems(CMenuItem* entry, std::initializer_list<TMenuRow> rows)
{
    // Without its parent entry the rows are skipped and their references stay untouched.
    if (!entry)
        return;
    // The order of the rows is the order in the menu.
    for (const TMenuRow& row : rows)
    {
        CMenuItem* item = entry->AddItem(row.caption, row.code);
        if (item && row.toggled)
            item->menu_item_flags.Set(ToggledItem);
        *row.kept = item;
    }
}

/// Whether the tool window exists and is not hidden; a minimized one counts as open.
bool IsOpen(const CBaseControl* form)
{
    return form && !form->state_flags.Has(EControlState::Hidden);
}

// Sets or clears the mark outright, whatever the automatic flip at a click left; a missing item is
// ignored.
void Mark(CMenuItem* item, bool checked)
{
    if (item)
        item->menu_item_flags.Set(EMenuItemFlag::Checked, checked);
}

} // namespace

void CMainGameEditorForm::Register()
{
    RegisterClass<CMainGameEditorForm>();
}

int CMainGameEditorForm::InitInstance()
{
    world = EditorWorld();
    // The editor has no use without a world, so it fails here before the base class sets anything
    // up.
    if (!world)
        return -1;
    if (!world->IsEditorAllowed())
        world->EnableEditor();
    if (const int result = CEditorForm::InitInstance())
        return result;

    // The menu is optional: without a bar the rest of the window is still made.
    if (CMenu* bar = main_menu)
    {
        mi_file = bar->AddItem("File", CmdFile);
        AddItems(mi_file, {{&mi_new, "New", CmdNew},
                           {&mi_open, "Open", CmdOpen},
                           {&mi_save, "Save", CmdSave},
                           {&mi_save_as, "Save As", CmdSaveAs},
                           {&mi_separator, "-", -1},
                           {&mi_exit, "Exit", CmdExit}});
        mi_edit = bar->AddItem("Edit", CmdEdit);
        AddItems(mi_edit, {{&mi_pause, "Pause", CmdPause, true}});
        mi_view = bar->AddItem("View", CmdView);
        AddItems(mi_view, {{&mi_entity, "Entity", CmdEntity, true},
                           {&mi_debug_ent, "Debug Ent", CmdDebugEnt, true},
                           {&mi_player_info, "Player Info", CmdPlayerInfo, true},
                           {&mi_rooms_inspector, "Rooms Inps", CmdRoomsInspector, true},
                           {&mi_draw_sounds, "Draw Sounds", CmdDrawSounds, true},
                           {&mi_door_sounds, "Door sounds", CmdDoorSounds, true}});
    }

    // The door form reads the map's door sounds as it is made, so they are at hand from the start; it waits hidden.
    if (CBaseForm* doors = CreateChild<CBaseForm>(this, "COpenDoorsForm"))
    {
        m_pDoorSoundsForm = doors;
        doors->SetVisible(true);
        // Read again from the weak reference, because showing the form runs its code and may have
        // removed it.
        if (CBaseForm* kept = m_pDoorSoundsForm)
            kept->ChangeState(EControlState::Hidden);
    }
    // A door form that could not be made does not fail the editor. Its reference is null then, and
    // the menu command tries to make it again.
    return 0;
}

void CMainGameEditorForm::MainMenuMenuItemClick(CMouseEvent* event)
{
    // The sender must be a menu item of this very class name; other senders are ignored.
    CMenuItem* item = SenderItem(event);
    if (!item || !item->IsClass("CMenuItem"))
        return;
    switch (static_cast<int>(item->event_code))
    {
    case CmdNew:
        HandleFileNew();
        break;
    case CmdSave:
        HandleFileSave();
        break;
    case CmdExit:
        if (g_pDeskTop)
            g_pDeskTop->HandleGameEditorToggle(event);
        break;
    case CmdPause:
        if (gm && gm->pCommands)
            gm->pCommands->Execute("pause", EExecute::Deferred);
        break;
    case CmdView:
        // A click on the View entry itself refreshes the marks, because a tool window can be
        // hidden or closed without its menu item being clicked.
        SyncViewMarks();
        break;
    case CmdEntity:
        // Handled apart from ToggleToolForm because a new inspector also needs its close action
        // and its place set. Later clicks only flip the hidden state.
        if (CEntityInspectorForm* inspector = m_pEntityInspector)
            inspector->ChangeState(EControlState::Hidden, !inspector->state_flags.Has(EControlState::Hidden));
        else if ((m_pEntityInspector = CreateChild<CEntityInspectorForm>(this)))
        {
            CEntityInspectorForm* made = m_pEntityInspector;
            // Closing hides the inspector instead of ending it, so the reference stays valid and
            // the next click shows the same window.
            made->close_action = TBaseFormCloseAction::Hide;
            made->MoveByHand(EntityInspectorPlace);
            made->SetVisible(true);
        }
        break;
    case CmdDebugEnt:
        // Passes false, so a newly made panel is not shown from here; the other tool windows
        // opened this way are.
        ToggleToolForm(m_pDebugPanel, "CEntDebugPanel", false);
        break;
    case CmdPlayerInfo:
        ToggleToolForm(m_pPlayerInfo, "CPlayerInfoForm", true);
        break;
    case CmdRoomsInspector:
        ToggleToolForm(m_pRoomsInspector, "CRoomsInspectorForm", true);
        break;
    case CmdDrawSounds:
        if (cl_snd_drawsounds)
            cl_snd_drawsounds->m_nValue = cl_snd_drawsounds->m_nValue == 0 ? 1 : 0;
        break;
    case CmdDoorSounds:
        ToggleToolForm(m_pDoorSoundsForm, "COpenDoorsForm", true);
        break;
    default:
        break;
    }
}

// The first click makes the window by its class name, later clicks hide it or show it again. Once
// the window is destroyed its weak reference is null, so the next click makes a new one.
void CMainGameEditorForm::ToggleToolForm(TWeakRef<CBaseForm>& form, const char* className, bool showNew)
{
    if (CBaseForm* existing = form)
    {
        existing->ChangeState(EControlState::Hidden, !existing->state_flags.Has(EControlState::Hidden));
        return;
    }
    form = CreateChild<CBaseForm>(this, className);
    // Creation may fail, so the new window is read back through the reference before it is shown.
    if (CBaseForm* made = form; made && showNew)
        made->SetVisible(true);
}

// Derives each mark from the window or variable itself, so marks that drifted apart from the real
// state are put right. Pause is not among them; its mark changes only by its own click.
void CMainGameEditorForm::SyncViewMarks()
{
    Mark(mi_entity, IsOpen(m_pEntityInspector.Get()));
    Mark(mi_debug_ent, IsOpen(m_pDebugPanel.Get()));
    Mark(mi_player_info, IsOpen(m_pPlayerInfo.Get()));
    Mark(mi_rooms_inspector, IsOpen(m_pRoomsInspector.Get()));
    Mark(mi_door_sounds, IsOpen(m_pDoorSoundsForm.Get()));
    Mark(mi_draw_sounds, cl_snd_drawsounds && cl_snd_drawsounds->GetInt() != 0);
}

// Clears the level of the entities that the editor owns and leaves the others. Destroying inside
// the walk is allowed, because ForEachEntity lets a visit destroy the entity it was given.
void CMainGameEditorForm::HandleFileNew()
{
    ForEachEntity(world, [this](CEntObj* entity) {
        // Skips this entity only; the lambda returns nothing, so the walk goes on.
        if (!world->IsEditorEntity(entity))
            return;
        // The inspector must let go of the entity before it is destroyed, or it would keep a
        // pointer to an object that is gone.
        if (CEntityInspectorForm* inspector = m_pEntityInspector; inspector && inspector->CurrentEntity() == entity)
            inspector->GotoEntity(nullptr, false);
        // The number and the name are taken while the entity still exists. The name is copied,
        // because a view of it could not be used after the destruction.
        const int32_t id = world->GetEntityID(entity);
        const std::string name(ViewOf(world->GetEntityName(entity)));
        world->DestroyEntity(entity);
        MarkEntityDestroyed(id, name);
    });
}

// Saves entities, rooms and door sounds in turn. A part that fails does not stop the next one, and
// a part whose window does not exist is passed over.
void CMainGameEditorForm::HandleFileSave()
{
    // The tool windows outlive the level: after it is left they hold what no file of the map should get.
    if (!IsLevelRunning())
    {
        ConPrintf("%s", NothingSaved);
        ShowEditorError(*this, NothingSaved);
        return;
    }

    std::string problems;
    // Null means that the part has no problem. The text is copied at once, so callers may pass a
    // shared format buffer or a temporary string.
    const auto note = [&problems](const char* problem) {
        if (!problem)
            return;
        // The line break goes in only between problems: two of them give two lines, a single one
        // has no empty line around it.
        if (!problems.empty())
            problems += '\n';
        problems += problem;
    };
    // A part's work counts as saved once its file is written; a part that failed keeps it, told when the level is left.
    if (CEntityInspectorForm* inspector = m_pEntityInspector)
    {
        // Below 0 means that no level was running, above 0 that the file kept its old bytes while
        // unsaved work remains, and 0 that the entities count as saved.
        const int result = inspector->SaveEditorEnts(nullptr);
        if (result < 0)
            note(NotSavedWithoutLevel(inspector->GetEntsFileName()));
        else if (result > 0)
            note(Va("\"%s\" is not saved: the file holds what it held, and the console says why",
                    inspector->GetEntsFileName()));
        else
            LevelWorkSaved(ELevelWorkPart::Entities);
    }
    // The window was made by class name, so its interface is found by a cast at run time; a null
    // window or one without the interface skips the step.
    if (auto* rooms = dynamic_cast<IRoomsInspectorForm*>(m_pRoomsInspector.Get()))
    {
        const ERoomsSaveResult result = rooms->SaveData();
        // The temporary path text lives until this statement ends, which is long enough because
        // note copies the message.
        note(RoomsSaveProblem(result, TPathText(GetScriptFileName()).c_str()));
        if (result == ERoomsSaveResult::Saved)
            LevelWorkSaved(ELevelWorkPart::Rooms);
    }
    if (auto* doors = Cast<COpenDoorsForm>(m_pDoorSoundsForm.Get()))
    {
        const EDoorsFileResult result = doors->SaveDoorSounds();
        note(DoorsSaveProblem(result, doors->FilePath().c_str()));
    }
    // Shown after all parts had their turn, so one box tells everything and no box interrupts the
    // saving.
    if (!problems.empty())
        ShowEditorError(*this, problems.c_str());
}

THandlerResult CMainGameEditorForm::ThisControlMouseDown(CMouseEvent* event)
{
    // The inspector's handler may bring this window to its end. The watch is taken before the
    // call, and if the window is lost the event counts as handled, since the base class would work
    // on an object that is gone.
    const TControlWatch self(this);
    if (CEntityInspectorForm* inspector = m_pEntityInspector)
        inspector->HandleGameEditorFormMouseDown(event);
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseForm::ThisControlMouseDown(event);
}

THandlerResult CMainGameEditorForm::ThisControlMouseUp(CMouseEvent* event)
{
    // The inspector hears of the release before the base class does, as it does with the press.
    if (CEntityInspectorForm* inspector = m_pEntityInspector)
        inspector->HandleGameEditorFormMouseUp(event);
    return CBaseControl::ThisControlMouseUp(event);
}

THandlerResult CMainGameEditorForm::ThisControlMouseMove(CMouseEvent* event)
{
    // Guarded in the same way as the press: the base class gets the move only if this window is
    // still there.
    const TControlWatch self(this);
    if (CEntityInspectorForm* inspector = m_pEntityInspector)
        inspector->HandleGameEditorFormMouseMove(event);
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseControl::ThisControlMouseMove(event);
}

THandlerResult CMainGameEditorForm::ThisControlMouseWheel(CMouseEvent* event)
{
    // Without an inspector the wheel goes straight to the base class; with one, the window must
    // first survive the inspector's handler.
    const TControlWatch self(this);
    if (CEntityInspectorForm* inspector = m_pEntityInspector)
        inspector->HandleGameEditorFormMouseWheel(event);
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseControl::ThisControlMouseWheel(event);
}
