#pragma once

#include "cl/ui/controls/Control.h"

/// A row of "max_value" segments, of which "cur_value" are drawn; those below "stop_value" in a second colour.
class CControlProgressBar : public CControl
{
public:
    CControlProgressBar(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;

protected:
    void OnDraw();

private:
    /// Turns a waiting fraction of "max_value" into the value, once.
    void TakeFraction(const char* fraction, const char* value);
};
