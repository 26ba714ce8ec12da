/*
 * Turns a tree row into the place where controls of one form are made and cleared. InitInstance
 * puts an add button and a type box into the row; OnClick takes the box's text as the type and
 * asks the form manager for a control of it, or clears the form on a Ctrl right click. The child
 * nodes are not made here: they follow from the notice of a new control, and FindNodeByControl
 * leads from a control back to its node. m_pForm starts null and has to be set from outside before
 * a click can remove anything.
 */
#include "cl/Tulle/ui_support/ControlsInfoTreeNode.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "shared/templates/StaticString.h"

namespace
{

constexpr TColor32 RowColor = 0xFFC0C07F;
constexpr TColor32 ComboColor = 0xFFC0C0C0;
constexpr TColor32 ComboTextColor = 0xFF000000;

/// The read-only chooser of the types that a form can make, listed from the table's last row to its first. False
/// when a row is missing.
bool FillTypes(CComboBox& combo)
{
    // Counts down from the number of rows and reads row index - 1: with 3 types the box lists rows
    // 2, 1 and 0. An empty table gives an empty box and still true.
    for (int index = CControl::GetControlsCount(); index >= 1; --index)
    {
        const TRclControlInfo* info = CControl::GetControlInfo(index - 1);
        if (!info)
            return false;
        combo.AddItem(info->m_pTypeName);
    }
    return true;
}

/// Tells the desk top and the inspector that the form's controls go, before they do.
void TellControlsCleared(CForm& form)
{
    // Without an events list or a desk top the notice is left out, but the caller goes on to
    // remove the controls.
    if (!g_pEventsList || !g_pDeskTop)
        return;
    CBaseEvent event;
    event.event_code = EV_UI_FORM_CONTROLS_CLEARED;
    event.sender = &form;
    event.target = g_pDeskTop;
    event.timer = 0;
    event.send_event_flags = {EProcessEvent::SendToChilds, EProcessEvent::SendToFormsOnly, EProcessEvent::UnsafeSender};
    g_pEventsList->SendEvent(event);
}

/// Destroys the controls one by one through the form, so that neither the focus nor the last click stays on one.
void ClearControls(CForm& form)
{
    // The last control is asked for anew in each round, because RemoveControl shortens the list
    // being walked. The loop ends only if RemoveControl really takes the control out of
    // m_Controls.
    while (CControl* last = form.m_Controls.Last())
        form.RemoveControl(*last);
}

} // namespace

void CControlsInfoTreeNode::Register()
{
    RegisterClass<CControlsInfoTreeNode>();
}

int CControlsInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    inspector::SetRowColor(*this, RowColor);
    m_pAddButton = inspector::AddImageRowButton<&Self::OnClick>(*this, inspector::PlusImage, RowColor, "OnClick");
    if (!m_pAddButton)
        return -1;

    if (auto* combo = CreateChild<CComboBox>(GetDrawObject()))
    {
        combo->SetAlign(TAlign::Right);
        combo->window_color = ComboColor;
        combo->draw_flags.Clear(EControlDraw::Border);
        combo->state_flags.Set(EControlState::ReadOnly);
        combo->caption.font.color = ComboTextColor;
        m_pTypesCombo = combo;
        if (!FillTypes(*combo))
            return -1;
    }
    caption.text = "Controls";
    return 0;
}

void CControlsInfoTreeNode::Think()
{
    const TControlWatch self(this);
    CTreeNode::Think();
    CComboBox* combo = m_pTypesCombo;
    if (self.Lost() || !combo)
        return;
    const CImageButton* add = m_pAddButton;
    // The box gets what the value column leaves beside the button: a client width of 300, a first
    // column of 120 and a button of 16 give 300 - 120 - 6 - 16 = 158. The height stays, and so
    // does the whole size when the width cannot be told.
    if (int width = 0; inspector::ValueColumnWidth(*this, add ? add->size.x : 0, width))
        combo->SizeByHand({width, combo->size.y});
}

void CControlsInfoTreeNode::Expand()
{
    const TControlWatch self(this);
    // The placeholder goes before the base class expands, so that it is not among the opened
    // items. The answer is not needed, since opening builds no nodes here.
    inspector::TakeDummy(*this);
    if (!self.Lost())
        CTreeNode::Expand();
}

THandlerResult CControlsInfoTreeNode::OnClick(CMouseEvent* event)
{
    if (!inspector::ClickedOn(event, m_pAddButton))
        return THandlerResult::NotHandled;

    if (inspector::ClickedWith(event, EMouseButton::Left))
    {
        const CComboBox* combo = m_pTypesCombo;
        if (combo && !combo->text.text.IsEmpty() && event->sender && g_pFM)
        {
            // The new control's notice adds its node here, and may rebuild anything: the type is copied first.
            const CStaticString<128, char> type(combo->text.text.View());
            g_pFM->CreateControl(type.c_str(), "", m_pForm);
        }
        return THandlerResult::NotHandled;
    }
    if (inspector::ClickedWith(event, EMouseButton::Right))
    {
        // Another right click on the button counts as handled too, but removes nothing.
        if (inspector::IsCtrlRightClick(event->butons) && m_pForm)
        {
            CForm* form = m_pForm;
            const TControlWatch self(this);
            // The notice goes out while the controls still exist, so that listeners can let go of
            // them. Listeners may destroy this node, so the form is held in a local, and the child
            // nodes are touched only if the node is still there.
            TellControlsCleared(*form);
            ClearControls(*form);
            if (!self.Lost())
                RemoveChilds(CControlInfoTreeNode::ClassName);
        }
        return THandlerResult::Handled;
    }
    return THandlerResult::NotHandled;
}

CControlInfoTreeNode* CControlsInfoTreeNode::FindNodeByControl(const CControl* control) const
{
    // Only addresses are compared and the control is never read, so a pointer to a control that is
    // already gone can still find its node.
    for (CControlInfoTreeNode& node : TChildsOf<CControlInfoTreeNode>(*this))
    {
        if (node.m_pControl == control)
            return &node;
    }
    return nullptr;
}
