/*
 * Shows by colour whether a form is the current one, and activates it on a right double click.
 * Think compares the form manager's current form with m_pForm each time it runs, so the colours
 * follow a change made elsewhere without a notice.
 */
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"

namespace
{
constexpr TColor32 CurrentFormColor = 0xFF7F0000;
constexpr TColor32 OtherFormColor = 0x7F404040;
} // namespace

void CFormInfoTreeNode::Register()
{
    RegisterClass<CFormInfoTreeNode>();
}

int CFormInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    if (CTreeNodeDrawObject* row = GetDrawObject())
        row->Bind<EV_THIS_CONTROL_MOUSE_DBL_CLICK, &Self::OnDblClick>(this, "OnDblClick");
    return 0;
}

void CFormInfoTreeNode::Think()
{
    inspector::ThinkThen(*this, [this] {
        // Only the pointers are compared. A node without a form never counts as current, even when
        // the manager has no current form either.
        const bool current = g_pFM && m_pForm && g_pFM->GetCurrentForm() == m_pForm;
        window_color = current ? CurrentFormColor : OtherFormColor;
        inspector::SetRowColor(*this, window_color);
    });
}

THandlerResult CFormInfoTreeNode::OnDblClick(CMouseEvent* event)
{
    // The sender must be the row's own draw object, so a double click that comes from another
    // control is left unhandled.
    if (!event || event->sender != GetDrawObject() || !inspector::ClickedWith(event, EMouseButton::Right) || !g_pFM ||
        !m_pForm)
        return THandlerResult::NotHandled;
    // Activation tells the tools, which may rebuild this node: the name is copied first.
    const CStaticString<128, char> name = m_pForm->m_Name;
    g_pFM->Activate(name.c_str());
    return THandlerResult::Handled;
}
