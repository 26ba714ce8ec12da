/*
 * Keeps the list of form nodes in step with the form manager. InitInstance makes nodes for the
 * forms that exist, HandleFormAdd and RemoveForm change the manager's list first and then the
 * tree, and Get_FormNode ties a form to its node by address. The manager's notices can change the
 * same tree in between, so both check what is left to do afterwards.
 */
#include "cl/Tulle/ui_support/FormsInfoTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"

namespace
{
constexpr TColor32 AddButtonColor = 0xFFC0C07F;
} // namespace

void CFormsInfoTreeNode::Register()
{
    RegisterClass<CFormsInfoTreeNode>();
}

int CFormsInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    m_pAddButton = inspector::AddImageRowButton<&Self::OnClick>(*this, inspector::PlusImage, AddButtonColor, "OnClick");
    if (!m_pAddButton)
        return -1;
    m_pAddButton->ChangeState(EControlState::Hidden);
    if (!inspector::AddDummy(*this))
        return -1;
    caption.text = "Forms";

    // Form nodes that are already here go first, so that the loop below cannot list a form twice.
    RemoveChilds(CFormInfoTreeNode::ClassName);
    if (g_pFM)
    {
        for (const auto& form : g_pFM->GetForms())
        {
            // The walk ends at the first empty entry.
            if (!form)
                break;
            AddFormA(form.get());
        }
    }
    return 0;
}

THandlerResult CFormsInfoTreeNode::OnClick(CMouseEvent* event)
{
    if (!inspector::ClickedOn(event, m_pAddButton))
        return THandlerResult::NotHandled;
    HandleFormAdd();
    return THandlerResult::Handled;
}

void CFormsInfoTreeNode::HandleFormAdd()
{
    if (!g_pFM)
        return;
    // The manager tells the tools of the new form, and the inspector may give it its node then.
    CForm& form = g_pFM->AddForm(MakeUnique<CForm>(EMemoryTag::General));
    if (!Get_FormNode(&form))
        AddFormA(&form);
}

CFormInfoTreeNode* CFormsInfoTreeNode::AddFormA(CForm* form)
{
    if (!form)
        return nullptr;
    auto* node = CreateChild<CFormInfoTreeNode>(this);
    if (node)
        node->m_pForm = form;
    return node;
}

void CFormsInfoTreeNode::RemoveForm(CForm* form)
{
    // The node is looked up before the manager removes the form, and the weak reference then tells
    // whether it outlived the removal: a listener may have destroyed it already.
    CFormInfoTreeNode* node = Get_FormNode(form);
    const TWeakRef<CFormInfoTreeNode> watched(node);
    if (g_pFM)
        g_pFM->RemoveForm(form);
    // Whatever showed the form must not reach it any more.
    if (watched.Get())
    {
        watched->m_pForm = nullptr;
        inspector::DestroyNode(*watched.Get());
    }
}

CFormInfoTreeNode* CFormsInfoTreeNode::Get_FormNode(const CForm* form) const
{
    for (CFormInfoTreeNode& node : TChildsOf<CFormInfoTreeNode>(*this))
    {
        // The form is not read, only its address is compared; with two nodes for one form the
        // first one wins.
        if (node.m_pForm == form)
            return &node;
    }
    return nullptr;
}
