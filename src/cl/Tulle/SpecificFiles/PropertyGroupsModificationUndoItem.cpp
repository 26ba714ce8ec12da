/*
 * Undo and redo copy a stored list of property groups into the target groups, paired by index.
 */
#include "cl/Tulle/SpecificFiles/PropertyGroupsModificationUndoItem.h"

CPropertyGroupsModificationUndoItem::~CPropertyGroupsModificationUndoItem()
{
    m_Targets.Clear();
}

bool CPropertyGroupsModificationUndoItem::DoUndo()
{
    return Restore(m_Before);
}

bool CPropertyGroupsModificationUndoItem::DoRedo()
{
    return Restore(m_After);
}

bool CPropertyGroupsModificationUndoItem::Restore(const TAdvList<CPropertyGroup>& state)
{
    // Uneven counts would leave groups without a partner, so nothing is changed then.
    if (m_Targets.IsEmpty() || m_Targets.Count() != state.Count())
        return false;
    for (int i = 0; i < state.Count(); ++i)
    {
        // A null target is passed over without failing the step.
        if (CPropertyGroup* target = m_Targets[i])
            target->CopyValuesFrom(state[i], false);
    }
    return true;
}
