#pragma once

#include "Tulle/Controls/PopUpMenu.h"

#include <cstdint>

enum class EMenuDropDown : uint32_t
{
    Open = 0x1, ///< The selected item's drop-down is open, or the bar behaves as if it were.
};
using TMenuDropDownState = TFlags<EMenuDropDown>;

/// A form's menu bar: items side by side along the top of the form, each usually opening a drop-down below it. A
/// pop-up menu in its class only: an ordinary child of its form, never listed among the desk top's pop-ups. While a
/// drop-down is open, the pointer moving onto another item switches the drop-down at once.
class CMenu : public CPopUpMenu
{
    REFLECTED_CLASS(CMenu, CPopUpMenu);

    /// Drawn with its form's other children in its client area, 22 high, aligned top, visible, still under scrolling,
    /// half translucent.
    CMenu();

    /// As the pop-up menu's, with the caption centred and no sub-menu arrow. The item's drop-down entries are added
    /// with `CMenuItem::AddItem`.
    CMenuItem* AddItem(const char* caption, int code, TImageListImageID imageId = InvalidImageID);
    /// Opens the selected item's drop-down below it, or closes it.
    void ToggleDropDown();
    /// Minimized, so neither drawn nor given room, while no item is visible. The form calls it each time it draws.
    void AutoDetectVisibility();
    /// Selects the bar's item under a move while the bar is active; `NotHandled` for a move from anything else.
    THandlerResult HandleMouseMove(CMouseEvent* event);

    /// The visible items from the left, 4 apart, each as wide as it needs and as high as the bar's inside.
    void ReBildItems() override;
    /// Closes the menus along the open sub-menu links, and the open drop-down; the bar itself stays.
    void ClosePopUp() override;
    /// Tells the form, then the pop-up menu's report; a left click then opens or closes the item's drop-down.
    THandlerResult MenuItemClick(CMouseEvent* event) override;
    /// The selected item shows its border while the pointer is over it or its drop-down is open.
    THandlerResult MenuItemMouseEnter(CBaseEvent* event) override;
    THandlerResult MenuItemMouseLeave(CBaseEvent* event) override;
    /// Moves the hot look; with a drop-down open, or a bar selected in the form designer, switches the drop-down.
    void SelectItem(CMenuItem* item) override;

    TMenuDropDownState m_DropDownState;
};
