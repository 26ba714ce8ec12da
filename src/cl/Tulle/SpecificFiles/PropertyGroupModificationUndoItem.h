#pragma once

#include "Tulle/GUIShared/UndoItem.h"
#include "cl/ui/base/PropertyGroup.h"

/// A change of one group of properties: undo gives the target's properties the values from before it, redo those
/// after it. Properties that the target lacks are not added.
class CPropertyGroupModificationUndoItem : public CUndoItem
{
public:
    /// Both states empty; there is no target yet.
    CPropertyGroupModificationUndoItem() = default;

    /// False without a target.
    bool DoUndo() override;
    bool DoRedo() override;

    CPropertyGroup m_Before;
    CPropertyGroup m_After;
    CPropertyGroup* m_pTarget = nullptr; ///< Not owned.

private:
    bool Restore(const CPropertyGroup& state);
};
