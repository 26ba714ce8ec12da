#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/RendererWrapper/Image.h"

#include <cstdint>

class CPopUpMenu;

enum class EMenuItemFlag : uint32_t
{
    ShowCheck = 0x1, ///< Shows a check box image.
    Divader = 0x2,   ///< A divider line.
    Checked = 0x4,
    AutoModify = 0x8,     ///< A click toggles `Checked`.
    DoNotShowMore = 0x10, ///< No sub-menu arrow is drawn or measured.
};
using TMenuItemFlags = TFlags<EMenuItemFlag>;
TYPE_NAME(TMenuItemFlags, "TMenuItemFlags");

/// One entry of a pop-up menu or a menu bar: a command, a check box, a divider, or the opener of a sub-menu, which is
/// made as the item's child. Its label is its `caption`, drawn as its content.
class CMenuItem : public CBaseControl
{
    REFLECTED_CLASS(CMenuItem, CBaseControl);

    /// Content only, no border, header or fill; 100 by 18; no command.
    CMenuItem();

    /// Adds an item to the sub-menu, making the sub-menu first; null when none can be made.
    CMenuItem* AddItem(const char* caption, int code, TImageListImageID imageId = InvalidImageID);
    /// The sub-menu, made on the first call: by the owner menu's `CreateSubMenu`, or as a "CPopUpMenu" child through
    /// the manager without an owner; null without either.
    CPopUpMenu* CreateSubMenu();
    /// Destroys the sub-menu's items; nothing without a sub-menu.
    void ClearItems();
    void SetChecked(bool checked) { menu_item_flags.Set(EMenuItemFlag::Checked, checked); }
    [[nodiscard]] bool IsChecked() const { return menu_item_flags.Has(EMenuItemFlag::Checked); }
    void ShowCheck(bool show) { menu_item_flags.Set(EMenuItemFlag::ShowCheck, show); }
    /// The items of the owner menu, this one included, not those of the sub-menu; 0 without an owner.
    [[nodiscard]] int GetItemsCount() const;
    /// Closes the root of the chain of menus that holds the item, a menu bar included.
    void CloseAllParantedPopUp();

    /// The width that the caption, the check image and the sub-menu arrow need.
    [[nodiscard]] virtual int GetMenuItemWidth();
    /// The menu that holds the item, or null.
    [[nodiscard]] virtual CPopUpMenu* GetPopUp() { return m_pOwnerMenu; }

    /// Toggles an `AutoModify` item, closes the chain unless the item opens a sub-menu, and tells the owner menu.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// `Handled`: a press does nothing of its own.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    /// Has the owner menu select this item; `NotHandled` without an owner.
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override;
    /// Takes the new parent as the owner menu when it is a pop-up menu.
    THandlerResult ChangeParentNotification(CBaseEvent* event) override;
    /// These mark or unmark the owner menu too.
    THandlerResult ThisControlSelectedInDesignMode(CBaseEvent* event) override;
    THandlerResult ThisControlDeSelectedInDesignMode(CBaseEvent* event) override;
    /// These tell the owner menu.
    THandlerResult ThisControlMouseEnter(CBaseEvent* event) override;
    THandlerResult ThisControlMouseLeave(CBaseEvent* event) override;
    /// The check image, the sub-menu arrow, the caption past the owner's image column, the highlight; or the divider.
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    TWeakRef<CPopUpMenu> m_pOwnerMenu; ///< Null while the parent is not a pop-up menu.
    TWeakRef<CPopUpMenu> sub_menu;
    TEventCode event_code = EV_NONE; ///< The command reported with the item's clicks; `EV_NONE` for none.
    TMenuItemFlags menu_item_flags;
    TImageListImageID image_id = InvalidImageID; ///< Kept with the item; drawing does not use it.
};

/// The event's sender when that is a live menu item; null otherwise.
[[nodiscard]] CMenuItem* SenderItem(const CBaseEvent* event);
