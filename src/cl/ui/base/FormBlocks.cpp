#include "cl/ui/base/Form.h"

#include "shared/system/Print.h"

namespace
{

/// A block that keeps restarting itself without ever waiting gives the frame back after this many commands.
constexpr int MaxCommandsPerFrame = 100000;

} // namespace

bool CForm::StartExecutionBlock(EEvent event, const char* element, std::string_view parameters, bool restart)
{
    CCommandBlock* block = m_Blocks[FindBlock(event, element)];
    if (!block || (block->m_bRunning && !restart))
        return false;

    block->Start(parameters);
    return true;
}

void CForm::StopExecution()
{
    for (CCommandBlock* block : m_Blocks)
        block->Stop();
}

void CForm::RunBlocks()
{
    for (int i = 0; i < m_Blocks.Count(); ++i)
        RunBlock(*m_Blocks[i]);
}

void CForm::RunBlock(CCommandBlock& block)
{
    for (int executed = 0; block.m_bRunning && executed < MaxCommandsPerFrame; ++executed)
    {
        const CEvCommand* command = block.m_Commands[block.m_nProgramCounter];
        if (!command)
            return block.Stop();

        const EInstructionResult result = ExecuteCommand(*command);
        if (result == EInstructionResult::NotHandled)
            Errorf(EErrorLevel::Script, "Unrecognized command");
        if (!block.m_bRunning)
            return;

        // Not always the command just executed: one that restarts its own block counts for the first.
        if (CEvCommand* current = block.m_Commands[block.m_nProgramCounter])
            ++current->m_nExecutions;

        switch (result)
        {
        case EInstructionResult::Next:
            block.m_nProgramCounter += 1;
            break;
        case EInstructionResult::SkipNext:
            block.m_nProgramCounter += 2;
            break;
        case EInstructionResult::Wait:
            return;
        case EInstructionResult::EndBlock:
        case EInstructionResult::NotHandled:
            return block.Stop();
        }
    }
}
