#pragma once

#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/RendererWrapper/ImageInfo.h"

#include <memory>

class CButton;
class CImage;
class CSpinEdit;

/// The colour table in a pop-up, with the picked colour's channels, an opaque and a translucent swatch, Ok and Cancel.
/// Pressing or dragging the left button over the table picks the pixel under the pointer, which a cross marks; a
/// colour given from outside is marked where the table first holds it.
class CColorDialogPopUp : public CPopUpWindow
{
    REFLECTED_CLASS(CColorDialogPopUp, CPopUpWindow);

    /// Hidden until it opens, and not filled unless its colour is opaque.
    CColorDialogPopUp();

    /// Then the table, the bottom panel with its parts, and the table's pixels; -1 when a part cannot be made, or the
    /// loader's code when the pixels cannot be read.
    int InitInstance() override;
    /// The bound handler, then the pick; the bound handler's result.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override;
    /// The table over the client area, and the marker over it.
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    /// Shows `cur_color`'s channels, and marks the given colour where the table first holds it. Callers store the
    /// colour in `cur_color` first.
    virtual void UpdateColor(TColor32 color);
    /// The marker alone: at the first pixel of the colour, or out of sight.
    void CalcHelperPos(TColor32 color);
    /// Picks the table's pixel under a press or a drag of the left button alone.
    void HandleMouseMove(CMouseEvent* event);

    /// The table file read whole; nothing reads it after the pixels under the pointer.
    CImageInfo table_pixels;
    /// The marker's centre in the table's pixels; (-10, -10) is out of sight.
    TPoint2D marker_pos;
    std::unique_ptr<CImage> table_image;
    TWeakRef<CBaseControl> bottom_panel;
    /// The channels of `cur_color` in decimal; nothing reads them back.
    TWeakRef<CSpinEdit> spin_r;
    TWeakRef<CSpinEdit> spin_g;
    TWeakRef<CSpinEdit> spin_b;
    TWeakRef<CSpinEdit> spin_a;
    TWeakRef<CButton> bt_ok;
    TWeakRef<CButton> bt_cancel;
    /// `cur_color` opaque, and with its own alpha; each drawing paints them.
    TWeakRef<CBaseControl> preview_opaque;
    TWeakRef<CBaseControl> preview_alpha;
    TColor32 cur_color = 0;

private:
    void DrawMarker(CRendererWrapper& wrapper) const;
};
