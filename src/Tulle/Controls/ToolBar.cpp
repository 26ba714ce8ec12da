/*
 * Lays the shown children out in rows from left to right, centres each row and, with auto size on,
 * fits the bar's height to them. `Think` runs this layout through `ReAlignItems`, so a button from
 * `AddButton` needs no position of its own. Clicks are raised as the bar's event, and the design
 * pop-up gets an entry that adds a named button.
 */
#include "Tulle/Controls/ToolBar.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/DesignPopUp.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"

#include <algorithm>

namespace
{

/// Of a tool bar that sizes itself to no shown child.
constexpr int LeastAutoHeight = 10;

/// The design pop-up's item under which a control offers its own commands.
constexpr const char* DesignCommandsItem = "Custom";

/// The class of the buttons that a tool bar adds, made by name: the form editor's tool button, which it registers.
constexpr const char* ToolButtonClass = "CControlToolBarButton";

/// Places the shown children of a row in the middle of its height.
void CentreRow(CControlsList::iterator first, CControlsList::iterator last, int top, int height)
{
    // Runs once the row is complete, since only then is its height known; x stays as placed. In a
    // row 30 high, a child 20 high moves down by 5.
    for (; first != last; ++first)
    {
        CBaseControl* child = *first;
        if (child && !child->state_flags.Has(NotShown))
            child->PlaceByHand({child->pos.x, top + (height - child->size.y) / 2}, child->size);
    }
}

} // namespace

void CToolBar::Register()
{
    RegisterClass<CToolBar>(Palette::Additional, ClassFlag::Control)
        .Event<EV_TOOL_BAR_TOOL_BUTTON_CLICK>("OnToolButtonClick");
}

CToolBar::CToolBar()
{
    draw_flags.Clear(EControlDraw::Header);
    // With auto size on, the height holds only until a layout replaces it; the layout keeps the
    // width.
    size = {220, 30};
    state_flags.Set(EControlState::AutoSize);
}

void CToolBar::Think()
{
    ThinkAndLayOut(*this, [this] { ReAlignItems(); });
}

CToolBarToolButton* CToolBar::AddButton(TEventCode code, const char* caption, const char* image)
{
    auto* button = CreateChild<CToolBarToolButton>(this, ToolButtonClass);
    if (!button)
        return nullptr;
    if (image && button->im_default)
        button->im_default->LoadFromFile(image);
    // A null caption or image leaves what the button was created with, while an empty caption
    // clears the text.
    if (caption)
        button->caption.text = caption;
    button->event_code = code;
    return button;
}

void CToolBar::ReAlignItems()
{
    const CControlsList* children = GetChilds();
    if (!children)
        return;
    TRect2D client;
    GetWindowClientRect(client, ClientRect::Client);

    auto rowBegin = children->begin();
    TPoint2D at;
    int rowHeight = 0;
    int bottom = 0;
    for (auto it = children->begin(); it != children->end(); ++it)
    {
        CBaseControl* child = *it;
        if (!child || child->state_flags.Has(NotShown))
            continue;
        // In a client 220 wide, a third child of 100 starts a new row, as 200 + 100 exceeds 220. A
        // child too wide for any row opens no blank one: at the start of a row the height is still
        // 0, so y stays.
        if (at.x + child->size.x > client.Width())
        {
            CentreRow(rowBegin, it, at.y, rowHeight);
            at = {0, at.y + rowHeight};
            rowHeight = 0;
            rowBegin = it;
        }
        child->PlaceByHand(at, child->size);
        at.x += child->size.x;
        rowHeight = std::max(rowHeight, child->size.y);
    }
    // The loop centres a row only when the next begins, so the last is left to do here.
    CentreRow(rowBegin, children->end(), at.y, rowHeight);

    if (!state_flags.Has(EControlState::AutoSize))
        return;
    for (const CBaseControl* child : *children)
    {
        if (child && !child->state_flags.Has(NotShown))
            bottom = std::max(bottom, child->pos.y + child->size.y);
    }
    // Rows of 20 and 30 pixels give a height of 50; with no shown child, the least height applies.
    SetWindowSize({size.x, std::max(bottom, LeastAutoHeight)});
}

void CToolBar::HandleToolButtonClick(CToolBarToolButton* button, CMouseEvent* event)
{
    Raise(*this, EV_TOOL_BAR_TOOL_BUTTON_CLICK, button, event);
}

void CToolBar::UpdateDesignModePopUp(CDesignPopUp* popUp)
{
    // Only a menu item with that caption counts; without one the pop-up stays as it is.
    CBaseControl* item = popUp ? popUp->FindWindowByCaption(DesignCommandsItem, CMenuItem::ClassName) : nullptr;
    auto* commands = Cast<CMenuItem>(item);
    if (!commands)
        return;
    if (CMenuItem* entry = commands->AddItem("ToolButton", EV_NONE, InvalidImageID))
    {
        // Bound to the tool bar, so the handler adds the button to this bar and not to the menu.
        entry->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CToolBar::HandleDesignModeMenuItemClickAddToolButton>(
            this, "HandleDesignModeMenuItemClickAddToolButton");
    }
}

THandlerResult CToolBar::HandleDesignModeMenuItemClickAddToolButton(CMouseEvent*)
{
    CToolBarToolButton* button = AddButton(EV_NONE, "", nullptr);
    if (!button || !g_pObjectsList)
        return THandlerResult::Handled;
    // One free name serves as both the object's ID and its caption; without an objects list the
    // button stays, with its caption empty.
    const XStr name = g_pObjectsList->GetFreeObjectName(ToolButtonClass);
    button->SetObjectIDs(name.c_str());
    button->caption.text = name;
    return THandlerResult::Handled;
}
