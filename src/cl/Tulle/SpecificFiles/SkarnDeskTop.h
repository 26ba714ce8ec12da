#pragma once

#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/GUIShared/Str.h"
#include "cl/Tulle/SpecificFiles/DesignSelection.h"
#include "shared/templates/AdvList.h"

#include <cstdint>

class CBaseDialog;
class CBaseForm;
class CControl;
class CDebugDeskTopStatusPanel;
class CEditorForm;
class CForm;
class CKeyboardEvent;
class CMenuItem;
class CMouseEvent;
class COpenFileDialog;
class CSkarnDesignUIPopUp;
class CUISearchControlByTextDialog;
class ILuaDebuggerForm;
class IUIEditorControl;
class IUIEditorForm;

/// The game's desk top: the root of the developer tools while `cl_show_ui_editor` is set. Each frame it turns the
/// engine's pointer, buttons, wheel and typed characters into the toolkit's input, and over the toolkit's windows it
/// frames the game controls that design mode hovers and selects. It owns the tools' top-level windows: the status
/// panel, the design pop-up, the script debugger, and, made on demand, the inspector, the game editor and the file
/// dialog.
///
/// Design mode edits the game's current menu form while it runs: its controls are selected, moved, sized, created,
/// copied, pasted, destroyed and searched. The game controls that the desk top refers to are not toolkit objects: the
/// menus' editor events (0x46, 0x47, 0x49) tell it when they go.
///
/// Its sources, by duty: SkarnDeskTop.cpp registration, construction and the debugger form; SkarnDeskTopInput.cpp
/// the engine's input; SkarnDeskTopFrame.cpp the frame, the drawing and the debug overlay; SkarnDeskTopMenu.cpp the
/// developer menu and the file commands; SkarnDeskTopSelection.cpp the selection; SkarnDeskTopBand.cpp the rubber
/// band and the highlight; SkarnDeskTopEditorEvents.cpp the editor events; SkarnDeskTopSizeMove.cpp sizing and
/// moving; SkarnDeskTopSearch.cpp the search by text; SkarnDeskTopPopUp.cpp the design pop-up's commands.
class CSkarnDeskTop : public CDeskTop
{
    REFLECTED_CLASS(CSkarnDeskTop, CDeskTop);

    /// Nothing selected, no band, no dialog.
    CSkarnDeskTop();
    ~CSkarnDeskTop() override;

    // Construction and the debugger form (SkarnDeskTop.cpp).

    /// Then the status panel, the design pop-up and the script debugger form; -1 when the panel or the pop-up is not
    /// made. Without the debugger's form, which the console tells of, the desk top goes on.
    int InitInstance() override;
    /// With `show` centres the debugger form and shows it, and with a line and a file loads the file and marks the
    /// line; without it hides the form. Without a form, `show` says on the console why there is none.
    void ActivateLuaDebuggerForm(bool show, int line, const char* file);
    /// Null while the form is missing or is none.
    [[nodiscard]] ILuaDebuggerForm* LuaDebuggerForm() const;
    /// The inspector's form, and its panel; null while either is missing.
    [[nodiscard]] IUIEditorForm* UIEditorForm() const;
    [[nodiscard]] IUIEditorControl* UIEditorControl() const;
    /// Shows or hides the inspector's form, and sets `cl_show_vkl_ui_inspector` to match so that the next frame keeps
    /// it so; nothing without the form.
    void ShowUIEditorForm(bool shown);
    /// `NotHandled`; bound to nothing.
    THandlerResult HandleMouseClick(CMouseEvent* event);

    // The engine's input (SkarnDeskTopInput.cpp).

    /// A character as the engine types it: its ANSI byte, of which the engine's control codes become the toolkit's.
    void SendChar(char character);
    /// `AutoDetectShift`.
    [[nodiscard]] uint32_t GetShiftState() override;
    /// The press point, the design selection, then the toolkit's press.
    int HI_MouseDown(const TPoint2D& point, uint32_t shift) override;
    /// Key 4 with the inspector shown clears the design selection.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// The pointer, the buttons, keys that typed characters cannot carry, and the wheel, as of this frame.
    void QueryDirectInput();
    /// The shift-state word as the engine's keys are now.
    [[nodiscard]] static uint32_t AutoDetectShift();

    // The frame and the drawing (SkarnDeskTopFrame.cpp).

    /// Input, the inspector's transitions test around the toolkit's frame, the debug overlay and the inspector's
    /// visibility.
    void UpdateFrame() override;
    /// The toolkit's windows, then the frames over the game's current form.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// The size follows the engine's screen, without a size notification.
    void UpdateResolutionInfo() override;
    /// Frames the toolkit window under the pointer, and, while the middle button is held, tests the clipping.
    void DrawDebugOverlay();

    // The developer menu and the file commands (SkarnDeskTopMenu.cpp).

    /// File and Edit with the game's items.
    void CreateMainMenu() override;
    /// The game's commands, then the base desk top's for every item.
    void MainMenuMenuItemClick(CMouseEvent* event) override;
    /// Fills File, Maps with the level folders.
    void ReBuildMapsMenu();
    /// Loads the clicked folder's level.
    THandlerResult OnLoadMapClick(CMouseEvent* event);
    void File_Open();
    void File_Save();
    void File_SaveAs();
    void File_SaveAll();
    /// Bound on the file dialog's Ok and Cancel.
    THandlerResult OnOpenDialogBtClick(CMouseEvent* event);
    void Handle_SaveAs_OkClick();
    /// Loads nothing.
    void Handle_OpenFile_OkClick();
    /// Shows or hides the game editor, made on first use.
    THandlerResult HandleGameEditorToggle(CMouseEvent* event) override;
    /// Asks the engine to leave.
    THandlerResult HandleExitClick(CMouseEvent* event) override;
    /// Only tries to open the file; 0 or the stream's error code. Nothing calls it.
    int LoadOptions(const char* file);
    /// 0. Nothing calls it.
    int SaveOptions(const char* file);

    // Design-mode selection (SkarnDeskTopSelection.cpp).

    /// What a press on the bare desk top does to the selection, or the drag that it prepares.
    void MakeSelection(const TPoint2D& point, uint32_t shift);
    /// The current form's topmost control under a desk-top point; null without a current form.
    [[nodiscard]] CControl* Find_ControlAt(const TPoint2D& point, uint32_t flags);
    /// Selects the control alone, or toggles it while Ctrl is held; null empties the selection without Ctrl.
    void Select_Control(CControl* control);
    /// The selection becomes the control alone, or with `exclusive` false the control is toggled in it.
    void DMSelectControl(CControl* control, bool exclusive);
    /// One record for each selected control, none for others; the argument is not read.
    void UpdateSelState(bool unused);
    /// Reads every record's control again.
    void UpdateUIControlsSelectionInfo();
    /// Drops the records of the selected controls and of the parts that follow them, to be read anew.
    void ClearPosSizeRecords();
    /// A record for each part of a selected control that follows it, read when it is new; none for `leaving`.
    void FollowParts(const CControl* leaving);
    /// The record of the control, or -1.
    [[nodiscard]] int GetSelStateIndex(const CControl* control) const;
    /// Fills the design pop-up's Select and Destroy sub-menus; the event is not read.
    void DesignPopUp(CBaseEvent* event);
    /// Bound on the design pop-up for EV_OPEN_POP_UP.
    void OnOpenDesignPopUp(CBaseControl* popUp);
    /// Forgets a game control that leaves its form, wherever design mode refers to it: the selection, the stacked
    /// controls of the middle click, the hovered control, the pop-up's control and its entries.
    void ForgetGameControl(const CControl& control);
    /// The same for every game control: a form is emptied or read anew.
    void ForgetGameControls();
    /// Destroys a control of the current form as the editor does, and with it the captions that name it as their
    /// plate. One that the form does not hold is refused with a run error and keeps its captions.
    void DestroyGameControl(CControl& control);
    /// Destroys one control, its own parts (a key slot's companion) first, and nothing that names it.
    void DestroyOne(CControl& control);
    /// Destroys every selected control, the last selected first; those that are refused stay selected.
    void DestroySelection();
    /// Nothing. Nothing calls it.
    void UI_ControlAdded(CForm* form, CControl* control);
    /// Nothing. Nothing calls it.
    void AutoDetectMousePointer_();

    // The rubber band and the highlight (SkarnDeskTopBand.cpp).

    /// Ends the band: selects what it touches, or the hovered control when it did not move.
    void MakeRectSelection();
    /// The current form's controls that the band touches, topmost first, each framed.
    void Get_ControlsInsideBox(TPointerList<CControl>& controls);
    /// Draws the band, frames what it touches and lists it.
    void CheckRectSelection();
    /// A pulsing frame around the control, and its place while the inspector asks for it.
    void HighLight_Control(CControl* control, CRendererWrapper* wrapper, uint32_t color);

    // Editor events, size and move (SkarnDeskTopEditorEvents.cpp, SkarnDeskTopSizeMove.cpp).

    /// The menus', the inspector's and the search dialog's editor events, then the base's dispatch.
    THandlerResult FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) override;
    /// The game control that an entry of the design pop-up stands for; null for the whole selection, or for none.
    [[nodiscard]] CControl* TaggedControl(const CMenuItem& item) const;
    /// Whether the entry stood for a control that has gone: it asks for nothing, least of all the whole selection.
    [[nodiscard]] bool StandsForNothing(const CMenuItem& item) const;
    /// The inspector's status, the debug line, then sizing and moving.
    int HI_MouseMove(const TPoint2D& point, uint32_t shift) override;
    /// Hover feedback over the selected controls, or the drag that moves or sizes them.
    void SizeMoveHandler(const TPoint2D& point, uint32_t shift);
    /// The zone of the selected control under the point, and while no drag runs the pointer's shape over it and the
    /// zone that a drag would take.
    void TrackHover(const TPoint2D& point, bool dragging);
    /// Moves or sizes every selected control from its record by the pointer's way since the press.
    void DragSelection(const TPoint2D& point);
    /// The end of a drag and of a band, and the design pop-up.
    int HI_MouseUp(const TPoint2D& point, uint32_t shift) override;

    // Search by text (SkarnDeskTopSearch.cpp).

    /// Opens the search dialog; `NotHandled` when it cannot be made.
    THandlerResult HandleEditSearchClick(CBaseEvent* event);
    /// Selects the current form's controls that hold the dialog's text.
    void HandleSearchItemsByTextClick();

    // The design pop-up's commands (SkarnDeskTopPopUp.cpp).

    /// A control of the type, 100 by 20, where the pop-up was opened.
    void DMCreateControl(const char* typeName);

    // Fields, in their order of declaration.

    TWeakRef<CBaseForm> m_pLuaDebuggerForm; ///< A "CLuaDebuggerForm", made hidden.
    XStr m_PasteBuffer;                     ///< Copied or cut controls, as a form file's control entries.
    TWeakRef<CDebugDeskTopStatusPanel> m_pStatusPanel;
    TWeakRef<CBaseControl> m_pWindowUnderMouse; ///< Tracked while the debug overlay is on.
    CPosSizeRecords m_PosSizeRecords;
    /// The same for the parts of the selected controls that follow their plates, such as a caption over its entry.
    CPosSizeRecords m_PartRecords;
    CSelectorToggle m_SelectorToggle;
    TRect2D m_SelRect{-1, -1, -1, -1}; ///< The rubber band in desk-top pixels; every edge -1 when there is none.
    CControl* m_pHoverControl = nullptr;
    TWeakRef<COpenFileDialog> m_pFileDialog; ///< While File, Open or Save As is open.
    TWeakRef<CSkarnDesignUIPopUp> m_pDesignPopUp;
    TWeakRef<CBaseForm> m_pUIEditorForm; ///< A "CUIEditorForm", made by Edit, VKL UI Editor.
    TWeakRef<CUISearchControlByTextDialog> m_pSearchDialog;
    TWeakRef<CMenuItem> m_pMapsMenuItem;
    TWeakRef<CMenuItem> m_pVKLUIEditorMenuItem;
    TWeakRef<CMenuItem> m_pReduceGammaMenuItem;
    TWeakRef<CEditorForm> m_pGameEditorForm;   ///< A "CMainGameEditorForm".
    TPointerList<CControl> m_SelectedControls; ///< In the order of selection.
    int m_nFileDialogMode = 0;                 ///< `EFileDialogMode`.
    TPoint2D m_PopUpPoint;
    CControl* m_pPopUpControl = nullptr; ///< Under `m_PopUpPoint`.
    TPoint2D m_MouseDownPoint;           ///< (0, 0) after the release.
    uint32_t m_dwDesignMouseFlags = 0;   ///< `EDesignMouse`.
    int m_nSizeMoveAction = 0;           ///< What the drag sizes or moves: `EDesignHit` bits.
    int m_nHoverHitCode = 0;             ///< The same, for the selected control under the pointer.

    /// `cl_disable_vkl_ui_execution` while `Cmd_Tulle_toggle_allow_execution` has hidden the desk top.
    int nVKL_UI_Disabled = 0;
};

/// The file dialog's purpose.
enum EFileDialogMode : int
{
    FileDialogNone = 0,
    FileDialogSaveAs = 1,
    FileDialogOpen = 2,
};

/// `m_dwDesignMouseFlags`.
enum class EDesignMouse : uint32_t
{
    MayDrag = 0x1, ///< The press may drag the selected controls.
};

/// What a drag of selected game controls changes: edges, or the whole control.
namespace EDesignHit
{
enum : int
{
    None = 0,
    Top = 0x1,
    Right = 0x2,
    Bottom = 0x4,
    Left = 0x8,
    Move = 0x10,
};
} // namespace EDesignHit

/// The game desk top, or null while the desk top is another.
[[nodiscard]] CSkarnDeskTop* GetSkarnDeskTop();

/// Never registered: they show or hide the inspector, and hide or show the desk top with its design edits.
void Cmd_vkl_ui_inspector_toggle_visibility();
void Cmd_Tulle_toggle_allow_execution();
