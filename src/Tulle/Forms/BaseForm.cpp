/*
 * Gives a form its window behaviour: icon, caption buttons, system menu and main menu, and the
 * minimized, maximized and normal states. InitInstance builds these parts once the base control is
 * ready. Clicks on a caption button or a system menu item both become a command code, which
 * RunCommand turns into a call of the matching handler. The state handlers share window_state,
 * saved_pos and saved_size, which NormalizeHandler uses to put the form back. Calls that may
 * destroy the form are followed by a check of a TControlWatch before its members are used again.
 */
#include "Tulle/Forms/BaseForm.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Forms/FormCommand.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/Forms/SystemButtonsList.h"
#include "Tulle/Forms/SystemMenu.h"
#include "Tulle/Forms/SystemMenuButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Color.h"

#include <algorithm>

namespace
{

constexpr const char* IconImage = "textures/GUI/fm_im_menu";

struct TCaptionButton
{
    TSystemButtonID id;
    TImageListImageID image;
    FormCommand::ECode command;
    // Agrees with what ShowStateButtons gives for a normal window: Minimize and Maximize shown,
    // Normalize hidden. Help is not touched there, so changes of state leave it hidden.
    bool shownAtStart;
};

/// In the order of adding: the row shows them from the left, the last rightmost.
constexpr TCaptionButton CaptionButtons[] = {
    {TSystemButtonID::Help, SysButtonHelpImage, FormCommand::Help, false},
    {TSystemButtonID::Minimize, SysButtonMinimizeImage, FormCommand::Minimize, true},
    {TSystemButtonID::Normalize, SysButtonNormalizeImage, FormCommand::Normalize, false},
    {TSystemButtonID::Maximize, SysButtonMaximizeImage, FormCommand::Maximize, true},
    {TSystemButtonID::Close, SysButtonCloseImage, FormCommand::Close, true},
};

bool MakeIconButton(CBaseForm& form)
{
    auto* icon = CreateChild<CSystemMenuButton>(&form);
    if (!icon)
        return false;
    icon->ChangeDrawFlags(EControlDraw::IncludeHeaderArea);
    if (icon->im_default)
    {
        icon->im_default->LoadFromFile(IconImage);
        icon->im_default->align = FillingAlign;
    }
    // The icon belongs to the caption: it takes no focus, and the form editor may neither move nor
    // size it.
    icon->abilities.Set({EControlAbility::NoAcceptFocus, EControlAbility::StaticTop, EControlAbility::StaticLeft});
    icon->design_mode_flags.Clear(MoveAndSize);
    form.icon_button = icon;
    return true;
}

bool MakeCaptionButtons(CBaseForm& form)
{
    // The form holds the list before it is filled, so a button that fails leaves the list with the
    // form and just makes InitInstance fail.
    form.sys_buttons = MakeUnique<CSystemButtonsList>(EMemoryTag::Toolkit, &form);
    for (const auto& [id, image, command, shownAtStart] : CaptionButtons)
    {
        if (!form.sys_buttons->AddButton(id, image, command))
            return false;
        if (!shownAtStart)
            form.sys_buttons->ShowButton(id, false);
    }
    return true;
}

bool MakeSystemMenu(CBaseForm& form)
{
    auto* menu = CreateChild<CSystemMenu>(&form);
    if (!menu)
        return false;
    menu->owner_form = &form;
    // Sets every alpha bit, so the menu's background is opaque whatever its default colour.
    menu->window_color |= ColorAlphaMask;
    // RunCommand does nothing for these two, so the user is not offered them.
    SetHidden({menu->mi_move, menu->mi_resize});
    form.sys_menu = menu;
    return true;
}

bool MakeMainMenu(CBaseForm& form)
{
    auto* menu = CreateChild<CMenu>(&form);
    if (!menu)
        return false;
    // The form paints this menu itself, at the end of DrawToSurface.
    menu->draw_flags.Set(EControlDraw::DrawApart);
    form.main_menu = menu;
    return true;
}

/// Each state shows the buttons of the two others.
void ShowStateButtons(CSystemButtonsList* buttons, EWindowState state)
{
    if (!buttons)
        return;
    buttons->ShowButton(TSystemButtonID::Minimize, state != EWindowState::Minimized);
    buttons->ShowButton(TSystemButtonID::Maximize, state != EWindowState::Maximized);
    buttons->ShowButton(TSystemButtonID::Normalize, state != EWindowState::Normal);
}

/// An aligned form keeps its place, and a modal one its size.
bool MayMinimizeOrMaximize(const CBaseForm& form)
{
    return form.align == TAlign::None && !form.state_flags.Has(EControlState::Modal);
}

// Only a normal window's geometry is worth going back to. A 600 by 400 form that is minimized and
// then maximized saves once, at the first step, so normalizing it gives 600 by 400 again and not
// the height of its caption. Callers must save before they resize the form or change window_state.
void SaveGeometryWhenNormal(CBaseForm& form)
{
    if (form.window_state != EWindowState::Normal)
        return;
    form.saved_size = form.size;
    form.saved_pos = form.pos;
}

/// What a maximized form fills, in the parent's client coordinates: its client area less the strips of its aligned
/// children. Other unaligned children, the form itself among them, do not widen it.
TRect2D MaximizedArea(CBaseControl& parent)
{
    TRect2D area;
    parent.GetWindowClientRect(area, EClientRect::IgnoreFreeChilds);
    return area.MoveBack(ClientOrigin(parent));
}

void EnableItem(CMenuItem* item, bool enable)
{
    if (item)
        item->state_flags.Set(EControlState::Disabled, !enable);
}

/// An identity of no caption button runs nothing, as help does.
FormCommand::ECode CommandOf(TSystemButtonID id)
{
    const auto* button = std::ranges::find(CaptionButtons, id, &TCaptionButton::id);
    return button == std::end(CaptionButtons) ? FormCommand::Help : button->command;
}

/// Help, Move and Resize have nothing of the form's own.
void RunCommand(CBaseForm& form, int command)
{
    // Closing may free the form, so nothing here or in the callers may use it after the handler
    // returns.
    switch (command)
    {
    case FormCommand::Close:
        form.CloseWindow();
        break;
    case FormCommand::Minimize:
        form.MinimizeHandler();
        break;
    case FormCommand::Maximize:
        form.MaximizeHandler();
        break;
    case FormCommand::Normalize:
        form.NormalizeHandler();
        break;
    default:
        break;
    }
}

} // namespace

void CBaseForm::Register()
{
    RegisterEnum<TBaseFormCloseAction>({{"hide", TBaseFormCloseAction::Hide}, {"free", TBaseFormCloseAction::Free}});
    RegisterClass<CBaseForm>(Palette::Forms, ClassFlag::Control)
        .Property<&Self::icon_button>("icon_button")
        .Property<&Self::sys_menu>("sys_menu")
        .Property<&Self::main_menu>("main_menu")
        .Property<&Self::close_action>("close_action");
}

CBaseForm::CBaseForm()
{
    size = {600, 400};
    size_limits.min = {120, 24};
    border_draw_flags = BorderFlag::Raised;
    abilities.Set({EControlAbility::HorMove, EControlAbility::VertMove, EControlAbility::HorzSize,
                   EControlAbility::VertSize, EControlAbility::OrderChange});
    // A form places its menu, and the tools built on forms draw into the world, as they paint.
    PaintEvenClippedAway();
}

CBaseForm::~CBaseForm()
{
    // The list goes away with the form, so each button still in it must first drop its pointer
    // back to the list.
    if (!sys_buttons)
        return;
    for (CSystemButton* button : *sys_buttons)
    {
        if (button)
            button->buttons_list = nullptr;
    }
}

int CBaseForm::InitInstance()
{
    if (const int result = CScrolledControl::InitInstance())
        return result;
    // Stops at the first part that cannot be made. The parts made before it stay with the form,
    // and the caller learns of the failure from the -1.
    if (!MakeIconButton(*this) || !MakeCaptionButtons(*this) || !MakeSystemMenu(*this) || !MakeMainMenu(*this))
        return -1;
    return 0;
}

void CBaseForm::ShowModal(CBaseForm* owner)
{
    if (CDeskTop* deskTop = DeskTopOf(*this))
        deskTop->ShowWindowModal(this, owner);
}

void CBaseForm::DeskTopCenter()
{
    const CDeskTop* const deskTop = DeskTopOf(*this);
    if (!deskTop)
        return;
    TPoint2D place = CentredOn(*deskTop, size);
    // A form taller than the room would show its caption under the menu bar or above the screen, where it could be
    // neither pulled nor closed: it comes down until the caption shows, and reaches past the bottom instead.
    if (parent == deskTop)
    {
        // The distance from pos.y to where the form's top really appears in the desk top. If the
        // highest allowed top is 24 and this is 4, a centred y of -30 becomes 20, and the form
        // shows at 24. A form with another parent is just centred.
        const int seen = PlaceInParent(*this).y - pos.y;
        place.y = std::max(place.y, deskTop->HighestWindowTop() - seen);
    }
    PlaceByHand(place, size);
}

void CBaseForm::NormalizeHandler()
{
    // Unlike the other two handlers this one does not ask whether the form is modal, so a form
    // that became modal while maximized can still be restored.
    if (align != TAlign::None || window_state == EWindowState::Normal)
        return;
    ShowStateButtons(sys_buttons.get(), EWindowState::Normal);
    window_state = EWindowState::Normal;
    PlaceByHand(saved_pos, saved_size);
}

void CBaseForm::MinimizeHandler()
{
    if (!MayMinimizeOrMaximize(*this) || window_state == EWindowState::Minimized)
        return;
    ShowStateButtons(sys_buttons.get(), EWindowState::Minimized);
    SaveGeometryWhenNormal(*this);

    // Leaves just the caption, with the border above and below it if one is drawn: a header of 20
    // and a border of 2 give 24. The width stays as it was, so a form minimized while maximized
    // keeps the maximized width.
    const int height = draw_flags.Has(EControlDraw::Border) ? header_height + 2 * border_size : header_height;
    SetWindowSize({size.x, height});
    window_state = EWindowState::Minimized;
}

void CBaseForm::MaximizeHandler()
{
    if (!MayMinimizeOrMaximize(*this) || window_state == EWindowState::Maximized || !parent)
        return;
    ShowStateButtons(sys_buttons.get(), EWindowState::Maximized);
    SaveGeometryWhenNormal(*this);

    // Measured on each call and not followed afterwards: a parent that changes size later does not
    // resize the form from here.
    const TRect2D area = MaximizedArea(*parent);
    PlaceByHand(area.TopLeft(), area.Size());
    window_state = EWindowState::Maximized;
}

THandlerResult CBaseForm::HandleSysMenuMouseClick(CMouseEvent*)
{
    if (!sys_menu)
        return THandlerResult::Handled;
    if (!sys_menu->state_flags.Has(EControlState::Hidden))
    {
        sys_menu->ClosePopUp();
        return THandlerResult::Handled;
    }

    // Preparing the menu is a member function of its own that may run other code, so the form, its
    // icon and the menu are all checked again before the menu opens.
    const TControlWatch self(this);
    HandleSysMenuPopUp();
    if (self.Lost() || !icon_button || !sys_menu)
        return THandlerResult::Handled;
    TPoint2D underIcon{0, icon_button->size.y};
    // Starts as the icon's lower left corner in its own coordinates and becomes a screen position,
    // so the menu drops down right below the icon.
    icon_button->ClientToScreen(underIcon);
    sys_menu->PopUp(underIcon, nullptr);
    return THandlerResult::Handled;
}

int CBaseForm::CloseHandler()
{
    // The desk top is told while the form is still whole, and may destroy it in answer. In that
    // case the close is already done and counts as a success.
    const TControlWatch self(this);
    if (CDeskTop* deskTop = DeskTopOf(*this))
        deskTop->FormClosing(this);
    if (self.Lost())
        return 0;

    switch (close_action)
    {
    case TBaseFormCloseAction::Hide:
        SetVisible(false);
        return 0;
    case TBaseFormCloseAction::Free:
        if (g_pGUIManager)
            g_pGUIManager->DestroyControl(this);
        return 0;
    }
    // Reached only when close_action holds neither of the two values; the form then stays open.
    return -1;
}

void CBaseForm::HandleSysMenuPopUp()
{
    CSystemMenu* menu = sys_menu;
    if (!menu)
        return;
    // Run each time before the menu opens, so the items follow the present state: the one for the
    // state the form is already in is disabled. The last item is named after what CloseHandler
    // will do, so a change of close_action shows the next time the menu opens.
    EnableItem(menu->mi_normalize, window_state != EWindowState::Normal);
    EnableItem(menu->mi_minimize, window_state != EWindowState::Minimized);
    EnableItem(menu->mi_maximize, window_state != EWindowState::Maximized);
    if (CMenuItem* close = menu->mi_close)
    {
        if (close_action == TBaseFormCloseAction::Free)
            close->caption.text = "Close";
        else if (close_action == TBaseFormCloseAction::Hide)
            close->caption.text = "Hide";
    }
}

void CBaseForm::SystemMenuMenuItemClick(CMenuItem* item)
{
    if (item)
        RunCommand(*this, item->event_code);
}

void CBaseForm::HandleSystemButtonMouseClick(CSystemButton* button)
{
    if (button)
        RunCommand(*this, CommandOf(button->button_id));
}

void CBaseForm::CloseWindow()
{
    CloseHandler();
}

void CBaseForm::MainMenuMenuItemClick(CMouseEvent*) {}

THandlerResult CBaseForm::AnyObjectOnDestroying(CBaseEvent* event)
{
    // Runs from the last index down, so that taking a button out does not shift those still to be
    // looked at. Without a list the index starts at -1 and the loop is skipped.
    for (int index = sys_buttons ? sys_buttons->Count() - 1 : -1; index >= 0; --index)
    {
        if (IsSender(event, sys_buttons->GetItem(index)))
            sys_buttons->DeleteItem(index, false);
    }
    CScrolledControl::AnyObjectOnDestroying(event);
    return THandlerResult::Handled;
}

THandlerResult CBaseForm::ThisControlMouseDown(CMouseEvent* event)
{
    // Clearing the menu's selection may run code that destroys the form, so the base class gets
    // the press only if the form is still there.
    const TControlWatch self(this);
    if (CMenu* menu = main_menu)
        menu->SelectItem(nullptr);
    if (self.Lost())
        return THandlerResult::Handled;
    return CScrolledControl::ThisControlMouseDown(event);
}

void CBaseForm::GetWindowClientRect(TRect2D& rect, TClientRectFlags flags)
{
    CScrolledControl::GetWindowClientRect(rect, flags);
    // Each shown part takes its room from the rectangle only if the flags ask for it. The menu
    // lowers the top by its height. The icon moves the left edge of the caption text past its own
    // right edge: at x 2 and 20 wide, by 22.
    if (CMenu* menu = main_menu; flags.Has(EClientRect::FormsOwn) && IsShown(menu))
        rect.top += menu->size.y;
    if (CSystemMenuButton* icon = icon_button; flags.Has(EClientRect::HeaderText) && IsShown(icon))
        rect.left += icon->pos.x + icon->size.x;
}

void CBaseForm::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    if (state_flags.Has(EControlState::Hidden))
        return;
    // Must come before any painting, because GetWindowClientRect leaves room for the menu only
    // while it is shown.
    if (CMenu* menu = main_menu)
        menu->AutoDetectVisibility();
    // The menu is drawn after the form's own painting, from the form's origin, which is kept until then.
    const TPaintingScope painting(*this);
    CScrolledControl::DrawToSurface(origin, clip, wrapper);

    CMenu* menu = main_menu;
    if (!IsShown(menu))
        return;
    TRect2D area;
    GetWindowClientRect(area, ClientRect::Client);
    const TPoint2D menuCorner = ScreenOrigin(*menu);
    // Cutting to the caller's clip keeps the menu from painting outside the part of the screen
    // being drawn.
    area.Normalize().Move(menuCorner).Limit(clip);
    menu->DrawToSurface(origin, area, wrapper);
}

void CBaseForm::DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    CScrolledControl::DrawWindowChildWindows(origin, clip, wrapper);
    // The buttons come after the children and so lie on top of them. They belong to the caption,
    // and without one they are not painted.
    if (!draw_flags.Has(EControlDraw::Header) || !sys_buttons)
        return;

    const TPoint2D formCorner = ScreenOrigin(*this);
    for (CSystemButton* button : *sys_buttons)
    {
        if (!IsShown(button))
            continue;
        TRect2D buttonClip;
        // The button's draw flags are read bit for bit as client rectangle flags, so a bit used in
        // both sets must mean the same in each. This is how a button can ask for a clip that takes
        // in the caption.
        GetWindowClientRect(buttonClip, TClientRectFlags::FromBits(button->draw_flags.ToBits()) | ClientRect::Client);
        buttonClip.Move(formCorner).Limit(clip);
        TPoint2D buttonOrigin;
        button->CalcScreenAndClientDifference(buttonOrigin, this);
        button->DrawToSurface(buttonOrigin, buttonClip, wrapper);
    }
}

void CBaseForm::Think()
{
    // The base class's turn may end with the form destroyed, so its members are used only after
    // the check.
    const TControlWatch self(this);
    CScrolledControl::Think();
    if (self.Lost())
        return;
    // Repeated on every call, so the buttons and the square icon follow a change of the form's
    // size or header height without being told of it.
    if (sys_buttons)
        sys_buttons->ReAlignButtons();
    if (CSystemMenuButton* icon = icon_button)
        icon->SetWindowSize({header_height, header_height});
}
