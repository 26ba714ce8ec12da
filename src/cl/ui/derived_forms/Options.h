#pragma once

#include "cl/ui/derived_forms/GameForm.h"

/// A page of settings. Activation does not make its controls read their values: its file must run
/// "update_form_data" before anything commits them.
class COptions final : public TGameForm<COptions>
{
public:
    explicit COptions(const char* name);

    void OnActivate() override { ActivateKeepingControls(); }
};
