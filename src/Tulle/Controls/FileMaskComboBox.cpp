/*
 * Keeps a list of file types in step with the caption text that describes them. HandlePopUp cuts
 * the caption into description and pattern pairs and makes one item for each, and both opening the
 * list and looking up a mask go through it. Lookups therefore see the present caption, but they
 * also replace the items, so an item pointer must not be kept across them.
 */
#include "Tulle/Controls/FileMaskComboBox.h"

#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/RunError.h"

#include <algorithm>

namespace
{

constexpr const char* AnyFile = "Any File ( *.* )|*.*";

/// Stands before each pattern, and before each description but the first.
constexpr char Separator = '|';

} // namespace

void CFileMaskComboBox::Register()
{
    RegisterClass<CFileMaskComboBox>(Palette::Additional, ClassFlag::Control);
}

CFileMaskComboBox::CFileMaskComboBox()
{
    state_flags.Set(EControlState::ReadOnly);
}

int CFileMaskComboBox::InitInstance()
{
    if (const int result = CComboBox::InitInstance())
        return result;
    caption.text = AnyFile;
    SelectMaskByIndex(-1);
    return 0;
}

void CFileMaskComboBox::SelectedItem(CBaseControl* control)
{
    if (const auto* item = Cast<CComboBoxPopUpWindowItem>(control))
        current_mask = item->text.text;
    // The mask is already current when the base takes the selection. A control of another class
    // leaves the mask alone but is still passed on.
    CComboBox::SelectedItem(control);
}

void CFileMaskComboBox::OnOpenPopUpNotification(CBaseControl* list)
{
    const TControlWatch self(this);
    HandlePopUp();
    if (!self.Lost())
        CComboBox::OnOpenPopUpNotification(list);
}

void CFileMaskComboBox::HandlePopUp()
{
    CComboBoxPopUpWindow* list = popup;
    if (!list)
        return;
    list->RemoveChilds(CComboBoxPopUpWindowItem::ClassName);

    // The views cut below point into this string, so it must outlive the loop.
    const XStr masks = caption.text;
    std::string_view rest = masks;
    while (!rest.empty())
    {
        const size_t end = rest.find(Separator);
        // Both "Text" and "Text|" stop here, for want of a pattern. Items made from earlier pairs
        // stay in the list.
        if (end == std::string_view::npos || end + 1 == rest.size())
        {
            ReportRunError("invalid mask");
            return;
        }
        const std::string_view description = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const std::string_view pattern = rest.substr(0, rest.find(Separator));
        // The last pattern has no separator after it: for "*.*" the count is min(4, 3), as
        // removing more than is left would be undefined.
        rest.remove_prefix(std::min(pattern.size() + 1, rest.size()));

        auto* item = CreateChild<CComboBoxPopUpWindowItem>(list);
        if (!item)
            return;
        item->caption.text = description;
        item->text.text = pattern;
    }
}

int CFileMaskComboBox::GetMasksCount() const
{
    // "A|*.a|B|*.b" has three separators, and 3 / 2 + 1 gives 2.
    return static_cast<int>(std::ranges::count(caption.text, Separator)) / 2 + 1;
}

CComboBoxPopUpWindowItem* CFileMaskComboBox::FindMaskItem(int index)
{
    HandlePopUp();
    const CComboBoxPopUpWindow* list = popup;
    if (!list || index < 0)
        return nullptr;
    // Items are made in caption order, so walking from the last makes index 0 the last type; of
    // two types, index 1 is the first.
    for (CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*list, EChildOrder::LastToFirst))
    {
        if (index-- == 0)
            return &item;
    }
    return nullptr;
}

void CFileMaskComboBox::SelectMaskByIndex(int index)
{
    // With two types the valid indices are 0 and 1, so the count, 2, finds no item and both texts
    // become empty.
    const CComboBoxPopUpWindowItem* item = FindMaskItem(index == -1 ? GetMasksCount() : index);
    current_mask = item ? item->text.text.View() : std::string_view();
    text.text = current_mask;
}

XStr CFileMaskComboBox::GetMaskByIndex(int index)
{
    const CComboBoxPopUpWindowItem* item = FindMaskItem(index);
    return item ? item->text.text : XStr();
}
