#pragma once

#include "Tulle/Controls/BaseControl.h"

/// The desk top's hint: a small opaque window with a thin border and its text centred, which the desk top draws over
/// everything else and fills with a control's hint. It keeps its size whatever the text.
class CHintWindow : public CBaseControl
{
    REFLECTED_CLASS(CHintWindow, CBaseControl);

    CHintWindow();
};
