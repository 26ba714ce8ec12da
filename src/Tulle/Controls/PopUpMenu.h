#pragma once

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/RendererWrapper/Image.h"

#include <algorithm>
#include <memory>

/// A pop-up window holding a column of `CMenuItem`s. The pointer over an item selects it, and an item with a sub-menu
/// opens it beside itself at once. A click on a command item closes the whole chain and reports the click to the root
/// menu's `OnMenuItemClick` handler, and to the form's `MainMenuMenuItemClick` when the chain hangs under its menu bar.
///
/// A chain lives in the parent links: menu, item, sub-menu, item, and so on. The root is found by climbing while the
/// menu's parent is an item that has an owner menu.
class CPopUpMenu : public CPopUpWindow
{
    REFLECTED_CLASS(CPopUpMenu, CPopUpWindow);

    /// Made closed: hidden, with no image column, selection or images.
    CPopUpMenu();
    /// Deletes the images in the order `im_checked`, `im_unchecked`, `im_more`, `im_divader`.
    ~CPopUpMenu() override;

    /// Makes the four images, each 16 by 16 and tinted; an image that cannot be made stays null and is not drawn.
    int InitInstance() override;

    /// Appends a "CMenuItem" child through the manager; the caption "-" makes a divider with an empty caption. Null
    /// without a manager or when the item cannot be made.
    CMenuItem* AddItem(const char* caption, int code, TImageListImageID imageId = InvalidImageID);
    /// `NotHandled` for no item, another menu's item, a divider or an item without a command; otherwise closes the
    /// chain and `Handled`.
    THandlerResult MouseClickHandler(CMenuItem* item);
    /// The children that are menu items.
    [[nodiscard]] int GetItemsCount() const;
    /// The root of the chain, climbing no further than the menu below `stop`.
    [[nodiscard]] CPopUpMenu* GetRootPopUp(CPopUpMenu* stop = nullptr);
    /// The root of the whole chain when it is another menu, else null.
    [[nodiscard]] CPopUpMenu* GetParentPopUp();
    /// A menu made and initialised without the manager, then given its parent; null when it fails.
    static CPopUpMenu* Create(CBaseControl* parent);

    /// Selects `item` unless it is selected already.
    virtual void TraceItems(CMenuItem* item);
    /// Reports a click up the chain: the root's `MenuItemReqwestExecute`, whose result it returns, then the form under
    /// whose menu bar the chain hangs. The class handler of `EV_MENU_ITEM_CLICK`.
    virtual THandlerResult MenuItemClick(CMouseEvent* event);
    /// These do nothing and return `Handled`.
    virtual THandlerResult MenuItemMouseEnter(CBaseEvent* event);
    virtual THandlerResult MenuItemMouseLeave(CBaseEvent* event);
    /// Calls the handler bound for `EV_MENU_ITEM_CLICK` with the event; `NotHandled` when none is bound.
    virtual THandlerResult MenuItemReqwestExecute(CMouseEvent* event);
    /// A plain "CPopUpMenu" child of `item` through the manager, whatever the class of this menu; null without one.
    virtual CPopUpMenu* CreateSubMenu(CMenuItem* item);
    /// Closes the chain from the highest pop-up menu below any menu bar, unless `item` opens a sub-menu.
    virtual void Close(CMenuItem* item);
    /// Highlights `item` and opens its sub-menu beside it, after the click handlers have heard of it; closes the
    /// previous item's sub-menu. An item of another menu is a run error, and is selected all the same.
    virtual void SelectItem(CMenuItem* item);
    /// The first item with that command among the children of `where`, or of this menu, depth first; null when none.
    [[nodiscard]] virtual CMenuItem* FindItem(int code, CBaseControl* where = nullptr);

    /// Clears the selection when the selected item goes.
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override;
    /// The base's handling, then `MouseClickHandler` for a click whose sender is a menu item; else `Handled`.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// Then has the host make the four images anew.
    THandlerResult ThisControlReCreateImages(CBaseEvent* event) override;
    /// Nothing while hidden.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// Stacks the visible items, each the width of the widest, and takes their height, no more than the desk top's.
    void ReBildItems() override;
    /// Clears the selection and closes this menu and each menu along the open sub-menu links; nothing without a desk
    /// top.
    void ClosePopUp() override;
    /// Also false in design mode while this menu, or a control above it, is selected in the form designer.
    [[nodiscard]] bool CanClosePopUp(CBaseControl* control) const override;

    TPoint2D m_ImageColumn;              ///< The room left of every item's text for the check images; y stays 0.
    TWeakRef<CMenuItem> m_pSelectedItem; ///< Under the pointer; highlighted unless it is a divider.
    TWeakRef<CPopUpMenu> m_pOpenSubMenu; ///< The last opened from here; kept when it closes, until it is destroyed.
    std::unique_ptr<CImage> im_more;     ///< The sub-menu arrow.
    std::unique_ptr<CImage> im_checked;
    std::unique_ptr<CImage> im_unchecked;
    std::unique_ptr<CImage> im_divader; ///< Loaded, it stands for the divider line.
};

/// Calls `visit` with each child of the menu that is a menu item and is shown, in order: the items that are laid out.
/// Nothing that it calls may destroy a child.
template <class Visit>
void ForEachShownItem(const CBaseControl& menu, Visit visit)
{
    if (const CControlsList* children = menu.GetChilds())
    {
        for (CBaseControl* child : *children)
        {
            if (auto* item = Cast<CMenuItem>(child); item && !item->state_flags.Has(NotShown))
                visit(*item);
        }
    }
}

/// Calls `visit` with `first`, then with each menu along the open sub-menu links, each menu once even where the links
/// turn back, for as long as it returns true. A visit may destroy anything: the walk ends at a menu that is gone.
template <class Visit>
void ForEachOpenMenu(CPopUpMenu* first, Visit visit)
{
    TaggedVector<const CPopUpMenu*, EMemoryTag::Toolkit> visited;
    for (TWeakRef<CPopUpMenu> menu = first; menu && std::ranges::find(visited, menu.Get()) == visited.end();)
    {
        visited.push_back(menu);
        if (!visit(*menu.Get()))
            return;
        menu = menu ? menu->m_pOpenSubMenu : nullptr;
    }
}

/// The click that tells a menu's handlers of an item about to open its sub-menu: from the item, with the left button.
[[nodiscard]] CMouseEvent SelectionClick(CMenuItem& item);
