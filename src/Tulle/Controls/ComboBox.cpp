/*
 * Joins an edit to a drop-down list kept as its child: the list holds the items, the combo box
 * holds the text and a weak reference to the item chosen last. Clicks end in `ToggleDropDown`, the
 * wheel and arrow keys in `RollActiveItem`; stepping and choosing in the list both go through
 * `SelectedItem`, which sets the text before it raises the event. Handlers run inside these calls
 * and may destroy controls, so code that continues afterwards asks a `TControlWatch` first.
 * Without a list the item calls answer 0, -1 or null.
 */
#include "Tulle/Controls/ComboBox.h"

#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"

#include <algorithm>

namespace
{

constexpr int ButtonWidth = 14;
constexpr const char* ButtonImage = "textures/gui/cb_im_drop_down";

// False for a null event too, so callers may read the event no further without a check of their
// own.
bool IsLeftAlone(const CMouseEvent* event)
{
    return event && IsOnlyButton(event->butons, EMouseButton::Left);
}

} // namespace

void CComboBox::Register()
{
    TClassBuilder<CComboBox> combo = RegisterClass<CComboBox>(Palette::Standart, ClassFlag::Control);
    RegisterSet<EComboBoxFlag>({{"drop_down", EComboBoxFlag::DropDown}, {"alpha_sort", EComboBoxFlag::AlphaSort}});
    combo.Property<&Self::bt_popup>("bt_popup")
        .Property<&Self::popup>("popup")
        .Property<&Self::combo_box_flags>("combo_box_flags")
        .Event<EV_THIS_CONTROL_ITEM_SELECTED>("OnItemSelected");
}

int CComboBox::InitInstance()
{
    // The edit comes first, and any result of it but 0 ends the set-up before a child is made.
    if (const int result = CEdit::InitInstance())
        return result;

    CImageButton* button = CreateChild<CImageButton>(this);
    if (!button)
        return -1;
    bt_popup = button;
    button->SetWindowSize({ButtonWidth, 0});
    button->SetWindowAlign(TAlign::Right);
    if (button->im_default)
    {
        button->im_default->LoadFromFile(ButtonImage);
        button->im_default->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    }
    button->abilities.Clear(EControlAbility::AllowDblClick);
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CComboBox::OnPopUpButtonClick>(this);

    CComboBoxPopUpWindow* list = CreatePopUpWindow();
    if (!list)
        return -1;
    popup = list;
    // The list reports choices through this link; without it `ThisControlSelectItem` of the list
    // answers `NotHandled`.
    list->SetComboBox(this);
    list->SetVisible(false);
    list->Bind<EV_OPEN_POP_UP, &CComboBox::OnOpenPopUpNotification>(this);
    return 0;
}

CComboBoxPopUpWindow* CComboBox::CreatePopUpWindow()
{
    CComboBoxPopUpWindow* list = CreateChild<CComboBoxPopUpWindow>(this);
    if (list)
        list->SetParent(this);
    return list;
}

// Choosing.

void CComboBox::SelectedItem(CBaseControl* control)
{
    // Null also lands here when no item is remembered: nothing changes and no event is raised.
    if (control == GetSelected())
    {
        // Typing, or choosing nothing, may have changed the text since.
        if (control)
            text.text = control->caption.text;
        return;
    }
    // Reached only while an item is remembered. That item stays remembered, so choosing it again
    // takes the branch above and restores its caption without an event.
    if (!control)
    {
        text.text.Clear();
        ThisControlSelectItem(nullptr);
        return;
    }
    // The button and the list are direct children and stop here; items pass, since their parent is
    // the list.
    if (control->parent == this)
        return;
    // Text and remembered item are both set before the event, so a handler that asks `GetSelected`
    // finds the new choice. A control of another class changes neither.
    if (auto* item = Cast<CComboBoxPopUpWindowItem>(control))
    {
        text.text = item->caption.text;
        m_pSelectedItem = item;
    }
    ThisControlSelectItem(control);
}

void CComboBox::SetSelected(CComboBoxPopUpWindowItem* item)
{
    SelectedItem(item);
}

void CComboBox::ThisControlSelectItem(CBaseControl* control)
{
    Raise(*this, EV_THIS_CONTROL_ITEM_SELECTED, static_cast<CObjWithProps*>(control));
}

void CComboBox::OnOpenPopUpNotification(CBaseControl*)
{
    Raise(*this, EV_OPEN_POP_UP, static_cast<CObjWithProps*>(this));
}

void CComboBox::RollActiveItem(bool previous)
{
    const int current = ItemIndex(GetSelected());
    // With nothing remembered both directions give 0. From item 0 upwards, max(-1, 0) is 0, which
    // equals `current`, so nothing happens. From item 4 of 5 downwards the target is 5, for which
    // `GetItem` returns null.
    const int target = current == -1 ? 0 : std::max(current + (previous ? -1 : 1), 0);
    if (target == current)
        return;
    if (CComboBoxPopUpWindowItem* item = GetItem(target))
        SelectedItem(item);
}

// The list.

void CComboBox::OpenPopUp()
{
    CComboBoxPopUpWindow* list = popup;
    if (!list || list->PopUpGetItemsCount() == 0)
        return;
    list->SetComboBox(this);
    // The lower left corner on the screen: an origin of (100, 50) with a height of 20 gives (100,
    // 70).
    const TPoint2D below = ScreenOrigin(*this) + TPoint2D(0, size.y);

    // Hiding and popping up can run handlers that destroy the list or the combo box, so both are
    // watched and asked after each of these steps, before a member is touched again.
    const TControlWatch self(this);
    const TControlWatch watch(list);
    list->SetVisible(false);
    if (watch.Lost() || self.Lost())
        return;
    list->SetWindowSize({size.x, list->size.y});
    list->SetParent(this);
    list->PopUp(below, nullptr);
    if (watch.Lost() || self.Lost())
        return;
    // Done once the list is open. Text that matches no item's caption yields null, which takes the
    // highlight away; the remembered item is not consulted.
    list->SelectItem(Cast<CComboBoxPopUpWindowItem>(
        list->FindWindowByCaption(text.text.c_str(), CComboBoxPopUpWindowItem::ClassName)));
}

void CComboBox::ClosePopUp()
{
    if (CComboBoxPopUpWindow* list = popup)
        list->ClosePopUp();
}

void CComboBox::ToggleDropDown()
{
    if (IsPopUpOpend())
        ClosePopUp();
    else
        OpenPopUp();
}

bool CComboBox::IsPopUpOpend() const
{
    // The list's `Hidden` state is the only record of open or closed, so there is no second flag
    // to keep in step with it.
    const CComboBoxPopUpWindow* list = popup;
    return list && !list->state_flags.Has(EControlState::Hidden);
}

void CComboBox::Clear()
{
    // Only children of the item class are removed, so the list's other children stay. No selection
    // event is raised from here.
    text.text.Clear();
    if (CComboBoxPopUpWindow* list = popup)
        list->RemoveChilds(CComboBoxPopUpWindowItem::ClassName);
}

// The items.

CComboBoxPopUpWindowItem* CComboBox::AddItem(const char* caption)
{
    CComboBoxPopUpWindow* list = popup;
    if (!list)
        return nullptr;
    CComboBoxPopUpWindowItem* item = CreateChild<CComboBoxPopUpWindowItem>(list);
    if (item && caption)
        item->caption.text = caption;
    // The caption is set after the item has joined the list, and sorting waits for `Think`, so by
    // then the caption is there to compare. A null caption leaves the item's own as it was made.
    return item;
}

int CComboBox::ItemsCount() const
{
    const CComboBoxPopUpWindow* list = popup;
    return list ? CountChildsOf<CComboBoxPopUpWindowItem>(*list) : 0;
}

int CComboBox::ItemIndex(const CComboBoxPopUpWindowItem* item) const
{
    const CComboBoxPopUpWindow* list = popup;
    if (!item || !list || !list->GetChilds())
        return -1;
    int index = 0;
    // Only items are counted, so the result is a position among items and not among children: with
    // a scroll part, A and B in the list, B has index 1. An item of another list is met nowhere
    // and gives -1.
    for (const CBaseControl* child : *list->GetChilds())
    {
        if (child == item)
            return index;
        if (Cast<CComboBoxPopUpWindowItem>(child))
            ++index;
    }
    return -1;
}

CComboBoxPopUpWindowItem* CComboBox::GetItem(int index) const
{
    const CComboBoxPopUpWindow* list = popup;
    if (index < 0 || !list || !list->GetChilds())
        return nullptr;
    for (CBaseControl* child : *list->GetChilds())
    {
        auto* item = Cast<CComboBoxPopUpWindowItem>(child);
        // The index goes down only at items, because the test of `item` comes first. For index 1
        // over a scroll part, A and B: the part is skipped, A lowers it to 0, B is returned.
        if (item && index-- == 0)
            return item;
    }
    return nullptr;
}

// Input.

THandlerResult CComboBox::OnPopUpButtonClick(CMouseEvent* event)
{
    if (IsLeftAlone(event))
        ToggleDropDown();
    return THandlerResult::Handled;
}

THandlerResult CComboBox::HandleMouseWheel(CMouseEvent* event)
{
    if (event && event->wheel.x != 0)
        RollActiveItem(event->wheel.x > 0);
    return THandlerResult::Handled;
}

THandlerResult CComboBox::ThisControlMouseClick(CMouseEvent* event)
{
    // Opening or closing may destroy this combo box through a handler; the edit's click must not
    // run on it then.
    const TControlWatch self(this);
    if (IsLeftAlone(event) && combo_box_flags.Has(EComboBoxFlag::DropDown))
        ToggleDropDown();
    if (self.Lost())
        return THandlerResult::Handled;
    return CEdit::ThisControlMouseClick(event);
}

THandlerResult CComboBox::ThisControlMouseWheel(CMouseEvent* event)
{
    const TControlWatch self(this);
    // The edit's step runs first, and its result is returned when the combo box is gone or is no
    // pure chooser.
    const THandlerResult bound = CEdit::ThisControlMouseWheel(event);
    if (self.Lost() || !combo_box_flags.Has(EComboBoxFlag::DropDown))
        return bound;
    return HandleMouseWheel(event);
}

THandlerResult CComboBox::ThisControlKeyPress(CKeyboardEvent* event)
{
    // A null event counts as key 0 and falls through to the calls below.
    const uint32_t key = event ? event->key : 0;
    if (key == Key::Up || key == Key::Down)
    {
        const TControlWatch self(this);
        RollActiveItem(key == Key::Up);
        // Goes past the edit to the base control, so the edit's own treatment of Up and Down does
        // not run. Skipped when stepping destroyed the combo box.
        if (!self.Lost())
            CBaseControl::ThisControlKeyPress(event);
        return THandlerResult::Handled;
    }
    if (combo_box_flags.Has(EComboBoxFlag::DropDown))
        return CBaseControl::ThisControlKeyPress(event);
    return CEdit::ThisControlKeyPress(event);
}

void CComboBox::Think()
{
    // Derived anew in each step, so a change of `drop_down` at run time takes effect without a
    // setter.
    edit_flags.Set(EEditFlag::AllowCarret, !combo_box_flags.Has(EComboBoxFlag::DropDown));
    if (CComboBoxPopUpWindow* list = popup; list && list->m_bNeedSort)
    {
        KeepAwake();
        // The mark is cleared after sorting, whether or not `alpha_sort` let the list change its
        // order; several items added before this step cost one sort.
        list->SortWindows();
        list->m_bNeedSort = false;
    }
    CEdit::Think();
}
