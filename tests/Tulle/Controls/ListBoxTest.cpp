/*
 * Checks how a list box lays out, selects, scrolls and draws its rows, and what it tells the
 * handlers bound to it. The fixture builds a laid out list whose select and deselect events go
 * into a log shared by the lists of a test. A test then changes the list by hand, by key or by an
 * event sent straight to a control, and compares the log, the selection, the scroll offset or the
 * sprites drawn. Layout happens in frames, so a test that changes sizes or rows runs frames before
 * it reads positions. Several tests destroy the list or a row from inside a handler, which pins
 * what the list box may still do once the handler returns.
 */
#include "Tulle/Controls/ListBox.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "tests/Tulle/Controls/ListControlsTest.h"

#include <cmath>

namespace
{

// Taking the log also empties it, so each comparison covers what was told since the last one. The
// tests take it and drop the result where the setup itself selects a row.
class ListBox : public ListControlsTest
{
protected:
    /// A list box whose rows are captioned with the names given, laid out; the log hears its selection.
    CListBox* MakeList(std::initializer_list<const char*> rows, TPoint2D size = {150, 150})
    {
        auto* list = Make<CListBox>();
        list->size = size;
        // Bound before the rows are added, so a selection made while adding them would show in the
        // log.
        list->Bind<EV_THIS_CONTROL_SELECT_ITEM, &CListLog::OnSelect>(&log);
        list->Bind<EV_THIS_CONTROL_DESELECT_ITEM, &CListLog::OnDeSelect>(&log);
        for (const char* row : rows)
            list->AddItem(row);
        // Without these frames the client and the rows would not yet have the sizes and places
        // that the tests read.
        Frames(*list);
        return list;
    }

    /// Enough frames for the layout and the bars to settle.
    static void Frames(CBaseControl& control)
    {
        for (int frame = 0; frame < 3; ++frame)
            control.MegaThink();
    }

    static CListItem* Row(const CListBox& list, const char* caption)
    {
        return Cast<CListItem>(list.ctrl_client->FindWindowByCaption(caption, CListItem::ClassName));
    }

    // The rows in child order, which is also their order from top to bottom. The scroll bars and
    // other controls are children of the client too, so each child is cast and those that are no
    // rows are left out.
    static std::vector<CListItem*> Rows(const CListBox& list)
    {
        std::vector<CListItem*> rows;
        for (CBaseControl* child : *list.ctrl_client->GetChilds())
        {
            if (auto* row = Cast<CListItem>(child))
                rows.push_back(row);
        }
        return rows;
    }

    // Joins the captions of all marked rows, so two marked rows, A and B, give "AB" and fail the
    // comparison with the single selection. Only direct children of the client are looked at: for
    // a selected row in another container the marks come out empty and the check fails, so such a
    // test has to ask GetSelectedItem itself.
    static std::string Selected(const CListBox& list)
    {
        std::string marked;
        for (const CListItem* row : Rows(list))
        {
            if (row->state_flags.Has(EControlState::Selected))
                marked += row->caption.text.c_str();
        }
        const CListItem* selected = list.GetSelectedItem();
        EXPECT_EQ(marked, selected ? selected->caption.text.c_str() : "") << "the mark and the selection agree";
        return marked;
    }

    /// The first glyph of each run that the frame drew, by its left edge: a run is a text drawn from one x.
    std::vector<std::pair<int, int>> TextRuns() const
    {
        std::vector<std::pair<int, int>> runs; // left, glyphs
        // No glyph begins here, so the first one opens a run and the list is not empty when its
        // last run is counted up.
        int next = INT32_MIN;
        for (const host::TSprite& glyph : Sprites("font"))
        {
            // A sprite's x is its centre, so half the width is taken off to get the left edge.
            const int left = static_cast<int>(std::lround(glyph.x - glyph.width / 2));
            // A glyph that does not begin where the last one ended opens a new run. Two texts
            // drawn over each other from x 8 therefore give two runs at 8, while a text that began
            // exactly at the end of another would be counted with it.
            if (left != next)
                runs.emplace_back(left, 0);
            ++runs.back().second;
            next = left + static_cast<int>(glyph.width);
        }
        return runs;
    }
};

TEST_F(ListBox, ItIsAHeaderOverAScrolledClientOfRows)
{
    const CListBox* list = MakeList({"One"});
    EXPECT_EQ(list->size, TPoint2D(150, 150));
    EXPECT_FALSE(list->draw_flags.Has(EControlDraw::Header));
    ASSERT_TRUE(list->header && list->ctrl_client);
    // The header comes before the client among the children, and there are no others.
    EXPECT_EQ(Childs(*list), std::vector<CBaseControl*>({list->header, list->ctrl_client}));

    const CScrolledControl& client = *list->ctrl_client;
    EXPECT_EQ(client.align, TAlign::Client);
    EXPECT_TRUE(client.abilities.Has(EControlAbility::SkipHitTest));
    EXPECT_FALSE(client.draw_flags.Has(EControlDraw::Border));
    EXPECT_FALSE(client.draw_flags.Has(EControlDraw::Header));
    EXPECT_EQ(const_cast<CScrolledControl&>(client).GetScrollStep().y, 20);
    EXPECT_EQ(list->header->pos, TPoint2D(0, 0));
    EXPECT_EQ(client.pos, TPoint2D(0, 22));
    // From 150 by 150, the border takes 2 on each side, which leaves 146 by 146, and the header
    // takes 22 of the height, which leaves 124.
    EXPECT_EQ(client.size, TPoint2D(146, 124));

    const CListItem* row = Row(*list, "One");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->size, TPoint2D(146, 20));
    EXPECT_EQ(row->border_size, 1);
    EXPECT_EQ(row->draw_flags.ToBits(), 0x1Du);
    EXPECT_EQ(row->m_ColumnTexts.Count(), 0);
    EXPECT_EQ(row->GetListBox(), list);

    EXPECT_EQ(RegistrationOf("CListItem"), TRegistration({"CBaseControl", "", {}}));
    // The registration and the event descriptions are compared as whole strings, so a renamed
    // property, handler or signature shows up here.
    EXPECT_EQ(RegistrationOf("CListBox"),
              TRegistration({"CBaseControl", "Additional", {"header CHeader*", "ctrl_client CScrolledControl*"}}));
    EXPECT_EQ(EventOf("CListBox", EV_THIS_CONTROL_SELECT_ITEM),
              "EV_THIS_CONTROL_SELECT_ITEM, OnSelectItem, void %s( CListItem * pNode ), PFN_LISTBOX_NOTIFICATION");
    EXPECT_EQ(EventOf("CListBox", EV_THIS_CONTROL_DESELECT_ITEM),
              "EV_THIS_CONTROL_DESELECT_ITEM, OnDeSelectItem, void %s( CListItem * pNode ), PFN_LISTBOX_NOTIFICATION");
}

TEST_F(ListBox, RowsLieOneUnderTheOtherAsWideAsTheClientEveryFrame)
{
    CListBox* list = MakeList({"One", "Two", "Three", "Four"});
    CListItem* two = Row(*list, "Two");
    CListItem* three = Row(*list, "Three");
    CListItem* four = Row(*list, "Four");
    auto* other = Make<CBaseControl>(list->ctrl_client);
    other->pos = {5, 5};
    two->size.y = 30;
    three->state_flags.Set(EControlState::Hidden);
    three->pos = {9, 9};
    four->state_flags.Set(EControlState::Minimized);
    list->size.x = 200;
    Frames(*list);

    // Two lies under the 20 of One, and Four under 20 + 30 = 50: the hidden Three adds nothing,
    // while the minimized Four is still placed. The width is 200 less the border of 2 on each
    // side.
    for (const auto& [row, pos] : {std::pair(Row(*list, "One"), TPoint2D(0, 0)), {two, {0, 20}}, {four, {0, 50}}})
    {
        EXPECT_EQ(row->pos, pos);
        EXPECT_EQ(row->size.x, 196);
    }
    EXPECT_EQ(three->pos, TPoint2D(9, 9)) << "a hidden row keeps its place and takes no room";
    EXPECT_EQ(other->pos, TPoint2D(5, 5)) << "what is no row is left alone";

    // Six more rows of 20 add 120 to the 50 of One and Two, which is more than the client's height
    // of 124, so the vertical bar appears and the rows give up its width.
    for (int i = 0; i < 6; ++i)
        list->AddItem("More");
    Frames(*list);
    ASSERT_FALSE(list->ctrl_client->vert_sb->state_flags.Has(EControlState::Hidden)) << "the rows overflow";
    EXPECT_EQ(two->size.x, 196 - list->ctrl_client->vert_sb->size.x);

    list->state_flags.Set(EControlState::Hidden);
    list->size.x = 300;
    Frames(*list);
    // The width still follows from the old 200; laid out at 300, the row would be 296 less the
    // bar.
    EXPECT_EQ(two->size.x, 196 - list->ctrl_client->vert_sb->size.x) << "a list box that is not shown lays out nothing";
}

TEST_F(ListBox, TheArrowsHomeAndEndWalkTheRows)
{
    CListBox* empty = MakeList({});
    // The keys count as handled even where there is no row to go to.
    for (const Key::ECode key : {Key::Up, Key::Down, Key::Home, Key::End})
        EXPECT_EQ(PressKey(*empty, key), THandlerResult::Handled);
    EXPECT_EQ(empty->GetSelectedItem(), nullptr);
    EXPECT_TRUE(log.Take().empty());

    CListBox* list = MakeList({"A", "B", "C"});
    Make<CBaseControl>(list->ctrl_client); // Passed over.
    struct TStep
    {
        Key::ECode key;
        std::vector<std::string> told;
        const char* selected;
    };
    // The steps build on each other: each starts from the selection that the one before it left.
    // From no selection, down goes to the first row. At either end a further arrow tells nothing,
    // so the row is not selected again, and the page keys are taken without moving the selection.
    for (const TStep& step : {
             TStep{Key::Down, {"select A"}, "A"},
             TStep{Key::Down, {"deselect A", "select B"}, "B"},
             TStep{Key::End, {"deselect B", "select C"}, "C"},
             TStep{Key::Down, {}, "C"},
             TStep{Key::Up, {"deselect C", "select B"}, "B"},
             TStep{Key::Home, {"deselect B", "select A"}, "A"},
             TStep{Key::Up, {}, "A"},
             TStep{Key::PageDown, {}, "A"},
             TStep{Key::PageUp, {}, "A"},
         })
    {
        SCOPED_TRACE(Va("key %d", static_cast<int>(step.key)));
        EXPECT_EQ(PressKey(*list, step.key), THandlerResult::Handled);
        EXPECT_EQ(log.Take(), step.told);
        EXPECT_EQ(Selected(*list), step.selected);
    }
    EXPECT_EQ(PressKey(*list, 'a'), THandlerResult::NotHandled);
    EXPECT_EQ(PressKey(*list, Key::Enter), THandlerResult::NotHandled);

    list->SelectItem(nullptr, true);
    EXPECT_EQ(log.Take(), std::vector<std::string>({"deselect A"}));
    PressKey(*list, Key::Up);
    EXPECT_EQ(Selected(*list), "C") << "from no selection, up goes to the last row";

    CListItem* moved = list->GetSelectedItem();
    // The row stays the list's selection but is no longer among the client's children, so there is
    // no place from which to count to the next or the previous row.
    moved->SetParent(list->header);
    // Drops the "select C" of the key press above.
    log.Take();
    PressKey(*list, Key::Up);
    PressKey(*list, Key::Down);
    EXPECT_TRUE(log.Take().empty()) << "a selected row that left the client has no neighbours";
}

// Selecting the same row again is not passed over: it is deselected and selected anew, so a
// handler hears of each call.
TEST_F(ListBox, SelectingTheSelectedRowTellsBothHandlers)
{
    CListBox* list = MakeList({"A", "B"});
    list->SelectItem(Row(*list, "B"), false);
    list->SelectItem(Row(*list, "B"), false);
    EXPECT_EQ(log.Take(), std::vector<std::string>({"select B", "deselect B", "select B"}));
    EXPECT_EQ(Selected(*list), "B");
}

TEST_F(ListBox, ARowChosenByKeyIsScrolledIntoView)
{
    // The client is 100 high: 126 less the border and the header.
    CListBox* list = MakeList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}, {150, 126});
    CScrolledControl& client = *list->ctrl_client;
    ASSERT_EQ(client.size.y, 100);
    // An offset to the side that the scrolling up and down below must leave as it is.
    client.top_left.x = 7;
    // A reference, so it follows each scroll, and writing to it scrolls the client.
    int& offset = client.top_left.y;

    // Scrolling goes only as far as it must: the row ends at 6 * 20 = 120, and 120 less the view
    // of 100 is 20.
    list->SelectItem(Row(*list, "6"), true);
    EXPECT_EQ(offset, 20) << "the sixth row ends at 120";
    list->SelectItem(Row(*list, "1"), true);
    EXPECT_EQ(offset, 0);

    // The view now spans 100 to 200. The rows are moved by hand and no frame runs until the end of
    // the test, since the layout would put them back one under the other.
    offset = 100;
    Row(*list, "8")->MoveByHand({0, 150});
    list->SelectItem(Row(*list, "8"), true);
    EXPECT_EQ(offset, 100) << "a row in view does not scroll";
    Row(*list, "12")->MoveByHand({0, 240});
    list->SelectItem(Row(*list, "12"), true);
    // The row spans 240 to 260, and 260 less the view of 100 is 160.
    EXPECT_EQ(offset, 160);

    CListItem* tall = Row(*list, "13");
    // The row spans 200 to 350. Bringing its end into view would give 250 and cut off its top, so
    // the top decides.
    tall->PlaceByHand({0, 200}, {tall->size.x, 150});
    list->SelectItem(tall, true);
    EXPECT_EQ(offset, 200) << "a row taller than the view shows its top";
    list->SelectItem(Row(*list, "1"), false);
    EXPECT_EQ(offset, 200) << "unless asked";
    list->SelectItem(nullptr, true);
    EXPECT_EQ(offset, 200);
    EXPECT_EQ(client.top_left.x, 7);

    // Back to the common height, so that the frames below lay out 13 equal rows again and the last
    // one ends at 260.
    tall->SizeByHand({tall->size.x, 20});
    offset = 0;
    Frames(*list);
    PressKey(*list, Key::End);
    EXPECT_EQ(offset, 160) << "13 rows of 20 in a view of 100";
    EXPECT_EQ(Selected(*list), "13");
}

TEST_F(ListBox, APressOnARowSelectsItWithoutScrolling)
{
    CListBox* list = MakeList({"1", "2", "3", "4", "5", "6", "7", "8"}, {150, 126});
    CListItem* seventh = Row(*list, "7");
    seventh->Bind<EV_THIS_CONTROL_MOUSE_DOWN, &CListLog::OnMouse>(&log);
    // Button 2 selects as well when the row itself is pressed. The seventh row spans 120 to 140,
    // wholly below the view of 100, and the offset still stays at 0.
    Send(*seventh, EV_THIS_CONTROL_MOUSE_DOWN, 2);
    EXPECT_EQ(log.Take(), std::vector<std::string>({"down 7", "select 7"}));
    EXPECT_EQ(list->ctrl_client->top_left.y, 0);

    // The row's own handler runs before the selection. Here it destroys the list and the row with
    // it, so the press must stop there: a "select 7" in the log would mean that it went on.
    log.then = [&](const std::string& line) {
        if (line == "down 7")
            g_pGUIManager->DestroyControl(list);
    };
    const TControlWatch watch(list);
    Send(*seventh, EV_THIS_CONTROL_MOUSE_DOWN);
    EXPECT_TRUE(watch.Lost());
    EXPECT_EQ(log.Take(), std::vector<std::string>({"down 7"}));
}

TEST_F(ListBox, ADoubleClickOnARowReachesTheListBoxFirst)
{
    CListBox* list = MakeList({"A", "B"});
    list->Bind<EV_THIS_CONTROL_MOUSE_DBL_CLICK, &CListLog::OnListMouse>(&log);
    CListItem* row = Row(*list, "B");
    row->Bind<EV_THIS_CONTROL_MOUSE_DBL_CLICK, &CListLog::OnMouse>(&log);
    // The event is sent to the row, which passes it to the list box before its own handler runs.
    Send(*row, EV_THIS_CONTROL_MOUSE_DBL_CLICK);
    EXPECT_EQ(log.Take(), std::vector<std::string>({"list double B", "double B"}));

    // A row inside a plain control in the client: its parent is not the client, so the list box
    // does not hear of it.
    auto* nested = Make<CListItem>(Make<CBaseControl>(list->ctrl_client));
    nested->caption.text = "N";
    nested->Bind<EV_THIS_CONTROL_MOUSE_DBL_CLICK, &CListLog::OnMouse>(&log);
    Send(*nested, EV_THIS_CONTROL_MOUSE_DBL_CLICK);
    EXPECT_EQ(log.Take(), std::vector<std::string>({"double N"})) << "only a row of the client";

    // The list box's handler clears the rows, which destroys the one being clicked. Its own
    // handler must then not run, so "double B" is missing from the log.
    log.then = [&](const std::string& line) {
        if (line.starts_with("list"))
            list->Clear();
    };
    const TControlWatch watch(row);
    Send(*row, EV_THIS_CONTROL_MOUSE_DBL_CLICK);
    EXPECT_TRUE(watch.Lost());
    EXPECT_EQ(log.Take(), std::vector<std::string>({"list double B"}));
}

TEST_F(ListBox, ItSelectsRowsOfOtherContainersThatItHearsOf)
{
    CListBox* list = MakeList({"A"});
    list->Bind<EV_THIS_CONTROL_MOUSE_DOWN, &CListLog::OnListMouse>(&log);
    // Its parent is a plain control, so this row is not one of the client's own.
    auto* outer = Make<CListItem>(Make<CBaseControl>(list->ctrl_client));
    outer->caption.text = "Outer";
    CListItem* own = Row(*list, "A");
    struct TCase
    {
        TEventCode code;
        uint32_t buttons;
        CBaseControl* sender;
        THandlerResult result;
        const char* selected;
    };
    // Here the events go to the list box itself, with another control as their sender. A press
    // selects with button 1, also beside 0x20, but not with 2 or with 1 and 2 together. A sender
    // that is the client's own row is handled without changing the selection, and one that is no
    // row is not handled. The selection carries over from case to case.
    for (const TCase& row : {
             TCase{EV_THIS_CONTROL_MOUSE_DOWN, 2, outer, THandlerResult::Handled, ""},
             TCase{EV_THIS_CONTROL_MOUSE_DOWN, 3, outer, THandlerResult::Handled, ""},
             TCase{EV_THIS_CONTROL_MOUSE_DOWN, 1 | 0x20, outer, THandlerResult::Handled, "Outer"},
             TCase{EV_THIS_CONTROL_MOUSE_DOWN, 1, own, THandlerResult::Handled, "Outer"},
             TCase{EV_THIS_CONTROL_MOUSE_DOWN, 1, list, THandlerResult::NotHandled, "Outer"},
             TCase{EV_THIS_CONTROL_MOUSE_MOVE, 0, own, THandlerResult::Handled, "Outer"},
             TCase{EV_THIS_CONTROL_MOUSE_MOVE, 0, list->header, THandlerResult::NotHandled, "Outer"},
         })
    {
        SCOPED_TRACE(Va("code %d, buttons %d", row.code, row.buttons));
        EXPECT_EQ(Send(*list, row.code, row.buttons, row.sender), row.result);
        const CListItem* selected = list->GetSelectedItem();
        EXPECT_EQ(selected ? selected->caption.text.c_str() : "", std::string(row.selected));
    }
    list->SelectItem(nullptr, false);
    Send(*list, EV_THIS_CONTROL_MOUSE_MOVE, 0, outer);
    EXPECT_EQ(list->GetSelectedItem(), outer) << "a move selects whatever the buttons";
    EXPECT_EQ(log.Take().front(), "list down Outer") << "after the handler bound on the list box";
}

TEST_F(ListBox, ClearingForgetsTheSelectionWithoutTellingTheHandler)
{
    CListBox* list = MakeList({"A", "B"});
    auto* other = Make<CBaseControl>(list->ctrl_client);
    list->SelectItem(Row(*list, "B"), false);
    log.Take();
    // B was selected, but no "deselect B" is told.
    list->Clear();
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(Rows(*list).empty());
    EXPECT_NE(list->ctrl_client->GetChilds()->FindItem(other), -1) << "only rows go";

    // A null caption gives an empty one, and the new row goes behind the child that clearing left
    // in place.
    CListItem* added = list->AddItem(nullptr);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->caption.text.IsEmpty());
    EXPECT_EQ(Childs(*list->ctrl_client).back(), added);
}

TEST_F(ListBox, AHandlerMayDestroyTheListOrTheRowBeingSelected)
{
    CListBox* list = MakeList({"A", "B"});
    list->SelectItem(Row(*list, "A"), false);
    log.Take();
    // The old row is deselected first, and that handler destroys the row about to be selected. The
    // list has to notice this before it marks or scrolls to B, and ends with no selection.
    log.then = [&](const std::string& line) {
        if (line == "deselect A")
            g_pGUIManager->DestroyControl(Row(*list, "B"));
    };
    list->SelectItem(Row(*list, "B"), true);
    EXPECT_EQ(log.Take(), std::vector<std::string>({"deselect A"}));
    EXPECT_EQ(list->GetSelectedItem(), nullptr);

    log.then = [&](const std::string& line) {
        if (line.starts_with("select"))
            g_pGUIManager->DestroyControl(list);
    };
    const TControlWatch watch(list);
    // With B gone and nothing selected, down goes to A, and its handler destroys the list while
    // the key is still being handled.
    PressKey(*list, Key::Down);
    EXPECT_TRUE(watch.Lost());
    EXPECT_EQ(log.Take(), std::vector<std::string>({"select A"}));
}

TEST_F(ListBox, WithoutAClientNothingIsLaidOutOrSelected)
{
    CListBox* list = MakeList({"A"});
    // The list's pointer to its client becomes null by itself when the client is destroyed.
    g_pGUIManager->DestroyControl(list->ctrl_client);
    EXPECT_EQ(list->ctrl_client, nullptr);
    Frames(*list);
    EXPECT_EQ(PressKey(*list, Key::Home), THandlerResult::Handled);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);

    // With no client to take it, the new row comes back without a parent. It can still be
    // selected, and asking for a scroll then does nothing.
    const TControlPtr loose(list->AddItem("Loose"));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->parent, nullptr);
    list->SelectItem(Cast<CListItem>(loose.get()), true);
    EXPECT_EQ(log.Take(), std::vector<std::string>({"select Loose"}));
}

TEST_F(ListBox, RowsOfAnyContainerCanBeLaidOutFromAColumn)
{
    CListBox* list = MakeList({});
    auto* group = Make<CBaseControl>(list->ctrl_client);
    auto* first = Make<CListItem>(group);
    auto* second = Make<CListItem>(group);
    second->size.y = 30;
    // The rows start at x 10 and get the 146 of the client less 10. The group takes the full width
    // and the height of its rows, 20 + 30. A row finds its list box through the group, though it
    // lies a level deeper than usual.
    list->ReBildInsideControl(group, 10);
    EXPECT_EQ(first->pos, TPoint2D(10, 0));
    EXPECT_EQ(second->pos, TPoint2D(10, 20));
    EXPECT_EQ(second->size.x, 136);
    EXPECT_EQ(group->size, TPoint2D(146, 50));
    EXPECT_EQ(first->GetListBox(), list);
}

TEST_F(ListBox, EachColumnTextLiesUnderItsSection)
{
    CListBox* list = MakeList({""}, {300, 150});
    CListItem* row = Rows(*list).front();
    row->m_ColumnTexts.SetItem(1, "CCC");
    row->m_ColumnTexts.SetItem(0, "BB");
    // Columns count from the row's corner at (2, 24). Their texts begin 2 pixels in, and unaligned text keeps the
    // wrapper's margin of 4 after that.
    Draw(*list);
    EXPECT_EQ(TextRuns(), (std::vector<std::pair<int, int>>{{8, 2}, {8, 3}})) << "without sections, over the whole row";

    // The first section belongs to the caption, so column text 0 lies under section 1 and text 1
    // under section 2. These begin at 100 and 100 + 50, plus the 8 from above. The sections have
    // empty captions, since the header is drawn too and its texts would add runs.
    for (const int width : {100, 50, 120})
        list->header->AddItem("", width);
    Frames(*list);
    Draw(*list);
    EXPECT_EQ(TextRuns(), (std::vector<std::pair<int, int>>{{108, 2}, {158, 3}}));

    row->caption.text = "A";
    list->header->GetHeadaerSection(1)->state_flags.Set(EControlState::Hidden);
    Frames(*list);
    Draw(*list);
    // Section 1 takes no room while hidden: "BB" is not drawn, and "CCC" moves from 150 to 100,
    // plus 8.
    EXPECT_EQ(TextRuns(), (std::vector<std::pair<int, int>>{{8, 1}, {108, 3}})) << "a hidden section hides its column";
}

TEST_F(ListBox, TheSelectedRowShowsInverted)
{
    CListBox* list = MakeList({"A", "B"});
    CListItem* row = Row(*list, "B");
    Draw(*row);
    // Counted before selecting, so the one additional fill can only be the mark of the selection.
    const size_t plain = Sprites("white_blend").size();
    list->SelectItem(row, false);
    Draw(*row);
    const std::vector<host::TSprite> fills = Sprites("white_blend");
    // The inversion is the last fill drawn. The row's 44 from the top is the border of 2, the
    // header of 22 and the 20 of row A.
    ASSERT_EQ(fills.size(), plain + 1);
    // The row's client area: inside its border of 1, at (2, 44) on the screen.
    EXPECT_EQ(Drawn("white_blend").back(), TRect2D(3, 45, 147, 63));
}

TEST_F(ListBox, ARowWithoutItsListBoxOrHeaderDrawsLess)
{
    CListBox* list = MakeList({"A"});
    CListItem* row = Row(*list, "A");
    row->m_ColumnTexts.Add("BB");
    row->window_color = 0xFF203040;
    list->SelectItem(row, false);
    // No frame runs after this, so the row keeps its place at (2, 24), although the header above
    // it is gone.
    g_pGUIManager->DestroyControl(list->header);
    Draw(*row);
    EXPECT_TRUE(Sprites("font").empty());
    EXPECT_EQ(Drawn("white_blend").back(), TRect2D(3, 25, 147, 43)) << "the background, and no inverted selection";

    auto* loose = Make<CListItem>();
    loose->caption.text = "Loose";
    Draw(*loose);
    EXPECT_TRUE(Sprites("font").empty());

    // This row has parents, but none of them is a list box. That is reported as a problem, and the
    // text is not drawn.
    auto* stray = Make<CListItem>(Make<CBaseControl>(Make<CBaseControl>()));
    stray->caption.text = "Stray";
    Draw(*stray);
    ExpectProblem("Invalid parent");
    EXPECT_TRUE(Sprites("font").empty());
}

} // namespace
