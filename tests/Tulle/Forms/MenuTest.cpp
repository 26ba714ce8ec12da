/*
 * Checks how a menu bar lays out its items, opens and switches drop-downs, reports commands and
 * gives back the keys. The first fixture puts a bar in a plain window and hands it hovers and
 * clicks directly; the second works the desk top's own bar through the host's pointer and key
 * entries, with frames in between. Both compare ordered lines in a shared log, such as "menu File"
 * or "open file", so the order of notifications is tested along with the result. Taking the log
 * also empties it, so each check sees only what came since the last one.
 */
#include "Tulle/Forms/Menu.h"

#include "Tulle/Controls/Edit.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/Tulle/Controls/PopUpTest.h"

namespace
{

using TLines = std::vector<std::string>;

/// Notes each command that its menu bar reports, by the caption of the event's sender.
class CProbeForm : public CBaseForm
{
    // Gives the class the name and class info by which a test makes it; Register must have run
    // before that.
    REFLECTED_CLASS(CProbeForm, CBaseForm);

    // Overrides the form's own hook, so a command is noted here only if the bar passes it on to
    // its form, whatever the log has bound.
    void MainMenuMenuItemClick(CMouseEvent* event) override { commands.push_back(CMenuLog::NameOf(event->sender)); }

    TLines commands;
};

void CProbeForm::Register()
{
    RegisterClass<CProbeForm>();
}

/// A bar along the top of a plain window at (50, 40), whose client area begins at (52, 60): File and Edit with their
/// drop-downs, and Help without one.
class MenuBar : public PopUpTest
{
protected:
    // The base class comes first because it readies the toolkit that Make needs. The closing think
    // of the window aligns the bar and places its items; until then their positions and sizes are
    // not those the tests expect.
    void SetUp() override
    {
        PopUpTest::SetUp();
        window = Make<CBaseControl>("window");
        window->pos = {50, 40};
        window->size = {400, 300};
        Fill(*Make<CMenu>("bar", window));
        window->MegaThink();
    }

    // The desk top's flags are global, so a test that turns design mode on would otherwise pass it
    // to the next one.
    void TearDown() override
    {
        g_dwDeskTopStateFlags = {};
        PopUpTest::TearDown();
    }

    // Points the fixture's members at the given bar and gives it the standard items. Tests call it
    // again for a form's bar or a fresh one, after which fileItem and the others no longer mean
    // the bar from SetUp.
    void Fill(CMenu& menu)
    {
        bar = &menu;
        bar->Bind<EV_MENU_ITEM_CLICK, &CMenuLog::OnMenuItem>(&log);
        fileItem = bar->AddItem("File", 0);
        // Adding an item to an item is what gives it a drop-down, so File and Edit get one and
        // Help, which receives no items, has none.
        newItem = fileItem->AddItem("New", 1);
        fileItem->AddItem("Open", 2);
        editItem = bar->AddItem("Edit", 8);
        editItem->AddItem("Design Mode", 9);
        helpItem = bar->AddItem("Help", 20);
        // Help is left out because it has no sub_menu to dereference. The names set here are the
        // ones that appear in log lines such as "open edit".
        for (auto [item, name] : {std::pair(fileItem, "file"), {editItem, "edit"}})
        {
            item->sub_menu->SetObjectIDs(name);
            log.Watch(*item->sub_menu);
        }
    }

    // Measured with the same wrapper that the toolkit draws with, so the expected widths hold for
    // whatever font it reports.
    int TextWidth(const CMenuItem& item) { return Wrapper().GetTextSize(&item.caption).x; }

    CPopUpMenu& DropDown(const CMenuItem& item) const { return *item.sub_menu; }
    // The hot look is nothing but the border draw flag, which is separate from m_pSelectedItem;
    // tests check both.
    bool IsHot(const CMenuItem& item) const { return item.draw_flags.Has(EControlDraw::Border); }

    // Plain pointers that own nothing: once the bar is destroyed, bar and all the item pointers
    // dangle until Fill sets them again.
    CBaseControl* window = nullptr;
    CMenu* bar = nullptr;
    CMenuItem* fileItem = nullptr;
    CMenuItem* newItem = nullptr;
    CMenuItem* editItem = nullptr;
    CMenuItem* helpItem = nullptr;
};

TEST_F(MenuBar, ABarIsAShownStripAlongTheTopOfItsParentThatScrollingLeavesInPlace)
{
    const CMenu* plain = Make<CMenu>("plain");
    EXPECT_EQ(plain->draw_flags.ToBits(), 0x10Du) << "drawn with its parent's children, in its client area";
    EXPECT_EQ(plain->size.y, 22);
    EXPECT_EQ(plain->align, TAlign::Top);
    EXPECT_TRUE(IsOpen(*plain));
    EXPECT_EQ(plain->abilities.ToBits(), 0x42C1C00u);
    EXPECT_EQ(plain->window_color, 0x7F404040u);
    EXPECT_EQ(plain->m_DropDownState, TMenuDropDownState());

    const CClassInfo& info = *g_pClassInfo<CMenu>;
    EXPECT_EQ(info.GetParent()->GetName(), "CPopUpMenu");
    EXPECT_EQ(info.m_dwClassFlags, 0xAu);
    EXPECT_TRUE(info.GetOwnProperties().empty());
    EXPECT_TRUE(info.m_HandlersInfo.empty());

    EXPECT_EQ(bar->pos, TPoint2D());
    // The window is 400 wide and its client area starts 2 in from the edge, at 52 rather than 50.
    // With the same on the right, 400 - 2 - 2 leaves 396.
    EXPECT_EQ(bar->size, TPoint2D(396, 22));
    EXPECT_TRUE(OpenPopUps().empty()) << "the bar is never listed as open";
}

TEST_F(MenuBar, ItemsStandFromTheLeftFourApartAsWideAsTheirCentredCaptionsWithoutArrows)
{
    // Each item is its caption plus 10 in width. With captions 30 and 28 wide, File would be 40
    // wide at 0, Edit 38 wide at 44, and Help would stand at 40 + 4 + 38 + 4 = 86.
    const int file = TextWidth(*fileItem) + 10;
    const int edit = TextWidth(*editItem) + 10;
    EXPECT_EQ(fileItem->caption.align.horz, TAlign::Center);
    EXPECT_TRUE(fileItem->menu_item_flags.Has(EMenuItemFlag::DoNotShowMore));
    EXPECT_EQ(fileItem->pos, TPoint2D(0, 0));
    EXPECT_EQ(fileItem->size, TPoint2D(file, 18));
    EXPECT_EQ(editItem->pos, TPoint2D(file + 4, 0));
    EXPECT_EQ(editItem->size, TPoint2D(edit, 18));
    EXPECT_EQ(helpItem->pos, TPoint2D(file + 4 + edit + 4, 0));

    // The flag alone moves nothing; the think that follows lays the items out again. A hidden item
    // gives up its gap as well as its width, so Help lands where Edit stood.
    editItem->state_flags.Set(EControlState::Hidden);
    window->MegaThink();
    EXPECT_EQ(helpItem->pos, TPoint2D(file + 4, 0));
    EXPECT_EQ(Cast<CMenu>(fileItem->sub_menu.Get()), nullptr) << "a drop-down is a plain pop-up menu";
}

TEST_F(MenuBar, ABarWithoutAShownItemIsMinimizedAndTakesNoRoom)
{
    // Yields the top of the window's client area, which an aligned bar pushes down. It starts at
    // 20, the 2 of the edge plus 18, and a shown bar adds its 22 to make 42.
    const auto clientTop = [&] {
        TRect2D client;
        window->GetWindowClientRect(client, EClientRect::IgnoreFreeChilds);
        return client.top;
    };
    bar->AutoDetectVisibility();
    EXPECT_FALSE(bar->state_flags.Has(EControlState::Minimized));
    EXPECT_EQ(clientTop(), 2 + 18 + 22);

    for (CMenuItem* item : {fileItem, editItem, helpItem})
        item->state_flags.Set(EControlState::Hidden);
    // The bar is marked minimized, not hidden, so this state stays apart from a Hidden flag that
    // someone sets on the bar itself.
    bar->AutoDetectVisibility();
    EXPECT_TRUE(bar->state_flags.Has(EControlState::Minimized));
    EXPECT_EQ(clientTop(), 2 + 18);

    // One shown item is enough to bring the bar back.
    helpItem->state_flags.Clear(EControlState::Hidden);
    bar->AutoDetectVisibility();
    EXPECT_FALSE(bar->state_flags.Has(EControlState::Minimized));
}

TEST_F(MenuBar, AClickOpensTheDropDownUnderTheItemAndASecondClickClosesIt)
{
    Hover(*fileItem);
    EXPECT_EQ(bar->m_pSelectedItem, fileItem);
    EXPECT_TRUE(IsHot(*fileItem));
    EXPECT_EQ(log.Take(), TLines{"menu File"}) << "the selection of an item with a drop-down is told";

    EXPECT_EQ(Click(*fileItem), THandlerResult::Handled);
    // The click reports the item again before the drop-down opens, although the hover had already
    // selected it.
    EXPECT_EQ(log.Take(), (TLines{"menu File", "open file"}));
    // The window's client area starts at (52, 60), the bar's own edge adds 2 each way, and the
    // item is 18 high: (54, 80), the item's bottom-left corner.
    EXPECT_EQ(DropDown(*fileItem).pos, TPoint2D(52 + 2, 60 + 2 + 18));
    EXPECT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{&DropDown(*fileItem)});
    EXPECT_TRUE(bar->m_DropDownState.Has(EMenuDropDown::Open));

    Click(*fileItem);
    EXPECT_EQ(log.Take(), (TLines{"menu File", "close file"}));
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_FALSE(bar->m_DropDownState.Has(EMenuDropDown::Open));
    // Closing by a second click keeps the item selected, unlike choosing a command, which clears
    // the selection.
    EXPECT_EQ(bar->m_pSelectedItem, fileItem);
}

TEST_F(MenuBar, WithADropDownOpenMovingToAnotherItemSwitchesAtOnceAndWithoutOneOnlyTheHotLookMoves)
{
    Hover(*fileItem);
    Hover(*editItem);
    EXPECT_FALSE(IsHot(*fileItem));
    EXPECT_TRUE(IsHot(*editItem));
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(log.Take(), (TLines{"menu File", "menu Edit"}));
    bar->ClosePopUp();
    EXPECT_EQ(bar->m_pSelectedItem, editItem) << "closing a bar without an open drop-down keeps the hot item";
    EXPECT_TRUE(IsHot(*editItem));

    Hover(*fileItem);
    Click(*fileItem);
    log.Take();
    Hover(*editItem);
    // The order matters: the old drop-down closes before the new selection is told, and the new
    // one opens last, so two drop-downs of one bar are not open together.
    EXPECT_EQ(log.Take(), (TLines{"close file", "menu Edit", "open edit"}));
    EXPECT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{&DropDown(*editItem)});
    EXPECT_EQ(DropDown(*editItem).pos, TPoint2D(54 + editItem->pos.x, 80));
    EXPECT_FALSE(IsHot(*fileItem));
    EXPECT_TRUE(IsHot(*editItem));

    // The leave event is built by hand and sent to the item, as no pointer really moves in this
    // fixture.
    CBaseEvent leave;
    leave.event_code = EV_THIS_CONTROL_MOUSE_LEAVE;
    leave.sender = static_cast<CObjWithProps*>(editItem);
    leave.target = editItem;
    g_pEventsList->SendEvent(leave);
    EXPECT_TRUE(IsHot(*editItem)) << "the hot look stays while the drop-down is open";
}

TEST_F(MenuBar, ChoosingACommandInADropDownClosesItAndLeavesTheBarWithNothingSelected)
{
    Hover(*fileItem);
    Click(*fileItem);
    Hover(*newItem);
    // Bound only after the hover, so the log shows where the item's own click handler runs
    // relative to the bar's steps.
    newItem->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CMenuLog::OnClick>(&log);
    log.Take();

    Click(*newItem);
    // The item's own handler runs first, then the drop-down closes, and only then does the bar
    // report the command. A handler of the bar's event therefore finds the menu already closed.
    EXPECT_EQ(log.Take(), (TLines{"click New", "close file", "menu New"}));
    EXPECT_EQ(bar->m_pSelectedItem, nullptr);
    EXPECT_FALSE(IsHot(*fileItem));
    EXPECT_FALSE(bar->m_DropDownState.Has(EMenuDropDown::Open));
    EXPECT_TRUE(OpenPopUps().empty());
}

TEST_F(MenuBar, AClickOnAnItemWithoutADropDownArmsTheNextHover)
{
    Hover(*helpItem);
    EXPECT_TRUE(log.lines.empty()) << "nothing to open, nothing told";
    Click(*helpItem);
    EXPECT_EQ(log.Take(), TLines{"menu Help"});
    // Open is set though nothing is on the screen: it means that the bar is armed, not that a
    // drop-down exists. That is why the next hover opens File without a click.
    EXPECT_TRUE(bar->m_DropDownState.Has(EMenuDropDown::Open));

    Hover(*fileItem);
    EXPECT_EQ(log.Take(), (TLines{"menu File", "open file"}));
}

TEST_F(MenuBar, AnotherButtonIsToldButChangesNothing)
{
    EXPECT_EQ(Click(*fileItem, 2), THandlerResult::Handled);
    EXPECT_EQ(log.Take(), TLines{"menu File"});
    EXPECT_EQ(bar->m_pSelectedItem, nullptr);
    EXPECT_TRUE(OpenPopUps().empty());

    // The same left click, but with a clicked control that is no menu item. It goes straight to
    // the bar's handler, which must decide by that control.
    CMouseEvent beside = SelectionClick(*fileItem);
    beside.cn_mouse_clicked_at = window;
    EXPECT_EQ(bar->MenuItemClick(&beside), THandlerResult::NotHandled) << "a left click on no item";
    EXPECT_EQ(bar->m_pSelectedItem, nullptr);
}

TEST_F(MenuBar, ItsOwnMoveHandlingSelectsItsItemsOnlyWhileTheBarIsActive)
{
    CMenu* other = Make<CMenu>("other");
    CMenuItem* foreign = other->AddItem("Foreign", 30);
    // Calls the handler directly rather than through the event list, so that its return value can
    // be checked for senders that a real pointer would not produce.
    const auto moveFrom = [&](CBaseControl* sender) {
        CMouseEvent move;
        move.event_code = EV_THIS_CONTROL_MOUSE_MOVE;
        move.sender = sender ? static_cast<CObjWithProps*>(sender) : nullptr;
        return bar->HandleMouseMove(&move);
    };
    EXPECT_EQ(moveFrom(editItem), THandlerResult::NotHandled);
    bar->state_flags.Set(EControlState::Active);
    // Three senders that an active bar must refuse: none at all, a control that is no menu item,
    // and an item belonging to another bar.
    for (CBaseControl* refused : {static_cast<CBaseControl*>(nullptr), window, static_cast<CBaseControl*>(foreign)})
        EXPECT_EQ(moveFrom(refused), THandlerResult::NotHandled);
    EXPECT_EQ(bar->m_pSelectedItem, nullptr);
    EXPECT_EQ(moveFrom(editItem), THandlerResult::Handled);
    EXPECT_EQ(bar->m_pSelectedItem, editItem);
    log.Take();
    EXPECT_EQ(moveFrom(editItem), THandlerResult::Handled);
    EXPECT_TRUE(log.lines.empty()) << "already selected";
}

TEST_F(MenuBar, InDesignModeABarSelectedInTheDesignerOpensWhatTheHoverSelects)
{
    // Both flags are set before the hover. With them the hover does what otherwise takes a click,
    // so the log already holds "open file".
    g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode);
    bar->state_flags.Set(EControlState::SelectedInDesignMode);
    Hover(*fileItem);
    EXPECT_EQ(log.Take(), (TLines{"menu File", "open file"}));
    Hover(*editItem);
    EXPECT_EQ(log.Take(), (TLines{"close file", "menu Edit", "open edit"}));
}

TEST_F(MenuBar, UnderAFormAClickReachesTheFormTwiceAndASelectionOnce)
{
    // The form is made by its class name, so the class has to be registered first.
    CProbeForm::Register();
    auto* form = Make<CProbeForm>("form");
    ASSERT_NE(form, nullptr);
    CMenu* formsBar = form->main_menu;
    ASSERT_NE(formsBar, nullptr);
    // From here on the fixture's item pointers mean the form's bar; the one made in SetUp stays in
    // its window unused.
    Fill(*formsBar);

    Hover(*fileItem);
    EXPECT_EQ(form->commands, TLines{"File"});
    Click(*fileItem);
    // The hover gave one entry and the click adds two, which makes three. New adds just one below,
    // because hovering it tells nothing and its click is reported once.
    EXPECT_EQ(form->commands, (TLines{"File", "File", "File"}));
    Hover(*newItem);
    Click(*newItem);
    EXPECT_EQ(form->commands, (TLines{"File", "File", "File", "New"}));
    Click(*fileItem, 2);
    // Four entries so far, and the click with button 2 on File adds two more.
    EXPECT_EQ(form->commands.size(), 6u) << "another button is told too";
}

TEST_F(MenuBar, AHandlerMayDestroyTheBarWhereverItIsCalled)
{
    // Each round destroys the bar at a different notification: the first during the hover, the
    // second while the drop-down opens, the last two while New is being chosen. The code that sent
    // the notification must then return without touching the bar again.
    for (const char* line : {"menu File", "open file", "close file", "menu New"})
    {
        SCOPED_TRACE(line);
        // The previous round destroyed its bar, so each one needs its own, laid out before use.
        Fill(*Make<CMenu>("bar", window));
        window->MegaThink();
        const TControlWatch watch(bar);
        log.then = [&](const std::string& said) {
            // The same line can come more than once, and after the first time bar points to a
            // destroyed control; the watch stops a second destruction.
            if (said == line && !watch.Lost())
                g_pGUIManager->DestroyControl(bar);
        };
        Hover(*fileItem);
        // The items go with the bar, so each later step first asks whether it still exists. In the
        // "menu File" round nothing after the hover runs.
        if (!watch.Lost())
            Click(*fileItem);
        if (!watch.Lost())
        {
            Hover(*newItem);
            Click(*newItem);
        }
        // The handler holds references to this round's watch and line, which end with the round,
        // so it must not stay set.
        log.then = nullptr;
        EXPECT_TRUE(watch.Lost());
        EXPECT_TRUE(OpenPopUps().empty());
    }
}

/// The desk top's own bar, used with the pointer through the desk top as the host hands it on.
class DeskTopMenuBar : public PopUpTest
{
protected:
    void TearDown() override
    {
        g_dwDeskTopStateFlags = {};
        PopUpTest::TearDown();
    }

    /// Frames of the host until `ms` have passed: the desk top's update, then its painting.
    void Frames(uint32_t ms = FrameMs)
    {
        // Time advances in whole frames, so a span that is no multiple of FrameMs is rounded up,
        // and the default gives exactly one.
        for (uint32_t passed = 0; passed < ms; passed += FrameMs)
        {
            Step();
            DeskTop().UpdateFrame();
            Wrapper().Reset();
            DeskTop().DrawToSurface({}, {0, 0, 640, 480}, &Wrapper());
        }
    }

    static TPoint2D CentreOf(CBaseControl& control)
    {
        // Starts as (0, 0) in the control's own coordinates and is turned into its screen position
        // in place. The control must have been laid out by a frame before this is asked.
        TPoint2D corner;
        control.ClientToScreen(corner);
        return corner + TPoint2D(control.size.x / 2, control.size.y / 2);
    }

    /// The host writes the pointer's place before it passes the move on.
    void MoveTo(TPoint2D point)
    {
        DeskTop().m_Mouse.mouse_pos = point;
        DeskTop().HI_MouseMove(point, 0);
        Frames();
    }

    /// Down and up with the left button; a menu item's click waits for a possible second one.
    void ClickAt(TPoint2D point)
    {
        MoveTo(point);
        DeskTop().HI_MouseDown(point, 1);
        Frames();
        DeskTop().HI_MouseUp(point, 1);
        // Waits out the whole double-click time and two frames more, so the held-back click has
        // been delivered when this returns.
        Frames(g_dwMouseDblClickTime + 2 * FrameMs);
    }

    CPopUpMenu& DropDown(const TWeakRef<CMenuItem>& item) const { return *item->sub_menu; }
};

TEST_F(DeskTopMenuBar, FileThenHoverOnEditSwitchesTheDropDownsAndChoosingDesignModeClosesThem)
{
    TDeskTopMenuState& menu = DeskTop().m_Menu;
    ASSERT_TRUE(menu.mi_file && menu.mi_edit && menu.mi_edit_design_mode);
    // Only the drop-downs are watched, and no handler is bound to the bar, so the log here has
    // open and close lines but no "menu" lines.
    log.Watch(DropDown(menu.mi_file));
    log.Watch(DropDown(menu.mi_edit));
    DropDown(menu.mi_file).SetObjectIDs("file");
    DropDown(menu.mi_edit).SetObjectIDs("edit");
    Frames();

    ClickAt(CentreOf(*menu.mi_file));
    EXPECT_EQ(log.Take(), TLines{"open file"});
    EXPECT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{&DropDown(menu.mi_file)});
    // The item's bottom-left corner in its own coordinates; once converted to the screen, it is
    // where the drop-down must stand.
    TPoint2D below{0, menu.mi_file->size.y};
    menu.mi_file->ClientToScreen(below);
    EXPECT_EQ(DropDown(menu.mi_file).pos, below);

    MoveTo(CentreOf(*menu.mi_edit));
    EXPECT_EQ(log.Take(), (TLines{"close file", "open edit"}));
    EXPECT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{&DropDown(menu.mi_edit)});

    ASSERT_FALSE(g_dwDeskTopStateFlags.Has(EDeskTopState::DesignMode));
    MoveTo(CentreOf(*menu.mi_edit_design_mode));
    ClickAt(CentreOf(*menu.mi_edit_design_mode));
    EXPECT_TRUE(g_dwDeskTopStateFlags.Has(EDeskTopState::DesignMode));
    EXPECT_FALSE(menu.mi_edit_design_mode->IsChecked()) << "it started checked";
    EXPECT_EQ(log.Take(), TLines{"close edit"});
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(DeskTop().main_menu->m_pSelectedItem, nullptr);
}

TEST_F(DeskTopMenuBar, EscapeClosesTheOpenDropDownAloneAndTheKeysGoBackToWhereTheyWere)
{
    TDeskTopMenuState& menu = DeskTop().m_Menu;
    ASSERT_TRUE(menu.mi_file && menu.mi_file_new);
    CEdit* edit = Make<CEdit>("edit");
    // Keeps the edit well clear of the bar and its drop-down, so that the clicks below cannot land
    // on it.
    edit->SetWindowPosition({300, 200});
    DeskTop().SetActiveControl(edit);
    Frames();

    ClickAt(CentreOf(*menu.mi_file));
    ASSERT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{&DropDown(menu.mi_file)});
    EXPECT_NE(DeskTop().active_control.Get(), edit) << "the press on the bar took the keys";
    edit->text.text = "typed";
    DeskTop().HI_KeyPress(Key::Escape, 0);
    Frames();
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(DeskTop().main_menu->m_pSelectedItem, nullptr) << "the bar is closed as after a command";
    EXPECT_EQ(DeskTop().active_control.Get(), edit);
    // The text was assigned directly, so the caret still stands before it and the x goes in front.
    DeskTop().HI_KeyPress('x', 0);
    EXPECT_EQ(std::string(edit->text.text.View()), "xtyped")
        << "the Escape went no further, and the keys reach the edit";

    // The edit has the keys again at this point, so this second pass starts from the same state as
    // the first but ends with a command instead of Escape.
    ClickAt(CentreOf(*menu.mi_file));
    MoveTo(CentreOf(*menu.mi_file_new));
    ClickAt(CentreOf(*menu.mi_file_new));
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(DeskTop().active_control.Get(), edit) << "a command chosen gives them back too";
}

TEST_F(DeskTopMenuBar, KeysThatACommandGaveElsewhereStayThereWhenTheMenuCloses)
{
    TDeskTopMenuState& menu = DeskTop().m_Menu;
    CEdit* edit = Make<CEdit>("edit");
    CEdit* other = Make<CEdit>("other");
    other->SetWindowPosition({300, 300});
    DeskTop().SetActiveControl(edit);
    Frames();

    ClickAt(CentreOf(*menu.mi_file));
    DeskTop().SetActiveControl(other); // as a dialog that a command opens takes them
    DeskTop().HI_KeyPress(Key::Escape, 0);
    // No frame is run in between: the key press itself closes the menu. The keys stay with other
    // because they were moved while the menu was open, and giving them back to edit would undo
    // that.
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(DeskTop().active_control.Get(), other);
}

TEST_F(DeskTopMenuBar, APopUpOpenedWithoutAPressClosesOnEscapeAndLeavesTheKeysAlone)
{
    CEdit* edit = Make<CEdit>("edit");
    edit->text.text = "typed";
    DeskTop().SetActiveControl(edit);
    CPopUpMenu* menu = MakeMenu("menu");
    // Opened by a call, so no press has moved the keys away from the edit and there is nothing to
    // give back.
    menu->PopUp({10, 10}, nullptr);
    ASSERT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{menu});
    DeskTop().HI_KeyPress(Key::Escape, 0);
    EXPECT_TRUE(OpenPopUps().empty()) << "a pop-up opened without a press closes alike";
    EXPECT_EQ(log.Take(), (TLines{"open menu", "close menu"}));
    EXPECT_EQ(DeskTop().active_control.Get(), edit);
}

TEST_F(DeskTopMenuBar, AMenuThatAPressOnAControlOpensGivesTheKeysBackToThatControl)
{
    CEdit* before = Make<CEdit>("before");
    CEdit* surface = Make<CEdit>("surface");
    surface->SetWindowPosition({300, 200});
    CPopUpMenu* context = MakeMenu("context");
    CMenuItem* copy = context->AddItem("Copy", 5);
    surface->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CMenuLog::OnClick>(&log);
    // The menu opens from within the click's handler, after the press has already given surface
    // the keys. So surface, not before, is what the menu must return them to.
    log.then = [&](const std::string& line) {
        if (line == "click surface")
            context->PopUp({320, 260}, nullptr);
    };
    DeskTop().SetActiveControl(before);
    Frames();

    ClickAt(CentreOf(*surface));
    ASSERT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{context});
    EXPECT_EQ(DeskTop().active_control.Get(), surface);
    ClickAt(CentreOf(*copy));
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(DeskTop().active_control.Get(), surface) << "not to what had them before the press";
}

TEST_F(DeskTopMenuBar, EscapeClosesSubMenusOneAtATimeTheDeepestFirst)
{
    CEdit* edit = Make<CEdit>("edit");
    DeskTop().SetActiveControl(edit);
    CPopUpMenu* menu = MakeMenu("menu");
    CMenuItem* more = menu->AddItem("More", 0);
    CMenuItem* deeper = more->AddItem("Deeper", 1);
    deeper->AddItem("Deepest", 2);
    ASSERT_TRUE(more->sub_menu && deeper->sub_menu);
    menu->PopUp({10, 10}, nullptr);
    // The second argument names the menu that a sub-menu hangs from, which links the three into
    // one chain.
    more->sub_menu->PopUp({100, 10}, menu);
    deeper->sub_menu->PopUp({200, 10}, more->sub_menu);
    ASSERT_EQ(OpenPopUps().size(), 3u);

    DeskTop().HI_KeyPress(Key::Escape, 0);
    // The list runs from the first opened to the last, so each Escape takes one off its end.
    EXPECT_EQ(OpenPopUps(), (std::vector<CPopUpWindow*>{menu, more->sub_menu}));
    DeskTop().HI_KeyPress(Key::Escape, 0);
    EXPECT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{menu});
    DeskTop().HI_KeyPress(Key::Escape, 0);
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(DeskTop().active_control.Get(), edit);
}

} // namespace
