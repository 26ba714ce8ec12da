#pragma once

#include "cl/ui/derived_forms/GameForm.h"

/// Tells how a level has ended, in the controls "status", "misc" and "notes".
class CMissionStatusForm final : public TGameForm<CMissionStatusForm>
{
public:
    explicit CMissionStatusForm(const char* name) : TGameForm(name) {}

    void OnActivate() override;

private:
    bool RunOwnCommand(EEventCommand command) override;
    static void HandleOkClick();
};
