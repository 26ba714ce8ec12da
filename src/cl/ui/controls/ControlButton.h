#pragma once

#include "cl/ui/controls/Control.h"

/// A picture with a caption on it. It only draws: clicks, sounds and hot keys are the form's business.
class CControlButton : public CControl
{
public:
    CControlButton(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;

protected:
    void Draw();
};
