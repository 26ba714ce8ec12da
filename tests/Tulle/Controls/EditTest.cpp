/*
 * Tests an edit control mostly on its own: events and keys go straight to it, and its state, its
 * answers, the clipboard and the drawn sprites are compared with what is expected. The fixture
 * makes an edit at a fixed place and binds it to an owner that takes committed text and gives back
 * the last value. Keys change the text and caret at once, while a click is only noted and takes
 * effect at the next key or drawing. Expected positions are built from measured text widths, so
 * they don't depend on the font's exact sizes.
 */
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "tests/Tulle/Controls/CaretEditTest.h"
#include "tests/Tulle/Controls/MouseTest.h"
#include "tests/support/DrawnText.h"
#include "tests/support/ToolkitTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t LeftButton = 1;

/// Takes what the edit asks of its owner.
class COwner : public CObjWithProps
{
public:
    void OnEditorToValue(CBaseControl* edit)
    {
        ++taken;
        value = Cast<CEdit>(edit)->text.text.View();
    }
    // Puts the last taken value back into the edit. Before anything is taken that is "committed",
    // so a restore shows even without an earlier commit.
    void OnValueToEditor(CBaseControl* edit)
    {
        ++restored;
        Cast<CEdit>(edit)->text.text = value.c_str();
    }
    // Destroys the edit while its own event is still being sent, which is the case the last test
    // needs.
    THandlerResult Destroy(CBaseEvent* event)
    {
        g_pGUIManager->DestroyControl(Cast<CBaseControl>(event->target));
        return THandlerResult::Handled;
    }
    void DestroyControl(CBaseControl* control) { g_pGUIManager->DestroyControl(control); }
    // A result of its own, so a test can tell that the handler's answer came back unchanged.
    THandlerResult Answer(CMouseEvent*) { return THandlerResult(7); }

    std::string value = "committed";
    int taken = 0;
    int restored = 0;
};

class Edits : public MouseTest
{
protected:
    /// At (100, 50), with its text, its caret and its flags, and bound to the owner.
    CEdit* Make(const char* chars = "", int caret = 0, TEditFlags flags = EEditFlag::AllowCarret)
    {
        auto* edit = MouseTest::Make<CEdit>();
        edit->pos = {100, 50};
        edit->text.text = chars;
        edit->caret = caret;
        edit->edit_flags = flags;
        edit->Bind<EV_VDE_EDITOR_TO_VALUE, &COwner::OnEditorToValue>(&owner);
        edit->Bind<EV_VDE_VALUE_TO_EDITOR, &COwner::OnValueToEditor>(&owner);
        return edit;
    }

    /// `at` is in the edit's own coordinates, its border inside them.
    static THandlerResult Mouse(CEdit& edit, TEventCode code, TPoint2D at, uint32_t buttons = LeftButton)
    {
        CMouseEvent event;
        event.event_code = code;
        // The edit is sender, target and clicked control at once, so the event goes to it without
        // any search for the control under the mouse.
        event.sender = event.target = event.cn_mouse_clicked_at = &edit;
        event.coords = at;
        event.butons = buttons;
        event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
        return g_pEventsList->SendEvent(event);
    }

    /// A frame of the edit alone, after `ms` on the clock.
    void Draw(CEdit& edit, uint32_t ms = FrameMs)
    {
        // The clock moves first because blinking depends on it, and the wrapper is reset so that
        // the sprites read afterwards belong to this drawing alone. A test that needs two frames
        // calls this twice.
        Step(ms);
        Wrapper().Reset();
        edit.DrawToSurface({}, Screen, &Wrapper());
    }

    int Width(const CEdit& edit, const char* chars) { return Wrapper().GetTextSize(&edit.text, chars).x; }

    /// The fills of the frame in a colour, as rectangles on the screen.
    std::vector<TRect2D> Fills(TColor32 color) const
    {
        std::vector<TRect2D> fills;
        for (const host::TSprite& sprite : Sprites("white_blend"))
        {
            // Sprites carry the colour after gamma, so the wanted colour goes through the same
            // conversion before they are compared.
            if (sprite.color != ApplyGamma(color))
                continue;
            // A sprite is placed by its centre, and half its size is taken off to get the corner.
            // A fill of 196 by 36 centred at (200, 70) starts at (102, 52). Odd sizes work too:
            // width 7 centred at 105.5 gives 105 - 3 = 102, as both halves are cut down.
            const TPoint2D size{static_cast<int>(sprite.width), static_cast<int>(sprite.height)};
            fills.push_back(
                TRect2D::At({static_cast<int>(sprite.x) - size.x / 2, static_cast<int>(sprite.y) - size.y / 2}, size));
        }
        return fills;
    }

    /// Of the glyphs, in the order drawn.
    std::vector<TPoint2D> GlyphCorners() const
    {
        std::vector<TPoint2D> corners;
        for (const host::TSprite& glyph : Sprites("font"))
            corners.emplace_back(static_cast<int>(std::lround(glyph.x - glyph.width / 2)),
                                 static_cast<int>(std::lround(glyph.y - glyph.height / 2)));
        return corners;
    }

    COwner owner;
};

TEST_F(Edits, AnEditStartsAsItsClassSays)
{
    const CEdit* edit = Make();
    EXPECT_EQ(edit->size, TPoint2D(200, 20));
    EXPECT_EQ(edit->draw_flags.ToBits(), 0x10Du);
    EXPECT_EQ(edit->edit_flags, EEditFlag::AllowCarret);
    // This value means that no click is waiting; a drawing that has used up a click puts it back.
    EXPECT_EQ(edit->click_point, TPoint2D(-1, -1));
    EXPECT_EQ(std::tuple(edit->caret, edit->sel_start, edit->sel_length, edit->desired_column),
              std::tuple(0, 0, 0, -1));
    EXPECT_EQ(std::tuple(edit->tab_width, edit->blink_interval, edit->last_blink_time), std::tuple(4, 250u, 0u));
    EXPECT_EQ(edit->text.align.horz, TAlign::None);
    EXPECT_EQ(edit->text.align.vert, TAlign::Center);

    // The remaining checks cover what the property system sees: the parent class, the category and
    // the single property that the class adds.
    const CClassInfo* info = g_pTypesList->FindClassInfo("CEdit");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CBaseControl");
    EXPECT_STREQ(info->m_pCategory, "Standart");
    ASSERT_EQ(info->GetOwnProperties().size(), 1u);
    EXPECT_EQ(info->GetOwnProperties().front().m_TypeText.View(), "TEditFlags");

    CEdit* scripted = Make();
    // Zero is the answer for a value that was accepted. The two names give the bits 1 and 2, so
    // the result 3 shows that the list replaces the default flags and isn't added to them.
    ASSERT_EQ(scripted->SetPropertyValue("edit_flags", XStr("( rewrite, scrollers )")), 0);
    EXPECT_EQ(scripted->edit_flags.ToBits(), 3u);
}

TEST_F(Edits, KeysTypeMoveSelectAndDelete)
{
    using enum Key::ECode;
    // Overwriting keeps the length when it deletes. From "klmnop" with the caret at 2, X gives
    // "klXnop", Delete blanks the n and leaves the caret at 3, and Backspace blanks the X and
    // steps back to 2: "kl  op".
    const TEditFlags overwrite{EEditFlag::AllowCarret, EEditFlag::Rewrite};
    // Each row gives a name, the text and caret to start with, the keys, and the expected text,
    // caret, selection start and length; flags and a starting selection may follow. A removed
    // selection leaves its start at -1, while a plain move leaves 0. A selection grows from a
    // fixed end: from caret 3, two Shift+Left select 1 to 3, and three Shift+Right then pass the
    // fixed end and select 3 to 4. A selection that reaches past the text is cut to it, so start 2
    // and length 4 in "klm" cover just the m.
    for (const TKeysCase& row : {
             TKeysCase{
                 "typed, then Shift selects back", "", 0, {'k', 'l', 'm', Left, Left, {Left, Shift}}, {"klm", 0, 0, 1}},
             TKeysCase{"a typed character replaces the selection",
                       "klmnop",
                       1,
                       {{Right, Shift}, {Right, Shift}, 'X'},
                       {"kXnop", 2, -1, 0}},
             TKeysCase{"Delete removes the selection",
                       "klmnop",
                       1,
                       {{Right, Shift}, {Right, Shift}, Delete},
                       {"knop", 1, -1, 0}},
             TKeysCase{"Backspace removes the selection alone",
                       "klmnop",
                       1,
                       {{Right, Shift}, {Right, Shift}, Backspace},
                       {"knop", 1, -1, 0}},
             TKeysCase{"after a deletion Shift selects from the caret",
                       "klmnop",
                       1,
                       {{Right, Shift}, {Right, Shift}, Delete, {Right, Shift}},
                       {"knop", 2, 1, 1}},
             TKeysCase{"a caret before the selection stays", "klmnop", 0, {'X'}, {"Xklop", 1, -1, 0}, {}, {2, 2}},
             TKeysCase{"a caret inside the selection goes to its start",
                       "klmnop",
                       3,
                       {Delete},
                       {"klp", 2, -1, 0},
                       {},
                       {2, 3}},
             TKeysCase{"Backspace and Delete beside the caret", "klmnop", 3, {Backspace, Delete}, {"klop", 2, 0, 0}},
             TKeysCase{"nothing before the start or after the end", "kl", 0, {Backspace, End, Delete}, {"kl", 2, 0, 0}},
             TKeysCase{"overwrite replaces, and blanks what it deletes",
                       "klmnop",
                       2,
                       {'X', Delete, Backspace},
                       {"kl  op", 2, 0, 0},
                       overwrite},
             TKeysCase{"overwrite at the end appends", "kl", 2, {'m'}, {"klm", 3, 0, 0}, overwrite},
             TKeysCase{"a leftward selection keeps its right end",
                       "klmnop",
                       3,
                       {{Left, Shift}, {Left, Shift}, {Right, Shift}, {Right, Shift}, {Right, Shift}},
                       {"klmnop", 4, 3, 1}},
             TKeysCase{"a rightward selection keeps its left end",
                       "klmnop",
                       2,
                       {{Right, Shift}, {Home, Shift}},
                       {"klmnop", 0, 0, 2}},
             TKeysCase{"Ctrl+A selects all and leaves the caret", "klmnop", 2, {SelectAll}, {"klmnop", 2, 0, 6}},
             TKeysCase{"a plain move clears the selection", "klmnop", 2, {SelectAll, Right}, {"klmnop", 3, 0, 0}},
             TKeysCase{"Home and End of one line", "klmnop", 3, {Home, {End, Shift}}, {"klmnop", 6, 0, 6}},
             TKeysCase{"Home and End on the second line", "k\r\nmn", 5, {Home}, {"k\r\nmn", 3, 0, 0}},
             TKeysCase{"End stops before the line break", "k\r\nmn", 0, {End}, {"k\r\nmn", 1, 0, 0}},
             TKeysCase{"with Ctrl they go to the ends of the text",
                       "k\r\nmn",
                       1,
                       {{End, Ctrl}, {Home, Ctrl | Shift}},
                       {"k\r\nmn", 0, 0, 5}},
             TKeysCase{"a tab is typed", "", 0, {Tab}, {"\t", 1, 0, 0}},
             TKeysCase{"Ctrl, Alt or a button held types nothing",
                       "",
                       0,
                       {{'a', Ctrl}, {'b', Alt}, {'c', LeftButton}, {'d', Shift}},
                       {"d", 1, 0, 0}},
             TKeysCase{"a caret left beyond a shortened text comes back first", "klm", 9, {Backspace}, {"kl", 2, 0, 0}},
             TKeysCase{
                 "a selection that outlived a shorter text is clipped", "klm", 3, {'X'}, {"klX", 3, -1, 0}, {}, {2, 4}},
         })
        ExpectKeys(*Make(row.start, row.caret, row.flags.IsEmpty() ? EEditFlag::AllowCarret : row.flags), row);
}

TEST_F(Edits, KeysAnswerWhetherTheEditTookThem)
{
    using enum Key::ECode;
    struct TCase
    {
        TKey key;
        bool readOnly;
        THandlerResult answer;
        const char* after;
    };
    // The answer doesn't tell whether the text changed: X with Ctrl and a plain Insert are taken
    // but leave "klm" as it was. A read-only edit doesn't take Delete. A code above one byte is
    // typed by its low byte, so 0x141 gives 0x41, the letter A.
    for (const TCase& row : {
             TCase{'X', false, THandlerResult::Handled, "kXlm"},
             TCase{{'X', Ctrl}, false, THandlerResult::Handled, "klm"},
             TCase{Backspace, false, THandlerResult::Handled, "lm"},
             TCase{Delete, false, THandlerResult::Handled, "km"},
             TCase{Delete, true, THandlerResult::NotHandled, "klm"},
             TCase{Insert, false, THandlerResult::Handled, "klm"},
             TCase{Up, false, THandlerResult::NotHandled, "klm"},
             TCase{static_cast<Key::ECode>(0x05), false, THandlerResult::NotHandled, "klm"},
             TCase{static_cast<Key::ECode>(0x141), false, THandlerResult::Handled, "kAlm"},
         })
    {
        SCOPED_TRACE(Va("key %x", row.key.key));
        CEdit* edit = Make("klm", 1);
        edit->state_flags.Set(EControlState::ReadOnly, row.readOnly);
        EXPECT_EQ(PressKey(*edit, row.key), row.answer);
        EXPECT_EQ(edit->text.text.View(), row.after);
    }
}

TEST_F(Edits, InsertSwitchesTheModeAloneAndPastesWithShift)
{
    g_pClipBoard->WriteString("ab");
    CEdit* edit = Make("klm", 1);
    PressKey(*edit, Key::Insert);
    EXPECT_TRUE(edit->edit_flags.Has(EEditFlag::Rewrite));
    // A paste inserts even in overwrite mode: "ab" at caret 1 gives "kablm" with the l and m kept,
    // and the caret ends behind the pasted text at 3.
    PressKey(*edit, {Key::Insert, Shift});
    EXPECT_EQ(StateOf(*edit), (TEditState{"kablm", 3}));
    EXPECT_TRUE(edit->edit_flags.Has(EEditFlag::Rewrite));
    // With Ctrl the same key copies. Nothing is selected here, and the mode must stay as it is.
    PressKey(*edit, {Key::Insert, Ctrl});
    EXPECT_TRUE(edit->edit_flags.Has(EEditFlag::Rewrite));
    PressKey(*edit, Key::Insert);
    EXPECT_FALSE(edit->edit_flags.Has(EEditFlag::Rewrite));
}

TEST_F(Edits, ACopyBreaksLonelyLineFeedsAndAPasteTakesTheTextAsItIs)
{
    CEdit* edit = Make("k\nm", 0);
    // The lone line feed gains a carriage return on its way to the clipboard, while the edit's own
    // text is not the thing being checked.
    PressKeys(*edit, {Key::SelectAll, {Key::Copy, Ctrl}});
    EXPECT_EQ(ClipBoardText(), "k\r\nm");

    CEdit* crlf = Make("k\r\nm\n", 0);
    // Four characters take in k, the whole line break and m, but not the last line feed. A break
    // that already has its carriage return must not get a second one.
    crlf->SelectText(0, 4);
    PressKey(*crlf, {Key::Insert, Ctrl});
    EXPECT_EQ(ClipBoardText(), "k\r\nm");

    CEdit* target = Make("xy", 1);
    // The pasted text is four characters long, so the caret goes from 1 to 5, and the line break
    // comes in with both its characters.
    PressKey(*target, {Key::Paste, Ctrl});
    EXPECT_EQ(StateOf(*target), (TEditState{"xk\r\nmy", 5}));
    PressKey(*target, Key::Home);
    EXPECT_EQ(target->caret, 4) << "the m begins the second line";

    CEdit* empty = Make("klm", 0);
    g_pClipBoard->WriteString("kept");
    PressKey(*empty, {Key::Copy, Ctrl});
    EXPECT_EQ(ClipBoardText(), "kept") << "an empty selection copies nothing";
}

TEST_F(Edits, CutMovesTheSelectionToTheClipBoard)
{
    for (const TKey cut : {TKey(Key::Cut, Ctrl), TKey(Key::Delete, Shift)})
    {
        SCOPED_TRACE(cut.key);
        // The caret stands behind the selection, so it moves back by the two characters removed,
        // from 4 to 2, and still sits before the o.
        CEdit* edit = Make("klmnop", 4);
        edit->SelectText(1, 2);
        PressKey(*edit, cut);
        EXPECT_EQ(StateOf(*edit), (TEditState{"knop", 2, -1, 0}));
        EXPECT_EQ(ClipBoardText(), "lm");
    }
}

TEST_F(Edits, AReadOnlyEditMovesSelectsAndCopiesButChangesNothing)
{
    g_pClipBoard->WriteString("ab");
    CEdit* edit = Make("klmnop", 2);
    edit->state_flags.Set(EControlState::ReadOnly);
    // The first five keys would change the text and must do nothing. Shift+Right then selects the
    // m at offset 2, so the two cuts that follow have something to take and still must leave both
    // the text and the clipboard alone.
    PressKeys(*edit, {'X',
                      Key::Backspace,
                      Key::Delete,
                      {Key::Insert, Shift},
                      {Key::Paste, Ctrl},
                      {Key::Right, Shift},
                      {Key::Cut, Ctrl},
                      {Key::Delete, Shift}});
    EXPECT_EQ(StateOf(*edit), (TEditState{"klmnop", 3, 2, 1}));
    EXPECT_EQ(ClipBoardText(), "ab");
    PressKey(*edit, {Key::Copy, Ctrl});
    EXPECT_EQ(ClipBoardText(), "m");
}

TEST_F(Edits, WithoutAClipBoardItsKeysDoNothingAndAreTaken)
{
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the keys are pressed.
    const TClipBoardAway clipBoardAway;
    CEdit* edit = Make("klm", 1);
    edit->SelectText(0, 2);
    for (const TKey key :
         {TKey(Key::Copy, Ctrl), TKey(Key::Paste, Ctrl), TKey(Key::Cut, Ctrl), TKey(Key::Insert, Shift)})
        EXPECT_EQ(PressKey(*edit, key), THandlerResult::Handled) << key.key;
    // The cut must not delete what it could not store, so the text, the caret and the selection
    // are all as before.
    EXPECT_EQ(StateOf(*edit), (TEditState{"klm", 1, 0, 2}));
}

TEST_F(Edits, EnterEscapeAndTheLostFocusAskTheOwner)
{
    CEdit* edit = Make("typed", 5);
    // Enter hands the text to the owner and yet answers that the key was not handled; Escape does
    // the same after restoring.
    EXPECT_EQ(PressKey(*edit, Key::Enter), THandlerResult::NotHandled);
    EXPECT_EQ(owner.value, "typed");
    edit->text.text = "changed";
    EXPECT_EQ(PressKey(*edit, Key::Escape), THandlerResult::NotHandled);
    EXPECT_EQ(edit->text.text.View(), "typed");

    edit->text.text = "changed";
    // Focus has to be gained before it can be lost. Losing it restores the owner's value and
    // doesn't commit the changed text, hence one take and two restores in the end.
    edit->ThisControlSetFocus(true);
    edit->ThisControlSetFocus(false);
    EXPECT_EQ(edit->text.text.View(), "typed");
    EXPECT_EQ(std::pair(owner.taken, owner.restored), std::pair(1, 2));
}

TEST_F(Edits, ADoubleClickSelectsAllUnlessItsHandlerAnswers)
{
    CEdit* edit = Make("klm", 1);
    // Without a button in the event the double click does nothing; the same event with the left
    // button selects the whole text and leaves the caret at 1.
    EXPECT_EQ(Mouse(*edit, EV_THIS_CONTROL_MOUSE_DBL_CLICK, {5, 5}, 0), THandlerResult::NotHandled);
    EXPECT_EQ(edit->sel_length, 0);
    EXPECT_EQ(Mouse(*edit, EV_THIS_CONTROL_MOUSE_DBL_CLICK, {5, 5}), THandlerResult::Handled);
    EXPECT_EQ(StateOf(*edit), (TEditState{"klm", 1, 0, 3}));

    // The earlier selection must go first, or its length of 3 would hide whether the bound handler
    // kept the edit from selecting again.
    edit->DeSelect();
    edit->Bind<EV_THIS_CONTROL_MOUSE_DBL_CLICK, &COwner::Answer>(&owner);
    EXPECT_EQ(Mouse(*edit, EV_THIS_CONTROL_MOUSE_DBL_CLICK, {5, 5}), THandlerResult(7));
    EXPECT_EQ(edit->sel_length, 0);
}

TEST_F(Edits, AClickPlacesTheCaretAtTheNextDrawing)
{
    // The click counts in the edit's coordinates and the characters from the client area: both start at 0 here.
    CEdit* probe = Make("klm");
    const int k = Width(*probe, "k");
    const int kl = Width(*probe, "kl");
    const int m = Width(*probe, "m");
    const int line = Wrapper().GetTextSize(&probe->text, " ").y;
    struct TCase
    {
        const char* what;
        const char* chars;
        TPoint2D at;
        int caret;
    };
    // A click goes before the character it falls in, and a character's left edge still counts as
    // part of the one before it: x = k gives caret 0, x = k + 1 gives 1. Right of a line's end the
    // caret stops before the line break, at 2 in the first line of "kl\nmmmmmm". Below the last
    // line, that line is used.
    for (const TCase& row :
         {TCase{"inside the second character", "klm", {k + 1, 3}, 1}, TCase{"on its left edge", "klm", {k, 3}, 0},
          TCase{"at the start", "klm", {0, 3}, 0}, TCase{"right of the text: its end", "klm", {kl + 60, 3}, 3},
          TCase{"below the line: still on it", "klm", {k + 1, line + 1}, 1},
          TCase{"below it, right of its end", "klm", {kl + 60, 2 * line}, 3},
          TCase{"on the second line", "kl\nmm", {m + 1, line + 3}, 4},
          TCase{"right of a line's end: its line break", "kl\nmmmmmm", {kl + 5, 3}, 2},
          TCase{"right of the last line's end", "kl\r\nm", {kl + 5, line + 3}, 5}})
    {
        SCOPED_TRACE(row.what);
        CEdit* edit = Make(row.chars, 2);
        edit->border_size = 0;
        // The selection is there for the click to clear. That happens at once, although the caret
        // waits at 2 for the drawing.
        edit->SelectText(0, 1);
        EXPECT_EQ(Mouse(*edit, EV_THIS_CONTROL_MOUSE_CLICK, row.at), THandlerResult::Handled);
        EXPECT_EQ(StateOf(*edit), (TEditState{row.chars, 2, 0, 0})) << "the click waits for the drawing";
        Draw(*edit);
        EXPECT_EQ(edit->caret, row.caret);
        EXPECT_EQ(edit->click_point, TPoint2D(-1, -1));

        // A key before that drawing acts where the click falls, and the drawing after it leaves the caret behind it.
        CEdit* typed = Make(row.chars, 2);
        typed->border_size = 0;
        Mouse(*typed, EV_THIS_CONTROL_MOUSE_CLICK, row.at);
        // The key has to settle the waiting click before it types. If the click were still waiting
        // at the drawing, the caret would be put back to the row's offset and not stay behind the
        // Z.
        typed->KeyPress('Z', 0);
        std::string expected = row.chars;
        expected.insert(static_cast<size_t>(row.caret), "Z");
        EXPECT_EQ(typed->text.text.View(), expected);
        Draw(*typed);
        EXPECT_EQ(typed->caret, row.caret + 1);
    }
}

TEST_F(Edits, TheTextIsDrawnWithItsSelectionAndLines)
{
    CEdit* edit = Make("kl\r\nm");
    edit->size.y = 40;
    // Four characters from offset 1 cover l, both characters of the line break and m.
    edit->SelectText(1, 4);
    Draw(*edit);
    const TTextInfo& info = edit->text;
    const int k = Width(*edit, "k");
    const int line = Wrapper().GetTextSize(&info, "k").y;
    const TColor32 ink = ApplyGamma(info.font.color);
    EXPECT_EQ(CTextReader("font/small").Read(engine.frame),
              (TDrawnTexts{{"kl", 102, 52, ink}, {"m", 102, 52 + line, ink}}));
    // The selection is filled line by line, and the line break adds no width of its own: one
    // rectangle is as wide as the l, the other as wide as the m.
    EXPECT_EQ(Fills(0x7F0000FF),
              (std::vector<TRect2D>{TRect2D::At({102 + k, 52}, Wrapper().GetTextSize(&info, "l")),
                                    TRect2D::At({102, 52 + line}, Wrapper().GetTextSize(&info, "m"))}));
    // The background fills the client area. The edit covers (100, 50) to (300, 90), and the border
    // takes two pixels from each side.
    EXPECT_EQ(Fills(edit->window_color), (std::vector<TRect2D>{{102, 52, 298, 88}}));
}

TEST_F(Edits, TheCaretBlinksWhileTheEditIsActiveAndShowsAtOnceAfterAMove)
{
    CEdit* edit = Make("klm", 1);
    const auto caretShown = [&](uint32_t ms) {
        Draw(*edit, ms);
        // The caret is the one white fill in these frames, so counting white fills tells whether
        // it is shown.
        return Fills(0xFFFFFFFF).size() == 1;
    };
    EXPECT_FALSE(caretShown(20)) << "not active";
    edit->state_flags.Set(EControlState::Active);
    // More than one blink interval of 250 ms passes, so the next drawing is due to switch the
    // caret.
    Step(500);
    EXPECT_FALSE(caretShown(20)) << "the first blink darkens it";
    // 200 ms after a switch is too early for the next one, while 60 ms more makes 260 and passes
    // the interval. The same pair of steps then checks the way back to dark.
    EXPECT_FALSE(caretShown(200));
    EXPECT_TRUE(caretShown(60));
    EXPECT_TRUE(caretShown(200));
    EXPECT_FALSE(caretShown(60));
    // The caret has just gone dark, so seeing it 20 ms after the move shows that the move itself
    // brought it back, not the clock.
    PressKey(*edit, Key::Right);
    EXPECT_TRUE(caretShown(20));

    const int kl = Width(*edit, "kl");
    const int line = Wrapper().GetTextSize(&edit->text, "l").y;
    // In insert mode the caret is a bar two pixels wide and one line high, at the left edge of the
    // character at offset 2.
    EXPECT_EQ(Fills(0xFFFFFFFF).at(0), TRect2D(102 + kl, 52, 102 + kl + 2, 52 + line));
    edit->edit_flags.Set(EEditFlag::Rewrite);
    Draw(*edit);
    EXPECT_EQ(Fills(0xFFFFFFFF).at(0), TRect2D::At({102 + kl, 52}, Wrapper().GetTextSize(&edit->text, "m")))
        << "as wide as the character it overwrites";

    edit->state_flags.Set(EControlState::ReadOnly);
    // A move would normally show the caret at once, so its absence here comes from the read-only
    // state and not from the blinking.
    PressKey(*edit, Key::Left);
    EXPECT_FALSE(caretShown(20)) << "nothing is typed into a read-only edit: it shows no caret";
}

TEST_F(Edits, ACaretBeyondTheRightEdgeScrollsTheText)
{
    const std::string chars(60, 'm');
    CEdit* edit = Make(chars.c_str(), 60);
    edit->state_flags.Set(EControlState::Active);
    const int width = Width(*edit, chars.c_str());
    // 196 is the width of the client area, 200 less two pixels of border on each side. The text
    // must be wider, or there would be nothing to scroll.
    ASSERT_GT(width, 196);
    Draw(*edit);
    // The scroll is just enough to fit the caret's two pixels at the right edge: a text 300 pixels
    // wide would give 300 + 2 - 196 = 106.
    EXPECT_EQ(edit->top_left, TPoint2D(width + 2 - 196, 0));
    // The second frame starts with the scroll already set, and its glyphs are the ones compared.
    Draw(*edit);
    EXPECT_EQ(GlyphCorners().back().x, 102 + width - Width(*edit, "m") - edit->top_left.x);

    PressKey(*edit, Key::Home);
    Draw(*edit);
    EXPECT_EQ(edit->top_left, TPoint2D());
}

TEST_F(Edits, TheCaretArithmeticCountsTabsAndLineBreaks)
{
    CEdit* edit = Make("a\tb\r\nc\rd\ne");
    struct TCase
    {
        int offset;
        TPoint2D pos;
    };
    // The text has four lines, as a pair of carriage return and line feed, a lone carriage return
    // and a lone line feed each end one. A tab adds its full width of 4 and doesn't go to the next
    // tab stop, so the b at offset 2 is in column 1 + 4 = 5. Offset 99 is cut to the end of the
    // text, at 10.
    for (const TCase& row : {TCase{0, {0, 0}},
                             {2, {5, 0}},
                             {3, {6, 0}},
                             {5, {0, 1}},
                             {6, {1, 1}},
                             {7, {0, 2}},
                             {9, {0, 3}},
                             {10, {1, 3}},
                             {99, {1, 3}}})
    {
        SCOPED_TRACE(row.offset);
        TPoint2D pos;
        edit->GetCarretPos(pos, row.offset);
        EXPECT_EQ(pos, row.pos);
        // The way back is checked only for offsets within the text, since the position found for
        // 99 leads to 10.
        if (row.offset <= 10)
            EXPECT_EQ(edit->CarretPosToOffset(row.pos), row.offset);
    }
    EXPECT_EQ(edit->CarretPosToOffset({3, 0}), 2) << "inside the tab";
    EXPECT_EQ(edit->CarretPosToOffset({50, 1}), 7) << "past the end of the line: the next line's start";
    EXPECT_EQ(edit->CarretPosToOffset({0, 9}), 10);
    EXPECT_EQ(edit->GetLineOffset(2), 6);
}

TEST_F(Edits, AVerticalMoveKeepsTheDesiredColumn)
{
    CEdit* edit = Make("klmnop\nkl\nklmnop", 4);
    TPoint2D pos;
    edit->GetCarretPos(pos);
    // Column 4 doesn't exist in "kl", so the caret stops before that line's break.
    // CarretPosToOffset alone would go on to the next line's start for such a column.
    edit->SetCarretPos(pos, 0, {0, 1});
    EXPECT_EQ(edit->caret, 9) << "the end of the short line";
    // With the column set, the next move down aims for 4 and not for the 2 where the caret stands.
    // The third line starts at 10, so the caret gets to 14, and Shift selects the five characters
    // from 9.
    edit->desired_column = 4;
    edit->GetCarretPos(pos);
    edit->SetCarretPos(pos, Shift, {0, 1});
    EXPECT_EQ(StateOf(*edit), (TEditState{"klmnop\nkl\nklmnop", 14, 9, 5}));
    edit->GetCarretPos(pos);
    edit->SetCarretPos(pos, 0, {0, -2});
    EXPECT_EQ(edit->caret, 4);
    // A zero step must leave the caret where it is, even though GetCarretPos last filled pos while
    // the caret was at 14.
    edit->SetCarretPos(pos, 0, {});
    EXPECT_EQ(edit->caret, 4);
}

TEST_F(Edits, AHandlerMayDestroyTheEdit)
{
    for (const TEventCode code :
         {EV_THIS_CONTROL_KEY_PRESS, EV_THIS_CONTROL_MOUSE_CLICK, EV_THIS_CONTROL_MOUSE_DBL_CLICK})
    {
        SCOPED_TRACE(code);
        CEdit* edit = Make("klm", 1);
        // The watch is made before the event, because afterwards the edit pointer may no longer be
        // used and only the watch can tell what happened.
        const TControlWatch watch(edit);
        // The handler runs in the middle of the edit's own event handling, so the edit must not
        // touch its members once the handler has destroyed it.
        edit->m_ExternalHandlers.RegisterHandler(code, &owner, HandlerThunk<&COwner::Destroy>, nullptr);
        if (code == EV_THIS_CONTROL_KEY_PRESS)
            PressKey(*edit, 'X');
        else
            Mouse(*edit, code, {5, 5});
        EXPECT_TRUE(watch.Lost());
    }

    CEdit* edit = Make("klm", 1);
    const TControlWatch watch(edit);
    // Here the edit goes while it asks for its value back, which losing the focus makes it do.
    edit->Bind<EV_VDE_VALUE_TO_EDITOR, &COwner::DestroyControl>(&owner);
    edit->ThisControlSetFocus(true);
    edit->ThisControlSetFocus(false);
    EXPECT_TRUE(watch.Lost());
}

} // namespace
