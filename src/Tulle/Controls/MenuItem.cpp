/*
 * Measures and draws one entry of a menu, keeps its sub-menu and passes its mouse events on to the
 * menu that holds it. ChangeParentNotification derives m_pOwnerMenu from the parent, and the
 * pictures, the image column and the reports of clicks and moves all go through that owner. The
 * owner and the sub-menu are weak references, so the code tests them for null before using them.
 * GetMenuItemWidth and DrawWindowContext must agree on what takes up room, and so share ShowsMore.
 */
#include "Tulle/Controls/MenuItem.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/PopUpMenu.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

namespace
{

/// Room between the caption and the item's edges.
constexpr int CaptionMargin = 10;
/// The line that a divider draws without a picture of its own.
constexpr TColor32 DividerColor = ColorWhite;
constexpr int DividerWidth = 3;
// The gap left at each end of the line.
constexpr int DividerInset = 10;

/// Whether the item draws and measures the arrow of a sub-menu that holds items.
bool ShowsMore(const CMenuItem& item, const CPopUpMenu& owner)
{
    // True only when the owner has an arrow picture, so callers may use `im_more` without another
    // test.
    const CPopUpMenu* subMenu = item.sub_menu;
    return subMenu && subMenu->GetItemsCount() > 0 && !item.menu_item_flags.Has(EMenuItemFlag::DoNotShowMore) &&
           owner.im_more;
}

/// Draws the picture against the left or right edge of the rectangle, centred from top to bottom.
void DrawAtEdge(CRendererWrapper& wrapper, const CImage* image, const TRect2D& rect, TAlign edge)
{
    if (!image)
        return;
    const int left = edge == TAlign::Right ? rect.right - image->size.x : rect.left;
    // A picture 16 by 12 at the right edge of a 100 by 18 rectangle starts at x = 84 and y = 3.
    // One taller than the rectangle sticks out above and below.
    const TPoint2D corner{left, rect.top + (rect.Height() - image->size.y) / 2};
    wrapper.DrawImage(image, TRect2D::At(corner, image->size), image->color, WholeImage);
}

void DrawDivider(CRendererWrapper& wrapper, const TRect2D& rect)
{
    // In a rectangle of 100 by 18 at the origin, y is (18 - 3) / 2 = 7, and the line runs from x =
    // 10 to x = 90.
    const int y = rect.top + (rect.Height() - DividerWidth) / 2;
    wrapper.MoveTo({rect.left + DividerInset, y});
    wrapper.LineTo({rect.left + rect.Width() - DividerInset, y}, DividerColor, DividerWidth);
}

} // namespace

void CMenuItem::Register()
{
    // The owner menu is not registered here: it follows from the parent.
    RegisterClass<CMenuItem>(Palette::None, ClassFlag::Control | ClassFlag::Internal)
        .Property<&Self::sub_menu>("sub_menu")
        .Property<&Self::event_code>("event_code")
        .Property<&Self::menu_item_flags>("menu_item_flags")
        .Property<&Self::image_id>("image_id");
}

CMenuItem::CMenuItem()
{
    // Makes the caption the content that is drawn, the same text that GetMenuItemWidth measures.
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::DoFillAlpha});
    size = {100, 18};
}

CMenuItem* CMenuItem::AddItem(const char* caption, int code, TImageListImageID imageId)
{
    CPopUpMenu* subMenu = CreateSubMenu();
    return subMenu ? subMenu->AddItem(caption, code, imageId) : nullptr;
}

CPopUpMenu* CMenuItem::CreateSubMenu()
{
    // A sub-menu that was destroyed reads as null here, so the next call makes another.
    if (!sub_menu)
    {
        CPopUpMenu* owner = m_pOwnerMenu;
        sub_menu = owner ? owner->CreateSubMenu(this) : CreateChild<CPopUpMenu>(this);
    }
    return sub_menu;
}

void CMenuItem::ClearItems()
{
    // Only the items go. The empty sub-menu stays in `sub_menu`, so a click still treats the item
    // as an opener and leaves the chain open, while ShowsMore stops showing the arrow.
    if (CPopUpMenu* subMenu = sub_menu)
        subMenu->RemoveChilds(CMenuItem::ClassName);
}

int CMenuItem::GetItemsCount() const
{
    const CPopUpMenu* owner = m_pOwnerMenu;
    return owner ? owner->GetItemsCount() : 0;
}

void CMenuItem::CloseAllParantedPopUp()
{
    if (CPopUpMenu* owner = m_pOwnerMenu)
        owner->GetRootPopUp()->ClosePopUp();
}

int CMenuItem::GetMenuItemWidth()
{
    CRendererWrapper* wrapper = GetRendererWrapper();
    // Without a renderer no text can be measured, so the present width stands.
    if (!wrapper)
        return size.x;

    // A caption 60 wide, an image column of 20, an arrow of 8 and a check box of 12 give 60 + 10 +
    // 20 + 8 + 12 = 110.
    int width = wrapper->GetTextSize(&caption).x + CaptionMargin;
    const CPopUpMenu* owner = m_pOwnerMenu;
    if (!owner)
        return width;
    width += owner->m_ImageColumn.x;
    if (ShowsMore(*this, *owner))
        width += owner->im_more->size.x;
    // The unchecked picture is measured in both states, so toggling does not change the width.
    if (menu_item_flags.Has(EMenuItemFlag::ShowCheck) && owner->im_unchecked)
        width += owner->im_unchecked->size.x;
    return width;
}

THandlerResult CMenuItem::ThisControlMouseClick(CMouseEvent* event)
{
    // The base's handlers and the closing of the menus may destroy this item, so the watch is
    // asked after each before a member is touched again.
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseClick(event);
    if (self.Lost())
        return THandlerResult::Handled;

    // Toggled before the owner hears of the click, so that its handler finds the new state. A
    // click sent by another control does not toggle this item.
    if (IsSender(event, this) && menu_item_flags.Has(EMenuItemFlag::AutoModify))
        menu_item_flags.Toggle(EMenuItemFlag::Checked);
    if (!sub_menu)
    {
        CloseAllParantedPopUp();
        if (self.Lost())
            return THandlerResult::Handled;
    }
    // Read only now, since closing the chain may have changed who owns the item.
    if (CPopUpMenu* owner = m_pOwnerMenu)
        owner->MenuItemClick(event);
    return THandlerResult::Handled;
}

THandlerResult CMenuItem::ThisControlMouseDown(CMouseEvent* event)
{
    CBaseControl::ThisControlMouseDown(event);
    return THandlerResult::Handled;
}

THandlerResult CMenuItem::ThisControlMouseMove(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseMove(event);
    if (self.Lost())
        return THandlerResult::Handled;

    CPopUpMenu* owner = m_pOwnerMenu;
    if (!owner)
        return THandlerResult::NotHandled;
    // Moves within the item already selected do not trace the items again.
    if (owner->m_pSelectedItem != this)
        owner->TraceItems(this);
    return THandlerResult::Handled;
}

THandlerResult CMenuItem::ChangeParentNotification(CBaseEvent* event)
{
    CBaseControl::ChangeParentNotification(event);
    // A notice about another control's parent leaves the owner alone. For this item's own, a
    // parent that is no pop-up menu makes the cast null and so clears the old owner.
    if (IsSender(event, this))
        m_pOwnerMenu = Cast<CPopUpMenu>(parent);
    return THandlerResult::Handled;
}

THandlerResult CMenuItem::ThisControlSelectedInDesignMode(CBaseEvent* event)
{
    CBaseControl::ThisControlSelectedInDesignMode(event);
    if (CPopUpMenu* owner = m_pOwnerMenu)
        owner->state_flags.Set(EControlState::SelectedInDesignMode);
    return THandlerResult::Handled;
}

THandlerResult CMenuItem::ThisControlDeSelectedInDesignMode(CBaseEvent* event)
{
    CBaseControl::ThisControlDeSelectedInDesignMode(event);
    if (CPopUpMenu* owner = m_pOwnerMenu)
        owner->state_flags.Clear(EControlState::SelectedInDesignMode);
    return THandlerResult::Handled;
}

THandlerResult CMenuItem::ThisControlMouseEnter(CBaseEvent* event)
{
    CBaseControl::ThisControlMouseEnter(event);
    if (CPopUpMenu* owner = m_pOwnerMenu)
        owner->MenuItemMouseEnter(event);
    return THandlerResult::Handled;
}

THandlerResult CMenuItem::ThisControlMouseLeave(CBaseEvent* event)
{
    CBaseControl::ThisControlMouseLeave(event);
    if (CPopUpMenu* owner = m_pOwnerMenu)
        owner->MenuItemMouseLeave(event);
    return THandlerResult::Handled;
}

void CMenuItem::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    const std::optional<TRect2D> client = BeginContent(*this, clip, wrapper, EContentOrigin::Client);
    if (!client)
        return;
    const TRect2D& rect = *client;
    // The background comes first and the inversion last, since each works over what is already
    // painted.
    FillContent(*this, *wrapper, rect);

    TPoint2D offset;
    if (const CPopUpMenu* owner = m_pOwnerMenu)
    {
        // Shifts the caption past the owner's image column; without an owner it starts at the
        // edge.
        offset = owner->m_ImageColumn;
        if (menu_item_flags.Has(EMenuItemFlag::Divader))
        {
            if (!IsLoaded(owner->im_divader.get()))
                DrawDivider(*wrapper, rect);
            // A divider shows neither caption, pictures nor highlight.
            return;
        }
        if (menu_item_flags.Has(EMenuItemFlag::ShowCheck))
            DrawAtEdge(*wrapper, (IsChecked() ? owner->im_checked : owner->im_unchecked).get(), rect, TAlign::Left);
        if (ShowsMore(*this, *owner))
            DrawAtEdge(*wrapper, owner->im_more.get(), rect, TAlign::Right);
    }
    // Only the caption moves while the item is pressed; the pictures are already drawn.
    if (abilities.Has(EControlAbility::CanClick) && state_flags.Has(EControlState::MousePressed))
        offset += PressedShift;
    wrapper->DrawTextRect(rect, offset, &ContentText(*this));
    if (state_flags.Has(EControlState::Selected))
        wrapper->InvertRect(rect);
}

CMenuItem* SenderItem(const CBaseEvent* event)
{
    return Cast<CMenuItem>(SenderControl(event));
}
