#pragma once

#include "Tulle/Controls/ScrolledControl.h"

#include <cstdint>
#include <memory>

class CMenu;
class CMenuItem;
class CSystemButton;
class CSystemButtonsList;
class CSystemMenu;
class CSystemMenuButton;

/// What closing a form does.
enum class TBaseFormCloseAction : uint8_t
{
    Hide = 0,
    Free = 1, ///< Destroys the form.
};

TYPE_NAME(TBaseFormCloseAction, "TBaseFormCloseAction");

enum class EWindowState : int32_t
{
    Normal = 0,
    Minimized = 1, ///< Rolled up to its caption.
    Maximized = 2, ///< Filling its parent's client area.
};

/// The toolkit's top-level window: a caption with the icon of its system menu at the left and its caption buttons at
/// the right (help, minimize, normalize, maximize, close), an optional menu bar under the caption, three window
/// states, a close action, modal display through the desk top, and centring on it.
///
/// The parts are made by class name in `InitInstance`. The caption buttons and the menu bar are drawn apart: the form
/// draws them itself, after its other children.
class CBaseForm : public CScrolledControl
{
    REFLECTED_CLASS(CBaseForm, CScrolledControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CBaseForm;

    /// 600 by 400, at least 120 by 24, with a form's border shading; it moves, sizes, and comes to the front with
    /// the focus.
    CBaseForm();
    /// Deletes the caption buttons' list; the buttons go as children.
    ~CBaseForm() override;

    /// Makes the icon button, the caption buttons, the system menu and the menu bar; -1 when one cannot be made, the
    /// parts made before staying.
    int InitInstance() override;

    /// Asks the desk top to show the form modally over `owner`, or over the desk top for null; nothing without one.
    void ShowModal(CBaseForm* owner = nullptr);
    /// Places the form in the middle of the desk top; nothing without one.
    void DeskTopCenter();
    /// The window-state changes. An aligned form ignores all three, a modal form minimize and maximize.
    void NormalizeHandler();
    void MinimizeHandler();
    void MaximizeHandler();

    /// Opens the system menu under the icon, or closes it; `Handled`.
    virtual THandlerResult HandleSysMenuMouseClick(CMouseEvent* event);
    /// Tells the desk top, then hides or destroys the form by `close_action`; -1 for another action.
    virtual int CloseHandler();
    /// Disables the item of the current window state, and names the last item "Close" or "Hide".
    virtual void HandleSysMenuPopUp();
    /// Runs the command of the item's code: close, minimize, maximize or normalize.
    virtual void SystemMenuMenuItemClick(CMenuItem* item);
    /// Runs the command of the button's id: close, minimize, maximize or normalize; help does nothing.
    virtual void HandleSystemButtonMouseClick(CSystemButton* button);
    /// `CloseHandler`.
    virtual void CloseWindow();
    /// A command chosen in the form's menu bar or its drop-downs; the item is the event's sender. Nothing here.
    virtual void MainMenuMenuItemClick(CMouseEvent* event);

    /// Takes a destroyed caption button from the list.
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override;
    /// Clears the menu bar's selection, then the base's handling.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    /// Below a shown menu bar with `FormsOwn`; right of a shown icon with `HeaderText`.
    void GetWindowClientRect(TRect2D& rect, TClientRectFlags flags) override;
    /// Nothing while hidden; otherwise the control, then a shown menu bar over it.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// The children, then the shown caption buttons while the form draws its caption.
    void DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// Lays out the caption buttons, and makes the icon a square of the caption's height.
    void Think() override;

    std::unique_ptr<CSystemButtonsList> sys_buttons;
    TPoint2D saved_size; ///< Restored by normalize; written when the form leaves the normal state.
    TPoint2D saved_pos;
    EWindowState window_state = EWindowState::Normal;
    TWeakRef<CSystemMenuButton> icon_button;
    TWeakRef<CSystemMenu> sys_menu;
    TWeakRef<CMenu> main_menu;
    TBaseFormCloseAction close_action = TBaseFormCloseAction::Free;
};
