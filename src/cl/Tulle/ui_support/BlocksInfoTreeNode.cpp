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

THandlerResult CBlocksInfoTreeNode::AnyObjectOnDestroying(CBaseEvent* event)
{
    ForgetSender(m_pAddButton, event);
    ForgetSender(m_pEventsCombo, event);
    return CTreeNode::AnyObjectOnDestroying(event);
}

void CBlocksInfoTreeNode::Think()
{
    const TControlWatch self(this);
    CTreeNode::Think();
    if (!self.Lost())
        inspector::FitListCombo(*this, m_pEventsCombo.Get(), m_pAddButton.Get());
}

void CBlocksInfoTreeNode::Expand()
{
    HandleExpanding();
    CTreeNode::Expand();
}

void CBlocksInfoTreeNode::HandleExpanding()
{
    if (!m_pForm || !inspector::HasDummy(*this))
        return;
    RemoveChilds(CTreeNode::ClassName);
    for (CCommandBlock* block : m_pForm->m_Blocks)
        AddBlock(block);
}

THandlerResult CBlocksInfoTreeNode::OnClick(CMouseEvent* event)
{
    if (!m_pForm)
        return THandlerResult::NotHandled;
    switch (inspector::ReadListClick(event, m_pAddButton.Get()))
    {
    case inspector::EListClick::Create:
        HandleCreateBlock();
        return inspector::AfterCreate(*event);
    case inspector::EListClick::Clear:
        if (!inspector::BeforeModelChange(*this))
            return THandlerResult::NotHandled;
        // The rows go first: none of them is left pointing at a freed block.
        inspector::DestroyChildNodes<CBlockInfoTreeNode>(*this, [](const auto&) { return true; });
        m_pForm->m_Blocks.Clear();
        return THandlerResult::NotHandled;
    case inspector::EListClick::None:
        break;
    }
    return THandlerResult::NotHandled;
}

void CBlocksInfoTreeNode::HandleCreateBlock()
{
    const std::optional<EEvent> event =
        inspector::ChosenCode(m_pEventsCombo.Get(), &CForm::EventFromString, EEvent::None);
    if (!event || !m_pForm)
        return;
    CCommandBlock* block = m_pForm->m_Blocks.AppendNew();
    if (!block)
        return;
    block->m_Event = *event;
    AddBlock(block);
    inspector::MoveLastToFront(*this);
}

void CBlocksInfoTreeNode::AddBlock(CCommandBlock* block)
{
    if (auto* node = CreateChild<CBlockInfoTreeNode>(this))
        node->m_pBlock = block;
}

void CBlocksInfoTreeNode::RemoveBlock(CCommandBlock* block)
{
    inspector::RemoveItemNodes(*this, block, &CBlockInfoTreeNode::m_pBlock);
}
