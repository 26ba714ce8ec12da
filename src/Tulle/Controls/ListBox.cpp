/*
 * Builds a header and a scrolled client, turns presses, moves and keys into a selection, and
 * stacks the rows under one another. Input that changes the selection ends in `SelectItem`, which
 * calls the bound handlers; these may destroy controls, so `TControlWatch` objects are set up
 * before such calls and asked after them. `Think` has `ReBildInsideControl` place the rows, and it
 * remembers what the layout started from, so that a frame without changes ends at one comparison.
 */
#include "Tulle/Controls/ListBox.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ListBoxRows.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/PropSystem/Reflection.h"

#include <utility>

namespace
{

/// The height of a row as it is made, which is the client's step for its arrows.
constexpr int RowHeight = 20;

/// The room that the rows of the client share: the header band in, the bars and the aligned children out, not moved.
constexpr TClientRectFlags RowsArea{EClientRect::IgnoreFreeChilds, EClientRect::WithHeader};

} // namespace

void CListBox::Register()
{
    RegisterClass<CListBox>(Palette::Additional, ClassFlag::Control)
        .Property<&Self::header>("header")
        .Property<&Self::ctrl_client>("ctrl_client")
        .Event<EV_THIS_CONTROL_SELECT_ITEM>("OnSelectItem")
        .Event<EV_THIS_CONTROL_DESELECT_ITEM>("OnDeSelectItem");
}

CListBox::CListBox()
{
    size = {150, 150};
    draw_flags.Clear(EControlDraw::Header);
}

int CListBox::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    header = CreateChild<CHeader>(this);
    if (!header)
        return -1;
    ctrl_client = CreateChild<CScrolledControl>(this);
    CScrolledControl* client = ctrl_client;
    if (!client)
        return -1;

    client->AlignByHand(TAlign::Client);
    client->abilities.Set(EControlAbility::SkipHitTest);
    client->draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});
    client->GetScrollStep().y = RowHeight;
    // Lets the client pass over rows that need no visit when it walks its children to think or to
    // paint.
    client->IndexChildren(MakeUnique<CListRowIndex>(EMemoryTag::Toolkit));
    return 0;
}

CListItem* CListBox::AddItem(const char* text)
{
    CListItem* item = CreateChild<CListItem>(ctrl_client);
    if (item && text)
        item->caption.text = text;
    return item;
}

void CListBox::Clear()
{
    // The selection needs no reset, as the weak reference empties when its row is destroyed.
    if (CScrolledControl* client = ctrl_client)
        client->RemoveChilds(CListItem::ClassName);
}

// Selection.

void CListBox::SelectItem(CListItem* item, bool scroll)
{
    // Both watches start before the deselect handler runs, because that handler may destroy the
    // list box or the row about to be selected.
    const TControlWatch self(this);
    const TControlWatch chosen(item);
    if (CListItem* previous = m_pSelectedItem)
    {
        previous->state_flags.Clear(EControlState::Selected);
        // `GetSelectedItem` still gives the previous row during this call; the new one is stored
        // only afterwards.
        ThisControlItemDeSelected(previous);
        if (self.Lost())
            return;
    }

    // The deselect handler has destroyed the new row, so the list box ends up with no selection
    // instead of a dead pointer.
    if (chosen.Lost())
        item = nullptr;
    m_pSelectedItem = item;
    if (!item)
        return;
    item->state_flags.Set(EControlState::Selected);
    ThisControlItemSelected(item);
    // The select handler may have destroyed either control or selected another row through a
    // nested call. The view then stays where it is, or where that nested call put it.
    if (scroll && !self.Lost() && !chosen.Lost() && m_pSelectedItem == item)
        ScrollIntoView(*item);
}

void CListBox::ThisControlItemSelected(CListItem* item)
{
    Raise(*this, EV_THIS_CONTROL_SELECT_ITEM, item);
}

void CListBox::ThisControlItemDeSelected(CListItem* item)
{
    Raise(*this, EV_THIS_CONTROL_DESELECT_ITEM, item);
}

/// The offset is written as it is: the bars take it up in their next frame.
void CListBox::ScrollIntoView(CListItem& item)
{
    CScrolledControl* client = ctrl_client;
    if (!client)
        return;

    const TPoint2D top = PlaceInContent(*client, item);
    TRect2D view;
    client->GetWindowClientRect(view, ClientRect::Client);
    int& offset = client->top_left.y;
    const int bottom = top.y + item.size.y;
    // With a view 150 high at offset 0, a row from 300 to 320 moves the offset to 170, so that it
    // ends at the lower edge.
    if (bottom > offset + view.Height())
        offset = bottom - view.Height();
    // Comes second so that the top wins for a row taller than the view: one from 100 to 300 in a
    // view of 150 first gives offset 150, then 100.
    if (top.y < offset)
        offset = top.y;
}

// Mouse.

THandlerResult CListBox::ListItemMouseDown(CMouseEvent* event)
{
    auto* item = Cast<CListItem>(event ? event->cn_mouse_clicked_at : nullptr);
    if (!item)
        return THandlerResult::NotHandled;
    SelectItem(item, false);
    return THandlerResult::Handled;
}

/// Rows of the client select themselves through `ListItemMouseDown`; these are rows that lie elsewhere.
THandlerResult CListBox::ThisControlMouseDown(CMouseEvent* event)
{
    // The base handler may destroy the list box. After that no member may be touched, and the
    // press counts as handled.
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseDown(event);
    if (self.Lost())
        return THandlerResult::Handled;
    auto* row = Cast<CListItem>(SenderControl(event));
    if (!row)
        return THandlerResult::NotHandled;
    // Selecting a row of the client here as well would call the deselect and select handlers a
    // second time for one press.
    if (row->parent != ctrl_client && IsOnlyButton(event->butons, EMouseButton::Left))
        SelectItem(row, false);
    return THandlerResult::Handled;
}

THandlerResult CListBox::ThisControlMouseMove(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseMove(event);
    if (self.Lost())
        return THandlerResult::Handled;
    auto* row = Cast<CListItem>(SenderControl(event));
    if (!row)
        return THandlerResult::NotHandled;
    // `SelectItem` does not compare the row with the selected one, so each further move over the
    // same row calls both handlers again.
    if (row->parent != ctrl_client)
        SelectItem(row, false);
    return THandlerResult::Handled;
}

// Keys.

THandlerResult CListBox::ThisControlKeyPress(CKeyboardEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlKeyPress(event);
    if (self.Lost())
        return THandlerResult::Handled;
    // What the base handler answered is dropped; only the key decides the result.
    return HandleKeyPress(event->key, event->shift);
}

THandlerResult CListBox::SomeControlKeyPress(CKeyboardEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult result = CBaseControl::SomeControlKeyPress(event);
    // A key that the base class has taken must not move the selection too.
    if (self.Lost() || IsHandled(result))
        return result;
    const auto* row = Cast<CListItem>(SenderControl(event));
    // Keys from other controls, or from rows that belong to another list box, keep the base
    // answer.
    if (!row || row->GetListBox() != this)
        return result;
    return HandleKeyPress(event->key, event->shift);
}

THandlerResult CListBox::HandleKeyPress(uint32_t key, uint32_t shift)
{
    switch (key)
    {
    case Key::Up:
        return UpKeyHandler();
    case Key::Down:
        return DownKeyHandler();
    case Key::PageUp:
        return HandlePageUp(key, shift);
    case Key::PageDown:
        return HandlePageDown(key, shift);
    case Key::Home:
        return HandleHomeKey(key, shift);
    case Key::End:
        return HandleEndKey(key, shift);
    default:
        return THandlerResult::NotHandled;
    }
}

THandlerResult CListBox::UpKeyHandler()
{
    // With nothing selected, up starts at the last row and down at the first. At either end there
    // is no neighbour: the selection stays, and the key is still taken.
    if (CListItem* item = m_pSelectedItem ? NeighbourOfSelected(-1) : LastItem())
        SelectItem(item, true);
    return THandlerResult::Handled;
}

THandlerResult CListBox::DownKeyHandler()
{
    if (CListItem* item = m_pSelectedItem ? NeighbourOfSelected(+1) : FirstItem())
        SelectItem(item, true);
    return THandlerResult::Handled;
}

THandlerResult CListBox::HandlePageUp(uint32_t, uint32_t)
{
    return THandlerResult::Handled;
}

THandlerResult CListBox::HandlePageDown(uint32_t, uint32_t)
{
    return THandlerResult::Handled;
}

THandlerResult CListBox::HandleHomeKey(uint32_t, uint32_t)
{
    if (CListItem* item = FirstItem())
        SelectItem(item, true);
    return THandlerResult::Handled;
}

THandlerResult CListBox::HandleEndKey(uint32_t, uint32_t)
{
    if (CListItem* item = LastItem())
        SelectItem(item, true);
    return THandlerResult::Handled;
}

CListItem* CListBox::FirstItem() const
{
    const CScrolledControl* rows = ctrl_client;
    return rows ? FirstChildOf<CListItem>(*rows) : nullptr;
}

CListItem* CListBox::LastItem() const
{
    const CScrolledControl* rows = ctrl_client;
    return rows ? FirstChildOf<CListItem>(*rows, EChildOrder::LastToFirst) : nullptr;
}

CListItem* CListBox::NeighbourOfSelected(int step) const
{
    const CScrolledControl* rows = ctrl_client;
    return rows ? NeighbourChildOf<CListItem>(*rows, m_pSelectedItem, step) : nullptr;
}

// Layout.

void CListBox::Think()
{
    ThinkAndLayOut(*this, [this] { ReBildInsideControl(ctrl_client, 0); });
}

void CListBox::ReBildInsideControl(CBaseControl* container, int x)
{
    CScrolledControl* client = ctrl_client;
    const CControlsList* rows = container ? container->GetChilds() : nullptr;
    if (!client || !rows)
        return;

    TRect2D area;
    client->GetWindowClientRect(area, RowsArea);
    // The client's own rows stay where the last layout put them while neither they nor the room for them changed.
    const TRowsLayout layout{container->GetUID(), area, x, container->GetChildChanges()};
    if (container == client && m_LastRowsLayout == layout)
        return;
    // In an area 150 wide with its top at 0 and `x` at 16, two rows 20 high are placed at (16, 0)
    // and (16, 20), each 134 wide, and `y` ends at 40.
    const int width = area.Width() - x;
    int y = area.top;
    // Rows mostly share one class: each other class is asked once whether it is one.
    const CClassInfo* rowClass = nullptr;
    // Stays null when no row is placed, and the remembered bottom is then left as it was.
    CBaseControl* lastRow = nullptr;
    for (CBaseControl* child : *rows)
    {
        // Hidden children take no room, so the rows after them move up.
        if (!child || child->state_flags.Has(EControlState::Hidden))
            continue;
        if (const CClassInfo* own = child->GetClassInfoA(); !own || own != rowClass)
        {
            if (!Cast<CListItem>(child))
                continue;
            // Only the latest accepted class is remembered. Children of alternating row classes
            // are each asked again, and so is every child that is no row.
            rowClass = own;
        }
        child->PlaceByHand({x, y}, {width, child->size.y});
        y += child->size.y;
        lastRow = child;
    }
    // A row whose height was set by hand moves those below it; the last one moves the end alone.
    if (lastRow && y != std::exchange(m_nRowsBottom, y))
        lastRow->ChildExtentChanged();
    // The client's count of changes is read again here, since placing the rows may have raised it;
    // keeping the count from before would make the next frame lay them out again.
    if (container != client)
        container->SetWindowSize({area.Width(), y - area.top});
    else
        m_LastRowsLayout = TRowsLayout{container->GetUID(), area, x, container->GetChildChanges()};
}
