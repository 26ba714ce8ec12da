// The whole game with files that are not there, and with files that cannot be written.

#include "shared/engine/EntityManager.h"
#include "shared/system/Format.h"
#include "tests/host/RunningGame.h"
#include "tests/support/DrawnText.h"
#include "tests/support/WithoutOverride.h"

#include <fstream>
#include <functional>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <csignal>
#include <sys/resource.h>

using namespace host;
namespace fs = std::filesystem;

namespace
{

// One row ties a file to a command that needs it and to the text the engine must print when the
// file is gone. Rows are tried from the top and the first match counts.
struct TLoss
{
    const char* files;   ///< a pattern
    const char* command; ///< one that needs the file; %s is its name without folder and extension; null for the
                         ///< samples that only the developer tools read
    const char* message; ///< null for the file's own path
};

constexpr TLoss Losses[] = {
    {"default.cfg", ""},
    {"game_config.cfg", "changemode team", "Can't open game config file"},
    {"game_rules/*", "changemode %s", "Unknown game mode"},
    {"areas/*.pws", "map %s", "Can't load map"},
    {"areas/arena/map", "devmap arena", "level map file not found"},
    {"areas/demo/map", "devmap demo", "level map file not found"},
    {"areas/*/doors_info", nullptr},
    {"areas/arena/*", "devmap arena"},
    {"areas/demo/*", "devmap demo"},
    {"editor/*.cff", nullptr},
    {"scripts/gui/*.cff", nullptr},
    {"scripts/multiplayer.book", "changemode team; devmap arena"},
    {"scripts/tour.cfg", "exec scripts/tour.cfg"},
    {"scripts/*", "devmap arena; startcredits"},
    {"ui/main.hud", "devmap arena", "HUD file not found"},
    {"ui/mp_game.form", "changemode team; devmap arena"},
    {"ui/*.form", "togglemenu; activate %s"},
    {"waves/*.xsa", nullptr},
};

// Runs a fresh game over data that lacks `file` and expects the loss to be reported. The ASSERT
// leaves only this function, so the caller still puts the file back and goes on to the next.
void PlayWithout(const std::string& file, const TEngineSettings& settings)
{
    SCOPED_TRACE("without " + file);
    const auto loss = std::ranges::find_if(Losses, [&](const TLoss& l) { return MatchesPattern(file, l.files); });
    ASSERT_NE(loss, std::end(Losses)) << "Which command needs it?";
    if (!loss->command)
        return;

    const auto game = std::make_unique<TRunningGame>(settings);
    // The stem fills the %s: without "areas/demo.pws" the command is "map demo". A command with no
    // %s ignores the extra argument. The menu and map view entries come after the loss, so the
    // game also has to carry on past it.
    game->Play({"", Va(loss->command, fs::path(file).stem().string()), "togglemenu", "togglemenu; toggle_mapview"});
    EXPECT_TRUE(game->engine.output.HasPrinted(loss->message ? loss->message : file))
        << testing::PrintToString(game->engine.output.m_Lines);
    // A file opened on the way to the failure must have been closed again.
    EXPECT_EQ(game->engine.files.GetOpenCount(), 0u);
}

} // namespace

// Takes one file at a time out of a copy of the first data folder. The loop walks the original, so
// removing files from the copy cannot disturb the iterator.
TEST(MissingFileTest, EachIsReportedAndTheGameGoesOn)
{
    const CTemporaryFolder documents;
    const CTemporaryFolder copy;
    TEngineSettings settings{documents.GetPath(), GetDemoDataFolders()};
    // The exchange puts the copy in front and hands back the original's path; the remaining data
    // folders stay as they are.
    const fs::path data = std::exchange(settings.dataFolders.front(), copy.GetPath());
    fs::copy(data, copy.GetPath(), fs::copy_options::recursive);

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data))
    {
        if (entry.is_directory())
            continue;
        const fs::path file = entry.path().lexically_relative(data);
        fs::remove(copy.GetPath() / file);
        PlayWithout(file.generic_string(), settings);
        // Puts the file back so that the next round lacks exactly one file. Without options
        // fs::copy refuses an existing target, so this relies on the removal above.
        fs::copy(entry, copy.GetPath() / file);
    }
}

TEST(MissingFileTest, GameRunsWithoutFontsAndPictures)
{
    const CTemporaryFolder documents;
    // Only the front data folder is passed on, without the others that the rest of the tests here
    // use.
    const auto game =
        std::make_unique<TRunningGame>(TEngineSettings{documents.GetPath(), {GetDemoDataFolders().front()}});
    game->Play({"", "map demo", "devmap demo", "cl_showinfo 1; startcredits", "togglemenu", "console_showhide"});
    EXPECT_TRUE(game->engine.output.HasPrinted("font/hud"));
    // The missing font is reported, yet the level must still have started.
    EXPECT_STREQ(game->engine.variables.GetString("sv_map"), "demo");
}

// Starts a game over a temporary documents folder and makes its writes fail in different ways.
// Each test calls Start itself rather than SetUp doing so, which lets a test end the game and
// start another over the same folder.
class FailingWriteTest : public testing::Test
{
protected:
    // The new game is built before the assignment destroys the old one. To keep two from running
    // over the same folder at once, reset `game` first.
    void Start()
    {
        game = std::make_unique<TRunningGame>(TEngineSettings{m_Documents.GetPath(), GetDemoDataFolders()});
    }

    /// Calls `check` with a file of the user's that cannot be opened, and with one on a full disk.
    void WithUnwritable(const std::string& file, const std::function<void()>& check)
    {
        const fs::path path = game->engine.files.GetUserFolder() / file;
        // The two targets fail at different moments: "/" is a folder and cannot be opened for
        // writing, while "/dev/full" opens and then refuses the bytes.
        for (const char* target : {"/", "/dev/full"})
        {
            SCOPED_TRACE(file + " leads to " + target);
            // Removes the link and not what it leads to; a name that does not exist is no error.
            fs::remove(path);
            fs::create_symlink(target, path);
            // Cleared for each target, so that a report from the first cannot pass for one from
            // the second.
            game->engine.ClearHistory();
            check();
        }
        fs::remove(path);
    }

    /// Calls `check` while no file of the user's can take a byte more, as on a full disk: a write fails with "File
    /// too large". A save's drafts are made new, so a link at their names is taken away rather than written through.
    void WithFullDisk(const std::function<void()>& check)
    {
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write
        // returns an error that the game can report.
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = before;
        // Only the soft limit drops. The hard limit stays, so the process may raise the soft one
        // again afterwards.
        none.rlim_cur = 0;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
        game->engine.ClearHistory();
        check();
        // The limit goes back before the signal handler does; in the other order a write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signal);
    }

    /// Calls `check` with a folder at the name of the save's draft, which no save may take away.
    void WithFolderAt(const std::string& file, const std::function<void()>& check)
    {
        const fs::path path = game->engine.files.GetUserFolder() / file;
        // The inner folder keeps the outer one from being empty, so neither a plain remove nor a
        // rename over it can succeed.
        fs::create_directories(path / "inside");
        game->engine.ClearHistory();
        check();
        fs::remove_all(path);
    }

    bool Printed(std::string_view text) const { return game->engine.output.HasPrinted(text); }

private:
    // Declared before `game` and so destroyed after it: the folder outlives the game that writes
    // there.
    CTemporaryFolder m_Documents;

protected:
    std::unique_ptr<TRunningGame> game;
};

TEST_F(FailingWriteTest, FailedSaveIsReportedAndSparesTheOldOne)
{
    Start();
    // The good save holds a health of 70. The second "hurt 30" lowers it further, so a later save
    // that got through would show in the loaded value.
    game->Play({"devmap arena", "hurt 30", "save quick", "hurt 30"});
    for (const char* extension : {"sls", "scl", "ssv"})
    {
        SCOPED_TRACE(extension);
        const std::string file = std::string("quick.") + extension;
        // A save consists of three files, each with its own draft named with ".new". Blocking one
        // at a time shows that a failure at any of them spares the whole save.
        WithFolderAt("saves/" + file + ".new", [&] {
            game->Play({"save quick"});
            EXPECT_TRUE(Printed("Can't save game 'quick': can't write 'saves/" + file + "': a folder has the name '" +
                                file + ".new'"));
            EXPECT_FALSE(Printed("Saved"));
        });
    }
    // The world's draft is the first written.
    WithFullDisk([&] {
        game->Play({"save quick"});
        EXPECT_TRUE(Printed("Can't save game 'quick': can't write 'saves/quick.sls': File too large"));
        EXPECT_FALSE(Printed("Saved"));
    });

    game->Play({"load quick"});
    EXPECT_TRUE(Printed("Loaded game 'quick'"));
    // 70 is the health at the first save, so none of the failed saves replaced any part that holds
    // it.
    EXPECT_EQ(game->engine.variables.GetInt("player_health"), 70);
}

TEST_F(FailingWriteTest, OnlyAWrittenGameIsSaidToBeSaved)
{
    Start();
    const CTextReader hudText("font/hud_text");
    // Whether the HUD shows the text in one of the next ten frames.
    const auto shows = [&](std::string_view text) {
        // Each call moves the game on by up to ten frames and stops at the first that shows the
        // text.
        for (int frame = 0; frame < 10; ++frame)
        {
            game->Run(1);
            const TDrawnTexts runs = hudText.Read(game->engine.frame);
            if (std::ranges::any_of(runs, [&](const TDrawnText& run) { return run.text.find(text) != run.text.npos; }))
                return true;
        }
        return false;
    };

    game->Play({"devmap arena", "save quick"});
    EXPECT_TRUE(shows("Game saved"));
    // The help line lasts 4 seconds.
    game->Run(60);
    // The old line must be gone first, or the failed saves below would seem to have shown it.
    ASSERT_FALSE(shows("Game saved"));

    WithFolderAt("saves/quick.ssv.new", [&] {
        game->engine.commands.Run("save quick");
        EXPECT_FALSE(shows("Game saved"));
        EXPECT_TRUE(Printed("Can't save game 'quick'"));
    });
    WithFullDisk([&] {
        game->engine.commands.Run("save quick");
        EXPECT_FALSE(shows("Game saved"));
        EXPECT_TRUE(Printed("Can't save game 'quick'"));
    });
    // After the failures a normal save must work and be announced again.
    game->Play({"save quick"});
    EXPECT_TRUE(shows("Game saved"));
}

TEST_F(FailingWriteTest, FailedConfigurationIsReported)
{
    Start();
    game->Play({"", "changemode team"});
    WithUnwritable("game_config.cfg", [&] {
        // With "/dev/full" the open succeeds, so the report has to come from the failed write or
        // close.
        game->client->GetEntities().SaveGameConfig("game_config.cfg");
        EXPECT_TRUE(Printed("Can't save game config file 'game_config.cfg'"));
    });
}

TEST_F(FailingWriteTest, ConsoleWorksWithoutItsLog)
{
    Start();
    WithUnwritable("ardex.log", [&] {
        // The old game ends before the new one starts, so the new one meets the unwritable log at
        // its very start. WithUnwritable uses `game` again after this, so a running game must be
        // left behind.
        game.reset();
        Start();
        game->Play({"console_showhide"});
        // Counted with the console open: the echoed line must add sprites to the frame, which
        // shows that text still reaches the screen.
        const size_t letters = game->engine.frame.sprites.size();
        game->Play({"echo still_here"});
        EXPECT_GT(game->engine.frame.sprites.size(), letters);
    });
}

TEST_F(FailingWriteTest, ASaveThatCannotBeMadeSaysTheSystemsReason)
{
    Start();
    // 300 letters exceed the 255 bytes that common Linux file systems allow for a name.
    game->Play({"devmap arena", "save " + std::string(300, 'n')});
    EXPECT_TRUE(Printed(std::make_error_code(std::errc::filename_too_long).message()))
        << testing::PrintToString(game->engine.output.m_Lines);
    EXPECT_FALSE(Printed("File exists"));

    // The saves' folder is gone, and the user's folder cannot be written.
    const fs::path user = game->engine.files.GetUserFolder();
    fs::remove_all(user / "saves");
    // Without write permission on the user's folder, the removed "saves" folder cannot be made
    // again.
    fs::permissions(user, fs::perms::owner_write, fs::perm_options::remove);
    {
        // Permission bits do not hold back a privileged process, hence the guard around this save
        // alone.
        const CWithoutOverride asAUser;
        game->engine.ClearHistory();
        game->Play({"save s1"});
    }
    // Given back before the checks, so that the later save and the removal of the temporary folder
    // can work.
    fs::permissions(user, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(Printed(std::make_error_code(std::errc::permission_denied).message()))
        << testing::PrintToString(game->engine.output.m_Lines);
    // The missing folder is only the consequence; the reason to print is why it could not be made.
    EXPECT_FALSE(Printed(std::make_error_code(std::errc::no_such_file_or_directory).message()));
    EXPECT_FALSE(Printed("Saved"));

    // Once the folder can be written, it is made again.
    game->Play({"save s1"});
    EXPECT_TRUE(Printed("Saved game 's1'"));
}

#if defined(__linux__)
namespace
{

/// The most memory that the process has held at once, in bytes.
uint64_t PeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. The peak never falls, so a difference of two readings shows
    // only growth beyond the highest use so far.
    return static_cast<uint64_t>(usage.ru_maxrss) * 1024;
}

} // namespace

TEST(NotAFileTest, ALevelStartsWhateverStandsInPlaceOfItsFiles)
{
    // Reading the 1 GiB file whole would take at least that much.
    constexpr uint64_t MostMemoryTaken = 256 << 20;
    const CTemporaryFolder documents;
    const TEngineSettings settings{documents.GetPath(), GetDemoDataFolders()};
    // This lies in the user's folder, which hides the data folders, so the stranger is found
    // before the real file.
    const fs::path folder = documents.GetPath() / "MF2/areas/demo";

    // Each would trap a careless reader differently: opening a pipe waits for a writer,
    // "/dev/zero" never ends, and the large file fills memory. Resizing makes the 1 GiB without
    // writing its bytes.
    const std::pair<const char*, std::function<void(const fs::path&)>> strangers[] = {
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"1 GiB", [](const fs::path& path) {
             std::ofstream(path).close();
             fs::resize_file(path, uint64_t{1} << 30);
         }}};
    for (const char* file : {"entityes", "rooms_info", "doors_info"})
        for (const auto& [what, make] : strangers)
        {
            SCOPED_TRACE(std::string(file) + " is " + what);
            const auto game = std::make_unique<TRunningGame>(settings);
            fs::create_directories(folder);
            fs::remove(folder / file);
            make(folder / file);
            // Read after the game has been built, so its start-up memory does not count against
            // the level.
            const uint64_t before = PeakMemory();
            game->Play({"devmap demo", ""});
            EXPECT_LT(PeakMemory(), before + MostMemoryTaken);
            EXPECT_STREQ(game->engine.variables.GetString("sv_map"), "demo");
            // The door sounds are read by the level editor only.
            if (std::string_view(file) != "doors_info")
                EXPECT_TRUE(game->engine.output.HasPrinted(std::string("\"areas/demo/") + file + "\""))
                    << testing::PrintToString(game->engine.output.m_Lines);
            EXPECT_EQ(game->engine.files.GetOpenCount(), 0u);
            fs::remove(folder / file);
        }
}
#endif
