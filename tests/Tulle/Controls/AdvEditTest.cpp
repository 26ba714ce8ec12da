/*
 * Checks the multi-line edit by its results: text, caret and selection after keys and clicks, and
 * the sprites and texts of a drawn frame. The first fixture sends clicks straight to an edit,
 * while the second goes through the desk top's input, so that choosing the active control takes
 * part. Some steps depend on drawing: a click is stored until the next drawing or key resolves it,
 * and the page keys use the line count of the last drawing. Expected positions are mostly computed
 * from measured text sizes, so they follow the font.
 */
#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/ScrollBar.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "tests/Tulle/Controls/CaretEditTest.h"
#include "tests/Tulle/Controls/MouseTest.h"
#include "tests/Tulle/Forms/FormTest.h"
#include "tests/support/DrawnText.h"

#include <string>
#include <vector>

namespace
{

constexpr TColor32 CaretColor = 0xFFC0C0C0;
constexpr TColor32 SelectedInk = 0xFF7F0000;

/// Destroys the edit when it hears from it.
class CDestroyer : public CObjWithProps
{
public:
    // The form for `m_ExternalHandlers`. It answers `NotHandled` although the target is already
    // destroyed, so the answer itself does not claim the event.
    THandlerResult OnEvent(CBaseEvent* event)
    {
        g_pGUIManager->DestroyControl(Cast<CBaseControl>(event->target));
        return THandlerResult::NotHandled;
    }
    // The form that `Bind` takes: it gets the control itself instead of an event.
    void OnControl(CBaseControl* control) { g_pGUIManager->DestroyControl(control); }
};

/// Multi-line edits at (100, 50) on the screen, with a border of 2.
class AdvEdits : public MouseTest
{
protected:
    CAdvEdit* MakeEdit(const char* chars = "", int caret = 0, TEditFlags flags = EEditFlag::AllowCarret)
    {
        auto* edit = Make<CAdvEdit>();
        // With the class's size of 200 by 240 and the border of 2, the client area runs from (102,
        // 52) to (298, 288) on the screen. The drawing tests count on these numbers.
        edit->pos = {100, 50};
        edit->text.text = chars;
        // Written as a plain field after the text, so a case can start with a caret beyond the
        // end, such as 9 in "klm".
        edit->caret = caret;
        edit->edit_flags = flags;
        return edit;
    }

    /// A click at a point of the edit's own coordinates.
    static THandlerResult ClickAt(CAdvEdit& edit, TPoint2D at)
    {
        // The event is built by hand and names the edit as sender, target and clicked control. The
        // point is taken as given, with no search for the control under the mouse.
        CMouseEvent event;
        event.event_code = EV_THIS_CONTROL_MOUSE_CLICK;
        event.sender = event.target = event.cn_mouse_clicked_at = &edit;
        event.coords = at;
        event.butons = Left;
        return g_pEventsList->SendEvent(event);
    }

    // Measures with the edit's own font, so the expectations hold no pixel widths of characters.
    TPoint2D Size(const CAdvEdit& edit, const char* chars) { return Wrapper().GetTextSize(&edit.text, chars); }
    int Width(const CAdvEdit& edit, const char* chars) { return Size(edit, chars).x; }

    /// The fills of the frame in a colour, as rectangles on the screen.
    std::vector<TRect2D> Fills(TColor32 color) const
    {
        std::vector<TRect2D> fills;
        for (const host::TSprite& sprite : Sprites("white_blend"))
        {
            // The sprites carry the colour after gamma, so the wanted colour has to pass through
            // `ApplyGamma` before the two can be compared.
            if (sprite.color == ApplyGamma(color))
                fills.push_back(PlaceOf(sprite, 0));
        }
        return fills;
    }

    TDrawnTexts Texts() const { return CTextReader("font/small").Read(engine.frame); }
};

/// Lines of one character each, `count` of them, broken by line feeds.
std::string Lines(int count)
{
    // The line feed goes before each line but the first, so the text does not end in one. Line n
    // therefore starts at offset 2n: `Lines(3)` is "k\nk\nk", 5 characters long, and its last line
    // starts at 4.
    std::string chars;
    for (int line = 0; line < count; ++line)
        chars += line == 0 ? "k" : "\nk";
    return chars;
}

TEST_F(AdvEdits, AnEditStartsAsItsClassSaysWithTwoMarkersThatDrawNothing)
{
    CAdvEdit* edit = MakeEdit();
    EXPECT_EQ(edit->size, TPoint2D(200, 240));
    EXPECT_FALSE(edit->draw_flags.Has(EControlDraw::Header));
    EXPECT_EQ(edit->edit_flags, EEditFlag::AllowCarret);
    // A `desired_column` of -1 means that no column is being kept, and the page length stays 0
    // until a drawing sets it.
    EXPECT_EQ(std::tuple(edit->caret, edit->sel_start, edit->sel_length, edit->desired_column, edit->m_nPageLines),
              std::tuple(0, 0, 0, -1, 0));
    EXPECT_EQ(std::tuple(edit->tab_width, edit->blink_interval, edit->last_blink_time), std::tuple(4, 250u, 0u));
    EXPECT_EQ(edit->click_point, TPoint2D(-1, -1));
    // The filter lets this control code through, yet the table of keys below shows that pressing
    // it writes nothing.
    EXPECT_TRUE(edit->IsAcceptibleInput(0x05));

    const CClassInfo* info = g_pTypesList->FindClassInfo("CAdvEdit");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CScrolledControl");
    EXPECT_STREQ(info->m_pCategory, "Additional");
    // Only `edit_flags` is the class's own property; the other fields tested here are not listed
    // as such.
    EXPECT_EQ(OwnProperties("CAdvEdit"), std::vector<std::string>{"edit_flags TEditFlags"});
    // The value read from text replaces the whole set: `AllowCarret` was on before and is gone
    // afterwards.
    ASSERT_EQ(edit->SetPropertyValue("edit_flags", XStr("( rewrite )")), 0);
    EXPECT_EQ(edit->edit_flags, EEditFlag::Rewrite);

    // Both markers are children of the edit with no size, border, header or content, so they can
    // mark a place without showing up in a frame.
    for (CBaseControl* marker : {edit->m_TopLeftMarker.Get(), edit->m_ExtentMarker.Get()})
    {
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->parent, edit);
        EXPECT_EQ(std::pair(marker->pos, marker->size), std::pair(TPoint2D(), TPoint2D()));
        EXPECT_FALSE(marker->draw_flags.Has({EControlDraw::Border, EControlDraw::Header, EControlDraw::WindowContent}));
    }
    // The edit's reference turns null when its marker is destroyed. The drawing at the end must
    // manage with one marker gone.
    g_pGUIManager->DestroyControl(edit->m_ExtentMarker.Get());
    EXPECT_EQ(edit->m_ExtentMarker.Get(), nullptr);
    EXPECT_NE(edit->m_TopLeftMarker.Get(), nullptr);
    Draw(*edit);
}

TEST_F(AdvEdits, KeysTypeMoveSelectAndDelete)
{
    using enum Key::ECode;
    // Rows that name no flags run with `AllowCarret` alone, as the end of the loop shows.
    // Overwriting therefore has to be asked for with both flags.
    const TEditFlags overwrite{EEditFlag::AllowCarret, EEditFlag::Rewrite};
    // A row gives a title, the text and caret to start from, the keys, and the expected text,
    // caret, selection start and selection length. Flags and a selection to start with may follow:
    // {1, 2} on "klmnop" selects "lm", so Backspace leaves "knop". Each row gets a new edit, so no
    // state passes from one to the next.
    for (const TKeysCase& row : {
             // In the overwrite row with blanks, "klmnop" with the caret at 2 becomes "klXnop",
             // then Delete blanks the n and Backspace the X, which leaves "kl  op" and the caret
             // at 2. For the kept column, Down from 4 stops at 9, the end of "kl", and the next
             // Down reaches column 4 of the last row, 10 + 4 = 14. In "ab\r\ncd", Up from 5 stops
             // at 3, between the carriage return and the line feed, where the row is empty; the
             // second Up finds column 1 again.
             TKeysCase{"typing inserts", "km", 1, {'l', Tab}, {"kl\tm", 3}},
             TKeysCase{"overwrite replaces, and appends at the end", "kl", 1, {'X', 'Y'}, {"kXY", 3}, overwrite},
             TKeysCase{
                 "overwrite blanks what it deletes", "klmnop", 2, {'X', Delete, Backspace}, {"kl  op", 2}, overwrite},
             TKeysCase{"Ctrl, Alt or a button held types nothing",
                       "",
                       0,
                       {{'a', Ctrl}, {'b', Alt}, {'c', MouseTest::Left}, {'d', Shift}},
                       {"d", 1}},
             TKeysCase{"Return writes a line feed", "kl", 1, {Enter}, {"k\nl", 2}},
             TKeysCase{"Return with a selection only deletes it",
                       "klmnop",
                       1,
                       {{Right, Shift}, {Right, Shift}, Enter},
                       {"knop", 1, -1, 0}},
             TKeysCase{"Shift+Right three times selects rightwards",
                       "klmnop",
                       2,
                       {{Right, Shift}, {Right, Shift}, {Right, Shift}},
                       {"klmnop", 5, 2, 3}},
             TKeysCase{"a character then replaces the selection",
                       "klmnop",
                       2,
                       {{Right, Shift}, {Right, Shift}, {Right, Shift}, 'X'},
                       {"klXp", 3, -1, 0}},
             TKeysCase{"Shift+Left selects one character", "klmnop", 5, {{Left, Shift}}, {"klmnop", 4, 4, 1}},
             TKeysCase{"Shift+Right after it moves the end to the caret",
                       "klmnop",
                       5,
                       {{Left, Shift}, {Right, Shift}},
                       {"klmnop", 5, 4, 1}},
             TKeysCase{"left of the start the old end stays",
                       "klmnop",
                       3,
                       {{Right, Shift}, {Home, Shift}},
                       {"klmnop", 0, 0, 4}},
             TKeysCase{"after a deletion Shift selects again",
                       "klmnop",
                       1,
                       {{Right, Shift}, {Right, Shift}, Delete, {Right, Shift}},
                       {"knop", 2, 1, 1}},
             TKeysCase{"a caret at the end of the removed span goes to its start",
                       "klmnop",
                       3,
                       {Backspace},
                       {"knop", 1, -1, 0},
                       {},
                       {1, 2}},
             TKeysCase{"a caret beyond the removed span keeps its offset",
                       "klmnop",
                       5,
                       {'X'},
                       {"knopX", 5, -1, 0},
                       {},
                       {1, 2}},
             TKeysCase{"a selection that outlived a shorter text is clipped",
                       "klm",
                       1,
                       {Delete},
                       {"k", 1, -1, 0},
                       {},
                       {1, 9}},
             TKeysCase{"Backspace and Delete beside the caret", "klmnop", 3, {Backspace, Delete}, {"klop", 2}},
             TKeysCase{
                 "Delete with Ctrl or Alt deletes nothing", "klm", 1, {{Delete, Ctrl}, {Delete, Alt}}, {"klm", 1}},
             TKeysCase{
                 "nothing before the start or after the end", "kl", 0, {Backspace, {End, Ctrl}, Delete}, {"kl", 2}},
             TKeysCase{"select all leaves the caret", "klm", 1, {SelectAll}, {"klm", 1, 0, 3}},
             TKeysCase{"a plain move clears the selection", "klm", 1, {SelectAll, Right}, {"klm", 2}},
             TKeysCase{"Escape and other control codes do nothing", "klm", 1, {Escape, TKey(char(0x05))}, {"klm", 1}},
             TKeysCase{"Home goes to the start of the caret's line", "ab\ncd", 4, {Home}, {"ab\ncd", 3}},
             TKeysCase{"in CR LF text too", "ab\r\ncd\r\nef", 9, {Home}, {"ab\r\ncd\r\nef", 8}},
             TKeysCase{"End stops before the carriage return", "ab\r\ncd\r\nef", 4, {End}, {"ab\r\ncd\r\nef", 6}},
             TKeysCase{"with Ctrl they go to the ends of the text",
                       "ab\r\ncd",
                       4,
                       {{End, Ctrl}, {Home, Ctrl | Shift}},
                       {"ab\r\ncd", 0, 0, 6}},
             TKeysCase{"Up on the first row stays", "klm\nno", 1, {Up}, {"klm\nno", 1}},
             TKeysCase{"Down on the last row goes to the end", "klm\nno", 1, {Down, Down}, {"klm\nno", 6}},
             TKeysCase{"a shorter row takes its end and the column is kept",
                       "klmnop\nkl\nklmnop",
                       4,
                       {Down, {Down, Shift}},
                       {"klmnop\nkl\nklmnop", 14, 9, 5}},
             TKeysCase{"the column is kept upwards too", "klmnop\nkl\nklmnop", 14, {Up, Up}, {"klmnop\nkl\nklmnop", 4}},
             TKeysCase{"a CR LF is two rows to Up", "ab\r\ncd", 5, {Up}, {"ab\r\ncd", 3}},
             TKeysCase{"and the second Up reaches the line above", "ab\r\ncd", 5, {Up, Up}, {"ab\r\ncd", 1}},
             TKeysCase{"a caret left beyond a shortened text comes back first", "klm", 9, {Backspace}, {"kl", 2}},
         })
        ExpectKeys(*MakeEdit(row.start, row.caret, row.flags.IsEmpty() ? EEditFlag::AllowCarret : row.flags), row);
}

TEST_F(AdvEdits, AReadOnlyTextMovesSelectsAndCopiesButChangesNothing)
{
    // A known text on the clip board serves two checks: a paste that got through would show up in
    // the edit, and a cut that still copied would replace "ab".
    g_pClipBoard->WriteString("ab");
    CAdvEdit* edit = MakeEdit("klm\nnop", 2);
    edit->state_flags.Set(EControlState::ReadOnly);
    // These keys count as handled even though they change nothing. Delete differs and is tested
    // apart, with and without Shift.
    for (const TKey key : {TKey('X'), TKey(Key::Enter), TKey(Key::Backspace), TKey(Key::Insert, Shift),
                           TKey(Key::Paste, Ctrl), TKey(Key::Cut, Ctrl), TKey(Key::Tab)})
        EXPECT_EQ(PressKey(*edit, key), THandlerResult::Handled) << key.key;
    EXPECT_EQ(PressKey(*edit, Key::Delete), THandlerResult::NotHandled) << "the parents may take it";
    EXPECT_EQ(PressKey(*edit, {Key::Delete, Shift}), THandlerResult::NotHandled);
    // From 2, Shift+Right goes to 3, the end of "klm", and Shift+Down to column 3 of the next
    // line, 4 + 3 = 7. The selection is 2 to 7, five characters with the line feed.
    PressKeys(*edit, {{Key::Right, Shift}, {Key::Down, Shift}});
    EXPECT_EQ(StateOf(*edit), (TEditState{"klm\nnop", 7, 2, 5}));
    EXPECT_EQ(ClipBoardText(), "ab");
    PressKey(*edit, {Key::Copy, Ctrl});
    EXPECT_EQ(ClipBoardText(), "m\r\nnop");
}

TEST_F(AdvEdits, ACopyBreaksLonelyLineFeedsAndAPasteTakesTheTextAsItIs)
{
    CAdvEdit* edit = MakeEdit("a\nb", 0);
    // Copying turns the lone line feed into a pair on the clip board and leaves the edit's text as
    // it was.
    PressKeys(*edit, {Key::SelectAll, {Key::Copy, Ctrl}});
    EXPECT_EQ(ClipBoardText(), "a\r\nb");
    // The paste converts nothing back: three characters and the four pasted ones give 7, and the
    // text now mixes both kinds of line break.
    PressKeys(*edit, {{Key::End, Ctrl}, {Key::Paste, Ctrl}});
    EXPECT_EQ(StateOf(*edit), (TEditState{"a\nba\r\nb", 7}));

    // Ctrl+Insert copies and Shift+Insert pastes, the same work as the Copy and Paste keys do with
    // Ctrl.
    PressKeys(*edit, {{Key::Home, Ctrl}, {Key::Right, Shift}, {Key::Insert, Ctrl}});
    EXPECT_EQ(ClipBoardText(), "a");
    PressKeys(*edit, {{Key::End, Ctrl}, {Key::Insert, Shift}});
    EXPECT_EQ(StateOf(*edit), (TEditState{"a\nba\r\nba", 8}));
    EXPECT_FALSE(edit->edit_flags.Has(EEditFlag::Rewrite)) << "Shift+Insert does not switch the mode";
    // Without Shift the key switches the mode, and overwriting stays on for the rest of the test.
    // The cuts below still take the selected characters out and leave no blanks.
    PressKey(*edit, Key::Insert);
    EXPECT_TRUE(edit->edit_flags.Has(EEditFlag::Rewrite));

    PressKeys(*edit, {{Key::Home, Ctrl}, {Key::Right, Shift}, {Key::Right, Shift}, {Key::Cut, Ctrl}});
    EXPECT_EQ(StateOf(*edit), (TEditState{"ba\r\nba", 0, -1, 0}));
    EXPECT_EQ(ClipBoardText(), "a\r\n");
    // Shift+Delete cuts: the "b" at the start leaves the text and replaces what the clip board
    // held.
    PressKeys(*edit, {{Key::Right, Shift}, {Key::Delete, Shift}});
    EXPECT_EQ(StateOf(*edit), (TEditState{"a\r\nba", 0, -1, 0}));
    EXPECT_EQ(ClipBoardText(), "b");

    // Lasts to the end of the test. The keys must still count as handled, and a cut that cannot
    // store the text must not delete it, so text and selection stay as they were.
    const TClipBoardAway clipBoardAway;
    edit->SelectText(0, 2);
    for (const TKey key : {TKey(Key::Copy, Ctrl), TKey(Key::Paste, Ctrl), TKey(Key::Cut, Ctrl),
                           TKey(Key::Insert, Shift), TKey(Key::Delete, Shift)})
        EXPECT_EQ(PressKey(*edit, key), THandlerResult::Handled) << key.key;
    EXPECT_EQ(StateOf(*edit), (TEditState{"a\r\nba", 0, 0, 2}));
}

TEST_F(AdvEdits, CaretRowsCountACarriageReturnAndALineFeedEachWhileLinesTakeThePairAsOne)
{
    // The offsets are a 0, tab 1, b 2, carriage return 3, line feed 4, c 5, carriage return 6, d
    // 7, line feed 8, e 9, with the end at 10. The text thus has a tab, a pair and each lonely
    // break.
    CAdvEdit* edit = MakeEdit("a\tb\r\nc\rd\ne");
    struct TCase
    {
        int offset;
        TPoint2D rows;  ///< As `GetCarretPos` counts.
        TPoint2D lines; ///< As `OffsetToCarretPos` counts.
    };
    // The tab adds its full width of 4 wherever it starts, so b stands at column 1 + 4 = 5. Offset
    // 4 lies inside the pair and is a row of its own; from offset 5 on, the rows are one ahead of
    // the lines. An offset of 99 is held to the end of the text.
    for (const TCase& row : {TCase{0, {0, 0}, {0, 0}},
                             {2, {5, 0}, {5, 0}},
                             {3, {6, 0}, {6, 0}},
                             {4, {0, 1}, {0, 1}},
                             {5, {0, 2}, {0, 1}},
                             {6, {1, 2}, {1, 1}},
                             {7, {0, 3}, {0, 2}},
                             {9, {0, 4}, {0, 3}},
                             {10, {1, 4}, {1, 3}},
                             {99, {1, 4}, {1, 3}}})
    {
        SCOPED_TRACE(row.offset);
        TPoint2D pos;
        edit->GetCarretPos(pos, row.offset);
        EXPECT_EQ(pos, row.rows);
        edit->OffsetToCarretPos(row.offset, pos);
        EXPECT_EQ(pos, row.lines);
    }
    edit->caret = 6;
    TPoint2D pos;
    // Without an offset the method uses the edit's caret, which was just set to 6, behind the c.
    edit->GetCarretPos(pos);
    EXPECT_EQ(pos, TPoint2D(1, 2));
    EXPECT_EQ(edit->CarretPosToOffset({0, 1}), 5);
    EXPECT_EQ(edit->CarretPosToOffset({3, 0}), 2) << "inside the tab";
    EXPECT_EQ(edit->CarretPosToOffset({50, 1}), 7) << "past the end of the line: the next line's start";
    EXPECT_EQ(edit->GetLineOffset(0), -1);
    EXPECT_EQ(edit->GetLineOffset(2), 6);
    EXPECT_EQ(edit->GetLinesCount(), 9);

    TPoint2D point{-5, 7};
    edit->GetCarretPointFromCarretPos({}, point);
    EXPECT_EQ(point, TPoint2D(Wrapper().GetTextSize(&edit->text, nullptr, 0, 6).x, 7)) << "the y is left alone";
}

TEST_F(AdvEdits, TheTextIsDrawnInLinesWithTheSelectionInItsOwnInk)
{
    // Each kind of line break occurs once: a pair, a lone carriage return and a lone line feed.
    // The pair must move the text down by one line only, so the four lines lie at 0 to 3 line
    // heights.
    CAdvEdit* edit = MakeEdit("kl\r\nm\rno\n\tp");
    // The selection starts inside the first line, so that line has to be drawn as two runs, "k" in
    // the plain ink and "l" in the other.
    edit->SelectText(1, 5);
    // Kept from before the drawing, to show afterwards that the selection's ink did not stay in
    // the font.
    const TColor32 color = edit->text.font.color;
    Draw(*edit);
    const int line = Size(*edit, "k").y;
    const TColor32 ink = ApplyGamma(edit->text.font.color);
    const TColor32 selected = ApplyGamma(SelectedInk);
    // A tab draws nothing itself but moves the next run by four widths of a space.
    const int tab = static_cast<int>(4 * edit->text.font.GetCharSize(' ').x);
    EXPECT_EQ(Texts(), (TDrawnTexts{{"k", 102, 52, ink},
                                    {"l", 102 + Width(*edit, "k"), 52, selected},
                                    {"m", 102, 52 + line, selected},
                                    {"no", 102, 52 + 2 * line, ink},
                                    {"p", 102 + tab, 52 + 3 * line, ink}}));
    EXPECT_EQ(edit->text.font.color, color) << "the ink is the font's again";
    // The background fills the client area, which is the edit's rectangle less the border of 2 on
    // each side.
    EXPECT_EQ(Fills(edit->window_color), (std::vector<TRect2D>{{102, 52, 298, 288}}));
    EXPECT_TRUE(Fills(CaretColor).empty()) << "not active";
}

TEST_F(AdvEdits, TheCaretBlinksWhileTheEditIsActiveAndIsSuspendedWithoutTheFocus)
{
    CAdvEdit* edit = MakeEdit("klm", 1);
    // Lets the time pass, resets the wrapper and draws the edit once more. The caret counts as
    // shown when exactly one fill has its colour, so a caret drawn twice would fail too.
    const auto caretShown = [&](uint32_t ms) {
        Frames(ms);
        Wrapper().Reset();
        edit->DrawToSurface({}, Screen, &Wrapper());
        return Fills(CaretColor).size() == 1;
    };
    edit->ThisControlSetFocus(true);
    // The step is longer than the blink interval of 250, so the caret turns dark first. The 20 and
    // 200 ms that follow stay within the interval, and another 60 ms pass it, which lights the
    // caret again.
    Step(500);
    EXPECT_FALSE(caretShown(20)) << "the first blink darkens it";
    EXPECT_FALSE(caretShown(200));
    EXPECT_TRUE(caretShown(60));
    const int k = Width(*edit, "k");
    // The caret is a bar 2 wide, directly behind the k.
    EXPECT_EQ(Fills(CaretColor).at(0), TRect2D(102 + k, 52, 102 + k + 2, 52 + Size(*edit, "k").y))
        << "as high as the character before it";

    // Taking the focus away suspends the caret. `Active` is then set by hand, so that the missing
    // caret is due to the suspension and not to an inactive edit.
    edit->ThisControlSetFocus(false);
    edit->state_flags.Set(EControlState::Active);
    EXPECT_FALSE(caretShown(100)) << "suspended";
    PressKey(*edit, Key::Right);
    EXPECT_TRUE(caretShown(20)) << "a key brings it back at once";
    // The key before moved the caret to 2, so in overwrite mode the block covers the m, at its
    // full width and height.
    edit->edit_flags.Set(EEditFlag::Rewrite);
    EXPECT_TRUE(caretShown(20));
    EXPECT_EQ(Fills(CaretColor).at(0), TRect2D::At({102 + Width(*edit, "kl"), 52}, Size(*edit, "m")))
        << "as wide as the character it overwrites";
}

TEST_F(AdvEdits, AClickPlacesTheCaretAtTheNextDrawingAndKeepsTheSelection)
{
    // The click counts in the edit's coordinates and the characters from the client area: both start at 0 here.
    CAdvEdit* probe = MakeEdit();
    const int k = Width(*probe, "k");
    const int kl = Width(*probe, "kl");
    const int m = Width(*probe, "m");
    const int line = Size(*probe, "k").y;
    struct TCase
    {
        const char* what;
        const char* chars;
        TPoint2D at;
        int caret;
    };
    // A click inside a character puts the caret behind it, and a click on its left edge before it.
    // In "kl\nmm" the second line starts at 3, so a click just inside its second m gives 3 + 2 =
    // 5. Right of a line's end the caret stops at the line feed, not behind it, and below the last
    // line the x still chooses the character.
    for (const TCase& row :
         {TCase{"inside the second character: after it", "klm", {k + 1, 3}, 2},
          TCase{"on its left edge: before it", "klm", {k, 3}, 1}, TCase{"at the start", "klm", {0, 3}, 0},
          TCase{"on the second line", "kl\nmm", {m + 1, line + 3}, 5},
          TCase{"right of a line's end: its line feed", "kl\nmmmmmmmm", {kl + 5, 3}, 2},
          TCase{"also over a shorter line below", "kl\nm\nmmmmmmmm", {kl + 5, 3}, 2},
          TCase{"right of the last line's end: the end of the text", "kl\nm", {kl + 5, line + 3}, 4},
          TCase{"below the last line: on it", "kl\nmm", {1, 3 * line}, 4},
          TCase{"below it, right of its end", "kl\nmm", {kl + 5, 3 * line}, 5}})
    {
        SCOPED_TRACE(row.what);
        // The caret starts at 3 so that a click that took effect early would be noticed in the
        // check before the drawing.
        CAdvEdit* edit = MakeEdit(row.chars, 3);
        edit->border_size = 0;
        // The selection is there to be kept: unlike a plain move by key, a click must not clear
        // it.
        edit->SelectText(0, 1);
        // Set by hand to show that resolving the click also ends the suspension.
        edit->caret_flags.Set(ECaretFlag::Suspended);
        EXPECT_EQ(ClickAt(*edit, row.at), THandlerResult::Handled);
        EXPECT_EQ(edit->caret, 3) << "the click waits for the drawing";
        Draw(*edit);
        EXPECT_EQ(StateOf(*edit), (TEditState{row.chars, row.caret, 0, 1}));
        // (-1, -1) means that no click is waiting. The drawing resets the point, so later drawings
        // do not move the caret again.
        EXPECT_EQ(edit->click_point, TPoint2D(-1, -1));
        EXPECT_FALSE(edit->caret_flags.Has(ECaretFlag::Suspended));

        // A key before that drawing acts where the click falls, and the drawing after it leaves the caret behind it.
        CAdvEdit* typed = MakeEdit(row.chars, 3);
        typed->border_size = 0;
        ClickAt(*typed, row.at);
        // Calls the edit directly with no drawing in between. The key has to resolve the waiting
        // click itself, or the Z would go in at 3.
        typed->KeyPress('Z', 0);
        std::string expected = row.chars;
        expected.insert(static_cast<size_t>(row.caret), "Z");
        EXPECT_EQ(typed->text.text.View(), expected);
        Draw(*typed);
        EXPECT_EQ(typed->caret, row.caret + 1);
    }

    // Another control's click, as an ancestor hears it, is not the edit's.
    CAdvEdit* edit = MakeEdit("klm", 3);
    CMouseEvent event;
    event.event_code = EV_THIS_CONTROL_MOUSE_CLICK;
    event.sender = probe;
    event.target = edit;
    EXPECT_EQ(g_pEventsList->SendEvent(event), THandlerResult::NotHandled);
    EXPECT_EQ(edit->click_point, TPoint2D(-1, -1));
}

TEST_F(AdvEdits, TheViewFollowsTheCaretAndTheBarsCoverTheWholeText)
{
    // 60 lines of one character and 59 line feeds make 119 characters, and the caret starts behind
    // the last one.
    const std::string chars = Lines(60);
    CAdvEdit* edit = MakeEdit(chars.c_str(), static_cast<int>(chars.size()));
    // Without a border the view is the edit's full height of 240, the number that the expectations
    // below use.
    edit->border_size = 0;
    edit->ThisControlSetFocus(true);
    const int line = Size(*edit, "k").y;
    const int text = 60 * line;
    const int view = 240;
    Draw(*edit);
    Draw(*edit);
    Frames(); // The bars think before the edit: the range follows a frame later.
    ASSERT_FALSE(edit->vert_sb->state_flags.Has(EControlState::Hidden)) << "the extent marker overflows the view";
    EXPECT_EQ(edit->top_left.y, text - view) << "the caret's foot at the view's";
    EXPECT_EQ(edit->vert_sb->value, edit->top_left.y);
    EXPECT_EQ(edit->m_ExtentMarker->pos.y, text);
    EXPECT_EQ(edit->vert_sb->max, text - view) << "the last line can be scrolled to";

    // The user scrolls: the caret is left where it is.
    Wheel(*edit, 1);
    // Kept as a number, since the next checks need the view to stay exactly here while the caret
    // is far below it.
    const int scrolled = edit->top_left.y;
    EXPECT_LT(scrolled, text - view);
    EXPECT_TRUE(edit->caret_flags.Has(ECaretFlag::Suspended));
    // A suspended caret must not pull the view back. Without that, the next drawing would undo the
    // user's scrolling.
    Draw(*edit);
    EXPECT_EQ(edit->top_left.y, scrolled);
    EXPECT_TRUE(Fills(CaretColor).empty());

    // A click in the scrolled view lands where it was seen.
    ClickAt(*edit, {0, 2 * line + 3});
    Draw(*edit);
    const int clicked = 2 * line + 3 + scrolled; // In the text.
    EXPECT_EQ(edit->caret, 2 * ((clicked - 1) / line)) << "the start of the line whose foot reaches the click";
    EXPECT_EQ(edit->top_left.y, scrolled);

    // A move by key makes the view follow the caret again, here back to the top, and the bar's
    // value goes with it.
    PressKey(*edit, {Key::Home, Ctrl});
    Draw(*edit);
    EXPECT_EQ(edit->top_left.y, 0);
    EXPECT_EQ(edit->vert_sb->value, 0);
}

TEST_F(AdvEdits, PageKeysMoveByTheLinesThatTheLastDrawingFitted)
{
    const std::string chars = Lines(60);
    CAdvEdit* edit = MakeEdit(chars.c_str(), 2);
    // The page length is still 0, so both keys leave the caret alone and do not start keeping a
    // column either.
    PressKeys(*edit, {Key::PageDown, Key::PageUp});
    EXPECT_EQ(edit->caret, 2) << "nothing before the first drawing";
    EXPECT_EQ(edit->desired_column, -1);

    Draw(*edit);
    const int page = 236 / Size(*edit, "k").y - 1; // Every line that wholly fits below the first, inside the border.
    EXPECT_EQ(edit->m_nPageLines, page);
    PressKey(*edit, {Key::PageDown, Shift});
    EXPECT_EQ(StateOf(*edit), (TEditState{chars, 2 * (1 + page), 2, 2 * page}));
    // The same distance back without Shift, which also clears the selection.
    PressKey(*edit, Key::PageUp);
    EXPECT_EQ(StateOf(*edit), (TEditState{chars, 2}));
}

TEST_F(AdvEdits, AHandlerMayDestroyTheEdit)
{
    // Declared outside the loop, so it outlives each edit that calls it.
    CDestroyer destroyer;
    for (const TEventCode code :
         {EV_THIS_CONTROL_KEY_PRESS, EV_THIS_CONTROL_MOUSE_CLICK, EV_THIS_CONTROL_TOP_LEFT_CHANGED})
    {
        SCOPED_TRACE(code);
        CAdvEdit* edit = MakeEdit("klm", 1);
        // Tells whether the edit is gone without touching it; after the event the pointer `edit`
        // must not be used.
        const TControlWatch watch(edit);
        // The key and the click reach the destroyer as events, the change of the top left corner
        // as a bound method that gets the control. Both ways in must bear the edit's destruction
        // in the middle of its own call.
        if (code == EV_THIS_CONTROL_KEY_PRESS || code == EV_THIS_CONTROL_MOUSE_CLICK)
            edit->m_ExternalHandlers.RegisterHandler(code, &destroyer, HandlerThunk<&CDestroyer::OnEvent>, nullptr);
        else
            edit->Bind<EV_THIS_CONTROL_TOP_LEFT_CHANGED, &CDestroyer::OnControl>(&destroyer);

        if (code == EV_THIS_CONTROL_KEY_PRESS)
            PressKey(*edit, 'X');
        else if (code == EV_THIS_CONTROL_MOUSE_CLICK)
            ClickAt(*edit, {5, 5});
        else
            edit->TopLeftChanged(edit);
        EXPECT_TRUE(watch.Lost());
    }
}

/// The edits on the desk top, driven by its input.
class AdvEditOnDeskTop : public DeskTopFormTest
{
protected:
    // Has the same name as the scope of the key codes. Before `::` the language ignores functions,
    // so `Key::End` still names a code while `Key(...)` calls this.
    void Key(uint32_t key, uint32_t shift = 0)
    {
        DeskTop().HI_KeyPress(key, shift);
        // Runs a frame after each key, so the next one meets an edit that has thought and been
        // drawn.
        Frame();
    }
};

TEST_F(AdvEditOnDeskTop, ACRLFTextIsSelectedFromHomeCopiedAndPastedIntoAnEditIntact)
{
    // The lines start at 0, 7 and 13, and each pair takes two characters.
    const char* file = "alpha\r\nbeta\r\ngamma";
    auto* edit = Make<CAdvEdit>();
    edit->pos = {40, 40};
    edit->text.text = file;
    auto* line = Make<CEdit>();
    line->pos = {300, 40};
    Frame();

    // The keys go to the desk top, so a click has to make the edit the active control first.
    ClickAt({60, 60});
    ASSERT_EQ(DeskTop().active_control.Get(), edit);
    Key(Key::End, Ctrl);
    Key(Key::Home);
    EXPECT_EQ(edit->caret, 13) << "the start of the caret's own line";
    // Two lines up take four presses, because the place inside each pair is a row of its own: 13,
    // 12, 7, 6, 0.
    for (int row = 0; row < 4; ++row)
        Key(Key::Up, Shift);
    EXPECT_EQ(std::tuple(edit->caret, edit->sel_start, edit->sel_length), std::tuple(0, 0, 13));
    Key(Key::Copy, Ctrl);

    ClickAt({360, 50});
    ASSERT_EQ(DeskTop().active_control.Get(), line);
    Key(Key::Paste, Ctrl);
    // The pasted text keeps its pairs, even in an edit of the other class, and ends with the break
    // before "gamma".
    EXPECT_EQ(line->text.text.View(), "alpha\r\nbeta\r\n");
    EXPECT_EQ(edit->text.text.View(), file);

    // The client area starts 2 inside the edit, behind the border.
    TPoint2D shown{2, 2};
    edit->ClientToScreen(shown);
    const int height = Wrapper().GetTextSize(&edit->text, "a").y;
    const TColor32 ink = ApplyGamma(edit->text.font.color);
    TDrawnTexts texts;
    for (const TDrawnText& run : CTextReader("font/small").Read(engine.frame))
    {
        // The other edit shows the pasted text in the same font, so only the runs that start at
        // this edit's left edge are kept.
        if (run.x == shown.x)
            texts.push_back(run);
    }
    // The selection is still drawn in its own ink although the other edit is the active one now.
    EXPECT_EQ(texts, (TDrawnTexts{{"alpha", shown.x, shown.y, ApplyGamma(SelectedInk)},
                                  {"beta", shown.x, shown.y + height, ApplyGamma(SelectedInk)},
                                  {"gamma", shown.x, shown.y + 2 * height, ink}}));
}

TEST_F(AdvEditOnDeskTop, EndOnALineWiderThanTheViewGoesToItsEndAndEnterBreaksItThere)
{
    // Lines as a form's text holds them, the middle one far wider than the edit, by line feeds and by pairs.
    const std::string wide(120, 'w');
    for (const char* lineBreak : {"\n", "\r\n"})
    {
        const std::string before = "ab" + std::string(lineBreak);
        const std::string chars = before + wide + lineBreak + "cd";
        auto* edit = Make<CAdvEdit>();
        edit->pos = {40, 40};
        edit->text.text = chars.c_str();
        Frame();
        const int height = Wrapper().GetTextSize(&edit->text, "w").y;
        // 42 is the position of 40 and the border of 2. One and a half line heights further down
        // is the middle of the second line, and x lies 8 inside the client area, hence a caret
        // within the first few characters.
        ClickAt({50, 42 + height + height / 2}); // On the wide line, near its start.
        ASSERT_EQ(DeskTop().active_control.Get(), edit);
        const int start = static_cast<int>(before.size());
        EXPECT_GE(edit->caret, start) << lineBreak;
        EXPECT_LT(edit->caret, start + 4) << lineBreak;

        Key(Key::End);
        // With a line feed the wide line runs from 3 to 123, with a pair from 4 to 124. End must
        // stop there, before the whole break.
        const int end = start + static_cast<int>(wide.size());
        EXPECT_EQ(edit->caret, end) << lineBreak;
        EXPECT_GT(edit->top_left.x, 0) << "the view follows the caret to the line's end";
        Key(Key::Enter);
        // Enter writes a single line feed, also in a text whose other breaks are pairs.
        EXPECT_EQ(edit->text.text.View(), before + wide + "\n" + lineBreak + "cd");
        EXPECT_EQ(edit->caret, end + 1);
        // Shows that the caret is on the new line: the x goes behind the new line feed and before
        // the old break.
        Key('x');
        EXPECT_EQ(edit->text.text.View(), before + wide + "\nx" + lineBreak + "cd");
        // The next pass puts its edit at the same place, so this one has to be gone before the
        // next click.
        g_pGUIManager->DestroyControl(edit);
        Frame();
    }
}

} // namespace
