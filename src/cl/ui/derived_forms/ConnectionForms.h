#pragma once

#include "cl/ui/derived_forms/GameForm.h"

/// Shown while a server is being joined. All that it does is in its file.
class CFormConnecting final : public TGameForm<CFormConnecting>
{
public:
    explicit CFormConnecting(const char* name) : TGameForm(name) {}
};

/// Shown once a server is joined, with the picture of its level.
class CFormConnected final : public TGameForm<CFormConnected>
{
public:
    explicit CFormConnected(const char* name);

    void OnActivate() override;

private:
    void LoadScreenshot();
};
