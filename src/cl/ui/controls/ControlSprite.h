#pragma once

#include "cl/ui/controls/Control.h"

/// A part of a texture, stretched over the control.
class CControlSprite : public CControl
{
public:
    CControlSprite(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;

protected:
    void Draw();
};
