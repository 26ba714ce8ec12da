/*
 * Drives the forms around a level, from main menu and briefing to diary and tooltips, through the
 * helpers of FormTest. A case either opens a form class on a few entries written in place, or
 * points `form` at one that g_pFM already holds. Input goes in through engine variables, book
 * entries, map records and g_pCEM, and has to be set before the activation or command that reads
 * it. Results come back as control properties, drawn sprites, sent commands and changed variables.
 */
#include "cl/game/ClEntManager.h"
#include "cl/game/entity/ClEnt.h"
#include "cl/ui/derived_forms/ConnectionForms.h"
#include "cl/ui/derived_forms/MainMenu.h"
#include "cl/ui/derived_forms/MessageForms.h"
#include "cl/ui/derived_forms/MissionStatusForm.h"
#include "cl/ui/derived_forms/SkillsForm.h"
#include "shared/engine/SrvInfo.h"
#include "shared/system/Numeric.h"
#include "tests/cl/ui/derived_forms/FormTest.h"

#include <array>

namespace
{

using GameFormsTest = FormTest;

// Each form is emptied before it is activated, so every lookup of a control by name has to cope
// with finding none. All nine commands go to each form, whether or not its class handles them.
TEST_F(GameFormsTest, EveryFormDoesWithoutItsControls)
{
    for (const auto& each : g_pFM->GetForms())
    {
        form = each.get();
        form->Clear();
        Reopen();
        // Long enough for the delayed scan of the saved games, which SavedGamesTest::WaitForScan
        // gives six such frames.
        Frames(7, 100);
        form->AddToSrvList({.m_sAddress = "host:1"});
        for (const char* command : {"commit", "load_and_run", "delete_save", "refresh_list", "apply_filter", "save",
                                    "connect", "rescan", "autobalance_clicked"})
            Do(command);
    }
    ExpectProblem("can't find control list control 'maplist'");
    TakeProblems("can't find control list control 'map_savename'");
    TakeProblems("has not been found in form");
}

TEST_F(GameFormsTest, TheArrowKeysSetTheMainMenusMusicVolume)
{
    Open<CMainMenu>("");
    EXPECT_TRUE(Sent("changemode single"));

    const auto hold = [&](float volume, std::initializer_list<EKey> keys) {
        engine.variables.SetFloat("snd_music_vol", volume);
        for (const EKey key : keys)
            engine.input.Tap(key);
        Frame(100);
        return engine.variables.GetFloat("snd_music_vol");
    };
    // A key moves the volume by 0.05 and the result is clamped to 0..1 after each key, not once
    // per frame: 0.99 goes up to 1 and then down to 0.95, where a single clamp at the end would
    // give 0.99.
    EXPECT_FLOAT_EQ(hold(0.5f, {EKey::Up}), 0.55f);
    EXPECT_FLOAT_EQ(hold(0.01f, {EKey::Down}), 0);
    EXPECT_FLOAT_EQ(hold(0.99f, {EKey::Up, EKey::Down}), 0.95f);
}

class BriefingTest : public FormTest
{
protected:
    // The map record has to be in place before BeginLevel, because the briefing takes its texts,
    // picture and frames from it.
    void Load(const CMapEntry& map)
    {
        form = g_pFM->FindForm("briefing");
        engine.game.maps["areas/test"] = map;
        BeginLevel();
    }

    std::array<int, 4> Rectangle(const char* name) const
    {
        const CControl& control = Control(name);
        return {control.GetInt("x"), control.GetInt("y"), control.GetInt("width"), control.GetInt("height")};
    }

    std::pair<float, float> Measure(const char* name) const
    {
        std::pair<float, float> size;
        Control(name).GetRealSize(size.first, size.second);
        return size;
    }
};

TEST_F(BriefingTest, ShowsProgressAndChangingHintsAndClosesOnAKeyOnceLoaded)
{
    Load({.shot = "picture", .descriptionKey = "Title", .briefingKey = "Orders", .helpKeys = "direct 1 3"});
    API().LoadingProgress(0.5f);
    Tap(EKey::Space);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Sprites("prbar7").size(), 1u);
    EXPECT_EQ(Text("content"), "Orders");

    engine.variables.SetInt("cl_interval_hlp_msg", 200);
    Reopen();
    const std::string hint = Text("content_help");
    Frames(9);
    EXPECT_EQ(Text("content_help"), hint);
    Frame();
    // Either hint may come first, so only the pair is compared. As the two expected texts differ,
    // this also proves that the hint changed.
    EXPECT_TRUE(
        std::ranges::is_permutation(TTexts{hint, Text("content_help")},
                                    TTexts{"Crouching steadies your aim.", "The compass points to your objective."}));

    // Even after loading, the key bound to the console leaves the briefing open, while an ordinary
    // key such as Q closes it.
    engine.input.BindKey(EKeyEvent::Press, EKey::Grave, "console_showhide", 0, false);
    client->FinishLoading();
    Tap(EKey::Grave);
    ASSERT_TRUE(IsOpen());
    Tap(EKey::Q);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(g_pCEM->m_Fade.m_dwFadeFlags.ToBits(), 15u);
    EXPECT_EQ(g_pCEM->m_Fade.m_dwFadeHoldTime, 2000u);
    EXPECT_EQ(g_pCEM->m_Fade.m_dwFadeDuration, 5000u);
    // Joining the three strings checks at once that closing has emptied the picture, the map name
    // and the form's message key.
    EXPECT_EQ(Text("bkg", "image") + Text("mapname") + form->GetAnsi("brief_msg"), "");
}

TEST_F(BriefingTest, GivesNoHintsInANetworkGameOrWithoutAHintLine)
{
    engine.variables.SetInt("cl_interval_hlp_msg", 100);
    // Each pair breaks one condition only: a network game with all hints allowed, then a single
    // player game with no hint keys.
    for (const auto& [gameMode, keys] : {std::pair{1, "full"}, {0, ""}})
    {
        SCOPED_TRACE(keys);
        engine.variables.SetInt("g_gamemode", gameMode);
        Load({.briefingKey = "Orders", .helpKeys = keys});
        Frames(10);
        EXPECT_EQ(Text("content_help"), "");
    }
}

TEST_F(BriefingTest, FitsItsFramesAroundTheTexts)
{
    Load({.briefingKey = "Orders",
          .contentBack = {1, 2, 3, 4, 0x11223344},
          .helpBack = {10, 20, 30, 40},
          .briefingX = 0,
          .briefingY = -1,
          .helpX = -1,
          .helpY = 400,
          .helpKeys = "full"});
    const auto [width, height] = Measure("content");
    // The four numbers of a frame are its margins left, right, top and bottom. A coordinate of -1
    // keeps the control's own, here y 120, so the frame starts at 0 - 1 and 120 - 3, and is wider
    // by 1 + 2 and higher by 3 + 4.
    EXPECT_EQ(Rectangle("content_back"), (std::array{-1, 117, ToInt(width + 3), ToInt(height + 7)}));
    EXPECT_EQ(Control("content_back").GetColor("color_image"), 0x11223344u);

    // The hint's control is 544 by 40, so its middle now lies at 320, 420.
    const auto [hintWidth, hintHeight] = Measure("content_help");
    // The hint is centred in its control, so the frame is laid out from the middle: 320 - 10 and
    // 420 - 30, each less half the text's size.
    EXPECT_EQ(Rectangle("content_help_back"), (std::array{ToInt(310 - hintWidth / 2), ToInt(390 - hintHeight / 2),
                                                          ToInt(hintWidth + 30), ToInt(hintHeight + 70)}));

    // The key "none" stands for no briefing, and the frame then becomes fully transparent although
    // the map gives it a colour.
    Load({.briefingKey = "none", .contentBack = {.color = 0x11223344}});
    EXPECT_EQ(Text("content") + Text("content_help"), "");
    EXPECT_EQ(Control("content_back").GetColor("color_image"), 0u);
}

// Points are dealt one at a time in the order of Bars, skipping bars that have reached 10. In the
// first case round one uses 5 points and fills energy, round two uses 4, and the last point goes
// to health, giving 8, 10, 7, 7, 7. It is the gain that is even, not the final values.
TEST_F(GameFormsTest, AutobalanceSpreadsThePointsAsEvenlyAsTheBarsAllow)
{
    using TSkills = std::array<int, 5>;
    constexpr std::array Bars = {"health_progress", "energy_progress", "shield_progress", "emotion_time_progress",
                                 "accuracy_progress"};
    const struct
    {
        int points;
        TSkills before;
        TSkills after;
        // Points that no bar could take; they stay in bonus_points.
        int left;
    } cases[] = {
        {10, {5, 9, 5, 5, 5}, {8, 10, 7, 7, 7}, 0},
        {3, {0, 10, 0, 0, 0}, {1, 10, 1, 1, 0}, 0},
        {100, {5, 5, 5, 5, 5}, {10, 10, 10, 10, 10}, 75},
        {20, {10, 9, 5, 0, 0}, {10, 10, 10, 7, 7}, 0},
    };

    form = g_pFM->FindForm("skills");
    for (const auto& [points, before, after, left] : cases)
    {
        Control("bonus_points").SetInt("text", points);
        for (size_t i = 0; i < Bars.size(); ++i)
            Control(Bars[i]).SetInt("cur_value", before[i]);
        Do("autobalance_clicked");
        for (size_t i = 0; i < Bars.size(); ++i)
            EXPECT_EQ(Control(Bars[i]).GetInt("cur_value"), after[i]) << points << ' ' << Bars[i];
        EXPECT_EQ(Control("bonus_points").GetInt("text"), left);
    }
}

TEST_F(GameFormsTest, SkillsAreSentAndTheFormClosesSixStepsLater)
{
    StartLevel();
    Open<CSkillsForm>(R"(progress_bar shield_progress { max_value 0 } text bonus_points { text "2" }
                         progress_bar health_progress { cur_value 30 max_value 40 }
                         background_shader "skills_back" sprite background { })");
    EXPECT_TRUE(engine.sound.m_Mixer.paused);
    EXPECT_EQ(Text("background", "image"), "skills_back");
    // A reference, so that the additions below move the player's own step counter, which the form
    // watches after a commit.
    auto& steps = g_pCEM->Ent(PlayerEntity)->m_nStepCounter;

    Do("commit");
    // A bar is sent as a fraction of its maximum, 30 / 40 = 0.750, and a maximum of 0 gives 0
    // instead of a division by zero. Bars that the form lacks send nothing.
    EXPECT_EQ(TakeCommands("set_rpg"),
              (TTexts{"set_rpg_value 0 health 0.750", "set_rpg_value 0 shield 0.000", "set_rpg_value 0 ##points 2"}));
    // Reopening drops the wait begun by the first commit: a hundred more steps neither close the
    // form nor touch the result.
    engine.variables.SetInt("sv_levelresult", 1);
    Reopen();
    EXPECT_EQ(engine.variables.GetInt("sv_levelresult"), 1);
    engine.variables.SetInt("sv_levelresult", 0);
    steps += 100;
    Frame();
    ASSERT_TRUE(IsOpen());

    Do("commit");
    steps += 5;
    Frame();
    ASSERT_TRUE(IsOpen());
    // Set just before the sixth step, so the 2 found afterwards must have been written by the
    // closing itself.
    engine.variables.SetInt("sv_levelresult", 4);
    ++steps;
    g_pFM->Draw();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(engine.sound.m_Mixer.paused);
    EXPECT_EQ(engine.variables.GetInt("sv_levelresult"), 2);
    EXPECT_EQ(Text("background", "image"), "");
}

TEST_F(GameFormsTest, MissionStatusNamesTheResultAndEndsTheGameUnlessALevelFollows)
{
    engine.variables.SetString("sv_level_comp_reason", "reason");
    Open<CMissionStatusForm>("text status { } text misc { } text notes { }");
    const std::pair<int, std::string> results[] = {{4, "Sys_MissionCompleted"},
                                                   {3, "Sys_MissionFailed"},
                                                   {5, "Sys_MissionFailed"},
                                                   {2, "Sys_MissionStatusUnknown"}};
    // The key of the result names the status text, and the same key with "_Help" the explanation.
    // Results 3 and 5 share one pair of texts.
    for (const auto& [result, key] : results)
    {
        engine.books.Add(key, Str_MBCSToWideChar(key));
        engine.books.Add(key + "_Help", Str_MBCSToWideChar("After " + key));
        engine.variables.SetInt("sv_levelresult", result);
        form->OnActivate();
        EXPECT_EQ((TTexts{Text("status"), Text("misc"), Text("notes")}), (TTexts{key, "After " + key, "reason"}));
    }

    engine.variables.SetString("g_loadmap", "next");
    Do("mission_status_ok_click");
    // The loop left the variable at 2, so the 4 comes from the command.
    EXPECT_EQ(engine.variables.GetInt("sv_levelresult"), 4);
    EXPECT_TRUE(IsOpen() && !Sent("shutdown"));

    engine.variables.SetString("g_loadmap", "");
    Do("mission_status_ok_click");
    EXPECT_TRUE(!IsOpen() && Sent("shutdown"));
}

TEST_F(GameFormsTest, ConnectedShowsTheLevelsPicture)
{
    g_pCEM->m_Level.m_LevelPicture = "areas/test/shot";
    Open<CFormConnected>("sprite podlozhka { } text label { }");
    EXPECT_EQ(Sprites("areas/test/shot").size(), 1u);

    // The property map_shot names the control that receives the picture. A text control has no
    // image, which is reported once as a missing property and once with the control's name.
    form->SetAnsi("map_shot", "label");
    Reopen();
    EXPECT_EQ(TakeProblems("can't find property 'image'"), 1);
    EXPECT_EQ(TakeProblems("control 'label' has not been found in form 'test'"), 1);
}

TEST_F(GameFormsTest, AMessageIsBrokenIntoAtMost512Rows)
{
    engine.books.Add("memo", u"First line\n\nSec\tond\r\n");
    Open<CMonitor>(R"(monitor_msg "memo" scrollbox content { })");
    // Tabs and carriage returns are dropped, an empty line keeps its row, and the final line break
    // adds none.
    EXPECT_EQ(Rows("content"), (TTexts{"First line", "", "Second"}));

    engine.books.Add("memo", std::u16string(2000, u'x') + u"\nend" + std::u16string(600, u'\n'));
    Reopen();
    EXPECT_EQ(TakeProblems("Too long line (> 1024 chars) in diary entry 'memo'"), 1);
    // The overlong line is cut to 127 characters and its remainder skipped, so "end" follows
    // directly in the next row.
    EXPECT_EQ(Rows("content").at(0), std::string(127, 'x'));
    EXPECT_EQ(Rows("content").at(1), "end");
    EXPECT_EQ(Control("content").GetInt("permanent_rows"), 512);

    // An empty key is a key like any other; only the diary's missing entries stand for "empty_diary".
    engine.books.Add("empty_diary", u"Nothing yet");
    form->SetAnsi("monitor_msg", "");
    Reopen();
    EXPECT_EQ(Rows("content"), TTexts{});
}

TEST_F(GameFormsTest, TheDiaryOpensAtANewEntryAndElseWhereItWasClosed)
{
    constexpr auto Book = IBookManager::BookType::Level;
    engine.books.Add("a", u"Monday", Book).diary = true;
    engine.books.Add("b", u"No entry", Book);
    engine.books.Add("c", u"Friday", Book).diary = true;
    engine.books.Add("empty_diary", u"Nothing yet");
    Open<CDiary>("scrollbox content { }");
    const auto after = [&](const char* command) {
        Do(command);
        return Rows("content").at(0);
    };
    // Entries flagged for the diary are present, but until m_nNewestDiaryEntry announces one the
    // form stays on its placeholder.
    EXPECT_EQ(after("next_entry"), "Nothing yet");

    g_pCEM->m_nNewestDiaryEntry = 2;
    Reopen();
    EXPECT_EQ(Rows("content"), TTexts{"Friday"});
    // Stepping back passes over "No entry", which is not flagged for the diary, and stops at the
    // first entry.
    EXPECT_EQ(after("prev_entry"), "Monday");
    EXPECT_EQ(after("prev_entry"), "Monday");
    // The announcement counts for one opening only; this one returns to the entry last shown.
    Reopen();
    EXPECT_EQ(Rows("content"), TTexts{"Monday"});
    EXPECT_EQ(after("next_entry"), "Friday");
}

TEST_F(GameFormsTest, ATooltipShowsItsItemAndRunsItsBlock)
{
    engine.books.Add("medkit_desc", u"Heals");
    Open<CTooltips>(R"(tooltip_item "medkit" scrollbox content { } sprite tooltip_pic { }
                       block direct_exec medkit { change_prop tooltip_pic x 7
                       })");
    // The item's name leads to all three parts: the book entry "medkit_desc", the picture
    // "medkit_pic" and the block "medkit", which moves the sprite to 7.
    EXPECT_EQ(Rows("content"), TTexts{"Heals"});
    EXPECT_EQ(Text("tooltip_pic", "image"), "textures/ui/medkit_pic");
    EXPECT_EQ(Control("tooltip_pic").GetInt("x"), 7);
}

} // namespace
