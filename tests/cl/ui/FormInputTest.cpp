// Forms as a player works them, on a narrow screen and on a wide one.

#include "cl/ui/base/MsgBox.h"
#include "shared/system/Format.h"
#include "shared/system/Text.h"
#include "tests/cl/ui/MenuClientTest.h"
#include "tests/support/DrawnText.h"

#include <utility>

namespace
{

struct TScreenSize
{
    int width;
    int height;
};

class FormInputTest : public MenuClientTest, public testing::WithParamInterface<TScreenSize>
{
protected:
    // The size is set in the constructor, before the fixture's SetUp runs.
    FormInputTest() { engine.draw2D.SetScreenSize(GetParam().width, GetParam().height); }

    /// Blocks that write down each event of the control.
    static std::string Watch(const char* control)
    {
        std::string blocks;
        for (const auto& event : CForm::m_EventNames)
        {
            const std::string_view name = event.m_pName;
            // The part of the event's name behind the underscore is echoed, so on_leftclick on a
            // control 'go' writes "seen go.leftclick".
            blocks += Va("\nblock %s %s {\n execute echo seen %s.%s\n}\n", name, control, control,
                         name.substr(name.find('_') + 1));
        }
        return blocks;
    }

    /// What the watching blocks have written since the last call.
    std::string TakeEvents()
    {
        constexpr std::string_view Mark = "seen ";
        std::string events;
        // Empties the engine's output. Lines without the mark are dropped for good, so a check for
        // a printed message has to come before this call.
        for (const std::string& line : std::exchange(engine.output.m_Lines, {}))
        {
            if (line.starts_with(Mark))
                events += (events.empty() ? "" : " ") + line.substr(Mark.size());
        }
        return events;
    }

    void Type(const char16_t* text)
    {
        client->Type(std::string(Str_WideCharToMBCS(text)));
        Frame();
    }
};

// Each test runs on a 4:3 and on a 16:9 screen with the same form coordinates, in which 320, 240
// is the middle.
INSTANTIATE_TEST_SUITE_P(Screens, FormInputTest, testing::Values(TScreenSize{1024, 768}, TScreenSize{1280, 720}));

TEST_P(FormInputTest, AButtonSoundsFadesItsFormAndOpensAnotherWhichReturns)
{
    AddForm("second", "button back { x 0 y 0 width 20 height 20 } block on_leftclick back {\n close_form\n }");
    // The block waits at runwait_trans until the fade has ended. push_form then remembers this
    // form, so that close_form in the second one returns to it.
    Open(R"(
        button go { x 600 y 200 width 31 height 21 sound_enable true image "textures/ui/whiteone" color_image 0xFF00FF00 }
        transition fade { duration 0.21 element $1 { color color_image 0xFF00FF00 0x0000FF00 } }
        block on_leftclick go
        {
            runwait_trans fade $1
            push_form
            activate_form second
            set_var overrun 1
        })");

    PointAt(597, 210);
    // 597 lies left of the button, which starts at 600. The next two points are both inside, and
    // moving between them must not sound again.
    EXPECT_EQ(engine.sound.CountStarted("ui/hover"), 0);
    PointAt(603, 210);
    PointAt(628, 210);
    EXPECT_EQ(engine.sound.CountStarted("ui/hover"), 1);
    EXPECT_EQ(engine.sound.CountStarted("ui/click"), 0);

    // The pointer is drawn where it hits, with its corner on the spot.
    EXPECT_NEAR(Sprites("ui/pointer").at(0).x, 628 + 12, 1);
    EXPECT_NEAR(Sprites("ui/pointer").at(0).y, 210 + 12, 1);

    Tap(EKey::MouseLeft);
    EXPECT_EQ(engine.sound.CountStarted("ui/click"), 1);
    Frames(5);
    const host::TSprite button = Sprites("whiteone").at(0);
    EXPECT_EQ((std::array{button.x, button.y, button.width, button.height}), (std::array<float, 4>{615, 210, 31, 21}));
    // 100 of the 210 milliseconds have passed. The result, 133.57, is cut to 133, which is 0x85,
    // and the colour itself does not change.
    EXPECT_EQ(button.color, 0x8500FF00); // 255 * (1 - 100 / 210)

    Frames(6);
    EXPECT_EQ(Current(), "test");
    Frames(2);
    EXPECT_EQ(Current(), "second");
    // The block ends with the change of form, so the line behind activate_form has not run.
    EXPECT_EQ(engine.variables.Find("overrun"), nullptr);

    ClickAt(10, 10);
    EXPECT_EQ(Current(), "test");
    EXPECT_EQ(Property("go", "color_image"), "0xFF00FF00");
}

TEST_P(FormInputTest, ATextBoxTakesLatinAndCyrillic)
{
    Open("text name { x 10 y 20 width 200 height 20 focusable true centered false text \"A\" color_text 0xFF123456 }" +
         Watch("name"));
    // Nothing has the focus yet, so this text goes nowhere.
    Type(u"lost");
    ClickAt(20, 30);
    EXPECT_EQ(TakeEvents(), "name.mouseover name.leftdown name.leftup name.getfocus");

    // The control character moves the cursor one place to the left, so the line is drawn as "Ab",
    // the cursor and "c", and what is typed next goes in before the "c".
    Type(u"bc\x18");
    const TDrawnTexts shown = CTextReader("font/regular").Read(engine.frame);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (TDrawnText{"Ab", 10, 20, 0xFF123456}));
    EXPECT_EQ(shown[1].text + shown[2].text, "|c");

    Type(u"Жёx\b");
    // The property keeps its old value while the user types. Enter, or a click elsewhere, hands
    // over the new text.
    EXPECT_EQ(Property("name", "text"), "A");
    TakeEvents();
    Type(u"\r");
    EXPECT_EQ(TakeEvents(), "name.input name.inputcomplete name.lostfocus");
    EXPECT_EQ(g_pFM->GetCurrentForm()->FindControl(false, "name")->GetText("text"), std::u16string(u"AbЖёc"));

    // A click into the void keeps what was typed, too.
    ClickAt(20, 30);
    // The control character empties the box, so only the "z" remains.
    Type(u"\x1Cz");
    ClickAt(400, 400);
    EXPECT_EQ(Property("name", "text"), "z");
}

TEST_P(FormInputTest, EveryControlUnderThePointerHearsOfItAndKeepsAButtonUntilItsRelease)
{
    Open("sprite a { x 0 y 0 width 100 height 100 } sprite b { x 50 y 0 width 100 height 100 }"
         "\nsprite off { x 0 y 0 width 640 height 480 active false }"
         "\nsprite hidden { x 0 y 0 width 640 height 480 visible false }" +
         Watch("a") + Watch("b") + Watch("off") + Watch("hidden"));
    // Takes the pointer off both sprites and drops the events so far, so that the next move starts
    // afresh.
    PointAt(300, 300);
    TakeEvents();

    PointAt(75, 50);
    EXPECT_EQ(TakeEvents(), "a.mouseover b.mouseover");
    PointAt(125, 50);
    Tap(EKey::MouseRight);
    EXPECT_EQ(TakeEvents(), "a.mouseout b.rightdown b.rightup b.rightclick");

    engine.input.Press(EKey::MouseLeft);
    Frame();
    PointAt(300, 300);
    // While the button is held, 'b' stays the target: it gets no mouseout, and the release far
    // away still counts as its click. The mouseout follows after that.
    EXPECT_EQ(TakeEvents(), "b.leftdown");
    engine.input.Release(EKey::MouseLeft);
    Frames(2);
    EXPECT_EQ(TakeEvents(), "b.leftup b.leftclick b.mouseout");

    Command("cl_disable_vkl_ui_execution 1");
    ClickAt(25, 50);
    EXPECT_EQ(TakeEvents(), "a.mouseover");
}

TEST_P(FormInputTest, ADoubleClickBeginsOnTheControlClickedLast)
{
    Open("sprite a { x 0 y 0 width 100 height 100 }" + Watch("a"));
    const auto isDouble = [&](uint32_t sinceLastClick) {
        // ClickAt takes up frames of its own, so three are taken off to make the argument the time
        // between clicks. It must not be less than three frames, as the subtraction is unsigned.
        Frame(sinceLastClick - 3 * FrameMs);
        ClickAt(50, 50);
        return TakeEvents().ends_with("a.doubleclick");
    };
    // The first click only makes this the control clicked last, and the second begins a pair. The
    // third comes at 300, too late, and begins another, which the fourth completes at 299. The
    // fifth has to begin anew.
    EXPECT_FALSE(isDouble(100));
    EXPECT_FALSE(isDouble(100));
    EXPECT_FALSE(isDouble(300));
    EXPECT_TRUE(isDouble(299));
    EXPECT_FALSE(isDouble(100));
}

TEST_P(FormInputTest, AButtonHeldWhileTheFormIsLeftIsForgotten)
{
    Open("sprite a { x 0 y 0 width 100 height 100 }" + Watch("a"));
    PointAt(50, 50);
    engine.input.Press(EKey::MouseLeft);
    Frame();
    TakeEvents();

    // Activates the same form again with the button still down. The release must then bring
    // neither a leftup nor a leftclick to the sprite pressed before.
    g_pFM->Activate("test");
    Frames(2);
    engine.input.Release(EKey::MouseLeft);
    ClickAt(300, 300);
    EXPECT_EQ(TakeEvents(), "a.mouseout");
}

TEST_P(FormInputTest, ASharedBlockServesAControlWithoutItsOwn)
{
    // The shared block learns whom it serves from its arguments: $0 is the block's own name and $1
    // the control.
    Open("sprite a { x 0 y 0 width 100 height 100 default_on_leftclick \"any\" }"
         " block on_leftclick any {\n execute echo seen $0 $1\n }");
    ClickAt(50, 50);
    EXPECT_EQ(TakeEvents(), "any a");
}

TEST_P(FormInputTest, AHotkeyIsAWholeCharacterInEitherCase)
{
    // The low byte of the Cyrillic letter is the digit's code, and that of U+0100 is the end of an empty text.
    Open("sprite none { } sprite digit { hotkey \"0\" } sprite cyrillic { hotkey \"а\" } sprite latin { hotkey \"q\" }"
         " sprite off { hotkey \"w\" active false } sprite later { hotkey \"w\" }" +
         Watch("none") + Watch("digit") + Watch("cyrillic") + Watch("latin") + Watch("off") + Watch("later"));
    g_pFM->SendChar(u'\u0100');
    // Capitals find the hotkeys given in small letters. The "w" belongs first to an inactive
    // control, which keeps it from the later one without being clicked itself.
    Type(u"АQw");
    EXPECT_EQ(TakeEvents(), "cyrillic.leftclick latin.leftclick");
}

TEST_P(FormInputTest, MessageBoxesTakeTheInputOneAfterAnother)
{
    Open("sprite a { x 0 y 0 width 640 height 480 }" + Watch("a"));
    PointAt(10, 10);
    TakeEvents();
    for (const char16_t* text : {u"1", u"2", u"3", u"4", u"5"})
        g_pFM->MessageBoxA(text, u"Title");
    // Four boxes fit, and the fifth is refused. They are shown in the order in which they were
    // made.
    EXPECT_TRUE(Printed("Can't create Message Box, stack is full"));
    const auto shown = [] { return std::u16string(g_pFM->GetTopMessageBox()->GetText()); };

    // A click on the middle of the box does not close it.
    ClickAt(320, 240);
    EXPECT_EQ(shown(), u"1");
    const host::TSprite frame = Sprites("whiteone").at(0);
    EXPECT_EQ(frame.width, 200);
    // The inner area leaves a border of 2 above and below. The pointer is drawn last and so lies
    // over the box.
    EXPECT_EQ(Sprites("whiteone").at(1).height, frame.height - 4);
    EXPECT_EQ(TextureName(engine.frame.sprites.back().texture), "textures/ui/pointer");

    // The box is 50 higher than its two lines, and "OK" is a third, 4 above its edge.
    const float line = (frame.height - 50) / 2;
    ClickAt(320, static_cast<int>(240 + frame.height / 2 - 4 - line / 2));
    EXPECT_EQ(shown(), u"2");

    engine.input.Press(EKey::Space);
    // The key stays down for three frames but closes only one box.
    Frames(3);
    EXPECT_EQ(shown(), u"3");
    // The sprite fills the screen below the boxes, yet none of the clicks reached it.
    EXPECT_EQ(TakeEvents(), "");

    // Toggling the forms also removes the boxes that are still waiting.
    g_pFM->Toggle();
    EXPECT_EQ(g_pFM->GetTopMessageBox(), nullptr);
}

} // namespace
