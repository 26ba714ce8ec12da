/*
 * Draws a box with one of three pictures and a caption, and steps its state on clicks. A click
 * goes through `NextState`, a call from code through `SetCheckState`; both store the state first
 * and then end in `ThisControlCheckStateChanged`, which raises the event. One static flag, shared
 * by all the boxes, keeps those reports from nesting.
 */
#include "Tulle/Controls/CheckBox.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/Color.h"

namespace
{

/// How far the caption stands from the picture.
constexpr int CaptionGap = 2;

/// Null for a state without a picture, or a picture that a script left out. A grayed box without a loaded picture of
/// its own shows the checked one.
const CImage* ShownImage(const CCheckBox& box)
{
    switch (box.check_box_state)
    {
    case TCheckBoxState::Unchecked:
        return box.im_unchecked.get();
    case TCheckBoxState::Checked:
        return box.im_checked.get();
    case TCheckBoxState::Grayed:
        return IsLoaded(box.im_grayed.get()) ? box.im_grayed.get() : box.im_checked.get();
    }
    return nullptr;
}

/// At the left edge, centred across the height, at its own size.
TRect2D PlaceImage(const CImage& image, const TRect2D& client)
{
    // A picture 16 high in a client area 20 high starts 2 below its top.
    return TRect2D::At({client.left, client.top + (client.Height() - image.size.y) / 2}, image.size);
}

TCheckBoxState NextState(const CCheckBox& box)
{
    const TCheckBoxState last =
        box.check_box_flags.Has(ECheckBoxFlag::AllowGrayed) ? TCheckBoxState::Grayed : TCheckBoxState::Checked;
    // The comparison also catches bytes beyond the named states, such as 7, so they lead back to
    // unchecked and the addition below stays within the three.
    if (box.check_box_state >= last)
        return TCheckBoxState::Unchecked;
    return static_cast<TCheckBoxState>(static_cast<uint8_t>(box.check_box_state) + 1);
}

} // namespace

void CCheckBox::Register()
{
    RegisterEnum<TCheckBoxState>({{"unchecked", TCheckBoxState::Unchecked},
                                  {"checked", TCheckBoxState::Checked},
                                  {"grayed", TCheckBoxState::Grayed}});
    RegisterSet<ECheckBoxFlag>({{"allow_grayed", ECheckBoxFlag::AllowGrayed}});
    RegisterClass<CCheckBox>(Palette::Standart, ClassFlag::Control)
        .Property<&Self::im_checked>("im_checked")
        .Property<&Self::im_unchecked>("im_unchecked")
        .Property<&Self::im_grayed>("im_grayed")
        .Property<&Self::check_box_flags>("check_box_flags")
        .Property<&Self::check_box_state>("check_box_state")
        .Event<EV_THIS_CONTROL_CHECK_STATE_CHANGED>("OnCheckChanged");
}

CCheckBox::CCheckBox()
{
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
    size = {190, 20};
    abilities.Clear(EControlAbility::AllowDblClick);
    abilities.Set({EControlAbility::UpDown, EControlAbility::UpNextClick});
    mouse_pointer = TMousePointerID::DefHand;
}

int CCheckBox::InitInstance()
{
    // A non-zero result of the base class is passed on, and no picture is created then.
    if (const int result = CBaseControl::InitInstance())
        return result;
    im_checked = CreateMarkImage("textures/GUI/chb_im_checked_1");
    im_unchecked = CreateMarkImage("textures/GUI/chb_im_unchecked_1");
    im_grayed = CreateMarkImage("textures/GUI/chb_im_grayed_3");
    return 0;
}

/// A grayed box clicked without `allow_grayed` becomes unchecked.
THandlerResult CCheckBox::ThisControlMouseClick(CMouseEvent* event)
{
    // What runs in the base class's click may take this box away, so `self` is asked before a
    // member is touched again.
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseClick(event);
    if (self.Lost() || !event || !IsOnlyButton(event->butons, EMouseButton::Left))
        return THandlerResult::Handled;

    check_box_state = NextState(*this);
    // The new state is already stored, so the handler reads it and not the old one.
    ThisControlCheckStateChanged();
    return THandlerResult::Handled;
}

THandlerResult CCheckBox::ThisControlReCreateImages(CBaseEvent* event)
{
    ReCreateImages(im_checked, im_unchecked, im_grayed);
    CBaseControl::ThisControlReCreateImages(event);
    return THandlerResult::Handled;
}

void CCheckBox::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    const std::optional<TRect2D> client = BeginContent(*this, clip, wrapper);
    if (!client)
        return;

    // Only a fully opaque colour is painted; with any transparency the box draws no background.
    if (AlphaOf(window_color) == 0xFF)
        wrapper->FillRect(*client, window_color);
    const CImage* image = ShownImage(*this);
    if (image)
        wrapper->DrawImage(image, PlaceImage(*image, *client), image->color, WholeImage);

    // With a picture 16 wide the caption starts at 18, without one at 2.
    TPoint2D shift{(image ? image->size.x : 0) + CaptionGap, 0};
    // The picture is already drawn, so a press moves the caption alone.
    if (abilities.Has(EControlAbility::CanClick) && state_flags.Has(EControlState::MousePressed))
        shift += PressedShift;
    wrapper->DrawTextRect(*client, shift, &ContentText(*this));

    // Comes last, to cover the picture and the caption, and spans the whole control, not just the
    // client area.
    if (state_flags.Has(EControlState::Disabled))
        wrapper->DisabledRect(TRect2D::At({}, m_rScreenRect.Size()));
}

void CCheckBox::SetCheckState(uint8_t state)
{
    const auto wanted = static_cast<TCheckBoxState>(state);
    // Setting the state it already has raises nothing. The byte is not checked against the names:
    // a 7 is stored and reported, and shows no picture.
    if (wanted == check_box_state)
        return;
    check_box_state = wanted;
    ThisControlCheckStateChanged();
}

void CCheckBox::ThisControlCheckStateChanged()
{
    // If the handler of one box sets the state of a second, the second stores it and returns here
    // without an event, so two boxes that set each other cannot loop.
    if (ms_bReporting)
        return;
    ms_bReporting = true;
    Raise(*this, EV_THIS_CONTROL_CHECK_STATE_CHANGED, this);
    // The flag is static, so clearing it touches no member of a box that its handler may have
    // destroyed.
    ms_bReporting = false;
}
