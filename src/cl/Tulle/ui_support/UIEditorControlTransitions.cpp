// The panel's side of the transitions test, which `CUITransitionsTrial` plays.

#include "cl/Tulle/ui_support/UIEditorControl.h"

#include "Tulle/Controls/ImageButton.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/UITransitionsTrial.h"

void CUIEditorControl::UpdateSelectedTransitions(CBaseControl* sender, int code)
{
    m_pTransitionsTest->UpdateSelectedTransitions(sender, code);
}

void CUIEditorControl::OnTreeNodeCheckStateChanged(CBaseControl* node)
{
    m_pTransitionsTest->OnTreeNodeCheckStateChanged(node);
}

THandlerResult CUIEditorControl::OnTransCtrlClick(CMouseEvent* event)
{
    // The trial's own result is dropped: the click counts as handled whichever button it hit, or
    // none.
    m_pTransitionsTest->HandleMouseClick(event);
    return THandlerResult::Handled;
}

void CUIEditorControl::UpdateTransitionsTestMaxTime()
{
    m_pTransitionsTest->UpdateTransitionsTestMaxTime();
}

void CUIEditorControl::OnSbPosChanged(CBaseControl*)
{
    // The sender is not needed, because the trial reads the slider through its own link.
    HandleSBPosSizeChange();
}

void CUIEditorControl::HandleSBPosSizeChange()
{
    m_pTransitionsTest->HandleSliderChange();
}

void CUIEditorControl::DrawTransitionsTest()
{
    // May be called at any time: the trial draws nothing unless a run is armed on the current
    // form.
    m_pTransitionsTest->DrawTransitionsTest();
}

CBaseControl* CUIEditorControl::GetTransitionsOrderToggle()
{
    return m_pOrderButton.Get();
}
