// The session's changes of level, and the saves that they wait for.

#include "tests/host/RunningGame.h"

#include "host/world/SavedGameFiles.h"

#include "shared/engine/ConsoleDevice.h"
#include "shared/system/Media.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace host;

// Plays console commands against a whole running game and checks what the session leaves behind:
// files in the saves folder, lines among the engine's problems and the state of the server. Each
// test gets its own fixture, so it starts in the demo level with a temporary documents folder of
// its own, and saves or warnings of one test do not reach another. Within a test both pile up,
// which is why the loops below copy the files anew and clear the problems before each load.
class SessionTest : public testing::Test
{
protected:
    SessionTest() : game(TEngineSettings{m_Documents.GetPath(), GetDemoDataFolders()}) { game.Play({"devmap demo"}); }

    std::filesystem::path Saves() const { return game.engine.files.GetUserFolder() / "saves"; }

    // Looks for the world's file alone. A true result says nothing of the header, the records or
    // the picture, so tests that care about those compare the files themselves.
    bool IsSaved(const std::string& name) const { return std::filesystem::exists(Saves() / (name + ".sls")); }

    bool Warned(std::string_view text) const
    {
        // A line matches when the text stands anywhere in it, so a caller may give only the start
        // of a message and leave out the reason after it. Lines of earlier commands count too
        // until m_Problems is cleared.
        return std::ranges::any_of(game.engine.output.m_Problems,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // Leaves the game held at a break in the key's script, which giving the key runs into. The
    // assertion returns from this helper only, not from the test that called it; the test would go
    // on with a failure recorded.
    void HoldKeyScript()
    {
        game.Play({"lua_break 7 areas/demo/lua/key.lua", "give key"});
        ASSERT_TRUE(game.engine.scripts.IsInBreak());
    }

private:
    // Declared before the game because members are built in order of declaration and destroyed in
    // reverse: the constructor takes the folder's path for the game's settings, and the folder
    // must outlast the game that has files in it.
    CTemporaryFolder m_Documents;

protected:
    TRunningGame game;
};

TEST_F(SessionTest, ALevelIsLeftOnlyOnceTheSaveBeforeItIsWritten)
{
    // Given straight to the command system, with no frames in between, so that the shutdown is
    // asked for while the save still waits. The frames of Run(3) then have to finish the save
    // first and leave the level after it.
    game.engine.commands.Run("save one");
    game.engine.commands.Run("shutdown");
    game.Run(3);
    EXPECT_TRUE(IsSaved("one"));
    EXPECT_EQ(game.session->GetServer(), nullptr);
    EXPECT_TRUE(game.engine.render.GetInstances().empty());
}

TEST_F(SessionTest, WhileAScriptIsHeldASaveWaitsForItToGoOn)
{
    HoldKeyScript();
    game.Play({"save one"});
    EXPECT_FALSE(IsSaved("one")) << "no game frame has given it its picture";
    game.Play({"lua_continue"});
    EXPECT_TRUE(IsSaved("one"));
}

TEST_F(SessionTest, WhileAScriptIsHeldTheLastWorldBuiltIsDrawn)
{
    // The starting point for the comparison below: with no script held, the world to draw is the
    // engine's own frame, by address. During the hold it must be another list that still has a
    // scene and models, and after lua_continue it must be the frame again.
    ASSERT_EQ(game.engine.WorldToDraw(), &game.engine.frame);
    HoldKeyScript();
    game.Run(3);
    const TDrawLists* world = game.engine.WorldToDraw();
    ASSERT_NE(world, nullptr);
    EXPECT_NE(world, &game.engine.frame) << "the held frames build none";
    EXPECT_TRUE(world->Has(EFrameStep::RenderScene));
    EXPECT_FALSE(world->models.empty());

    game.Play({"lua_continue"});
    game.Run(2);
    EXPECT_EQ(game.engine.WorldToDraw(), &game.engine.frame);
    game.Play({"shutdown"});
    game.Run(2);
    EXPECT_EQ(game.engine.WorldToDraw(), nullptr) << "no world is kept outside a hold";
}

TEST_F(SessionTest, AHeldScriptGivesUpTheWaitingSaveAndTheLevelIsLeft)
{
    // The counterpart of a plain save and shutdown, where the level waits for the save. Here the
    // save cannot be finished while the script is held, so waiting for it would keep the level for
    // good; the save is dropped with a warning and the shutdown goes through, ending the break as
    // well.
    HoldKeyScript();
    game.Play({"save two", "shutdown"});
    EXPECT_EQ(game.session->GetServer(), nullptr);
    EXPECT_TRUE(game.engine.render.GetInstances().empty()) << "the level's models are freed";
    EXPECT_TRUE(game.engine.sound.m_Channels.empty());
    EXPECT_FALSE(game.engine.scripts.IsInBreak());
    EXPECT_TRUE(Warned("Can't save game 'two' while a script is held"));
    EXPECT_FALSE(IsSaved("two"));

    // Nothing of it is left to hold the next level or to be written into it.
    game.Play({"devmap demo"});
    ASSERT_NE(game.session->GetServer(), nullptr);
    // Several frames, so that a request still pending from the level before would have had its
    // chance to be written as 'two'.
    game.Run(5);
    EXPECT_FALSE(IsSaved("two"));
}

// Gives the bytes as they are, since binary mode keeps line ends from being translated. A file
// that cannot be opened gives an empty string and no error, so two missing files compare equal;
// where that matters, check that the file exists as well.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(SessionTest, SavesAskedForInOneFrameAreAllWrittenWithTheSamePicture)
{
    int pictures = 0;
    // Numbers its calls in the bytes it writes, so a picture's content tells which call made it,
    // and the counter tells how many calls there were.
    game.session->m_WritePicture = [&](platform::CFile& file) {
        const std::string bytes = "picture " + std::to_string(++pictures);
        return file.Write(bytes.data(), bytes.size());
    };
    // One line of three commands, so that they are all asked for before a frame is run. The second
    // 'save one' joins the first: two calls for pictures and one 'Saved game' line for each name,
    // not three of either.
    game.engine.commands.Run("save one; save two; save one");
    game.Run(3);
    EXPECT_TRUE(IsSaved("one"));
    EXPECT_TRUE(IsSaved("two"));
    // Each into its game's draft.
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(ReadFile(Saves() / "one.tga"), "picture 1");
    EXPECT_EQ(ReadFile(Saves() / "two.tga"), "picture 2");
    const std::vector<std::string>& lines = game.engine.output.m_Lines;
    EXPECT_EQ(std::ranges::count(lines, "Saved game 'one'"), 1);
    EXPECT_EQ(std::ranges::count(lines, "Saved game 'two'"), 1);
}

TEST_F(SessionTest, TheSaveCommandRefusesTheNamesOfDevicesOnEveryBuild)
{
    // The names of Windows devices stay reserved in any case, with an extension and with spaces
    // before the dot, so 'NUL.txt' and 'aux .x' are refused like 'con'. A save made on another
    // system could otherwise not be copied to Windows.
    for (const char* name : {"con", "NUL.txt", "com1.sav", "lpt9", "aux .x", "CONIN$", "conout$.sav"})
    {
        game.Play({std::string("save ") + name, std::string("load ") + name});
        EXPECT_TRUE(Warned(std::string("'") + name + "' is no name for a saved game")) << name;
        EXPECT_TRUE(Warned(std::string("Can't load game '") + name + "': it is no name for a saved game")) << name;
        EXPECT_FALSE(IsSaved(name)) << name;
    }
    // Names that only begin like a device: the part before the dot has to match as a whole.
    // 'com10' has a digit too many and 'nul_' a character too many, so both are plain names.
    for (const char* name : {"console", "com10", "nul_"})
    {
        game.Play({std::string("save ") + name});
        EXPECT_TRUE(IsSaved(name)) << name;
    }
}

/// A file of a saved game made unreadable in one of the ways a disk or a copy spoils it.
enum class EDamage
{
    Cut,       ///< to half its length
    LastBytes, ///< all but its last four bytes
    Zeros,     ///< its second half
    Garbage,   ///< in place of it all
};

// Reads the whole file, spoils the bytes in memory and writes them back over it. The header's tie
// is left as it was, so a damaged world or records file no longer agrees with its header until
// Retie is called.
void Damage(const std::filesystem::path& file, EDamage damage)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    // Keeps each kind of damage meaningful: there are four bytes to take off and a half that is
    // not empty. Like the other assertions in helpers, it leaves only this function, with the file
    // untouched.
    ASSERT_GT(bytes.size(), 8u) << file;
    switch (damage)
    {
    case EDamage::Cut:
        bytes.resize(bytes.size() / 2);
        break;
    case EDamage::LastBytes:
        bytes.resize(bytes.size() - 4);
        break;
    case EDamage::Zeros:
        // Keeps the length and spoils only the content, so a check of the size alone would not
        // notice it. Of 100 bytes, the first 50 stay and the last 50 become zero.
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(), '\0');
        break;
    case EDamage::Garbage:
        bytes = "not a saved game at all\n";
        break;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Writes a file's tie into a header in place of the one that it holds there: the header ends with the world's tie and
/// then the records', each a length and a checksum, each value after its four bytes of type.
void Retie(const std::filesystem::path& header, int index, const std::filesystem::path& file)
{
    const std::optional<TFileTie> tie = TieOf(file);
    ASSERT_TRUE(tie.has_value());
    // Opened for reading and writing together, which keeps the content; opening for output alone
    // would empty the header. The values are written over old ones of the same width, so the
    // length stays and offsets from the end hold for the second write too.
    std::fstream out(header, std::ios::binary | std::ios::in | std::ios::out);
    const auto put = [&](std::streamoff fromEnd, uint32_t value) {
        out.seekp(fromEnd, std::ios::end);
        // Lowest byte first whatever the machine's own order is: 0x01020304 is written as 04 03 02
        // 01.
        const std::array<char, 4> bytes = {static_cast<char>(value), static_cast<char>(value >> 8),
                                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
        out.write(bytes.data(), bytes.size());
    };
    // A tie takes 16 bytes, two values of 4 bytes of type and 4 of content. For the world, index
    // 0, the tie ends at -16, so its size is at -28 and its checksum at -20. For the records,
    // index 1, it ends at 0, with the size at -12 and the checksum at -4. No other index is valid:
    // 2 would point past the end of the file.
    const std::streamoff tieEnd = -16 * (1 - index);
    put(tieEnd - 12, tie->size);
    put(tieEnd - 4, tie->checksum);
}

TEST_F(SessionTest, ALoadThatFailsKeepsTheGameInPlayAndNamesTheFile)
{
    game.Play({"place 7000 0 2200", "save good"});
    ASSERT_TRUE(IsSaved("good"));
    struct TCase
    {
        const char* extension;
        EDamage damage;
    };
    // The module's records and the models are read only once the level has been left, the others before.
    const TCase cases[] = {
        {"scl", EDamage::Cut},     {"scl", EDamage::LastBytes}, {"scl", EDamage::Zeros},
        {"scl", EDamage::Garbage}, {"sls", EDamage::Cut},       {"sls", EDamage::LastBytes},
        {"sls", EDamage::Zeros},   {"ssv", EDamage::Cut},       {"ssv", EDamage::Garbage},
    };
    // Gives the game in play values that neither a fresh start of arena nor the saved game would
    // show by chance: a position, lost health, weapons, a key, armor and one more thing in the
    // world. A failed load has to bring all of this back.
    game.Play({"devmap arena", "place 1200 0 -800", "hurt 30", "give ammo", "give launcher", "give key", "give armor",
               "spawn barrel 300"});
    // A copy and not a reference, because a load can replace the server that owns the player. For
    // the same reason the server is asked for again after each load.
    const TPlayer before = game.session->GetServer()->GetPlayer();
    const size_t things = game.session->GetServer()->GetState().things.size();
    IConsoleDevice& console = *game.client->GetAPI().pConsole;
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.extension) + " " + std::to_string(static_cast<int>(test.damage)));
        // All three files are renewed each round, so the damage and the changed header of the
        // round before are gone and exactly one file is bad.
        for (const char* extension : {"ssv", "sls", "scl"})
            std::filesystem::copy_file(Saves() / (std::string("good.") + extension),
                                       Saves() / (std::string("bad.") + extension),
                                       std::filesystem::copy_options::overwrite_existing);
        Damage(Saves() / (std::string("bad.") + test.extension), test.damage);
        // Tied to its header as it now is, so that its readers have it, after the level is left for the models and
        // the module's records.
        if (test.extension != std::string("ssv"))
            Retie(Saves() / "bad.ssv", test.extension == std::string("sls") ? 0 : 1,
                  Saves() / (std::string("bad.") + test.extension));
        // Cleared so that the count of one below covers this load alone: the failure must be
        // reported once, with no further complaints from bringing the old game back.
        game.engine.output.m_Problems.clear();
        // Typed there, and read there.
        console.SetShowState(true);

        game.Play({"load bad"});
        // The closing quote right after the file's name makes sure that the damaged file is the
        // one blamed, and not another of the three.
        EXPECT_TRUE(Warned(std::string("Can't load game 'bad': can't read 'saves/bad.") + test.extension + "'"));
        EXPECT_EQ(game.engine.output.m_Problems.size(), 1u) << "and nothing else goes wrong";
        const CServer* const server = game.session->GetServer();
        ASSERT_NE(server, nullptr) << "the game goes on";
        EXPECT_EQ(server->GetLevel().name, "arena");
        EXPECT_STREQ(game.engine.variables.GetString("sv_map"), "arena");
        const TPlayer& player = server->GetPlayer();
        EXPECT_EQ(player.origin.x, 1200);
        EXPECT_EQ(player.origin.z, -800);
        // What 'hurt 30' left. A level started anew in place of the restored game would show full
        // health here.
        EXPECT_EQ(player.health, 70);
        EXPECT_EQ(player.armor, before.armor);
        EXPECT_EQ(player.hasKey, before.hasKey);
        EXPECT_EQ(player.weapon, before.weapon);
        for (size_t arm = 0; arm < before.arms.size(); ++arm)
        {
            EXPECT_EQ(player.arms[arm].owned, before.arms[arm].owned) << arm;
            EXPECT_EQ(player.arms[arm].clip, before.arms[arm].clip) << arm;
            EXPECT_EQ(player.arms[arm].spare, before.arms[arm].spare) << arm;
        }
        EXPECT_EQ(game.session->GetServer()->GetState().things.size(), things) << "the barrel is still there";
        EXPECT_TRUE(console.GetShowState()) << "with the message in it";
        // The game in play is kept in these two files while another one loads. They must go after
        // a failed load as well, or they would lie among the saved games.
        EXPECT_FALSE(std::filesystem::exists(Saves() / ".in play.scl")) << "nothing of it is left";
        EXPECT_FALSE(std::filesystem::exists(Saves() / ".in play.sls"));
    }

    // And the good one still loads over it.
    game.Play({"load good"});
    ASSERT_NE(game.session->GetServer(), nullptr);
    EXPECT_EQ(game.session->GetServer()->GetLevel().name, "demo");
    EXPECT_EQ(game.session->GetServer()->GetPlayer().origin.x, 7000);
}

TEST_F(SessionTest, AFailedLoadWithNoGameInPlayEndsAtTheMenu)
{
    game.Play({"save good", "shutdown"});
    // Copied without leave to overwrite, so it throws if a 'bad' game is there already; the folder
    // of a new fixture has none.
    std::filesystem::copy_file(Saves() / "good.ssv", Saves() / "bad.ssv");
    std::filesystem::copy_file(Saves() / "good.sls", Saves() / "bad.sls");
    std::filesystem::copy_file(Saves() / "good.scl", Saves() / "bad.scl");
    // Not tied to the header again, unlike in the test before, so the file differs from its tie as
    // well. Only the start of the message is checked, which holds whichever check finds the
    // damage.
    Damage(Saves() / "bad.scl", EDamage::Cut);
    // Opened before the load, as the console must still be open afterwards for the player to see
    // why the load failed. With no earlier game to go back to, the outcome is no server, an empty
    // sv_map and no models left.
    game.client->GetAPI().pConsole->SetShowState(true);
    game.Play({"load bad"});
    EXPECT_TRUE(Warned("Can't load game 'bad': can't read 'saves/bad.scl'"));
    EXPECT_TRUE(game.client->GetAPI().pConsole->GetShowState());
    EXPECT_EQ(game.session->GetServer(), nullptr);
    EXPECT_STREQ(game.engine.variables.GetString("sv_map"), "");
    EXPECT_TRUE(game.engine.render.GetInstances().empty());
}

TEST_F(SessionTest, ALoadIsRefusedWhenTheGameInPlayCannotBeKeptMeanwhile)
{
    game.Play({"save good", "devmap arena", "place 1200 0 -800"});
    // A folder where the kept records would go.
    std::filesystem::create_directories(Saves() / ".in play.scl" / "in the way");
    // The folder in the way has another folder inside, so it cannot simply be removed like a file
    // or an empty folder. The load must stop before the level is left, since from then on there
    // would be nothing to go back to.
    game.Play({"load good"});
    EXPECT_TRUE(Warned("Can't load game 'good': the game in play can't be kept meanwhile: can't write "
                       "'saves/.in play.scl': a folder has its name"));
    ASSERT_NE(game.session->GetServer(), nullptr);
    EXPECT_EQ(game.session->GetServer()->GetLevel().name, "arena");
    EXPECT_EQ(game.session->GetServer()->GetPlayer().origin.x, 1200);
    EXPECT_FALSE(std::filesystem::exists(Saves() / ".in play.sls")) << "what was kept of it is gone";
    for (const char* extension : {"ssv", "sls", "scl"})
        EXPECT_TRUE(std::filesystem::exists(Saves() / (std::string("good.") + extension))) << extension;
}

TEST_F(SessionTest, WhatALoadThatNeverEndedKeptIsGoneAtTheNextStart)
{
    game.Play({"save good"});
    for (const char* extension : {"sls", "scl"})
        std::ofstream(Saves() / (std::string(".in play.") + extension)) << "left by a load cut short";
    // Ending the session and building another stands for a new start of the program: the clearing
    // up is done while a session is constructed. The saved game itself must come through it
    // unharmed.
    game.session.reset();
    game.session.emplace(game.engine, *game.client, 1);
    EXPECT_FALSE(std::filesystem::exists(Saves() / ".in play.sls"));
    EXPECT_FALSE(std::filesystem::exists(Saves() / ".in play.scl"));
    for (const char* extension : {"ssv", "sls", "scl"})
        EXPECT_TRUE(std::filesystem::exists(Saves() / (std::string("good.") + extension))) << extension;
}

TEST_F(SessionTest, AGameOfFilesFromTwoSavesOrWithBytesAddedIsRefusedAndTheGameGoesOn)
{
    game.Play({"place 7000 0 2200", "save demo", "devmap arena", "place 1200 0 -800", "save arena"});
    struct TCase
    {
        const char* extension;
        std::string bytes;
        const char* reason;
    };
    // The bytes are read before any 'mixed' file is made. The first two cases are whole, readable
    // files from another save, which only the ties in the header can tell apart. The others are
    // the right files with something added, and the message has to name that and not a wrong tie.
    // The single '\0' is added as a character, because as a string literal it would end at once
    // and add nothing.
    const TCase cases[] = {
        {"scl", ReadFile(Saves() / "arena.scl"), "it is not the file saved with 'saves/mixed.ssv'"},
        {"sls", ReadFile(Saves() / "arena.sls"), "it is not the file saved with 'saves/mixed.ssv'"},
        {"scl", ReadFile(Saves() / "demo.scl") + "abc", "3 bytes follow its records"},
        {"sls", ReadFile(Saves() / "demo.sls") + '\0', "1 byte follows its records"},
        {"ssv", ReadFile(Saves() / "demo.ssv") + "abcd", "4 bytes follow its records"},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(std::string(test.extension) + ": " + test.reason);
        for (const char* extension : {"ssv", "sls", "scl"})
            std::filesystem::copy_file(Saves() / (std::string("demo.") + extension),
                                       Saves() / (std::string("mixed.") + extension),
                                       std::filesystem::copy_options::overwrite_existing);
        // The stream is a temporary, so the file is written out and closed by the end of this
        // statement, before the load reads it.
        std::ofstream(Saves() / (std::string("mixed.") + test.extension), std::ios::binary | std::ios::trunc)
            << test.bytes;
        game.engine.output.m_Problems.clear();
        game.Play({"load mixed"});
        EXPECT_TRUE(Warned(std::string("Can't load game 'mixed': can't read 'saves/mixed.") + test.extension +
                           "': " + test.reason));
        EXPECT_EQ(game.engine.output.m_Problems.size(), 1u);
        ASSERT_NE(game.session->GetServer(), nullptr);
        EXPECT_EQ(game.session->GetServer()->GetLevel().name, "arena");
        EXPECT_EQ(game.session->GetServer()->GetPlayer().origin.x, 1200);
    }
    game.Play({"load demo"});
    ASSERT_NE(game.session->GetServer(), nullptr);
    EXPECT_EQ(game.session->GetServer()->GetLevel().name, "demo");
}

TEST_F(SessionTest, AGameWhoseHeaderTiesNothingStillLoads)
{
    game.Play({"place 7000 0 2200", "save good", "devmap arena"});
    {
        // The header as games were saved before it tied their files: its mark and the map.
        CMedia header(false);
        // Writes the header 'old.ssv' into the saves folder by the same class that the game saves
        // with, so the types before the values come out right. It has no ties, so the files beside
        // it are taken without that check.
        ASSERT_TRUE(header.StartSave("old", "ssv"));
        header.Mark("ardex-host 1");
        TShortText map = "demo";
        header.Archive(map);
        header.Stop();
        ASSERT_FALSE(header.HasFailed());
    }
    for (const char* extension : {"sls", "scl"})
        std::filesystem::copy_file(Saves() / (std::string("good.") + extension),
                                   Saves() / (std::string("old.") + extension));
    game.Play({"load old"});
    EXPECT_TRUE(game.engine.output.HasPrinted("Loaded game 'old'"));
    ASSERT_NE(game.session->GetServer(), nullptr);
    EXPECT_EQ(game.session->GetServer()->GetLevel().name, "demo");
    EXPECT_EQ(game.session->GetServer()->GetPlayer().origin.x, 7000);
}

TEST_F(SessionTest, AGameWhoseWorldsFileNamesNoMapStillLoadsUnderTheHeadersBefore)
{
    game.Play({"place 7000 0 2200", "save new"});
    // The world's file as games were saved before it named its map: what follows the mark and the name.
    {
        // Writes just the mark and the name into a file of its own, which gives the exact bytes
        // that a world's file begins with. That spares the test from knowing how they are laid
        // out.
        CMedia named(false);
        ASSERT_TRUE(named.StartSave("named", "sls"));
        named.Mark("map");
        TShortText map = "demo";
        named.Archive(map);
        named.Stop();
        ASSERT_FALSE(named.HasFailed());
    }
    const std::string world = ReadFile(Saves() / "new.sls");
    const std::string naming = ReadFile(Saves() / "named.sls");
    // Guards the cut that follows: if the world's file began in another way, taking off that many
    // bytes would leave a broken file and the loads would fail for the wrong reason.
    ASSERT_TRUE(world.starts_with(naming));
    std::ofstream(Saves() / "old.sls", std::ios::binary) << world.substr(naming.size());
    std::filesystem::copy_file(Saves() / "new.scl", Saves() / "old.scl");

    for (const bool tied : {true, false})
    {
        SCOPED_TRACE(tied ? "ardex-host 2" : "ardex-host 1");
        {
            CMedia header(false);
            ASSERT_TRUE(header.StartSave("old", "ssv"));
            header.Mark(tied ? "ardex-host 2" : "ardex-host 1");
            TShortText map = "demo";
            header.Archive(map);
            for (const char* extension : {"sls", "scl"})
            {
                // Worked out from the cut file and not from 'new.sls', whose size and checksum
                // differ. A file that cannot be tied makes value() throw, which fails the test.
                // The order, world and then records, is the one the header is read in.
                TFileTie tie = TieOf(Saves() / (std::string("old.") + extension)).value();
                if (tied)
                    header.ArchiveAll(tie.size, tie.checksum);
            }
            header.Stop();
            ASSERT_FALSE(header.HasFailed());
        }
        // Moves to another level and place in each round, since the first load ends at the very
        // spot that the second one is checked for.
        game.Play({"devmap arena", "place 1500 0 -600"});
        game.engine.output.m_Problems.clear();
        game.Play({"load old"});
        EXPECT_TRUE(game.engine.output.m_Problems.empty());
        ASSERT_NE(game.session->GetServer(), nullptr);
        EXPECT_EQ(game.session->GetServer()->GetLevel().name, "demo");
        EXPECT_EQ(game.session->GetServer()->GetPlayer().origin.x, 7000);
    }
}

TEST_F(SessionTest, ASaveCutShortIsTheGameBeforeOrTheNewOneAtTheNextStart)
{
    game.Play({"place 7000 0 2200", "save before", "devmap arena", "place 1200 0 -800", "save after", "shutdown"});
    // Lays out by hand the files that a save leaves when it is cut off at a given moment. In the
    // names, '.new' is a draft not yet in place and '.old' a file of the game before, moved aside.
    const auto copy = [&](const char* from, const char* extension, const std::string& to) {
        std::filesystem::copy_file(Saves() / (std::string(from) + '.' + extension), Saves() / to);
    };
    // Cut while the new files were put in place: the world's is, the others are not.
    for (const char* extension : {"sls", "scl", "ssv"})
        copy("before", extension, std::string("undone.") + extension + ".old");
    // Only the world's new file has its final name, and there is no 'undone.ssv'. The header goes
    // in last, so without it the save did not happen: the '.old' files have to come back over the
    // new world, and the drafts have to go.
    copy("after", "sls", "undone.sls");
    copy("after", "scl", "undone.scl.new");
    copy("after", "ssv", "undone.ssv.new");
    // Cut once the header was in place, while the files moved aside were being removed.
    for (const char* extension : {"sls", "scl", "ssv"})
        copy("after", extension, std::string("done.") + extension);
    // Here 'done.ssv' is in place, so the new game is whole and these two are mere leftovers.
    // Bringing them back would mix files of two saves.
    copy("before", "scl", "done.scl.old");
    copy("before", "ssv", "done.ssv.old");
    // A first save cut while its files were put in place: nothing of it stays.
    copy("after", "sls", "first.sls");
    copy("after", "scl", "first.scl");
    copy("after", "ssv", "first.ssv.new");

    game.session.reset();
    game.session.emplace(game.engine, *game.client, 1);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Saves()))
    {
        // Leaves out the two source games, so the list holds just what the new session made of the
        // three cut saves. 'first' must be missing altogether, as it had neither a header nor an
        // earlier game to return to.
        if (!entry.path().filename().string().starts_with("before") &&
            !entry.path().filename().string().starts_with("after"))
            left.push_back(entry.path().filename().string());
    }
    // A directory is listed in no set order, so the names are sorted before they are compared.
    std::ranges::sort(left);
    EXPECT_EQ(left,
              (std::vector<std::string>{"done.scl", "done.sls", "done.ssv", "undone.scl", "undone.sls", "undone.ssv"}));
    for (const char* extension : {"sls", "scl", "ssv"})
    {
        const std::string ending = std::string(".") + extension;
        EXPECT_EQ(ReadFile(Saves() / ("undone" + ending)), ReadFile(Saves() / ("before" + ending))) << extension;
        EXPECT_EQ(ReadFile(Saves() / ("done" + ending)), ReadFile(Saves() / ("after" + ending))) << extension;
    }
    EXPECT_TRUE(game.engine.output.HasPrinted("A save of 'undone' was cut short: the game saved before is back"));
    game.Play({"load undone"});
    ASSERT_NE(game.session->GetServer(), nullptr);
    EXPECT_EQ(game.session->GetServer()->GetPlayer().origin.x, 7000);
    game.Play({"load done"});
    ASSERT_NE(game.session->GetServer(), nullptr);
    EXPECT_EQ(game.session->GetServer()->GetPlayer().origin.x, 1200);
}

TEST_F(SessionTest, SpawnTellsThatTheWorldIsFull)
{
    // The bound only keeps the loop from running for ever if no warning comes. The level has
    // things of its own: with 12 in it, 500 barrels would fit and the 501st would bring the
    // warning, well within 512 tries.
    for (int spawned = 0; spawned < TWorldState::MaxThings && !Warned("The world is full"); ++spawned)
        game.engine.commands.Run("spawn barrel 100000");
    game.Run(1);
    EXPECT_TRUE(Warned("The world is full: it holds 512 things"));
    EXPECT_EQ(std::ssize(game.session->GetServer()->GetState().things), TWorldState::MaxThings);
}

/// Every file of the saved game of the name, by extension, with its bytes.
std::map<std::string, std::string> SavedGame(const std::filesystem::path& saves, const std::string& name)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(saves))
    {
        const std::string file = entry.path().filename().string();
        // The dot belongs to the match, so that 's1' does not take in the files of 's10'. The key
        // is what follows it: 's1.tga' gives 'tga' and a leftover 's1.sls.old' gives 'sls.old', so
        // comparing two of these maps also shows drafts that were not cleared away.
        if (file.starts_with(name + '.'))
            files[file.substr(name.size() + 1)] = ReadFile(entry.path());
    }
    return files;
}

TEST_F(SessionTest, APictureIsOneOfTheGamesFilesAndIsCheckedAtLoad)
{
    std::string picture = "the first picture";
    bool draws = true;
    // The three answers a picture's writer can give: true for written, false for a failure that
    // must fail the save, and no value where nothing draws, which saves the game without a
    // picture. The variables are captured by reference, so the test switches between the answers
    // as it goes.
    game.session->m_WritePicture = [&](platform::CFile& file) -> std::optional<bool> {
        if (!draws)
            return std::nullopt;
        return file.Write(picture.data(), picture.size()) && !picture.empty();
    };
    game.Play({"place 7000 0 2200", "save s1"});
    const std::map<std::string, std::string> first = SavedGame(Saves(), "s1");
    // The world, the records, the header and the picture, and no draft beside them.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(first.at("tga"), "the first picture") << "written into a draft made new";

    // A picture that cannot be written fails the save, and the game saved before stays whole.
    picture.clear();
    game.Play({"place 1200 0 -800", "save s1"});
    EXPECT_TRUE(Warned("Can't save game 's1': can't write 'saves/s1.tga'"));
    EXPECT_EQ(SavedGame(Saves(), "s1"), first);

    // One cut short, or from another save, is told from the game's own.
    game.Play({"devmap arena", "place 1500 0 -600"});
    // Shortens the picture on disk from 'the first picture' to 'the first', while the header still
    // holds the tie of the whole one.
    std::ofstream(Saves() / "s1.tga", std::ios::binary | std::ios::trunc) << "the first";
    game.engine.output.m_Problems.clear();
    game.Play({"load s1"});
    EXPECT_TRUE(
        Warned("Can't load game 's1': can't read 'saves/s1.tga': it is not the file saved with 'saves/s1.ssv'"));
    ASSERT_NE(game.session->GetServer(), nullptr);
    EXPECT_EQ(game.session->GetServer()->GetLevel().name, "arena");
    // A game whose picture was taken away loads, as the menu shows it without one.
    std::filesystem::remove(Saves() / "s1.tga");
    game.Play({"load s1"});
    EXPECT_TRUE(game.engine.output.HasPrinted("Loaded game 's1'"));
    EXPECT_EQ(game.session->GetServer()->GetPlayer().origin.x, 7000);

    // Saved where nothing draws, the game has no picture, and the one saved before goes with the game it was of.
    picture = "the second picture";
    // Saved with a picture first, so that the next save has one to take away. If the old picture
    // stayed, it would stand beside a game that it does not show.
    game.Play({"save s1"});
    draws = false;
    game.Play({"save s1"});
    EXPECT_TRUE(game.engine.output.HasPrinted("Saved game 's1'"));
    const std::map<std::string, std::string> pictureless = SavedGame(Saves(), "s1");
    EXPECT_EQ(pictureless.size(), 3u);
    EXPECT_FALSE(pictureless.contains("tga"));
    // The bytes are those of a real earlier picture, but the header now says that the game has
    // none. So it is refused for being there at all, with a reason of its own.
    std::ofstream(Saves() / "s1.tga", std::ios::binary) << "the second picture";
    game.Play({"load s1"});
    EXPECT_TRUE(Warned("Can't load game 's1': can't read 'saves/s1.tga': the game was saved without a picture"));
}

TEST_F(SessionTest, ADraftIsNeverAFileThatWasThereBefore)
{
    // Stands for a file of the user's that links in the saves folder point to. Its text must still
    // be 'kept' after each step; anything else means that a write went through a link.
    const std::filesystem::path outside = Saves().parent_path() / "outside";
    // Needed because links are put into the folder before the first save of this test.
    std::filesystem::create_directories(Saves());
    std::ofstream(outside) << "kept";
    bool swapsLink = false;
    game.session->m_WritePicture = [&](platform::CFile& file) -> std::optional<bool> {
        if (swapsLink)
        {
            // Runs while the session has this draft open for writing: the name is taken away and
            // given to a link, so the open file and the file found by name are no longer the same.
            // Putting the draft in place by name would then make the link the game's picture.
            std::filesystem::remove(Saves() / "s2.tga.new");
            std::filesystem::create_symlink(outside, Saves() / "s2.tga.new");
        }
        return file.Write("picture", 7);
    };
    // A link waits at each draft's name. Opening such a name for writing would follow the link and
    // empty the file outside, so the draft has to be made as a new file.
    for (const char* extension : {"sls", "scl", "tga", "ssv"})
        std::filesystem::create_symlink(outside, Saves() / (std::string("s1.") + extension + ".new"));
    game.Play({"save s1"});
    EXPECT_TRUE(game.engine.output.HasPrinted("Saved game 's1'"));
    EXPECT_EQ(ReadFile(outside), "kept");
    // Nor is a file that keeps the game in play while another loads.
    for (const char* extension : {"sls", "scl"})
        std::filesystem::create_symlink(outside, Saves() / (std::string(".in play.") + extension));
    game.Play({"load s1"});
    EXPECT_TRUE(game.engine.output.HasPrinted("Loaded game 's1'"));
    EXPECT_EQ(ReadFile(outside), "kept");
    for (const char* extension : {"sls", "scl", "tga", "ssv"})
    {
        const std::filesystem::path file = Saves() / (std::string("s1.") + extension);
        // symlink_status looks at the name itself. Asked by path alone, is_regular_file would
        // follow a link to the file outside and pass, and exists would miss a link whose target is
        // gone.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) << extension;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".new"))) << extension;
    }
    EXPECT_EQ(ReadFile(Saves() / "s1.tga"), "picture");

    // A link put at the picture's draft while it is written leads nowhere the picture goes, and the save fails.
    swapsLink = true;
    game.Play({"save s2"});
    EXPECT_TRUE(Warned("Can't save game 's2': can't replace 'saves/s2.tga': a link has the name 's2.tga.new'"));
    EXPECT_EQ(ReadFile(outside), "kept");
}

/// A header as this build writes it, naming the map and tying the files of the game `tied` to it, without a picture.
void WriteHeader(const std::filesystem::path& saves, const std::string& name, const char* map, const std::string& tied)
{
    // The header goes to the folder that CMedia saves in, while `saves` is only used to find the
    // tied files; the two must be the same folder for the result to be loadable.
    CMedia header(false);
    ASSERT_TRUE(header.StartSave(name.c_str(), "ssv"));
    header.Mark("ardex-host 3");
    TShortText text = map;
    header.Archive(text);
    // Says that the game has no picture, so the load accepts that there is no '.tga' beside it.
    // The flag stands between the map and the ties, and the order has to match what the load
    // reads.
    bool picture = false;
    header.Archive(picture);
    for (const char* extension : {"sls", "scl"})
    {
        TFileTie tie = TieOf(saves / (tied + '.' + extension)).value();
        header.ArchiveAll(tie.size, tie.checksum);
    }
    header.Stop();
    ASSERT_FALSE(header.HasFailed());
}

TEST_F(SessionTest, AHeaderThatNamesAnotherMapOrNoPlainOneIsRefusedAndTheGameGoesOn)
{
    game.Play({"place 7000 0 2200", "save s1", "devmap arena", "place 1500 0 -600"});
    // Exact copies, so the ties worked out from the files of 's1' hold for these too. The headers
    // are then right in all but the map they name, and the map alone must be the reason for
    // refusing them.
    for (const char* extension : {"sls", "scl"})
        std::filesystem::copy_file(Saves() / (std::string("s1.") + extension),
                                   Saves() / (std::string("edited.") + extension));
    struct TCase
    {
        const char* map;
        const char* mark;
        const char* reason;
    };
    // Two kinds of wrong name: a real map other than the one in the world's file, and text that is
    // no plain name, as it holds '..' or a slash of either kind. The older marks are here too
    // because their headers must pass the same checks.
    const TCase cases[] = {
        {"arena", "ardex-host 3",
         "can't read 'saves/edited.ssv': it names the map 'arena', and the game was saved on 'demo'"},
        {"demo/../arena", "ardex-host 3", "can't read 'saves/edited.ssv': 'demo/../arena' is no name of a map"},
        {"..", "ardex-host 3", "can't read 'saves/edited.ssv': '..' is no name of a map"},
        {"demo\\..\\arena", "ardex-host 1", "can't read 'saves/edited.ssv': 'demo\\..\\arena' is no name of a map"},
        // A header of a mark before, over a world's file that names its map.
        {"arena", "ardex-host 2",
         "can't read 'saves/edited.ssv': it names the map 'arena', and the game was saved on 'demo'"},
        {"arena", "ardex-host 1",
         "can't read 'saves/edited.ssv': it names the map 'arena', and the game was saved on 'demo'"},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.map);
        // Made a string so that the text is compared; two plain character pointers would be
        // compared by address.
        if (test.mark == std::string("ardex-host 3"))
            WriteHeader(Saves(), "edited", test.map, "s1");
        else
        {
            CMedia header(false);
            ASSERT_TRUE(header.StartSave("edited", "ssv"));
            header.Mark(test.mark);
            TShortText map = test.map;
            header.Archive(map);
            for (const char* extension : {"sls", "scl"})
            {
                TFileTie tie = TieOf(Saves() / (std::string("edited.") + extension)).value();
                if (test.mark == std::string("ardex-host 2"))
                    header.ArchiveAll(tie.size, tie.checksum);
            }
        }
        game.engine.output.m_Problems.clear();
        game.Play({"load edited"});
        EXPECT_TRUE(Warned(std::string("Can't load game 'edited': ") + test.reason));
        EXPECT_FALSE(game.engine.output.HasPrinted("Loaded game 'edited'"));
        ASSERT_NE(game.session->GetServer(), nullptr);
        EXPECT_EQ(game.session->GetServer()->GetLevel().name, "arena");
        EXPECT_STREQ(game.engine.variables.GetString("sv_map"), "arena");
        EXPECT_EQ(game.session->GetServer()->GetPlayer().origin.x, 1500);
    }
    // The same header naming the map it was saved on loads.
    WriteHeader(Saves(), "edited", "demo", "s1");
    game.Play({"load edited"});
    EXPECT_TRUE(game.engine.output.HasPrinted("Loaded game 'edited'"));
    EXPECT_STREQ(game.engine.variables.GetString("sv_map"), "demo");
}

TEST_F(SessionTest, AFolderAtADraftsOrAKeptCopysNameIsNamedAndNoStartTellsOfACutSave)
{
    game.Play({"save s1"});
    const std::map<std::string, std::string> saved = SavedGame(Saves(), "s1");
    // Takes the name that the old world's file is moved aside to during a save. The save then
    // fails after its drafts are written, so it has to undo what it did and remove them.
    std::filesystem::create_directories(Saves() / "s1.sls.old" / "inside");
    game.Play({"place 1200 0 -800", "save s1"});
    EXPECT_TRUE(Warned("Can't save game 's1': can't replace 'saves/s1.sls': a folder has the name 's1.sls.old'"));
    EXPECT_FALSE(Warned("could not get back"));
    // Has to go before the comparison, since SavedGame takes in every entry whose name starts with
    // 's1.', folders included.
    std::filesystem::remove_all(Saves() / "s1.sls.old");
    EXPECT_EQ(SavedGame(Saves(), "s1"), saved) << "the game saved before, and no drafts";

    // An empty folder this time, at the name of the header's draft. Even one that could easily be
    // removed is reported and left alone, as no save makes folders.
    std::filesystem::create_directories(Saves() / "s1.ssv.new");
    game.engine.output.m_Problems.clear();
    game.Play({"save s1"});
    EXPECT_TRUE(Warned("Can't save game 's1': can't write 'saves/s1.ssv': a folder has the name 's1.ssv.new'"));
    std::filesystem::remove(Saves() / "s1.ssv.new");
    EXPECT_EQ(SavedGame(Saves(), "s1"), saved);

    // The same folder met by a new session: a '.new' name alone must not be taken for a save cut
    // short, or the start would report a game brought back when nothing had happened to it.
    std::filesystem::create_directories(Saves() / "s1.ssv.new");
    game.session.reset();
    game.session.emplace(game.engine, *game.client, 1);
    EXPECT_FALSE(game.engine.output.HasPrinted("was cut short"));
    EXPECT_TRUE(game.engine.output.HasPrinted("'s1.ssv.new' is a folder, which no save leaves: it stays as it is"));
}
