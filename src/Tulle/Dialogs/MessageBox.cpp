#include "Tulle/Dialogs/MessageBox.h"

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/Forms/SystemButton.h"
#include "Tulle/Forms/SystemButtonsList.h"
#include "Tulle/Forms/SystemMenuButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace
{

/// What the box adds around its text: the margins, the button row and the last line.
constexpr TPoint2D TextMargins{60, 116};
/// The room at the bottom of the client area that the button row takes.
constexpr int ButtonRow = 42;
/// Before the box is sized, its text is no wider than the desk top less this.
constexpr int DeskTopMargin = 64;
constexpr int TabSpaces = 4;

// The button row: each button takes 20 pixels of room besides its width, the row 80 more; 10 lie between two buttons.
constexpr int ButtonHeight = 26;
constexpr int MaxButtonWidth = 120;
constexpr int MinButtonWidth = 8;
constexpr int RoomPerButton = 20;
constexpr int RowRoom = 80;
constexpr int ButtonGap = 10;

constexpr const char* AcknowledgeCaption = "Слушаюсь !";

/// A space of the font, scaled; nothing without a font.
TSize2Df SpaceSize(const CTulleFont& font)
{
    return font.GetFont() ? font.GetCharSize(' ') : TSize2Df();
}

/// Draws the text character by character with a pen from `start`, and gives the farthest point that the pen reached.
/// With a wrap limit, a line whose pen has gone farther than it from the line's start breaks before the next
/// character; an empty line never breaks.
TPoint2D LayOutText(CRendererWrapper& wrapper, const TTextInfo& info, TPoint2D start, std::optional<int> wrapLimit)
{
    const std::string_view text = info.text.View();
    const TSize2Df space = SpaceSize(info.font);
    TPoint2D pen = start;
    TPoint2D extent = start;
    int lineHeight = 0;
    const auto breakLine = [&] {
        pen.x = start.x;
        if (lineHeight == 0)
            lineHeight = ToInt(space.y);
        pen.y += lineHeight;
        lineHeight = 0;
    };

    for (size_t at = 0;;)
    {
        if (const int run = pen.x - start.x; wrapLimit && run > 0 && run > *wrapLimit)
        {
            breakLine();
            continue;
        }
        extent = {std::max(extent.x, pen.x), std::max(extent.y, pen.y)};
        if (at == text.size())
            return extent;

        const auto code = static_cast<unsigned char>(text[at++]);
        switch (code)
        {
        case '\r':
            if (at < text.size() && text[at] == '\n')
                ++at;
            breakLine();
            break;
        case '\n':
            breakLine();
            break;
        case Key::Tab:
            pen.x = ToInt(static_cast<float>(pen.x) + TabSpaces * space.x);
            break;
        default:
        {
            const TPoint2D drawn = wrapper.DrawChar(pen, code, &info.font);
            pen.x += drawn.x;
            lineHeight = std::max(lineHeight, drawn.y);
        }
        }
    }
}

/// The buttons that the box lays out: its own, neither the caption's nor the corner button of its scrolling.
bool IsRowButton(const CMessageBox& box, const CBaseControl* child)
{
    return Cast<CButton>(child) && !Cast<CSystemButton>(child) && child != box.icon_button.Get() &&
           !box.IsCommonWindow(child);
}

void LayOutButtons(CMessageBox& box)
{
    const CControlsList* children = box.GetChilds();
    if (!children)
        return;
    const auto count = static_cast<int>(
        std::ranges::count_if(*children, [&](const CBaseControl* child) { return IsRowButton(box, child); }));
    if (count == 0)
        return;

    const TPoint2D boxSize = box.size;
    const int width =
        std::max(std::min((boxSize.x - RoomPerButton * count - RowRoom) / count, MaxButtonWidth), MinButtonWidth);
    int y = boxSize.y - ButtonRow;
    if (box.draw_flags.Has(EControlDraw::Header))
        y -= box.header_height;
    int x = (boxSize.x - count * width - RoomPerButton * count - RowRoom) / 2;
    for (CBaseControl* child : *children)
    {
        if (!IsRowButton(box, child))
            continue;
        child->PlaceByHand({x, y}, {width, ButtonHeight});
        x += width + ButtonGap;
    }
}

} // namespace

void CMessageBox::Register()
{
    RegisterClass<CMessageBox>(Palette::Dialogs, ClassFlag::Control);
}

CMessageBox::CMessageBox()
{
    size = {480, 100};
    ChangeDrawFlags(EControlDraw::ScreenPositioned);
    text.align = {.horz = TAlign::Center, .vert = TAlign::Center};
    abilities.Set({EControlAbility::StaticTop, EControlAbility::StaticLeft, EControlAbility::StayOnTop,
                   EControlAbility::SystemControl});
    abilities.Clear({EControlAbility::HorzSize, EControlAbility::VertSize, EControlAbility::HorzScrollBar,
                     EControlAbility::VertScrollBar});
}

int CMessageBox::InitInstance()
{
    if (const int result = CBaseDialog::InitInstance())
        return result;
    if (sys_buttons)
    {
        sys_buttons->ShowButton(TSystemButtonID::Minimize, false);
        sys_buttons->ShowButton(TSystemButtonID::Maximize, false);
    }
    if (auto* button = CreateChild<CButton>(this))
    {
        button->caption.text = Str_WideCharToMBCS(Str_UTF8ToWideChar(AcknowledgeCaption));
        button->SizeByHand({button->size.x, ButtonHeight});
        button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CMessageBox::OnAcknowledge>(this, "OnAcknowledge");
    }
    return 0;
}

THandlerResult CMessageBox::ThisControlKeyPress(CKeyboardEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult bound = CBaseDialog::ThisControlKeyPress(event);
    if (self.Lost())
        return bound;
    return HandleKeyPress(event);
}

THandlerResult CMessageBox::HandleKeyPress(CKeyboardEvent* event)
{
    if (!event || (event->key != Key::Enter && event->key != Key::Escape))
        return THandlerResult::NotHandled;
    CloseWindow();
    return THandlerResult::Handled;
}

void CMessageBox::Think()
{
    CBaseDialog::Think();
    if (!sized && text_extent.x != 0)
    {
        sized = true;
        const TPoint2D extent = text_extent + TextMargins;
        const CBaseControl* deskTop = DeskTopOf(*this);
        PlaceByHand(deskTop ? CentredOn(*deskTop, extent) : pos, extent);
    }
    LayOutButtons(*this);
}

void CMessageBox::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    const std::optional<TRect2D> client = BeginContent(*this, clip, wrapper, EContentOrigin::Client);
    if (!client)
        return;
    wrapper->FillRect(*client, window_color);

    const TPoint2D start{(client->Width() - text_extent.x) / 2, (client->Height() - text_extent.y - ButtonRow) / 2};
    const CBaseControl* deskTop = DeskTopOf(*this);
    std::optional<int> wrapLimit;
    if (deskTop)
        wrapLimit = sized ? size.x - TextMargins.x : deskTop->size.x - DeskTopMargin;

    text_extent = LayOutText(*wrapper, text, start, wrapLimit);
    if (draw_flags.Has(EControlDraw::Header))
        text_extent.y += header_height;
    text_extent -= start;
    if (deskTop)
        text_extent.y = std::min(text_extent.y, deskTop->size.y - DeskTopMargin);
}

void CMessageBox::OnAcknowledge()
{
    CloseWindow();
}

int xMessageBox(CBaseForm* owner, const char* text, const char* caption, uint32_t)
{
    if (!owner)
        owner = g_pDeskTop;
    if (!owner)
        return -1;
    auto* box = CreateChild<CMessageBox>(owner);
    if (!box)
        return -1;

    if (caption)
        box->caption.text = caption;
    if (text)
        box->text.text = text;
    box->DeskTopCenter();
    box->BringToFront(nullptr);
    box->ShowModal(owner);
    return -1;
}
