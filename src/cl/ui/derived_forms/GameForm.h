#pragma once

#include "cl/ui/base/Form.h"
#include "shared/system/Memory.h"

#include <memory>
#include <span>

/// The base of a form class `Self`, whose constructor takes the form's name.
template <class Self>
class TGameForm : public CForm
{
public:
    std::unique_ptr<CForm> NewInstance() const override { return MakeUnique<Self>(EMemoryTag::General, nullptr); }

    EInstructionResult ExecuteCommand(const CEvCommand& command) override
    {
        const EInstructionResult result = CForm::ExecuteCommand(command);
        if (result != EInstructionResult::NotHandled)
            return result;
        return RunOwnCommand(command.m_Command) ? EInstructionResult::Next : EInstructionResult::NotHandled;
    }

protected:
    /// The properties are declared before the form's file is read, so that the file may set them.
    explicit TGameForm(const char* name, std::span<const TPropertyRow> properties = {}) : CForm(name)
    {
        m_Props.Declare(properties);
        ReadOwnScript();
    }

    /// Carries out a command that the base declines. False when it is not one of this form's either.
    virtual bool RunOwnCommand(EEventCommand) { return false; }
};
