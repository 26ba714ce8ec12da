/*
 * Forwards clicks and pointer moves on an entry to the list that is its parent, then runs the base
 * control's handling.
 */
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"

#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/PropSystem/Reflection.h"

void CComboBoxPopUpWindowItem::Register()
{
    RegisterClass<CComboBoxPopUpWindowItem>(Palette::None, ClassFlag::Control);
}

CComboBoxPopUpWindowItem::CComboBoxPopUpWindowItem()
{
    // The height counts when the list stacks its items; the width is replaced by the list's client
    // width at layout.
    size = {200, 18};
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
    abilities.Set(EControlAbility::NoAcceptFocus);
}

THandlerResult CComboBoxPopUpWindowItem::ThisControlMouseClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    if (auto* list = Cast<CComboBoxPopUpWindow>(parent))
    {
        // The list has its own watch because a handler run by the choice may destroy it and leave
        // the item alive, or the reverse. The list is closed only if it survived.
        const TControlWatch watch(list);
        list->ThisControlSelectItem(event);
        if (!watch.Lost())
            list->ClosePopUp();
        // Closing can destroy the item as well, so this test follows both calls and guards the
        // base call below.
        if (self.Lost())
            return THandlerResult::Handled;
    }
    return CBaseControl::ThisControlMouseClick(event);
}

THandlerResult CComboBoxPopUpWindowItem::ThisControlMouseMove(CMouseEvent* event)
{
    // Under a parent of another class there is nothing to highlight, and the move goes straight to
    // the base.
    if (auto* list = Cast<CComboBoxPopUpWindow>(parent))
        list->SelectItem(this);
    return CBaseControl::ThisControlMouseMove(event);
}
