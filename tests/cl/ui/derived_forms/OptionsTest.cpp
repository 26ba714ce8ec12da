/*
 * Works options pages the way a player does, by dragging sliders, clicking settings, typing and
 * capturing keys. Activation loads variables, configuration values and key bindings into the
 * controls; edits stay in the controls until the apply button runs commit, and cancel drops them.
 * The cases of OptionsTest run once per screen width, with all pointer positions in form units.
 * The last case uses the game's own pages instead of entries written in place.
 */
#include "cl/ui/derived_forms/Options.h"
#include "cl/game/ClEntManager.h"
#include "tests/cl/ui/derived_forms/FormTest.h"

namespace
{

/// The controls of an options page, on a screen of the given width and 720 pixels high.
class OptionsTest : public FormTest, public testing::WithParamInterface<int>
{
protected:
    OptionsTest() { engine.draw2D.SetScreenSize(GetParam(), 720); }

    // Adds the two buttons and the blocks that a page needs. Without update_form_data at
    // activation the controls would not take up the current values; "test" is the name that Open
    // gives the form.
    void OpenPage(const std::string& controls)
    {
        Open<COptions>(controls + R"(
            button apply { x 600 y 440 width 30 height 30 }
            button cancel { x 10 y 440 width 30 height 30 }
            block on_activate form { update_form_data test
            }
            block on_leftclick apply { commit
            }
            block on_leftclick cancel { close_form
            })");
    }

    // The press gets a frame of its own at the starting point, so the slider has hold of the
    // pointer before it moves away.
    void Drag(TPoint2D from, TPoint2D to)
    {
        PointAt(from.x, from.y);
        engine.input.Press(EKey::MouseLeft);
        Frame();
        PointAt(to.x, to.y);
        engine.input.Release(EKey::MouseLeft);
        Frames(2);
    }

    std::string Variable(const char* name) { return engine.variables.GetString(name); }
};

// At a height of 720 these widths are the ratios 4:3 and 16:9, so the same form positions have to
// be hit on both.
INSTANTIATE_TEST_SUITE_P(Screens, OptionsTest, testing::Values(960, 1280), testing::PrintToStringParamName());

TEST_P(OptionsTest, VariablesChangeAtTheCommitAndNotAtCancel)
{
    engine.draw2D.m_Modes = {{1920, 1080, 60, 0, 32}, {800, 600, 60, 0, 32}};
    engine.variables.SetFloat("volume", 0.25f);
    engine.variables.SetString("quality", "low");
    engine.variables.SetInt("r_resolution", 7);
    OpenPage(R"(slider s { x 100 y 100 width 200 height 20 }
                setting volume { active false enumeration 0 cvar "volume" step 0.25 associated_slider "s" }
                setting quality { x 100 y 140 width 20 height 20 cvar "quality" num_options 3
                                  value0 "Low" value1 "fair" value2 "low" }
                vmsetting mode { x 100 y 180 width 20 height 20 })");

    const auto change = [&] {
        EXPECT_EQ(Text("volume"), "0.25");
        // The mode shown is the current screen size, not the 7 stored in r_resolution.
        EXPECT_EQ(Text("mode"), std::to_string(GetParam()) + "x720");
        // Position (245 - 100) / 200 = 0.725 is rounded to the nearest step of 0.25, which is
        // 0.75.
        Drag({110, 110}, {245, 300}); // the pointer may leave the slider
        // The right button steps backwards. The value "low" is matched with regard to case, so it
        // is value2 and the step leads to "fair".
        ClickOn("quality", EKey::MouseRight);
        ClickOn("mode");
    };

    change();
    ClickOn("cancel");
    ASSERT_FALSE(IsOpen());
    EXPECT_EQ(engine.variables.GetFloat("volume"), 0.25f);
    EXPECT_EQ(Variable("quality"), "low");
    EXPECT_EQ(engine.variables.GetInt("r_resolution"), 7);

    Reopen();
    // Starts by checking the old values again, which proves that the cancelled edits were dropped.
    change();
    ClickOn("apply");
    EXPECT_EQ(engine.variables.GetFloat("volume"), 0.75f);
    EXPECT_EQ(Variable("quality"), "fair");
    // The height is kept in the upper 16 bits and the width in the lower ones.
    EXPECT_EQ(engine.variables.GetInt("r_resolution"), 1080 * 65536 + 1920);
}

TEST_P(OptionsTest, ADragAsksForARestartOnlyWhenItEndsOnAnotherValue)
{
    engine.variables.SetFloat("scale", 0.5000004f);
    OpenPage(R"(slider s { x 100 y 100 width 300 height 20 }
                setting scale { active false cvar "scale" valuetype "float" associated_slider "s" requires_restart 1
                                num_options 3 value0 "0.25" value1 "0.5" value2 "1" })");
    // The stored 0.5000004 is close enough to count as option 1 of 0 to 2, hence the middle of the
    // slider.
    EXPECT_EQ(Control("s").GetFloat("position"), 0.5f);

    // The press at 390 selects option 2 for a moment, but the release at (210 - 100) / 300 = 0.37
    // is nearest to option 1, where the drag began, so nothing is asked.
    Drag({390, 110}, {210, 110});
    EXPECT_EQ(g_pFM->GetTopMessageBox(), nullptr);
    // Beyond the right end at 400 the position stays at the last option.
    Drag({210, 110}, {500, 110});
    EXPECT_EQ(Control("scale").GetInt("cur_option"), 2);
    EXPECT_NE(g_pFM->GetTopMessageBox(), nullptr);
}

TEST_P(OptionsTest, SettingsEditTheGameConfiguration)
{
    WriteFile("test.cfg", R"(game_config { client { team "red" pace "0.5" } server { team "x" limit "20" } })");
    g_pCEM->LoadGameConfig("test.cfg");
    OpenPage(R"(setting team { x 100 y 100 width 20 height 20 game_config_var "team" num_options 2
                               value0 "blue" value1 "red" }
                setting pace { x 100 y 140 width 20 height 20 game_config_var "pace" enumeration 0 }
                text box { x 100 y 180 width 80 height 20 focusable true }
                setting limit { active false game_config_var "limit" enumeration 0 associated_text "box" }
                setting lost { active false cvar "nonesuch" })");
    ExpectProblem("CControlSetting::FindDefault : no CVar 'nonesuch' exists");
    // "limit" exists only in the server section and is found there, while "team" exists in both
    // and is edited in the client's.
    EXPECT_EQ(Text("box"), "20");

    ClickOn("team");
    ClickOn("pace");
    ClickOn("box");
    client->Type("0\r");
    ClickOn("apply");
    EXPECT_STREQ(g_pCEM->GetConfigVariableValue(EConfigVariableType::Client, "team"), "blue");
    EXPECT_STREQ(g_pCEM->GetConfigVariableValue(EConfigVariableType::Client, "pace"), "0.600000");
    EXPECT_STREQ(g_pCEM->GetConfigVariableValue(EConfigVariableType::Server, "limit"), "200");
    // A setting without a cvar must not create a variable with an empty name, nor an unknown cvar
    // create itself.
    EXPECT_EQ(engine.variables.Find(""), nullptr);
    EXPECT_EQ(engine.variables.Find("nonesuch"), nullptr);
}

TEST_P(OptionsTest, ACaptureSwapsKeysAndKeepsThemFromTheirBindings)
{
    engine.input.BindKey(EKeyEvent::Press, EKey::Escape, "togglemenu", 0, true);
    engine.input.BindKey(EKeyEvent::Press, EKey::A, "jump_on", 0, false);
    engine.input.BindKey(EKeyEvent::Press, EKey::MouseLeft, "attack1_on", 0, false);
    OpenPage(R"(key_pair jump { x 100 y 100 action_on_down "jump_on" }
                key_pair fire { x 100 y 140 action_on_down "attack1_on" })");

    ClickOn("jump");
    // Escape ends the capture without changing the key, and its own binding does not run, so the
    // page stays open.
    Tap(EKey::Escape);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Text("jump"), "A");

    ClickOn("jump");
    Tap(EKey::MouseLeft);
    EXPECT_FALSE(engine.input.IsCaptured());
    // The captured button belonged to "fire", which receives the old key of "jump" in exchange, so
    // neither action is left without one.
    EXPECT_EQ((TTexts{Text("jump"), Text("fire")}), (TTexts{"MOUSE1", "A"}));

    ClickOn("apply");
    EXPECT_EQ(engine.input.GetBinding(EKey::MouseLeft, EKeyEvent::Press), "jump_on");
    EXPECT_EQ(engine.input.GetBinding(EKey::A, EKeyEvent::Press), "attack1_on");
    Tap(EKey::Escape);
    EXPECT_FALSE(IsOpen());
}

TEST_P(OptionsTest, AScrollBoxFollowsTheWheelAndTheSliderAndSelectsTheRowUnderThePointer)
{
    OpenPage(R"(scrollbox b { x 100 y 100 width 100 height 200 permanent_rows 100 associated_slider "s" }
                slider s { x 200 y 100 width 10 height 200 horizontal false })");
    for (int row = 0; row < 100; ++row)
        Control("b").Post({UIE_SETDATA, row, 0, Va(u"row %d", row)});
    Control("b").Post(UIE_REBUILDLIST);

    const auto turn = [&](int x, int notches) {
        PointAt(x, 150);
        engine.input.TurnWheel(notches);
        Frames(2);
        return Rows("b").front();
    };
    // The box starts at x 100, so a turn of the wheel at 95 misses it.
    EXPECT_EQ(turn(95, -1), "row 0");
    EXPECT_EQ(turn(105, -1), "row 4"); // a twentieth of 90
    EXPECT_EQ(turn(105, 1), "row 0");

    // Ten of 100 rows are visible. Half way down the slider the first is 90 / 2 = 45, so the click
    // on row 3 selects 48; at the lower end it is 90, and row 9 is the last, 99.
    Drag({205, 110}, {205, 200});
    ClickRow("b", 3);
    EXPECT_EQ(Text("b", "data_selected"), "row 48");
    Drag({205, 200}, {205, 400});
    ClickRow("b", 9);
    EXPECT_EQ(Control("b").GetInt("permanent_row_selected"), 99);
}

using ShippedOptionsTest = FormTest;

TEST_F(ShippedOptionsTest, APageReadsItsSettingsWhenItOpens)
{
    // The files start these switches at off, which is what an unread control would write.
    const std::pair<const char*, const char*> pages[] = {{"options_controls", "cl_mouse_invert"},
                                                         {"options_video", "cl_drawweapon"},
                                                         {"options_audio", "cl_hud_subtitles"}};
    for (const auto& [page, changed] : pages)
    {
        engine.variables.SetInt(changed, 1);
        form = g_pFM->FindForm(page);
        std::vector<std::pair<std::string, float>> settings;
        for (const CControl* control : form->m_Controls)
            if (control->m_Props.FindProperty("cvar", true))
                settings.emplace_back(control->GetAnsi("cvar"), 0);
        // Guards against a page without settings, for which the comparison below would pass
        // unnoticed.
        ASSERT_GE(settings.size(), 2u) << page;
        // The values are read before the page opens, so a commit that writes anything else shows
        // up as a difference.
        for (auto& [name, value] : settings)
            value = engine.variables.GetFloat(name.c_str());

        Reopen();
        form->OnCommit();
        for (const auto& [name, value] : settings)
            EXPECT_EQ(engine.variables.GetFloat(name.c_str()), value) << page << ' ' << name;
    }
}

} // namespace
