#pragma once

#include "Tulle/Controls/PopUpMenu.h"

#include <cstdint>

namespace DesignCommand
{
/// The design pop-up's commands, carried in its items' `event_code`.
enum ECode : int32_t
{
    None = -1,
    Cut = 1,
    Copy = 2,
    Clear = 3,
    Paste = 4,
    CopyToDeskTop = 5,
    SelectAll = 7, ///< Adds the children of the selected controls.
    Deselect = 8,
    SelectionInvert = 9,
    ZOrder = 10,
    BringToFront = 11,
    SendToBack = 12,
};
} // namespace DesignCommand

/// The design-mode pop-up menu, opened over a control of the form being designed. Its item "Custom" holds the commands
/// that the control under the pointer adds for itself (`CBaseControl::UpdateDesignModePopUp`).
class CDesignPopUp : public CPopUpMenu
{
    REFLECTED_CLASS(CDesignPopUp, CPopUpMenu);

    /// Then the items, and the empty sub-menu of "Custom"; the pop-up menu's failure is returned.
    int InitInstance() override;

    /// The item under which a control adds its own commands; null when it is gone.
    [[nodiscard]] CMenuItem* GetCustomItem() const { return custom; }

    TWeakRef<CMenuItem> cut;
    TWeakRef<CMenuItem> copy;
    TWeakRef<CMenuItem> clear;
    TWeakRef<CMenuItem> paste;
    TWeakRef<CMenuItem> divider;
    TWeakRef<CMenuItem> copy_to_desk_top;
    TWeakRef<CMenuItem> selection;
    TWeakRef<CMenuItem> select_all;
    TWeakRef<CMenuItem> deselect;
    TWeakRef<CMenuItem> selection_invert;
    TWeakRef<CMenuItem> z_order;
    TWeakRef<CMenuItem> bring_to_front;
    TWeakRef<CMenuItem> send_to_back;
    TWeakRef<CMenuItem> custom;
};
