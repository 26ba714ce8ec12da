#include "cl/Tulle/ui_support/BlockInfoTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/ui_support/BlockCommandsInfoTreeNode.h"
#include "cl/Tulle/ui_support/BlocksInfoTreeNode.h"
#include "cl/Tulle/ui_support/CommandListNodes.h"
#include "cl/ui/base/CommandBlock.h"
#include "cl/ui/base/Form.h"

void CBlockInfoTreeNode::Register()
{
    RegisterClass<CBlockInfoTreeNode>(Palette::None, ClassFlag::Control);
}

int CBlockInfoTreeNode::InitInstance()
{
    if (const int result = CDefaultVarTreeNode::InitInstance())
        return result;
    return inspector::BuildItemRow(*this, 0xFFC07FC0, "block", "EEvent");
}

void CBlockInfoTreeNode::Think()
{
    inspector::ThinkItem(*this, m_pBlock ? &m_pBlock->m_Event : nullptr);
}

void CBlockInfoTreeNode::Expand()
{
    HandleExpanding();
    CTreeNode::Expand();
}

void CBlockInfoTreeNode::HandleExpanding()
{
    if (!m_pBlock || !inspector::HasDummy(*this))
        return;
    RemoveChilds(CTreeNode::ClassName);
    CDefaultVarTreeNode* element = inspector::AddValueRow(*this, "Control Name", "_ui_control_", &m_pBlock->m_Element);
    if (!element)
        return;
    element->m_pVarType = g_pTypesList ? g_pTypesList->FindVariableType("XString") : nullptr;
    if (auto* commands = CreateChild<CBlockCommandsInfoTreeNode>(this))
    {
        commands->m_pBlock = m_pBlock;
        commands->caption.text = "Commands";
    }
}

THandlerResult CBlockInfoTreeNode::OnClick(CMouseEvent* event)
{
    return inspector::ClickItem<CBlocksInfoTreeNode>(*this, event, &CBlockInfoTreeNode::m_pBlock);
}
