// The frame step, visibility, the state words, the parent and the desk top.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/RunError.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace
{

/// The name under which the tree's reports are known.
constexpr const char* ReportSource = "BaseControl";

/// Tells the control and its whole subtree of a change, at once.
void Notify(CBaseControl& control, TEventCode code)
{
    if (!g_pEventsList)
        return;
    CBaseEvent event;
    event.event_code = code;
    event.sender = &control;
    event.target = &control;
    event.send_event_flags = EProcessEvent::SendToChilds;
    g_pEventsList->SendEvent(event);
}

/// The end of a frame's step of a control whose state bits differ from those that the last frame saw.
[[gnu::noinline]] void NoteStateChange(CBaseControl& control)
{
    // The parent's layout and client rectangle think after its children, and learn here of a state set by hand.
    if ((control.state_flags ^ control.m_dwPrevStateFlags).Has(ExtentStates))
        control.ChildExtentChanged();
    const bool hidden = control.state_flags.Has(EControlState::Hidden);
    if (hidden != control.m_dwPrevStateFlags.Has(EControlState::Hidden))
    {
        const TControlWatch self(&control);
        Notify(control, hidden ? EV_CONTROL_HIDDEN : EV_CONTROL_SHOWN);
        if (self.Lost())
            return;
    }
    control.m_dwPrevStateFlags = control.state_flags;
}

} // namespace

// The layout is the first part of every control's frame step, and lies beside it.
[[gnu::always_inline]] inline bool CBaseControl::LayOutChilds()
{
    if (!m_pChilds || m_pChilds->IsEmpty() || state_flags.Has(NotShown))
        return true;
    return m_pChilds->Count() == 1 ? LayOutLoneChild() : LayOutChildsInTurn();
}

void CBaseControl::ReAlignChilds()
{
    LayOutChilds();
}

[[gnu::always_inline]] inline void CBaseControl::ThinkAsTheBase()
{
    if (LayOutChilds() && state_flags != m_dwPrevStateFlags)
        NoteStateChange(*this);
}

void CBaseControl::Think()
{
    ThinkAsTheBase();
}

bool CBaseControl::IdleThisFrame() const
{
    return m_bThinksOnlyOnChange && !(state_flags ^ m_dwPrevStateFlags).Has(ExtentStates) &&
           (!m_pChilds || m_pChilds->IsEmpty());
}

std::optional<TChildPlaces> CBaseControl::ChildrenToVisit(EChildWalk)
{
    return std::nullopt;
}

void CBaseControl::DecideThinking()
{
    const CClassInfo* info = GetClassInfoA();
    const bool registered = info && info->Describes(typeid(*this));
    m_VisitsEveryChild = registered && info->m_bVisitsEveryChild ? EHearing::Yes : EHearing::No;
    m_ThinksPlainly = registered && info->m_bThinksPlainly ? EHearing::Yes : EHearing::No;
    m_WalksPlainly = registered && info->m_bWalksPlainly ? EHearing::Yes : EHearing::No;
}

inline bool CBaseControl::ThinksPlainly()
{
    if (m_ThinksPlainly == EHearing::Unknown)
        DecideThinking();
    return m_ThinksPlainly == EHearing::Yes;
}

namespace
{

/// Lets the children think from `index` on, `turns` of them, a child that comes meanwhile adding a turn; `from` gives
/// the first place from an index on that the walk must look at. False when the parent went meanwhile.
template <class From>
bool ThinkChildren(const CControlsList& childs, const TControlWatch& self, From from, int index, int turns)
{
    for (;; --turns)
    {
        const int next = turns > 0 ? from(index) : index;
        turns -= next - index;
        index = next;
        if (turns <= 0 || index >= childs.Count())
            return true;
        CBaseControl* child = childs.begin()[index];
        if (child)
            child->PrefetchFrameFields();
        if (child && child->IdleThisFrame())
        {
            ++index;
            continue;
        }
        const int countBefore = childs.Count();
        if (child)
            child->MegaThinkAsChild();
        if (self.Lost())
            return false;
        turns += std::max(0, childs.Count() - countBefore);
        if (index < childs.Count() && childs.begin()[index] == child)
            ++index;
    }
}

/// The walk that reaches every child.
constexpr auto EveryChildFrom = [](int index) { return index; };

/// The children of a parent whose class chooses those that the walk reaches; false when the parent went meanwhile.
[[gnu::noinline]] bool ThinkChosenChildren(CBaseControl& parent, const CControlsList& childs)
{
    const TControlWatch self(&parent);
    const TChildVisit visit(parent, EChildWalk::Think);
    return ThinkChildren(
        childs, self, [&visit](int from) { return visit.From(from); }, 0, childs.Count());
}

/// The children of a parent whose class lets the walk reach every child, of which it has several.
[[gnu::noinline]] bool ThinkEveryChild(CBaseControl& parent, const CControlsList& childs)
{
    const TControlWatch self(&parent);
    return ThinkChildren(childs, self, EveryChildFrom, 0, childs.Count());
}

} // namespace

void CBaseControl::MegaThink()
{
    // A class that leaves its own step to the base takes it here without the virtual call.
    const auto thinkItself = [this] {
        if (ThinksPlainly())
            ThinkAsTheBase();
        else
            Think();
    };
    const CControlsList* childs = m_pChilds;
    // Without children there is its own step alone, and nothing after it to watch for.
    if (!childs || childs->IsEmpty())
    {
        thinkItself();
        return;
    }

    // A child that leaves its place, gone or moved to the front, leaves the next one in it. Each child thinks once at
    // most, those that come meanwhile included, so that children that move each other cannot keep the frame going.
    // A child passed over as idle takes its turn as one that is looked at does.
    if (VisitsEveryChild())
    {
        if (childs->Count() == 1)
        {
            // The one child, as of a window in a chain, thinks without the walk's bookkeeping, unless others come; an
            // idle one runs nothing that could change this control, and needs no watch.
            CBaseControl* child = childs->First();
            if (child)
                child->PrefetchFrameFields();
            if (child && !child->IdleThisFrame())
            {
                const TControlWatch self(this);
                child->MegaThinkAsChild();
                if (self.Lost())
                    return;
                const int turns = childs->Count() - 1;
                if (turns > 0 && !ThinkChildren(*childs, self, EveryChildFrom, childs->First() == child ? 1 : 0, turns))
                    return;
            }
        }
        else if (!ThinkEveryChild(*this, *childs))
            return;
    }
    else if (!ThinkChosenChildren(*this, *childs))
        return;
    thinkItself();
}

void CBaseControl::SetVisible(bool visible)
{
    if (state_flags.Has(EControlState::Hidden) != visible)
        return;
    ChangeState(EControlState::Hidden, !visible);

    VisibilitiChanged(visible);
    // A control that has gone meanwhile has no parent to come to the front of.
    if (visible)
        BringToFront(nullptr);
}

void CBaseControl::Disable(bool disable)
{
    state_flags.Set(EControlState::Disabled, disable);
}

void CBaseControl::SetDrawFlags(TControlDrawFlags flags)
{
    draw_flags = flags;
    ChildExtentChanged();
}

void CBaseControl::SetStateFlags(TControlStateFlags flags)
{
    state_flags = flags;
    ChildExtentChanged();
}

void CBaseControl::SetAbilities(TControlAbilities flags)
{
    // A child that stops scrolling with its parent, or starts, may come into its parent's view.
    if (std::exchange(abilities, flags).Has(EControlAbility::StaticTop) != flags.Has(EControlAbility::StaticTop))
        ChildExtentChanged();
}

void CBaseControl::SetMousePointer(TMousePointerID id)
{
    if (id == mouse_pointer)
        return;
    mouse_pointer = id;
    CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr;
    if (pointer && state_flags.Has(EControlState::MouseEntered))
        pointer->SetCursorID(id, false);
}

void CBaseControl::SetDeskTop(CDeskTop* deskTop)
{
    if (deskTop == m_pDeskTop)
        return;
    m_pDeskTop = deskTop;
    for (int index = m_pChilds ? m_pChilds->Count() - 1 : -1; index >= 0; --index)
    {
        if (CBaseControl* child = m_pChilds->GetItem(index))
            child->SetDeskTop(deskTop);
    }
}

void CBaseControl::SetParent(CBaseControl* newParent)
{
    if (newParent == parent)
        return;
    if (newParent && (newParent == this || newParent->HasParentWindow(this)))
    {
        ReportRunError("Illegal Parent", ReportSource);
        return;
    }

    if (parent)
        parent->RemoveChildWindow(this);
    parent = newParent;
    if (!newParent)
    {
        SetDeskTop(nullptr);
        return;
    }
    newParent->AddChildWindow(this);
    Notify(*this, EV_PARENT_CHANGED);
}

bool CBaseControl::HasParentWindow(const CBaseControl* ancestor) const
{
    if (!ancestor)
        return false;
    for (const CBaseControl* above = parent; above; above = above->parent)
    {
        if (above == ancestor)
            return true;
    }
    return false;
}

bool CBaseControl::HasParentWithStateFlags(TControlStateFlags bits) const
{
    for (const CBaseControl* control = this; control; control = control->parent)
    {
        if (control->state_flags.Has(bits))
            return true;
    }
    return false;
}

bool CBaseControl::HasSystemParent(const CBaseControl* stop) const
{
    if (abilities.HasAll({EControlAbility::SystemBoundary, EControlAbility::SystemControl}))
        return true;
    for (const CBaseControl* control = this;;)
    {
        if (control == stop || control->abilities.Has(EControlAbility::SystemBoundary))
            return false;
        if (control->abilities.Has(EControlAbility::SystemControl))
            return true;
        control = control->parent;
        if (!control || control == g_pDeskTop)
            return false;
    }
}

CBaseControl* CBaseControl::Create(CBaseControl* parent, const TPoint2D& size, TAlign align, const TPoint2D& pos)
{
    CBaseControl* control = CreatePart<CBaseControl>();
    if (!control)
        return nullptr;
    control->size = size;
    control->align = align;
    control->pos = pos;
    control->SetParent(parent);
    return control;
}

void CBaseControl::SetFocus(bool focus)
{
    CDeskTop* deskTop = GetDeskTop(true);
    if (!deskTop)
        deskTop = g_pDeskTop;
    if (deskTop)
        deskTop->SetActiveControl(focus ? this : nullptr);
}

CBaseControl* CBaseControl::GetLastActiveWindow() const
{
    CBaseControl* last = m_pActiveWindow;
    while (last && last->m_pActiveWindow)
        last = last->m_pActiveWindow;
    return last;
}
