/*
 * Builds a form's row of caption buttons and routes their clicks to the form. `AddButton` makes
 * and appends a button but does not place it. Places come from `ReAlignButtons`, which reads the
 * form's width, header height and border at that moment, so a change to these needs another call;
 * `SetAlign` makes one itself.
 */
#include "Tulle/Forms/SystemButtonsList.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/FormKit.h"

namespace
{

/// Between two buttons, and from the top of the caption band.
constexpr int ButtonGap = 4;
constexpr int ButtonTop = 2;

} // namespace

void CSystemButtonsList::HandleMouseClick(CMouseEvent* event)
{
    if (auto* button = Cast<CSystemButton>(SenderControl(event)); button && owner_form)
        owner_form->HandleSystemButtonMouseClick(button);
}

void CSystemButtonsList::SetAlign(TStdAlign align)
{
    buttons_align = align;
    ReAlignButtons();
}

CSystemButton* CSystemButtonsList::AddButton(TSystemButtonID id, TImageListImageID image, int eventCode)
{
    CSystemButton* button = CreateButton(image);
    if (!button)
        return nullptr;
    button->button_id = id;
    button->event_code = static_cast<TEventCode>(eventCode);
    // `CreateButton` leaves the button without a parent; it becomes the form's child only here.
    if (owner_form)
        button->SetParent(owner_form);
    AddItem(button);
    return button;
}

void CSystemButtonsList::ReAlignButtons()
{
    if (!owner_form)
        return;

    const TAlign horz = buttons_align.horz;
    // With a header 20 high the side is 16. On a form 200 wide without a border, right alignment
    // puts the last button at x 180 and the one before it at 160.
    const int side = owner_form->header_height - ButtonGap;
    int x = 0;
    if (horz == TAlign::Right)
    {
        x = owner_form->size.x;
        if (owner_form->draw_flags.Has(EControlDraw::Border))
            x -= 2 * owner_form->border_size;
    }

    // Runs from the last added to the first, so the last one gets the place at the edge. A button
    // that is not shown takes no room in the row.
    for (int index = Count() - 1; index >= 0; --index)
    {
        CSystemButton* button = GetItem(index);
        if (!IsShown(button))
            continue;
        if (horz == TAlign::Right)
            x -= ButtonGap + side;
        // x stays 0 for an alignment other than right or left.
        button->PlaceByHand({x, ButtonTop}, {side, side});
        if (horz == TAlign::Left)
            x += side + ButtonGap;
    }
}

void CSystemButtonsList::ShowButton(TSystemButtonID id, bool show)
{
    if (CSystemButton* button = FindButtonByID(id))
    {
        button->ChangeState(EControlState::Hidden, !show);
        button->ChildExtentChanged();
    }
}

CSystemButton* CSystemButtonsList::CreateButton(TImageListImageID image)
{
    CSystemButton* button = CreateChild<CSystemButton>(nullptr);
    if (!button)
        return nullptr;
    // Without an image object the button is still returned, only with no picture.
    if (button->im_default)
    {
        button->im_default->LoadFromID(image);
        button->im_default->align = FillingAlign;
    }
    button->buttons_list = this;
    return button;
}

CSystemButton* CSystemButtonsList::FindButtonByID(TSystemButtonID id) const
{
    for (int index = Count() - 1; index >= 0; --index)
    {
        if (CSystemButton* button = GetItem(index); button && button->button_id == id)
            return button;
    }
    return nullptr;
}
