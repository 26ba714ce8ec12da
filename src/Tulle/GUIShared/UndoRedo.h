#pragma once

#include "Tulle/GUIShared/UndoItem.h"
#include "shared/templates/AdvList.h"

#include <memory>

/// A linear history of actions and a place in it, undone and redone step by step. A new action drops those that were
/// undone.
class CUndoRedo
{
public:
    CUndoRedo() = default;
    CUndoRedo(const CUndoRedo&) = delete;
    CUndoRedo& operator=(const CUndoRedo&) = delete;
    virtual ~CUndoRedo() { Clear(); }

    /// Records an action that has just been carried out. One that the list holds already is refused as a run error,
    /// and stays where it is unless it was undone: then it becomes the latest.
    void AddAction(std::unique_ptr<CUndoItem> action);
    /// True when there was an action to revert or apply again, whether or not it succeeded; a failure is a run error,
    /// and the place moves all the same.
    bool DoUndo();
    bool DoRedo();
    /// What `DoUndo` and `DoRedo` would take, or null.
    CUndoItem* GetUndoItem();
    CUndoItem* GetRedoItem() const;
    bool CanUndo() { return GetUndoItem(); }
    bool CanRedo() const { return GetRedoItem(); }
    bool IsEmpty() const { return m_Actions.IsEmpty(); }
    int GetItemsCount() const { return m_Actions.Count(); }
    /// Deletes every action.
    void Clear();

private:
    /// No place yet, which counts as standing on the last action.
    static constexpr int NoPosition = -2;

    /// Those above the place; `keep` stays.
    void DropUndoneActions(const CUndoItem* keep);

    TAdvList<CUndoItem> m_Actions;
    /// The latest action still in effect, which the next undo reverts; -1 when every action is undone.
    int m_nPosition = NoPosition;
};
