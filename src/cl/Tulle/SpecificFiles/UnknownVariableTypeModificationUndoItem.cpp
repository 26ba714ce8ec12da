/*
 * Holds two values of a type known only at run time and copies one or the other into a target
 * through that type. The constructor only allocates them; whoever makes the item fills both and
 * sets the target, and until the target is set undo and redo return false.
 */
#include "cl/Tulle/SpecificFiles/UnknownVariableTypeModificationUndoItem.h"

#include "Tulle/GUIShared/TextSource.h"
#include "Tulle/PropSystem/Types/VariableType.h"

CUnknownVariableTypeModificationUndoItem::CUnknownVariableTypeModificationUndoItem(const CBaseVariableType* type)
    : m_pType(type)
{
    if (!type)
        return;
    type->AllocateVariable(m_pBefore);
    type->AllocateVariable(m_pAfter);
}

CUnknownVariableTypeModificationUndoItem::~CUnknownVariableTypeModificationUndoItem()
{
    // The type is needed again here, so it must outlive the item.
    if (!m_pType)
        return;
    m_pType->FreeVariable(m_pBefore);
    m_pType->FreeVariable(m_pAfter);
}

bool CUnknownVariableTypeModificationUndoItem::DoUndo()
{
    return Restore(m_pBefore);
}

bool CUnknownVariableTypeModificationUndoItem::DoRedo()
{
    return Restore(m_pAfter);
}

bool CUnknownVariableTypeModificationUndoItem::Restore(const void* state)
{
    // Without a value to copy the type would free the target, which is not the item's to free.
    if (!m_pType || !m_pTarget || !state)
        return false;
    return m_pType->CopyVariable(m_pTarget, state) == xOK;
}
