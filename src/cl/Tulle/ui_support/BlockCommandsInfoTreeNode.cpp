#include "cl/Tulle/ui_support/BlockCommandsInfoTreeNode.h"

#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/BlockCommandInfoTreeNode.h"
#include "cl/Tulle/ui_support/CommandListNodes.h"
#include "cl/ui/base/CommandBlock.h"
#include "cl/ui/base/Form.h"

namespace
{
const char* CommandName(int code)
{
    return CForm::StringFromCommand(static_cast<EEventCommand>(code));
}

constexpr TColor32 RowColor = 0xFF7FC07F;

constexpr inspector::TListRow Row{
    .caption = "blocks",
    .rowColor = RowColor,
    .buttonColor = RowColor,
    .comboColor = RowColor,
    .name = CommandName,
    .codes = static_cast<int>(EEventCommand::None),
};

constexpr inspector::TListKind<CBlockCommandInfoTreeNode, CEvCommand, EEventCommand> Kind{
    .shown = &CBlockCommandInfoTreeNode::m_pCommand,
    .code = &CEvCommand::m_Command,
    .parse = &CForm::CommandFromString,
    .none = EEventCommand::None,
};

/// Tells the desk top's children that the block's commands are about to go. The block is no toolkit object.
void TellClearing(CCommandBlock& block)
{
    if (!g_pEventsList)
        return;
    CBaseEvent event;
    event.event_code = EV_UI_BLOCK_COMMANDS_CLEARING;
    event.sender = &block;
    event.target = g_pDeskTop;
    event.send_event_flags = {EProcessEvent::SendToChilds, EProcessEvent::UnsafeSender};
    g_pEventsList->SendEvent(event);
}
} // namespace

void CBlockCommandsInfoTreeNode::Register()
{
    RegisterClass<CBlockCommandsInfoTreeNode>(Palette::None, ClassFlag::Control);
}

int CBlockCommandsInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    return inspector::BuildListRow(*this, Row, m_pCommandsCombo);
}

void CBlockCommandsInfoTreeNode::Think()
{
    inspector::ThinkList(*this, m_pCommandsCombo.Get());
}

void CBlockCommandsInfoTreeNode::Expand()
{
    HandleExpanding();
    CTreeNode::Expand();
}

void CBlockCommandsInfoTreeNode::HandleExpanding()
{
    inspector::ExpandList(*this, Kind);
}

THandlerResult CBlockCommandsInfoTreeNode::OnClick(CMouseEvent* event)
{
    return inspector::ClickList<CBlockCommandInfoTreeNode>(*this, event, [this] { TellClearing(*m_pBlock); });
}

void CBlockCommandsInfoTreeNode::HandleCreateBlock()
{
    inspector::CreateListItem(*this, m_pCommandsCombo.Get(), Kind);
}

void CBlockCommandsInfoTreeNode::AddCommand(CEvCommand* command)
{
    inspector::AddItemNode(*this, command, Kind);
}

void CBlockCommandsInfoTreeNode::RemoveCommand(CEvCommand* command)
{
    inspector::RemoveItemNodes(*this, command, &CBlockCommandInfoTreeNode::m_pCommand);
}

TAdvList<CEvCommand>* CBlockCommandsInfoTreeNode::Records()
{
    return m_pBlock ? &m_pBlock->m_Commands : nullptr;
}
