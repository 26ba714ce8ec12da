/*
 * Keeps the position and size records of the selected controls in a list, with a map from each
 * control to its slot. Following a selection closes the gaps of dropped records, rebuilds the map
 * and only then adds newcomers, since their lookup relies on it. Code that moves records must
 * rebuild the map, or a lookup gives another control's record.
 */
#include "cl/Tulle/SpecificFiles/DesignSelection.h"

#include "cl/Tulle/SpecificFiles/FormUnits.h"
#include "cl/sys/Cvars.h"

ESizeMoveMode SizeMoveMode()
{
    return static_cast<ESizeMoveMode>(cl_ui_editor_sizemovemode->GetInt());
}

CPosSizeRecords::CPosSizeRecords()
{
    // Every record is new when it is added, so the list need not look for it first, which over a large selection
    // would cost as much as all the rest.
    m_Records.m_Flags.Set(EListFlag::AllowsDuplicates);
}

TSetPosSizeStruct* CPosSizeRecords::Find(const CControl* control) const
{
    // An unknown control has index -1, for which GetItem gives null.
    return GetItem(IndexOf(control));
}

int CPosSizeRecords::IndexOf(const CControl* control) const
{
    const int* index = control ? m_Index.Find(control) : nullptr;
    return index ? *index : -1;
}

void CPosSizeRecords::Follow(const TPointerList<CControl>& selection)
{
    TAddressMap<bool> selected;
    for (const CControl* control : selection)
    {
        if (control && !selected.Find(control))
            selected.Add(control, true);
    }

    int kept = 0;
    for (int i = 0; i < m_Records.Count(); ++i)
    {
        TSetPosSizeStruct* record = m_Records[i];
        // Kept records slide down in their order: of A, B and C with B dropped, C goes from slot 2
        // to slot 1 and the count becomes 2. The recorded control is only compared by address
        // here.
        if (record->control && selected.Find(record->control))
            m_Records.SetItem(kept++, record);
        else
        {
            void* dropped = record;
            m_Records.FreeItem(dropped);
        }
    }
    // Slots past the kept ones still hold moved or freed records, so they are cut off before the
    // list is read again.
    m_Records.SetCount(kept);
    Reindex();

    // Runs from the last selected control to the first, so new records stand in reverse order. A
    // control listed twice gets one record, because Add maps it at once.
    for (int i = selection.Count() - 1; i >= 0; --i)
    {
        if (CControl* control = selection[i]; control && !Find(control))
            Add(*control);
    }
}

void CPosSizeRecords::Refresh()
{
    // Each record's control is read here, so records of destroyed controls must be gone before
    // this call.
    for (int i = m_Records.Count() - 1; i >= 0; --i)
    {
        TSetPosSizeStruct& record = *m_Records[i];
        const TRect2D rect = GetFormRect(*record.control);
        record.pos = rect.TopLeft();
        record.size = rect.Size();
    }
}

void CPosSizeRecords::Clear()
{
    m_Records.Clear();
    m_Index = {};
}

TSetPosSizeStruct* CPosSizeRecords::Add(CControl& control)
{
    auto* record = m_Records.AllocateItem();
    if (!record)
        return nullptr;
    record->control = &control;
    const TRect2D rect = GetFormRect(control);
    record->pos = rect.TopLeft();
    record->size = rect.Size();
    const int index = m_Records.AddItem(record);
    // A record that the list did not take has no other owner and is freed here.
    if (index < 0)
    {
        void* lost = record;
        m_Records.FreeItem(lost);
        return nullptr;
    }
    m_Index.Add(&control, index);
    return record;
}

void CPosSizeRecords::Reindex()
{
    m_Index = {};
    for (int i = 0; i < m_Records.Count(); ++i)
        m_Index.Add(m_Records[i]->control, i);
}

void CSelectorToggle::Forget(const CControl& control)
{
    RemoveAll(m_Candidates, &control);
    if (m_pCurrent == &control)
        m_pCurrent = nullptr;
}

void CSelectorToggle::ForgetAll()
{
    m_Candidates.Clear();
    m_pCurrent = nullptr;
}

void RemoveAll(TPointerList<CControl>& list, const CControl* control)
{
    // Closes the gaps in one pass and keeps the order of the remaining entries.
    int kept = 0;
    for (int i = 0; i < list.Count(); ++i)
    {
        if (CControl* entry = list[i]; entry != control)
            list.SetItem(kept++, entry);
    }
    list.SetCount(kept);
}
