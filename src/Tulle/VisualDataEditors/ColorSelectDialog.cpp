/*
 * Builds a fixed-size colour form and keeps its channel rows, number and swatches on one colour. A
 * change in a channel row or in the number arrives in `OnSliderValueChanged`, which works out one
 * whole colour and sends it through `SetColor` to the other parts. The current colour has no field
 * of its own: `GetColor` composes it from the rows whenever it is wanted. An opener calls
 * `Present` before showing the form, so that Reset has a colour to return to, and reads `GetColor`
 * when Ok raises the event.
 */
#include "Tulle/VisualDataEditors/ColorSelectDialog.h"

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/ReEntryGuard.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/Image.h"
#include "Tulle/VisualDataEditors/ColorTable.h"
#include "Tulle/VisualDataEditors/ColorValueSetup.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "shared/system/Color.h"
#include "shared/system/Text.h"

namespace
{

constexpr const char* Caption = "Выбор цвета";
/// Set while a change is passed on.
constexpr uint32_t Passing = 0x1;
// The table button starts at 10 and is 260 wide, so it ends at 270; the rows begin 10 further
// right and, 340 wide, end at 620 of the form's 640.
constexpr int RowsX = 280;
constexpr int RowsTop = 20;
constexpr int RowsGap = 6;
constexpr int ButtonsY = 280;
constexpr TPoint2D ButtonSize{80, 25};
constexpr TPoint2D SwatchSize{80, 80};

// The handler is a template argument because `Bind` takes it at compile time; each button so gets
// its own instance of this function.
template <auto Handler>
CButton* AddButton(CColorSelectDialog& dialog, int x, const char* caption, int tag)
{
    auto* button = PlaceChild<CButton>(&dialog, {.pos = {x, ButtonsY}});
    if (!button)
        return nullptr;
    button->SizeByHand(ButtonSize);
    button->caption.text = caption;
    button->tag = tag;
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, Handler>(&dialog);
    return button;
}

CBaseControl* AddSwatch(CColorSelectDialog& dialog, int x)
{
    CBaseControl* swatch = PlaceChild<CBaseControl>(&dialog, {.pos = {x, 230}});
    if (!swatch)
        return nullptr;
    swatch->SizeByHand(SwatchSize);
    swatch->draw_flags.Clear(EControlDraw::Header);
    return swatch;
}

/// The rows from the top, each bound on the dialog; false when one cannot be made.
bool AddRows(CColorSelectDialog& dialog)
{
    // The order here is the order on the form, top to bottom; the member pointers let one loop
    // fill all the fields.
    const std::pair<TWeakRef<CColorValueSetup> CColorSelectDialog::*, const char*> rows[] = {
        {&CColorSelectDialog::row_red, "Red"},     {&CColorSelectDialog::row_green, "Green"},
        {&CColorSelectDialog::row_blue, "Blue"},   {&CColorSelectDialog::row_alpha, "Alpha"},
        {&CColorSelectDialog::row_hue, "Hue"},     {&CColorSelectDialog::row_sat, "Sat"},
        {&CColorSelectDialog::row_value, "Value"},
    };
    int y = RowsTop;
    for (const auto& [field, name] : rows)
    {
        auto* row = PlaceChild<CColorValueSetup>(&dialog, {.pos = {RowsX, y}});
        // Stored before the handler is bound, since `OnSliderValueChanged` knows a row only by
        // comparing the sender with these fields.
        dialog.*field = row;
        if (!row)
            return false;
        if (CLabel* label = row->row_label)
            label->caption.text = name;
        row->Bind<EV_VALUE_CHANGED, &CColorSelectDialog::OnSliderValueChanged>(&dialog, "OnSliderValueChanged");
        // A row is 24 high, so the tops run 20, 50, 80 and so on to 200; the last row ends at 224,
        // just above the swatches at 230.
        y += row->size.y + RowsGap;
    }
    return true;
}

// A row that is gone counts as 0, so without the alpha row `GetColor` gives a fully transparent
// colour.
int ValueOf(const TWeakRef<CColorValueSetup>& row)
{
    const CColorValueSetup* setup = row.Get();
    return setup ? setup->GetValue() : 0;
}

void SetValueOf(const TWeakRef<CColorValueSetup>& row, int value)
{
    if (CColorValueSetup* setup = row.Get())
        setup->SetValue(value);
}

} // namespace

void CColorSelectDialog::Register()
{
    RegisterClass<CColorSelectDialog>(Palette::Forms, ClassFlag::Control);
}

int CColorSelectDialog::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;
    // The literal is UTF-8 while the caption holds multibyte text, hence the way through wide
    // characters.
    caption.text = Str_WideCharToMBCS(Str_UTF8ToWideChar(Caption));
    // Made before the table button below, which takes both its size and its picture from this
    // image.
    table_image = CreateColorTableImage();
    SizeByHand({640, 340});
    // The parts stand at fixed coordinates and nothing here lays them out again, so the form keeps
    // its size.
    abilities.Clear({EControlAbility::HorzSize, EControlAbility::VertSize});
    ChangeDrawFlags(EControlDraw::ScreenPositioned);
    window_color = WithAlpha(window_color, 0xFF);

    if (!AddRows(*this))
        return -1;
    bt_ok = AddButton<&CColorSelectDialog::BtOkClick>(*this, 10, "Ok", 0);
    bt_cancel = AddButton<&CColorSelectDialog::BtCancelClick>(*this, 100, "Cancel", 1);
    bt_reset = AddButton<&CColorSelectDialog::BtResetClick>(*this, 190, "Reset", 2);
    if (!bt_ok || !bt_cancel || !bt_reset)
        return -1;
    if (const int result = LoadColorTablePixels(table_pixels))
        return result;
    preview_opaque = AddSwatch(*this, 300);
    preview_alpha = AddSwatch(*this, 390);
    if (!preview_opaque || !preview_alpha)
        return -1;

    auto* table = PlaceChild<CImageButton>(this, {.pos = {10, 10}});
    table_button = table;
    if (!table)
        return -1;
    // Without an image the button still gets the table's nominal size: 256 + 4 makes 260 each way,
    // and the layout beside it holds.
    const TPoint2D shown = table_image ? table_image->size : ColorTableSize;
    table->SizeByHand(shown + TPoint2D(4, 4));
    if (table_image && table->im_default)
        table->im_default->Assign(*table_image);
    table->abilities.Clear(EControlAbility::CanClick);

    auto* label = PlaceChild<CLabel>(this, {.pos = {480, 230}});
    value_label = label;
    if (!label)
        return -1;
    label->caption.text = "Color Value";
    auto* spin = PlaceChild<CSpinEdit64>(this, {.pos = {480, 256}});
    value_spin = spin;
    if (!spin)
        return -1;
    spin->SizeByHand({100, spin->size.y});
    spin->Bind<EV_VALUE_CHANGED, &CColorSelectDialog::OnSliderValueChanged>(this, "OnSliderValueChanged");
    return 0;
}

// While `SetColor` writes the parts, a change that one of them reports finds `Passing` set and is
// dropped; otherwise one edit could set off a chain of further ones. A changed row already holds
// its new value here, so `GetColor` includes it.
void CColorSelectDialog::OnSliderValueChanged(CBaseControl* sender)
{
    const TReEntryGuard guard(dialog_flags, Passing);
    if (!guard.Entered())
        return;
    const CSpinEdit64* spin = value_spin;
    // The test of `sender` keeps a null sender from matching a number control that is gone. The
    // cast keeps the low 32 bits: 4294967551 becomes 255.
    if (sender && sender == spin)
        SetColor(static_cast<TColor32>(spin->GetValue()));
    else if (sender && (sender == row_alpha.Get() || sender == row_red.Get() || sender == row_green.Get() ||
                        sender == row_blue.Get()))
        SetColor(GetColor());
}

/// The channels are combined without masking: a row above 255 spills into the channel above it.
TColor32 CColorSelectDialog::GetColor() const
{
    const auto channel = [](const TWeakRef<CColorValueSetup>& row, int shift) {
        return static_cast<TColor32>(ValueOf(row)) << shift;
    };
    // Alpha 255, red 18, green 52 and blue 86 make 0xFF123456. A red of 256 would set the lowest
    // bit of alpha instead.
    return channel(row_alpha, 24) | channel(row_red, 16) | channel(row_green, 8) | channel(row_blue, 0);
}

void CColorSelectDialog::SetColor(TColor32 color)
{
    SetValueOf(row_alpha, AlphaOf(color));
    SetValueOf(row_red, RedOf(color));
    SetValueOf(row_green, GreenOf(color));
    SetValueOf(row_blue, BlueOf(color));
    // Widened as an unsigned value, so an opaque black reads 4278190080 and not a negative number.
    if (CSpinEdit64* spin = value_spin)
        spin->SetValue(int64_t{color});
    if (CBaseControl* swatch = preview_opaque)
        swatch->window_color = WithAlpha(color, 0xFF);
    if (CBaseControl* swatch = preview_alpha)
        swatch->window_color = color;
}

// Only this method changes what Reset returns to; `SetColor` alone leaves it as it was.
void CColorSelectDialog::Present(TColor32 color)
{
    m_PresentedColor = color;
    SetColor(color);
}

// The event goes out before the form closes, so the handler can still read the rows. The handler
// may also destroy the form, and then `CloseWindow` must not be called on it.
THandlerResult CColorSelectDialog::BtOkClick(CMouseEvent*)
{
    const TControlWatch self(this);
    Raise(*this, EV_VALUE_CHANGED, static_cast<CBaseControl*>(this));
    if (!self.Lost())
        CloseWindow();
    return THandlerResult::Handled;
}

// Raises nothing, so the opener's handler does not hear of the edits; the rows keep them until the
// next `Present`.
THandlerResult CColorSelectDialog::BtCancelClick(CMouseEvent*)
{
    CloseWindow();
    return THandlerResult::Handled;
}

THandlerResult CColorSelectDialog::BtResetClick(CMouseEvent*)
{
    // Changes only what is shown: the form stays open and the opener learns nothing until Ok.
    SetColor(m_PresentedColor);
    return THandlerResult::Handled;
}
