/*
 * Undo and redo copy the earlier or the later stored values into the target, and fail without one.
 */
#include "cl/Tulle/SpecificFiles/PropertyGroupModificationUndoItem.h"

bool CPropertyGroupModificationUndoItem::DoUndo()
{
    return Restore(m_Before);
}

bool CPropertyGroupModificationUndoItem::DoRedo()
{
    return Restore(m_After);
}

bool CPropertyGroupModificationUndoItem::Restore(const CPropertyGroup& state)
{
    if (!m_pTarget)
        return false;
    m_pTarget->CopyValuesFrom(&state, false);
    return true;
}
