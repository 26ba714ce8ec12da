/*
 * Keeps one record a control by looking for its address before adding. The records hold plain
 * pointers, and only `AddControl` and `Rebuild` read the control itself; the other methods here
 * compare addresses.
 */
#include "Tulle/GUIEditor/ControlsInfo.h"

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIShared/AddressMap.h"
#include "Tulle/GUIShared/FindLast.h"

namespace
{

auto IsOf(const CBaseControl* control)
{
    return [control](const TControlInfo& record) { return record.control == control; };
}

} // namespace

TControlInfo& CControlsInfo::AddControl(CBaseControl& control)
{
    // An existing record comes back unchanged, not refreshed from the control. The reference
    // points into the vector, so adding or removing records can invalidate it.
    if (TControlInfo* found = FindLast(m_Records, IsOf(&control)))
        return *found;
    return m_Records.emplace_back(TControlInfo{&control, control.size, control.pos});
}

const TControlInfo* CControlsInfo::FindByControl(const CBaseControl* control) const
{
    return FindLast(m_Records, IsOf(control));
}

bool CControlsInfo::RemoveControl(const CBaseControl* control)
{
    const TControlInfo* found = FindLast(m_Records, IsOf(control));
    if (!found)
        return false;
    // The distance from the start of the storage is the index: 2 for the third record.
    m_Records.erase(m_Records.begin() + (found - m_Records.data()));
    return true;
}

void CControlsInfo::Rebuild(std::span<CBaseControl* const> controls)
{
    Clear();
    TAddressMap<bool> recorded;
    for (CBaseControl* control : controls)
    {
        // The list {A, null, B, A} gives records for A and B.
        if (!control || recorded.Find(control))
            continue;
        recorded.Add(control, true);
        m_Records.push_back(TControlInfo{control, control->size, control->pos});
    }
}

void CControlsInfo::Move(const CBaseControl* control, TPoint2D by)
{
    if (TControlInfo* found = FindLast(m_Records, IsOf(control)))
        found->pos += by;
}
