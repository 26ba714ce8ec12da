#include "cl/Tulle/SpecificFiles/ControlSelectionUndoItem.h"

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

bool CControlSelectionUndoItem::DoUndo()
{
    return Select(m_Before);
}

bool CControlSelectionUndoItem::DoRedo()
{
    return Select(m_After);
}

bool CControlSelectionUndoItem::Select(const TPointerList<CControl>& controls)
{
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    if (!deskTop)
        return false;
    deskTop->m_SelectedControls.Assign(controls);
    deskTop->UpdateSelState(false);
    return true;
}
