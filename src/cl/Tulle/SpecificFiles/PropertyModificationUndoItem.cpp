/*
 * Holds two separate copies of a property and, on undo or redo, writes one of them as text into
 * the target. Both start equal, so whoever makes the item must refresh m_pAfter after the change
 * and set m_pTarget.
 */
#include "cl/Tulle/SpecificFiles/PropertyModificationUndoItem.h"

#include "cl/ui/base/Property.h"

namespace
{

/// A property of the same type, name and value.
std::unique_ptr<CProperty> CopyOf(const CProperty& property)
{
    std::unique_ptr<CProperty> copy = property.Clone();
    // Without a clone, a plain CProperty of that name carries the value.
    if (!copy)
        copy = std::make_unique<CProperty>(property.GetName());
    copy->CopyValue(property);
    return copy;
}

} // namespace

CPropertyModificationUndoItem::CPropertyModificationUndoItem(const CProperty& property)
    : m_pBefore(CopyOf(property)), m_pAfter(CopyOf(property))
{
}

CPropertyModificationUndoItem::~CPropertyModificationUndoItem() = default;

bool CPropertyModificationUndoItem::DoUndo()
{
    return Restore(*m_pBefore);
}

bool CPropertyModificationUndoItem::DoRedo()
{
    return Restore(*m_pAfter);
}

bool CPropertyModificationUndoItem::Restore(const CProperty& state)
{
    if (!m_pTarget)
        return false;
    m_pTarget->SetS(state.GetWS());
    return true;
}
