/*
 * These tests open message boxes on a desk top of 640 by 480 and work them through frames, keys
 * and clicks. A box comes from `Open`, and the tests then read its fields or, through `Glyphs`,
 * the font sprites that were drawn. `Frame` drives the sequence: a box with a text measures it in
 * one frame and takes its final size and place in the next, so whatever depends on the size needs
 * two frames first. Closing destroys the box, so tests that look at it afterwards hold it by a
 * `TControlWatch` and not by its pointer.
 */
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Controls/Button.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <string>

namespace
{

class MessageBoxes : public DeskTopFormTest
{
protected:
    /// A box from `xMessageBox`, the last child of its owner.
    CMessageBox* Open(const char* text, const char* caption = nullptr, CBaseForm* owner = nullptr)
    {
        // The call comes back with -1 at once while the box stays open, so the box has to be
        // looked up afterwards.
        EXPECT_EQ(xMessageBox(owner, text, caption, 0), -1);
        // Without an owner the box is a child of the desk top. It is found as the newest child, at
        // `Count() - 1`, so nothing may be added between the call above and this lookup.
        const CControlsList& children = *(owner ? static_cast<CBaseControl*>(owner) : g_pDeskTop)->GetChilds();
        auto* box = Cast<CMessageBox>(children.GetItem(children.Count() - 1));
        // A fatal assertion can stand only in a function that returns void, so a failed cast is
        // recorded here and null goes back to the caller.
        EXPECT_NE(box, nullptr);
        return box;
    }

    // The copy into a `std::string` supplies the terminating zero that a view need not have.
    static TPoint2D SizeOf(std::string_view text) { return Wrapper().GetTextSize(nullptr, std::string(text).c_str()); }

    /// The top-left corners of the first `count` glyphs drawn: a box without a caption draws its text first.
    std::vector<TPoint2D> Glyphs(size_t count) const
    {
        std::vector<TPoint2D> corners;
        for (const host::TSprite& glyph : Sprites("font"))
        {
            // Fewer corners than asked for come back when fewer glyphs were drawn, so tests check
            // the size before they index.
            if (corners.size() == count)
                break;
            // A sprite is placed by its centre, so half its size is taken off: a glyph 8 wide
            // centred at x = 104 starts at 100. Rounding keeps small float errors from moving a
            // corner by a pixel.
            corners.push_back(TPoint2D(static_cast<int>(std::lround(glyph.x - glyph.width / 2)),
                                       static_cast<int>(std::lround(glyph.y - glyph.height / 2))));
        }
        return corners;
    }

    /// Where the text starts on the screen: inside the border and below the caption.
    static TPoint2D ClientCorner(const CMessageBox& box) { return box.pos + TPoint2D(2, 2 + 18); }
};

TEST_F(MessageBoxes, ABoxOverTheDeskTopIsCentredInFrontModalAndHasTheFocus)
{
    CMessageBox* box = Open("Hello", "Note");
    EXPECT_EQ(box->parent, g_pDeskTop);
    EXPECT_STREQ(box->caption.text.c_str(), "Note");
    EXPECT_STREQ(box->text.text.c_str(), "Hello");
    EXPECT_EQ(box->size, TPoint2D(480, 100));
    // That is (80, 190), worked out from the size a box has before its text is measured.
    EXPECT_EQ(box->pos, TPoint2D((640 - 480) / 2, (480 - 100) / 2));
    EXPECT_FALSE(box->state_flags.Has(EControlState::Hidden));
    EXPECT_TRUE(box->state_flags.Has(EControlState::Modal));
    EXPECT_EQ(DeskTop().active_control.Get(), box);
    // The record ties the modal box to the window it holds back, which is the desk top itself when
    // no owner is given.
    const TModalWindowsRec* record = DeskTop().GetModalOwnerRecFor(box);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_pOwner, g_pDeskTop);
}

TEST_F(MessageBoxes, TheFrameAfterTheFirstDrawingSizesTheBoxToItsTextAndCentresItAgain)
{
    const TPoint2D text = SizeOf("Hello");
    CMessageBox* box = Open("Hello");
    Frame();
    EXPECT_EQ(box->size, TPoint2D(480, 100)) << "the first frame only measures";
    // The width is the measured one, but the height expected of this single line is 18, not
    // `text.y`.
    EXPECT_EQ(box->text_extent, TPoint2D(text.x, 18));
    // Before sizing the text starts in the middle of a client area of 476 by 78, less the button row.
    EXPECT_EQ(Glyphs(1), std::vector{ClientCorner(*box) + TPoint2D(476 / 2, (78 - 42) / 2)});

    Frame();
    // The width adds 60 to the text: 2 of border and 28 of margin on each side. The height is 18 +
    // 116 = 134.
    const TPoint2D size{text.x + 60, 18 + 116};
    EXPECT_TRUE(box->sized);
    EXPECT_EQ(box->size, size);
    EXPECT_EQ(box->pos, TPoint2D((640 - size.x) / 2, (480 - size.y) / 2));
    const int clientHeight = size.y - 4 - 18;
    // The client height is 134 - 4 - 18 = 112. Less the line's 18 and the button row's 42 that
    // leaves 52, so the text starts 26 down.
    EXPECT_EQ(Glyphs(1), std::vector{ClientCorner(*box) + TPoint2D(28, (clientHeight - 18 - 42) / 2)});

    Frame();
    EXPECT_EQ(box->size, size) << "a box is sized once";
}

TEST_F(MessageBoxes, ATextTallerThanTheDeskTopIsMeasuredNoTallerThanTheDeskTopLess64)
{
    const TPoint2D letter = SizeOf("A");
    std::string text = "A";
    // One letter stands before the loop and 39 lines are added, which makes 40 lines.
    for (int line = 1; line < 40; ++line)
        text += "\nA";
    ASSERT_GT(39 * letter.y + 18, 480 - 64) << "the lines and the caption would reach further";
    CMessageBox* box = Open(text.c_str());
    Frame();
    EXPECT_EQ(box->text_extent, TPoint2D(letter.x, 480 - 64));
    Frame();
    // The limit holds for the text, not for the box: 416 + 116 = 532 is taller than the desk top.
    EXPECT_EQ(box->size, TPoint2D(letter.x + 60, 480 - 64 + 116));
}

TEST_F(MessageBoxes, AnEmptyTextNeverSizesTheBox)
{
    CMessageBox* box = Open("");
    // Three frames are one more than a box with a text needs, so the unchanged size is not just a
    // matter of waiting.
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_FALSE(box->sized);
    EXPECT_EQ(box->size, TPoint2D(480, 100));
}

TEST_F(MessageBoxes, EachKindOfLineEndStartsANewLineAndATabIsFourSpaces)
{
    const TPoint2D letter = SizeOf("A");
    const TPoint2D space = SizeOf(" ");
    struct TCase
    {
        const char* text;
        TPoint2D secondFromFirst;
    };
    // Each row gives the way from the A to the B. CR LF counts as one line end, and an empty line
    // is as high as a space. Blanks leave no glyph sprite, so the second glyph is the B even after
    // a tab.
    for (const TCase& row : {TCase{"A\r\nB", {0, letter.y}}, TCase{"A\nB", {0, letter.y}}, TCase{"A\rB", {0, letter.y}},
                             TCase{"A\n\nB", {0, letter.y + space.y}}, TCase{"A\tB", {letter.x + 4 * space.x, 0}}})
    {
        SCOPED_TRACE(testing::PrintToString(std::string(row.text)));
        Open(row.text);
        Frame();
        Frame();
        const std::vector<TPoint2D> glyphs = Glyphs(2);
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[1] - glyphs[0], row.secondFromFirst);
        // Closing the box here lets the next row start without it; the check below sees that the
        // desk top's last child is no longer a message box.
        Press(Key::Escape);
        EXPECT_FALSE(Cast<CMessageBox>(DeskTop().GetChilds()->GetItem(DeskTop().GetChilds()->Count() - 1)));
    }
}

TEST_F(MessageBoxes, ATextWiderThanTheDeskTopBreaksAtTheCharacterThatPassesTheLimitAndStaysSoOnceSized)
{
    const int letter = SizeOf("W").x;
    // For a letter 10 wide the limit of 576 gives 57 + 1 = 58: after 57 letters the pen is at 570,
    // and the 58th takes it to 580. The text of 63 letters then breaks into 58 and 5, and the box
    // is 57 * 10 + 60 = 630 wide.
    const int perLine = (640 - 64) / letter + 1; // The pen has passed the limit after this many.
    const std::string text(perLine + 5, 'W');
    CMessageBox* box = Open(text.c_str());
    // Finds the index of each line's first letter: a line starts at glyph 0 and wherever y differs
    // from the glyph before. This needs the sprites in the order of the text.
    const auto lines = [&] {
        std::vector<int> starts;
        std::vector<TPoint2D> glyphs = Glyphs(text.size());
        for (size_t at = 0; at < glyphs.size(); ++at)
        {
            if (at == 0 || glyphs[at].y != glyphs[at - 1].y)
                starts.push_back(static_cast<int>(at));
        }
        return starts;
    };
    Frame(); // Measures; what lies beyond the box as it first stands is clipped away.
    Frame();
    EXPECT_EQ(box->size.x, (perLine - 1) * letter + 60) << "the pen as it stood before the letter that passed";
    EXPECT_EQ(lines(), (std::vector{0, perLine}));
    // From here on the text is laid out in the box's own final width, and the break must not move.
    Frame();
    EXPECT_EQ(lines(), (std::vector{0, perLine})) << "the widest line fits the box that it made";
}

TEST_F(MessageBoxes, AShortTextOnANarrowDeskTopLiesOnOneLineAndEveryLineHoldsACharacter)
{
    DeskTop().size = {200, 480}; // The box, 480 wide at first, starts its text beyond the desk top's limit.
    CMessageBox* box = Open("Hi");
    Frame();
    Frame();
    EXPECT_EQ(box->size, TPoint2D(SizeOf("Hi").x + 60, 18 + 116));
    const std::vector<TPoint2D> hi = Glyphs(2);
    ASSERT_EQ(hi.size(), 2u);
    EXPECT_EQ(hi[0].y, hi[1].y);
    // The first box has to be gone before the next one opens, or its glyphs would come first in
    // the list.
    Press(Key::Enter);

    // The limit is 50 - 64 = -14, yet a line takes one character before it breaks, so the B lands
    // straight below the A.
    DeskTop().size = {50, 480}; // Less than nothing is left for a line.
    Open("AB");
    Frame();
    const std::vector<TPoint2D> ab = Glyphs(2);
    ASSERT_EQ(ab.size(), 2u);
    EXPECT_EQ(ab[1] - ab[0], TPoint2D(0, SizeOf("A").y));
}

TEST_F(MessageBoxes, EnterAndEscapeCloseTheBoxAndOtherKeysDoNot)
{
    for (const uint32_t key : {uint32_t{Key::Enter}, uint32_t{Key::Escape}})
    {
        // After the closing key a plain pointer to the box would dangle; the watch can still be
        // asked whether the box is gone.
        const TControlWatch box(Open("Bye"));
        Frame();
        Press('a');
        EXPECT_FALSE(box.Lost());
        Press(key);
        EXPECT_TRUE(box.Lost()) << key;
    }

    // A key handler that destroys the box ends the key there.
    CMessageBox* box = Open("Gone");
    // `doom` destroys what `doomed` refers to when its handler runs, so the box disappears while
    // Enter is still being handled.
    doom.doomed = box;
    box->Bind<EV_THIS_CONTROL_KEY_PRESS, &CDoom::OnKey>(&doom);
    Press(Key::Enter);
    EXPECT_EQ(doom.calls, 1);
    EXPECT_FALSE(doom.doomed);
}

TEST_F(MessageBoxes, TheAcknowledgeButtonAndTheCloseButtonCloseTheBox)
{
    const std::string text(20, 'W'); // Wide enough for the button row.
    for (const bool acknowledge : {true, false})
    {
        CMessageBox* box = Open(text.c_str());
        for (int frame = 0; frame < 3; ++frame) // Measured, sized, and the caption laid out for the size.
            Frame();
        // The acknowledge button is taken as the box's last child, while the close button is found
        // by its id among the caption's system buttons.
        CBaseControl* button = acknowledge ? box->GetChilds()->GetItem(box->GetChilds()->Count() - 1)
                                           : box->sys_buttons->FindButtonByID(TSystemButtonID::Close);
        // A null button has to stop the test here, because `CentreOf` is given a reference to it.
        ASSERT_TRUE(Cast<CButton>(button));
        const TControlWatch watch(box);
        ClickAt(CentreOf(*button));
        EXPECT_TRUE(watch.Lost()) << (acknowledge ? "acknowledged" : "closed");
    }
}

TEST_F(MessageBoxes, AnOkBoxOverAFormIsSizedCentredHoldsTheFormBackAndClosesOnEnter)
{
    auto* form = Make<CBaseForm>();
    form->pos = {20, 30};
    form->size = {300, 200};
    auto* button = Make<CButton>(form);
    button->pos = {50, 50};
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CDoom::OnMouse>(&doom);
    Frame();
    ClickAt(CentreOf(*button));
    // This first click proves that the button answers, so a count that stays at 1 later can only
    // mean that the box holds the form back.
    ASSERT_EQ(doom.calls, 1);

    const TControlWatch box(Open("OK", nullptr, form));
    Frame();
    Frame();
    const TPoint2D size{SizeOf("OK").x + 60, 18 + 116};
    EXPECT_EQ(box.Get()->size, size);
    // The box is centred on the desk top although the form that owns it stands at (20, 30).
    EXPECT_EQ(box.Get()->pos, TPoint2D((640 - size.x) / 2, (480 - size.y) / 2));

    ClickAt(CentreOf(*button));
    EXPECT_EQ(doom.calls, 1) << "the form holds still while the box is open";
    Press(Key::Enter);
    EXPECT_TRUE(box.Lost());
    ClickAt(CentreOf(*button));
    EXPECT_EQ(doom.calls, 2);
}

} // namespace
