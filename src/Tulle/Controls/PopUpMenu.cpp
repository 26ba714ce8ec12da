/*
 * Lays out a column of items, follows the selection, and opens and closes chains of sub-menus.
 * `TraceItems` hands a newly pointed item to `SelectItem`, which closes the previous sub-menu and,
 * through `OpenSubMenu`, reports the item as a click before its own sub-menu opens. A click on an
 * item goes through `ThisControlMouseClick` to `MouseClickHandler`, which closes the chain from
 * its top. `MenuItemClick` reports to the root's bound handler and then to the form. Handlers may
 * destroy menus and items on the way, so the code watches what it still needs and stops when that
 * is gone.
 */
#include "Tulle/Controls/PopUpMenu.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/RunError.h"

#include <algorithm>
#include <string_view>

namespace
{

/// Room that the items leave at the right of the menu.
constexpr int ItemsInset = 4;
/// The screen that a sub-menu is kept on without a desk top.
constexpr TPoint2D DefaultScreen{640, 480};

/// The form under whose menu bar the menu hangs: the parent of the first bar up from the menu that is a form's.
CBaseForm* MenuBarForm(CBaseControl& menu)
{
    // Each step tests a pair, the control as the bar and its parent as the form. A bar that lies
    // in some other control is passed over and the climb goes on.
    for (CBaseControl* up = &menu; up; up = up->parent)
    {
        if (auto* form = Cast<CBaseForm>(up->parent); form && Cast<CMenu>(up))
            return form;
    }
    return nullptr;
}

/// Where a sub-menu opens beside its item, kept on the screen: right of the item, or left of it where the right is
/// short of room, and moved up where it would pass the bottom.
TPoint2D SubMenuPlace(CMenuItem& item, const CPopUpMenu& subMenu, TPoint2D screen)
{
    // An item 120 wide with its left edge at screen x 500 gives 620. A sub-menu 100 wide would
    // reach 720 on a screen 640 wide, so it opens at 500 - 100 = 400 instead. A top of 400 with a
    // height of 200 on a screen 480 high becomes 280.
    TPoint2D place{item.size.x, 0};
    item.ClientToScreen(place);
    if (place.x + subMenu.size.x > screen.x)
    {
        place = {};
        item.ClientToScreen(place);
        place.x -= subMenu.size.x;
    }
    if (place.y + subMenu.size.y > screen.y)
        place.y = screen.y - subMenu.size.y;
    return place;
}

/// Opens the selected item's sub-menu beside it, once the menu's handlers have heard of the item.
void OpenSubMenu(CPopUpMenu& menu, CMenuItem& item, CPopUpMenu& subMenu)
{
    if (item.parent != &menu)
        ReportRunError("fuck !");
    // Linked before the handlers run, so that a walk along the open sub-menu links already reaches
    // this sub-menu.
    menu.m_pOpenSubMenu = &subMenu;

    const CDeskTop* deskTop = menu.GetDeskTop(true);
    // The place depends on the sub-menu's size, so its items are laid out first.
    subMenu.ReBildItems();
    const TPoint2D place = SubMenuPlace(item, subMenu, deskTop ? deskTop->size : DefaultScreen);

    const TControlWatch self(&menu);
    const TControlWatch opening(&subMenu);
    CMouseEvent click = SelectionClick(item);
    menu.MenuItemClick(&click);
    // The click handlers may have destroyed either menu, and opening needs both.
    if (!self.Lost() && !opening.Lost())
        subMenu.PopUp(place, &menu);
}

} // namespace

void CPopUpMenu::Register()
{
    RegisterSet<EMenuItemFlag>({{"show_check", EMenuItemFlag::ShowCheck},
                                {"divader", EMenuItemFlag::Divader},
                                {"checked", EMenuItemFlag::Checked},
                                {"auto_modify", EMenuItemFlag::AutoModify},
                                {"do_not_show_more", EMenuItemFlag::DoNotShowMore}});
    RegisterClass<CPopUpMenu>(Palette::None, ClassFlag::Control)
        .Property<&Self::im_more>("im_more")
        .Property<&Self::im_checked>("im_checked")
        .Property<&Self::im_unchecked>("im_unchecked")
        .Property<&Self::im_divader>("im_divader")
        .Event<EV_MENU_ITEM_CLICK>("OnMenuItemClick")
        .Handler<EV_MENU_ITEM_CLICK, &Self::MenuItemClick>();
}

CPopUpMenu::CPopUpMenu()
{
    ChangeState(EControlState::Hidden);
}

CPopUpMenu::~CPopUpMenu()
{
    im_checked.reset();
    im_unchecked.reset();
    im_more.reset();
    im_divader.reset();
}

int CPopUpMenu::InitInstance()
{
    // Any result but 0 ends the set-up before the images are made, and `Create` then deletes the
    // menu.
    if (const int result = CPopUpWindow::InitInstance())
        return result;
    im_checked = CreateMarkImage("textures/GUI/chb_im_checked_3");
    im_unchecked = CreateMarkImage("textures/GUI/chb_im_unchecked_1");
    im_more = CreateMarkImage("textures/GUI/ed_im_scroll_right");
    im_divader = CreateMarkImage("");
    return 0;
}

CMenuItem* CPopUpMenu::AddItem(const char* caption, int code, TImageListImageID imageId)
{
    auto* item = CreateChild<CMenuItem>(this);
    if (!item)
        return nullptr;
    // Only the exact text "-" makes a divider; "--" is an ordinary caption, and a null caption
    // leaves the item's text untouched.
    if (caption && std::string_view(caption) == "-")
        item->menu_item_flags.Set(EMenuItemFlag::Divader);
    else if (caption)
        item->caption.text = caption;
    item->event_code = static_cast<TEventCode>(code);
    item->image_id = imageId;
    return item;
}

THandlerResult CPopUpMenu::MouseClickHandler(CMenuItem* item)
{
    if (!item || item->parent != this || item->menu_item_flags.Has(EMenuItemFlag::Divader) ||
        item->event_code == EV_NONE)
        return THandlerResult::NotHandled;
    // Passing no item makes `Close` close the chain even when the clicked item has a sub-menu.
    Close(nullptr);
    return THandlerResult::Handled;
}

int CPopUpMenu::GetItemsCount() const
{
    return CountChildsOf<CMenuItem>(*this);
}

CPopUpMenu* CPopUpMenu::GetRootPopUp(CPopUpMenu* stop)
{
    // With menu A holding an item that opens B, and B one that opens C, a call on C returns A, and
    // with A as `stop` it returns B. A menu whose parent is no item is its own root.
    CPopUpMenu* menu = this;
    for (;;)
    {
        auto* item = Cast<CMenuItem>(menu->parent);
        CPopUpMenu* owner = item ? item->GetPopUp() : nullptr;
        if (!owner || owner == stop)
            return menu;
        menu = owner;
    }
}

CPopUpMenu* CPopUpMenu::GetParentPopUp()
{
    CPopUpMenu* root = GetRootPopUp();
    return root != this ? root : nullptr;
}

CPopUpMenu* CPopUpMenu::Create(CBaseControl* parent)
{
    auto* menu = new (EMemoryTag::Toolkit) CPopUpMenu;
    if (!menu)
        return nullptr;
    // The parent is given only after the set-up has succeeded, so a menu that failed can simply be
    // deleted here.
    if (menu->InitInstance() != 0)
    {
        delete menu;
        return nullptr;
    }
    menu->SetParent(parent);
    return menu;
}

void CPopUpMenu::TraceItems(CMenuItem* item)
{
    if (item != m_pSelectedItem)
        SelectItem(item);
}

THandlerResult CPopUpMenu::MenuItemClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult result = GetRootPopUp()->MenuItemReqwestExecute(event);
    // The root's handler may destroy this menu, and the search for the form starts from it. The
    // result is a copy and can still be returned.
    if (self.Lost())
        return result;
    if (CBaseForm* form = MenuBarForm(*this))
        form->MainMenuMenuItemClick(event);
    return result;
}

THandlerResult CPopUpMenu::MenuItemMouseEnter(CBaseEvent*)
{
    return THandlerResult::Handled;
}

THandlerResult CPopUpMenu::MenuItemMouseLeave(CBaseEvent*)
{
    return THandlerResult::Handled;
}

THandlerResult CPopUpMenu::MenuItemReqwestExecute(CMouseEvent* event)
{
    return Raise(*this, EV_MENU_ITEM_CLICK, event);
}

CPopUpMenu* CPopUpMenu::CreateSubMenu(CMenuItem* item)
{
    return CreateChild<CPopUpMenu>(item);
}

void CPopUpMenu::Close(CMenuItem* item)
{
    // The climb stops below a menu bar, so the bar itself is not closed: with bar, item, menu,
    // item and sub-menu, a call on the sub-menu closes from the menu down.
    CPopUpMenu* top = this;
    while (auto* opener = Cast<CMenuItem>(top->parent))
    {
        auto* up = Cast<CPopUpMenu>(opener->parent);
        if (!up || Cast<CMenu>(up))
            break;
        top = up;
    }
    if (!item || !item->sub_menu)
        top->ClosePopUp();
}

void CPopUpMenu::SelectItem(CMenuItem* item)
{
    CMenuItem* previous = m_pSelectedItem;
    if (item == previous)
        return;
    if (item && item->parent != this)
        ReportRunError("illegal select item");

    // The new selection stands before the previous sub-menu closes, so that the closing, which may come back here,
    // finds nothing more to do.
    m_pSelectedItem = item;
    const TControlWatch self(this);
    const TControlWatch selected(item);
    if (previous)
    {
        previous->state_flags.Clear(EControlState::Selected);
        CPopUpMenu* previousSubMenu = previous->sub_menu;
        // A sub-menu that the new item shares with the previous one is not closed in between.
        if (previousSubMenu && (!item || item->sub_menu != previousSubMenu))
            previousSubMenu->ClosePopUp();
        // Closing may have destroyed this menu or the new item, or led to another selection. In
        // each case the rest would act on a stale choice, so it is dropped.
        if (self.Lost() || (item && selected.Lost()) || m_pSelectedItem != item)
            return;
    }

    // A divider stays the selected item without a highlight, so the previous sub-menu is closed
    // and further tracing over the divider does nothing.
    if (!item || item->menu_item_flags.Has(EMenuItemFlag::Divader))
        return;
    item->state_flags.Set(EControlState::Selected);
    if (CPopUpMenu* subMenu = item->sub_menu)
        OpenSubMenu(*this, *item, *subMenu);
}

CMenuItem* CPopUpMenu::FindItem(int code, CBaseControl* where)
{
    const CControlsList* children = (where ? where : this)->GetChilds();
    if (!children)
        return nullptr;
    // An item is tested before its sub-menu, and its sub-menu before the next sibling. With items
    // of codes 1, 2 and 5, where 2 has a sub-menu holding another 5, a search for 5 finds the one
    // in the sub-menu.
    for (CBaseControl* child : *children)
    {
        auto* item = Cast<CMenuItem>(child);
        if (!item)
            continue;
        if (item->event_code == code)
            return item;
        if (CPopUpMenu* subMenu = item->sub_menu)
        {
            if (CMenuItem* found = FindItem(code, subMenu))
                return found;
        }
    }
    return nullptr;
}

THandlerResult CPopUpMenu::AnyObjectOnDestroying(CBaseEvent* event)
{
    CPopUpWindow::AnyObjectOnDestroying(event);
    // Selecting nothing also closes the sub-menu of the item that goes.
    if (IsSender(event, m_pSelectedItem))
        SelectItem(nullptr);
    return THandlerResult::Handled;
}

THandlerResult CPopUpMenu::ThisControlMouseClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    CPopUpWindow::ThisControlMouseClick(event);
    if (self.Lost())
        return THandlerResult::Handled;
    // A click that no item sent is used up here without closing the chain.
    if (CMenuItem* item = SenderItem(event))
        return MouseClickHandler(item);
    return THandlerResult::Handled;
}

THandlerResult CPopUpMenu::ThisControlReCreateImages(CBaseEvent* event)
{
    CPopUpWindow::ThisControlReCreateImages(event);
    ReCreateImages(im_more, im_checked, im_unchecked, im_divader);
    return THandlerResult::Handled;
}

void CPopUpMenu::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!state_flags.Has(EControlState::Hidden))
        CPopUpWindow::DrawToSurface(origin, clip, wrapper);
}

void CPopUpMenu::ReBildItems()
{
    if (!GetChilds())
        return;

    // The first pass finds the widest shown item and whether one wants a check, the second places
    // them. A widest item of 100 and a check image of 16 make the menu 116 wide and its items 112.
    // Three items 20 high, with a border of 1 and no header, make it 62 high.
    const TPoint2D sizeBefore = size;
    m_ImageColumn = {};
    int widest = 0;
    bool checks = false;
    ForEachShownItem(*this, [&](CMenuItem& item) {
        widest = std::max(widest, item.GetMenuItemWidth());
        checks = checks || item.menu_item_flags.Has(EMenuItemFlag::ShowCheck);
    });
    if (checks && im_checked)
        m_ImageColumn.x += im_checked->size.x;
    SizeByHand({widest + m_ImageColumn.x, size.y});

    int y = 0;
    ForEachShownItem(*this, [&](CMenuItem& item) {
        item.PlaceByHand({0, y}, {size.x - ItemsInset, item.size.y});
        y += item.size.y;
    });
    SizeByHand({size.x, y + (draw_flags.Has(EControlDraw::Border) ? 2 * border_size : 0) +
                            (draw_flags.Has(EControlDraw::Header) ? header_height : 0)});
    // A menu higher than the desk top is cut to its height, while the items keep the places just
    // given to them.
    if (const CDeskTop* deskTop = GetDeskTop(true))
        SizeByHand({size.x, std::min(size.y, deskTop->size.y)});
    // The size is set in several steps above, so only the outcome is compared. The layout runs on
    // every frame, and one that changes nothing does not get here.
    if (size != sizeBefore)
        ChildExtentChanged();
}

void CPopUpMenu::ClosePopUp()
{
    CDeskTop* const deskTop = GetDeskTop(true);
    if (!deskTop)
        return;
    const TControlWatch self(this);
    const TControlWatch deskTopWatch(deskTop);
    // Clearing the selection closes the selected item's sub-menu through its own `ClosePopUp`,
    // which may destroy this menu, the desk top or the visited menu. The loss of either of the
    // first two ends the walk; a visited menu that is gone has nothing left to close.
    ForEachOpenMenu(this, [&](CPopUpMenu& menu) {
        const TControlWatch closing(&menu);
        SelectItem(nullptr);
        if (self.Lost() || deskTopWatch.Lost())
            return false;
        if (!closing.Lost())
            deskTop->ClosePopUp(&menu);
        return !self.Lost() && !deskTopWatch.Lost();
    });
}

bool CPopUpMenu::CanClosePopUp(CBaseControl* control) const
{
    if (!CPopUpWindow::CanClosePopUp(control))
        return false;
    return !(g_dwDeskTopStateFlags.Has(EDeskTopState::DesignMode) &&
             HasParentWithStateFlags(EControlState::SelectedInDesignMode));
}

CMouseEvent SelectionClick(CMenuItem& item)
{
    CMouseEvent click;
    click.event_code = EV_THIS_CONTROL_MOUSE_CLICK;
    // The item is both the sender and the control under the pointer, so a handler finds it
    // whichever of the two it reads.
    click.sender = static_cast<CObjWithProps*>(&item);
    click.cn_mouse_clicked_at = &item;
    click.butons = static_cast<uint32_t>(EMouseButton::Left);
    click.send_event_flags = EProcessEvent::InterruptIfHandled;
    return click;
}
