#pragma once

#include "Tulle/GUIShared/UndoItem.h"
#include "shared/templates/AdvList.h"

class CControl;

/// A change of design mode's selection on the game's menus: undo selects the controls that were selected before it,
/// redo those after it.
class CControlSelectionUndoItem : public CUndoItem
{
public:
    /// False while the desk top is not the game's.
    bool DoUndo() override;
    bool DoRedo() override;

    TPointerList<CControl> m_Before;
    TPointerList<CControl> m_After;

private:
    static bool Select(const TPointerList<CControl>& controls);
};
