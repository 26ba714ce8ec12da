// The desk top's frame, its layers, the search under a point, the focus, the keys, and the forgetting of destroyed
// objects.

#include "Tulle/DeskTop/DeskTop.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/PopUpMenu.h"
#include "Tulle/DeskTop/DeskTopCoords.h"
#include "Tulle/DeskTop/FormInfoMenuItem.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/EditorForm.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/GUIManager.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

#include <algorithm>

namespace
{

// MouseDownSetActiveControl turns down a control for which HasParentWithStateFlags finds any of
// these, before it changes anything.
constexpr TControlStateFlags Unreachable{EControlState::Hidden, EControlState::Disabled, EControlState::Minimized};

/// A control and its ancestors, deepest first. Only looks: a handler may destroy any of them.
using TChain = TaggedVector<TWeakRef<CBaseControl>, EMemoryTag::Toolkit>;

// A button in a form on the desk top gives {button, form, desk top}. Null gives an empty chain,
// which stands for no focus at all.
TChain ChainOf(CBaseControl* control)
{
    TChain chain;
    for (; control; control = control->parent)
        chain.emplace_back(control);
    return chain;
}

// Order and length count as well as the controls. Two references whose controls are gone compare
// equal, since both give null.
bool SameControls(const TChain& a, const TChain& b)
{
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return x.Get() == y.Get(); });
}

/// Takes from both chains the controls that are in both.
void DropCommon(TChain& a, TChain& b)
{
    const auto inOther = [](const TChain& other) {
        return [&other](const TWeakRef<CBaseControl>& control) {
            return std::ranges::any_of(other, [&](const auto& x) { return x.Get() == control.Get(); });
        };
    };
    // The second pass needs the chain as it was. With {edit, form, desk top} and {button, form,
    // desk top}, the first pass leaves {edit}; compared with that, the other chain would keep its
    // form and desk top, and both would be told of a focus they never lost.
    const TChain before = a;
    std::erase_if(a, inOther(b));
    std::erase_if(b, inOther(before));
}

/// Tells each live control of the chain that it loses or gets the focus, until a handler has made another control
/// the active one; false then.
template <class Iterator>
bool SetFocusOf(Iterator first, Iterator last, bool focus, const TWeakRef<CBaseControl>& active, CBaseControl* wanted)
{
    for (; first != last; ++first)
    {
        // An earlier handler may have destroyed this one, so a dead reference is passed over and
        // the walk goes on.
        if (CBaseControl* live = first->Get())
            live->ThisControlSetFocus(focus);
        // Checked after each step, not once at the end, so that the rest of the chain hears
        // nothing of a request that has been overtaken.
        if (active.Get() != wanted)
            return false;
    }
    return true;
}

/// Each of the control's ancestors continues its chain of active children towards it.
void LinkActiveChilds(CBaseControl& control)
{
    // Stops at the control without a parent. For a button in a form on the desk top, the form then
    // points to the button and the desk top to the form, which is the path GetActiveSystemForm
    // follows downwards.
    for (CBaseControl* child = &control; child->parent; child = child->parent)
        child->parent->m_pActiveWindow = child;
}

/// Nulls each reference that is to the object.
template <class... Refs>
void Forget(const CObjWithProps* object, Refs&... refs)
{
    ((static_cast<const CObjWithProps*>(refs.Get()) == object ? void(refs = nullptr) : void()), ...);
}

} // namespace

void CDeskTop::UpdateFrame()
{
    const TDispatchScope frame;
    UpdateResolutionInfo();
    MegaThink();
    DblClickCheck(GetShiftState(), false);
    CheckForHint();
    if (g_pEventsList)
    {
        g_pEventsList->ProcessEvents();
        g_pEventsList->Clear();
    }
    if (g_pRendererWrapper)
    {
        g_pRendererWrapper->Reset();
        g_pRendererWrapper->MoveTo({12, 100});
    }
}

void CDeskTop::DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    const TDispatchScope painting;
    // Later layers cover earlier ones: the form's own children, the modal forms, the pop-ups, then
    // the hint. FindWindowAt asks pop-ups before modal forms and those before the children, so a
    // change of order here needs the same change there.
    CMainForm::DrawWindowChildWindows(origin, clip, wrapper);
    for (const TModalWindowsRec& record : modal_windows)
        record.m_pForm->DrawToSurface({0, 0}, clip, wrapper);
    for (CPopUpWindow* popUp : m_PopUps.popups)
    {
        // The list may hold null entries and pop-ups that belong under another window; both are
        // left out here.
        if (popUp && !popUp->state_flags.Has(EControlState::Hidden) && popUp->HasParentWindow(this))
            popUp->DrawToSurface(origin, clip, wrapper);
    }
    if (CHintWindow* hint = m_PopUps.hint_window; hint && !hint->state_flags.Has(NotShown))
        hint->DrawToSurface(origin, clip, wrapper);
}

CBaseControl* CDeskTop::FindWindowAt(const TPoint2D& point, TFindWindowFlags flags)
{
    // Each window searches in its own coordinates, so the point is converted afresh for each one.
    // A null entry finds nothing.
    const auto findIn = [&](CBaseControl* window) {
        return window ? window->FindWindowAt(PointIn(*this, *window, point), flags) : nullptr;
    };
    // Pop-ups are drawn from first to last, so the search runs from the last, and the first hit is
    // the one in front.
    for (int index = m_PopUps.popups.Count() - 1; index >= 0; --index)
    {
        if (CBaseControl* found = findIn(m_PopUps.popups[index]))
            return found;
    }
    // The modal windows are drawn in the order they were shown: the last one that holds the point lies in front.
    CBaseControl* inModal = nullptr;
    for (const TModalWindowsRec& record : modal_windows)
    {
        if (CBaseControl* found = findIn(record.m_pForm))
            inModal = found;
    }
    return inModal ? inModal : CMainForm::FindWindowAt(point, flags);
}

CMainForm* CDeskTop::GetActiveSystemForm()
{
    // Starts at the desk top itself, so the result is never null. The walk ends at the first
    // active child that is no main form, is not shown or is not a system control, and gives the
    // last form that passed.
    CMainForm* form = this;
    while (auto* next = Cast<CMainForm>(form->m_pActiveWindow))
    {
        if (next->state_flags.Has(NotShown) || !next->abilities.Has(EControlAbility::SystemControl))
            break;
        form = next;
    }
    return form;
}

CBaseControl* CDeskTop::GetLastActiveWindow() const
{
    // Falls back to the desk top, so callers get a control even when nothing below is active. The
    // chain that loses the focus is therefore never empty.
    CBaseControl* last = CMainForm::GetLastActiveWindow();
    return last ? last : const_cast<CDeskTop*>(this);
}

void CDeskTop::SetActiveControl(CBaseControl* control)
{
    MouseDownSetActiveControl(control);
}

// Moves the focus in three steps: the old chain is told of its loss, the ancestors are linked to
// the new control, and the new chain is told of its gain. Null takes the focus away and ends after
// the first step.
void CDeskTop::MouseDownSetActiveControl(CBaseControl* control)
{
    if (control && control->HasParentWithStateFlags(Unreachable))
        return;
    const TWeakRef<CBaseControl> previous = active_control;
    // Set before any handler runs, because SetFocusOf compares it with the wanted control to
    // notice that a handler has chosen another.
    active_control = control;
    // In design mode, a control without a system parent becomes the active one, but no focus
    // handler runs and its ancestors' links stay as they were.
    if (control && IsDesignMode() && !control->HasSystemParent(nullptr))
        return;
    if (const TModalWindowsRec* lock = IsControlModalLocked(control))
    {
        // A modal form bars the control: the earlier active control is put back, and the barring
        // form comes to the front instead.
        active_control = previous;
        lock->m_pForm->BringToFront(nullptr);
        return;
    }

    // The old chain comes from the links between windows, not from the previous active control,
    // which may differ from them, as after the design mode return above.
    TChain losing = ChainOf(GetLastActiveWindow());
    TChain gaining = ChainOf(control);
    if (SameControls(losing, gaining))
        return;
    // Ancestors shared by both chains keep the focus, so they are told neither of a loss nor of a
    // gain.
    DropCommon(losing, gaining);

    // A focus handler that makes another control active has moved the focus there by the time it returns: the later
    // request wins, and this one goes no further.
    const TControlWatch watch(control);
    // The chains are deepest first, so the loss is told from the outside in and the gain from the
    // inside out. With {edit, panel} losing and {button, group} gaining, the order is panel, edit,
    // button, group.
    if (!SetFocusOf(losing.rbegin(), losing.rend(), false, active_control, control) || !control || watch.Lost())
        return;
    // Done before the gain is told, so those handlers already find the links leading to the
    // control. It covers shared ancestors too, whose links may still lead into the old branch.
    LinkActiveChilds(*control);
    SetFocusOf(gaining.begin(), gaining.end(), true, active_control, control);
}

int CDeskTop::HI_KeyDown(uint32_t key, uint32_t shift)
{
    // The three key entries give -1 on each path, so the result does not tell whether the key was
    // handled.
    return SendKeyboardEvent(EV_THIS_CONTROL_KEY_DOWN, key, shift);
}

int CDeskTop::HI_KeyPress(uint32_t key, uint32_t shift)
{
    // Input acts in the order it came: a click let go before the key is made first, and can no longer be doubled.
    if (m_Mouse.pending_click.Exists() && m_Mouse.pending_click.released)
    {
        const TDispatchScope input;
        // The click's handler may destroy the desk top itself; after that no member may be
        // touched, and the key is dropped.
        const TControlWatch self(this);
        IntSendMouseEvent(EV_THIS_CONTROL_MOUSE_CLICK);
        if (self.Lost())
            return -1;
    }
    // While a pop-up is active, Escape is used up here and does not reach the active control.
    if (key == Key::Escape && HasActivePopUps())
    {
        const TDispatchScope input;
        CPopUpWindow* top = GetTopPopUp();
        // A menu bar's drop-down closes through its bar, which is then left with nothing selected.
        const auto* opener = top ? Cast<CMenuItem>(top->parent) : nullptr;
        if (CMenu* bar = opener ? Cast<CMenu>(opener->parent) : nullptr)
            bar->ClosePopUp();
        else if (top)
            top->ClosePopUp();
        return -1;
    }
    return SendKeyboardEvent(EV_THIS_CONTROL_KEY_PRESS, key, shift);
}

int CDeskTop::HI_KeyUp(uint32_t key, uint32_t shift)
{
    return SendKeyboardEvent(EV_THIS_CONTROL_KEY_UP, key, shift);
}

// Sends the key up to twice: first to the active control under its own code, then, if that did not
// handle it and still lives, under the code for ancestors.
int CDeskTop::SendKeyboardEvent(TEventCode code, uint32_t key, uint32_t shift)
{
    const TDispatchScope input;
    CBaseControl* target = active_control;
    if (!target || !g_pEventsList)
        return -1;

    CKeyboardEvent event;
    event.event_code = code;
    event.sender = event.target = target;
    event.key = key;
    event.shift = shift;
    event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
    // The event holds a plain pointer to the target, so the second sending must not happen once a
    // handler has destroyed it.
    const TControlWatch watch(target);
    if (IsHandled(g_pEventsList->SendEvent(event)) || watch.Lost())
        return -1;

    event.send_event_flags.Set(EProcessEvent::SendToParent);
    event.event_code = SeenByAncestors(code);
    g_pEventsList->SendEvent(event);
    return -1;
}

bool CDeskTop::GUI_IsAcceptibleInput(uint32_t key)
{
    CBaseControl* target = active_control;
    return target && target->IsAcceptibleInput(key);
}

THandlerResult CDeskTop::AnyObjectOnDestroying(CBaseEvent* event)
{
    // The desk top drops its own references first, then lets the base class act. The answer is
    // Handled whatever the base class returns.
    HandleDestroyObject(event);
    CMainForm::AnyObjectOnDestroying(event);
    return THandlerResult::Handled;
}

void CDeskTop::HandleDestroyObject(CBaseEvent* event)
{
    auto* object = event ? static_cast<CObjWithProps*>(event->sender) : nullptr;
    if (!object)
        return;

    if (const auto* popUp = Cast<CPopUpWindow>(object))
        m_PopUps.popups.RemoveItem(popUp, false);
    auto* form = Cast<CBaseForm>(object);
    if (form)
    {
        FormClosing(form);
        FormIsKilling(form);
    }
    if (const auto* control = Cast<CBaseControl>(object))
        m_Mouse.entered_controls.RemoveItem(control, false);

    TDeskTopMenuState& menu = m_Menu;
    // Compares by address as the common base class, so references of different types can share one
    // call. A reference newly added to the menu state belongs in this list too.
    Forget(object, menu.mi_file, menu.mi_file_new, menu.mi_file_open, menu.mi_file_save, menu.mi_file_save_as,
           menu.mi_file_save_all, menu.mi_file_exit, menu.mi_edit, menu.mi_edit_design_mode, menu.mi_edit_gui_editor,
           menu.mi_edit_game_editor, menu.mi_debug, menu.mi_debug_gui, menu.mi_debug_spare, menu.mi_debug_sys_obj_insp,
           menu.mi_windows, menu.gui_editor, menu.sys_obj_insp, m_PopUps.hint_window);
    Forget(object, m_Mouse.mouse_over_control, active_control, m_Mouse.size_move_control, m_Mouse.pending_click.control,
           m_Mouse.pressed_control);

    // Read after the references are cleared: if the dying object is the Windows item itself, this
    // is null and the list is left alone.
    CMenuItem* windows = menu.mi_windows;
    CPopUpMenu* listed = windows ? windows->sub_menu.Get() : nullptr;
    if (!form || !listed || !g_pGUIManager)
        return;
    // Runs backwards because the body may destroy the entry it stands on. It does not stop at a
    // match, so each entry for the form goes.
    for (CFormInfoMenuItem& entry : TChildsOf<CFormInfoMenuItem>(*listed, EChildOrder::LastToFirst))
    {
        if (entry.form.Get() == form)
            g_pGUIManager->DestroyControl(&entry);
    }
}

// Gives the first listed control that a listed control has as its parent window, or null, in which
// case the output list is untouched. With {panel, edit, label} and only the edit inside the panel,
// the panel is returned, and the output keeps the label but not the edit.
CBaseControl* CDeskTop::FindTopParent(const TPointerList<CBaseControl>* controls, TPointerList<CBaseControl>* out)
{
    if (!controls)
        return nullptr;
    const auto contains = [controls](const CBaseControl* candidate) {
        return std::ranges::any_of(*controls,
                                   [candidate](const CBaseControl* c) { return c && c->HasParentWindow(candidate); });
    };
    const auto top = std::ranges::find_if(*controls, [&](const CBaseControl* c) { return c && contains(c); });
    if (top == controls->end())
        return nullptr;
    if (out)
    {
        out->Assign(*controls);
        // Deleting shifts the later items down, so going backwards skips none.
        for (int index = out->Count() - 1; index >= 0; --index)
        {
            if (const CBaseControl* c = out->GetItem(index); c && c->HasParentWindow(*top))
                out->DeleteItem(index, false);
        }
    }
    return *top;
}
