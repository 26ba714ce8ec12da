/*
 * Builds a row of label, bar and number, and keeps the bar and the number on the same value. A
 * change in either reaches `OnValueChanged`, which copies it to the other and then raises the
 * row's own event through `ValueChanged`. The bar is what `GetValue` reads, so it must be up to
 * date before that event goes out.
 */
#include "Tulle/VisualDataEditors/ColorValueSetup.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"

namespace
{

/// Set in `row_flags` while a change is passed on.
constexpr uint32_t Passing = 0x1;
/// Between the row's parts.
constexpr int Gap = 10;

/// A bar of the channel's range: a plain five-pixel thumb, a thin border, no arrows.
CScrollBar* AddBar(CColorValueSetup& row, int x)
{
    auto* bar = CreateChild<CScrollBar>(&row);
    if (!bar)
        return nullptr;
    bar->SizeByHand({200, bar->size.y});
    bar->MoveByHand({x, bar->pos.y});
    if (CScrollButton* thumb = bar->scroller)
    {
        if (thumb->im_default)
            thumb->im_default->Clear();
        thumb->scroll_size = 5;
    }
    bar->border_size = 1;
    bar->draw_flags.Set(EControlDraw::Border);
    DestroyPart(bar->less);
    DestroyPart(bar->more);
    return bar;
}

// With a label at 0 and 50 wide, the bar starts at 60 and ends at 260, and the number starts at
// 270.
int RightOf(const CBaseControl& control)
{
    return control.pos.x + control.size.x + Gap;
}

} // namespace

void CColorValueSetup::Register()
{
    RegisterClass<CColorValueSetup>(Palette::None, ClassFlag::Control);
}

int CColorValueSetup::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    SizeByHand({340, 24});
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::DoFillAlpha});

    auto* label = CreateChild<CLabel>(this);
    row_label = label;
    if (!label)
        return -1;
    label->SizeByHand({50, label->size.y});
    label->caption.text = "Label";

    CScrollBar* bar = AddBar(*this, RightOf(*label));
    row_scroll_bar = bar;
    if (!bar)
        return -1;

    auto* spin = CreateChild<CSpinEdit64>(this);
    row_spin = spin;
    if (!spin)
        return -1;
    spin->MoveByHand({RightOf(*bar), spin->pos.y});
    spin->SizeByHand({50, spin->size.y});
    spin->spin_data.min = 0;
    spin->spin_data.max = 255;
    spin->spin_data.flags.Set({ESpinDataFlag::MinLimit, ESpinDataFlag::MaxLimit});

    // Bound last, when both parts exist and the limits are set, so no change made during the
    // set-up is passed on.
    spin->Bind<EV_VALUE_CHANGED, &CColorValueSetup::OnValueChanged>(this, "OnValueChanged");
    bar->Bind<EV_VALUE_CHANGED, &CColorValueSetup::OnValueChanged>(this, "OnValueChanged");
    return 0;
}

void CColorValueSetup::OnValueChanged(CBaseControl* sender)
{
    if (row_flags & Passing)
        return;
    // Stays set while the row's handler runs. The colour dialog answers by writing the row again
    // through `SetValue`, and a change reported from that must not raise the event anew.
    row_flags |= Passing;
    CScrollBar* bar = row_scroll_bar;
    CSpinEdit64* spin = row_spin;
    if (bar && spin && sender == spin)
        bar->value = static_cast<int32_t>(static_cast<uint32_t>(spin->GetValue()));
    else if (bar && spin && sender == bar)
        spin->SetValue(int64_t{bar->value});

    ValueChanged();
    row_flags &= ~Passing;
}

void CColorValueSetup::ValueChanged()
{
    // The cast gives the argument the type that the handlers of this event take.
    Raise(*this, EV_VALUE_CHANGED, static_cast<CBaseControl*>(this));
}

int CColorValueSetup::GetValue() const
{
    const CScrollBar* bar = row_scroll_bar;
    return bar ? bar->value : 0;
}

// The parts are written separately, so one that is gone does not keep the other from taking the
// value.
void CColorValueSetup::SetValue(int value)
{
    if (CScrollBar* bar = row_scroll_bar)
        bar->value = value;
    if (CSpinEdit64* spin = row_spin)
        spin->SetValue(int64_t{value});
}
