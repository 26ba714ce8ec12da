/*
 * Exercises pop-up menus and their items against a small file menu that the fixture rebuilds for
 * each test. Tests open the menu, hover or click items, then compare the lines that the log
 * collected with the expected order of events; others check layout, links and sprites. Selecting
 * an item with a sub-menu opens that sub-menu, while choosing a command closes the chain and
 * reports to the handler bound on the root. Most tests call log.Take() before the step they
 * examine, so that earlier lines do not mix with its own.
 */
#include "Tulle/Controls/PopUpMenu.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/Controls/PopUpTest.h"

#include <cmath>

namespace
{

using TLines = std::vector<std::string>;

/// The file menu: Open, Save, a divider, and Recent with its sub-menu of two files.
class Menus : public PopUpTest
{
protected:
    void SetUp() override
    {
        PopUpTest::SetUp();
        BuildFile();
    }

    // Kept apart from SetUp because the last test destroys menus and builds them again. The codes
    // 2 to 7 are the ones that the FindItem checks look up, and the order of the calls is the
    // order of the rows on the screen.
    void BuildFile()
    {
        file = MakeMenu("file");
        open = file->AddItem("Open", 2);
        save = file->AddItem("Save", 3);
        divider = file->AddItem("-", 4);
        recent = file->AddItem("Recent", 5);
        first = recent->AddItem("a.cff", 6);
        second = recent->AddItem("b.cff", 7);
        // The sub-menu exists from the first AddItem on recent, so this pointer can be read only
        // after that call.
        files = recent->sub_menu;
        ASSERT_NE(files, nullptr);
        // The log names the sub-menu by this ID, as in "open recent", while the item itself is
        // logged by its caption, as in "menu Recent".
        files->SetObjectIDs("recent");
        log.Watch(*files);
        // Bound on the root alone: a command chosen in files has to travel up to file to be
        // logged.
        file->Bind<EV_MENU_ITEM_CLICK, &CMenuLog::OnMenuItem>(&log);
    }

    void TearDown() override
    {
        // The flags are global and the design mode test leaves them set, so they are cleared here
        // for whatever test runs next.
        g_dwDeskTopStateFlags = {};
        PopUpTest::TearDown();
    }

    int TextWidth(const CMenuItem& item) { return Wrapper().GetTextSize(&item.caption).x; }

    /// A frame of the menu alone, as the desk top paints its pop-ups.
    void Draw(CPopUpMenu& menu)
    {
        Step();
        Wrapper().Reset();
        menu.DrawToSurface({}, {0, 0, 640, 480}, &Wrapper());
    }

    /// An image's sprite carries it half a pixel up and left.
    static TRect2D PlaceOf(const host::TSprite& sprite)
    {
        // The sprite's position is its centre. An image 16 wide whose left edge is at 102 has x =
        // 109.5, and 109.5 + 0.5 - 8 = 102.
        const int left = static_cast<int>(std::lround(sprite.x + 0.5f - sprite.width / 2));
        const int top = static_cast<int>(std::lround(sprite.y + 0.5f - sprite.height / 2));
        return TRect2D::At({left, top}, {static_cast<int>(sprite.width), static_cast<int>(sprite.height)});
    }

    std::vector<TRect2D> Placed(std::string_view texture) const
    {
        std::vector<TRect2D> places;
        for (const host::TSprite& sprite : Sprites(texture))
            places.push_back(PlaceOf(sprite));
        return places;
    }

    /// The left edge of the first glyph drawn at the height of the item.
    int CaptionLeft(const CMenuItem& item)
    {
        TPoint2D corner;
        const_cast<CMenuItem&>(item).ClientToScreen(corner);
        for (const host::TSprite& glyph : Sprites("font"))
        {
            const int top = static_cast<int>(std::lround(glyph.y - glyph.height / 2));
            // The range is half open, so a glyph whose top is on the boundary between two rows
            // counts for the lower one. The first match is taken as the left edge, which relies on
            // a caption's glyphs being drawn from left to right.
            if (top >= corner.y && top < corner.y + item.size.y)
                return static_cast<int>(std::lround(glyph.x - glyph.width / 2));
        }
        ADD_FAILURE() << "no caption drawn for " << item.caption.text.c_str();
        return 0;
    }

    CPopUpMenu* file = nullptr;
    CPopUpMenu* files = nullptr;
    CMenuItem* open = nullptr;
    CMenuItem* save = nullptr;
    CMenuItem* divider = nullptr;
    CMenuItem* recent = nullptr;
    CMenuItem* first = nullptr;
    CMenuItem* second = nullptr;
};

TEST_F(Menus, AMenuIsMadeClosedWithItsImagesAndItsItemsWithoutFrameFillOrCommand)
{
    EXPECT_FALSE(IsOpen(*file));
    // All four images exist from the start, but the divider's has nothing loaded.
    for (const auto& [image, loaded] : {std::pair(file->im_checked.get(), true),
                                        {file->im_unchecked.get(), true},
                                        {file->im_more.get(), true},
                                        {file->im_divader.get(), false}})
    {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size, TPoint2D(16, 16));
        EXPECT_EQ(image->color, 0xF77F7FF7u);
        EXPECT_EQ(image->Loaded(), loaded);
    }

    const auto* plain = Make<CMenuItem>("plain");
    EXPECT_EQ(plain->draw_flags.ToBits(), 0x1Cu);
    EXPECT_EQ(plain->size, TPoint2D(100, 18));
    EXPECT_EQ(plain->event_code, EV_NONE);
    EXPECT_TRUE(plain->menu_item_flags.IsEmpty());
    EXPECT_EQ(plain->image_id, InvalidImageID);
    EXPECT_EQ(plain->m_pOwnerMenu, nullptr) << "the desk top is no menu";

    struct TRow
    {
        const char* name;
        const char* parent;
        uint32_t flags;
        std::vector<std::string_view> properties;
        size_t events;
    };
    for (const TRow& row :
         {TRow{"CMenuItem",
               "CBaseControl",
               0xA,
               {"sub_menu CPopUpMenu*", "event_code TEventCode", "menu_item_flags TMenuItemFlags",
                "image_id TImageListImageID"},
               0},
          TRow{"CPopUpMenu",
               "CPopUpWindow",
               0x2,
               {"im_more CImage*", "im_checked CImage*", "im_unchecked CImage*", "im_divader CImage*"},
               1}})
    {
        SCOPED_TRACE(row.name);
        const CClassInfo* info = g_pTypesList->FindClassInfo(row.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetParent()->GetName(), row.parent);
        EXPECT_EQ(info->m_dwClassFlags, row.flags);
        EXPECT_EQ(info->m_pCategory, nullptr);
        std::vector<std::string> properties;
        for (const TPropertyInfoRec& record : info->GetOwnProperties())
            properties.push_back(std::string(record.m_pName) + " " + std::string(record.m_TypeText.View()));
        // The comparison includes the order, so moving a property in the registration fails here
        // even if none is added or removed.
        EXPECT_TRUE(std::ranges::equal(properties, row.properties));
        EXPECT_EQ(info->m_HandlersInfo.size(), row.events);
    }
    const TExternalEventHandlerRec& click = g_pClassInfo<CPopUpMenu>->m_HandlersInfo.at(0);
    EXPECT_EQ(click.m_nCode, EV_MENU_ITEM_CLICK);
    EXPECT_STREQ(click.m_pEventName, "EV_MENU_ITEM_CLICK");
    EXPECT_STREQ(click.m_pHandlerName, "OnMenuItemClick");
    EXPECT_STREQ(click.m_pPrototype, "int %s( CMouseEvent * pMouseEvent )");
    EXPECT_STREQ(click.m_pPfnType, "PFN_MOUSE_EVENT");

    // Five names fill the five lowest bits, 0x1F. Reading the property back must give the very
    // same text, so both the spelling and the order of the names are fixed.
    const XStr all = "( show_check, divader, checked, auto_modify, do_not_show_more )";
    ASSERT_EQ(open->SetPropertyValue("menu_item_flags", all), 0);
    EXPECT_EQ(open->menu_item_flags.ToBits(), 0x1Fu);
    XStr written;
    ASSERT_EQ(open->GetPropertyValue("menu_item_flags", written), 0);
    EXPECT_EQ(written, all);
}

TEST_F(Menus, ItemsAreAddedByCaptionAndCodeAndEachChainHangsInTheParentLinks)
{
    EXPECT_EQ(open->caption.text, "Open");
    EXPECT_EQ(open->event_code, 2);
    // The caption "-" is not kept as text: it becomes the divider flag. A null caption, as with
    // pictured below, gives an empty text without that flag.
    EXPECT_EQ(divider->caption.text, "");
    EXPECT_EQ(divider->menu_item_flags, TMenuItemFlags(EMenuItemFlag::Divader));
    CMenuItem* pictured = file->AddItem(nullptr, 8, AutoImageID400);
    EXPECT_EQ(pictured->caption.text, "");
    EXPECT_TRUE(pictured->menu_item_flags.IsEmpty());
    EXPECT_EQ(pictured->image_id, AutoImageID400);

    EXPECT_EQ(open->GetPopUp(), file);
    EXPECT_EQ(files->parent, recent);
    EXPECT_FALSE(IsOpen(*files));
    EXPECT_EQ(first->GetPopUp(), files);
    EXPECT_EQ(file->GetItemsCount(), 5);
    // Asked of an item, the count is that of the menu it lies in: five for open with pictured
    // added, two for first. The item lone lies in no menu and answers 0, although its own sub-menu
    // has an item.
    EXPECT_EQ(open->GetItemsCount(), 5);
    EXPECT_EQ(first->GetItemsCount(), 2);
    EXPECT_EQ(files->PopUpGetItemsCount(), 2);

    CPopUpMenu* deeper = second->CreateSubMenu();
    ASSERT_NE(deeper, nullptr);
    EXPECT_EQ(second->CreateSubMenu(), deeper) << "made once";
    EXPECT_EQ(deeper->GetRootPopUp(), file);
    // The chain runs from deeper through second, files and recent to file. Without an argument the
    // walk ends at file; with file as the menu to stop at, it ends one menu earlier, at files.
    EXPECT_EQ(deeper->GetRootPopUp(file), files);
    EXPECT_EQ(deeper->GetParentPopUp(), file);
    EXPECT_EQ(file->GetParentPopUp(), nullptr);

    CMenuItem* lone = Make<CMenuItem>("lone");
    CMenuItem* fromLone = lone->AddItem("x", 1);
    ASSERT_NE(fromLone, nullptr);
    EXPECT_EQ(lone->sub_menu->parent, lone) << "made through the manager without an owner";
    EXPECT_EQ(lone->GetItemsCount(), 0);
}

TEST_F(Menus, AnItemIsFoundByItsCodeDepthFirst)
{
    CMenuItem* late = file->AddItem("Late", 9);
    // Both new items have the code 9. The one in the sub-menu is the later addition but must be
    // found first, as recent comes before late in the file menu.
    CMenuItem* inFiles = recent->AddItem("c.cff", 9);
    EXPECT_EQ(file->FindItem(7), second);
    EXPECT_EQ(file->FindItem(5), recent);
    EXPECT_EQ(file->FindItem(9), inFiles) << "the sub-menu is searched right after its item";
    // The item open has no sub-menu, so a search that starts from it finds nothing and does not go
    // on to the rest of the menu, where 9 occurs twice.
    EXPECT_EQ(file->FindItem(9, file->FindItem(2)), nullptr);
    EXPECT_EQ(file->FindItem(99), nullptr);
    EXPECT_EQ(files->FindItem(6), first);

    recent->ClearItems();
    EXPECT_EQ(files->GetItemsCount(), 0);
    EXPECT_EQ(file->FindItem(9), late);
    EXPECT_EQ(recent->sub_menu, files) << "the sub-menu stays";
}

TEST_F(Menus, TheLayoutStacksTheShownItemsAsWideAsTheWidestAndAddsAColumnForChecks)
{
    const int arrow = 16;
    // An item needs its caption plus 10, and recent needs 16 more for the arrow. The height is
    // four rows of 18 plus 2 of border above and below, 76 in all, and the items are 4 narrower
    // than the menu.
    const int widest = std::max({TextWidth(*open), TextWidth(*save), TextWidth(*recent) + arrow}) + 10;
    file->MegaThink();
    EXPECT_EQ(file->m_ImageColumn, TPoint2D());
    EXPECT_EQ(file->size, TPoint2D(widest, 4 * 18 + 2 * 2));
    for (int row = 0; const CMenuItem* item : {open, save, divider, recent})
    {
        EXPECT_EQ(item->pos, TPoint2D(0, 18 * row++)) << item->caption.text.c_str();
        EXPECT_EQ(item->size, TPoint2D(widest - 4, 18));
    }

    save->ShowCheck(true);
    recent->ShowCheck(true);
    open->state_flags.Set(EControlState::Hidden);
    file->MegaThink();
    // The 16 pixels count twice: once in the width of an item with a check and once as the image
    // column of the menu. The hidden open has no part in the width and leaves no gap, so save
    // moves up to the top.
    const int checked = std::max(TextWidth(*save) + 16, TextWidth(*recent) + 16 + arrow) + 10;
    EXPECT_EQ(file->m_ImageColumn, TPoint2D(16, 0));
    EXPECT_EQ(file->size, TPoint2D(checked + 16, 3 * 18 + 2 * 2));
    EXPECT_EQ(save->pos, TPoint2D(0, 0));
    EXPECT_EQ(recent->size, TPoint2D(checked + 16 - 4, 18));

    // Three shown items and thirty more would need 33 * 18 + 4 = 598 pixels, which is cut to the
    // 480 of the desk top.
    for (int more = 0; more < 30; ++more)
        file->AddItem("More", 10);
    file->ReBildItems();
    EXPECT_EQ(file->size.y, 480) << "no taller than the desk top";
}

TEST_F(Menus, MovingOntoAnItemSelectsItAndOneWithASubMenuOpensItBesideAfterTheHandlersHeardOfIt)
{
    file->PopUp({100, 50}, nullptr);
    log.Take();

    Hover(*open);
    EXPECT_EQ(file->m_pSelectedItem, open);
    EXPECT_TRUE(open->state_flags.Has(EControlState::Selected));
    Hover(*divider);
    // A divider takes over the selection without the highlight, so m_pSelectedItem and the
    // Selected flag can differ. Code that needs the highlight has to look at the flag.
    EXPECT_EQ(file->m_pSelectedItem, divider);
    EXPECT_FALSE(divider->state_flags.Has(EControlState::Selected)) << "a divider is never highlighted";
    EXPECT_FALSE(open->state_flags.Has(EControlState::Selected));
    EXPECT_TRUE(log.lines.empty());

    // Starts as true, so the check below also fails if the handler never hears of recent at all.
    bool openedBeforeItWasTold = true;
    log.then = [&](const std::string& line) {
        if (line == "menu Recent")
            openedBeforeItWasTold = IsOpen(*files);
    };
    Hover(*recent);
    EXPECT_EQ(log.Take(), (TLines{"menu Recent", "open recent"}));
    EXPECT_FALSE(openedBeforeItWasTold);
    EXPECT_EQ(file->m_pOpenSubMenu, files);
    // The menu's border of 2 comes before the items, and recent is the fourth row: y is 50 + 2 +
    // 54 = 106.
    EXPECT_EQ(files->pos, TPoint2D(100 + 2 + recent->size.x, 50 + 2 + 3 * 18)) << "at the item's top right";
    EXPECT_EQ(OpenPopUps(), (std::vector<CPopUpWindow*>{file, files}));

    Hover(*open);
    EXPECT_EQ(log.Take(), TLines{"close recent"});
    // Since the link stays set, m_pOpenSubMenu does not tell whether a sub-menu is open; IsOpen
    // and the list of open pop-ups do.
    EXPECT_EQ(file->m_pOpenSubMenu, files) << "the link outlives the closing";
    EXPECT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{file});
}

TEST_F(Menus, TheClickThatTellsOfASubMenuComesFromItsItemWithTheLeftButton)
{
    file->PopUp({100, 50}, nullptr);
    Hover(*recent);
    const CMouseEvent& told = log.told;
    EXPECT_EQ(told.event_code, EV_THIS_CONTROL_MOUSE_CLICK);
    EXPECT_EQ(told.sender, static_cast<CObjWithProps*>(recent));
    EXPECT_EQ(told.cn_mouse_clicked_at, recent);
    // The event is made up by the menu and not by the mouse: the item is its sender, but it has no
    // target and zero coordinates. Handlers have to identify the item by the sender.
    EXPECT_EQ(told.target, nullptr);
    EXPECT_EQ(told.coords, TPoint2D());
    EXPECT_EQ(told.wheel, TPoint2D());
    EXPECT_EQ(told.butons, 1u);
    EXPECT_EQ(told.send_event_flags, TProcessEventFlags(EProcessEvent::InterruptIfHandled));
}

TEST_F(Menus, ASubMenuThatWouldLeaveTheScreenOpensLeftOfItsItemOrMovesUp)
{
    // Both menus are laid out before they open, because the places in the table are computed from
    // their sizes.
    file->ReBildItems();
    files->ReBildItems();
    struct TCase
    {
        TPoint2D menuAt;
        bool left;
        bool up;
    };
    // The menu itself fits in both places.
    for (const TCase& row :
         {TCase{{640 - file->size.x, 50}, true, false}, TCase{{100, 480 - file->size.y}, false, true}})
    {
        SCOPED_TRACE(Va("menu at (%d, %d)", row.menuAt.x, row.menuAt.y));
        file->PopUp(row.menuAt, nullptr);
        ASSERT_EQ(file->pos, row.menuAt);
        Hover(*recent);
        const TPoint2D item{row.menuAt.x + 2, row.menuAt.y + 2 + 3 * 18};
        EXPECT_EQ(files->pos.x, row.left ? item.x - files->size.x : item.x + recent->size.x);
        // With the menu at the bottom, its 76 pixels start at 404 and recent lies at 404 + 2 + 54
        // = 460. The sub-menu is 2 * 18 + 4 = 40 high and would end at 500, so it moves up to 440.
        EXPECT_EQ(files->pos.y, row.up ? 480 - files->size.y : item.y);
        file->ClosePopUp();
        EXPECT_TRUE(OpenPopUps().empty());
    }
}

TEST_F(Menus, ACommandClosesTheWholeChainThenReachesTheRootMenusHandler)
{
    file->PopUp({100, 50}, nullptr);
    Hover(*recent);
    Hover(*first);
    // This handler sits on the item itself, which lets the log show that the item's own click
    // comes before any closing, and the root's handler after all of it.
    first->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CMenuLog::OnClick>(&log);
    log.Take();

    EXPECT_EQ(Click(*first), THandlerResult::Handled);
    // The sub-menu closes with the selection of its item, and again along the open link.
    EXPECT_EQ(log.Take(), (TLines{"click a.cff", "close recent", "close file", "close recent", "menu a.cff"}));
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(file->m_pSelectedItem, nullptr);
    EXPECT_EQ(files->m_pSelectedItem, nullptr);
    EXPECT_FALSE(recent->state_flags.Has(EControlState::Selected));

    CMouseEvent click = SelectionClick(*first);
    // A value that neither the menus nor the log would return by themselves shows that the root's
    // answer is passed on unchanged. The call is made on files, yet unregistering the handler of
    // file is what turns the answer into NotHandled.
    log.menuResult = static_cast<THandlerResult>(7);
    EXPECT_EQ(files->MenuItemClick(&click), static_cast<THandlerResult>(7)) << "the root's handler answers";
    file->m_ExternalHandlers.UnRegisterHandler(EV_MENU_ITEM_CLICK);
    EXPECT_EQ(files->MenuItemClick(&click), THandlerResult::NotHandled);
}

TEST_F(Menus, ADividerClosesTheChainLikeAnyCommandAndIsReportedAsTheSender)
{
    file->PopUp({100, 50}, nullptr);
    log.Take();
    Click(*divider);
    // The line ends after "menu " because the divider's caption is empty.
    EXPECT_EQ(log.Take(), (TLines{"close file", "menu "}));
}

TEST_F(Menus, TheMenusOwnClickRefusesWhatIsNoCommandOfItsOwnAndClosesForTheRest)
{
    CMenuItem* inert = file->AddItem("Inert", -1);
    file->PopUp({100, 50}, nullptr);
    log.Take();
    // The four refused cases are no item, an item of another menu, a divider, and an item whose
    // code is -1. The cast gives the list one element type, which a bare nullptr would not.
    for (CMenuItem* refused : {static_cast<CMenuItem*>(nullptr), first, divider, inert})
    {
        EXPECT_EQ(file->MouseClickHandler(refused), THandlerResult::NotHandled) << CMenuLog::NameOf(refused);
        EXPECT_TRUE(IsOpen(*file));
    }
    file->Close(recent);
    EXPECT_TRUE(IsOpen(*file)) << "an item with a sub-menu closes nothing";

    CMouseEvent click = SelectionClick(*open);
    // The click still has open as its sender but is delivered to the menu. The menu closes itself,
    // and the log gets no "menu Open" line from this path.
    click.target = file;
    EXPECT_EQ(g_pEventsList->SendEvent(click), THandlerResult::Handled);
    EXPECT_FALSE(IsOpen(*file));
    EXPECT_EQ(log.Take(), TLines{"close file"});
}

TEST_F(Menus, AnAutoModifyItemTogglesOnEveryClickAndAnItemWithASubMenuClosesNothing)
{
    save->menu_item_flags.Set(EMenuItemFlag::AutoModify);
    recent->menu_item_flags.Set(EMenuItemFlag::AutoModify);
    // Three rounds leave save checked, and the relayed click below relies on that: a toggle there
    // would clear it.
    for (const bool checked : {true, false, true})
    {
        Click(*save);
        EXPECT_EQ(save->IsChecked(), checked);
    }
    CMouseEvent relayed = SelectionClick(*open);
    relayed.target = save;
    g_pEventsList->SendEvent(relayed);
    EXPECT_TRUE(save->IsChecked()) << "a click that another item sent toggles nothing";

    file->PopUp({100, 50}, nullptr);
    Hover(*recent);
    log.Take();
    Click(*recent);
    // Hovering over recent has already told the handlers of a click. One more real click leaves it
    // checked, so the hover did not toggle it; two toggles would have cancelled out.
    EXPECT_TRUE(recent->IsChecked());
    EXPECT_EQ(log.Take(), TLines{"menu Recent"});
    EXPECT_EQ(OpenPopUps(), (std::vector<CPopUpWindow*>{file, files}));
}

TEST_F(Menus, InDesignModeAMenuSelectedInTheDesignerIsNotClosedByAPressElsewhere)
{
    CBaseControl* elsewhere = &DeskTop();
    EXPECT_TRUE(files->CanClosePopUp(elsewhere));
    EXPECT_FALSE(files->CanClosePopUp(first)) << "a press inside";

    // The event goes to an item, but the mark lands on the menu that holds it. The mark alone
    // changes nothing: a menu refuses to close for a press elsewhere when it, or a menu above it,
    // is marked and the desk top is in design mode.
    CBaseEvent selected;
    selected.event_code = EV_SELECTED_IN_DESIGN_MODE;
    selected.sender = static_cast<CObjWithProps*>(open);
    selected.target = open;
    g_pEventsList->SendEvent(selected);
    EXPECT_TRUE(file->state_flags.Has(EControlState::SelectedInDesignMode)) << "the item marks its menu";
    EXPECT_TRUE(files->CanClosePopUp(elsewhere)) << "outside design mode";

    g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode);
    EXPECT_FALSE(file->CanClosePopUp(elsewhere));
    EXPECT_FALSE(files->CanClosePopUp(elsewhere)) << "a menu inside one that is selected";

    selected.event_code = EV_DESELECTED_IN_DESIGN_MODE;
    g_pEventsList->SendEvent(selected);
    EXPECT_FALSE(file->state_flags.Has(EControlState::SelectedInDesignMode));
    EXPECT_TRUE(files->CanClosePopUp(elsewhere));
}

TEST_F(Menus, AnItemOfAnotherMenuIsSelectedAfterARunErrorAndClosingEndsWhereTheLinksTurnBack)
{
    file->SelectItem(first);
    ExpectProblem("illegal select item");
    // The problem is reported, yet the selection is still made, so a caller cannot take the report
    // as a refusal.
    EXPECT_EQ(file->m_pSelectedItem, first);

    files->SelectItem(recent); // Its sub-menu is `files` itself.
    ExpectProblem("illegal select item");
    ExpectProblem("fuck !");
    // The menu is now its own open sub-menu. ClosePopUp follows this link, so it has to notice the
    // loop or it would never return.
    EXPECT_EQ(files->m_pOpenSubMenu, files);
    EXPECT_TRUE(IsOpen(*files));
    log.Take();
    files->ClosePopUp();
    EXPECT_FALSE(IsOpen(*files));
    // Once with the selection of its foreign item, which closes `files` again, and once in its own pass.
    EXPECT_EQ(log.Take(), (TLines{"close recent", "close recent"}));
}

TEST_F(Menus, AnItemShowsItsCheckItsArrowItsHighlightAndADividerLine)
{
    file->PopUp({100, 50}, nullptr);
    // Drawn once before any check is set, to have the caption's plain position to compare with.
    Draw(*file);
    const int plainCaption = CaptionLeft(*recent);

    save->ShowCheck(true);
    save->SetChecked(true);
    open->ShowCheck(true);
    file->PopUp({100, 50}, nullptr);
    Hover(*recent);
    Draw(*file);

    const int width = recent->size.x;
    const int left = 100 + 2;
    const auto row = [&](int index) { return 50 + 2 + 18 * index; };
    // An image 16 high in a row of 18 is centred with 1 pixel above it. The check lies at the left
    // edge and the arrow at the right edge of the row.
    EXPECT_EQ(Placed("chb_im_checked_3"), std::vector<TRect2D>{TRect2D::At({left, row(1) + 1}, {16, 16})});
    EXPECT_EQ(Placed("chb_im_unchecked_1"), std::vector<TRect2D>{TRect2D::At({left, row(0) + 1}, {16, 16})});
    EXPECT_EQ(Placed("ed_im_scroll_right"),
              std::vector<TRect2D>{TRect2D::At({left + width - 16, row(3) + 1}, {16, 16})});
    EXPECT_EQ(CaptionLeft(*open), CaptionLeft(*recent)) << "every caption past the check column";
    // The item recent has no check of its own, but its caption still moves by the column's 16, so
    // that the captions line up.
    EXPECT_EQ(CaptionLeft(*recent), plainCaption + 16);

    std::vector<TRect2D> line, highlight;
    for (const host::TSprite& fill : Sprites("white_blend"))
    {
        if (fill.color == 0xFFFFFFFF)
            line.push_back(TRect2D::At({static_cast<int>(std::lround(fill.x - fill.width / 2)),
                                        static_cast<int>(std::lround(fill.y - fill.height / 2))},
                                       {static_cast<int>(fill.width), static_cast<int>(fill.height)}));
        if (fill.color == 0x7F7F7F7F)
            highlight.push_back(TRect2D::At({static_cast<int>(std::lround(fill.x - fill.width / 2)),
                                             static_cast<int>(std::lround(fill.y - fill.height / 2))},
                                            {static_cast<int>(fill.width), static_cast<int>(fill.height)}));
    }
    EXPECT_EQ(line, std::vector<TRect2D>{TRect2D(left + 10, row(2) + 7, left + width - 10, row(2) + 10)});
    EXPECT_EQ(highlight, std::vector<TRect2D>{TRect2D::At({left, row(3)}, {width, 18})});

    recent->abilities.Set(EControlAbility::CanClick);
    recent->state_flags.Set(EControlState::MousePressed);
    Draw(*file);
    EXPECT_EQ(CaptionLeft(*recent), plainCaption + 16 + 2) << "held";
}

TEST_F(Menus, ImagesAreMadeAnewWithTheirSettings)
{
    const CImage* before = file->im_more.get();
    // Dropping one image first shows that recreating also makes an image that is absent, and does
    // not merely replace those that exist.
    file->im_divader.reset();
    CBaseEvent event;
    event.event_code = EV_RECREATE_IMAGES;
    event.sender = event.target = file;
    EXPECT_EQ(g_pEventsList->SendEvent(event), THandlerResult::Handled);
    EXPECT_NE(file->im_more.get(), before);
    EXPECT_TRUE(file->im_more->Loaded());
    EXPECT_EQ(file->im_more->size, TPoint2D(16, 16));
    EXPECT_EQ(file->im_more->color, 0xF77F7FF7u);
    EXPECT_NE(file->im_divader, nullptr);
}

TEST_F(Menus, AMenuMadeWithoutTheManagerIsInitialisedAndGivenItsParent)
{
    CPopUpMenu* made = CPopUpMenu::Create(&DeskTop());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent, &DeskTop());
    EXPECT_FALSE(IsOpen(*made));
    EXPECT_NE(made->im_checked, nullptr);
    EXPECT_NE(made->GetChilds(), nullptr);
}

TEST_F(Menus, DestroyingTheSelectedItemClosesItsSubMenuAndClearsTheSelectionAndTheLink)
{
    file->PopUp({100, 50}, nullptr);
    Hover(*recent);
    log.Take();

    // The sub-menu hangs below its item and goes with it, so files, first and second must not be
    // used after this call. Three of the four items remain.
    g_pGUIManager->DestroyControl(recent);
    EXPECT_EQ(log.Take(), TLines{"close recent"});
    EXPECT_EQ(file->m_pSelectedItem, nullptr);
    EXPECT_EQ(file->m_pOpenSubMenu, nullptr);
    EXPECT_EQ(OpenPopUps(), std::vector<CPopUpWindow*>{file});
    EXPECT_EQ(file->GetItemsCount(), 3);
}

TEST_F(Menus, AnItemOutsideAnyMenuLeavesAMoveUnhandled)
{
    CMenuItem* lone = Make<CMenuItem>("lone");
    EXPECT_EQ(Send(*lone, EV_THIS_CONTROL_MOUSE_MOVE, 0), THandlerResult::NotHandled);
    EXPECT_EQ(Send(*open, EV_THIS_CONTROL_MOUSE_MOVE, 0), THandlerResult::Handled);
    EXPECT_EQ(file->m_pSelectedItem, open);
}

// Each row destroys a menu from inside the log line it names, then the test checks that the code
// which made the call did not list or use the dead menu afterwards.
TEST_F(Menus, AHandlerMayDestroyTheMenusWhereverItIsCalled)
{
    struct TCase
    {
        const char* line;
        const char* doomed;
        // False where the menu already dies while recent is hovered: first goes with either menu,
        // so hovering or clicking it then would use a destroyed item.
        bool command; ///< Goes on to choose a.cff in the sub-menu.
    };
    const TCase cases[] = {{"menu Recent", "file", false}, {"open recent", "recent", false},
                           {"click a.cff", "file", true},  {"close recent", "file", true},
                           {"close file", "recent", true}, {"menu a.cff", "file", true}};
    TControlWatch built(file);
    for (const TCase& row : cases)
    {
        SCOPED_TRACE(Va("%s destroys %s", row.line, row.doomed));
        // A row that destroys just the sub-menu leaves file alive, so the rest of the old tree is
        // removed before a new one is built.
        if (!built.Lost())
            g_pGUIManager->DestroyControl(built.Get());
        BuildFile();
        built = TControlWatch(file);
        file->PopUp({100, 50}, nullptr);
        first->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CMenuLog::OnClick>(&log);
        CPopUpMenu* doomed = std::string_view(row.doomed) == "file" ? file : files;
        const TControlWatch watch(doomed);
        log.then = [&](const std::string& line) {
            // "close recent" can be logged twice for one command, so the watch keeps the second
            // line from destroying the menu again.
            if (line == row.line && !watch.Lost())
                g_pGUIManager->DestroyControl(doomed);
        };
        Hover(*recent);
        if (row.command)
        {
            Hover(*first);
            Click(*first);
        }
        // The lambda refers to locals of this round. It is removed before they go out of scope,
        // since destroying the old menu in the next round may log again.
        log.then = nullptr;
        EXPECT_TRUE(watch.Lost());
        for (const CPopUpWindow* popUp : OpenPopUps())
            EXPECT_NE(g_pObjectsList->FindInfoRecForObject(static_cast<const void*>(popUp)), nullptr)
                << "no destroyed pop-up stays listed";
    }
}

} // namespace
