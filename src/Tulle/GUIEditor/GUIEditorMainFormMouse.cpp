// The form editor's main form: what the mouse does on the design surface, by the palette's mode. Points are in the
// form's client coordinates, which are the desk top's.

#include "Tulle/GUIEditor/GUIEditorMainForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/GUIEditor/ControlToolBar.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

#include <algorithm>

namespace
{

/// Shift, Ctrl and Alt in the summary bits, whichever side.
uint32_t ModifiersOf(const CMouseEvent& event)
{
    return event.butons & Key::Modifiers;
}

bool HasNoModifier(const CMouseEvent& event)
{
    return (event.butons & 0x3FE0) == 0;
}

bool IsLeftAlone(const CMouseEvent& event)
{
    return IsOnlyButton(event.butons, EMouseButton::Left);
}

/// The pointer's shape while it is over the form, whatever the controls under it ask.
void ShowPointer(TMousePointerID id)
{
    if (CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr)
        pointer->SetCursorID(id, false);
}

/// Where a point of one control lies in another's coordinates.
TPoint2D PointIn(CBaseControl& from, CBaseControl& to, TPoint2D point)
{
    from.ClientToScreen(point);
    to.ScreenToClient(point);
    return point;
}

} // namespace

CBaseControl* CGUIEditorMainForm::FindDesignControlAt(const TPoint2D& point)
{
    CBaseControl* control = DesignTargetAt(*this, point);
    return control && control != this && !IsSystemControl(control, this) ? control : nullptr;
}

// Decides what a press grabs: the control itself when it is selected, else the first selected
// control that is a parent window of it, so pressing a button on a selected panel drags the panel.
// With several such holders the order of m_Selection decides, not the nesting. Null when there is
// none.
CBaseControl* CGUIEditorMainForm::FindSelectedHolder(CBaseControl* control) const
{
    if (!control || IsSelected(control))
        return control;
    const auto holder = std::ranges::find_if(
        m_Selection, [&](const CBaseControl* selected) { return control->HasParentWindow(selected); });
    return holder == m_Selection.end() ? nullptr : *holder;
}

// The screen origin has to be read before SetParent, since pos counts from the parent. Converted
// to the control's own coordinates afterwards, it tells how far the control was thrown off: with
// the old origin at (100, 80) and the new one at (130, 90) it is (-30, -10), and adding that to
// pos brings the control back. The watch ends the work when the change of parent destroys the
// control.
void CGUIEditorMainForm::ReParentInPlace(CBaseControl& control, CBaseControl& parent)
{
    const TPoint2D onScreen = ScreenOrigin(control);
    const TControlWatch watch(&control);
    control.SetParent(&parent);
    if (watch.Lost())
        return;
    TPoint2D moved = onScreen;
    control.ScreenToClient(moved);
    control.SetWindowPosition(control.pos + moved);
}

THandlerResult CGUIEditorMainForm::ThisControlMouseDown(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult result = CEditorForm::ThisControlMouseDown(event);
    CControlToolBar* palette = m_pPalette;
    if (self.Lost() || !event || !palette)
        return result;

    // The keys of the design go to the surface, not to a designed control that the press made the active one.
    if (CDeskTop* deskTop = DeskTopOf(*this); deskTop && deskTop->active_control != this)
    {
        SetFocus(true);
        if (self.Lost())
            return result;
    }
    m_Mouse.rubber_band = TRect2D(-1, -1, 0, 0);
    m_Mouse.drag_action = EDragAction::None;
    switch (palette->GetMode())
    {
    case ECTMode::Create:
        if (IsLeftAlone(*event))
            HandleCreateCtrlClick(event);
        break;
    case ECTMode::Select:
        HandleSelectObject(event);
        break;
    case ECTMode::Move:
        HandleMouseDownControlMove(event);
        break;
    case ECTMode::Size:
        HandleMouseDownControlSize(event);
        break;
    case ECTMode::Auto:
        // The first pass selects the control under the pointer, the second grabs it: one press does both.
        HandleMouseDownInAutoMode(event);
        // With a modifier key the press only changes the selection, so there is no second pass.
        // When the control was selected already, both passes grab it and store the same values.
        if (HasNoModifier(*event) && !self.Lost())
            HandleMouseDownInAutoMode(event);
        break;
    case ECTMode::None:
        break;
    }
    return result;
}

// Shift alone starts a rubber band. Otherwise a plain click selects just the control, Ctrl toggles
// it and Alt only takes it out; other combinations change nothing. With {A, B} selected, Ctrl on C
// gives {A, B, C}, Ctrl on B gives {A}, and Alt on C leaves {A, B}.
void CGUIEditorMainForm::HandleSelectObject(CMouseEvent* event)
{
    const uint32_t modifiers = ModifiersOf(*event);
    if (IsLeftAlone(*event) && modifiers == Key::Shift)
    {
        HandleRectSelectionMouseDown(event);
        return;
    }
    CBaseControl* control = FindDesignControlAt(event->coords);
    if (!control || !IsLeftAlone(*event))
        return;

    const TControlsPtrList before = m_Selection;
    const auto at = std::ranges::find(m_Selection, control);
    if (HasNoModifier(*event))
        m_Selection = {control};
    else if (modifiers == Key::Ctrl && at == m_Selection.end())
        m_Selection.push_back(control);
    else if ((modifiers == Key::Ctrl || modifiers == Key::Alt) && at != m_Selection.end())
        m_Selection.erase(at);
    if (m_Selection != before)
        UpdateSelection();
}

// The band starts without a size at the press. The control under the press is kept because a band
// drawn inside a panel touches the panel too; HandleMouseUp_SelectMode takes it out of what was
// found.
void CGUIEditorMainForm::HandleRectSelectionMouseDown(CMouseEvent* event)
{
    m_Mouse.rubber_band_dragged = true;
    m_Mouse.rubber_band = TRect2D::At(event->coords, {});
    m_Mouse.rubber_band_start = FindWindowAt(event->coords, EFindWindow::Descend);
}

// Starts a move only when ValidateDesignModeAction gives Caption back unchanged. One control is
// asked, the pressed one or its selected holder, but the drag then moves the whole selection.
void CGUIEditorMainForm::HandleMouseDownControlMove(CMouseEvent* event)
{
    CBaseControl* control = FindSelectedHolder(DesignTargetAt(*this, event->coords));
    if (!control || !IsLeftAlone(*event) || control->ValidateDesignModeAction(THitCode::Caption) != THitCode::Caption)
        return;
    m_Mouse.drag_action = EDragAction::Move;
    m_Mouse.mouse_down_point = event->coords;
}

// The edges are validated once here and stay fixed until the release. A result of Caption still
// starts the drag, but ThisControlMouseMove then does nothing with it, as there is no edge to
// pull.
void CGUIEditorMainForm::HandleMouseDownControlSize(CMouseEvent* event)
{
    CBaseControl* control = FindSelectedHolder(DesignTargetAt(*this, event->coords));
    if (!control || !IsLeftAlone(*event))
        return;
    m_Mouse.drag_action = EDragAction::Size;
    m_Mouse.mouse_down_point = event->coords;
    m_Mouse.drag_hit = control->ValidateDesignModeAction(GetHitTestResult(event, control));
}

// Chooses between selecting and dragging. A modifier key, an empty selection or an unselected
// control leads to HandleSelectObject; on a selected control, caption or inside starts a move and
// any other hit a size drag. No selected holder is looked for, so pressing a child of a selected
// panel selects the child.
void CGUIEditorMainForm::HandleMouseDownInAutoMode(CMouseEvent* event)
{
    CBaseControl* control = DesignTargetAt(*this, event->coords);
    if (!HasNoModifier(*event) || m_Selection.empty() || !IsSelected(control))
    {
        HandleSelectObject(event);
        return;
    }
    TPoint2D inControl = PointIn(*this, *control, event->coords);
    const THitCode hit = control->HitTest(inControl, {});
    if (hit == THitCode::Caption || hit == THitCode::Inside)
    {
        ShowPointer(TMousePointerID::DefArrow);
        if (IsLeftAlone(*event) && control->ValidateDesignModeAction(THitCode::Caption) == THitCode::Caption)
        {
            m_Mouse.drag_action = EDragAction::Move;
            m_Mouse.mouse_down_point = event->coords;
        }
    }
    else if (IsLeftAlone(*event))
    {
        m_Mouse.drag_action = EDragAction::Size;
        m_Mouse.mouse_down_point = event->coords;
        m_Mouse.drag_hit = control->ValidateDesignModeAction(GetHitTestResult(event, control));
    }
}

THitCode CGUIEditorMainForm::GetHitTestResult(CMouseEvent* event, CBaseControl* control)
{
    if (!control)
        control = DesignTargetAt(*this, event->coords);
    if (!control)
        return THitCode::Outside;
    TPoint2D inControl = PointIn(*this, *control, event->coords);
    return control->HitTest(inControl, {});
}

// A drag under way comes before the palette's mode, so changing the mode halfway does not change
// what the drag does. Without a drag the mode only sets the pointer's shape, apart from stretching
// the rubber band in Select and Auto.
THandlerResult CGUIEditorMainForm::ThisControlMouseMove(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult result = CEditorForm::ThisControlMouseMove(event);
    CControlToolBar* palette = m_pPalette;
    if (self.Lost() || !event || !palette)
        return result;

    switch (m_Mouse.drag_action)
    {
    case EDragAction::None:
        switch (palette->GetMode())
        {
        case ECTMode::Size:
            AutodetectMousePointerOnSize(event, DesignTargetAt(*this, event->coords));
            break;
        case ECTMode::Move:
            if (CBaseControl* under = DesignTargetAt(*this, event->coords);
                under && !IsSystemControl(under, ActiveSystemForm()))
                ShowPointer(IsSelected(under) ? TMousePointerID::Move : TMousePointerID::DefArrow);
            break;
        case ECTMode::Select:
            HandleMouseMove_SelectMode(event);
            break;
        case ECTMode::Auto:
            ShowPointer(TMousePointerID::DefArrow);
            HandleMouseMoveInAutoMode(event);
            break;
        default:
            break;
        }
        break;
    case EDragAction::Move:
        HandleMouseMove_MoveMode(event);
        break;
    case EDragAction::Size:
        if (m_Mouse.drag_hit != THitCode::Caption && !m_Selection.empty())
            HandleMouseMove_SizeMode(event);
        break;
    }
    if (!self.Lost() && DesignTargetAt(*this, event->coords) == this)
        ShowPointer(TMousePointerID::DefArrow);
    return result;
}

void CGUIEditorMainForm::HandleMouseMove_SelectMode(CMouseEvent* event)
{
    if (!m_Mouse.rubber_band_dragged)
        return;
    // Only this corner follows the pointer, and it may end up left of or above the press; the
    // release puts the corners in order.
    m_Mouse.rubber_band.right = event->coords.x;
    m_Mouse.rubber_band.bottom = event->coords.y;
}

void CGUIEditorMainForm::HandleMouseMoveInAutoMode(CMouseEvent* event)
{
    // The band comes first because in Auto mode a Shift press starts one too, by way of
    // HandleSelectObject, and it has to grow here as in Select mode.
    if (m_Mouse.rubber_band_dragged)
    {
        HandleMouseMove_SelectMode(event);
        return;
    }
    if (!HasNoModifier(*event) || m_Selection.empty())
        return;
    CBaseControl* under = DesignTargetAt(*this, event->coords);
    if (under && IsSelected(under))
        under->SetMousePointer(GetHitTestResult(event, under));
}

void CGUIEditorMainForm::AutodetectMousePointerOnSize(CMouseEvent* event, CBaseControl* control)
{
    ShowPointer(TMousePointerID::DefArrow);
    if (control && !IsSystemControl(control, this) && IsSelected(control))
        control->SetMousePointer(GetHitTestResult(event, control));
}

void CGUIEditorMainForm::HandleMouseMove_MoveMode(CMouseEvent* event)
{
    if (m_Selection.empty())
        return;
    // This is press minus pointer, hence the subtraction further down: from m_MouseDownPoint (100,
    // 50) to a pointer at (110, 45) delta is (-10, 5), and a control recorded at (20, 20) goes to
    // (30, 15).
    const TPoint2D delta = m_MouseDownPoint - event->coords;
    TControlsPtrList roots;
    CControlsHelperTool::GetRootItem(m_Selection, &roots);

    const TControlWatch self(this);
    // The first move with Alt held lifts the roots out of their parents onto the main form;
    // lifted_root, once set, keeps later moves from lifting them again.
    if ((event->butons & Key::Alt) && !m_Mouse.lifted_root && !roots.empty())
    {
        m_Mouse.lifted_root = roots.front();
        // How far each root has come since the press: its record goes on from there in the form, without a jump.
        TaggedVector<TPoint2D, EMemoryTag::Toolkit> come;
        for (CBaseControl* root : roots)
        {
            // pos counts from the parent, so the distance has to be taken before the lift, while
            // pos and record still share one parent. A root without a record adds a zero, which
            // keeps come and watches in step by index.
            const TControlInfo* record = m_ControlsInfo.FindByControl(root);
            come.push_back(record ? root->pos - record->pos : TPoint2D{});
        }
        const auto watches = WatchesOf(roots);
        for (const TControlWatch& root : watches)
        {
            if (CBaseControl* lifted = root.Get(); lifted && !self.Lost())
                ReParentInPlace(*lifted, *this);
        }
        if (self.Lost())
            return;
        // The records are retaken on the form and then set back by the distance already covered. A
        // root recorded at (10, 10) and now at (25, 10) has come (15, 0); lifted, it might stand
        // at (125, 60), and its record becomes (110, 60). With delta still (-15, 0) from the
        // press, the loop below puts it at 125 again.
        RebuildSelectionInfo();
        for (size_t index = 0; index < watches.size(); ++index)
        {
            if (const CBaseControl* root = watches[index].Get())
                m_ControlsInfo.Move(root, TPoint2D{} - come[index]);
        }
    }
    for (const TControlWatch& root : WatchesOf(roots))
    {
        CBaseControl* control = self.Lost() ? nullptr : root.Get();
        const TControlInfo* record = control ? m_ControlsInfo.FindByControl(control) : nullptr;
        if (record)
            control->SetWindowPosition(record->pos - delta);
    }
}

void CGUIEditorMainForm::HandleMouseMove_SizeMode(CMouseEvent* event)
{
    TPoint2D delta = event->coords - m_Mouse.mouse_down_point;
    if (IsGridSnapOn())
        delta = SnapDown(delta, g_guied_controls_align);
    const TControlWatch self(this);
    for (const TControlWatch& selected : WatchesOf(m_Selection))
    {
        CBaseControl* control = self.Lost() ? nullptr : selected.Get();
        const TControlInfo* record = control ? m_ControlsInfo.FindByControl(control) : nullptr;
        if (!record)
            continue;
        // A copy, because SizeMoveControl gets pointers to the start values; if it led to a
        // rebuild of m_ControlsInfo, pointers into the record itself could dangle.
        const TControlInfo start = *record;
        control->SizeMoveControl(m_Mouse.drag_hit, delta, &start.pos, &start.size);
    }
}

// The order matters: band, drop, then reset. The drop needs drag_action and lifted_root, so both
// are cleared only after it, and a form lost on the way returns before its members are touched.
THandlerResult CGUIEditorMainForm::ThisControlMouseUp(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult result = CEditorForm::ThisControlMouseUp(event);
    if (self.Lost() || !event)
        return result;

    if (m_Mouse.rubber_band_dragged)
    {
        HandleMouseUp_SelectMode(event);
        if (self.Lost())
            return result;
        m_Mouse.rubber_band_dragged = false;
    }
    if (m_Mouse.drag_action == EDragAction::Move)
    {
        HandleMouseUp_MoveMode(event);
        if (self.Lost())
            return result;
    }
    m_Mouse.drag_action = EDragAction::None;
    m_Mouse.lifted_root = nullptr;
    // Fresh records make the next drag start from where the controls lie now, not from before this
    // one.
    RebuildSelectionInfo();
    if (IsOnlyButton(event->butons, EMouseButton::Right) && HasNoModifier(*event))
    {
        m_Mouse.popup_point = event->coords;
        HandleDesignModePopUp();
    }
    return result;
}

void CGUIEditorMainForm::HandleMouseUp_SelectMode(CMouseEvent* event)
{
    TSelectInRectFlags flags = ESelectInRect::Descend;
    if (event->butons & Key::RightShift)
        flags.Set(ESelectInRect::Corners);
    const TRect2D& band = m_Mouse.rubber_band;
    // The drag may have run in any direction, so the corners are ordered first: pressed at (200,
    // 150) and released at (120, 90), the band spans (120, 90) to (200, 150). It is then shifted
    // to screen coordinates.
    TRect2D onScreen = TRect2D::Between(band.TopLeft(), band.BottomRight());
    onScreen.Move(ScreenOrigin(*this));

    TControlsPtrList found;
    CControlsHelperTool::AddControlsToSelWithRect(this, found, onScreen, flags);
    std::erase(found, m_Mouse.rubber_band_start.Get());

    const uint32_t modifiers = ModifiersOf(*event);
    // The keys count as they are at the release. Without Ctrl or Alt the found controls replace
    // the selection, so an empty band clears it; Shift with Alt removes them, Shift with Ctrl
    // toggles each, and any other mix keeps the selection.
    if (!(modifiers & (Key::Ctrl | Key::Alt)))
        m_Selection = found;
    else if (modifiers == (Key::Shift | Key::Alt))
        std::erase_if(m_Selection,
                      [&](const CBaseControl* selected) { return std::ranges::find(found, selected) != found.end(); });
    else if (modifiers == (Key::Shift | Key::Ctrl))
    {
        for (CBaseControl* control : found)
        {
            if (!std::erase(m_Selection, control))
                m_Selection.push_back(control);
        }
    }
    UpdateSelection();
}

void CGUIEditorMainForm::HandleMouseUp_MoveMode(CMouseEvent* event)
{
    // Alt let go before the drop leaves the lifted controls on the form, where they are.
    if (!m_Mouse.lifted_root || !(event->butons & Key::Alt))
        return;

    // The dragged controls are passed over while the search looks for the place of the drop.
    TControlsPtrList hidden;
    // Minimized serves as the hiding flag here. Controls that had it before the drop stay out of
    // the list, so the restore at the end does not clear it on them.
    for (CBaseControl* control : m_Selection)
    {
        if (!control->state_flags.Has(EControlState::Minimized))
            hidden.push_back(control);
    }
    const TaggedVector<TControlWatch, EMemoryTag::Toolkit> watches = WatchesOf(hidden);
    for (CBaseControl* control : hidden)
    {
        control->ChangeState(EControlState::Minimized);
        control->ChildExtentChanged();
    }

    const TControlWatch self(this);
    CBaseControl* target = DesignTargetAt(*this, event->coords);
    if (target && !IsSystemControl(target, ActiveSystemForm()))
    {
        TControlsPtrList roots;
        CControlsHelperTool::GetRootItem(m_Selection, &roots);
        const TControlWatch into(target);
        for (const TControlWatch& root : WatchesOf(roots))
        {
            if (CBaseControl* dropped = root.Get(); dropped && !into.Lost() && !self.Lost())
                ReParentInPlace(*dropped, *target);
        }
    }
    // Works from local watches alone, so the flag is cleared on each surviving control even when
    // the form itself was lost during the drop.
    for (const TControlWatch& watch : watches)
    {
        if (CBaseControl* control = watch.Get())
        {
            control->ChangeState(EControlState::Minimized, false);
            control->ChildExtentChanged();
        }
    }
}

void CGUIEditorMainForm::HandleCreateCtrlClick(CMouseEvent* event)
{
    CDeskTop* deskTop = DeskTopOf(*this);
    if (!deskTop)
        return;
    TPoint2D point = deskTop->GetMouseCoords();
    ScreenToClient(point);
    // A component of another control is no place for a new one.
    CBaseControl* parent = DesignTargetAt(*this, point);
    if (!parent || (parent != this && IsSystemControl(parent, this)))
        return;

    const TControlWatch self(this);
    CControlToolBar* palette = m_pPalette;
    const XStr className = palette ? palette->GetSelectedControlName() : "";
    (void)HandleCreateObject(className.c_str(), parent, point);
    if (self.Lost())
        return;
    // Holding Shift keeps the Create mode for placing more; otherwise the palette returns to Auto,
    // whether or not a control was made. m_pPalette is read again because the creation may have
    // removed the palette.
    if (CControlToolBar* still = m_pPalette; still && !(event->butons & Key::AnyShift))
        still->SetMode(ECTMode::Auto);
}

int CGUIEditorMainForm::HandleCreateObject(const char* className, CBaseControl* parent, TPoint2D point)
{
    if (!className || !*className || !g_pGUIManager)
        return -1;
    CBaseControl* control = g_pGUIManager->CreateControl(className, parent);
    if (!control)
        return -1;
    const TControlWatch made(control);
    // place ends up as the click's offset from the new control's own origin; it goes by way of the
    // screen because the parent need not be the form.
    TPoint2D place = point;
    ClientToScreen(place);
    control->ScreenToClient(place);
    control->SetWindowPosition(place);
    if (made.Lost())
        return -1;
    control->caption.text = GiveFreshName(*control);
    control->abilities.Clear(EControlAbility::SystemControl);
    return -1;
}
