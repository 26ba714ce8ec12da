/*
 * Carries the menus' notices into the inspector panel and ties the window's closing to its console
 * variable. The class registration binds each event code to a handler, which takes the menu object
 * out of the event's sender and passes it on to the panel. `InitInstance` makes that panel, and
 * from then on the window holds it by a weak link alone. So each use first takes the link into a
 * local pointer and does nothing when the panel is gone.
 */
#include "cl/Tulle/ui_support/UIEditorForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/UIEditorControl.h"
#include "cl/sys/Cvars.h"

namespace
{

/// The menu object that a notice carries: its sender, which is no toolkit object.
template <class T>
T* ModelObjectOf(const CBaseEvent* event)
{
    // Nothing checks the type at run time, so a handler must name the type that its notice really
    // carries. A null event gives a null object, which the handlers pass on as it is.
    return event ? static_cast<T*>(event->sender) : nullptr;
}

} // namespace

void CUIEditorForm::Register()
{
    // The codes are bound for the class, so an instance has no binding of its own to make or undo.
    // A new notice needs a line here besides its handler.
    RegisterClass<CUIEditorForm>()
        .Handler<EV_UI_CONTROL_CREATED, &Self::OnVKLControlControlCreated>()
        .Handler<EV_UI_CONTROL_DESTROYING, &Self::OnVKLControlControlDestroying>()
        .Handler<EV_UI_FORM_CLEARED, &Self::OnVKLFormClear>()
        .Handler<EV_UI_FORM_LOADED, &Self::OnVKLFormLoaded>()
        .Handler<EV_UI_FORM_CONTROLS_CLEARED, &Self::OnVKLFormClearControls>()
        .Handler<EV_UI_FORM_ACTIVATED, &Self::OnVKLFormActivate>()
        .Handler<EV_UI_FORM_ADDED, &Self::OnVKLFormAdded>()
        .Handler<EV_UI_FORM_REMOVING, &Self::OnVKLFormRemoving>();
}

CUIEditorForm::CUIEditorForm()
{
    abilities.Set(EControlAbility::SystemControl);
    caption.text = "UI Inspector";
    size = {360, 560};
    close_action = TBaseFormCloseAction::Hide;
}

CUIEditorForm::~CUIEditorForm() = default;

int CUIEditorForm::InitInstance()
{
    // Any code but 0 is a failure of the base, and no panel is made then.
    if (const int result = CBaseForm::InitInstance())
        return result;
    if (auto* panel = CreateChild<CUIEditorControl>(this))
    {
        // The panel is a child of this window. The weak link only finds it, and reads as null once
        // the panel is destroyed.
        m_pEditorControl = panel;
        panel->SetWindowAlign(TAlign::Client);
    }
    return 0;
}

THandlerResult CUIEditorForm::FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags)
{
    // The call names `CBaseControl` and so passes over any handling that `CBaseForm` might put in
    // between.
    return CBaseControl::FastProcessEvent(event, code, flags);
}

int CUIEditorForm::CloseHandler()
{
    const TControlWatch self(this);
    // Kept in a local, because the base's close may destroy this window and the result must still
    // be returned.
    const int result = CBaseForm::CloseHandler();
    // The variable is cleared only when the close really hid the window. A close that leaves it
    // visible leaves the variable set too, so the two keep agreeing.
    if (!self.Lost() && state_flags.Has(EControlState::Hidden) && cl_show_vkl_ui_inspector)
        cl_show_vkl_ui_inspector->SetInt(0);
    return result;
}

IUIEditorControl* CUIEditorForm::GetEditorControl()
{
    return m_pEditorControl.Get();
}

void CUIEditorForm::DeSelectAll()
{
    if (CUIEditorControl* panel = m_pEditorControl)
        panel->DeSelectAll();
}

THandlerResult CUIEditorForm::OnVKLControlControlCreated(CBaseEvent* event)
{
    if (CUIEditorControl* panel = m_pEditorControl)
        panel->Handle_ControlCreated(ModelObjectOf<CControl>(event));
    // Handled even without a panel, as in the other notice handlers: a missing panel is no error
    // to the sender.
    return THandlerResult::Handled;
}

THandlerResult CUIEditorForm::OnVKLControlControlDestroying(CBaseEvent* event)
{
    if (CUIEditorControl* panel = m_pEditorControl)
        panel->Handle_ControlDestroy(ModelObjectOf<CControl>(event));
    return THandlerResult::Handled;
}

THandlerResult CUIEditorForm::OnVKLFormClear(CBaseEvent* event)
{
    if (CUIEditorControl* panel = m_pEditorControl)
        panel->Handle_ControlsFormClear(ModelObjectOf<CForm>(event));
    return THandlerResult::Handled;
}

THandlerResult CUIEditorForm::OnVKLFormLoaded(CBaseEvent* event)
{
    if (CUIEditorControl* panel = m_pEditorControl)
        panel->Handle_FromLoaded(ModelObjectOf<CForm>(event));
    return THandlerResult::Handled;
}

THandlerResult CUIEditorForm::OnVKLFormClearControls(CBaseEvent* event)
{
    if (CUIEditorControl* panel = m_pEditorControl)
        panel->Handle_FromClearControls(ModelObjectOf<CForm>(event));
    return THandlerResult::Handled;
}

THandlerResult CUIEditorForm::OnVKLFormActivate(CBaseEvent* event)
{
    if (CUIEditorControl* panel = m_pEditorControl)
        panel->Activated_FormHandler(ModelObjectOf<CForm>(event));
    return THandlerResult::Handled;
}

THandlerResult CUIEditorForm::OnVKLFormAdded(CBaseEvent* event)
{
    if (CUIEditorControl* panel = m_pEditorControl)
        panel->Handle_FormAdded(ModelObjectOf<CForm>(event));
    return THandlerResult::Handled;
}

THandlerResult CUIEditorForm::OnVKLFormRemoving(CBaseEvent* event)
{
    if (CUIEditorControl* panel = m_pEditorControl)
        panel->Handle_FormRemoving(ModelObjectOf<CForm>(event));
    return THandlerResult::Handled;
}
