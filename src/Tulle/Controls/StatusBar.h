#pragma once

#include "Tulle/Controls/BaseControl.h"

/// A strip without a title along the bottom of its parent, 20 pixels high.
class CStatusBar : public CBaseControl
{
    REFLECTED_CLASS(CStatusBar, CBaseControl);

    CStatusBar();
};
