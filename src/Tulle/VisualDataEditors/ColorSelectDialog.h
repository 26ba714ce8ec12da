#pragma once

#include "Tulle/Forms/BaseForm.h"
#include "Tulle/RendererWrapper/ImageInfo.h"

#include <cstdint>
#include <memory>

class CButton;
class CColorValueSetup;
class CImage;
class CImageButton;
class CLabel;
class CSpinEdit64;

/// A form that composes a colour channel by channel: red, green, blue and alpha rows, the whole colour as a number,
/// an opaque and a translucent swatch, and the colour table beside them. The hue, saturation and value rows are laid
/// out like the others and take no part. Its opener gives it a colour with `Present`; Ok tells the handler bound for
/// `EV_VALUE_CHANGED` on the form and closes it, Cancel closes it, Reset shows the colour it was given again.
class CColorSelectDialog : public CBaseForm
{
    REFLECTED_CLASS(CColorSelectDialog, CBaseForm);

    /// Then the table, the rows, the buttons, the swatches and the number, 640 by 340 and not sizeable; -1 when a part
    /// cannot be made, or the loader's code when the table's pixels cannot be read.
    int InitInstance() override;

    /// Bound on the rows and the number: a channel's row recomposes the colour, the number is taken whole.
    void OnSliderValueChanged(CBaseControl* sender);
    /// Shows the colour in the rows, the number and the swatches, telling nothing.
    void SetColor(TColor32 color);
    /// The colour that the rows make.
    [[nodiscard]] TColor32 GetColor() const;
    /// Shows the colour and keeps it for Reset.
    void Present(TColor32 color);

    /// Bound on the buttons; `Handled`.
    THandlerResult BtOkClick(CMouseEvent* event);
    THandlerResult BtCancelClick(CMouseEvent* event);
    THandlerResult BtResetClick(CMouseEvent* event);

    CImageInfo table_pixels;
    std::unique_ptr<CImage> table_image;
    TWeakRef<CColorValueSetup> row_red;
    TWeakRef<CColorValueSetup> row_green;
    TWeakRef<CColorValueSetup> row_blue;
    TWeakRef<CColorValueSetup> row_alpha;
    TWeakRef<CColorValueSetup> row_hue;
    TWeakRef<CColorValueSetup> row_sat;
    TWeakRef<CColorValueSetup> row_value;
    TWeakRef<CButton> bt_ok;
    TWeakRef<CButton> bt_cancel;
    TWeakRef<CButton> bt_reset;
    TWeakRef<CBaseControl> preview_opaque;
    TWeakRef<CBaseControl> preview_alpha;
    TWeakRef<CLabel> value_label;
    /// The colour as an unsigned decimal number.
    TWeakRef<CSpinEdit64> value_spin;
    /// Shows the table; takes no clicks.
    TWeakRef<CImageButton> table_button;
    uint32_t dialog_flags = 0;     ///< `Passing` while a change is passed on.
    TColor32 m_PresentedColor = 0; ///< What Reset shows.
};
