/*
 * These tests check the caption buttons of a form and the system menu that offers the same
 * commands. A form from MakeForm owns a button list, and the list places the buttons, finds them
 * by id and passes their clicks on to the form, which then changes its window state. The tests
 * read the outcome from positions, flags and window_state. Two things must be put back before a
 * test goes on or ends: the global GUI manager when it is moved away, and a button's list pointer
 * when it is aimed at a local list.
 */
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Forms/FormCommand.h"
#include "Tulle/Forms/SystemMenu.h"
#include "tests/Tulle/Forms/FormTest.h"

namespace
{

using enum TSystemButtonID;

using CaptionButtons = FormTest;

// A snapshot of one menu item. The defaulted comparison covers caption, code and hidden state
// together, so whole menus can be compared as vectors, order included.
struct TItem
{
    std::string caption;
    int code;
    bool hidden;

    friend bool operator==(const TItem&, const TItem&) = default;
};

// Returns the x positions in the order of the ids passed in, not in the order the list holds its
// buttons. The found button is dereferenced unchecked, so an id must be in the list.
std::vector<int> XOf(const CBaseForm& form, std::initializer_list<TSystemButtonID> ids)
{
    std::vector<int> xs;
    for (const TSystemButtonID id : ids)
        xs.push_back(form.sys_buttons->FindButtonByID(id)->pos.x);
    return xs;
}

TEST_F(CaptionButtons, ACaptionButtonShowsItsSharedPictureOverItsFaceInTheCaptionBand)
{
    CSystemButton* button = Button(*MakeForm(), Close);
    EXPECT_TRUE(button->draw_flags.Has(
        {EControlDraw::IncludeHeaderArea, EControlDraw::IncludeScrollbarsArea, EControlDraw::DrawApart}));
    EXPECT_TRUE(button->abilities.Has(
        {EControlAbility::NoAcceptFocus, EControlAbility::StaticTop, EControlAbility::StaticLeft}));
    // The shift leaves the top byte alone, so 0xFF102030 would pass as 0xFF; the lower 24 bits are
    // free to hold any colour.
    EXPECT_EQ(button->window_color >> 24, 0xFFu);
    EXPECT_TRUE(button->design_mode_flags.IsEmpty());
    ASSERT_TRUE(button->im_default);
    EXPECT_TRUE(button->im_default->Loaded());
    EXPECT_EQ(button->im_default->file_name.View(), "textures/GUI/sys_bt_close");
    EXPECT_EQ(button->im_default->align.horz, TAlign::Client);
    EXPECT_EQ(button->im_default->align.vert, TAlign::Client);
}

TEST_F(CaptionButtons, TheRowRunsFromTheInnerRightEdgeOrFromTheLeft)
{
    struct TCase
    {
        TAlign align;
        std::vector<int> closeMaximizeMinimize;
    };
    // Neighbours lie 18 apart. From the right the row runs 278, 278 - 18 = 260, 260 - 18 = 242;
    // from the left it counts up 0, 18, 36.
    for (const TCase& row :
         {TCase{TAlign::Right, {278, 260, 242}}, TCase{TAlign::Left, {0, 18, 36}}, TCase{TAlign::Center, {0, 0, 0}}})
    {
        SCOPED_TRACE(static_cast<int>(row.align));
        CBaseForm* form = MakeForm();
        // No ReAlignButtons call follows, so SetAlign has to move the buttons by itself.
        form->sys_buttons->SetAlign({.horz = row.align});
        EXPECT_EQ(XOf(*form, {Close, Maximize, Minimize}), row.closeMaximizeMinimize);
        g_pGUIManager->DestroyControl(form);
    }

    // Without a border the row starts at the form's very edge.
    CBaseForm* form = MakeForm();
    form->draw_flags.Clear(EControlDraw::Border);
    // Changing the flag on the form does not go through the list, so the row is laid out anew by
    // hand. Close moves from 278 to 282, the 4 that the border took.
    form->sys_buttons->ReAlignButtons();
    EXPECT_EQ(XOf(*form, {Close}), std::vector{282});
}

TEST_F(CaptionButtons, AButtonShownAgainTakesItsPlaceInTheRow)
{
    CBaseForm* form = MakeForm();
    form->sys_buttons->ShowButton(Help, true);
    form->sys_buttons->ReAlignButtons();
    EXPECT_EQ(XOf(*form, {Close, Maximize, Minimize, Help}), (std::vector{278, 260, 242, 224}));

    // Normalize stands between Maximize and Minimize, so it takes 242 and pushes Minimize on to
    // 224. Help, now hidden, is passed over by the layout and still has 224, the same x as
    // Minimize.
    form->sys_buttons->ShowButton(Help, false);
    form->sys_buttons->ShowButton(Normalize, true);
    form->sys_buttons->ReAlignButtons();
    EXPECT_EQ(XOf(*form, {Close, Maximize, Normalize, Minimize}), (std::vector{278, 260, 242, 224}));
    EXPECT_EQ(XOf(*form, {Help}), std::vector{224}) << "a hidden button keeps its last place";
}

TEST_F(CaptionButtons, TheButtonAddedLastWithAnIdIsTheOneFoundAndShown)
{
    CBaseForm* form = MakeForm();
    CSystemButtonsList& list = *form->sys_buttons;
    CSystemButton* first = list.FindButtonByID(Close);
    // The id is already taken by the form's own Close button. A duplicate is accepted and counted:
    // five buttons, hidden ones included, become six.
    CSystemButton* second = list.AddButton(Close, SysButtonHelpImage, 77);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->parent, form);
    EXPECT_EQ(second->event_code, 77);
    EXPECT_EQ(list.Count(), 6);

    EXPECT_EQ(list.FindButtonByID(Close), second);
    // ShowButton must pick the same button as FindButtonByID, so the older Close keeps its state.
    list.ShowButton(Close, false);
    EXPECT_TRUE(second->state_flags.Has(EControlState::Hidden));
    EXPECT_FALSE(first->state_flags.Has(EControlState::Hidden));

    EXPECT_EQ(list.FindButtonByID(Uncknown), nullptr);
    list.ShowButton(Uncknown, true); // Nothing to show.

    // The check in between is an EXPECT, which lets the test run on and put the manager back. An
    // ASSERT would return early and leave the global without it.
    auto manager = std::move(g_pGUIManager);
    EXPECT_EQ(list.AddButton(Help, SysButtonHelpImage, 0x39), nullptr);
    g_pGUIManager = std::move(manager);
    EXPECT_EQ(list.Count(), 6) << "nothing is added without the manager";
}

TEST_F(CaptionButtons, AButtonWithoutAListOrAListWithoutAFormKeepsItsClickToItself)
{
    CBaseForm* form = MakeForm();
    CSystemButton* maximize = Button(*form, Maximize);
    maximize->buttons_list = nullptr;
    EXPECT_EQ(Click(*maximize), THandlerResult::Handled);
    EXPECT_EQ(form->window_state, EWindowState::Normal);

    CSystemButtonsList formless(nullptr);
    maximize->buttons_list = &formless;
    EXPECT_EQ(Click(*maximize), THandlerResult::Handled);
    EXPECT_EQ(form->window_state, EWindowState::Normal);

    // Besides proving the normal path, this takes the address of the local list out of the button,
    // which may outlive it.
    maximize->buttons_list = form->sys_buttons.get();
    Click(*maximize);
    EXPECT_EQ(form->window_state, EWindowState::Maximized) << "the click reaches the form through its list";
}

TEST_F(CaptionButtons, OnlyAClickOnACaptionButtonReachesTheForm)
{
    CBaseForm* form = MakeForm();
    CSystemButtonsList& list = *form->sys_buttons;
    auto* plain = Make<CButton>(form);
    CMouseEvent click;
    click.event_code = EV_THIS_CONTROL_MOUSE_CLICK;

    // Three clicks that must change nothing: no event at all, an event whose sender has not been
    // set, and one sent by an ordinary button.
    list.HandleMouseClick(nullptr);
    list.HandleMouseClick(&click);
    click.sender = static_cast<CObjWithProps*>(plain);
    list.HandleMouseClick(&click);
    EXPECT_EQ(form->window_state, EWindowState::Normal);

    // The same event goes first to a list without a form and then to the form's list, so the
    // different outcome can come from the list alone.
    click.sender = static_cast<CObjWithProps*>(Button(*form, Maximize));
    CSystemButtonsList formless(nullptr);
    formless.HandleMouseClick(&click);
    EXPECT_EQ(form->window_state, EWindowState::Normal);
    list.HandleMouseClick(&click);
    EXPECT_EQ(form->window_state, EWindowState::Maximized);
}

TEST_F(CaptionButtons, TheSystemMenuOffersTheCommandsOfTheButtons)
{
    EXPECT_EQ(Make<CSystemMenu>(screen)->size.x, 100) << "until it lays out its items";
    CBaseForm* form = MakeForm();
    CSystemMenu& menu = *form->sys_menu;

    std::vector<TItem> items;
    for (const CBaseControl* child : *menu.GetChilds())
    {
        if (const auto* item = Cast<CMenuItem>(child))
            items.push_back(
                {item->caption.text.c_str(), item->event_code, item->state_flags.Has(EControlState::Hidden)});
    }
    EXPECT_EQ(items, (std::vector<TItem>{{"Normalize", 0x38, false},
                                         {"Move", 0x3A, true},
                                         {"Resize", 0x3B, true},
                                         {"Minimize", 0x36, false},
                                         {"Maximize", 0x37, false},
                                         {"", -1, false},
                                         {"Close", 0x35, false}}));
    EXPECT_TRUE(menu.mi_separator->menu_item_flags.Has(EMenuItemFlag::Divader));
    // Pairs each button with its menu entry, so that a code changed on one side and not on the
    // other is noticed.
    for (const auto& [id, item] :
         {std::pair(Close, menu.mi_close.Get()), std::pair(Minimize, menu.mi_minimize.Get()),
          std::pair(Maximize, menu.mi_maximize.Get()), std::pair(Normalize, menu.mi_normalize.Get())})
        EXPECT_EQ(Button(*form, id)->event_code, item->event_code);

    // The menu's own report answers a click on no item; once it belongs to a form, such a click is not handled.
    menu.Bind<EV_MENU_ITEM_CLICK, &CDoom::OnMouse>(&doom);
    CMouseEvent nowhere;
    nowhere.event_code = EV_MENU_ITEM_CLICK;
    EXPECT_EQ(menu.MenuItemClick(&nowhere), THandlerResult::NotHandled);
    menu.owner_form = nullptr;
    EXPECT_EQ(menu.MenuItemClick(&nowhere), THandlerResult::Handled);
    // The bound handler ran for both clicks, so owner_form alters the returned result and not
    // whether the report is sent.
    EXPECT_EQ(doom.calls, 2);
}

} // namespace
