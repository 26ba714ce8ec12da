#pragma once

#include "Tulle/GUIShared/UndoItem.h"
#include "shared/templates/AdvList.h"

class CControl;

/// A change of design mode's selection on the game's menus: undo selects the controls that were selected before it,
/// redo those after it. A control that has left the forms since, destroyed with its form or alone, is left out of
/// the selection: the lists hold its address only, which is compared and never followed.
class CControlSelectionUndoItem : public CUndoItem
{
public:
    /// False while the desk top is not the game's.
    bool DoUndo() override;
    bool DoRedo() override;

    TPointerList<CControl> m_Before;
    TPointerList<CControl> m_After;

private:
    /// Whether a form of the form manager holds the control.
    static bool IsLive(const CControl* control);
    static bool Select(const TPointerList<CControl>& controls);
};
