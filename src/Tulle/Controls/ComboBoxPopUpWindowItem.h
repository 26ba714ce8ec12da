#pragma once

#include "Tulle/Controls/BaseControl.h"

/// One entry of a combo box's drop-down list: its caption is its text. A click on it chooses it and closes the list;
/// the pointer moving over it highlights it.
class CComboBoxPopUpWindowItem : public CBaseControl
{
    REFLECTED_CLASS(CComboBoxPopUpWindowItem, CBaseControl);

    /// 200 by 18, without border or header, its caption as its content on its window colour; it takes no focus.
    CComboBoxPopUpWindowItem();

    /// In a drop-down list: the list chooses the item and closes. Then the handler bound on the item.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// In a drop-down list: the list highlights the item. Then the handler bound on the item.
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override;
};
