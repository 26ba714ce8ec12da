#pragma once

#include "cl/ui/controls/Control.h"

/// The title logo: it bobs, shimmers and glows under sweeping stripes, by the clock alone.
class CControlFX_Logo : public CControl
{
public:
    CControlFX_Logo(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;

protected:
    void Draw();
};
