#pragma once

#include "cl/ui/derived_forms/GameForm.h"

/// The menu shown while there is no game. The arrow keys set the volume of its music.
class CMainMenu final : public TGameForm<CMainMenu>
{
public:
    explicit CMainMenu(const char* name) : TGameForm(name) {}

    void OnActivate() override;
    bool Think() override;
};

/// The menu that pauses a game. All that it does is in its file.
class CInGameMenu final : public TGameForm<CInGameMenu>
{
public:
    explicit CInGameMenu(const char* name) : TGameForm(name) {}
};
