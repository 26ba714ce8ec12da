#pragma once

#include "Tulle/Controls/ListBox.h"
#include "Tulle/Forms/InspectorView.h"
#include "shared/templates/AdvList.h"

/// The names of the events of the one selected object, in the order of the events page, read only. Without exactly
/// one object of a known class the list is empty and its text says why. The object inspector's "Events" page.
class CEventsListBox : public CListBox, public IInspectorView
{
    REFLECTED_CLASS(CEventsListBox, CListBox);

    /// Nothing without a client.
    void SelectionChanged(const CAdvList* selection);
    void InspectSelection(const CAdvList& selection) override { SelectionChanged(&selection); }
};
