#pragma once

#include "Tulle/GUIShared/UndoItem.h"

#include <memory>

class CProperty;

/// A change of one property of a game form or control: undo gives the target the value from before it, redo the value
/// after it.
class CPropertyModificationUndoItem : public CUndoItem
{
public:
    /// Both states hold the property's value now; there is no target yet.
    explicit CPropertyModificationUndoItem(const CProperty& property);
    ~CPropertyModificationUndoItem() override;

    /// False without a target.
    bool DoUndo() override;
    bool DoRedo() override;

    std::unique_ptr<CProperty> m_pBefore;
    std::unique_ptr<CProperty> m_pAfter;
    CProperty* m_pTarget = nullptr; ///< Not owned.

private:
    bool Restore(const CProperty& state);
};
