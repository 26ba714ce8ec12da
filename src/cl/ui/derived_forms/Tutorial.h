#pragma once

#include "cl/ui/derived_forms/GameForm.h"

/// The tutorial's pages. The entity manager writes them into the control that the property "notes" names.
class CTutorial final : public TGameForm<CTutorial>
{
public:
    explicit CTutorial(const char* name);

private:
    bool RunOwnCommand(EEventCommand command) override;
};
