/*
 * Runs a form's menu bar: it lays the items out in a row, tracks the selected one and opens or
 * closes its drop-down. Hover and clicks both go through `SelectItem`, which carries the open
 * state from the old item to the new, and `ToggleDropDown` does the actual opening and closing.
 * The `Open` flag is the state they share. Calls that can run outside code are followed by a check
 * that the bar, and where needed the item, still exists.
 */
#include "Tulle/Forms/Menu.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"

namespace
{

constexpr int BarHeight = 22;
/// Room between two items of the bar.
constexpr int ItemsGap = 4;
constexpr int BarAlpha = 0x7F;

} // namespace

void CMenu::Register()
{
    RegisterClass<CMenu>(Palette::None, ClassFlag::Control | ClassFlag::Internal);
}

CMenu::CMenu()
{
    ChangeDrawFlags({EControlDraw::Header, EControlDraw::ScreenPositioned, EControlDraw::DrawApart}, false);
    size.y = BarHeight;
    align = TAlign::Top;
    ChangeState(EControlState::Hidden, false);
    abilities.Set({EControlAbility::StaticTop, EControlAbility::StaticLeft});
    window_color = WithAlpha(window_color, BarAlpha);
}

CMenuItem* CMenu::AddItem(const char* caption, int code, TImageListImageID imageId)
{
    CMenuItem* item = CPopUpMenu::AddItem(caption, code, imageId);
    if (item)
    {
        item->caption.align.horz = TAlign::Center;
        item->menu_item_flags.Set(EMenuItemFlag::DoNotShowMore);
    }
    return item;
}

void CMenu::ToggleDropDown()
{
    CMenuItem* item = m_pSelectedItem;
    if (!item)
        return;

    CPopUpMenu* dropDown = item->sub_menu;
    if (m_DropDownState.Has(EMenuDropDown::Open))
    {
        // The drop-down may already have been closed on its own while the bar still counts as
        // open; then only the flag is left to clear.
        if (dropDown && !dropDown->state_flags.Has(EControlState::Hidden))
            dropDown->ClosePopUp();
        m_DropDownState.Clear(EMenuDropDown::Open);
        return;
    }

    // The item's lower left corner in its own coordinates, turned into a screen position for the
    // pop-up.
    TPoint2D below{0, item->size.y};
    item->ClientToScreen(below);
    if (dropDown)
        dropDown->PopUp(below, nullptr);
    // Set even for an item without a sub-menu, so that moving on to a neighbour still opens that
    // one's drop-down.
    m_DropDownState.Set(EMenuDropDown::Open);
}

void CMenu::AutoDetectVisibility()
{
    bool shown = false;
    ForEachShownItem(*this, [&](CMenuItem&) { shown = true; });
    // `Minimized` is used rather than `Hidden`, so a bar hidden on purpose stays hidden when its
    // items reappear.
    ChangeState(EControlState::Minimized, !shown);
    ChildExtentChanged();
}

THandlerResult CMenu::HandleMouseMove(CMouseEvent* event)
{
    CMenuItem* item = SenderItem(event);
    // Items inside a drop-down have another parent, so moves over them do not change the bar's
    // selection.
    if (!state_flags.Has(EControlState::Active) || !item || item->parent != this)
        return THandlerResult::NotHandled;
    // Selecting the same item again would close and reopen its drop-down on each move.
    if (item != m_pSelectedItem)
        SelectItem(item);
    return THandlerResult::Handled;
}

void CMenu::ReBildItems()
{
    if (!GetChilds())
        return;

    TRect2D inner;
    GetWindowClientRect(inner, ClientRect::Client);
    int x = 0;
    ForEachShownItem(*this, [&](CMenuItem& item) {
        // Items 50 and 60 wide stand at x = 0 and 54, and the next would start at 118.
        item.PlaceByHand({x, 0}, {item.GetMenuItemWidth(), inner.Height()});
        x += item.size.x + ItemsGap;
    });
}

void CMenu::ClosePopUp()
{
    CDeskTop* const deskTop = GetDeskTop(true);
    if (!deskTop)
        return;

    // Closing a menu can destroy the bar or the desk top, so both are watched and the walk is told
    // whether they still live.
    const TControlWatch self(this);
    const TControlWatch deskTopWatch(deskTop);
    ForEachOpenMenu(m_pOpenSubMenu, [&](CPopUpMenu& menu) {
        deskTop->ClosePopUp(&menu);
        return !self.Lost() && !deskTopWatch.Lost();
    });
    // Deselecting an item that has a sub-menu runs `ToggleDropDown`, which clears the flag and
    // closes the drop-down if it still shows.
    if (!self.Lost() && m_DropDownState.Has(EMenuDropDown::Open))
        SelectItem(nullptr);
}

THandlerResult CMenu::MenuItemClick(CMouseEvent* event)
{
    // The form's handler may destroy the form, and this bar with it; no member may be touched
    // after that.
    const TControlWatch self(this);
    if (auto* form = Cast<CBaseForm>(parent))
    {
        form->MainMenuMenuItemClick(event);
        if (self.Lost())
            return THandlerResult::Handled;
    }
    CPopUpMenu::MenuItemClick(event);
    if (self.Lost() || !event || !IsOnlyButton(event->butons, EMouseButton::Left))
        return THandlerResult::Handled;

    auto* clicked = Cast<CMenuItem>(event->cn_mouse_clicked_at);
    if (!m_pSelectedItem)
    {
        if (!clicked)
            return THandlerResult::NotHandled;
        SelectItem(clicked);
        if (self.Lost())
            return THandlerResult::Handled;
    }
    else if (clicked && clicked->parent == this && clicked != m_pSelectedItem)
    {
        // The pointer came to another item without the hover that selects it, as a move made with a button held
        // goes to the pressed control: the click opens the item it lands on, not the one selected before.
        SelectItem(clicked);
        // With a drop-down open, `SelectItem` has already switched to the clicked item's; toggling
        // now would close it again.
        if (self.Lost() || m_DropDownState.Has(EMenuDropDown::Open))
            return THandlerResult::Handled;
    }
    ToggleDropDown();
    return THandlerResult::Handled;
}

THandlerResult CMenu::MenuItemMouseEnter(CBaseEvent* event)
{
    if (CMenuItem* item = m_pSelectedItem; item && IsSender(event, item))
        item->draw_flags.Set(EControlDraw::Border);
    return THandlerResult::Handled;
}

THandlerResult CMenu::MenuItemMouseLeave(CBaseEvent* event)
{
    if (CMenuItem* item = m_pSelectedItem; item && IsSender(event, item) && !m_DropDownState.Has(EMenuDropDown::Open))
        item->draw_flags.Clear(EControlDraw::Border);
    return THandlerResult::Handled;
}

void CMenu::SelectItem(CMenuItem* item)
{
    CMenuItem* previous = m_pSelectedItem;
    if (previous)
        previous->draw_flags.Clear(EControlDraw::Border);
    const bool designing =
        g_dwDeskTopStateFlags.Has(EDeskTopState::DesignMode) && state_flags.Has(EControlState::SelectedInDesignMode);
    const bool reopen = m_DropDownState.Has(EMenuDropDown::Open) || designing;

    const TControlWatch self(this);
    const TControlWatch selecting(item);
    if (reopen && previous && previous->sub_menu)
    {
        // Must come before `m_pSelectedItem` changes, since `ToggleDropDown` works on the selected
        // item, here still the previous one.
        ToggleDropDown();
        if (self.Lost())
            return;
    }

    // Closing the old drop-down may have destroyed the item to be selected; the bar then ends with
    // no selection.
    if (item && selecting.Lost())
        item = nullptr;
    m_pSelectedItem = item;
    if (!item)
        return;
    if (item->sub_menu)
    {
        CMouseEvent click = SelectionClick(*item);
        // The qualified call passes over this class's `MenuItemClick`, so selecting an item
        // neither reports a command to the form nor toggles the drop-down.
        CPopUpMenu::MenuItemClick(&click);
        if (self.Lost() || selecting.Lost())
            return;
    }
    item->draw_flags.Set(EControlDraw::Border);
    // Cleared so that the toggle below opens the new item's drop-down; with the flag still set it
    // would take the closing branch.
    m_DropDownState.Clear(EMenuDropDown::Open);
    if (reopen)
        ToggleDropDown();
}
