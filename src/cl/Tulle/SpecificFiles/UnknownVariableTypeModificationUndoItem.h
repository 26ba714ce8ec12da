#pragma once

#include "Tulle/GUIShared/UndoItem.h"

class CBaseVariableType;

/// A change of one value of a toolkit variable type: undo copies the value from before it into the target, redo the
/// value after it, each through the type.
class CUnknownVariableTypeModificationUndoItem : public CUndoItem
{
public:
    /// The type makes both values; without a type the item records nothing and does nothing.
    explicit CUnknownVariableTypeModificationUndoItem(const CBaseVariableType* type);
    /// Frees both values through the type; the target is not the item's.
    ~CUnknownVariableTypeModificationUndoItem() override;
    CUnknownVariableTypeModificationUndoItem(const CUnknownVariableTypeModificationUndoItem&) = delete;
    CUnknownVariableTypeModificationUndoItem& operator=(const CUnknownVariableTypeModificationUndoItem&) = delete;

    /// False without a type, a target or a value to copy, or when the type cannot copy it.
    bool DoUndo() override;
    bool DoRedo() override;

    const CBaseVariableType* GetType() const { return m_pType; }

    void* m_pBefore = nullptr;
    void* m_pAfter = nullptr;
    void* m_pTarget = nullptr; ///< Not owned.

private:
    bool Restore(const void* state);

    const CBaseVariableType* m_pType = nullptr;
};
