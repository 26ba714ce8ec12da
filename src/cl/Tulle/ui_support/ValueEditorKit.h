#pragma once

// What the inspector's value editors say in the same words: a combo box whose list names the items of a menu form
// while it is open and holds one empty item while closed, and the editor-to-value event told to an editor's parents.

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"

/// Binds the combo box's opening and choice, and its list's closing (which the list alone raises), on the editor.
template <auto Open, auto Close, auto Select, class Editor>
void BindNameListPopUp(CComboBox& combo, Editor* editor)
{
    combo.Bind<EV_OPEN_POP_UP, Open>(editor);
    if (CComboBoxPopUpWindow* list = combo.popup.Get())
        list->Bind<EV_CLOSE_POP_UP, Close>(editor);
    combo.Bind<EV_THIS_CONTROL_ITEM_SELECTED, Select>(editor);
}

/// Destroys the items of the combo box's list.
void RemoveListItems(CComboBox& combo);

/// The list's items become the names of the records, in their order; it stops at an item that cannot be made.
template <class Records, class NameOf>
void FillNameList(CComboBox& combo, const Records& records, NameOf nameOf)
{
    RemoveListItems(combo);
    CComboBoxPopUpWindow* list = combo.popup.Get();
    if (!list)
        return;
    for (const auto* record : records)
    {
        auto* item = CreateChild<CComboBoxPopUpWindowItem>(list);
        if (!item)
            return;
        item->caption.text = nameOf(*record);
    }
}

/// A closed list holds one empty item, so that the combo box opens it again.
void LeaveOneEmptyItem(CComboBox& combo);

/// Gives the two children each other's places among their parent's children; nothing unless both are children.
void SwapChildPlaces(CBaseControl& parent, const CBaseControl* first, const CBaseControl* second);

/// Sends the editor-to-value event from the editor up its parents at once; nothing without an event list.
void SendEditorToValueToParents(CBaseControl& editor);
