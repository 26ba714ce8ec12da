#pragma once

#include "Tulle/Forms/EditorForm.h"
#include "Tulle/PropSystem/WeakRef.h"

class CBaseForm;
class CEntityInspectorForm;
class CMenuItem;
class IArdexWorld;

/// The level editor's root window. It fills the desk top behind its tool windows, which are its children; its menu
/// opens and hides them, saves what the editor changed in the map, removes the editor's entities, pauses the game and
/// switches the engine's sound drawing. The mouse over the game view, outside every tool window, is passed to the
/// entity inspector.
class CMainGameEditorForm : public CEditorForm
{
    REFLECTED_CLASS(CMainGameEditorForm, CEditorForm);

    /// The commands of the menu, as their items report them.
    enum ECommand : int
    {
        CmdFile = 0,
        CmdNew = 1,
        CmdOpen = 2,
        CmdSave = 3,
        CmdSaveAs = 4,
        CmdExit = 5,
        CmdEdit = 6,
        CmdPause = 7,
        CmdView = 8,
        CmdEntity = 9,
        CmdDebugEnt = 10,
        CmdPlayerInfo = 11,
        CmdRoomsInspector = 12,
        CmdDrawSounds = 13,
        CmdDoorSounds = 14,
    };

    /// Takes the world, turns the engine's editing on, builds the menu and the door sounds form (which reads the
    /// map's door sounds at once); -1 without a world, else the base's non-zero result or 0.
    int InitInstance() override;

    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    /// Any button's release ends the inspector's drag.
    THandlerResult ThisControlMouseUp(CMouseEvent* event) override;
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override;
    THandlerResult ThisControlMouseWheel(CMouseEvent* event) override;
    /// Runs the command of the clicked item; clicks of other senders are ignored.
    void MainMenuMenuItemClick(CMouseEvent* event) override;

    /// Destroys every entity made in the editor; an inspector showing one lets it go first, its edits written.
    void HandleFileNew();
    /// Saves the editor's entities, the rooms and the door sounds, each only when its window exists; one step's
    /// failure does not stop the next, and the files left as they were are told in a message. Without a running level
    /// nothing is saved, and the message says so.
    void HandleFileSave();
    /// Marks the View items by the actual visibility of their windows and the sound drawing.
    void SyncViewMarks();

    IArdexWorld* world = nullptr;

    TWeakRef<CMenuItem> mi_file;
    TWeakRef<CMenuItem> mi_new;
    TWeakRef<CMenuItem> mi_open;
    TWeakRef<CMenuItem> mi_save;
    TWeakRef<CMenuItem> mi_save_as;
    TWeakRef<CMenuItem> mi_separator;
    TWeakRef<CMenuItem> mi_exit;
    TWeakRef<CMenuItem> mi_edit;
    TWeakRef<CMenuItem> mi_pause;
    TWeakRef<CMenuItem> mi_view;
    TWeakRef<CMenuItem> mi_entity;
    TWeakRef<CMenuItem> mi_debug_ent;
    TWeakRef<CMenuItem> mi_player_info;
    TWeakRef<CMenuItem> mi_rooms_inspector;
    TWeakRef<CMenuItem> mi_draw_sounds;
    TWeakRef<CMenuItem> mi_door_sounds;

    TWeakRef<CBaseForm> m_pDebugPanel; ///< A "CEntDebugPanel".
    TWeakRef<CEntityInspectorForm> m_pEntityInspector;
    TWeakRef<CBaseForm> m_pPlayerInfo;     ///< A "CPlayerInfoForm".
    TWeakRef<CBaseForm> m_pRoomsInspector; ///< A "CRoomsInspectorForm".
    TWeakRef<CBaseForm> m_pDoorSoundsForm; ///< A "COpenDoorsForm".

private:
    /// Shows or hides the tool window, or makes it, without bringing it forward when it exists.
    void ToggleToolForm(TWeakRef<CBaseForm>& form, const char* className, bool showNew);
};
