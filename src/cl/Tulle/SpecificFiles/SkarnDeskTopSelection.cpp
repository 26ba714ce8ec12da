// Design mode's selection on the game's current menu form: what a press selects, toggles, cycles or prepares to drag,
// the records that a drag computes from, the design pop-up's Select and Destroy entries, and the forgetting and
// destroying of the game controls that the selection holds.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/GUIShared/AddressMap.h"
#include "cl/Tulle/SpecificFiles/DesignParts.h"
#include "cl/Tulle/SpecificFiles/FormUnits.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "cl/Tulle/SpecificFiles/UISearchControlByTextDialog.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "shared/engine/Cvars.h"

namespace
{

constexpr TColor32 WholeSelectionColor = 0xFF7F0000;

bool IsSelectionLocked()
{
    return cl_lock_vkl_ui_element_selection->GetInt() != 0;
}

CForm* CurrentForm()
{
    return g_pFM ? g_pFM->GetCurrentForm() : nullptr;
}

bool IsIn(const CControl& control, TPoint2D formPoint)
{
    return control.IsIn(static_cast<float>(formPoint.x), static_cast<float>(formPoint.y));
}

/// With the edges.
bool HasOnRect(const CControl& control, TPoint2D formPoint)
{
    return GetFormRect(control).PointIn(formPoint);
}

/// Whether a control of the form that is selected has the point on its rectangle.
bool IsOnSelectedControl(const CForm& form, const TPointerList<CControl>& selection, TPoint2D formPoint)
{
    TAddressMap<bool> selected;
    for (const CControl* control : selection)
    {
        if (control && !selected.Find(control))
            selected.Add(control, true);
    }
    for (const CControl* control : form.m_Controls)
    {
        if (selected.Find(control) && HasOnRect(*control, formPoint))
            return true;
    }
    return false;
}

/// An entry of one of the pop-up's sub-menus that stands for a control, or for the whole selection with null.
void AddControlEntry(CSkarnDesignUIPopUp& popUp, CMenuItem& item, const char* caption, TEventCode code,
                     CControl* control)
{
    if (CMenuItem* entry = item.AddItem(caption, EV_NONE))
    {
        entry->event_code = code;
        popUp.TagControl(*entry, control);
        if (!control)
            entry->window_color = WholeSelectionColor;
    }
}

/// A sub-menu with nothing to choose.
void AddEmptyEntry(CMenuItem& item)
{
    item.AddItem("", EV_NONE);
    item.state_flags.Set(EControlState::Disabled);
}

/// A list whose rows are written with no opacity, such as one laid over a menu's rows to tell which row is clicked: a
/// person sees only what lies under it.
bool IsUnseenList(const CControl& control)
{
    constexpr auto Opacity = [](uint32_t color) { return color >> 24; };
    return ViewOf(control.GetTypeName()) == "list" && Opacity(control.GetColor("color_text")) == 0 &&
           Opacity(control.GetColor("color_selected")) == 0;
}

/// What a left click takes: from the top, the first visible control that takes clicks, whole, or the plate of a caption
/// that takes none; the other controls that take no clicks it passes through, as the game does. An unseen list gives
/// way to the caption whose words show through it, and is taken where none does.
CControl* EntryAt(const CForm& form, TPoint2D formPoint)
{
    CControl* unseen = nullptr;
    for (int i = form.m_Controls.Count() - 1; i >= 0; --i)
    {
        CControl* control = form.m_Controls[i];
        if (!control->IsVisible() || !IsIn(*control, formPoint))
            continue;
        if (control->IsActive() && !unseen && IsUnseenList(*control))
        {
            unseen = control;
            continue;
        }
        if (control->IsActive())
            return unseen ? unseen : WholeOf(*control);
        if (CControl* plate = PlateOf(*control))
            return plate;
    }
    return unseen;
}

} // namespace

void CSkarnDeskTop::MakeSelection(const TPoint2D& point, uint32_t shift)
{
    if (cl_disable_vkl_ui_execution->GetInt() == 0 || FindWindowAt(point, EFindWindow::DrawnOnly) != this)
        return;
    if (ShiftState::IsShiftHeld(shift))
    {
        if (!IsSelectionLocked())
            m_SelRect = {point.x, point.y, point.x, point.y};
        return;
    }

    CControl* hit = Find_ControlAt(point, 0);
    const TPoint2D formPoint = ToFormUnits(point);
    const uint32_t buttons = shift & MouseButtonsMask;
    constexpr auto Left = static_cast<uint32_t>(EMouseButton::Left);
    constexpr auto Middle = static_cast<uint32_t>(EMouseButton::Middle);
    // The left button takes an entry whole, also by the words of its caption over a plate that takes no clicks; the
    // middle one goes down through its parts too.
    if (buttons == Left)
    {
        const CForm* form = CurrentForm();
        hit = form ? EntryAt(*form, formPoint) : nullptr;
    }

    if (buttons == Middle)
    {
        CSelectorToggle& stacked = m_SelectorToggle;
        const int current = stacked.m_pCurrent ? stacked.m_Candidates.IndexOf(stacked.m_pCurrent) : -1;
        if (point == stacked.m_Point && current >= 0)
        {
            if (!stacked.m_Candidates.IsEmpty() && hit)
            {
                const int below = current > 0 ? current - 1 : stacked.m_Candidates.Count() - 1;
                hit = stacked.m_pCurrent = stacked.m_Candidates[below];
            }
        }
        else
        {
            stacked.m_Point = point;
            stacked.m_pCurrent = hit;
            stacked.m_Candidates.Clear();
            if (const CForm* form = CurrentForm())
            {
                for (CControl* control : form->m_Controls)
                {
                    if (IsIn(*control, formPoint))
                        stacked.m_Candidates.AddItem(control);
                }
            }
        }
    }

    if (buttons == Left && !m_SelectedControls.IsEmpty() && !ShiftState::IsCtrlHeld(shift))
    {
        const CForm* form = CurrentForm();
        const bool mayDrag =
            !IsSelectionLocked() || (form && IsOnSelectedControl(*form, m_SelectedControls, formPoint));
        if (mayDrag)
        {
            // The zone under the press: a click that changed the selection, or values edited meanwhile, leave the
            // zone of the last move behind.
            TrackHover(point, false);
            m_dwDesignMouseFlags |= static_cast<uint32_t>(EDesignMouse::MayDrag);
            m_nSizeMoveAction = m_nHoverHitCode;
            const ESizeMoveMode mode = SizeMoveMode();
            const bool tooSmall =
                hit && (hit->GetInt("width") < LeastSizableSide || hit->GetInt("height") < LeastSizableSide);
            if (mode == ESizeMoveMode::Move || (tooSmall && mode != ESizeMoveMode::Size))
                m_nSizeMoveAction = EDesignHit::Move;

            for (const CControl* control : m_SelectedControls)
            {
                if (control && IsIn(*control, formPoint))
                {
                    UpdateSelState(true);
                    return;
                }
            }
        }
    }

    if ((buttons == Left || buttons == Middle) && !IsSelectionLocked())
        Select_Control(hit);
}

CControl* CSkarnDeskTop::Find_ControlAt(const TPoint2D& point, uint32_t flags)
{
    const CForm* form = CurrentForm();
    if (!form)
        return nullptr;
    TPoint2D formPoint = point;
    CFormManager::CorrectCoords(formPoint);
    return form->FindControlAt(formPoint, TFlags<EControlSearch>::FromBits(flags));
}

void CSkarnDeskTop::Select_Control(CControl* control)
{
    const bool toggles = ShiftState::IsCtrlHeld(GetShiftState());
    if (!control && toggles)
        return;
    DMSelectControl(control, !toggles);
    UpdateSelState(true);
}

void CSkarnDeskTop::DMSelectControl(CControl* control, bool exclusive)
{
    if (!control || control->m_bCompanion)
        return;
    if (exclusive)
        m_SelectedControls.Clear();
    if (m_SelectedControls.RemoveItem(control) < 0)
        m_SelectedControls.AddItem(control);

    if (IUIEditorControl* inspector = UIEditorControl())
        inspector->Select_Controls(&m_SelectedControls);
    UpdateSelState(true);
}

void CSkarnDeskTop::UpdateSelState(bool)
{
    m_PosSizeRecords.Follow(m_SelectedControls);
    FollowParts(nullptr);
}

void CSkarnDeskTop::FollowParts(const CControl* leaving)
{
    TPointerList<CControl> parts;
    CollectParts(m_SelectedControls, parts);
    RemoveAll(parts, leaving);
    m_PartRecords.Follow(parts);
}

void CSkarnDeskTop::UpdateUIControlsSelectionInfo()
{
    m_PosSizeRecords.Refresh();
    m_PartRecords.Refresh();
}

void CSkarnDeskTop::ClearPosSizeRecords()
{
    m_PosSizeRecords.Clear();
    m_PartRecords.Clear();
}

int CSkarnDeskTop::GetSelStateIndex(const CControl* control) const
{
    return m_PosSizeRecords.IndexOf(control);
}

void CSkarnDeskTop::OnOpenDesignPopUp(CBaseControl*)
{
    DesignPopUp(nullptr);
}

void CSkarnDeskTop::DesignPopUp(CBaseEvent*)
{
    const TControlWatch self(this);
    CSkarnDesignUIPopUp* popUp = m_pDesignPopUp.Get();
    const TControlWatch popUpWatch(popUp);
    CMenuItem* select = popUp ? popUp->mi_select.Get() : nullptr;
    if (!select || !select->GetPopUp())
        return;

    for (const TWeakRef<CMenuItem>& item : {popUp->mi_select, popUp->mi_destroy})
    {
        if (CPopUpMenu* entries = item.Get() ? item->sub_menu.Get() : nullptr)
            entries->RemoveChilds(CMenuItem::ClassName);
        if (self.Lost() || popUpWatch.Lost())
            return;
    }
    select = popUp->mi_select;
    CMenuItem* destroy = popUp->mi_destroy;
    const CForm* form = CurrentForm();
    if (!select || !form)
        return;

    if (destroy && !m_SelectedControls.IsEmpty())
        AddControlEntry(*popUp, *destroy, "Selection", EV_UI_DESTROY_CONTROL, nullptr);

    const TPoint2D formPoint = ToFormUnits(m_PopUpPoint);
    bool matched = false;
    for (CControl* control : form->m_Controls)
    {
        if (!IsIn(*control, formPoint))
            continue;
        matched = true;
        AddControlEntry(*popUp, *select, control->GetName(), EV_UI_SELECT_CONTROL, control);
        if (destroy)
            AddControlEntry(*popUp, *destroy, control->GetName(), EV_UI_DESTROY_CONTROL, control);
    }

    if (matched)
    {
        select->state_flags.Clear(EControlState::Disabled);
        if (destroy)
            destroy->state_flags.Clear(EControlState::Disabled);
        return;
    }
    AddEmptyEntry(*select);
    if (!destroy)
        return;
    if (m_SelectedControls.IsEmpty())
        AddEmptyEntry(*destroy);
    else
        destroy->state_flags.Clear(EControlState::Disabled);
}

void CSkarnDeskTop::ForgetGameControl(const CControl& control)
{
    RemoveAll(m_SelectedControls, &control);
    m_SelectorToggle.Forget(control);
    if (m_pPopUpControl == &control)
        m_pPopUpControl = nullptr;
    if (m_pHoverControl == &control)
        m_pHoverControl = nullptr;
    if (auto* popUp = m_pDesignPopUp.Get())
        popUp->ForgetControl(control);
    UpdateSelState(true);
    // A part that goes is still in its form while it is forgotten.
    FollowParts(&control);
}

void CSkarnDeskTop::ForgetGameControls()
{
    m_SelectedControls.Clear();
    m_SelectorToggle.ForgetAll();
    m_pPopUpControl = nullptr;
    m_pHoverControl = nullptr;
    if (auto* popUp = m_pDesignPopUp.Get())
        popUp->ForgetControls();
    UpdateSelState(true);
}

void CSkarnDeskTop::DestroyGameControl(CControl& control)
{
    if (!g_pFM)
        return;
    // A control that the form does not hold is refused below; its parts must not go before that.
    const CForm* form = CurrentForm();
    if (form && form->HasControl(&control))
    {
        // The captions on a plate go with it, as they are selected and moved with it; only their own, so that two
        // controls that name each other do not take each other in turn.
        TPointerList<CControl> plate;
        TPointerList<CControl> parts;
        plate.AddItem(&control);
        CollectParts(plate, parts);
        const TControlWatch self(this);
        for (int i = 0; i < parts.Count() && !self.Lost(); ++i)
            DestroyOne(*parts[i]);
        if (self.Lost())
            return;
    }
    DestroyOne(control);
}

void CSkarnDeskTop::DestroyOne(CControl& control)
{
    const CForm* form = CurrentForm();
    if (form && form->HasControl(&control))
        control.DestroyingFromEditor();
    g_pFM->DestroyControl(&control, nullptr);
}

void CSkarnDeskTop::DestroySelection()
{
    // Every control that goes leaves the selection at once, and a key slot takes its companion with it, so the loop
    // walks a copy and passes over what has gone meanwhile.
    TPointerList<CControl> doomed;
    doomed.Assign(m_SelectedControls);
    const TControlWatch self(this);
    for (int i = doomed.Count() - 1; i >= 0 && !self.Lost(); --i)
    {
        if (CControl* control = doomed[i]; control && m_SelectedControls.Contains(control))
            DestroyGameControl(*control);
    }
}

void CSkarnDeskTop::UI_ControlAdded(CForm*, CControl*) {}

void CSkarnDeskTop::AutoDetectMousePointer_() {}
