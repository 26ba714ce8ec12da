// The desk top's modal windows: their records, and the lock that they put on the other controls.

#include "Tulle/DeskTop/DeskTop.h"

#include "shared/system/RunError.h"

namespace
{

/// The last open record that has the form in the role, with its slot in `index` (-1 when there is none). Null for
/// a null form, and `index` is then left alone. A form is shown modal once at a time; an owner may hold several, of
/// which the one shown last is drawn in front and holds the lock: a box that a modal dialog opens without an owner
/// takes the pointer before the dialog.
TModalWindowsRec* FindRecord(TModalWindows& records, const CBaseForm* form, int* index,
                             CBaseForm* TModalWindowsRec::*role)
{
    if (!form)
        return nullptr;
    int found = -1;
    for (int slot = records.First(); slot >= 0; slot = records.GetNext(slot))
    {
        if (records[slot].*role == form)
            found = slot;
    }
    if (index)
        *index = found;
    return found >= 0 ? &records[found] : nullptr;
}

/// A full container grows by a third of what it holds, and two.
void MakeRoom(TModalWindows& records)
{
    if (records.UsedCount() == records.Count())
        records.Resize(records.Count() + records.UsedCount() / 3 + 2);
}

} // namespace

void CDeskTop::ShowWindowModal(CBaseForm* form, CBaseForm* owner)
{
    if (!form)
        return;
    if (!owner)
        owner = this;
    if (form == owner)
    {
        ReportRunError("Can not show modal window of self");
        return;
    }
    if (GetModalOwnerRecFor(form))
    {
        ReportRunError("Can not show modal window twhice. use close window");
        return;
    }
    MakeRoom(modal_windows);
    modal_windows.Add({.m_pForm = form, .m_pOwner = owner});

    const TControlWatch watch(form);
    form->draw_flags.Set(EControlDraw::DrawApart);
    // Drawn apart, it thinks even where a hidden parent would let the rest of its subtree rest.
    form->ChildExtentChanged();
    form->SetVisible(true);
    if (watch.Lost())
        return;
    form->state_flags.Set(EControlState::Modal);
    form->SetFocus(true);
    if (!watch.Lost())
        active_control = form;
}

TModalWindowsRec* CDeskTop::IsControlModalLocked(CBaseControl* control)
{
    TModalWindowsRec* record = GetModalLockRec(control);
    if (!record || control == record->m_pForm || control->HasParentWindow(record->m_pForm))
        return nullptr;
    return record;
}

void CDeskTop::FormClosing(CBaseForm* form)
{
    if (!form)
        return;
    for (int slot = modal_windows.First(); slot >= 0; slot = modal_windows.GetNext(slot))
    {
        const TModalWindowsRec& record = modal_windows[slot];
        if (record.m_pForm == form || record.m_pOwner == form)
            modal_windows.SetUsed(slot, false);
    }
}

void CDeskTop::FormIsKilling(CBaseForm* form)
{
    int slot = -1;
    if (GetModalOwnerRecFor(form, &slot))
        modal_windows.SetUsed(slot, false);
}

TModalWindowsRec* CDeskTop::GetModalOwnerRecFor(CBaseForm* form, int* index)
{
    return FindRecord(modal_windows, form, index, &TModalWindowsRec::m_pForm);
}

TModalWindowsRec* CDeskTop::GetModalLockRecFor(CBaseForm* form, int* index)
{
    return FindRecord(modal_windows, form, index, &TModalWindowsRec::m_pOwner);
}

TModalWindowsRec* CDeskTop::GetModalLockRec(CBaseControl* control)
{
    if (modal_windows.UsedCount() == 0)
        return nullptr;
    for (; control; control = control->parent)
    {
        if (auto* form = Cast<CBaseForm>(control))
        {
            if (TModalWindowsRec* record = GetModalLockRecFor(form))
                return record;
        }
    }
    return nullptr;
}
