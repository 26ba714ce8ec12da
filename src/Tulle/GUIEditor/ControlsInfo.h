#pragma once

#include "Tulle/PropSystem/Geometry.h"
#include "shared/system/Memory.h"

#include <span>
#include <vector>

class CBaseControl;

/// Where a selected control stood and how large it was when the selection was recorded: the start of every drag.
struct TControlInfo
{
    CBaseControl* control = nullptr;
    TPoint2D size;
    TPoint2D pos; ///< In its parent's client area.
};

/// The form editor's records of the selected controls, one a control, in the order they were added.
class CControlsInfo
{
public:
    /// The control's record, made from where it stands now when it has none yet.
    TControlInfo& AddControl(CBaseControl& control);
    /// Null when the control has no record.
    [[nodiscard]] const TControlInfo* FindByControl(const CBaseControl* control) const;
    /// Moves the control's recorded place by `by`; nothing without a record.
    void Move(const CBaseControl* control, TPoint2D by);
    /// Whether there was a record to remove.
    bool RemoveControl(const CBaseControl* control);
    /// Removes in one pass the records of the controls for which `goes` answers true.
    template <class Goes>
    void RemoveControlsIf(Goes goes)
    {
        std::erase_if(m_Records, [&](const TControlInfo& record) { return goes(record.control); });
    }
    /// Records anew where each control stands now, in order, the first time it comes.
    void Rebuild(std::span<CBaseControl* const> controls);
    void Clear() { m_Records.clear(); }

    [[nodiscard]] int Count() const { return static_cast<int>(m_Records.size()); }
    auto begin() const { return m_Records.begin(); }
    auto end() const { return m_Records.end(); }

private:
    TaggedVector<TControlInfo, EMemoryTag::Toolkit> m_Records;
};
