#pragma once

#include "Tulle/Controls/PopUpMenu.h"

class CBaseForm;

/// The pop-up menu of a form's icon button: Normalize, Move, Resize, Minimize, Maximize, a divider and Close, each
/// carrying its `FormCommand`. A chosen item goes to the owner form.
class CSystemMenu : public CPopUpMenu
{
    REFLECTED_CLASS(CSystemMenu, CPopUpMenu);

    /// 100 wide, without items until `InitInstance`.
    CSystemMenu();

    /// Adds the items; Move and Resize are hidden.
    int InitInstance() override;
    /// The pop-up menu's handling, then the owner form's `SystemMenuMenuItemClick` with the clicked item; `NotHandled`
    /// for a click on no control once the menu has an owner.
    THandlerResult MenuItemClick(CMouseEvent* event) override;

    TWeakRef<CBaseForm> owner_form; ///< Set by the form.
    TWeakRef<CMenuItem> mi_normalize;
    TWeakRef<CMenuItem> mi_move;
    TWeakRef<CMenuItem> mi_resize;
    TWeakRef<CMenuItem> mi_minimize;
    TWeakRef<CMenuItem> mi_maximize;
    TWeakRef<CMenuItem> mi_separator;
    TWeakRef<CMenuItem> mi_close;
};
