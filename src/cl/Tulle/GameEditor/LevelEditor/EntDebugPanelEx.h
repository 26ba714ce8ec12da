#pragma once

#include "cl/Tulle/GameEditor/LevelEditor/EntDebugPanel.h"

/// The entity debug panel on its own, as the console opens it: closing destroys it and turns the game desk top off.
class CEntDebugPanelEx : public CEntDebugPanel
{
    REFLECTED_CLASS(CEntDebugPanelEx, CEntDebugPanel);

    /// The panel's, then destroyed on close.
    int InitInstance() override;
    /// Turns the game desk top off, then closes as a form.
    int CloseHandler() override;
};
