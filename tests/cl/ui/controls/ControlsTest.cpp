/*
 * Runs the menu controls inside small forms: a test opens a form text, sends clicks, keys or
 * events, and then reads properties, drawn sprites, engine variables or key bindings. Settings and
 * key slots take their start value from the engine when the form opens and hold a change until
 * OnCommit writes it, whereas a reset to defaults is written at once. Linked controls, such as a
 * slider and its setting or scroll box, exchange values during drawing, so the tests draw between
 * a change and its check.
 */
#include "cl/sys/Cvars.h"
#include "cl/ui/controls/ControlList.h"
#include "tests/cl/ui/controls/MenuTest.h"

#include <cmath>

namespace
{

using ControlsTest = MenuTest;

// The buttons take 10 at each end, which leaves a track from 110 to 210. A click on the track
// jumps, so 160 gives (160 - 110) / 100 = 0.5; a click on a button steps by 0.05, so 105 gives
// 0.45.
TEST_F(ControlsTest, SliderStepsOnItsButtonsAndJumpsOnItsTrack)
{
    Open(R"(slider s { x 100 y 0 width 120 height 21 button_size 10 image_slider "thumb" })");
    // Each click starts from the position the one before left, so the order counts. The second 215
    // finds the slider at 1 and must not go beyond it. Both 110 and 210 belong to the track.
    const std::pair<float, float> clicks[] = {{160, 0.5f}, {105, 0.45f}, {215, 0.5f}, {210, 1}, {215, 1}, {110, 0}};
    for (const auto& [x, position] : clicks)
    {
        Click("s", x);
        EXPECT_NEAR(Control("s").GetFloat("position"), position, 1e-6) << x;
    }

    engine.draw2D.m_Screen.m_nLayoutWidth = 800;
    // In the wider layout the form is shifted by 80, and the click with it.
    Click("s", 80 + 160);
    form.OnActivate();
    Draw();
    ASSERT_EQ(Sprites("thumb").size(), 1u);
    // The sprite stays in form coordinates, without the shift: 110 + 0.5 * 100 = 160. Its y is
    // half of 21, rounded down.
    EXPECT_EQ(Sprites("thumb")[0].x, 160);
    EXPECT_EQ(Sprites("thumb")[0].y, 10);
}

// The expected 0.1 is two steps of 0.05. The third draw comes after the held control was removed
// and must add nothing, so the slider may not go on following a control that no longer exists.
TEST_F(ControlsTest, SliderFollowsAHeldControlUntilItIsLetGo)
{
    Open(R"(slider s { } sprite GoDown { redirect_mouse "s" })");
    // The state is set by hand because posting the event directly does not go through the form's
    // own mouse handling.
    Control("GoDown").m_dwState.Set(EUIControlState::LeftHeld);
    Control("GoDown").Post(UIE_LDOWN);
    Draw();
    Draw();
    form.RemoveControl(Control("GoDown"));
    Draw();
    EXPECT_FLOAT_EQ(Control("s").GetFloat("position"), 0.1f);
}

// The value 30 selects the last option, and the click after it wraps to the first. The alert is
// raised by the first change only: once the form's flag is cleared, a second change leaves it
// cleared.
TEST_F(ControlsTest, OptionsWrapAlertOnceAndAreWrittenAtTheCommit)
{
    engine.variables.SetInt("detail", 30);
    Open(R"(setting o { cvar "detail" valuetype "int" num_options 3 requires_restart 1
                        value0 "10" value1 "20" value2 "30" text0 "low" text2 "high" })");
    EXPECT_EQ(Text("o"), "high");
    Click("o");
    EXPECT_EQ(Text("o"), "low");
    EXPECT_TRUE(form.GetBool("restart_alert"));

    form.SetBool("restart_alert", false);
    Click("o");
    EXPECT_FALSE(form.GetBool("restart_alert"));
    // Two clicks have moved the option to 20, but the variable holds its old value until the
    // commit.
    EXPECT_EQ(engine.variables.GetInt("detail"), 30);
    form.OnCommit();
    EXPECT_EQ(engine.variables.GetInt("detail"), 20);
}

// The registered default 10 is the first option, so the reset has to change both the variable and
// the option shown, without an alert. Reading again raises one only when the option differs from
// the one already shown.
TEST_F(ControlsTest, AResetReadsTheDefaultBackQuietlyAndARereadAlertsOnlyOnAChange)
{
    engine.variables.RegisterInt("detail", 10, 0);
    engine.variables.SetInt("detail", 30);
    Open(R"(setting o { cvar "detail" valuetype "int" num_options 3 requires_restart 1
                        value0 "10" value1 "20" value2 "30" })");
    form.PostToControls(UIE_RESETTODEFAULTS);
    EXPECT_EQ(engine.variables.GetInt("detail"), 10);
    EXPECT_EQ(Control("o").GetInt("cur_option"), 0);
    EXPECT_FALSE(form.GetBool("restart_alert"));

    form.PostToControls(UIE_REREADCVARS);
    EXPECT_FALSE(form.GetBool("restart_alert"));
    engine.variables.SetInt("detail", 20);
    form.PostToControls(UIE_REREADCVARS);
    EXPECT_EQ(Control("o").GetInt("cur_option"), 1);
    EXPECT_TRUE(form.GetBool("restart_alert"));
}

TEST_F(ControlsTest, FloatOptionsMatchWithinAMillionthOfTheirText)
{
    // 100000.001 is 100000 in single precision, but a thousandth away from it as written.
    engine.variables.SetFloat("scale", 100000);
    Open(
        R"(setting o { cvar "scale" valuetype "float" num_options 3 value0 "100000.001" value1 "100000" value2 "0" })");
    // Comparing in single precision would make the first option match and give 0 here.
    EXPECT_EQ(Control("o").GetInt("cur_option"), 1);
}

// With a step of 0.4, 0.37 snaps to 0.40. At 1.0 the neighbouring multiples are 0.8 and 1.2, and
// the result is held at the upper bound, 1.00.
TEST_F(ControlsTest, NumbersSnapWithinTheirBoundsAndPreviewTheGamma)
{
    engine.variables.SetFloat("r_gamma", 0.8f);
    Open(R"(slider s { } setting n { cvar "r_gamma" enumeration 0 step 0.4 associated_slider "s" control_gamma 1 })");
    EXPECT_FLOAT_EQ(Control("s").GetFloat("position"), 0.8f);

    for (const auto& [position, text] : {std::pair{0.37f, "0.40"}, {1.0f, "1.00"}})
    {
        Control("s").SetFloat("position", position);
        Draw();
        EXPECT_EQ(Text("n"), text);
    }
    EXPECT_EQ(engine.draw2D.m_Requests.videoSettings, 4);
    // The preview asks the display for new settings but leaves the variable alone, as nothing has
    // been committed.
    EXPECT_FLOAT_EQ(engine.variables.GetFloat("r_gamma"), 0.8f);

    // The format comes from a form file, so it is used only if it suits the one number passed to
    // it. "%s" and a second "%f" would read an argument of the wrong type or one that is not
    // there; both fall back to two decimals.
    for (const auto& [format, text] : {std::pair{u"%.0f%%", "1%"}, {u"%s", "1.00"}, {u"%f %f", "1.00"}})
    {
        Control("n").SetText("format", format);
        Click("n");
        EXPECT_EQ(Text("n"), text);
    }
}

// Of the six modes three remain, sorted by size: the two entries of 800x600 become one, and
// 1280x960, with 16 in its last field, and 320x240 are left out.
TEST_F(ControlsTest, VideoModesAreFilteredSortedAndWrittenOnlyAfterAnActivation)
{
    engine.draw2D.m_Modes = {{1024, 768, 60, 0, 32}, {800, 600, 60, 0, 32}, {1280, 960, 60, 0, 16},
                             {800, 600, 75, 0, 32},  {640, 480, 60, 0, 32}, {320, 240, 60, 0, 32}};
    r_resolution->SetInt(7);
    ASSERT_EQ(form.ReadFromString("form { vmsetting v { } }"), 0);
    // A commit before any activation must not overwrite the variable, since the control has not
    // yet taken up the screen's mode.
    form.OnCommit();
    EXPECT_EQ(r_resolution->GetInt(), 7);

    form.OnActivate();
    Control("v").Post(UIE_RCLICK);
    // After one step back the list is at its start. Steps forward stop at the last mode instead of
    // wrapping, which is why 1024x768 is expected twice.
    for (const char* shown : {"640x480", "800x600", "1024x768", "1024x768"})
    {
        EXPECT_EQ(Text("v"), shown);
        Click("v");
    }
    form.OnCommit();
    // The mode is packed into one number, the height in the upper 16 bits and the width in the
    // lower: 768 * 65536 + 1024.
    EXPECT_EQ(r_resolution->GetInt(), 768 * 65536 + 1024);
}

TEST_F(ControlsTest, AnUnlistedScreenShowsItsSizeAndStepsFromTheFirstMode)
{
    engine.draw2D.m_Modes = {{800, 600, 60, 0, 32}, {640, 480, 60, 0, 32}, {1024, 768, 60, 0, 32}};
    engine.draw2D.SetScreenSize(1152, 864);
    Open("vmsetting v { }");
    EXPECT_EQ(Text("v"), "1152x864");
    Click("v");
    // The sorted list is 640x480, 800x600, 1024x768. A size that is not listed counts as index 0,
    // so the first step lands on index 1.
    EXPECT_EQ(Text("v"), "800x600");

    // A new activation shows the screen again, and steps on from where the list was left.
    form.OnActivate();
    EXPECT_EQ(Text("v"), "1152x864");
    Click("v");
    EXPECT_EQ(Text("v"), "1024x768");
}

// Binds A and B before the form is opened, so that both slots find their keys when they are
// created.
class KeySlotTest : public MenuTest
{
protected:
    KeySlotTest()
    {
        engine.input.BindKey(EKeyEvent::Press, EKey::A, "jump_on", 0, false);
        engine.input.BindKey(EKeyEvent::Press, EKey::B, "fire_on", 0, false);
        Open(R"(keyslot jump { action_on_down "jump_on" action_on_up "jump_off" default_binding "c" }
                key_pair fire { action_on_down "fire_on" default_binding "nonesuch" })");
    }

    // The click has to come first so that the key goes to the slot rather than to its binding.
    // Polling delivers the tap, and the draw lets the slot settle before its text is read.
    void Capture(const char* slot, EKey key)
    {
        Click(slot);
        engine.input.Tap(key);
        engine.input.Poll();
        Draw();
    }

    std::string Binding(EKey key, EKeyEvent event = EKeyEvent::Press) { return engine.input.GetBinding(key, event); }
};

// B belongs to "fire", so giving it to "jump" hands A over in exchange. Escape ends the second
// capture without changing a key. The engine's bindings stay as they were until the commit, which
// also binds the release action.
TEST_F(KeySlotTest, SwapsKeysAndShowsWhatACommitBinds)
{
    Capture("jump", EKey::B);
    Capture("jump", EKey::Escape);
    EXPECT_EQ(Text("jump") + Text("fire"), "BA");
    EXPECT_EQ(Binding(EKey::A), "jump_on");

    form.OnCommit();
    EXPECT_EQ(Binding(EKey::A), "fire_on");
    EXPECT_EQ(Binding(EKey::B), "jump_on");
    EXPECT_EQ(Binding(EKey::B, EKeyEvent::Release), "jump_off");
}

// The input is captured for one slot at a time, so the click on "fire" starts nothing while "jump"
// waits. Leaving the form and destroying its controls both have to release the capture, or the
// keys would stay with a slot that can no longer take them.
TEST_F(KeySlotTest, OneSlotCapturesAtATimeUntilItsFormIsLeftOrDestroyed)
{
    Click("jump");
    Click("fire");
    EXPECT_FALSE(Control("fire").GetBool("get_any_input"));
    form.OnDeactivate();
    EXPECT_FALSE(engine.input.IsCaptured());

    Click("fire");
    EXPECT_TRUE(engine.input.IsCaptured());
    form.Clear();
    EXPECT_FALSE(engine.input.IsCaptured());
}

TEST_F(KeySlotTest, ResetsAtOnceAndIsClearedByItsButton)
{
    form.PostToControls(UIE_RESETTODEFAULTS);
    // A default that names no key is reported, and the reset of the other slot still goes through.
    ExpectProblem("Incorrect default binding 'nonesuch' for slot 'fire'");
    EXPECT_EQ(Binding(EKey::C), "jump_on");

    Draw();
    // The position is checked after a draw, since the button is placed beside its slot there.
    EXPECT_EQ(Control("fire_button").GetInt("x"), 180);
    Click("fire_button");
    form.OnCommit();
    EXPECT_EQ(Binding(EKey::B), "");

    // The slot must be able to draw without its companion.
    form.RemoveControl(Control("fire_button"));
    Draw();
}

// The shares 0.75 and 0.25 of a width of 200 put the second column at 150, and 40 over 2 rows
// makes a row 20 high. Four cells of three characters give 12 glyphs, so glyph 9 opens the last
// cell.
TEST_F(ControlsTest, ListLaysOutItsColumnsAndSelectsUsedRows)
{
    Open(R"(list l { x 0 y 100 width 200 height 40 rows 2 rows_used 1 centered false cols_width "0.75 0.25" })");
    Draw();
    const auto glyphs = Sprites("glyphs"); // "0:0" "0:1" "1:0" "1:1"
    ASSERT_EQ(glyphs.size(), 12u);
    EXPECT_EQ(glyphs[9].x - glyphs[0].x, 150);
    EXPECT_EQ(glyphs[9].y - glyphs[0].y, 20);

    Click("l", 0, 119.9f);
    // 120 is the first point of the second row, which is not in use: the selection stays on "0:0"
    // and the miss is kept as a state.
    Click("l", 0, 120);
    EXPECT_EQ(Text("l", "data_selected"), "0:0");
    EXPECT_TRUE(Control("l").HasState(EUIControlState::MissedRows));
}

TEST_F(ControlsTest, ScrollBoxFollowsItsSliderAndBringsItAlong)
{
    Open(R"(slider s { } scrollbox b { y 0 height 200 permanent_rows 100 associated_slider "s" })");
    CControl& box = Control("b");
    for (int row = 0; row < 100; ++row)
        box.Post({UIE_SETDATA, row, 0, Va(u"row %d", row)});
    box.Post(UIE_REBUILDLIST);

    Control("s").SetFloat("position", 0.5f);
    Draw();
    Click("b", 0, 70);
    EXPECT_EQ(Text("b", "data_selected"), "row 48");
    EXPECT_EQ(box.GetInt("permanent_row_selected"), 48);
    EXPECT_EQ(static_cast<CControlList&>(box).GetCell(0, 1), std::u16string_view());

    // A row outside the view becomes its first row, as far as the limit of 90 allows; row 60 is
    // already visible after 57 and moves nothing. The slider has to be moved as well, or the next
    // draw would pull the list back to its old position.
    for (const auto& [row, start] : {std::pair{57, 57}, {60, 57}, {95, 90}, {0, 0}})
    {
        box.Post({UIE_SELECTPERMELEM, row, 0});
        Draw();
        EXPECT_EQ(Text("b", "data_selected"), "row " + std::to_string(row));
        EXPECT_EQ(box.GetInt("permanent_row_position"), start);
    }
}

// The maximum 10.9 counts as 10 segments, each 20 wide, and half of them are filled. The colour
// changes at stop_value: segments 0 and 1 are grey, those from 2 on white.
TEST_F(ControlsTest, ProgressBarFillsAFractionOfItsSegments)
{
    Open(R"(progress_bar p { x 0 width 200 bar_shader "bar" max_value 10.9 cur_value_rel 0.5 stop_value 2 })");
    Draw();
    const auto segments = Sprites("bar");
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_NEAR(segments[4].x, 89.9f, 1e-3);
    EXPECT_EQ(segments[1].color, 0xFF808080);
    EXPECT_EQ(segments[2].color, 0xFFFFFFFF);
}

TEST_F(ControlsTest, SpriteAndLogoDrawTheirLayers)
{
    Open(R"(sprite p { x 10 width 5 u1 0.5 image "picture" } fx_logo l { x 0 y 0 width 100 height 50 image "title" })");
    form.Draw();
    EXPECT_EQ(Sprites("picture").at(0).x, 12);
    EXPECT_EQ(Sprites("title").at(0).y, 35);
    EXPECT_EQ(Sprites("logo2").size(), 110u);
    EXPECT_EQ(Sprites("logo2").at(0).x, 100);
    EXPECT_EQ(Sprites("sblack").at(0).y, 480);
}

// The middle is rounded down, not towards zero: 10 + 5 / 2 gives 12, and with a width of -3 it is
// 10 - 1.5, so 8. Halving -3 as an integer would give 9.
TEST_F(ControlsTest, ASpriteLiesAroundTheMiddleOfItsRectangleRoundedDown)
{
    Open(R"(sprite odd { x 10 y 20 width 5 height 7 image "picture" u1 0.5 color_image 0xFF00FF00 }
            sprite negative { x 10 y 20 width -3 height -4 image "picture" })");
    form.Draw();
    const std::vector<host::TSprite> drawn = Sprites("picture");
    ASSERT_EQ(drawn.size(), 2u);

    // The default colour lacks its "0x", so it reads as a decimal number: 0.
    const struct
    {
        std::array<float, 4> place;
        uint32_t color;
        host::TTextureRect rect;
    } expected[] = {
        {{12, 23, 5, 7}, 0xFF00FF00, {0, 0, 0.5f, 1}},
        {{8, 18, -3, -4}, 0, {0, 0, 1, 1}},
    };
    for (size_t i = 0; i < std::size(expected); ++i)
    {
        EXPECT_EQ((std::array{drawn[i].x, drawn[i].y, drawn[i].width, drawn[i].height}), expected[i].place) << i;
        EXPECT_EQ(drawn[i].color, expected[i].color) << i;
        EXPECT_EQ(drawn[i].rect, expected[i].rect) << i;
    }
}

// Half of the default size 1 rounds to 0, so the placeholder sits at the sprite's own x and y.
TEST_F(ControlsTest, ASpriteShowsThePlaceholderUntilItsImageIsEmptied)
{
    Open("sprite s { x 30 y 40 }");
    form.Draw();
    const host::TSprite placeholder = Sprites("textures/system/uninit_shdr").at(0);
    EXPECT_EQ((std::array{placeholder.x, placeholder.y, placeholder.width, placeholder.height}),
              (std::array<float, 4>{30, 40, 1, 1}));

    // Both changes happen before a draw, so "picture" is never looked up and no texture is
    // registered for it.
    Control("s").SetText("image", u"picture");
    Control("s").SetText("image", u"");
    Draw();
    EXPECT_EQ(engine.draw2D.FindTexture("picture"), NoHandle);
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(ControlsTest, TheLogoBobsWithTheClockUnderItsShimmerGlowAndStripes)
{
    Open(R"(fx_logo l { x 0 y 0 width 100 height 50 image "title" })");
    form.Draw();
    // One logo, 110 sprites of "logo2" and 100 stripes.
    ASSERT_EQ(Sprites().size(), 211u);

    // The centre lies 10 below the top: (50, 35). A sliver shows the column of the image under it.
    const host::TSprite sliver = Sprites("logo2").at(0);
    EXPECT_EQ((std::array{sliver.x, sliver.y, sliver.width, sliver.height}), (std::array<float, 4>{100, 35, 1, 55}));
    EXPECT_EQ(sliver.color, 0xFF202020);
    // A sliver one unit wide covers 1 / 110 of the image, whose width is 100 enlarged by a tenth,
    // just as its height is 55 instead of 50.
    EXPECT_FLOAT_EQ(sliver.rect.u0, 1 - 0.5f / 110);
    EXPECT_FLOAT_EQ(sliver.rect.u1, 1 + 0.5f / 110);
    // The slivers take indices 0 to 99, so this is the second of the ten glow sprites.
    const host::TSprite glow = Sprites("logo2").at(101);
    EXPECT_EQ((std::array{glow.x, glow.y}), (std::array<float, 2>{50, 35}));
    EXPECT_NEAR(glow.width, 100 * (1 + 0.25 * std::sin(0.2)), 1e-3);
    EXPECT_EQ(glow.color, 0xFF0A0A0A);
    const host::TSprite stripe = Sprites("sblack").at(0);
    EXPECT_EQ((std::array{stripe.x, stripe.y, stripe.width, stripe.height}), (std::array<float, 4>{320, 480, 640, 4}));
    EXPECT_EQ(stripe.color, 0xE8000000);

    // At 0.3 of the clock's seconds equal to a quarter turn the logo is 4 lower, at three quarters 4 higher.
    for (const auto& [milliseconds, y] : {std::pair{5236u, 39.0f}, {10472u, 31.0f}})
    {
        Step(milliseconds);
        form.Draw();
        EXPECT_NEAR(Sprites("title").at(0).y, y, 0.01f) << milliseconds;
    }
}

TEST_F(ControlsTest, TheLogoDropsEachLayerWithoutItsTexture)
{
    const struct
    {
        const char* entry;
        size_t logos;
        size_t shines;
        size_t stripes;
    } cases[] = {
        {R"(image2 "")", 1, 0, 100},
        {R"(stripe_image "")", 1, 110, 0},
        {R"(image "")", 0, 110, 100},
        {"width 0", 1, 10, 100}, // no slivers, which are measured by the width
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.entry);
        form.Clear();
        // The entry comes after the first image, so a later image "" in the same body replaces
        // "title".
        Open(std::string("fx_logo l { x 0 y 0 width 100 height 50 image \"title\" ") + each.entry + " }");
        Draw();
        EXPECT_EQ(Sprites("title").size(), each.logos);
        EXPECT_EQ(Sprites("logo2").size(), each.shines);
        EXPECT_EQ(Sprites("sblack").size(), each.stripes);
        // The total shows that no placeholder is drawn for a missing layer.
        EXPECT_EQ(Sprites().size(), each.logos + each.shines + each.stripes);
        for (const host::TSprite& sprite : Sprites())
            EXPECT_TRUE(std::isfinite(sprite.rect.u0 + sprite.rect.u1 + sprite.width));
    }
}

// Puts extreme values into every Int and Float property of every control, one at a time, and sends
// each control the events that use them. Divisions by zero and indices out of range would show up
// as a crash or as a sprite without a finite place.
TEST_F(ControlsTest, NoNumberInAPropertyBreaksAControl)
{
    engine.variables.SetInt("any", 0);
    Open(R"(slider s { } list a { } scrollbox b { associated_slider "s" } progress_bar c { } fx_logo d { } sprite e { }
            setting f { cvar "any" associated_slider "s" } setting g { cvar "any" associated_slider "s" enumeration 0 })");
    for (CControl* control : form.m_Controls)
    {
        for (const auto& property : control->m_Props)
        {
            if (property->GetType() != EPROPERTY_TYPE::Int && property->GetType() != EPROPERTY_TYPE::Float)
                continue;
            for (const int value : {0, -1, 600, INT32_MIN, INT32_MAX})
            {
                property->SetN(value);
                for (const EUIEventCode code : {UIE_SETDATA, UIE_REBUILDLIST, UIE_SELECTPERMELEM, UIE_SELECTELEM,
                                                UIE_LCLICK, UIE_RCLICK, UIE_DRAW, UIE_COMMIT})
                    control->Post({code, value, value % 3});
                for (const host::TSprite& sprite : Sprites())
                    ASSERT_TRUE(std::isfinite(sprite.x + sprite.width)) << property->GetName() << ' ' << value;
                Step();
                // Restores the control, so that each value is tried with the other properties at
                // their defaults.
                control->RestorePropsFromDef();
            }
        }
    }
    TakeProblems("can't find property");
    TakeProblems("overflow");
}

} // namespace
