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

THandlerResult CBlockCommandsInfoTreeNode::AnyObjectOnDestroying(CBaseEvent* event)
{
    ForgetSender(m_pAddButton, event);
    ForgetSender(m_pCommandsCombo, event);
    return CTreeNode::AnyObjectOnDestroying(event);
}

void CBlockCommandsInfoTreeNode::Think()
{
    const TControlWatch self(this);
    CTreeNode::Think();
    if (!self.Lost())
        inspector::FitListCombo(*this, m_pCommandsCombo.Get(), m_pAddButton.Get());
}

void CBlockCommandsInfoTreeNode::Expand()
{
    HandleExpanding();
    CTreeNode::Expand();
}

void CBlockCommandsInfoTreeNode::HandleExpanding()
{
    if (!m_pBlock || !inspector::HasDummy(*this))
        return;
    RemoveChilds(CTreeNode::ClassName);
    for (CEvCommand* command : m_pBlock->m_Commands)
        AddCommand(command);
}

THandlerResult CBlockCommandsInfoTreeNode::OnClick(CMouseEvent* event)
{
    if (!m_pBlock)
        return THandlerResult::NotHandled;
    switch (inspector::ReadListClick(event, m_pAddButton.Get()))
    {
    case inspector::EListClick::Create:
        HandleCreateBlock();
        return inspector::AfterCreate(*event);
    case inspector::EListClick::Clear:
    {
        const TControlWatch self(this);
        TellClearing(*m_pBlock);
        if (self.Lost() || !inspector::BeforeModelChange(*this))
            return THandlerResult::NotHandled;
        // The rows go first: none of them is left pointing at a freed command.
        inspector::DestroyChildNodes<CBlockCommandInfoTreeNode>(*this, [](const auto&) { return true; });
        m_pBlock->m_Commands.Clear();
        return THandlerResult::NotHandled;
    }
    case inspector::EListClick::None:
        break;
    }
    return THandlerResult::NotHandled;
}

void CBlockCommandsInfoTreeNode::HandleCreateBlock()
{
    const std::optional<EEventCommand> code =
        inspector::ChosenCode(m_pCommandsCombo.Get(), &CForm::CommandFromString, EEventCommand::None);
    if (!code || !m_pBlock)
        return;
    CEvCommand* command = m_pBlock->m_Commands.AppendNew();
    if (!command)
        return;
    command->m_Command = *code;
    AddCommand(command);
    inspector::MoveLastToFront(*this);
}

void CBlockCommandsInfoTreeNode::AddCommand(CEvCommand* command)
{
    if (auto* node = CreateChild<CBlockCommandInfoTreeNode>(this))
        node->m_pCommand = command;
}

void CBlockCommandsInfoTreeNode::RemoveCommand(CEvCommand* command)
{
    inspector::RemoveItemNodes(*this, command, &CBlockCommandInfoTreeNode::m_pCommand);
}
