// The form editor's main form: its keys, the stacking order of controls, and the design pop-up.

#include "Tulle/GUIEditor/GUIEditorMainForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/Controls/DesignPopUp.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/GUIShared/AddressMap.h"

namespace
{

/// With Ctrl: adds the children of the selected controls to the selection.
constexpr uint32_t SelectChildrenKey = 0x04;

/// Moves the child behind its siblings: the others come to the front in their order.
void SendToBack(CBaseControl& parent, CBaseControl& child)
{
    TControlsPtrList others;
    for (CBaseControl* sibling : *parent.GetChilds())
    {
        if (sibling != &child)
            others.push_back(sibling);
    }
    for (CBaseControl* sibling : others)
        parent.BringToFront(sibling);
}

} // namespace

THandlerResult CGUIEditorMainForm::ThisControlKeyPress(CKeyboardEvent* event)
{
    const TControlWatch self(this);
    if (event)
    {
        switch (event->shift & Key::Modifiers)
        {
        case 0:
            HandleKeyPressWithOutMod(*event);
            break;
        case Key::Shift:
            HandleKeyPressWithShiftMod(*event);
            break;
        case Key::Ctrl:
            HandleKeyPressWithControlMod(*event);
            break;
        default: // Alt, or two modifiers: no key of the editor's.
            break;
        }
    }
    return self.Lost() ? THandlerResult::Handled : CEditorForm::ThisControlKeyPress(event);
}

bool CGUIEditorMainForm::HandleKeyPressWithOutMod(const CKeyboardEvent& event)
{
    if (event.key == Key::Delete)
    {
        DeleteControls(m_Selection);
        return true;
    }
    const std::optional<TPoint2D> delta = ArrowKeyDelta(event.key);
    if (delta)
        MoveSelection(*delta);
    return delta.has_value();
}

bool CGUIEditorMainForm::HandleKeyPressWithShiftMod(const CKeyboardEvent& event)
{
    if (event.key == Key::Insert)
    {
        HandlePasteMainMenuMenuItemClick();
        return true;
    }
    const std::optional<TPoint2D> delta = ArrowKeyDelta(event.key);
    if (delta)
        SizeSelection(*delta);
    return delta.has_value();
}

bool CGUIEditorMainForm::HandleKeyPressWithControlMod(const CKeyboardEvent& event)
{
    switch (event.key)
    {
    case Key::Paste:
        HandlePasteMainMenuMenuItemClick();
        return true;
    case Key::Copy:
    case Key::Insert:
        CopyControls(m_Selection);
        return true;
    case Key::Delete:
    case Key::Cut:
        CutControls(m_Selection);
        return true;
    case SelectChildrenKey:
        HandleCtrlA();
        return true;
    case Key::SelectAll: // Kept as the editor has always had it: Ctrl+A deselects.
        HandleDeselectObjects();
        return true;
    default:
        return false;
    }
}

void CGUIEditorMainForm::MoveSelection(const TPoint2D& delta)
{
    TControlsPtrList roots;
    CControlsHelperTool::GetRootItem(m_Selection, &roots);
    for (const TControlWatch& root : WatchesOf(roots))
    {
        if (CBaseControl* control = root.Get())
        {
            const TPoint2D from = IsGridSnapOn() ? SnapDown(control->pos, g_guied_controls_align) : control->pos;
            control->SetWindowPosition(from + delta);
        }
    }
}

void CGUIEditorMainForm::SizeSelection(const TPoint2D& delta)
{
    for (const TControlWatch& selected : WatchesOf(m_Selection))
    {
        if (CBaseControl* control = selected.Get())
        {
            const TPoint2D from = IsGridSnapOn() ? SnapDown(control->size, g_guied_controls_align) : control->size;
            control->SetWindowSize(from + delta);
        }
    }
}

void CGUIEditorMainForm::HandleCtrlA()
{
    if (m_Selection.empty())
        return;
    const TControlsPtrList before = m_Selection;
    TAddressMap<bool> selected = AddressesIn(before);
    for (const CBaseControl* parent : before)
    {
        for (CBaseControl* child : *parent->GetChilds())
        {
            const bool ordinary = !child->abilities.Has(
                TControlAbilities{EControlAbility::SystemControl, EControlAbility::PartOfAnother});
            if (ordinary && !selected.Find(child))
            {
                selected.Add(child, true);
                m_Selection.push_back(child);
            }
        }
    }
    UpdateSelection();
}

void CGUIEditorMainForm::HandleDeselectObjects()
{
    m_Selection.clear();
    UpdateSelection();
}

void CGUIEditorMainForm::HandleOrderChange(EOrderChange order)
{
    CBaseControl* target = m_Mouse.popup_target;
    CBaseControl* parent = target ? target->parent : nullptr;
    if (!parent || !parent->GetChilds())
        return;
    if (order == EOrderChange::BringToFront)
        parent->BringToFront(target);
    else if (order == EOrderChange::SendToBack)
        SendToBack(*parent, *target);
}

void CGUIEditorMainForm::HandleDesignModePopUp()
{
    m_Mouse.popup_target = nullptr;
    CDesignPopUp* popUp = m_pDesignPopUp;
    if (!popUp)
        return;
    if (IsShown(popUp))
    {
        popUp->ClosePopUp();
        return;
    }
    CBaseControl* target = DesignTargetAt(*this, m_Mouse.popup_point);
    if (!target || IsSystemControl(target, ActiveSystemForm()))
        return;

    m_Mouse.popup_target = target;
    const bool selected = !m_Selection.empty();
    for (CMenuItem* item : {popUp->clear.Get(), popUp->copy.Get(), popUp->cut.Get(), popUp->copy_to_desk_top.Get()})
    {
        if (item)
            item->Disable(!selected);
    }
    if (CMenuItem* paste = popUp->paste)
        paste->Disable(!IsValidClipBoardControls());
    if (CMenuItem* custom = popUp->custom)
    {
        if (CPopUpMenu* commands = custom->sub_menu)
            commands->RemoveChilds(CMenuItem::ClassName);
        custom->Disable(custom->GetItemsCount() == 0);
    }

    TPoint2D at = m_Mouse.popup_point;
    ClientToScreen(at);
    const TControlWatch targetWatch(target);
    const TControlWatch popUpWatch(popUp);
    popUp->PopUp(at, nullptr);
    if (!targetWatch.Lost() && !popUpWatch.Lost())
        target->UpdateDesignModePopUp(popUp);
}

THandlerResult CGUIEditorMainForm::DesignPopUpMenuItemClick(CMouseEvent* event)
{
    const CMenuItem* item = SenderItem(event);
    if (!item)
        return THandlerResult::NotHandled;
    switch (static_cast<DesignCommand::ECode>(item->event_code))
    {
    case DesignCommand::Cut:
        CutControls(m_Selection);
        return THandlerResult::Handled;
    case DesignCommand::Copy:
        CopyControls(m_Selection);
        return THandlerResult::Handled;
    case DesignCommand::Clear:
        DeleteControls(m_Selection);
        return THandlerResult::Handled;
    case DesignCommand::Paste:
        return PasteAtPopUpPoint() ? THandlerResult::Handled : THandlerResult::NotHandled;
    case DesignCommand::CopyToDeskTop:
        CopyControls(m_Selection);
        if (CDeskTop* deskTop = DeskTopOf(*this))
            PasteControls(deskTop, {});
        break;
    case DesignCommand::SelectAll:
        HandleCtrlA();
        break;
    case DesignCommand::Deselect:
        HandleDeselectObjects();
        break;
    case DesignCommand::BringToFront:
        HandleOrderChange(EOrderChange::BringToFront);
        break;
    case DesignCommand::SendToBack:
        HandleOrderChange(EOrderChange::SendToBack);
        break;
    default: // Selection Invert does nothing; Z Order only opens its drop-down.
        break;
    }
    return THandlerResult::NotHandled;
}
