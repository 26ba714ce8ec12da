#pragma once

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/GUIShared/Str.h"

/// The drop-down box of file types under a directory browser. Its caption holds the types as one text of parts
/// separated by "|": a description, its pattern, the next description, and so on ("Any File ( *.* )|*.*|Form File
/// (*.cff)|*.cff"); a pattern may hold several masks separated by ";". The list is made from that text each time it
/// opens, one item a type showing its description and holding its pattern as its text, and `current_mask` is the
/// pattern by which the browser lists its files. Masks are counted from the end of the text: 0 is the last one.
class CFileMaskComboBox : public CComboBox
{
    REFLECTED_CLASS(CFileMaskComboBox, CComboBox);

    /// Read only: the box is chosen from, never typed into.
    CFileMaskComboBox();

    /// Then the one type "Any File ( *.* )|*.*", with no mask current.
    int InitInstance() override;
    /// The item's pattern becomes current, then the combo box shows its description.
    void SelectedItem(CBaseControl* control) override;
    /// The list is made anew from the caption before the combo box tells of the opening.
    void OnOpenPopUpNotification(CBaseControl* list) override;

    /// Makes the list's items anew from the caption. A description without a pattern ends the list there with the run
    /// error "invalid mask"; a "|" after the last pattern is allowed.
    void HandlePopUp();
    /// The masks that the caption holds: half its "|", plus one.
    [[nodiscard]] int GetMasksCount() const;
    /// Shows the mask at the index and makes it current; -1 stands for `GetMasksCount()`, which names none, so that
    /// no mask is current. An index that names none empties both.
    void SelectMaskByIndex(int index);
    /// The pattern at the index, or the empty text.
    [[nodiscard]] XStr GetMaskByIndex(int index);

    XStr current_mask;

private:
    /// The item at the index counted from the last, after the list is made anew; null when there is none.
    CComboBoxPopUpWindowItem* FindMaskItem(int index);
};
