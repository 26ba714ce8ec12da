#pragma once

#include "Tulle/Forms/BaseForm.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"

class CUIEditorControl;

/// The in-game inspector's window, "UI Inspector": one of the tools' own windows, holding the panel that fills it.
/// The menus' notices of controls made and destroyed and of forms cleared, loaded and activated reach it as a child
/// form of the game desk top, and it hands each, with the menu object it carries, to the panel. Closing it only hides
/// it, so the panel keeps its trees and selection.
class CUIEditorForm : public CBaseForm, public IUIEditorForm
{
    REFLECTED_CLASS(CUIEditorForm, CBaseForm);

    /// 360 by 560, captioned "UI Inspector", a system window that closes by hiding.
    CUIEditorForm();
    ~CUIEditorForm() override;

    /// The base's window, then the panel, filling it; the base's code when that fails. A panel that cannot be made
    /// leaves the window empty, and still 0.
    int InitInstance() override;
    /// As the base control passes events.
    THandlerResult FastProcessEvent(CBaseEvent* event, TEventCode code, TProcessEventFlags flags) override;
    /// Hides the window as the base does, and clears `cl_show_vkl_ui_inspector`, by which the desk top would show it
    /// again at the next frame.
    int CloseHandler() override;

    [[nodiscard]] IUIEditorControl* GetEditorControl() override;
    /// The panel, or null when it is gone.
    [[nodiscard]] CUIEditorControl* GetPanel() const { return m_pEditorControl.Get(); }
    /// Clears the panel's selection; nothing without a panel.
    void DeSelectAll() override;

    // The menus' notices; each passes the event's sender, a menu object, to the panel, and does nothing without one.

    /// 0x45: a control was made.
    THandlerResult OnVKLControlControlCreated(CBaseEvent* event);
    /// 0x46: a control is being destroyed.
    THandlerResult OnVKLControlControlDestroying(CBaseEvent* event);
    /// 0x47: a form was cleared.
    THandlerResult OnVKLFormClear(CBaseEvent* event);
    /// 0x48: a form was loaded.
    THandlerResult OnVKLFormLoaded(CBaseEvent* event);
    /// 0x49: a form's controls were removed.
    THandlerResult OnVKLFormClearControls(CBaseEvent* event);
    /// 0x41: a form became active.
    THandlerResult OnVKLFormActivate(CBaseEvent* event);
    /// The form manager took a form into its list.
    THandlerResult OnVKLFormAdded(CBaseEvent* event);
    /// A form leaves the form manager's list, or is destroyed.
    THandlerResult OnVKLFormRemoving(CBaseEvent* event);

    TWeakRef<CUIEditorControl> m_pEditorControl;
};
