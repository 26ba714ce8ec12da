// The editor events that reach the game desk top: from the menus, when their controls and forms come and go; from
// the inspector's value editors; from menu items that create, select or destroy game controls; and from the search
// dialog.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/EventSystem/Events.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"

namespace
{

/// The game control that the menus tell of: they send it as the event's sender, which is no toolkit object.
CControl* GameControlOf(const CBaseEvent* event)
{
    return event ? static_cast<CControl*>(event->sender) : nullptr;
}

} // namespace

THandlerResult CSkarnDeskTop::FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags)
{
    const TControlWatch self(this);
    bool passOn = true;
    switch (code)
    {
    case EV_VDE_EDITOR_TO_VALUE:
        if (event && event->sender)
        {
            ClearPosSizeRecords();
            UpdateSelState(true);
        }
        break;
    case EV_UI_FORM_ACTIVATED:
        m_SelectedControls.Clear();
        UpdateSelState(true);
        break;
    case EV_UI_CREATE_CONTROL:
        if (const CMenuItem* item = SenderItem(event))
        {
            const XStr type = item->caption.text;
            DMCreateControl(type.c_str());
        }
        break;
    case EV_UI_SELECT_CONTROL:
        if (const CMenuItem* item = SenderItem(event))
            DMSelectControl(TaggedControl(*item), !ShiftState::IsCtrlHeld(GetShiftState()));
        break;
    case EV_UI_DESTROY_CONTROL:
        if (const CMenuItem* item = SenderItem(event); item && !StandsForNothing(*item))
        {
            if (CControl* control = TaggedControl(*item))
                DestroyGameControl(*control);
            else
                DestroySelection();
        }
        break;
    case EV_UI_CONTROL_DESTROYING:
        if (const CControl* control = GameControlOf(event))
            ForgetGameControl(*control);
        break;
    case EV_UI_FORM_CLEARED:
    case EV_UI_FORM_CONTROLS_CLEARED:
    case EV_UI_FORM_REMOVING:
        ForgetGameControls();
        break;
    case EV_UI_SEARCH_BY_TEXT:
        HandleSearchItemsByTextClick();
        passOn = false;
        break;
    case EV_UI_OPEN_SEARCH:
        passOn = !IsHandled(HandleEditSearchClick(event));
        break;
    default:
        break;
    }
    if (passOn && !self.Lost())
        CBaseControl::FastProcessEvent(event, code, flags);
    return THandlerResult::Handled;
}

bool CSkarnDeskTop::StandsForNothing(const CMenuItem& item) const
{
    const auto* popUp = m_pDesignPopUp.Get();
    return popUp && popUp->StoodForGoneControl(item);
}

CControl* CSkarnDeskTop::TaggedControl(const CMenuItem& item) const
{
    const auto* popUp = m_pDesignPopUp.Get();
    return popUp ? popUp->GetTaggedControl(item) : nullptr;
}
