/*
 * Gives the level editor's windows their common ground: access to the world and level state, error
 * boxes, file dialogs and path conversion. A confirmed dialog's folder goes into one shared text,
 * and the next dialog opens there. TLevelReload splits a map change into two steps, noticing the
 * load and rebuilding once the level runs.
 */
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Forms/BaseForm.h"
#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/platform/Folders.h"
#include "shared/system/Format.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <array>

TPathText g_szEditorLastDir;

void ShowGameDeskTop(bool shown)
{
    // The variable's text changes with its number, so that the console reads what the screen shows.
    if (cl_show_ui_editor && cl_show_ui_editor->IsSet() != shown)
        cl_show_ui_editor->SetInt(shown ? 1 : 0);
}

IArdexWorld* EditorWorld()
{
    // The game record, its function pointer and the state may each be null; any of them gives a
    // null world.
    const CArdexGameState* state = gm && gm->GAME_GetState ? gm->GAME_GetState() : nullptr;
    return state ? state->pWorld : nullptr;
}

bool IsLevelRunning()
{
    return g_pCEM && g_pCEM->IsLevelStarted();
}

const char* NotSavedWithoutLevel(const char* file)
{
    return Va("\"%s\" is not saved: no level is running", file);
}

void ShowEditorError(CBaseForm& owner, const char* text)
{
    xMessageBox(&owner, text, "ERROR !", 0);
}

COpenFileDialog* OpenEditorFileDialog(CBaseForm& owner, const char* mask, const char* description)
{
    auto* dialog = CreateChild<COpenFileDialog>(&owner);
    if (!dialog)
        return nullptr;
    dialog->DeskTopCenter();
    // Showing the dialog runs control code that may destroy it, so the watch has to exist before
    // ShowModal, and the mask and folder are set only if it survived.
    const TControlWatch shown(dialog);
    dialog->ShowModal(&owner);
    if (shown.Lost())
        return nullptr;
    dialog->AddToMask(mask, description, true);
    if (!g_szEditorLastDir.IsEmpty())
        dialog->SetDirectory(g_szEditorLastDir.c_str());
    return dialog;
}

void RememberEditorFolder(const COpenFileDialog& dialog)
{
    const char* folder = dialog.GetDirectory();
    g_szEditorLastDir = folder ? folder : "";
}

bool TLevelReload::Notice(TEventCode code)
{
    if (code != EV_LEVEL_LOADED)
        return false;
    // A second load before Due answers sets the same flag again, so two loads lead to one rebuild.
    m_bPending = true;
    return true;
}

bool TLevelReload::Due()
{
    // While the new level is still starting the flag stays set, so a caller can go on asking
    // without losing the reload.
    if (!m_bPending || !IsLevelRunning())
        return false;
    m_bPending = false;
    return true;
}

std::optional<std::string> NameInGameFolders(std::string_view chosen)
{
    // Both as the system writes them, where the drive C: may stand for the root folder, with '/' between parts.
    const auto slashed = [](std::string path) {
        std::ranges::replace(path, '\\', '/');
        return path;
    };
    const auto native = [&](const std::string& path) {
        return slashed(platform::NativeFolderPath(path.c_str()).data());
    };
    std::string path = slashed(std::string(chosen));
    // A letter and a colon are enough: "C:x" counts as absolute. A relative path, even an empty
    // one, comes back with only its slashes changed.
    const bool absolute = path.starts_with('/') || (path.size() >= 2 && path[1] == ':');
    if (!absolute)
        return path;

    std::array<char, platform::MaxPath> working{};
    if (!platform::GetCurrentFolder(working))
        return std::nullopt;
    path = native(path);
    std::string folder = native(working.data());
    if (path.empty() || folder.empty())
        return std::nullopt;
    // The closing slash keeps "/game2/a.mif" from passing as a file inside "/game".
    if (!folder.ends_with('/'))
        folder += '/';
    // The engine's paths ignore case.
    if (!StartsWithNoCase(path, folder))
        return std::nullopt;
    // With the folder "/game/", "/Game/models/a.mif" becomes "models/a.mif", in the case in which
    // it was chosen.
    return path.substr(folder.size());
}
