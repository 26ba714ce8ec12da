#pragma once

#include "Tulle/Controls/MenuItem.h"

class CBaseForm;

/// An entry of the desk top's Windows menu that stands for an open form and bears its caption.
class CFormInfoMenuItem : public CMenuItem
{
    REFLECTED_CLASS(CFormInfoMenuItem, CMenuItem);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CFormInfoMenuItem;

    /// Then takes the form's caption text.
    void Think() override;

    TWeakRef<CBaseForm> form; ///< Not a property.
};
