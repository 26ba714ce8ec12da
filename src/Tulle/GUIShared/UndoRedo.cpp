#include "Tulle/GUIShared/UndoRedo.h"

#include "shared/system/Format.h"
#include "shared/system/RunError.h"

void CUndoRedo::AddAction(std::unique_ptr<CUndoItem> action)
{
    if (!action)
        return;
    DropUndoneActions(action.get());
    m_Actions.Add(std::move(action));
    m_nPosition = m_Actions.Count() - 1;
}

bool CUndoRedo::DoUndo()
{
    CUndoItem* action = GetUndoItem();
    if (!action)
        return false;
    if (!action->DoUndo())
        ReportRunError(Va("Undo Action failed for item\n%s", action->GetActionName()));
    --m_nPosition;
    return true;
}

bool CUndoRedo::DoRedo()
{
    CUndoItem* action = GetRedoItem();
    if (!action)
        return false;
    if (!action->DoRedo())
        ReportRunError(Va("Redo Action failed for item %s", action->GetActionName()));
    ++m_nPosition;
    return true;
}

CUndoItem* CUndoRedo::GetUndoItem()
{
    if (m_Actions.IsEmpty())
        return nullptr;
    if (m_nPosition == NoPosition)
        m_nPosition = m_Actions.Count() - 1;
    return m_Actions.GetItem(m_nPosition);
}

CUndoItem* CUndoRedo::GetRedoItem() const
{
    return m_nPosition == NoPosition ? nullptr : m_Actions.GetItem(m_nPosition + 1);
}

void CUndoRedo::Clear()
{
    m_Actions.Clear();
    m_nPosition = NoPosition;
}

/// An action handed in again while it is undone is kept, so that it is not deleted under its caller.
void CUndoRedo::DropUndoneActions(const CUndoItem* keep)
{
    if (m_nPosition == NoPosition)
        return;
    for (int index = m_Actions.Count() - 1; index > m_nPosition; --index)
    {
        if (m_Actions.GetItem(index) != keep)
            m_Actions.DeleteItem(index);
    }
}
