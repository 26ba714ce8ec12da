#include "Tulle/Dialogs/OpenImageDialog.h"

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"

namespace
{

constexpr int DialogWidening = 212;
constexpr int ColumnWidth = 200;
/// What no loader writes: the image's size while a picture loads.
constexpr TPoint2D UnknownSize{-1, -1};
/// Centred, and scaled both ways until the boxes say otherwise.
constexpr TStdAlign PreviewAlign{
    .horz = TAlign::Center, .vert = TAlign::Center, .flags = {EStdAlign::ScaleIfLarger, EStdAlign::ScaleIfSmaller}};

/// A part of the column without a header band.
CBaseControl* AddPanel(CBaseControl& parent, TAlign align)
{
    CBaseControl* panel = CreateChild<CBaseControl>(&parent);
    if (!panel)
        return nullptr;
    panel->AlignByHand(align);
    panel->draw_flags.Clear(EControlDraw::Header);
    return panel;
}

/// A checked box, whose changes the dialog hears.
CCheckBox* AddBox(COpenImageDialog& dialog, CBaseControl& strip, const char* caption, int y)
{
    auto* box = CreateChild<CCheckBox>(&strip);
    if (!box)
        return nullptr;
    box->caption.text = caption;
    box->MoveByHand({10, y});
    box->SetCheckState(1);
    box->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &COpenImageDialog::CheckStateChanged>(&dialog, "CheckStateChanged");
    return box;
}

bool IsChecked(const CCheckBox* box)
{
    return box && box->check_box_state == TCheckBoxState::Checked;
}

/// Clear stands two pixels right of Ok; the buttons that followed Ok move right to make room for it.
void PlaceClear(COpenImageDialog& dialog, CButton& clear)
{
    const CButton* ok = dialog.bt_ok;
    clear.MoveByHand({2 + (ok ? ok->pos.x + ok->size.x : 0), 0});
    for (CButton* after : {dialog.bt_cancel.Get(), dialog.bt_help.Get()})
    {
        if (after && after->pos.x >= clear.pos.x - 2)
            after->MoveByHand({after->pos.x + (clear.size.x + 2), after->pos.y});
    }
}

} // namespace

void COpenImageDialog::Register()
{
    RegisterClass<COpenImageDialog>(Palette::Dialogs, ClassFlag::Control)
        .Property<&Self::right_ctrl>("right_ctrl")
        .Property<&Self::preview>("preview")
        .Property<&Self::bt_clear>("bt_clear")
        .Property<&Self::info_ctrl>("info_ctrl")
        .Property<&Self::cb_scale>("")
        .Property<&Self::cb_descale>("");
}

int COpenImageDialog::InitInstance()
{
    if (const int result = COpenFileDialog::InitInstance())
        return result;
    SizeByHand({size.x + DialogWidening, size.y});

    CBaseControl* column = AddPanel(*this, TAlign::Right);
    right_ctrl = column;
    if (!column)
        return -1;
    column->draw_flags.Clear(EControlDraw::Border);
    column->SizeByHand({column->size.x + ColumnWidth, column->size.y});

    CBaseControl* info = AddPanel(*column, TAlign::Bottom);
    info_ctrl = info;
    auto* picture = CreateChild<CImageButton>(column);
    preview = picture;
    if (!info || !picture)
        return -1;
    picture->AlignByHand(TAlign::Client);
    picture->abilities.Clear(EControlAbility::CanClick);
    if (CImage* image = picture->im_default.get())
        image->align = PreviewAlign;

    if (CBaseControl* strip = ctrl_bottom)
    {
        auto* clear = CreateChild<CButton>(strip);
        bt_clear = clear;
        if (!clear)
            return -1;
        PlaceClear(*this, *clear);
        clear->caption.text = "Clear";
        clear->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &COpenImageDialog::HandleClearClick>(this, "HandleClearClick");
    }

    cb_scale = AddBox(*this, *info, "Scale", 2);
    cb_descale = AddBox(*this, *info, "DeScale", 20);
    if (!cb_scale || !cb_descale)
        return -1;
    AddToMask("*.bmp;*.tga;*.dds;*.jpg;*.shd", "Supported Images", true);
    return 0;
}

void COpenImageDialog::FileSelected(CBaseControl* pane)
{
    COpenFileDialog::FileSelected(pane);
    UpdateImage();
}

THandlerResult COpenImageDialog::HandleClearClick(CMouseEvent*)
{
    ExecuteDialogNotification(DialogResultClear);
    return THandlerResult::Handled;
}

/// The host's images keep their size when they load, and then the size of the picture is not known: the size text
/// is shown only when loading gave the image its size, also when that is the size the last picture had.
void COpenImageDialog::UpdateImage()
{
    CImageButton* picture = preview;
    CImage* image = picture ? picture->im_default.get() : nullptr;
    if (!image)
        return;
    image->Clear();
    CBaseControl* info = info_ctrl;
    if (image->ValidateFile(file_name.c_str()) != 0)
    {
        picture->caption.text = "Invalid Image";
        if (info)
            info->text.text = "";
        return;
    }

    picture->caption.text = "";
    const TPoint2D kept = image->size;
    image->size = UnknownSize;
    image->LoadFromFile(file_name.c_str());
    image->color = ColorWhite;
    const bool known = image->size != UnknownSize;
    if (!known)
        image->size = kept;
    if (info)
        info->text.text = known ? Va("Image %dx%d ", image->size.x, image->size.y) : "";
}

void COpenImageDialog::CheckStateChanged(CBaseControl*)
{
    CImageButton* picture = preview;
    CImage* image = picture ? picture->im_default.get() : nullptr;
    if (!image)
        return;
    image->align.flags.Set(EStdAlign::ScaleIfLarger, IsChecked(cb_descale));
    image->align.flags.Set(EStdAlign::ScaleIfSmaller, IsChecked(cb_scale));
}
