#include "cl/Tulle/ui_support/BlockCommandInfoTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/BlockCommandsInfoTreeNode.h"
#include "cl/Tulle/ui_support/CommandListNodes.h"
#include "cl/ui/base/CommandBlock.h"

void CBlockCommandInfoTreeNode::Register()
{
    RegisterClass<CBlockCommandInfoTreeNode>(Palette::None, ClassFlag::Control);
}

int CBlockCommandInfoTreeNode::InitInstance()
{
    if (const int result = CDefaultVarTreeNode::InitInstance())
        return result;
    return inspector::BuildItemRow(*this, 0xFFC07FC0, "command", "EEventCommand");
}

void CBlockCommandInfoTreeNode::Think()
{
    inspector::ThinkItem(*this, m_pCommand ? &m_pCommand->m_Command : nullptr);
}

void CBlockCommandInfoTreeNode::Expand()
{
    HandleExpanding();
    CTreeNode::Expand();
}

void CBlockCommandInfoTreeNode::HandleExpanding()
{
    if (!m_pCommand || !inspector::HasDummy(*this))
        return;
    RemoveChilds(CTreeNode::ClassName);
    // The text as the file holds it: the block works out the arguments in use from it when it starts.
    inspector::AddValueRow(*this, "Formal Args", "XString", &m_pCommand->m_ArgumentsAsRead);
}

THandlerResult CBlockCommandInfoTreeNode::OnClick(CMouseEvent* event)
{
    return inspector::ClickItem<CBlockCommandsInfoTreeNode>(*this, event, &CBlockCommandInfoTreeNode::m_pCommand);
}
