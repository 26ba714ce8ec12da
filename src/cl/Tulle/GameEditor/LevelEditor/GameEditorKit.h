#pragma once

// What the level editor's forms share: the world they edit, the file dialog with its remembered folder, and the rebuild
// after a map load.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/EventSystem/EventCodes.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "shared/engine/Types.h"

#include <optional>
#include <string>
#include <string_view>

class COpenFileDialog;
class CBaseForm;
class IArdexWorld;

/// The folder last confirmed in one of the level editor's file dialogs; empty at start.
extern TPathText g_szEditorLastDir;

/// Shows the game desk top, through `cl_show_ui_editor`, when it is off, or hides it when it is on.
void ShowGameDeskTop(bool shown);

/// The game record's world; null without a game.
IArdexWorld* EditorWorld();
/// Whether a level has started and not been left: only then do the world's rooms, doors and entities belong to the
/// map whose files the editor writes.
bool IsLevelRunning();
/// Why the editor leaves the file as it was while no level is running, in a `Va` buffer.
const char* NotSavedWithoutLevel(const char* file);
/// A message box over the form, titled "ERROR !": how the level editor's windows tell what they could not do.
void ShowEditorError(CBaseForm& owner, const char* text);

/// A file dialog of the level editor, a child of `owner`: centred, shown modally over it, its file type added and
/// selected, and opened on `g_szEditorLastDir` when that is set. The caller binds its notification. Null when it
/// cannot be made.
COpenFileDialog* OpenEditorFileDialog(CBaseForm& owner, const char* mask, const char* description);
/// Remembers the folder of a dialog confirmed with Ok.
void RememberEditorFolder(const COpenFileDialog& dialog);
/// A file chosen in a dialog as the engine finds it: relative to the game's folders, which the dialogs show as the
/// working folder, with '/' between its parts. None when the path leads elsewhere on the disk. The name itself is not
/// checked.
std::optional<std::string> NameInGameFolders(std::string_view chosen);

/// The level that a form shows was replaced: a map began to load. `Due` answers true once when the new level has
/// started, so that the form rebuilds from the new level's entities and files, not the old ones.
class TLevelReload
{
public:
    /// Takes `EV_LEVEL_LOADED`; false for another code.
    bool Notice(TEventCode code);
    [[nodiscard]] bool Due();
    /// Whether a new level was noticed that `Due` has not answered yet.
    [[nodiscard]] bool Pending() const { return m_bPending; }

private:
    bool m_bPending = false;
};
