// The scroll bar's construction, registration, arrows and thumb, and its kind.

#include "Tulle/Controls/ScrollBar.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"

namespace
{

/// How a bar of one kind lies: where its arrows go, their pictures and the thumb's, and its first size.
struct TKindLook
{
    TAlign lessAlign;
    TAlign moreAlign;
    const char* lessImage;
    const char* moreImage;
    const char* thumbImage;
    TPoint2D size;
    TPoint2D thumbImageSize;
};

// The constructor takes its first size from here and InitInstance its first arrow pictures, so a
// new bar starts out horizontal.
constexpr TKindLook HorzLook{TAlign::Left,
                             TAlign::Right,
                             "textures/GUI/ed_im_scroll_left",
                             "textures/GUI/ed_im_scroll_right",
                             "textures/GUI/im_scroll_scroller_horz",
                             {200, 16},
                             {32, 16}};
constexpr TKindLook VertLook{TAlign::Top,
                             TAlign::Bottom,
                             "textures/GUI/ed_im_scroll_up",
                             "textures/GUI/ed_im_scroll_down",
                             "textures/GUI/im_scroll_scroller_vert",
                             {16, 200},
                             {16, 32}};

constexpr TPoint2D ArrowSize{16, 16};
/// The thumb keeps the alpha of its colour and takes this grey.
constexpr TColor32 ThumbGrey = 0x909090;

/// The button's default picture, when it has one.
CImage* Picture(CImageButton* button)
{
    return button ? button->im_default.get() : nullptr;
}

void LoadPicture(CImageButton* button, const char* name)
{
    if (CImage* picture = Picture(button))
        picture->LoadFromFile(name);
}

/// An arrow: its picture fills it, it takes clicks only, and the bar hears of its press, click and release.
CImageButton* MakeArrow(CScrollBar& bar, const char* image)
{
    auto* arrow = CreateChild<CImageButton>(&bar);
    if (!arrow)
        return nullptr;
    LoadPicture(arrow, image);
    if (CImage* picture = Picture(arrow))
        picture->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    arrow->abilities.Set(EControlAbility::ClicksOnly);
    // Both arrows share these three handlers on the bar, which tell less from more by the event's
    // sender.
    arrow->Bind<EV_THIS_CONTROL_MOUSE_DOWN, &CScrollBar::HandleMoreLessMouseDown>(&bar);
    arrow->Bind<EV_THIS_CONTROL_MOUSE_UP, &CScrollBar::HandleMoreLessMouseUp>(&bar);
    arrow->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CScrollBar::HandleMoreLessMouseClick>(&bar);
    return arrow;
}

} // namespace

void CScrollBar::Register()
{
    // Of these properties kind alone names a setter: a new kind needs the arrows, pictures and
    // sizes changed with it, which writing the field would not do.
    RegisterClass<CScrollBar>(Palette::Additional, ClassFlag::Control)
        .Property<&Self::less>("less")
        .Property<&Self::scroller>("scroller")
        .Property<&Self::more>("more")
        .Property<&Self::min>("min")
        .Property<&Self::max>("max")
        .Property<&Self::value>("value")
        .Property<&Self::kind, &Self::SetScrollBarType>("kind")
        .Event<EV_VALUE_CHANGED>("OnValueChanged")
        .Handler<EV_SOME_CONTROL_MOUSE_WHEEL, &Self::MouseWheelBroadCastHandler>();
    // SetScrollBarType looks its text up among these names. It accepts "other" and returns 0, but
    // SetKind then ignores that kind.
    RegisterEnum<TScrollBarKind>(
        {{"horz", TScrollBarKind::Horz}, {"vert", TScrollBarKind::Vert}, {"other", TScrollBarKind::Other}});
}

CScrollBar::CScrollBar()
{
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});
    size = HorzLook.size;
    abilities.Set({EControlAbility::StaticTop, EControlAbility::StaticLeft});
}

int CScrollBar::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    less = MakeArrow(*this, HorzLook.lessImage);
    if (!less)
        return -1;
    more = MakeArrow(*this, HorzLook.moreImage);
    if (!more)
        return -1;
    scroller = CreateThumb();
    if (!scroller)
        return -1;
    // The kind is still Other here, so SetKind does not return early. It comes last because it
    // aligns the arrows and loads the pictures of the children made above.
    SetKind(TScrollBarKind::Horz);
    return 0;
}

void CScrollBar::SetKind(TScrollBarKind newKind)
{
    if (newKind == kind || (newKind != TScrollBarKind::Horz && newKind != TScrollBarKind::Vert))
        return;
    kind = newKind;
    // The arrows leave their old edges and return to 16 by 16 before the bar changes shape. They
    // are aligned to the new ends only once the bar has its new size.
    for (CImageButton* arrow : {less.Get(), more.Get()})
    {
        if (arrow)
        {
            arrow->SetWindowAlign(TAlign::None);
            arrow->SetWindowSize(ArrowSize);
        }
    }

    const TKindLook& look = kind == TScrollBarKind::Vert ? VertLook : HorzLook;
    // The bar takes the kind's first size, whatever length it had: one of 300 by 16 that turns
    // vertical is placed as 16 by 200.
    PlaceByHand(pos, look.size);
    if (less)
        less->SetWindowAlign(look.lessAlign);
    if (more)
        more->SetWindowAlign(look.moreAlign);
    LoadPicture(less, look.lessImage);
    LoadPicture(more, look.moreImage);
    LoadPicture(scroller, look.thumbImage);
    if (CImage* picture = Picture(scroller))
        picture->size = look.thumbImageSize;
    // The thumb is placed last, when the bar's size and the arrows' alignment are those of the new
    // kind.
    UpdateScrollBarPosSize();
}

CScrollButton* CScrollBar::CreateThumb()
{
    auto* thumb = CreateChild<CScrollButton>(this);
    if (!thumb)
        return nullptr;
    // The top byte is kept and the rest replaced: 0x80FFFFFF becomes 0x80909090.
    thumb->window_color = (thumb->window_color & 0xFF000000) | ThumbGrey;
    if (CImage* picture = Picture(thumb))
        picture->align = {.horz = TAlign::Center, .vert = TAlign::Center};
    // The thumb's moves go to the bar, which turns them into a value. ScrollButtonMouseMove
    // ignores those made while the thumb is not pressed.
    thumb->Bind<EV_THIS_CONTROL_MOUSE_MOVE, &CScrollBar::ScrollButtonMouseMove>(this);
    return thumb;
}

int CScrollBar::SetScrollBarType(const char* text)
{
    if (!text || !g_pTypesList)
        return -1;
    // A missing type and a type that is not an enum both give null from the cast, and then no
    // member is looked up, so each ends in -1 with the kind unchanged.
    const auto* type = dynamic_cast<const CEnumVariableType*>(g_pTypesList->FindVariableType(TypeName<TScrollBarKind>));
    const CEnumVariableTypeEnumRecord* member = type ? type->m_Members.FindItem(text) : nullptr;
    if (!member)
        return -1;
    SetKind(static_cast<TScrollBarKind>(member->m_nValue));
    return 0;
}

bool CScrollBar::IsCommonWindow(const CBaseControl* child) const
{
    // The null test matters: without it a null child would match a thumb that does not exist.
    return child && child == scroller.Get();
}

// The result is a pair of edges rather than a place: x is the low end and y the high end. A
// rectangle from 0 to 200 across and 0 to 16 down gives (0, 200) for a horizontal bar and (0, 16)
// for a vertical one.
TPoint2D CScrollBar::ReturnAxe(const TRect2D& rect) const
{
    switch (kind)
    {
    case TScrollBarKind::Horz:
        return {rect.left, rect.right};
    case TScrollBarKind::Vert:
        return {rect.top, rect.bottom};
    default:
        return {};
    }
}

int CScrollBar::ReturnAxe(const TPoint2D& point) const
{
    switch (kind)
    {
    case TScrollBarKind::Horz:
        return point.x;
    case TScrollBarKind::Vert:
        return point.y;
    default:
        return 0;
    }
}
