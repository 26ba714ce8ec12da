#pragma once

#include "Tulle/Controls/ListBox.h"
#include "shared/templates/AdvList.h"

/// The names of the events of the one selected object, in the order of the events page, read only. Without exactly
/// one object of a known class the list is empty and its text says why.
class CEventsListBox : public CListBox
{
    REFLECTED_CLASS(CEventsListBox, CListBox);

    /// Nothing without a client.
    void SelectionChanged(const CAdvList* selection);
};
