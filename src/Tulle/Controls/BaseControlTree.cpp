// The tree of controls: children, parent, focus, z-order and the notifications that the base class answers itself.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <utility>

namespace
{

/// The name under which the tree's reports are known.
constexpr const char* ReportSource = "BaseControl";

} // namespace

CBaseControl* CControlsList::GetItem(int index) const
{
    return index >= 0 && index < Count() ? m_Items[static_cast<size_t>(index)].get() : nullptr;
}

int CControlsList::FindItem(const CBaseControl* control) const
{
    const auto found = std::find_if(m_Items.rbegin(), m_Items.rend(),
                                    [control](const TControlPtr& item) { return item.get() == control; });
    return static_cast<int>(m_Items.rend() - found) - 1;
}

void CControlsList::DeleteItem(int index)
{
    if (index < 0 || index >= Count())
        return;
    static_cast<void>(m_Items[static_cast<size_t>(index)].release()); // The control lives on, no longer a child.
    m_Items.erase(m_Items.begin() + index);
    if (m_Items.capacity() > 2 * m_Items.size())
        m_Items.shrink_to_fit();
    KeepFirst();
}

void CControlsList::MoveItem(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to)
        return;
    const auto at = [this](int index) { return m_Items.begin() + index; };
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else
        std::rotate(at(to), at(from), at(from + 1));
    KeepFirst();
}

void CControlsList::CheckFirst() const
{
    if (m_pFirst != (m_Items.empty() ? nullptr : m_Items.front().get()))
        ReportRunError("The kept first entry of a child list is out of date", ReportSource);
}

void CControlsList::Clear()
{
    // A child's destruction may destroy others, the list's own included, and an entry may repeat.
    TaggedVector<TControlWatch, EMemoryTag::Toolkit> children;
    children.reserve(m_Items.size());
    for (TControlPtr& child : m_Items)
        children.emplace_back(child.release());
    m_Items = TItems();
    KeepFirst();

    for (const TControlWatch& child : children)
    {
        if (!child.Lost())
            TControlDestroyer()(child.Get());
    }
}

CControlsList::~CControlsList()
{
    Clear();
}

CBaseControl::CBaseControl() = default;

CBaseControl::~CBaseControl()
{
    ExpireWatches();
    ForgetHiddenWalks();
    if (parent)
        parent->RemoveChildWindow(this);
    // The field is null before the first child goes, so that none comes back to the list.
    if (CControlsList* childs = std::exchange(m_pChilds, nullptr))
        childs->Clear();
}

void CBaseControl::Detach()
{
    ExpireWatches();
    ForgetHiddenWalks();
    // A parent that is going itself has let go of its children already, and hears of none of them, as in destruction.
    if (parent && parent->GetLifeToken())
        parent->RemoveChildWindow(this);
    parent = nullptr;
    if (m_pChilds)
        m_pChilds->Clear();
    ChildrenChanged();
    if (g_pObjectsList)
        g_pObjectsList->UnRegisterObject(this);
}

void CBaseControl::AddChildWindow(CBaseControl* child)
{
    if (!child)
        return;
    if (!child->GetClassInfoA())
    {
        ReportRunError(
            Va(Str_WideCharToMBCS(u"Попытка добывить контроль, не имеющий классовую информацию. Caption '%s'."),
               child->caption.text),
            ReportSource);
    }
    if (!m_pChilds)
        return;
    // A control with children of its own thinks every frame: its parent's walk may have passed over it till now.
    if (m_pChilds->IsEmpty())
        ChildExtentChanged();
    m_pChilds->Add(child);
    ChildrenChanged();
    CountMoveListenersBelow(child->MoveListeners());
}

void CBaseControl::RemoveChildWindow(CBaseControl* child)
{
    if (child == m_pActiveWindow)
        m_pActiveWindow = nullptr;
    const int index = m_pChilds ? m_pChilds->FindItem(child) : -1;
    if (index < 0)
        return;
    m_pChilds->DeleteItem(index);
    ChildrenChanged();
    CountMoveListenersBelow(-child->MoveListeners());
}

bool CBaseControl::HearsParentMoved()
{
    if (m_HearsParentMoved == EHearing::Unknown)
    {
        const CClassInfo* info = GetClassInfoA();
        m_HearsParentMoved = !info || info->m_bHearsParentMoved ? EHearing::Yes : EHearing::No;
    }
    return m_HearsParentMoved == EHearing::Yes;
}

void CBaseControl::CountMoveListenersBelow(int change)
{
    if (change == 0)
        return;
    for (CBaseControl* above = this; above; above = above->parent)
        above->m_nMoveListenersBelow += change;
}

void CBaseControl::BringToFront(CBaseControl* child)
{
    if (!child)
    {
        if (parent)
            parent->BringToFront(this);
        return;
    }
    const int index = m_pChilds ? m_pChilds->FindItem(child) : -1;
    if (index < 0)
        return;
    m_pChilds->DeleteItem(index);
    m_pChilds->Add(child);
    ChildrenChanged();
}

void CBaseControl::WindowSizeChanged(TPoint2D previousSize)
{
    if (!m_pChilds)
        return;

    const TPoint2D growth = size - previousSize;
    // A control that goes meanwhile lets go of its children, so that the rest of the walk finds none.
    for (int index = m_pChilds->Count() - 1; index >= 0; --index)
    {
        CBaseControl* child = m_pChilds->GetItem(index);
        if (!child)
            continue;
        const TControlWatch watch(child);
        const TControlAbilities anchors = child->abilities;
        if (anchors.Has({EControlAbility::RelX, EControlAbility::RelY}))
        {
            TPoint2D newPos = child->pos;
            if (anchors.Has(EControlAbility::RelX))
                newPos.x += growth.x;
            if (anchors.Has(EControlAbility::RelY))
                newPos.y += growth.y;
            child->SetWindowPosition(newPos);
        }
        if (!watch.Lost() && anchors.Has({EControlAbility::RelWidth, EControlAbility::RelHeight}))
        {
            TPoint2D newSize = child->size;
            if (anchors.Has(EControlAbility::RelWidth))
                newSize.x += growth.x;
            if (anchors.Has(EControlAbility::RelHeight))
                newSize.y += growth.y;
            child->SetWindowSize(newSize);
        }
    }
}

void CBaseControl::MouseEnterToControl(const TPoint2D& point, bool entered)
{
    CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr;
    if (entered)
    {
        state_flags.Set(EControlState::MouseEntered);
        if (mouse_pointer != TMousePointerID::None && pointer)
        {
            m_nSavedCursorID = pointer->GetCursorID();
            pointer->SetCursorID(mouse_pointer, false);
        }
        return;
    }

    state_flags.Clear(EControlState::MouseEntered);
    if (!m_pDeskTop)
        m_pDeskTop = GetDeskTop(true);
    if (!m_pDeskTop)
        return;

    TPoint2D onScreen = point;
    ClientToScreen(onScreen);
    const CBaseControl* below = m_pDeskTop->FindWindowAt(onScreen, EFindWindow::Descend);
    if (pointer)
    {
        const TMousePointerID shape = below ? below->mouse_pointer : TMousePointerID::None;
        pointer->SetCursorID(shape == TMousePointerID::None ? TMousePointerID::DefArrow : shape, false);
    }
    m_nSavedCursorID = TMousePointerID::None;
}

CDeskTop* CBaseControl::GetDeskTop(bool search) const
{
    if (m_pDeskTop || !search)
        return m_pDeskTop;
    for (const CBaseControl* above = parent; above; above = above->parent)
    {
        if (above->m_pDeskTop)
            return above->m_pDeskTop;
    }
    return nullptr;
}

void CBaseControl::ThisControlSetFocus(bool focus)
{
    if (abilities.Has(EControlAbility::NoAcceptFocus) || state_flags.Has(EControlState::Active) == focus)
        return;
    state_flags.Set(EControlState::Active, focus);
    if (focus)
        ThisObjectOnGotFocus();
    else
        ThisObjectOnLostFocus();
}

THandlerResult CBaseControl::ThisObjectOnGotFocus()
{
    if (abilities.Has(EControlAbility::OrderChange) && this != g_pDeskTop)
        BringToFront(nullptr);
    CallHandler(EV_THIS_CONTROL_GOT_FOCUS, static_cast<CObjWithProps*>(this));
    return THandlerResult::Handled;
}

THandlerResult CBaseControl::ThisObjectOnLostFocus()
{
    if (parent)
        parent->m_pActiveWindow = nullptr;
    CallHandler(EV_THIS_CONTROL_LOST_FOCUS, static_cast<CObjWithProps*>(this));
    return THandlerResult::Handled;
}

void CBaseControl::FoundFocusHandler(CBaseEvent* event)
{
    if (!event || event->sender != static_cast<CObjWithProps*>(this))
        return;
    if (parent)
        parent->m_pActiveWindow = this;
    state_flags.Set(EControlState::Active);
}

void CBaseControl::LostFocusHandler(CBaseEvent* event)
{
    if (!event || event->sender != static_cast<CObjWithProps*>(this))
        return;
    state_flags.Clear(EControlState::Active);
    if (parent)
        parent->m_pActiveWindow = nullptr;
}

THandlerResult CBaseControl::AnyObjectOnDestroying(CBaseEvent* event)
{
    if (event && m_pActiveWindow && event->sender == static_cast<CObjWithProps*>(m_pActiveWindow))
        m_pActiveWindow = nullptr;
    return THandlerResult::Handled;
}

THandlerResult CBaseControl::ThisObjectOnBringToFront(CBaseEvent*)
{
    BringToFront(nullptr);
    return THandlerResult::Handled;
}

THandlerResult CBaseControl::ThisObjectOnHide(CBaseEvent*)
{
    ChangeState(EControlState::Hidden);
    return THandlerResult::Handled;
}

THandlerResult CBaseControl::ThisObjectOnShow(CBaseEvent*)
{
    ChangeState(EControlState::Hidden, false);
    return THandlerResult::Handled;
}

void CBaseControl::SetTopLeft(const TPoint2D& topLeft)
{
    top_left = topLeft;
}

void CBaseControl::WindowSizeChanging(TPoint2D) {}
void CBaseControl::WindowPositionChanging(TPoint2D) {}
void CBaseControl::WindowPositionChanged(TPoint2D) {}
void CBaseControl::ParentSizeChanged(CBaseControl*) {}
void CBaseControl::ParentMoved(CBaseControl*) {}
void CBaseControl::VisibilitiChanged(bool) {}
void CBaseControl::UpdateDesignModePopUp(CDesignPopUp*) {}

int CBaseControl::ParentChangeNotification()
{
    return -1;
}

bool CBaseControl::IsAcceptibleInput(uint32_t)
{
    return false;
}

bool CBaseControl::IsCommonWindow(const CBaseControl*) const
{
    return false;
}
