#pragma once

#include "Tulle/GUIShared/UndoItem.h"
#include "cl/ui/base/PropertyGroup.h"
#include "shared/templates/AdvList.h"

/// A change of several groups of properties at once: undo gives each target group the values of the state group at its
/// index from before the change, redo those after it.
class CPropertyGroupsModificationUndoItem : public CUndoItem
{
public:
    CPropertyGroupsModificationUndoItem() = default;
    /// The target groups stay with their owners.
    ~CPropertyGroupsModificationUndoItem() override;

    /// False unless there are targets, as many as the state has groups.
    bool DoUndo() override;
    bool DoRedo() override;

    TAdvList<CPropertyGroup> m_Before;
    TAdvList<CPropertyGroup> m_After;
    TPointerList<CPropertyGroup> m_Targets;

private:
    bool Restore(const TAdvList<CPropertyGroup>& state);
};
