#pragma once

#include "Tulle/GUIShared/Str.h"

/// One action of an undo list: it knows how to revert itself and how to apply itself again. Copying one copies its
/// name.
class CUndoItem
{
public:
    CUndoItem() = default;
    CUndoItem(const CUndoItem&) = default;
    CUndoItem& operator=(const CUndoItem&) = default;
    virtual ~CUndoItem() = default;

    virtual XStr GetActionName() const { return m_ActionName; }
    /// False when the action could not be reverted; nothing can be here.
    virtual bool DoUndo() { return false; }
    virtual bool DoRedo() { return false; }
    /// In bytes.
    virtual int GetMemUsed() const { return sizeof(CUndoItem); }

protected:
    XStr m_ActionName; ///< Empty unless the action names itself.
};
