#pragma once

// The records of design mode's selection on the game's menu forms.

#include "Tulle/GUIShared/AddressMap.h"
#include "Tulle/PropSystem/Geometry.h"
#include "shared/templates/AdvList.h"

class CControl;

/// A selected control's "x", "y", "width" and "height" when the record was last filled, in form units: what a drag
/// computes from.
struct TSetPosSizeStruct
{
    TPoint2D pos;
    TPoint2D size;
    CControl* control = nullptr;
};

/// One record for each selected control, found by its control at once, so that a drag over many controls reads each
/// one's record in the same time as over a few.
class CPosSizeRecords
{
public:
    CPosSizeRecords();

    [[nodiscard]] int Count() const { return m_Records.Count(); }
    [[nodiscard]] bool IsEmpty() const { return m_Records.IsEmpty(); }
    /// Null outside the list.
    [[nodiscard]] TSetPosSizeStruct* GetItem(int index) const { return m_Records.GetItem(index); }
    /// The control's record, or null.
    [[nodiscard]] TSetPosSizeStruct* Find(const CControl* control) const;
    /// The index of the control's record, or -1.
    [[nodiscard]] int IndexOf(const CControl* control) const;

    /// Deletes the records of controls that the selection does not hold, then adds one, read from the control now,
    /// for each selected control that has none; the records of the others keep their values.
    void Follow(const TPointerList<CControl>& selection);
    /// Reads every record's control again.
    void Refresh();
    /// Deletes every record.
    void Clear();

private:
    /// A record of the control's values now; null, reported as a run error, when there is no memory for one.
    TSetPosSizeStruct* Add(CControl& control);
    void Reindex();

    TAdvList<TSetPosSizeStruct> m_Records;
    TAddressMap<int> m_Index; ///< From a control to the index of its record.
};

/// The controls under one point, cycled through by repeated middle clicks at it.
struct CSelectorToggle
{
    /// Drops a control that leaves its form.
    void Forget(const CControl& control);
    /// Drops every control: their form is emptied or read anew.
    void ForgetAll();

    TPointerList<CControl> m_Candidates; ///< In the form's order.
    TPoint2D m_Point;                    ///< Desk-top point of the middle click that listed them.
    CControl* m_pCurrent = nullptr;      ///< Chosen by the last middle click.
};

/// Takes every entry of the control out of the list, closing the gaps.
void RemoveAll(TPointerList<CControl>& list, const CControl* control);
