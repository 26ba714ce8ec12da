// What every control has: its body in a form file, its defaults, its hit test and its name; and the text control.

#include "shared/system/Script.h"
#include "tests/cl/ui/controls/MenuTest.h"

#include <vector>

namespace
{

using ControlTest = MenuTest;

// The closing brace ends the body, so "y 7" after it is ignored and y keeps its default of 200. An
// unknown property costs one message and its value is skipped with it, which lets reading go on.
TEST_F(ControlTest, ABodyIsReadToItsEndAndActivationPutsItBack)
{
    CControl& text = *CControl::Create(form, "text", "t");
    CScript script;
    script.OpenMemoryLocation("{ x 10 nonesuch 3 } y 7");
    text.ReadScript(script);
    EXPECT_EQ(text.GetInt("x"), 10);
    EXPECT_EQ(text.GetInt("y"), 200);
    EXPECT_TRUE(Printed("CControl::ReadScript : control 't' has no property 'nonesuch'"));
    EXPECT_FALSE(Printed("has no property '3'")) << "its value, passed over with it";

    CControl& open = *CControl::Create(form, "sprite", "open");
    // A body without braces is read up to the end of the text.
    script.OpenMemoryLocation("x 30");
    open.ReadScript(script);

    for (CControl* control : {&text, &open})
    {
        // The 300 stands for a change made while the menu is used; activation must bring back what
        // the body said, 10 and 30, not the built-in default.
        control->SetInt("x", 300);
        EXPECT_TRUE(control->Post(UIE_ACTIVATE));
    }
    EXPECT_EQ(text.GetInt("x"), 10);
    EXPECT_EQ(open.GetInt("x"), 30);
}

// An image given as "" and an image never given are different states: only the untouched button
// draws the placeholder, hence one sprite.
TEST_F(ControlTest, AnImageLeftEmptyStaysEmptyAfterActivation)
{
    Open(R"(button emptied { image "" color_image 0xFFFFFFFF } button untouched { color_image 0xFFFFFFFF })");
    form.OnActivate();
    Draw();
    EXPECT_EQ(Sprites("textures/system/uninit_shdr").size(), 1u);
    EXPECT_EQ(Control("emptied").GetInt("image"), NoHandle);
}

// The right and bottom edges are outside: with x 100 and width 10, 109.9 hits and 110 misses. In a
// layout 800 wide the 640 wide form moves right by (800 - 640) / 2 = 80, so the same sprite is hit
// from 180 up to, but not at, 190.
TEST_F(ControlTest, TheHitTestTakesTheLeftAndTopEdgesAndCentresTheForm)
{
    Open("sprite s { x 100 y 200 width 10 height 10 }");
    const struct
    {
        uint32_t layoutWidth;
        float x;
        float y;
        bool in;
    } cases[] = {
        {640, 100, 200, true},    {640, 109.9f, 209.9f, true}, {640, 110, 200, false}, {640, 100, 210, false},
        {640, 99.9f, 200, false}, {800, 180, 200, true},       {800, 100, 200, false}, {800, 189.9f, 200, true},
    };
    for (const auto& c : cases)
    {
        engine.draw2D.m_Screen.m_nLayoutWidth = c.layoutWidth;
        EXPECT_EQ(Control("s").IsIn(c.x, c.y), c.in) << c.layoutWidth << ' ' << c.x << ' ' << c.y;
    }
}

// The first character stays even when it is a digit, so "123" becomes "10". The number is the
// lowest one free in the form, and the control's own present name counts as taken.
TEST_F(ControlTest, ANewNameReplacesTheDigitsAtTheEnd)
{
    Open("sprite 123 { } sprite item7 { } sprite ok { } sprite x0 { } sprite x5 { }");
    // The order matters: "x5" becomes "x1" because "x0" exists, and then "x0" must pass over both
    // itself and the new "x1" to reach "x2".
    const std::pair<const char*, const char*> renames[] = {
        {"123", "10"}, {"item7", "item0"}, {"ok", "ok0"}, {"x5", "x1"}, {"x0", "x2"}};
    for (const auto& [before, after] : renames)
    {
        CControl& control = Control(before);
        control.AutoCorrectName();
        EXPECT_STREQ(control.GetName(), after);
    }
}

TEST_F(ControlTest, TheTableOfTypesEndsWithTheKeyPair)
{
    EXPECT_EQ(CControl::GetControlsCount(), 13);
    EXPECT_STREQ(CControl::GetControlInfo(0)->m_pTypeName, "text");
    EXPECT_STREQ(CControl::GetControlInfo(12)->m_pTypeName, "key_pair");
    // An index outside 0 to 12 gives null, on either side.
    EXPECT_EQ(CControl::GetControlInfo(13), nullptr);
    EXPECT_EQ(CControl::GetControlInfo(-1), nullptr);

    const CControl blank;
    EXPECT_EQ(blank.m_nType, EControlType::None);
    EXPECT_EQ(blank.m_Props.Count() + blank.m_DefProps.Count(), 0);
    EXPECT_EQ(blank.GetTypeName(), nullptr);
}

// One entry in the form makes two controls, the second named after the first with "_button" added.
// Only the button is marked as the companion.
TEST_F(ControlTest, AKeyPairIsASlotAndACompanionButton)
{
    Open("key_pair fire { }");
    CControl& slot = Control("fire");
    CControl& button = Control("fire_button");
    EXPECT_STREQ(slot.GetTypeName(), "key_pair");
    EXPECT_EQ(std::pair(slot.GetSize().x, slot.GetSize().y), std::pair(80, 20));
    EXPECT_EQ(std::pair(button.GetSize().x, button.GetSize().y), std::pair(20, 20));
    EXPECT_EQ(Text("fire_button"), "");
    EXPECT_EQ(Text("fire_button", "default_on_mouseover"), "keys_over_bt_clear");
    EXPECT_EQ(Text("fire_button", "default_on_mouseout"), "keys_out_bt_clear");
    EXPECT_TRUE(button.m_bCompanion);
    EXPECT_FALSE(slot.m_bCompanion);

    // The button is still posted to after its slot is gone, so it must stay usable and simply
    // leave the click unhandled.
    form.RemoveControl(slot);
    EXPECT_FALSE(button.Post(UIE_LCLICK));
}

TEST_F(ControlTest, ACaptionThatIsAKeyOfTheMenuBookShowsItsText)
{
    engine.books.Add("greeting", u"hi");
    Open(
        R"(text label { text "greeting" color_text 0xFFFFFFFF } button caption { text "greeting" color_text 0xFFFFFFFF }
            text plain { text "nokey" color_text 0xFFFFFFFF })");
    Draw();
    // The key "greeting" is drawn as "hi", 2 glyphs in the label and 2 in the button, while
    // "nokey" is in no book and is drawn as its own 5 letters.
    EXPECT_EQ(Sprites("glyphs").size(), 2u + 2u + 5u);
}

// Gives the tests an empty text control that already has the focus, so characters sent to the form
// reach it.
class TextControlTest : public MenuTest
{
protected:
    TextControlTest()
    {
        Open(R"(text t { x 0 y 0 focusable true centered false text "" color_text 0xFF123456 })");
        form.SetFocus(&Control("t"));
    }

    void Type(std::u16string_view keys)
    {
        for (const char16_t key : keys)
            form.SendChar(key);
    }

    // Takes the focus away before reading the property, so a test that wants to type again has to
    // set the focus first.
    std::string TypedText()
    {
        form.LoseFocus();
        return Text("t");
    }
};

TEST_F(TextControlTest, TheCaretPulsesInTheTextColourBetweenTheCharacters)
{
    Control("t").SetText("text", u"ab");
    form.SetFocus(&Control("t"));
    // Focus leaves the caret behind "ab"; one step back puts it between the two letters, so it is
    // drawn as the second of three glyphs.
    Type(u"\x18");
    Step(1000); // sin(3 pi t) is 0: the caret's alpha is half of 255
    form.Draw();

    std::vector<uint32_t> colors;
    for (const host::TSprite& glyph : Sprites("glyphs"))
        colors.push_back(glyph.color);
    EXPECT_EQ(colors, (std::vector<uint32_t>{0xFF123456, 0x7F123456, 0xFF123456}));
}

// Tab moves the caret to the start before each click, so the next letter typed shows whether the
// click moved it: Z lands at the end, the dash at the start.
TEST_F(TextControlTest, AClickRightOfTheTextPutsTheCaretAtItsEnd)
{
    const auto click = [&](float x) {
        CUIEvent up(UIE_LUP);
        up.m_fX = x;
        Control("t").Post(up);
    };
    Type(u"Hello\t"); // the caret goes to the other end
    click(51);        // five glyphs of 10 end at 50
    Type(u"Z\t");
    click(30);
    Type(u"-");
    EXPECT_EQ(TypedText(), "-HelloZ") << "a click within the text leaves the caret";
}

// The final dash is typed after the keys without effect. It lands in front of the Z, so those keys
// neither add a character nor move the caret from the start.
TEST_F(TextControlTest, HomeAndEndMoveTheCaretAndTheOtherKeysTypeNothing)
{
    // Home 21 and End 23; then copy 3, paste 22, up 26, down 27, page down 29, page up 30 and DEL 127.
    Type(u"Hello\x15Z\x17!\x15\x03\x16\x1A\x1B\x1D\x1E\x7F-");
    EXPECT_EQ(TypedText(), "-ZHello!");
}

// Clearing the text is not enough: the caret stood at 3 and has to return to the start as well, or
// the x would be placed beyond an empty text.
TEST_F(TextControlTest, ActivationEmptiesTheTextBeingEditedAndTypingStartsAnew)
{
    Type(u"abc");
    form.PostToControls(UIE_ACTIVATE);
    Type(u"x");
    EXPECT_EQ(TypedText(), "x");
}

TEST_F(TextControlTest, DigitsMayTakeADot)
{
    Control("t").SetInt("only_digits", 1);
    Control("t").SetInt("allow_dot", 1);
    // The dot passes, the "e" is refused.
    Type(u"1.5e");
    EXPECT_EQ(TypedText(), "1.5");
}

// Overwriting past the end still adds characters, so the limit of 5 has to stop it there too.
TEST_F(TextControlTest, TheLimitHoldsInEitherModeAndOverwritingReplaces)
{
    Control("t").SetInt("maxinputchars", 5);
    Type(u"\x1F"
         u"abcdefg");
    EXPECT_EQ(TypedText(), "abcde");

    form.SetFocus(&Control("t"));
    // The new focus starts in inserting mode with the caret at the end. Tab and a step forward put
    // it behind the "a"; q is refused because the text is full, and after the switch to
    // overwriting x replaces the "b" without making the text longer.
    Type(u"\t\x19q\x1Fx");
    EXPECT_EQ(TypedText(), "axcde");
}

} // namespace
