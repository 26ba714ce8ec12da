/*
 * Exercises forms with their caption buttons, system menu, menu bar and icon, mostly as children
 * of a 640 by 480 screen. A test makes a form, clicks a part or calls a handler, and then compares
 * window state, geometry, shown buttons or drawn sprites. Geometry changes within the command
 * itself, while the caption buttons are laid out by a think or draw pass, so tests run such a pass
 * before reading new button places. Controls that may be destroyed on the way are followed through
 * watches instead of their raw pointers.
 */
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Forms/EditorForm.h"
#include "Tulle/Forms/FormCommand.h"
#include "Tulle/Forms/MainForm.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/Forms/SystemMenu.h"
#include "Tulle/Forms/SystemMenuButton.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/Forms/FormTest.h"

namespace
{

using enum TSystemButtonID;

// Joins position and size so that one comparison covers both, and a failed check shows the whole
// rectangle.
struct TGeometry
{
    TPoint2D pos;
    TPoint2D size;

    friend bool operator==(const TGeometry&, const TGeometry&) = default;
};

TGeometry GeometryOf(const CBaseControl& control)
{
    return {control.pos, control.size};
}

// GoogleTest finds this by argument type and uses it in failure messages, for example "300 x 200
// at (100, 50)". It has to stay in the namespace of TGeometry to be found.
void PrintTo(const TGeometry& geometry, std::ostream* out)
{
    *out << Va("%d x %d at (%d, %d)", geometry.size.x, geometry.size.y, geometry.pos.x, geometry.pos.y);
}

using BaseForm = FormTest;

TEST_F(BaseForm, EachClassRegistersAsItsRowSays)
{
    struct TRow
    {
        const char* name;
        const char* parent;
        const char* page;
        std::vector<std::string_view> properties;
    };
    for (const TRow& row : {
             TRow{"CSystemButton", "CImageButton", nullptr, {}},
             TRow{"CSystemMenuButton", "CImageButton", nullptr, {}},
             TRow{"CSystemMenu", "CPopUpMenu", nullptr, {}},
             TRow{"CBaseForm",
                  "CScrolledControl",
                  "Forms",
                  {"icon_button CSystemMenuButton*", "sys_menu CSystemMenu*", "main_menu CMenu*",
                   "close_action TBaseFormCloseAction"}},
             TRow{"CMainForm", "CBaseForm", "Forms", {}},
             TRow{"CEditorForm", "CMainForm", "Forms", {}},
             TRow{"CBaseDialog", "CBaseForm", "Dialogs", {}},
             TRow{"CMessageBox", "CBaseDialog", "Dialogs", {}},
         })
    {
        SCOPED_TRACE(row.name);
        const CClassInfo* info = g_pTypesList->FindClassInfo(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetParent()->GetName(), row.parent);
        // EXPECT_STREQ takes two null pointers as equal, so a row with nullptr demands that the
        // class has no page.
        EXPECT_STREQ(info->m_pCategory, row.page);
        std::vector<std::string> properties;
        // Just the properties a class adds itself are listed, so an empty row means that it adds
        // none, not that it has none. Order counts in the comparison.
        for (const TPropertyInfoRec& record : info->GetOwnProperties())
            properties.push_back(std::string(record.m_pName) + " " + std::string(record.m_TypeText.View()));
        EXPECT_TRUE(std::ranges::equal(properties, row.properties));
    }

    auto* form = Make<CBaseForm>(screen);
    // The enum property is set by its text name, and the field must then hold the matching value.
    ASSERT_EQ(form->SetPropertyValue("close_action", XStr("hide")), 0);
    EXPECT_EQ(form->close_action, TBaseFormCloseAction::Hide);
    XStr text;
    ASSERT_EQ(Button(*form, Maximize)->GetPropertyValue("event_code", text), 0);
    // Properties read back as decimal text: 55 is 0x37, the code of the Maximize button.
    EXPECT_STREQ(text.c_str(), "55");
}

TEST_F(BaseForm, ANewFormShowsMinimizeMaximizeAndCloseRightOfItsCaptionAndTheIconLeft)
{
    auto* form = Make<CBaseForm>(screen);
    EXPECT_EQ(GeometryOf(*form), (TGeometry{{0, 0}, {600, 400}}));
    EXPECT_EQ(form->size_limits.min, TPoint2D(120, 24));
    EXPECT_EQ(form->border_draw_flags, 0x18181C69u);
    EXPECT_TRUE(form->abilities.Has({EControlAbility::HorMove, EControlAbility::VertMove, EControlAbility::HorzSize,
                                     EControlAbility::VertSize, EControlAbility::OrderChange}));
    EXPECT_EQ(form->window_state, EWindowState::Normal);
    EXPECT_EQ(form->close_action, TBaseFormCloseAction::Free);

    // The checks below dereference these parts, so the test stops here if one is missing.
    ASSERT_TRUE(form->icon_button && form->sys_menu && form->main_menu && form->sys_buttons);
    EXPECT_EQ(form->sys_menu->owner_form.Get(), form);
    EXPECT_EQ(form->sys_menu->window_color >> 24, 0xFFu);
    EXPECT_TRUE(form->main_menu->draw_flags.Has(EControlDraw::DrawApart));
    EXPECT_TRUE(form->icon_button->draw_flags.Has(EControlDraw::IncludeHeaderArea));
    EXPECT_TRUE(form->icon_button->abilities.Has(
        {EControlAbility::NoAcceptFocus, EControlAbility::StaticTop, EControlAbility::StaticLeft}));
    EXPECT_TRUE(form->icon_button->design_mode_flags.IsEmpty());
    EXPECT_TRUE(form->icon_button->im_default->Loaded());

    // The list holds five buttons in the order they were added, Help and Normalize included,
    // although neither is shown on a normal form.
    std::vector<std::pair<TSystemButtonID, int>> added;
    for (const CSystemButton* button : *form->sys_buttons)
    {
        added.emplace_back(button->button_id, button->event_code);
        EXPECT_EQ(button->parent, form);
        EXPECT_EQ(button->buttons_list, form->sys_buttons.get());
    }
    EXPECT_EQ(added, (std::vector<std::pair<TSystemButtonID, int>>{
                         {Help, 0x39}, {Minimize, 0x36}, {Normalize, 0x38}, {Maximize, 0x37}, {Close, 0x35}}));

    // Inside a border of 2 the caption of a form 300 wide ends at 296; squares of 18 - 4 stand 4 apart from there.
    form->size = {300, 200};
    // The pass places the buttons for the new width, going left from the caption's end: 296 - 4 -
    // 14 = 278 for Close, then 278 - 18 = 260 and 260 - 18 = 242.
    screen->MegaThink();
    EXPECT_EQ(ShownButtons(*form), (std::vector{Minimize, Maximize, Close}));
    EXPECT_EQ(GeometryOf(*Button(*form, Close)), (TGeometry{{278, 2}, {14, 14}}));
    EXPECT_EQ(GeometryOf(*Button(*form, Maximize)), (TGeometry{{260, 2}, {14, 14}}));
    EXPECT_EQ(GeometryOf(*Button(*form, Minimize)), (TGeometry{{242, 2}, {14, 14}}));
    EXPECT_EQ(GeometryOf(*form->icon_button), (TGeometry{{0, 0}, {18, 18}}));
}

TEST_F(BaseForm, TheCaptionButtonsChangeTheWindowStateAndTheGeometryComesBack)
{
    // MakeForm gives a form at (100, 50), 300 by 200, on the screen; these numbers return wherever
    // a form is normalized.
    auto* form = MakeForm();
    struct TStep
    {
        TSystemButtonID clicked;
        EWindowState state;
        TGeometry geometry;
        std::vector<TSystemButtonID> shown;
    };
    // The screen's client area is the whole of it; a minimized form keeps the width it had.
    for (const TStep& step : {
             // The steps run on one form, so their order matters. The second minimizes a maximized
             // form, which keeps its width of 640. The fifth maximizes a minimized one, and the
             // sixth must still bring back the normal geometry, not the 300 by 22 of the step
             // before.
             TStep{Maximize, EWindowState::Maximized, {{0, 0}, {640, 480}}, {Minimize, Normalize, Close}},
             TStep{Minimize, EWindowState::Minimized, {{0, 0}, {640, 22}}, {Normalize, Maximize, Close}},
             TStep{Normalize, EWindowState::Normal, {{100, 50}, {300, 200}}, {Minimize, Maximize, Close}},
             TStep{Minimize, EWindowState::Minimized, {{100, 50}, {300, 22}}, {Normalize, Maximize, Close}},
             TStep{Maximize, EWindowState::Maximized, {{0, 0}, {640, 480}}, {Minimize, Normalize, Close}},
             TStep{Normalize, EWindowState::Normal, {{100, 50}, {300, 200}}, {Minimize, Maximize, Close}},
         })
    {
        SCOPED_TRACE(static_cast<int>(step.clicked));
        EXPECT_EQ(Click(*Button(*form, step.clicked)), THandlerResult::Handled);
        screen->MegaThink();
        EXPECT_EQ(form->window_state, step.state);
        EXPECT_EQ(GeometryOf(*form), step.geometry);
        EXPECT_EQ(ShownButtons(*form), step.shown);
    }

    // A command of the state the form is in changes nothing.
    form->pos = {10, 20};
    // The form was moved by hand while normal. Restoring the saved geometry here would throw it
    // back to (100, 50).
    form->NormalizeHandler();
    EXPECT_EQ(GeometryOf(*form), (TGeometry{{10, 20}, {300, 200}}));
    Click(*Button(*form, Help));
    EXPECT_EQ(GeometryOf(*form), (TGeometry{{10, 20}, {300, 200}}));
    EXPECT_EQ(form->window_state, EWindowState::Normal);
}

TEST_F(BaseForm, AFormWithoutAParentStaysNormalAndKeepsItsButtonsWhenMaximized)
{
    // Nothing to fill: switching the buttons would offer Normalize on a form that is still normal.
    auto* form = Make<CBaseForm>(nullptr);
    form->pos = {100, 50};
    form->size = {300, 200};
    form->MegaThink();
    // The click counts as handled even though the form has nothing to fill and stays as it was.
    EXPECT_EQ(Click(*Button(*form, Maximize)), THandlerResult::Handled);
    form->MegaThink();
    EXPECT_EQ(form->window_state, EWindowState::Normal);
    EXPECT_EQ(GeometryOf(*form), (TGeometry{{100, 50}, {300, 200}}));
    EXPECT_EQ(ShownButtons(*form), (std::vector{Minimize, Maximize, Close}));
}

TEST_F(BaseForm, AMinimizedFormIsAsHighAsItsCaptionAndItsBorder)
{
    struct TCase
    {
        bool border;
        int header;
        int height;
    };
    // The height is the caption plus a border of 2 above and below: 18 + 4 = 22, 18 without a
    // border, 30 + 4 = 34. The width stays at 300.
    for (const TCase& row : {TCase{true, 18, 22}, TCase{false, 18, 18}, TCase{true, 30, 34}})
    {
        SCOPED_TRACE(row.height);
        auto* form = MakeForm();
        form->draw_flags.Set(EControlDraw::Border, row.border);
        form->header_height = row.header;
        form->MinimizeHandler();
        EXPECT_EQ(form->size, TPoint2D(300, row.height));
        g_pGUIManager->DestroyControl(form);
    }
}

TEST_F(BaseForm, AnAlignedFormKeepsItsStateAndAModalOneIsNeitherMinimizedNorMaximized)
{
    // Each pair switches on a single obstacle, so alignment and modality are shown to block the
    // commands independently.
    for (const auto& [align, modal] : {std::pair(TAlign::Top, false), std::pair(TAlign::None, true)})
    {
        SCOPED_TRACE(modal ? "modal" : "aligned");
        auto* form = MakeForm();
        form->align = align;
        form->state_flags.Set(EControlState::Modal, modal);
        const TGeometry before = GeometryOf(*form);
        form->MinimizeHandler();
        form->MaximizeHandler();
        form->NormalizeHandler();
        EXPECT_EQ(form->window_state, EWindowState::Normal);
        EXPECT_EQ(GeometryOf(*form), before);
        EXPECT_EQ(ShownButtons(*form), (std::vector{Minimize, Maximize, Close}));
        g_pGUIManager->DestroyControl(form);
    }

    // A maximized form that became modal may still be normalized.
    auto* form = MakeForm();
    // Maximizing has to come before the modal flag, since a modal form refuses it. Going back to
    // normal is still allowed.
    form->MaximizeHandler();
    form->state_flags.Set(EControlState::Modal);
    form->NormalizeHandler();
    EXPECT_EQ(GeometryOf(*form), (TGeometry{{100, 50}, {300, 200}}));
}

TEST_F(BaseForm, AMaximizedFormFillsItsParentsClientAreaLessItsAlignedChildren)
{
    auto* strip = Make<CBaseControl>(screen);
    strip->size = {640, 30};
    strip->align = TAlign::Top;
    // With a size of 300 by 200 this form reaches to (800, 600). The area that its sibling fills
    // must not grow with it.
    auto* outgrowing = MakeForm();
    outgrowing->pos = {500, 400}; // Reaches past the screen's right and bottom edges.
    auto* form = MakeForm();

    form->MaximizeHandler();
    // The strip takes the top 30 rows, which leaves 480 - 30 = 450 below it.
    EXPECT_EQ(GeometryOf(*form), (TGeometry{{0, 30}, {640, 450}}));
    outgrowing->MaximizeHandler();
    EXPECT_EQ(GeometryOf(*outgrowing), (TGeometry{{0, 30}, {640, 450}}));

    // Without a parent there is nothing to fill: neither the state nor the buttons change.
    auto* alone = Make<CBaseForm>(nullptr);
    alone->MaximizeHandler();
    EXPECT_EQ(alone->window_state, EWindowState::Normal);
    EXPECT_EQ(GeometryOf(*alone), (TGeometry{{0, 0}, {600, 400}}));
    // A think pass comes first, so the buttons are checked after the form had its chance to switch
    // them.
    alone->Think();
    EXPECT_EQ(ShownButtons(*alone), (std::vector{Minimize, Maximize, Close}));
}

TEST_F(BaseForm, ClosingHidesOrDestroysTheFormByItsCloseAction)
{
    auto* hidden = MakeForm();
    hidden->close_action = TBaseFormCloseAction::Hide;
    // The watch tells whether the control was destroyed, which the raw pointer cannot. It has to
    // be set before the click.
    const TControlWatch hiddenWatch(hidden);
    Click(*Button(*hidden, Close));
    ASSERT_FALSE(hiddenWatch.Lost());
    EXPECT_TRUE(hidden->state_flags.Has(EControlState::Hidden));
    ASSERT_TRUE(hidden->icon_button && hidden->sys_menu && hidden->main_menu) << "a hidden form keeps its parts";

    auto* freed = MakeForm();
    const TControlWatch freedWatch(freed);
    Click(*Button(*freed, Close));
    EXPECT_TRUE(freedWatch.Lost());

    auto* odd = MakeForm();
    // With a close action that is neither Free nor Hide, closing gives -1 and the form stays
    // shown.
    odd->close_action = static_cast<TBaseFormCloseAction>(7);
    EXPECT_EQ(odd->CloseHandler(), -1);
    EXPECT_FALSE(odd->state_flags.Has(EControlState::Hidden));
}

TEST_F(BaseForm, TheSystemMenuShowsTheCommandsOfTheOtherStatesAndWhatClosingDoes)
{
    auto* form = MakeForm();
    CSystemMenu& menu = *form->sys_menu;
    // Reads which commands can be chosen, in the order normalize, minimize, maximize. The disabled
    // one is the state the form is already in.
    const auto enabled = [&] {
        std::vector<bool> items;
        for (CMenuItem* item : {menu.mi_normalize.Get(), menu.mi_minimize.Get(), menu.mi_maximize.Get()})
            items.push_back(!item->state_flags.Has(EControlState::Disabled));
        return items;
    };

    // The items are brought up to date when the menu pops up, so the call is repeated after each
    // change of state or close action.
    form->HandleSysMenuPopUp();
    EXPECT_EQ(enabled(), (std::vector{false, true, true}));
    EXPECT_STREQ(menu.mi_close->caption.text.c_str(), "Close");

    form->MaximizeHandler();
    // The close item is named after what closing will do, so its caption changes from "Close" to
    // "Hide".
    form->close_action = TBaseFormCloseAction::Hide;
    form->HandleSysMenuPopUp();
    EXPECT_EQ(enabled(), (std::vector{true, true, false}));
    EXPECT_STREQ(menu.mi_close->caption.text.c_str(), "Hide");

    form->MinimizeHandler();
    form->HandleSysMenuPopUp();
    EXPECT_EQ(enabled(), (std::vector{true, false, true}));
}

TEST_F(BaseForm, AChosenSystemMenuItemRunsItsCommand)
{
    auto* form = MakeForm();
    CSystemMenu& menu = *form->sys_menu;
    struct TStep
    {
        CMenuItem* item;
        EWindowState state;
        TGeometry geometry;
    };
    // The steps build on each other. Move and resize are taken as handled but leave state and
    // geometry alone, so their rows repeat the minimized values. Normalize comes last and returns
    // to the starting place.
    for (const TStep& step : {
             TStep{menu.mi_maximize, EWindowState::Maximized, {{0, 0}, {640, 480}}},
             TStep{menu.mi_minimize, EWindowState::Minimized, {{0, 0}, {640, 22}}},
             TStep{menu.mi_move, EWindowState::Minimized, {{0, 0}, {640, 22}}},
             TStep{menu.mi_resize, EWindowState::Minimized, {{0, 0}, {640, 22}}},
             TStep{menu.mi_normalize, EWindowState::Normal, {{100, 50}, {300, 200}}},
         })
    {
        SCOPED_TRACE(step.item->caption.text.c_str());
        EXPECT_EQ(Click(*step.item), THandlerResult::Handled);
        EXPECT_EQ(form->window_state, step.state);
        EXPECT_EQ(GeometryOf(*form), step.geometry);
    }

    // The form still has the default close action, Free, so choosing the close item destroys it.
    // The menu goes out of use with it and must not be touched after the click.
    const TControlWatch watch(form);
    Click(*menu.mi_close);
    EXPECT_TRUE(watch.Lost());
}

TEST_F(BaseForm, AHandlerThatDestroysTheFormEndsTheClickThere)
{
    auto* form = MakeForm();
    doom.doomed = form;
    // The bound handler destroys the form in the middle of the button's click. Whatever would
    // follow, such as maximizing, must not run on the freed form.
    Button(*form, Maximize)->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CDoom::OnMouse>(&doom);
    Click(*Button(*form, Maximize));
    EXPECT_EQ(doom.calls, 1);
    EXPECT_FALSE(doom.doomed);

    form = MakeForm();
    doom.doomed = form;
    // The same is tried on the menu's route, with the handler bound to the menu instead of the
    // item. The call counter carries over from the first half, hence 2.
    form->sys_menu->Bind<EV_MENU_ITEM_CLICK, &CDoom::OnMouse>(&doom);
    Click(*form->sys_menu->mi_maximize);
    EXPECT_EQ(doom.calls, 2);
    EXPECT_FALSE(doom.doomed);
}

TEST_F(BaseForm, AFormWorksOnWithoutThePartsThatAreDestroyed)
{
    auto* form = MakeForm();
    TRect2D caption;
    form->GetWindowClientRect(caption, ClientRect::HeaderText);
    EXPECT_EQ(caption.left, 2 + 18) << "the caption's text starts right of the icon";
    form->icon_button->pos.x = 5;
    form->GetWindowClientRect(caption, ClientRect::HeaderText);
    EXPECT_EQ(caption.left, 2 + 5 + 18) << "and right of wherever the icon stands";

    // Destroying a part from outside must clear the form's reference to it and take the button out
    // of the list, leaving 5 - 1 = 4.
    g_pGUIManager->DestroyControl(form->icon_button);
    g_pGUIManager->DestroyControl(form->main_menu);
    g_pGUIManager->DestroyControl(Button(*form, Maximize));
    EXPECT_FALSE(form->icon_button);
    EXPECT_FALSE(form->main_menu);
    EXPECT_EQ(form->sys_buttons->Count(), 4);

    form->GetWindowClientRect(caption, ClientRect::HeaderText);
    // With the icon gone the caption's text starts right after the border of 2.
    EXPECT_EQ(caption.left, 2);
    Draw();
    EXPECT_EQ(ShownButtons(*form), (std::vector{Minimize, Close}));
    // Minimize moves into the place that Maximize had, 260 instead of 242, so no gap is left.
    EXPECT_EQ(Button(*form, Minimize)->pos, TPoint2D(260, 2));
    form->MaximizeHandler();
    screen->MegaThink();
    // The form can still be maximized through its handler. Normalize then appears although the
    // button it replaces no longer exists.
    EXPECT_EQ(ShownButtons(*form), (std::vector{Minimize, Normalize, Close}));
}

TEST_F(BaseForm, TheIconAndTheCaptionButtonsFollowTheCaptionsHeight)
{
    auto* form = MakeForm();
    form->header_height = 30;
    screen->MegaThink();
    EXPECT_EQ(form->icon_button->size, TPoint2D(30, 30));
    // The button's side is 30 - 4 = 26, so Close stands at 296 - 4 - 26 = 266 and Maximize at 266
    // - 4 - 26 = 236.
    EXPECT_EQ(GeometryOf(*Button(*form, Close)), (TGeometry{{266, 2}, {26, 26}}));
    EXPECT_EQ(Button(*form, Maximize)->pos, TPoint2D(236, 2));
}

TEST_F(BaseForm, AShownMenuBarTakesItsRoomWhenTheFormIsAskedForItsOwnArea)
{
    auto* form = MakeForm();
    const auto top = [&](TClientRectFlags flags) {
        TRect2D rect;
        form->GetWindowClientRect(rect, flags);
        return rect.top;
    };
    Draw();
    // The 20 is the border of 2 plus the caption of 18.
    EXPECT_EQ(top(ClientRect::Client | EClientRect::FormsOwn), 20) << "a bar without items is minimized";

    form->main_menu->AddItem("File", 1);
    Draw();
    EXPECT_EQ(top(ClientRect::Client), 20);
    // The bar's height of 22 is taken off when FormsOwn is asked for. The plain client area above
    // ignores the bar, even while it is shown.
    EXPECT_EQ(top(ClientRect::Client | EClientRect::FormsOwn), 20 + 22);
}

TEST_F(BaseForm, AFormDrawsItsShownCaptionButtonsAndItsMenuBarOverItsChildren)
{
    auto* form = MakeForm();
    // The caption is a single letter, so one font sprite means that the item was drawn exactly
    // once.
    form->main_menu->AddItem("W", 1);
    Draw();

    // The caption band starts at (102, 52) on the screen; the buttons' faces lie inside their borders of 2.
    const auto pictures = [&](std::string_view name) {
        std::vector<TRect2D> placed;
        for (const host::TSprite& sprite : Sprites(name))
            placed.push_back(PlaceOf(sprite));
        return placed;
    };
    // Close stands at (278, 2) in the band, so its face starts at 102 + 278 + 2 = 382 and 52 + 2 +
    // 2 = 56, and measures 14 - 4 = 10 a side.
    EXPECT_EQ(pictures("sys_bt_close"), std::vector{TRect2D::At({382, 56}, {10, 10})});
    EXPECT_EQ(pictures("sys_bt_maximize"), std::vector{TRect2D::At({364, 56}, {10, 10})});
    EXPECT_EQ(pictures("sys_bt_minimize"), std::vector{TRect2D::At({346, 56}, {10, 10})});
    EXPECT_TRUE(pictures("sys_bt_normalize").empty());
    EXPECT_TRUE(pictures("sys_bt_qwestion").empty());
    EXPECT_EQ(pictures("fm_im_menu"), std::vector{TRect2D::At({104, 54}, {14, 14})});
    EXPECT_EQ(Sprites("font").size(), 1u) << "the bar's item is drawn once";

    // The clip ends at 378. Close begins at 102 + 278 = 380 and vanishes, while Maximize ends at
    // 102 + 260 + 14 = 376 and is drawn whole.
    Draw({0, 0, 378, 480});
    EXPECT_TRUE(pictures("sys_bt_close").empty()) << "a clip that cuts the form cuts its caption buttons";
    EXPECT_EQ(pictures("sys_bt_maximize"), std::vector{TRect2D::At({364, 56}, {10, 10})});
    // This clip ends at 100, the form's left edge, so nothing of the menu bar may show.
    Draw({0, 0, 100, 480});
    EXPECT_TRUE(Sprites("font").empty()) << "and its menu bar";

    form->draw_flags.Clear(EControlDraw::Header);
    Draw();
    EXPECT_TRUE(pictures("sys_bt_close").empty()) << "without a caption there are no caption buttons";

    form->state_flags.Set(EControlState::Hidden);
    Draw();
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(BaseForm, APressOnTheFormClearsItsMenuBarsSelectionAndReachesItsHandler)
{
    auto* form = MakeForm();
    CMenuItem* file = form->main_menu->AddItem("File", 1);
    form->main_menu->SelectItem(file);
    // Makes sure there is a selection to lose; without it the checks after the press would prove
    // nothing.
    ASSERT_EQ(form->main_menu->m_pSelectedItem.Get(), file);
    form->Bind<EV_THIS_CONTROL_MOUSE_DOWN, &CDoom::OnMouse>(&doom);

    CMouseEvent down;
    down.event_code = EV_THIS_CONTROL_MOUSE_DOWN;
    down.sender = down.target = form;
    down.butons = 1;
    // Sending delivers at once, so the effects can be checked right away without a queue pass. The
    // form clears the selection and the bound handler still gets its call.
    EXPECT_EQ(g_pEventsList->SendEvent(down), THandlerResult::Handled);
    EXPECT_EQ(form->main_menu->m_pSelectedItem.Get(), nullptr);
    EXPECT_FALSE(file->draw_flags.Has(EControlDraw::Border));
    EXPECT_EQ(doom.calls, 1);
}

TEST_F(BaseForm, AnEditorFormFillsItsParentWithoutCaptionOrBorderAndHidesOnClose)
{
    auto* editor = Make<CEditorForm>(screen);
    // The editor gets no size from the test; it takes the whole 640 by 480 of its parent in this
    // pass.
    screen->MegaThink();
    EXPECT_EQ(GeometryOf(*editor), (TGeometry{{0, 0}, {640, 480}}));
    EXPECT_TRUE(editor->abilities.Has(EControlAbility::SystemControl));
    EXPECT_FALSE(editor->draw_flags.Has({EControlDraw::Border, EControlDraw::Header, EControlDraw::DoFillAlpha}));
    EXPECT_TRUE(editor->HasSystemParent(nullptr));

    const TControlWatch watch(editor);
    // Closing hides the editor without a close action being set here, so Hide is its own default.
    editor->CloseWindow();
    ASSERT_FALSE(watch.Lost());
    EXPECT_TRUE(editor->state_flags.Has(EControlState::Hidden));
}

TEST_F(BaseForm, AnEditorFormReadFromItsScriptIsStillOneOfTheToolkitsOwn)
{
    auto* written = Make<CEditorForm>(screen);
    CBaseInterpriter out;
    TWriteInfoStruct info;
    ASSERT_EQ(written->WriteState(out, info), 0);
    // The two header lines are put in front by hand, and the text from WriteState follows after a
    // blank line.
    WriteFile("state/editor.cff", "Object CEditorForm\r\nParent CBaseForm\r\n\r\n" + std::string(out.GetText()));

    // A second, fresh editor reads the script, so the checks below cover what its construction
    // sets together with what reading leaves in place.
    auto* read = Make<CEditorForm>(screen);
    ASSERT_EQ(read->ReadControlState("state/editor.cff"), 0);
    EXPECT_TRUE(read->abilities.Has(EControlAbility::SystemControl)) << "the script cannot name the ability";
    EXPECT_EQ(read->align, TAlign::Client);
    EXPECT_EQ(read->close_action, TBaseFormCloseAction::Hide);
}

} // namespace
