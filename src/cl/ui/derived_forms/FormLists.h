#pragma once

// What the forms that list things in a scroll box, with a picture of the chosen one, have in common.

#include "cl/ui/controls/Control.h"
#include "shared/templates/StaticArray.h"

class CForm;

/// The picture of a map or saved game that has none of its own.
constexpr const char* DefaultMapShot = "textures/ui/bkg";

/// Gives the list that many rows, and scrolls it to the top.
void SetRowCount(CControl& list, int count);
/// The list shows what was put into its cells only after this.
void ShowRows(CControl& list);

/// Fills the first column with `textOf(item)`.
template <class Item, int N, class TextOf>
void SetRows(CControl& list, const CStaticArray<Item, N>& items, TextOf textOf)
{
    SetRowCount(list, items.Count());
    for (int row = 0; row < items.Count(); ++row)
        list.Post({UIE_SETDATA, row, 0, textOf(items[row])});
}

constexpr int NoRow = -1;

/// Counted from the top of the whole list. `NoRow` for a missing list.
int GetSelectedRow(const CControl* list);

/// Null for a missing list, and when the selection lies outside the items.
template <class Item, int N>
const Item* GetSelectedItem(const CControl* list, const CStaticArray<Item, N>& items)
{
    const int row = GetSelectedRow(list);
    return items.IsValidIndex(row) ? &items[row] : nullptr;
}

/// Whether the last click went to the control of that name.
bool IsLastClicked(const CForm& form, const char* name);

/// The control that the form's property names, for a command that cannot do without it: its absence is an error.
CControl* RequireControlNamedBy(const CForm& form, const char* formProperty);

// These do nothing for a missing control.

void ShowPreview(CControl* picture, const char* texture);
/// The small version of a map's picture.
void ShowMapPreview(CControl* picture, const char* shot);
void HidePreview(CControl* picture);
void SetControlText(CControl* control, const char16_t* text);
