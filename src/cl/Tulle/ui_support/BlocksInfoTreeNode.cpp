#include "cl/Tulle/ui_support/BlocksInfoTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/BlockInfoTreeNode.h"
#include "cl/Tulle/ui_support/CommandListNodes.h"
#include "cl/ui/base/CommandBlock.h"
#include "cl/ui/base/Form.h"

namespace
{
const char* EventName(int code)
{
    return CForm::StringFromEvent(static_cast<EEvent>(code));
}

constexpr inspector::TListRow Row{
    .caption = "blocks",
    .rowColor = 0xFFC0C07F,
    .buttonColor = 0xFFC0C07F,
    .comboColor = 0xFFC0C0C0,
    .name = EventName,
    .codes = static_cast<int>(EEvent::None),
};

constexpr inspector::TListKind<CBlockInfoTreeNode, CCommandBlock, EEvent> Kind{
    .shown = &CBlockInfoTreeNode::m_pBlock,
    .code = &CCommandBlock::m_Event,
    .parse = &CForm::EventFromString,
    .none = EEvent::None,
};
} // namespace

void CBlocksInfoTreeNode::Register()
{
    RegisterClass<CBlocksInfoTreeNode>(Palette::None, ClassFlag::Control);
}

int CBlocksInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    return inspector::BuildListRow(*this, Row, m_pEventsCombo);
}

void CBlocksInfoTreeNode::Think()
{
    inspector::ThinkList(*this, m_pEventsCombo.Get());
}

void CBlocksInfoTreeNode::Expand()
{
    HandleExpanding();
    CTreeNode::Expand();
}

void CBlocksInfoTreeNode::HandleExpanding()
{
    inspector::ExpandList(*this, Kind);
}

THandlerResult CBlocksInfoTreeNode::OnClick(CMouseEvent* event)
{
    return inspector::ClickList<CBlockInfoTreeNode>(*this, event, [] {});
}

void CBlocksInfoTreeNode::HandleCreateBlock()
{
    inspector::CreateListItem(*this, m_pEventsCombo.Get(), Kind);
}

void CBlocksInfoTreeNode::AddBlock(CCommandBlock* block)
{
    inspector::AddItemNode(*this, block, Kind);
}

void CBlocksInfoTreeNode::RemoveBlock(CCommandBlock* block)
{
    inspector::RemoveItemNodes(*this, block, &CBlockInfoTreeNode::m_pBlock);
}

TAdvList<CCommandBlock>* CBlocksInfoTreeNode::Records()
{
    return m_pForm ? &m_pForm->m_Blocks : nullptr;
}
