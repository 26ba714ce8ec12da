/*
 * Drives the global form manager inside a client with a level in play and reads the outcome from
 * the test engine: its pause state, variables, sprites and printed lines. Forms are written to
 * disk as the tests need them, loaded under a name and activated. Commands are then run in the
 * current form, or blocks run by themselves during a frame. The tests share one stack of form
 * numbers inside the manager, so a form has to be pushed before the next is activated if there is
 * to be a way back. The last tests plug in a tools object that notes down what the manager tells
 * it.
 */
#include "Tulle/RendererWrapper/DrawTypes.h"
#include "cl/game/ClEntManager.h"
#include "cl/sys/DevTools.h"
#include "cl/ui/base/MsgBox.h"
#include "shared/system/Format.h"
#include "tests/cl/ui/MenuClientTest.h"
#include "tests/support/DrawnText.h"

namespace
{

class FormManagerTest : public MenuClientTest
{
protected:
    /// Runs one command in the current form.
    static EInstructionResult Run(std::string_view line)
    {
        // A command without arguments has no blank, and find gives npos, which substr would answer
        // with an exception. The minimum turns it into the length: "push_form" gives 9, so the
        // name is the whole line and the arguments are empty. Otherwise the arguments keep their
        // leading blank.
        const size_t blank = std::min(line.find(' '), line.size());
        const CEvCommand command(CForm::CommandFromString(line.substr(0, blank)), line.substr(blank));
        // There must be a current form, as the pointer is used unchecked.
        return g_pFM->GetCurrentForm()->ExecuteCommand(command);
    }

    static void OpenSubForm(const char* name)
    {
        // The push has to come first, while the old form is still the current one. Activate alone
        // replaces it and leaves nothing to return to.
        Run("push_form");
        g_pFM->Activate(name);
    }
};

TEST_F(FormManagerTest, ThePermanentFormsAreReadInOrderEachUnderACheckpoint)
{
    // A copy, because the labels of other checkpoints are struck out of it before the comparison.
    std::vector<std::string> labels = engine.heap.m_Checkpoints;
    std::erase_if(labels, [](std::string_view label) {
        return !label.starts_with("CFormManager::") && !label.starts_with("------");
    });
    // The labels are not always the names of the forms: 'mapbrowser' stands where the form
    // "mp_create" is read and 'networkbrowser' where "mp_main" is, as the list of names below
    // shows.
    const std::vector<std::string> expected = {
        "CFormManager::CFormManager begin",  "------after init 'mainmenu'",         "------after init 'ingamemenu'",
        "------after init 'loadgame'",       "------after init 'savegame'",         "------after init 'mapbrowser'",
        "------after init 'networkbrowser'", "------after init 'options_controls'", "------after init 'options_video'",
        "------after init 'options_audio'",  "------after init 'briefing'",         "------after init 'tutorial'",
        "------after init 'skills'",
    };
    EXPECT_EQ(labels, expected);

    const char* names[] = {"mainmenu",         "ingamemenu",    "loadgame",      "savegame", "mp_create", "mp_main",
                           "options_controls", "options_video", "options_audio", "briefing", "tutorial",  "skills"};
    // The position is the number by which the stack knows a form, so other tests may push 0 for
    // "mainmenu" and 1 for "ingamemenu".
    for (int index = 0; index < std::ssize(names); ++index)
        EXPECT_STREQ(g_pFM->GetForm(index)->GetName(), names[index]);
}

TEST_F(FormManagerTest, BackGoesDownTheStackAndResumesTheGameAtItsBottom)
{
    AddForm("second");
    // This overwrites the file that "second" was loaded from, which does no harm, since a form is
    // read when it is loaded and not when it is activated.
    AddForm("third", "block on_activate form {\n close_form\n }");
    Open("");
    EXPECT_TRUE(engine.IsPaused());
    OpenSubForm("second");
    // The name is unknown, so "second" stays current. The push made for it must not count either:
    // one step back has to reach "test" and not "second" again.
    OpenSubForm("nowhere");
    EXPECT_EQ(Current(), "second");
    g_pFM->Activate(nullptr);
    EXPECT_EQ(Current(), "test");

    // Nothing was pushed before "third", so when it closes itself no form is left to go back to,
    // the pointer goes and the game runs on.
    g_pFM->Activate("third");
    Frame();
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(Sprites("ui/pointer").empty());
    EXPECT_FALSE(engine.IsPaused());
}

TEST_F(FormManagerTest, TheStackHoldsThirty)
{
    // The first 29 numbers go on top of one another, and at 30 a 0 is slipped in at the bottom,
    // which fills the stack. Number 31 finds no room and is dropped with a message.
    for (int index = 1; index <= 31; ++index)
        index == 30 ? g_pFM->AddFirst(0) : g_pFM->AddNext(index);
    // The pops then give 29 down to 1, the 0 from the bottom, and at last NoForm from the empty
    // stack.
    EXPECT_TRUE(Printed("CFormManager::PushForm : stack overflow"));
    for (int index = 29; index >= CFormManager::NoForm; --index)
        EXPECT_EQ(g_pFM->PopForm(), index);
}

TEST_F(FormManagerTest, TheToggleOpensWhatSuitsTheGame)
{
    // The form of the rules is named after its file, which is why the table expects the path as
    // the name of the current form.
    WriteFile("ui/mode.form", "form { }");
    engine.game.currentRules.m_sGameForm = "ui/mode.form";
    // Mode 0 opens the menu and pauses, but opens nothing once the result is 5. Mode 2 opens the
    // form of the rules and lets the game run. With result 3 the toggle also sends "shutdown", and
    // then mode 1 is left without a form while mode 2 gets the main menu.
    const struct
    {
        int gameMode;
        int levelResult;
        const char* form;
        bool paused;
        bool shutsDown;
    } cases[] = {
        {0, 0, "ingamemenu", true, false},    {1, 3, "", false, true},         {0, 5, "", false, false},
        {2, 0, "ui/mode.form", false, false}, {2, 3, "mainmenu", false, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(Va("mode %d, result %d", each.gameMode, each.levelResult));
        // Two cases expect a "shutdown" and the others none, so what an earlier case sent must not
        // be seen by a later one.
        engine.ClearHistory();
        engine.variables.SetInt("g_gamemode", each.gameMode);
        engine.variables.SetInt("sv_levelresult", each.levelResult);
        g_pFM->Toggle();
        EXPECT_EQ(Current(), each.form);
        EXPECT_EQ(engine.IsPaused(), each.paused);
        EXPECT_EQ(Sent("shutdown"), each.shutsDown);
        // Leaves no form open. The toggle would otherwise close the form of this case in the next
        // one instead of opening something.
        g_pFM->Activate(nullptr);
    }
}

TEST_F(FormManagerTest, TheToggleCentresThePointerEvenWhenItOpensNothing)
{
    Open("");
    // Moves the pointer off the centre, so that the toggle has something to correct.
    PointAt(10, 10);
    g_pFM->Activate(nullptr);
    // With result 5 in a game of mode 0 the toggle opens no form, as the table of the test before
    // has it.
    engine.variables.SetInt("sv_levelresult", 5);
    g_pFM->Toggle();
    EXPECT_EQ(Current(), "");
    // The middle of the 640 by 480 units in which forms are laid out.
    EXPECT_EQ((std::array{g_pFM->GetCursor().x, g_pFM->GetCursor().y}), (std::array{320.0f, 240.0f}));
}

TEST_F(FormManagerTest, ANetworkGameGoesOnBehindEveryFormButTheBriefing)
{
    engine.variables.SetInt("g_gamemode", 2);
    for (const auto& [name, paused] : {std::pair{"options_audio", false}, {"briefing", true}})
    {
        // Closes what the round before opened, so that the pause seen below is the doing of this
        // form alone.
        g_pFM->Activate(nullptr);
        g_pFM->Activate(name);
        EXPECT_EQ(engine.IsPaused(), paused) << name;
    }
}

TEST_F(FormManagerTest, TheToggleClosesEverythingAloneAndOneFormInCompany)
{
    // Three forms lie on one another when the toggle comes. Mode 0 closes them all, while mode 2
    // closes just the top one and shows "options_audio" again.
    for (const auto& [gameMode, left] : {std::pair{0, ""}, {2, "options_audio"}})
    {
        engine.variables.SetInt("g_gamemode", gameMode);
        g_pFM->Activate("ingamemenu");
        OpenSubForm("options_audio");
        OpenSubForm("options_video");
        g_pFM->Toggle();
        EXPECT_EQ(Current(), left);
    }

    // The mode is still 2 here, where the toggle has just closed a form. With result 4 it leaves
    // the form open.
    engine.variables.SetInt("sv_levelresult", 4);
    g_pFM->Activate("skills");
    g_pFM->Toggle();
    EXPECT_EQ(Current(), "skills");
}

TEST_F(FormManagerTest, ALostLevelLeadsFromLoadingToAMenuWithNoWayBack)
{
    engine.variables.SetInt("sv_levelresult", 5);
    // Puts the main menu beneath the loading form. Without it an ordinary step back would have
    // nowhere to go, and the test could not tell that the step is replaced.
    g_pFM->AddNext(0);
    g_pFM->Activate("loadgame");
    g_pFM->Activate(nullptr);
    // Asserted, because Property below needs a current form.
    ASSERT_EQ(Current(), "ingamemenu");
    EXPECT_EQ(Property("return", "visible"), "false");
    // The main menu is still on the stack, so "ingamemenu" was brought up without taking anything
    // off it.
    EXPECT_EQ(g_pFM->PopForm(), 0);
}

TEST_F(FormManagerTest, TheEnginesStateBringsUpTheBriefingAndTheMainMenu)
{
    // Sets the engine's state and whether the host is local, lets the manager react once and
    // returns the name of the form then open. The calls build on each other, as no form is closed
    // between them.
    const auto formIn = [&](EEngineState state, int localHost) {
        engine.game.state = state;
        engine.variables.SetInt("sv_localhost", localHost);
        g_pFM->AutoActivate();
        return Current();
    };
    EXPECT_EQ(formIn(EEngineState::Loading, 1), ""); // no map is on its way
    EXPECT_EQ(formIn(EEngineState::Connecting, 0), "");
    EXPECT_EQ(formIn(EEngineState::Connecting, 1), "briefing");
    // The briefing from the line before gives way to the main menu.
    EXPECT_EQ(formIn(EEngineState::Menu, 1), "mainmenu");
    // Another form that is already open in the menu state is left alone.
    g_pFM->Activate("options_audio");
    EXPECT_EQ(formIn(EEngineState::Menu, 1), "options_audio");
}

TEST_F(FormManagerTest, ATemporaryFormMayHaveItselfRemovedAndLeavesTheStack)
{
    // The command is run by a block of the very form that it removes, so the form goes while its
    // own commands are being carried out.
    engine.commands.Add("next_level", [](const auto&) { g_pFM->RemoveTemporaryForms(); });
    // An entry of a permanent form, which has to outlive the removal.
    g_pFM->AddNext(1);
    // The form pushes itself, has itself removed and would then set a variable. The variable must
    // stay unset, as the rest of the block went with the form. The stack must give 1, as the
    // form's own entry was taken out from above it.
    Open("block on_activate form {\n push_form\n execute next_level\n set_var overrun 1\n }");
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(g_pFM->FindForm("test"), nullptr);
    EXPECT_EQ(engine.variables.Find("overrun"), nullptr);
    EXPECT_EQ(g_pFM->PopForm(), 1);
}

TEST_F(FormManagerTest, TheRestartAlertIsShownOnce)
{
    // Setting the property during activation brings up the message box. Enter closes it, and no
    // second one may follow.
    Open("block on_activate form {\n change_prop form restart_alert 1\n }");
    ASSERT_NE(g_pFM->GetTopMessageBox(), nullptr);
    Tap(EKey::Enter);
    EXPECT_EQ(g_pFM->GetTopMessageBox(), nullptr);
}

TEST_F(FormManagerTest, CommandsMoveValuesBetweenPropertiesAndVariables)
{
    // Brings in the configuration variables that the steps use, such as "team", which is "red".
    g_pCEM->LoadGameConfig("game_config.cfg");
    Open("text a { x 3 y 5 } text b { text \"word\" }");
    // The steps run in order and build on each other. The second text is what "a" shows after the
    // step, even when the command writes elsewhere: set_var_prop puts y, 5, into scratch and
    // leaves "word" standing. A variable that is missing changes nothing. For dec_prop the last
    // word names a floor: 5 becomes 4 above x, which is 3, but 4 less one is below y and gives 5.
    const std::pair<const char*, const char*> steps[] = {
        {"copy_prop a text b text", "word"},
        {"set_var_prop scratch a y", "word"},
        {"set_prop_var a text scratch", "5"},
        {"set_prop_var a text missing", "5"},
        {"dec_prop a text x", "4"},
        {"dec_prop a text y", "5"},
        {"set_config_var a x fraglimit", "5"},
        {"set_prop_from_config_var a text fraglimit", "3"},
        {"set_prop_from_config_var a text team", "red"},
        {"set_prop_from_config_var a text missing", "red"},
        {"change_prop a text $gamemode_name", "Single player"},
        {"update_form_data nothing test", "<UNINITIALIZED_TEXT>"},
    };
    for (const auto& [command, text] : steps)
    {
        EXPECT_EQ(Run(command), EInstructionResult::Next) << command;
        EXPECT_EQ(Property("a", "text"), text) << command;
    }

    // A condition that holds goes on to the next command. These lean on the values left by the
    // steps: scratch is 5. It differs from 05, so the comparison is one of text and not of
    // numbers. A missing configuration variable equals an empty value in neither list.
    for (const char* holds : {"if_var_eq scratch 5", "if_var_neq scratch 05", "if_config_var_eq team red",
                              "if_config_var_neq missing", "if_prop_eq_s b text word", "if_prop_greater a y x"})
        EXPECT_EQ(Run(holds), EInstructionResult::Next) << holds;
    // A condition that fails skips the next command. The last one also shows that the right side
    // may be a plain number: y is 5, and 5 is not greater than 5.
    for (const char* fails : {"if_var_neq scratch 5", "if_config_var_neq team red", "if_config_var_eq missing",
                              "if_prop_neq_s b text word", "if_prop_eq_s a x y", "if_prop_greater a y 5"})
        EXPECT_EQ(Run(fails), EInstructionResult::SkipNext) << fails;
}

TEST_F(FormManagerTest, APropertyChoosesABlockWhichEndsAtACommandOfAnotherForm)
{
    // The value of the property counts the blocks from zero: x is 2 and finds no third block,
    // while int0 is 1 and picks "one".
    Open("sprite a { int0 1 x 2 } block direct_exec one {\n inc_prop a y\n rescan\n inc_prop a y\n }");
    Run("on_prop a x goto zero one");
    EXPECT_TRUE(Printed("value of property 'x' (2) exceeds number of cases (2)"));
    Run("on_prop a int0 goto zero one");
    Frames(2);
    // The sprite stands at y 200 unless told otherwise, and one step makes 201. The block ended at
    // "rescan", which reads without complaint but cannot be carried out here, so the second step
    // never ran.
    EXPECT_EQ(Property("a", "y"), "201");
    EXPECT_EQ(TakeProblems("Unrecognized command"), 1);
}

TEST_F(FormManagerTest, AGameModeBringsItsOwnConfigurationForms)
{
    WriteFile("ui/server.form", "form { pointer_w 7 }");
    engine.game.currentRules.m_sServerForm = "ui/server.form";
    // The name of the rules becomes the front part of the form's name,
    // "team_server_game_config_form".
    engine.variables.SetString("g_game_cur_rules", "team");
    Open("");
    Run("activate_game_config_form server");
    EXPECT_EQ(Current(), "team_server_game_config_form");
    // The width of 7 proves that the file named by the rules was read.
    EXPECT_EQ(Property("form", "pointer_w"), "7");
}

TEST_F(FormManagerTest, ScreenPixelsBecomeFormUnitsTruncated)
{
    // The horizontal scale is the layout width over the screen width, 640 / 1024 = 0.625. Pixel
    // 1023 then lies at 639.375 and is cut to 639, and 767 lies at 479.375 and is cut to 479.
    const struct
    {
        uint32_t width;
        uint32_t height;
        uint32_t layoutWidth;
        float scale;
        TPoint2D pixel;
        TPoint2D unit;
    } cases[] = {
        {1024, 768, 640, 0.625f, {1023, 767}, {639, 479}},
        {1280, 720, 853, 853.0f / 1280, {1279, 719}, {852, 479}}, // 1279 * 0.6664 and 719 * 0.6667
        {0, 0, 640, 1, {1023, 767}, {1023, 767}},                 // a screen of no size is not scaled
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(Va("%ux%u", each.width, each.height));
        TScreenInfo& screen = engine.draw2D.m_Screen;
        screen.m_nWidth = each.width;
        screen.m_nHeight = each.height;
        screen.m_nLayoutWidth = each.layoutWidth;
        EXPECT_FLOAT_EQ(CFormManager::GetCoordsScale().x, each.scale);

        // CorrectCoords changes the point in place, so it gets a copy and the table stays as it
        // is.
        TPoint2D point = each.pixel;
        CFormManager::CorrectCoords(point);
        EXPECT_EQ((std::array{point.x, point.y}), (std::array{each.unit.x, each.unit.y}));
    }
}

/// Writes down what the menus tell the tools.
class CNoticeTaker final : public IDevTools
{
public:
    // Registers itself for as long as it lives. Just one may exist at a time, since the global
    // pointer holds a single listener and the destructor sets it to null without putting back an
    // earlier one.
    CNoticeTaker() { g_pDevTools = this; }
    ~CNoticeTaker() { g_pDevTools = nullptr; }

    // Each note ends in a blank and goes into one string, so a single comparison checks the order
    // as well as the content.
    void OnControlCreated(CControl& control) override { m_sNotices += Va("+%s ", control.GetName()); }
    void OnControlDestroying(CControl& control) override { m_sNotices += Va("-%s ", control.GetName()); }
    void OnFormCleared(CForm&) override { m_sNotices += "cleared "; }
    void OnFormLoaded(CForm&) override { m_sNotices += "loaded "; }
    void OnFormAdded(CForm& form) override { m_sNotices += Va("added %s ", form.GetName()); }
    void OnFormRemoving(CForm& form) override { m_sNotices += Va("removing %s ", form.GetName()); }

    // Acts as if a tool window covered everything left of x 100.
    bool IsToolWindowAt(const TPoint2D& point, EToolWindows) override { return point.x < 100; }
    void UpdateAndDrawDesktop() override {}
    void SendChar(char) override {}
    bool TakesEscape() override { return false; }
    bool ActivateLuaDebuggerForm(int, const char*) override { return true; }
    void OpenEntityFilters() override {}
    void OpenEntityProperties() override {}
    void OnLoadingMap() override {}
    void OnLevelEnded() override {}
    void OnObstaclesReloaded() override {}

    std::string m_sNotices;
};

TEST_F(FormManagerTest, TheToolsHearOfEveryChangeAndCoverTheForm)
{
    // Opened before the tools are there, so the making of "button0" is not noted.
    CForm& form = Open("button button0 { }");
    CNoticeTaker tools;
    // Without a name the control gets a free one made from its type: "button0" is taken, so it
    // becomes "button1".
    CControl* button = g_pFM->CreateControl("button", "", nullptr);
    g_pFM->CreateControl("key_pair", "fire", nullptr);
    // The type is matched by case, and "Text" is not "text".
    EXPECT_EQ(g_pFM->CreateControl("Text", "a", nullptr), nullptr);
    ExpectProblem("control 'Text' type not found");
    // The first permanent form is not the button's owner, so the call is refused and leaves no
    // note. With null, as below, the control is removed from wherever it belongs.
    g_pFM->DestroyControl(button, g_pFM->GetForm(0));
    ExpectProblem("control not a child of form");
    g_pFM->DestroyControl(button, nullptr);
    form.LoadFromFile("ui/added.form");
    // Clearing the form takes "fire" with it, but the tools hear one "cleared" and no "-fire".
    EXPECT_EQ(tools.m_sNotices, "+button1 +fire -button1 cleared +button0 loaded ");

    Command("cl_show_ui_editor 1");
    PointAt(99, 10);
    // Under a tool window the cursor is put far off the screen, so that no control is beneath it.
    // At 100 the window has ended and the form has the pointer back.
    EXPECT_EQ(g_pFM->GetCursor().x, -10000);
    EXPECT_TRUE(Sprites("textures/ui/pointer").empty());
    PointAt(100, 10);
    EXPECT_EQ(g_pFM->GetCursor().x, 100);
    EXPECT_FALSE(Sprites("textures/ui/pointer").empty());
}

TEST_F(FormManagerTest, TheToolsHearOfFormsTakenIntoTheListAndOfFormsThatLeaveIt)
{
    CNoticeTaker tools;
    WriteFile("ui/custom.form", "form { text a { } }");
    g_pFM->ActivateCustomForm("custom", "ui/custom.form");
    // The controls are told of first and the form after them, when it is complete and enters the
    // list.
    EXPECT_EQ(tools.m_sNotices, "+a added custom ");
    tools.m_sNotices.clear();
    g_pFM->RemoveTemporaryForms();
    EXPECT_EQ(tools.m_sNotices, "removing custom ") << "once, before the form goes";
    EXPECT_EQ(g_pFM->FindForm("custom"), nullptr);

    tools.m_sNotices.clear();
    {
        // This form was never in the manager's list, yet its destructor reports it.
        CForm loose("loose");
    }
    EXPECT_EQ(tools.m_sNotices, "removing loose ") << "a form destroyed anywhere tells of it";
}

TEST_F(FormManagerTest, TheDebugFramesShowTheControlsNamesAsTheyStand)
{
    Command("cl_debug_drawuirects 1; cl_debug_drawuinames 1");
    // The percent signs are there to show that a name is drawn as text and not taken for a format.
    Open("sprite 50%d%s { x 10 y 20 width 30 height 40 }");
    const TDrawnTexts names = CTextReader("font/sys").Read(engine.frame);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].text, "50%d%s");
    EXPECT_EQ(names[0].color, 0xFFFFFFFF);
}

TEST_F(FormManagerTest, WhatARunningFormUsesMayBeRenamedOrRemoved)
{
    // The click starts a block that calls "inner", and that one waits for the one-second slide. So
    // two blocks and a transition are under way while the test changes what they refer to.
    CForm& form = Open(R"(
        text a { x 0 y 0 width 50 height 50 } text b { x 0 }
        transition slide { duration 1 action a { y 0 100 } }
        block on_leftclick a {
            call_block inner
            change_prop b int0 1
        }
        block direct_exec inner {
            runwait_trans slide
        })");
    ClickAt(10, 10);
    CControl& a = *form.FindControl(false, "a");
    CControl& b = *form.FindControl(false, "b");
    ASSERT_EQ(form.GetLastClicked(), &a);

    // The transition finds its control by name in each frame. After 505 of 1000 ms, y is 50 on the
    // control that is now called "a", and the other has not moved.
    std::swap(a.m_Name, b.m_Name);
    Frame(505);
    EXPECT_EQ(a.GetInt("y"), 0);
    EXPECT_EQ(b.GetInt("y"), 50);

    // Block 1 is "inner", which is still waiting. Once it is gone the outer block goes on and sets
    // int0 on the control now named "b", which is the one the variable a refers to.
    form.RemoveBlock(*form.m_Blocks[1]);
    form.RemoveFont(*form.m_Fonts[0]);
    Frame();
    EXPECT_EQ(a.GetInt("int0"), 1);
    EXPECT_TRUE(Printed("Warning: cannot find font 'default'"));

    // Both controls go while the slide still runs. The form must forget the one last clicked, and
    // the transition reports the name it no longer finds.
    g_pFM->DestroyControl(&a, nullptr);
    g_pFM->DestroyControl(&b, nullptr);
    Frame();
    EXPECT_EQ(form.GetLastClicked(), nullptr);
    ExpectProblem("control 'a' has not been found in form 'test'");
    TakeProblems("cannot find font");
}

} // namespace
