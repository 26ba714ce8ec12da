#pragma once

#include "Tulle/Forms/EditorForm.h"
#include "Tulle/GUIEditor/ControlsInfo.h"
#include "Tulle/GUIEditor/GUIEditorMouseState.h"
#include "Tulle/GUIShared/AddressMap.h"

#include <array>
#include <cstdint>
#include <optional>

class CBaseDialog;
class CControlToolBar;
class CDesignPopUp;
class CEventsTreeView;
class CGUIEditorObjectInspectorForm;
class CGUIEditorSaveForm;
class COpenFileDialog;

namespace GUIEditorCommand
{
/// The main menu's commands, carried in its items' `event_code`.
enum ECode : int32_t
{
    None = -1,
    File = 1,
    New = 2,
    SaveScript = 3,
    OpenScript = 4,
    MergerScript = 5, ///< Opens a script into the design as it is.
    Exit = 6,
    Edit = 7,
    Undo = 8,
    Redo = 9,
    Cut = 10,
    Copy = 11,
    Clear = 12,
    Paste = 13,
    DesignMode = 14,
    View = 15,
    ObjectInspector = 16,
    ControlsToolBar = 17,
    Options = 18,
    Editor = 19,
    Count,
};
} // namespace GUIEditorCommand

/// Where `HandleOrderChange` puts the control under the design pop-up among its siblings.
enum class EOrderChange : int32_t
{
    BringToFront = 0, ///< Drawn last, found first under the pointer.
    SendToBack = 1,
};

/// What one design command that destroys many controls knows of the selection while it runs. A control's place in the
/// selection is emptied as it goes, found through an index, and the selection, its records and the inspector are
/// brought up to date when the command ends, so that the command takes time in proportion to the controls.
struct TDesignRemoval
{
    TAddressMap<size_t> m_Places;  ///< Each control selected as the command began, with its place in the selection.
    bool m_bSelectionLost = false; ///< Whether a place has been emptied.
    bool m_bBindingsGo = false;    ///< The command forgets every binding as it ends, so none is looked for on the way.
};

/// The form editor's main window and its design surface at once: the controls being designed are its descendants,
/// beside the editor's own parts (the main menu, the control palette, the object inspector window and the design
/// pop-up), which are system controls that no design command touches. It fills the desk top, which makes it once and
/// then shows and hides it with design mode.
///
/// Its sources, by duty: GUIEditorMainForm.cpp construction, registration, the parts, the selection and the forgetting
/// of destroyed objects; GUIEditorMainFormMenu.cpp the main menu; GUIEditorMainFormDraw.cpp the selection marks, the
/// rubber band and the grid; GUIEditorMainFormMouse.cpp the mouse's design modes; GUIEditorMainFormKeys.cpp the keys,
/// the z-order and the design pop-up; GUIEditorMainFormClipBoard.cpp copying, cutting, pasting and deleting controls;
/// GUIEditorMainFormFile.cpp opening and saving form scripts.
class CGUIEditorMainForm : public CEditorForm
{
    REFLECTED_CLASS(CGUIEditorMainForm, CEditorForm);

    /// Then the main menu, the palette in its auto mode, the inspector window and the design pop-up, all of them made
    /// system controls; -1 when one of them cannot be made.
    int InitInstance() override;

    // The selection.

    [[nodiscard]] const TControlsPtrList& GetSelection() const { return m_Selection; }
    [[nodiscard]] bool IsSelected(const CBaseControl* control) const;
    /// Makes the control the only one selected.
    void SelectObject(CBaseControl* control);
    /// Tells the inspector window of the selection, records the selected controls' geometry anew, and finds the
    /// selection root.
    void UpdateSelection();
    /// Records where each selected control stands now.
    virtual void RebuildSelectionInfo();
    [[nodiscard]] const CControlsInfo& GetControlsInfo() const { return m_ControlsInfo; }
    /// The first selected control without a selected ancestor; null without a selection.
    [[nodiscard]] CBaseControl* GetSelectionRoot() const { return m_pSelectionRoot; }

    [[nodiscard]] CGUIEditorObjectInspectorForm* GetInspector() const { return m_pInspector; }
    [[nodiscard]] CControlToolBar* GetPalette() const { return m_pPalette; }
    [[nodiscard]] CDesignPopUp* GetDesignPopUp() const { return m_pDesignPopUp; }

    /// A destroyed control leaves the selection, its records and the bindings, with each of its descendants.
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override;

    // The main menu.

    /// Runs the command of the clicked item; every command but Merger Script clears the merge flag first.
    void MainMenuMenuItemClick(CMouseEvent* event) override;
    /// These bring their drop-down's items up to date as it opens.
    void MainMenuFileMenuItemClick(CMouseEvent* event);
    void MainMenuEditMenuItemClick(CMouseEvent* event);
    void MainMenuViewMenuItemClick(CMouseEvent* event);
    /// Destroys the designed controls, forgets every binding and the script's name.
    void MainMenuFileNewMenuItemClick(CMouseEvent* event);
    /// Shows the options dialog modally; -1 when it cannot be made.
    int MainMenuOptionsMenuItemClick(CMouseEvent* event);

    // Drawing.

    /// Then the marks of the selected controls and the rubber band over the form.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// The grid lies under the controls of the form itself, and over the children of an inner container.
    void DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// The grid over the selection root's parent, while snapping and the drawing of the grid are both on.
    virtual void DrawGrid(CRendererWrapper* wrapper);

    // The mouse, by the palette's mode. Points are in the form's client coordinates.

    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override;
    THandlerResult ThisControlMouseUp(CMouseEvent* event) override;
    /// Creates a control of the class named, under `parent` at the desk top point; -1 in every case.
    int HandleCreateObject(const char* className, CBaseControl* parent, TPoint2D point);

    // Keys, z-order and the design pop-up.

    /// The editor's keys by modifier, then the base's handling.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// Moves the selected controls without a selected ancestor, snapped to the grid first while it is on.
    void MoveSelection(const TPoint2D& delta);
    /// Sizes every selected control, snapped to the grid first while it is on.
    void SizeSelection(const TPoint2D& delta);
    /// Adds the direct children of the selected controls to the selection.
    void HandleCtrlA();
    void HandleDeselectObjects();
    /// Moves the control under the design pop-up to the front or the back of its siblings.
    void HandleOrderChange(EOrderChange order);
    /// Opens the design pop-up at the pop-up point over the design control there, or closes it when it is open.
    void HandleDesignModePopUp();
    /// The design pop-up's commands; "not handled" for an event that is not a menu item's.
    virtual THandlerResult DesignPopUpMenuItemClick(CMouseEvent* event);

    // The clipboard. Copied controls travel as form-script text after the word "__CONTROLS__".

    /// Puts the controls, with their descendants, on the clipboard, and notes the top-left corner of the group. 0.
    int CopyControls(const TControlsPtrList& controls);
    /// Copies the controls, and destroys them when the copy has succeeded. 0.
    int CutControls(const TControlsPtrList& controls);
    /// Destroys the controls that still live and are not the tools' own. 0.
    int DeleteControls(const TControlsPtrList& controls);
    /// Makes the clipboard's controls under `parent`, their group moved by `offset`, each with a fresh name. -1 when
    /// the clipboard holds no controls.
    int PasteControls(CBaseControl* parent, TPoint2D offset);
    [[nodiscard]] bool IsValidClipBoardControls() const;
    /// Pastes 10 pixels further on both axes than the paste before it since the copy, into the one selected control
    /// or the form.
    void HandlePasteMainMenuMenuItemClick();

    // Form scripts.

    /// Opens the save dialog over the one design tree on the surface; says why when there is none or more than one.
    void MainMenuFileSaveScriptMenuItemClick(CMouseEvent* event);
    /// Asks for a script to open, or to merge while the merge flag is set.
    void MainMenuFileOpenScriptMenuItemClick(CMouseEvent* event);
    /// The open dialog's answer: Ok reads the chosen script, Cancel closes the dialog.
    void OnOpenDialogCommand(CBaseDialog* dialog, int command);
    /// Reads the chosen script onto the surface. 0, or -1 when it cannot be read.
    int OpenScriptClick(CMouseEvent* event);

    /// The name of the last script opened, without its folder and extension: the class name that a save proposes.
    XStr m_ScriptName;
    /// Set by Merger Script for the one command, which then keeps the design that is there.
    bool m_bMerge = false;

private:
    /// The items of the main menu's table; -1 when the menu bar or an item cannot be made.
    int MakeMainMenu();
    /// The item of a command, or null.
    [[nodiscard]] CMenuItem* MenuItem(GUIEditorCommand::ECode code) const;

    bool HandleKeyPressWithOutMod(const CKeyboardEvent& event);
    bool HandleKeyPressWithShiftMod(const CKeyboardEvent& event);
    bool HandleKeyPressWithControlMod(const CKeyboardEvent& event);

    void HandleSelectObject(CMouseEvent* event);
    void HandleRectSelectionMouseDown(CMouseEvent* event);
    void HandleMouseDownInAutoMode(CMouseEvent* event);
    void HandleMouseDownControlMove(CMouseEvent* event);
    void HandleMouseDownControlSize(CMouseEvent* event);
    void HandleMouseMove_SelectMode(CMouseEvent* event);
    void HandleMouseMove_MoveMode(CMouseEvent* event);
    void HandleMouseMove_SizeMode(CMouseEvent* event);
    void HandleMouseMoveInAutoMode(CMouseEvent* event);
    void AutodetectMousePointerOnSize(CMouseEvent* event, CBaseControl* control);
    THitCode GetHitTestResult(CMouseEvent* event, CBaseControl* control);
    void HandleMouseUp_SelectMode(CMouseEvent* event);
    void HandleMouseUp_MoveMode(CMouseEvent* event);
    void HandleCreateCtrlClick(CMouseEvent* event);

    /// The design control under the point, passing over components; null over the form or one of the tools' own.
    CBaseControl* FindDesignControlAt(const TPoint2D& point);
    /// The selected control that the control lies in, the control itself when it is selected; null when none.
    CBaseControl* FindSelectedHolder(CBaseControl* control) const;
    /// Where the walk up for system controls stops in the searches that span the desk top: its active system form, or
    /// this form without a desk top.
    [[nodiscard]] CBaseControl* ActiveSystemForm();
    /// Moves the control under `parent`, where it stays on the desk top.
    static void ReParentInPlace(CBaseControl& control, CBaseControl& parent);
    /// Puts the clipboard's controls into the pop-up target, the copied group's top-left corner at the pop-up point.
    /// False without a target.
    bool PasteAtPopUpPoint();
    /// Writes the controls with their descendants to the clipboard after the word "__CONTROLS__". False when a
    /// control could not be written; nothing is written when there is nothing to copy.
    bool WriteControlsToClipBoard(const TControlsPtrList& controls);
    /// Destroys the designed controls and forgets every binding.
    void ClearDesign();
    /// Destroys those of the controls that are designed, and forgets them together once the last has gone.
    /// `bindingsGo`: the caller forgets every binding next.
    void DestroyTogether(const TControlsPtrList& controls, bool bindingsGo = false);
    /// The events page of the inspector window, which keeps the bindings; null without it.
    [[nodiscard]] CEventsTreeView* GetEventsTree() const;
    /// Forgets a control that goes, wherever the form refers to it.
    void ForgetControl(CBaseControl& control);
    /// Takes the controls for which `goes` answers true out of the selection and their records, and tells the
    /// inspector when the selection changed (`changed`: it has already).
    template <class Goes>
    void ForgetNow(Goes goes, bool changed = false);
    /// Empties the places of the selection that the controls held, while a command destroys many.
    void EmptyPlacesOf(const TControlsPtrList& going);
    /// The bindings of the controls that go, and the events page's object when it is one of them.
    void ForgetBindings(const TControlsPtrList& going);
    /// Marks a control of the editor's own.
    void BroadCastHandler(CBaseControl* control);

    std::array<TWeakRef<CMenuItem>, GUIEditorCommand::Count> m_MenuItems; ///< By command.
    TWeakRef<CMenuItem> m_pLastMenuItem;                                  ///< The sender of the latest command.
    TWeakRef<CGUIEditorObjectInspectorForm> m_pInspector;
    TWeakRef<CControlToolBar> m_pPalette;
    TWeakRef<CGUIEditorSaveForm> m_pSaveDialog;
    TWeakRef<COpenFileDialog> m_pOpenDialog;
    TWeakRef<CBaseForm> m_pOptionsDialog; ///< The last made by Options, Editor.
    TWeakRef<CDesignPopUp> m_pDesignPopUp;
    TControlsPtrList m_Selection;               ///< In the order of selection, each control once; it owns none.
    std::optional<TDesignRemoval> m_Forgetting; ///< While a command destroys many controls.
    CControlsInfo m_ControlsInfo;
    TWeakRef<CBaseControl> m_pSelectionRoot;
    TGUIEditorMouseState m_Mouse;
    TPoint2D m_CopyOrigin;  ///< The top-left corner of the group copied last.
    TPoint2D m_PasteOffset; ///< Of the paste before the next one of the main menu or the keys.
};
