/*
 * Exercises the forms built around a list: saved games, maps, player models, servers and game
 * modes. Files written to disk, or records put into engine.game and the server list, become rows;
 * a click selects one, and a command such as load_and_run or connect acts on the selection or on a
 * text field. The cases check which entries are listed and in what order, what the selection shows
 * beside the list, and which console commands leave the form. Names that would break up a console
 * command are offered on purpose and must send nothing.
 */
#include "cl/ui/derived_forms/LoadGame.h"
#include "cl/ui/derived_forms/MapBrowser.h"
#include "cl/ui/derived_forms/NetworkBrowser.h"
#include "cl/ui/derived_forms/OptionsPlayer.h"
#include "tests/cl/ui/derived_forms/FormTest.h"

#include <cstring>

namespace
{

using ListFormsTest = FormTest;

// Ends with a space so that further entries can be appended. The other controls start at x 300,
// clear of the clicks on the list.
const std::string MapControls = R"(scrollbox maplist { x 0 y 0 width 200 height 200 } sprite mapshot { x 300 }
                                   text mades { x 300 } )";

class SavedGamesTest : public FormTest
{
protected:
    SavedGamesTest()
    {
        engine.game.maps["areas/yard"].descriptionKey = "The yard";
        // Three kinds of save: "broken" yields no map and is not listed, "new" belongs to a map
        // with a description, and all others belong to "gone", for which no record exists.
        engine.game.findSavedMap = [](std::string_view name) {
            return name == "broken" ? std::nullopt : std::optional<std::string>(name == "new" ? "yard" : "gone");
        };
    }

    // The time is set explicitly because files written in quick succession could otherwise not be
    // told apart by age.
    void WriteSave(const std::string& name, int hoursAgo = 0)
    {
        const std::string file = "saves/" + name + ".ssv";
        WriteFile(file, "save");
        std::filesystem::last_write_time(Str_GetFullSetupPath(file.c_str()),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }

    void WaitForScan() { Frames(6, 100); }
};

TEST_F(SavedGamesTest, AreListedNewestFirstAfterADelayAndLoadedAndDeleted)
{
    WriteSave("first", 9);
    WriteSave("new", 1);
    WriteSave("old", 5);
    WriteSave("broken");
    // None of these is a saved game: three are companions of one, and the last makes a folder
    // whose name merely ends in .ssv.
    for (const char* file : {"saves/new.tga", "saves/old.scl", "saves/old.sls", "saves/folder.ssv/file"})
        WriteFile(file, "part");

    Open<CLoadGame>(MapControls);
    Frames(29);
    EXPECT_EQ(Rows("maplist"), TTexts{});
    // The list stays empty until the delay has run out, and this one short frame completes it.
    Frame(1);
    EXPECT_EQ(Rows("maplist"), (TTexts{"new", "old", "first"}));
    EXPECT_TRUE(Text("mapshot", "image").ends_with("new.tga"));
    EXPECT_EQ(Text("mades"), "The yard");

    ClickRow("maplist", 1);
    // "old" has no picture file and its map is unknown, so the picture falls back to the default
    // and the description adds nothing to the joined string.
    EXPECT_EQ(Text("mapshot", "image") + Text("mades"), "textures/ui/bkg");
    Do("load_and_run");
    EXPECT_EQ(TakeCommands("load"), TTexts{"load (old)"});

    Do("delete_save");
    EXPECT_EQ(Rows("maplist"), (TTexts{"new", "first"}));
    EXPECT_FALSE(engine.files.Exists("saves/old.scl") || engine.files.Exists("saves/old.sls"));

    // Deleting right after opening comes before the scan, so no row is selected yet and the newest
    // save, which the scan would select, survives.
    Reopen();
    Do("delete_save");
    EXPECT_TRUE(engine.files.Exists("saves/new.ssv"));
}

TEST_F(SavedGamesTest, AtMost64AreListed)
{
    for (int i = 0; i < 70; ++i)
        WriteSave(std::to_string(i));
    Open<CLoadGame>(MapControls);
    WaitForScan();
    EXPECT_EQ(Control("maplist").GetInt("permanent_rows"), 64);
}

TEST_F(SavedGamesTest, ANameThatCouldLeaveTheFolderOrTheCommandOrNameADeviceIsRefused)
{
    WriteFile("x.ssv", "outside");
    WriteSave("x");
    Open<CLoadGame>(MapControls + "text map_savename { }");
    // Covers a missing name, paths with either slash or a drive, characters that end the bracketed
    // argument or the command, and Windows device names, which are reserved in any case and with
    // any extension.
    for (const char* name : {"", "../x", "..\\x", ".. ", "c:x", "x) (y", "x;quit", "x\"", "x\ny", "con", "Com1.sav"})
    {
        Control("map_savename").SetAnsi("text", name);
        TakeCommands();
        for (const char* command : {"save", "load_and_run", "delete_save"})
        {
            Do(command);
            EXPECT_NE(g_pFM->GetTopMessageBox(), nullptr) << name;
            // The box has to go before the next command, or a leftover one would satisfy the
            // check.
            g_pFM->RemoveTopMessageBox();
        }
        EXPECT_EQ(TakeCommands(), TTexts{}) << name;
    }
    EXPECT_TRUE(engine.files.Exists("x.ssv"));

    // Brackets that pair up stay inside the argument, so this name is accepted.
    Control("map_savename").SetAnsi("text", "yard (2)");
    Do("save");
    EXPECT_TRUE(Sent("save (yard (2))"));
    EXPECT_FALSE(IsOpen());
}

TEST_F(SavedGamesTest, ALostGameOffersTheMainMenuInsteadOfGoingBack)
{
    Open<CLoadGame>(MapControls + "transition mmenu_on { duration 1 action mades { x 1 2 } }");
    engine.variables.SetInt("sv_levelresult", 5);
    Do("choice_actions");
    EXPECT_TRUE(IsOpen());
    // The form remains and its transition mmenu_on is running in slot 0; with a result of 0 the
    // same command just closes the form.
    EXPECT_EQ(form->FindRunningSlot(0), 0);

    engine.variables.SetInt("sv_levelresult", 0);
    Do("choice_actions");
    EXPECT_FALSE(IsOpen());
}

TEST_F(ListFormsTest, MapsAreFilteredByTheRulesAndStartedByOneWord)
{
    const auto describe = [&](const std::string& name, const char* rules) {
        engine.game.maps["areas/" + name] = {.commandName = name.c_str(),
                                             .shot = (name + "_shot").c_str(),
                                             .descriptionKey = name.c_str(),
                                             .briefingKey = (name + "_text").c_str(),
                                             .gameRules = rules};
    };
    describe("arena", "a b");
    describe("demo", "b");
    describe("no_file", "b");
    describe("x;quit", "c");
    // The folder no_file lacks a .pws file, and unknown has one but no record, so neither is
    // listed. The map "x;quit" has both: it is listed, but starting it sends no command.
    for (const char* file : {"areas/no_file/map", "areas/x;quit/x;quit.pws", "areas/unknown/unknown.pws"})
        WriteFile(file, "map");
    const auto filter = [&](const char* rules) {
        engine.variables.SetString("g_game_cur_rules", rules);
        Do("apply_filter");
        return Rows("maplist");
    };

    Open<CMapBrowser>(MapControls + "text game_type { }");
    EXPECT_EQ(Text("game_type"), "Single player");
    EXPECT_EQ(filter("c"), TTexts{"x;quit"});
    Do("load_and_run");
    EXPECT_EQ(filter("b"), (TTexts{"arena", "demo"}));
    ClickRow("maplist", 1);
    EXPECT_EQ((TTexts{Text("mapshot", "image"), Text("mades")}), (TTexts{"demo_shot_small", "demo_text"}));
    Do("load_and_run");

    EXPECT_EQ(filter("a"), TTexts{"arena"});
    // The filter left one row, so the selection points past the end and nothing is started. That
    // is why a single "map demo" is found below.
    Do("load_and_run"); // the second row is still selected
    EXPECT_EQ(TakeCommands("map"), TTexts{"map demo"});
    // Rules are compared with regard to case.
    EXPECT_EQ(filter("B"), TTexts{});
    EXPECT_EQ(Text("mapshot", "image"), "");
    // The command belongs to the saved games form; this one leaves it unhandled.
    EXPECT_EQ(Do("save"), EInstructionResult::NotHandled);
}

TEST_F(ListFormsTest, ThePlayersModelIsChosenAmongThoseInstalled)
{
    Open<COptionsPlayer>(R"(scrollbox skinlist { x 0 y 0 width 200 height 40 rows 2 } sprite modelbox { x 300 })");
    EXPECT_TRUE(Printed("map list not found"));
    WriteFile("models/modellist", "");
    Reopen();
    EXPECT_TRUE(Printed("map list is empty"));
    Do("commit");
    EXPECT_FALSE(Sent("update_clientinfo"));

    for (const char* file : {"models/a/skin", "models/c/skin", "models/d/skin"})
        WriteFile(file, "skin");
    WriteFile("models/modellist", "a \"Ann\" pa\n// gone\nb \"Bob\" pb\nc \"Old Cy\" pc\nd \"Di\" pd \n");
    engine.variables.SetString("cl_usermodel", "d");
    Reopen();
    // Model b has no skin file and the line starting with // is skipped, which leaves a, c and d.
    // Two rows fit, and the list is scrolled so that the current model d is in view.
    EXPECT_EQ(Control("skinlist").GetInt("permanent_rows"), 3);
    EXPECT_EQ(Rows("skinlist"), (TTexts{"Old Cy", "Di"}));
    EXPECT_EQ(Text("modelbox", "image"), "pd");

    ClickRow("skinlist", 0);
    EXPECT_EQ(Text("modelbox", "image"), "pc");
    // A click changes the picture only; the variable waits for the commit.
    EXPECT_STREQ(engine.variables.GetString("cl_usermodel"), "d");
    Do("commit");
    EXPECT_STREQ(engine.variables.GetString("cl_usermodel"), "c");
    EXPECT_TRUE(Sent("update_clientinfo"));

    // Valid rows are 0 to 2. A selection beyond them must leave the variable alone and send
    // nothing.
    Control("skinlist").SetInt("permanent_row_selected", 3);
    TakeCommands();
    Do("commit");
    EXPECT_STREQ(engine.variables.GetString("cl_usermodel"), "c");
    EXPECT_EQ(TakeCommands(), TTexts{});
}

class NetworkBrowserTest : public FormTest
{
protected:
    void OpenBrowser()
    {
        Open<CNetworkBrowser>(R"(
            scrollbox serverlist { x 100 y 0 width 200 height 60 rows 3 cols 4 associated_slider "s" }
            slider s { x 400 } sprite mapshot { x 400 } text mades { x 400 }
            text ip { x 0 y 400 width 100 height 20 focusable true text "" }
            scrollbox mode_scrollbox { x 0 y 100 width 200 height 200 } slider mode_slider { x 400 })");
    }

    static CSrvInfo Server(int number, uint32_t flags = 0)
    {
        return {.m_sName = Va("server %d", number), .m_sAddress = Va("192.0.2.%d:1", number), .m_nFlags = flags};
    }
};

TEST_F(NetworkBrowserTest, ServersAreDescribedAndKeepTheirFirstRecord)
{
    engine.game.maps["areas/yard"] = engine.game.maps["areas/../yard"] = {.shot = "yard", .descriptionKey = "Ours"};
    engine.books.Add("ui_mp_duel", u"One on one");
    OpenBrowser();
    EXPECT_EQ(engine.game.serverSearches, 1);

    g_pFM->AddToSrvList({"Both", "a:1", "Theirs", "yard", 0, 3, 16, "duel", 3});
    // The address identifies a server, so this second record for "a:1" is ignored.
    g_pFM->AddToSrvList({"Again", "a:1"});
    g_pFM->AddToSrvList({"Plain", "no port", "Theirs", "../yard", 0, 0, 2, "odd", 0});
    EXPECT_EQ(Rows("serverlist", 0), (TTexts{"        Both", "Plain"}));
    // A known map shows the local description. The name "../yard" is not looked up, even though a
    // record exists under that path, and the server's own title is shown.
    EXPECT_EQ(Rows("serverlist", 1), (TTexts{"Ours", "Theirs"}));
    EXPECT_EQ(Rows("serverlist", 2), (TTexts{"3 / 16", "0 / 2"}));
    EXPECT_EQ(Rows("serverlist", 3), (TTexts{"One on one", "odd"}));
    EXPECT_EQ(Text("mapshot", "image"), "yard_small");

    ClickRow("serverlist", 1);
    EXPECT_EQ(Text("mapshot", "image"), "");
    // The field gets the address without its port. "no port" has no colon, so the "a" of the
    // server selected first remains.
    EXPECT_EQ(Text("ip"), "a");

    Do("rescan");
    EXPECT_EQ(engine.game.serverSearches, 2);
    CSrvInfo endless;
    // Leaves no terminating zero anywhere in the record, so the form has to stop by itself; it
    // shows 127 characters.
    std::memset(static_cast<void*>(&endless), 'x', sizeof endless);
    g_pFM->AddToSrvList(endless);
    EXPECT_EQ(Rows("serverlist"), TTexts{std::string(127, 'x')});
}

TEST_F(NetworkBrowserTest, ClicksAndIconsFollowTheScrolling)
{
    OpenBrowser();
    for (int number = 0; number < 13; ++number)
        g_pFM->AddToSrvList(Server(number, number == 0 || number == 6 ? 3 : 0));
    // Of 13 servers 3 are visible, so half way is (13 - 3) / 2 = 5 and the rows show 5, 6 and 7.
    // Only server 6 has its icons in view, in the middle row, and the pointer at y 50 is over
    // server 7.
    Control("s").SetFloat("position", 0.5f);

    PointAt(200, 50);
    ASSERT_EQ(Sprites("pass_icon").size(), 1u);
    EXPECT_EQ(Sprites("pass_icon")[0].x, 108);
    EXPECT_EQ(Sprites("pass_icon")[0].y, 28);
    EXPECT_EQ(Sprites("dedicated_icon").at(0).x, 124);

    // A server arrives in the very frame of the click.
    engine.input.Tap(EKey::MouseLeft);
    Frame();
    g_pFM->AddToSrvList(Server(13));
    Frame();
    EXPECT_EQ(Text("ip"), "192.0.2.7");

    ClickOn("ip");
    // Typing appends to the selected address, turning the final 7 into 70.
    client->Type("0\r");
    ClickAt(600, 400);
    engine.variables.SetInt("net_hostport", 12345);
    Do("connect");
    for (const char* refused : {"", "a;quit", "a b"})
    {
        Control("ip").SetAnsi("text", refused);
        Do("connect");
    }
    EXPECT_EQ(TakeCommands("connect"), TTexts{"connect 192.0.2.70:12345"});
}

TEST_F(NetworkBrowserTest, ModesAreSortedSentOnceForEachChoiceAndRemembered)
{
    for (const auto& [file, name] : {std::pair{"a", "team"}, {"b", "Zone"}, {"c", "duel"}, {"d", "x;quit"}})
    {
        WriteFile(Va("game_rules/%s.rules", file), "rules");
        engine.game.rules[file] = {.m_sName = name, .m_sTitle = file};
    }
    OpenBrowser();
    // Sorted by m_sName, capitals first (Zone, duel, team, x;quit), while the rows show the
    // titles.
    EXPECT_EQ(Rows("mode_scrollbox"), (TTexts{"b", "c", "a", "d"}));

    for (const int row : {3, 1, 1})
        ClickRow("mode_scrollbox", row);
    // Opening already sends the first mode. Row 3 is refused because of its name, and the second
    // click on row 1 changes nothing.
    EXPECT_EQ(TakeCommands("changemode"), (TTexts{"changemode Zone", "changemode duel"}));

    engine.game.rules.clear();
    Reopen();
    // The chosen mode is sent again although no rules are left to list it.
    EXPECT_EQ(TakeCommands(), (TTexts{"stop_connect", "changemode duel"}));
}

} // namespace
