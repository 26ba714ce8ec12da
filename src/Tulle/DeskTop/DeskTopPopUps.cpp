// The desk top's pop-ups, which it opens, closes and dismisses on a press elsewhere, and the hint of the control under
// a resting pointer.

#include "Tulle/DeskTop/DeskTop.h"

#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/Sys/Imports.h"

namespace
{

/// How long the pointer rests over a control before its hint shows, in milliseconds.
constexpr uint32_t HintDelay = 1000;
/// How far right of the pointer the hint shows.
constexpr int HintOffset = 25;

/// Each of the pop-ups from `last` down to the first is asked whether the press on `pressed` may close it, as far as
/// `pressed` itself; all must consent.
bool AllConsent(const CPopUpsList& popUps, int last, CBaseControl* pressed)
{
    for (int index = last; index >= 0; --index)
    {
        CPopUpWindow* popUp = popUps[index];
        if (!popUp)
            continue;
        if (!popUp->CanClosePopUp(pressed))
            return false;
        if (popUp == pressed)
            break;
    }
    return true;
}

} // namespace

void CDeskTop::PopUp(CPopUpWindow* popUp, TPoint2D point, CPopUpWindow*)
{
    if (!popUp)
        return;
    const TControlWatch watch(popUp);
    popUp->BringToFront(nullptr);
    popUp->MoveByHand(point);
    popUp->SetVisible(true);
    if (watch.Lost())
        return;
    if (m_PopUps.popups.IsEmpty())
    {
        // The press on a menu's entry that opened the pop-up has taken the keys from whatever had them. A press on
        // another control, which opens its own menu, gave them to that control, which has them back.
        const bool takenByPress =
            active_control && active_control == m_Mouse.keys_taken_by_press && Cast<CMenuItem>(active_control.Get());
        m_PopUps.keys_before = takenByPress ? m_Mouse.keys_before_press : active_control;
    }
    if (!m_PopUps.popups.Contains(popUp))
        m_PopUps.popups.AddItem(popUp);
    popUp->ReBildItems();
    if (watch.Lost())
        return;

    if (point.x + popUp->size.x > size.x)
        popUp->MoveByHand({size.x - popUp->size.x, popUp->pos.y});
    if (point.y + popUp->size.y > size.y)
        popUp->MoveByHand({popUp->pos.x, size.y - popUp->size.y});
    popUp->ChildExtentChanged();
    popUp->PopUpOpend();
}

void CDeskTop::ClosePopUp(CPopUpWindow* popUp)
{
    if (!popUp)
        return;
    m_PopUps.popups.RemoveItem(popUp, false);
    const TControlWatch watch(popUp);
    popUp->SetVisible(false);
    if (!watch.Lost())
        popUp->PopUpClosed();
    GiveBackKeys();
}

void CDeskTop::GiveBackKeys()
{
    if (HasActivePopUps())
        return;
    CBaseControl* before = m_PopUps.keys_before.Get();
    m_PopUps.keys_before = nullptr;
    CBaseControl* now = active_control;
    if (!before || before == now)
        return;
    for (const CBaseControl* up = now; up && up != this; up = up->parent)
    {
        if (!Cast<CMenuItem>(up) && !Cast<CPopUpWindow>(up))
            continue;
        SetActiveControl(before);
        return;
    }
    if (!now || now == this)
        SetActiveControl(before);
}

void CDeskTop::CheckPopUpsForClose(const TPoint2D& point, uint32_t)
{
    CPopUpsList& popUps = m_PopUps.popups;
    const int count = popUps.Count();
    if (count == 0)
        return;
    CBaseControl* pressed = FindWindowAt(point, EFindWindow::Descend);
    if (!pressed)
    {
        popUps.CloseAll();
        return;
    }

    const int onPopUp = popUps.IndexOf(Cast<CPopUpWindow>(pressed));
    const int first = onPopUp > 0 ? onPopUp - 1 : count - 1;
    if (!AllConsent(popUps, first, pressed) || onPopUp == count - 1)
        return;

    // Closing one may close others, the pressed one's sub-menus among them.
    TaggedVector<TWeakRef<CPopUpWindow>, EMemoryTag::Toolkit> closing;
    for (int index = std::max(onPopUp, 0); index >= 0; --index)
        closing.emplace_back(popUps[index]);
    for (const TWeakRef<CPopUpWindow>& popUp : closing)
    {
        if (CPopUpWindow* live = popUp.Get())
            live->ClosePopUp();
    }
}

void CDeskTop::AbortHint()
{
    if (CHintWindow* hint = m_PopUps.hint_window)
    {
        hint->ChangeState(EControlState::Hidden);
        hint->ChildExtentChanged();
    }
}

void CDeskTop::CheckForHint()
{
    CHintWindow* hint = m_PopUps.hint_window;
    if (!hint || !hint->state_flags.Has(EControlState::Hidden))
        return;
    CBaseControl* under = FindWindowAt(m_Mouse.mouse_pos, EFindWindow::Descend);
    if (!under || !under->abilities.Has(EControlAbility::AllowHint) || under->hint.IsEmpty() ||
        GetHostTime() - m_Mouse.last_mouse_time < HintDelay)
        return;
    TPoint2D point = m_Mouse.mouse_pos;
    ShowHint(under, point);
}

void CDeskTop::ShowHint(CBaseControl* control, TPoint2D& point)
{
    CHintWindow* hint = m_PopUps.hint_window;
    if (!hint || !control)
        return;
    hint->ChangeState(EControlState::Hidden, false);
    hint->ChildExtentChanged();
    point.x += HintOffset;
    const TPoint2D overshoot = point + hint->size - size + 2 * border_size;
    point.x -= std::max(overshoot.x, 0);
    point.y -= std::max(overshoot.y, 0);
    hint->PlaceByHand(point, hint->size);
    hint->text.text = control->hint;
}
