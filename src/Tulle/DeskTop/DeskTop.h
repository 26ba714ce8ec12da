#pragma once

#include "Tulle/DeskTop/DeskTopMenuState.h"
#include "Tulle/DeskTop/DeskTopMouseState.h"
#include "Tulle/DeskTop/DeskTopPopUpsState.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/DeskTop/ModalWindowsRec.h"
#include "Tulle/Forms/MainForm.h"

#include <cstdint>
#include <memory>
#include <optional>

class CEditorForm;
class CPopUpWindow;
class CUndoRedo;

/// The toolkit's root window, and the one place where the host's input enters the toolkit. The host makes it by class
/// name, calls `UpdateFrame` once a frame, draws it, and hands it the mouse and the keys through the `HI_` operations.
/// Every form, pop-up and hint lives under it; over its ordinary children it draws the modal forms, then the open
/// pop-ups, then the hint, and it finds them under the pointer in the opposite order.
///
/// Keys go to the active control, at the end of the chain of active children. A press goes to the control under the
/// pointer, which then gets every mouse event until the release; the click follows the release at once, or is held
/// back for a possible double click. In design mode input reaches only the toolkit's own tools.
///
/// Its sources, by duty: DeskTop.cpp construction, destruction and registration; DeskTopFrame.cpp the frame, the
/// layers, the search under a point, the focus, the keys and the forgetting of destroyed objects; DeskTopMouse.cpp
/// the mouse; DeskTopModal.cpp the modal windows; DeskTopPopUps.cpp the pop-ups and the hint; DeskTopMenu.cpp the
/// developer menu, design mode and the Windows menu.
class CDeskTop : public CMainForm
{
    REFLECTED_CLASS(CDeskTop, CMainForm);

    /// Its own desk top, painting only its children, the boundary of system windows, with 8 free modal slots.
    CDeskTop();
    /// Lets go of its lists and records; the pop-ups in them are not touched.
    ~CDeskTop() override;

    /// Then the developer menu and the hint window; -1 when a menu entry cannot be made.
    int InitInstance() override;

    // The hooks that a derived desk top fills, in the order of their slots.

    /// Nothing here.
    virtual void UpdateResolutionInfo();
    /// Nothing here.
    virtual void ActivateMainForm(CMainForm* form);
    /// Adds File and Edit to the menu bar.
    virtual void CreateMainMenu();
    /// `Handled` here.
    virtual THandlerResult HandleGameEditorToggle(CMouseEvent* event);
    /// Ends the process with exit code 0.
    virtual THandlerResult HandleExitClick(CMouseEvent* event);
    /// The buttons held in the low bits, keys above them; 0 here.
    [[nodiscard]] virtual uint32_t GetShiftState();
    [[nodiscard]] virtual const TPoint2D& GetMouseCoords() const { return m_Mouse.mouse_pos; }

    // The frame and the host's input. Points are in desk top coordinates.

    /// Thinks over the tree, delivers a due held-back click, checks for the hint, and delivers and empties the queue.
    virtual void UpdateFrame();
    /// 0 when the press went to a control, found none or was held by a modal window, or the design pop-up may open;
    /// -1 when it landed on the desk top or design mode left no receiver.
    virtual int HI_MouseDown(const TPoint2D& point, uint32_t buttons);
    /// Moves or sizes the pressed control, or sets the pointer's shape and sends the move; 0.
    virtual int HI_MouseMove(const TPoint2D& point, uint32_t buttons);
    /// Sends the release, and the click after it unless a double click may follow; -1.
    virtual int HI_MouseUp(const TPoint2D& point, uint32_t buttons);
    /// Sends the turn to the control under the pointer; -1 over the desk top or the active system form.
    virtual int HI_MouseWheel(TPoint2D wheel);
    /// These send the key to the active control, then to its ancestors when it leaves it; -1 in every case. An Escape
    /// pressed while a pop-up is open closes the one opened last and goes no further.
    virtual int HI_KeyDown(uint32_t key, uint32_t shift);
    virtual int HI_KeyPress(uint32_t key, uint32_t shift);
    virtual int HI_KeyUp(uint32_t key, uint32_t shift);

    // Pop-ups, modal windows and the hint.

    /// Takes the pop-up from the list, hides it and raises its close event; nothing for null.
    virtual void ClosePopUp(CPopUpWindow* popUp);
    /// Opens the pop-up at `point`, listed once, laid out and kept inside the desk top towards the right and the
    /// bottom. `parent` changes nothing here.
    virtual void PopUp(CPopUpWindow* popUp, TPoint2D point, CPopUpWindow* parent);
    /// Shows `form` modally over `owner`, the desk top for null, and gives it the focus. Showing a form over itself, or
    /// one already shown, is a run error.
    virtual void ShowWindowModal(CBaseForm* form, CBaseForm* owner);
    /// Hides the hint window when it is shown.
    virtual void AbortHint();
    /// Shows the hint of the control under a pointer that has rested 1000 ms.
    virtual void CheckForHint();
    /// Shows the control's hint right of `point`, kept inside the desk top; `point` becomes the hint's place.
    virtual void ShowHint(CBaseControl* control, TPoint2D& point);
    /// Hides the desk top's menu bar while the editor form is shown, and shows it while the form is hidden.
    virtual void ActivateEditorForm(CEditorForm* editor);
    /// Frees every record of which the form is the modal form or the owner.
    virtual void FormClosing(CBaseForm* form);

    // Frame and focus.

    /// Ends the chain of active system forms from the desk top: the desk top itself when there is none. The design
    /// mode's input goes there.
    [[nodiscard]] CMainForm* GetActiveSystemForm();
    /// The end of the chain of active children, or the desk top when there is none.
    [[nodiscard]] CBaseControl* GetLastActiveWindow() const;
    /// `MouseDownSetActiveControl`; `CBaseControl::SetFocus` calls it.
    void SetActiveControl(CBaseControl* control);
    /// Moves the focus along the chains of active children, telling only the controls that lose or gain it. A control
    /// that is hidden, disabled or minimized, or under such a control, is refused. In design mode a control outside
    /// the system windows becomes the active control without the focus. One that a modal window holds brings that
    /// window to the front instead, and the previous active control stays.
    void MouseDownSetActiveControl(CBaseControl* control);
    /// Sends a key event to the active control, then under the ancestors' code to its ancestors when it leaves it; -1
    /// in every case.
    int SendKeyboardEvent(TEventCode code, uint32_t key, uint32_t shift);
    /// Whether the active control takes the key as typed input; false without one.
    [[nodiscard]] bool GUI_IsAcceptibleInput(uint32_t key);
    /// Forgets the event's sender wherever the desk top refers to it: the pop-ups, modal records, entered controls,
    /// references, and the Windows menu's entry of a destroyed form.
    void HandleDestroyObject(CBaseEvent* event);
    /// Sends mouse enter to the controls under the pointer in the subtree that have not had it. Nothing calls it.
    void CheeckEnterLevel(CBaseControl* control);
    /// One of the controls that contains another of them, and into `out` the others less those inside it; null when
    /// none contains another. Nothing calls it.
    [[nodiscard]] CBaseControl* FindTopParent(const TPointerList<CBaseControl>* controls,
                                              TPointerList<CBaseControl>* out);

    // Modal windows.

    /// The record that holds the control back from input: that of the nearest form above it that owns one, unless the
    /// control lies in the record's form; null when the control may have input.
    [[nodiscard]] TModalWindowsRec* IsControlModalLocked(CBaseControl* control);
    /// Frees the record whose modal form is `form`.
    void FormIsKilling(CBaseForm* form);
    /// The first open record whose modal form is `form`; its slot goes to `index`, or -1 when there is none. Null for
    /// a null form, and `index` is then left alone.
    [[nodiscard]] TModalWindowsRec* GetModalOwnerRecFor(CBaseForm* form, int* index = nullptr);
    /// The same with the owner in place of the modal form.
    [[nodiscard]] TModalWindowsRec* GetModalLockRecFor(CBaseForm* form, int* index = nullptr);
    /// The record owned by the nearest form above the control, or the control itself, that owns one; null when none
    /// does. The modal form's own controls are not spared.
    [[nodiscard]] TModalWindowsRec* GetModalLockRec(CBaseControl* control);

    // Pop-ups.

    /// On every press, before anything else: closes the chain of pop-ups that the press dismisses, when each that is
    /// asked consents. `buttons` changes nothing.
    void CheckPopUpsForClose(const TPoint2D& point, uint32_t buttons);
    [[nodiscard]] bool HasActivePopUps() const { return !m_PopUps.popups.IsEmpty(); }
    /// The pop-up opened last, or null.
    [[nodiscard]] CPopUpWindow* GetTopPopUp() const { return m_PopUps.popups.Last(); }
    /// Once the last open pop-up has closed, the keys go back to the control that had them when the first opened,
    /// unless they have gone on from the menus meanwhile, to a dialog that a menu's command opened, say.
    void GiveBackKeys();

    // The mouse.

    /// Delivers one mouse event to the pressed control or, for a move or a turn, to the control under the point; then
    /// to its ancestors under their code when it leaves it. The result of the last delivery, or -1.
    int SendMouseEvent(const TPoint2D& point, uint32_t buttons, TEventCode code, TPoint2D wheel);
    /// Sends a click or double click to the held-back click's control, unless a modal window holds it; either forgets
    /// the held-back click.
    void IntSendMouseEvent(TEventCode code);
    /// Delivers the held-back click once the interval has passed, no button is held and the pointer is over its
    /// control. The second argument changes nothing.
    void DblClickCheck(uint32_t buttons, bool unused = false);
    /// The pointer has left the control of the held-back click.
    void LeavePendingClick();
    /// Sends mouse leave to the control that the pointer left, then mouse enter to the one it is over.
    void CheckEnterAndLeave();
    /// Whether a press may open the design pop-up: design mode, the right button alone, no modal window, and the press
    /// at the desk top's own press point.
    [[nodiscard]] bool CanShowDesignModePopUp(const TPoint2D& point, uint32_t buttons);

    // The developer menu and design mode.

    /// Shows or hides the form editor, made on first use, and design mode with it; `Handled`.
    THandlerResult HandleGUIEditorToggle(CMouseEvent* event);
    void ToggleDesignMode();
    /// `ToggleDesignMode`; `Handled`.
    THandlerResult HandleDesignModeToggle(CMouseEvent* event);
    /// Adds a Windows menu entry for a new form of the desk top's own, not a dialog. Bound to nothing here.
    void HandleCreateObject(CBaseEvent* event);
    /// A left click on a Windows menu entry shows or hides its form and closes the menu; `NotHandled`. Bound to nothing
    /// here.
    THandlerResult HandleMouseClick(CMouseEvent* event);

    /// Forgets the destroyed object through `HandleDestroyObject`.
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override;
    /// Then stays its own desk top.
    void SetParent(CBaseControl* newParent) override;
    /// The ordinary children, then the modal forms, the open pop-ups inside the desk top, and the hint window.
    void DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    using CBaseControl::FindWindowAt;
    /// The open pop-ups from the last opened, then the modal forms, then the scrolled control's search, which ends at
    /// the desk top itself.
    CBaseControl* FindWindowAt(const TPoint2D& point, TFindWindowFlags flags) override;
    /// Runs the developer menu's commands: exit, design mode, the form editor, the game editor, the debug overlay and
    /// the object inspector. A click from anything but a menu item is ignored.
    void MainMenuMenuItemClick(CMouseEvent* event) override;

    TDeskTopMouseState m_Mouse;
    TDeskTopPopUpsState m_PopUps;
    TDeskTopMenuState m_Menu;
    TWeakRef<CBaseControl> active_control; ///< The target of every key.
    TModalWindows modal_windows{8};
    /// Where, as it is seen, the top of a window of the desk top's own may come highest: below the menu bar while the
    /// bar is shown, else at the desk top's top. Any higher, its caption could be neither pulled nor closed.
    [[nodiscard]] int HighestWindowTop() const;
    /// The toolkit's undo and redo store, made with the desk top, which never adds to it.
    std::unique_ptr<CUndoRedo> undo_redo;

protected:
    /// In design mode, the receiver of input aimed at `control`: the control itself inside the active system form or
    /// a form that owns a modal window, else its nearest ancestor that is a system control, or null.
    CBaseControl* RetargetInDesignMode(CBaseControl* control);
    /// The step `dy` of a drag of `moved` by `action`, cut short so that a top that it moves up stops below the shown
    /// menu bar of the form it lies in, the desk top's or another's.
    [[nodiscard]] int KeepBelowMenuBar(const CBaseControl& moved, THitCode action, int dy) const;
    /// Where the bar of `form`, the desk top or another, has its bottom as it is seen in the form, while it is shown.
    [[nodiscard]] static std::optional<int> ShownMenuBarBottom(const CBaseForm& form);
};
