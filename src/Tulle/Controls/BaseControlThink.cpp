// The frame step, visibility, the state words, the parent and the desk top.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/RunError.h"

#include <algorithm>
#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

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
        // A handler of the news may change anything.
        CBaseControl::KeepAwake();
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
    m_RestsUnderHiddenParent = registered && info->m_bRestsUnderHiddenParent ? EHearing::Yes : EHearing::No;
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

bool CBaseControl::WalkChildren(const CControlsList& childs)
{
    // A child that leaves its place, gone or moved to the front, leaves the next one in it. Each child thinks once at
    // most, those that come meanwhile included, so that children that move each other cannot keep the frame going.
    // A child passed over as idle takes its turn as one that is looked at does.
    if (!VisitsEveryChild())
        return ThinkChosenChildren(*this, childs);
    if (childs.Count() != 1)
        return ThinkEveryChild(*this, childs);
    // The one child, as of a window in a chain, thinks without the walk's bookkeeping, unless others come; an idle one
    // runs nothing that could change this control, and needs no watch.
    CBaseControl* child = childs.First();
    if (child)
        child->PrefetchFrameFields();
    if (!child || child->IdleThisFrame())
        return true;
    const TControlWatch self(this);
    child->MegaThinkAsChild();
    if (self.Lost())
        return false;
    const int turns = childs.Count() - 1;
    return turns <= 0 || ThinkChildren(childs, self, EveryChildFrom, childs.First() == child ? 1 : 0, turns);
}

namespace
{

/// What a walk under a hidden control left of a control that it changed: what the next walk must leave the same.
struct TKeptChange
{
    const CBaseControl* control;
    TPoint2D pos, size, topLeft;
    TControlStateFlags state;
    TControlDrawFlags draw;
    TControlAbilities abilities;
    TAlign align;
    uint64_t childs; ///< The child list, by its entries in order.

    bool operator==(const TKeptChange&) const = default;
};

/// The children as a number that differs when one comes, goes or moves, as far as such numbers can.
uint64_t ChildsOf(const CBaseControl& control)
{
    const CControlsList* childs = control.GetChilds();
    uint64_t sum = childs ? static_cast<uint64_t>(childs->Count()) : ~uint64_t{0};
    if (childs)
    {
        for (const CBaseControl* child : *childs)
            sum = (sum ^ reinterpret_cast<uintptr_t>(child)) * 0x100000001B3u;
    }
    return sum;
}

TKeptChange KeptChangeOf(const CBaseControl& control)
{
    return {&control,           control.pos,       control.size,  control.top_left, control.state_flags,
            control.draw_flags, control.abilities, control.align, ChildsOf(control)};
}

/// The controls changed by the walks under way, each once or more, in the order of their changes.
std::vector<const CBaseControl*>& WalksChanges()
{
    // Never destroyed, as controls may go after the end of `main`.
    static auto* changes = new std::vector<const CBaseControl*>;
    return *changes;
}

/// More than this in one walk and the walk is not looked at again: the subtree stays awake.
constexpr size_t MostKeptChanges = 256;

/// What the last walk over each hidden control's children changed, by the control.
std::unordered_map<const CBaseControl*, std::vector<TKeptChange>>& LastWalks()
{
    static auto* walks = new std::unordered_map<const CBaseControl*, std::vector<TKeptChange>>;
    return *walks;
}

/// Where a walk finds what it changed, before it keeps it.
std::vector<TKeptChange>& ThisWalk()
{
    static auto* walk = new std::vector<TKeptChange>;
    return *walk;
}

} // namespace

bool CBaseControl::DrawnByTheDeskTop() const
{
    if (state_flags.Has(NotShown))
        return false;
    if (state_flags.Has(EControlState::Modal))
        return true;
    const CDeskTop* deskTop = g_pDeskTop;
    if (!deskTop)
        return false;
    for (const CPopUpWindow* popUp : deskTop->m_PopUps.popups)
    {
        if (popUp == this)
            return true;
    }
    return false;
}

void CBaseControl::ForgetHiddenWalks()
{
    if (g_nHiddenWalks != 0)
        std::erase(WalksChanges(), this);
    if (!LastWalks().empty())
        LastWalks().erase(this);
    m_bLastWalkKept = false;
}

void CBaseControl::NoteChangeInHiddenWalk()
{
    WalksChanges().push_back(this);
}

bool CBaseControl::WalkHiddenChildren(const CControlsList& childs, bool& settled)
{
    const bool repeats = m_bLastWalkKept;
    const uint64_t activityBefore = g_nFrameActivity;
    auto& changes = WalksChanges();
    const size_t first = changes.size();
    ++g_nHiddenWalks;
    const TControlWatch self(this);
    const bool stays = WalkChildren(childs);
    --g_nHiddenWalks;
    settled = false;
    if (stays && !self.Lost() && g_nFrameActivity == activityBefore && changes.size() - first <= MostKeptChanges)
    {
        // A walk that changed nothing leaves the children settled. One that changed the same controls as the walk
        // before it, to the same ends, and nothing else, started where that walk ended and ended there again: so does
        // the next.
        std::vector<TKeptChange>& last = LastWalks()[this];
        std::vector<TKeptChange>& now = ThisWalk();
        now.clear();
        for (size_t at = first; at < changes.size(); ++at)
        {
            const CBaseControl* changed = changes[at];
            if (std::none_of(now.begin(), now.end(),
                             [changed](const TKeptChange& kept) { return kept.control == changed; }))
                now.push_back(KeptChangeOf(*changed));
        }
        std::sort(now.begin(), now.end(), [](const TKeptChange& a, const TKeptChange& b) {
            return std::less<const CBaseControl*>()(a.control, b.control);
        });
        settled = now.empty() || (repeats && now == last);
        last.swap(now);
        m_bLastWalkKept = true;
    }
    else if (!self.Lost())
        m_bLastWalkKept = false;
    if (g_nHiddenWalks == 0)
        changes.clear();
    return stays && !self.Lost();
}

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
    // Without children there is its own step alone, and nothing after it to watch for. Nor is there while the control
    // is out of view and a walk over its children would do what the last one did.
    if (!childs || childs->IsEmpty() || (m_bChildrenRest && state_flags.Has(NotShown)))
    {
        thinkItself();
        return;
    }
    if (state_flags.Has(NotShown))
    {
        bool settled = false;
        if (!WalkHiddenChildren(*childs, settled))
            return;
        m_bChildrenRest = settled;
    }
    else if (!WalkChildren(*childs))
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
