#include "Tulle/VisualDataEditors/ColorDialogPopUp.h"

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/Image.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/VisualDataEditors/ColorTable.h"
#include "Tulle/VisualDataEditors/SpinEdit.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"

namespace
{

constexpr int PanelHeight = 48;
/// Where the marker stands when the colour is not in the table.
constexpr TPoint2D OutOfSight{-10, -10};
/// The second line of the panel: the swatches and the buttons.
constexpr int SecondLine = 20;
constexpr TPoint2D ButtonSize{50, 20};
constexpr TPoint2D SwatchSize{40, 20};

CBaseControl* AddSwatch(CBaseControl& panel, int x)
{
    CBaseControl* swatch = PlaceChild<CBaseControl>(&panel, {.pos = {x, SecondLine}, .size = SwatchSize});
    if (swatch)
        swatch->draw_flags.Clear(EControlDraw::Header);
    return swatch;
}

CButton* AddButton(CBaseControl& panel, int x, const char* caption)
{
    return PlaceChild<CButton>(&panel, {.pos = {x, SecondLine}, .size = ButtonSize, .caption = caption});
}

/// A channel's label and its spin edit, side by side on the first line from `x`.
CSpinEdit* AddChannel(CBaseControl& panel, int x, const char* name)
{
    if (!PlaceChild<CLabel>(&panel, {.pos = {x, 0}, .size = {16, 0}, .caption = name}))
        return nullptr;
    return PlaceChild<CSpinEdit>(&panel, {.pos = {x + 16, 0}, .size = {36, 0}});
}

void ShowByte(CSpinEdit* spin, int value)
{
    if (spin)
        spin->SetTextValue(Va("%d", value));
}

} // namespace

void CColorDialogPopUp::Register()
{
    RegisterClass<CColorDialogPopUp>(Palette::None, ClassFlag::Control);
}

CColorDialogPopUp::CColorDialogPopUp()
{
    draw_flags.Clear(EControlDraw::DoFillAlpha);
    ChangeState(EControlState::Hidden); // Until the editor opens it.
}

int CColorDialogPopUp::InitInstance()
{
    if (const int result = CPopUpWindow::InitInstance())
        return result;
    table_image = CreateColorTableImage();

    CBaseControl* panel = CreateChild<CBaseControl>(this);
    bottom_panel = panel;
    if (!panel)
        return -1;
    panel->AlignByHand(TAlign::Bottom);
    panel->SizeByHand({panel->size.x, PanelHeight});
    panel->draw_flags.Clear(EControlDraw::Header);
    panel->window_color = WithAlpha(panel->window_color, 0xFF);

    spin_r = AddChannel(*panel, 4, "R");
    spin_g = AddChannel(*panel, 66, "G");
    spin_b = AddChannel(*panel, 128, "B");
    spin_a = AddChannel(*panel, 190, "A");
    if (!spin_r || !spin_g || !spin_b || !spin_a)
        return -1;

    const TPoint2D table = table_image ? table_image->size : ColorTableSize;
    size = table + TPoint2D(2 * border_size, 2 * border_size + PanelHeight);
    bt_ok = AddButton(*panel, size.x - 64, "Ok");
    bt_cancel = AddButton(*panel, size.x - 118, "Cancel");
    if (!bt_ok || !bt_cancel)
        return -1;

    if (const int result = LoadColorTablePixels(table_pixels))
        return result;
    preview_opaque = AddSwatch(*panel, 4);
    preview_alpha = AddSwatch(*panel, SwatchSize.x + 8);
    return preview_opaque && preview_alpha ? 0 : -1;
}

THandlerResult CColorDialogPopUp::ThisControlMouseDown(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult result = CPopUpWindow::ThisControlMouseDown(event);
    if (!self.Lost())
        HandleMouseMove(event);
    return result;
}

THandlerResult CColorDialogPopUp::ThisControlMouseMove(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult result = CPopUpWindow::ThisControlMouseMove(event);
    if (!self.Lost())
        HandleMouseMove(event);
    return result;
}

/// The pointer's own coordinates count from the pop-up's outer corner, the table's pixels from inside the border: the
/// pick takes the pixel that lies under the pointer.
void CColorDialogPopUp::HandleMouseMove(CMouseEvent* event)
{
    if (!IsSender(event, this) || !table_image || !IsOnlyButton(event->butons, EMouseButton::Left))
        return;
    const TPoint2D pixel = event->coords - TPoint2D(border_size, border_size);
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= table_image->size.x || pixel.y >= table_image->size.y)
        return;
    cur_color = WithAlpha(table_pixels.GetPixel(pixel), 0xFF);
    UpdateColor(cur_color);
    // The colour may lie higher in the table too: the marker stays under the pointer.
    marker_pos = pixel;
}

void CColorDialogPopUp::UpdateColor(TColor32 color)
{
    ShowByte(spin_r, RedOf(cur_color));
    ShowByte(spin_g, GreenOf(cur_color));
    ShowByte(spin_b, BlueOf(cur_color));
    ShowByte(spin_a, AlphaOf(cur_color));
    CalcHelperPos(color);
}

void CColorDialogPopUp::CalcHelperPos(TColor32 color)
{
    marker_pos = FindColorInTable(table_pixels, color).value_or(OutOfSight);
}

void CColorDialogPopUp::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!draw_flags.Has(EControlDraw::WindowContent))
        return;
    if (CBaseControl* swatch = preview_alpha)
        swatch->window_color = cur_color;
    if (CBaseControl* swatch = preview_opaque)
        swatch->window_color = WithAlpha(cur_color, 0xFF);
    if (!wrapper)
        return;

    // Below the table lies the bottom panel, which the client rectangle leaves out.
    TRect2D table;
    GetWindowClientRect(table, EClientRect::IgnoreFreeChilds);
    if (!AimAt(*this, table, ClientOrigin(*this), clip, *wrapper) || !table_image)
        return;
    table.Normalize();
    FillContent(*this, *wrapper, table);
    wrapper->DrawImage(table_image.get(), table, table_image->color, WholeImage);
    DrawContentText(*this, *wrapper, table);
    if (state_flags.Has(EControlState::Selected))
        wrapper->InvertRect(table);
    DrawMarker(*wrapper);
}

/// A cross of four arms with the centre pixel left free, in the pulsing selection colour.
void CColorDialogPopUp::DrawMarker(CRendererWrapper& wrapper) const
{
    const TColor32 color = wrapper.GetSelectionColor();
    const auto line = [&](TPoint2D from, TPoint2D to) {
        wrapper.MoveTo(marker_pos + from);
        wrapper.LineTo(marker_pos + to, color, 1);
    };
    line({-6, 0}, {-1, 0});
    line({1, 0}, {7, 0});
    line({0, -6}, {0, -1});
    line({0, 1}, {0, 7});
}
