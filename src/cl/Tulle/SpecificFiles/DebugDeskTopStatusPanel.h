#pragma once

#include "Tulle/Controls/Panel.h"

/// The game desk top's debug line, along its bottom edge while the debug overlay is on: what lies under the pointer.
class CDebugDeskTopStatusPanel : public CPanel
{
    REFLECTED_CLASS(CDebugDeskTopStatusPanel, CPanel);

    /// Captioned "DeskTop - Debug Mode", one of the toolkit's system windows.
    CDebugDeskTopStatusPanel();
};
