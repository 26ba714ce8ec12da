// The files of a saved game replaced together: whatever step fails or is cut short, the folder holds one whole game,
// the one saved before or the new one, and no drafts once the program has started again.

#include "host/world/SavedGameFiles.h"
#include "tests/support/EngineTest.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;
using host::CSavedGameFiles;
using host::TFileTie;
using host::TieOf;

namespace
{

// The order counts: files are moved aside and put in place in it, so the header, `ssv`, is the
// last draft to take its name. The step numbers in the tests below rest on that.
const std::vector<std::string> Extensions = {"sls", "scl", "ssv"};

/// Thrown in the place of a step, as when the program is killed before it.
struct TCut
{
};

// Follows links, and gives no bytes for a file that can't be opened, so a missing file and an
// empty one read alike.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary: it is closed at the end of the statement, so the bytes can be read
// back on the next line. It follows a link as well, so tests that put a link at a name remove the
// file there first.
void Write(const fs::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class SavedGameFilesTest : public testing::Test
{
protected:
    fs::path Folder() const { return m_Folder.GetPath(); }

    /// The stand-in for the header's tie: a draft holds "new" and its extension.
    CSavedGameFiles Files(CSavedGameFiles::TSteps steps = CSavedGameFiles::DiskSteps(),
                          const std::vector<std::string>& extensions = Extensions) const
    {
        // By this tie `x.sls.new` holding "new sls" belongs to the new game, while "half", "old
        // sls" or a file that isn't there does not. The lambda keeps `this`, so the result must
        // not outlive the fixture.
        return CSavedGameFiles(
            Folder(), extensions,
            [this](const std::string& name, const std::string& extension) {
                return Read(Folder() / (name + '.' + extension)) == "new " + extension;
            },
            std::move(steps));
    }

    // With an `ending` of ".new" it writes the drafts of a save: `x.sls.new` holds "new sls".
    // Without one it writes the game itself.
    void WriteGame(std::string_view age, std::string_view ending = "") const
    {
        for (const std::string& extension : Extensions)
            Write(Folder() / ("x." + extension + std::string(ending)), std::string(age) + ' ' + extension);
    }

    /// Every file of the folder with its bytes.
    std::map<std::string, std::string> Contents() const
    {
        // Looks only at the top of the folder and through links: a link shows the bytes of the
        // file it leads to, and a link to nothing shows none. Tests that must tell a link from a
        // file ask `is_symlink` too.
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            files[entry.path().filename().string()] = entry.is_directory() ? "(folder)" : Read(entry.path());
        return files;
    }

    // What `Contents` must equal when the folder holds one whole game; a draft or a file moved
    // aside that was left over makes the two differ.
    static std::map<std::string, std::string> Game(std::string_view age)
    {
        std::map<std::string, std::string> files;
        for (const std::string& extension : Extensions)
            files["x." + extension] = std::string(age) + ' ' + extension;
        return files;
    }

    /// Steps of which the one numbered `at`, counted from 0, fails, or is cut short with all that would follow it.
    static CSavedGameFiles::TSteps Steps(int& count, int at, bool cut)
    {
        // Both steps share one count, so renames and removals are numbered together in the order
        // they come. The caller's `count` is held by reference and must outlive the steps. With
        // `at` equal to the number of steps nothing fails, which gives the run without a cut.
        const CSavedGameFiles::TSteps disk = CSavedGameFiles::DiskSteps();
        const auto fails = [&count, at, cut]() -> bool {
            // The step numbered `at` is not done on the disk. Later ones have other numbers and
            // work again, so what undoes a failed save can succeed.
            if (count++ != at)
                return false;
            // The exception leaves `PutInPlace` from the middle, so the folder stays as the steps
            // before it left it. A reported failure would instead let it put the old game back.
            if (cut)
                throw TCut{};
            return true;
        };
        return {
            [=](const fs::path& from, const fs::path& to) -> std::optional<std::string> {
                return fails() ? std::optional<std::string>("refused") : disk.rename(from, to);
            },
            [=](const fs::path& path) -> std::optional<std::string> {
                return fails() ? std::optional<std::string>("refused") : disk.remove(path);
            },
        };
    }

private:
    CTemporaryFolder m_Folder;
};

} // namespace

TEST(FileTie, IsTheLengthAndTheCrc32OfTheBytesUpToTheMostAsked)
{
    const CTemporaryFolder folder;
    const fs::path file = folder.GetPath() / "digits";
    Write(file, "123456789");
    // The check value well known for this CRC-32 over these nine digits, so the expectation
    // doesn't depend on the code under test.
    EXPECT_EQ(TieOf(file), (TFileTie{9, 0xCBF43926}));
    // The length is that of the bytes counted, "1234", not of the file. A most beyond the end, as
    // 100 below, is no error and gives the tie of the whole file.
    EXPECT_EQ(TieOf(file, 4), (TFileTie{4, 0x9BE3E0A3}));
    EXPECT_EQ(TieOf(file, 100), (TFileTie{9, 0xCBF43926}));
    Write(file, "");
    // An empty file has a tie of its own, which must stay distinct from the `nullopt` of a file
    // that can't be read.
    EXPECT_EQ(TieOf(file), (TFileTie{0, 0}));
    EXPECT_EQ(TieOf(folder.GetPath() / "none"), std::nullopt);
    EXPECT_EQ(TieOf(folder.GetPath()), std::nullopt) << "a folder";
}

TEST_F(SavedGameFilesTest, ASaveReplacesEveryFileAndLeavesNothingBeside)
{
    WriteGame("old");
    WriteGame("new", ".new");
    EXPECT_EQ(Files().PutInPlace("x"), std::nullopt);
    EXPECT_EQ(Contents(), Game("new"));
}

TEST_F(SavedGameFilesTest, AStepThatFailsLeavesTheGameSavedBeforeAsItWasAndNamesItsFile)
{
    // Three files moved aside and three drafts put in place: every step can fail.
    const char* const failedFiles[] = {"x.sls", "x.scl", "x.ssv", "x.sls", "x.scl", "x.ssv"};
    // Steps 0 to 2 move the old files aside, 3 to 5 put the drafts in place. With `last` 4, all
    // three old files are aside and the new `x.sls` is in place when `x.scl` is refused: the new
    // file must go and three old ones come back.
    for (int last = 0; last < 6; ++last)
    {
        SCOPED_TRACE(last);
        // This removes the folder itself too, so it is made again before each turn.
        fs::remove_all(Folder());
        fs::create_directory(Folder());
        WriteGame("old");
        WriteGame("new", ".new");
        int count = 0;
        const std::optional<host::TSaveFailure> failure = Files(Steps(count, last, false)).PutInPlace("x");
        ASSERT_NE(failure, std::nullopt);
        // The failure names the file as the game has it, `x.sls`, also when it was the draft or
        // the file moved aside that could not be renamed.
        EXPECT_EQ(failure->file, failedFiles[last]);
        EXPECT_EQ(failure->reason, "refused");
        EXPECT_EQ(Contents(), Game("old"));
    }
}

TEST_F(SavedGameFilesTest, AFolderInAFilesPlaceIsNamedAndNothingIsReplaced)
{
    WriteGame("old");
    fs::remove(Folder() / "x.scl");
    // A folder with something in it can't be taken away by a plain remove, so the test would show
    // an attempt to clear the name by force.
    fs::create_directories(Folder() / "x.scl" / "inside");
    WriteGame("new", ".new");
    const std::optional<host::TSaveFailure> failure = Files().PutInPlace("x");
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(failure->file, "x.scl");
    EXPECT_EQ(failure->reason, "a folder has its name");
    // The drafts are gone as well: a refused save cleans up after itself though it has replaced
    // nothing.
    EXPECT_EQ(Contents(),
              (std::map<std::string, std::string>{{"x.sls", "old sls"}, {"x.scl", "(folder)"}, {"x.ssv", "old ssv"}}));
}

TEST_F(SavedGameFilesTest, ALinkInAFilesPlaceIsNamedAndNothingMovesNorWhatItLeadsTo)
{
    WriteGame("old");
    fs::create_directory(Folder() / "elsewhere");
    Write(Folder() / "elsewhere" / "kept", "kept");
    fs::remove(Folder() / "x.sls");
    fs::create_symlink(Folder() / "elsewhere" / "kept", Folder() / "x.sls");
    WriteGame("new", ".new");
    const std::optional<host::TSaveFailure> failure = Files().PutInPlace("x");
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(failure->file, "x.sls");
    EXPECT_EQ(failure->reason, "a link has its name");
    // Asked apart from `Contents`, which would show "kept" for a plain file in the link's place
    // just the same.
    EXPECT_TRUE(fs::is_symlink(Folder() / "x.sls"));
    EXPECT_EQ(Read(Folder() / "elsewhere" / "kept"), "kept");
    EXPECT_EQ(Contents(),
              (std::map<std::string, std::string>{
                  {"elsewhere", "(folder)"}, {"x.sls", "kept"}, {"x.scl", "old scl"}, {"x.ssv", "old ssv"}}));
}

TEST_F(SavedGameFilesTest, ASaveCutShortAtAnyStepIsOneWholeGameAtTheNextStart)
{
    for (const bool hadGame : {true, false})
    {
        // Moving aside, putting in place and removing what was moved aside take three steps each.
        const int steps = hadGame ? 9 : 3;
        // The last turn, with `last` equal to `steps`, is cut nowhere, and so the next start has
        // nothing to tell.
        for (int last = 0; last <= steps; ++last)
        {
            SCOPED_TRACE(std::to_string(last) + (hadGame ? " over a game" : " a first save"));
            fs::remove_all(Folder());
            fs::create_directory(Folder());
            if (hadGame)
                WriteGame("old");
            WriteGame("new", ".new");
            int count = 0;
            try
            {
                (void)Files(Steps(count, last, true)).PutInPlace("x");
            }
            catch (const TCut&)
            {
            }

            // A new object with the disk's own steps plays the program started again: it knows
            // nothing of the cut save but what lies in the folder.
            const std::vector<std::string> told = Files().FinishCutSaves();
            // One line for each game whose save was cut, however many files it left.
            EXPECT_EQ(told.size(), last < steps ? 1u : 0u) << testing::PrintToString(told);
            // The game is the new one once its header is in place: the last of the drafts.
            const int headerPlaced = hadGame ? 6 : 3;
            // Over a game, a cut at 5 leaves only the header's draft to be placed and still gives
            // the old game; a cut at 6 gives the new one, with three old files left to remove. At
            // 0 all drafts are whole, yet they are dropped rather than put in place.
            const auto expected = last >= headerPlaced ? Game("new")
                                  : hadGame            ? Game("old")
                                                       : std::map<std::string, std::string>{};
            EXPECT_EQ(Contents(), expected);
        }
    }
}

TEST_F(SavedGameFilesTest, DraftsOfASaveCutShortWhileWritingThemAreRemoved)
{
    WriteGame("old");
    Write(Folder() / "x.sls.new", "new sls");
    Write(Folder() / "x.scl.new", "half");
    Write(Folder() / "y.ssv.new", "another game's");
    // Two games, two lines: `x` has two drafts but is told once, and `y`, which has no saved game,
    // is told for its single draft.
    EXPECT_EQ(Files().FinishCutSaves().size(), 2u);
    EXPECT_EQ(Contents(), Game("old"));
}

TEST_F(SavedGameFilesTest, ADraftIsMadeNewOverALinkOrALeftDraftAndNeverInAFolder)
{
    const fs::path outside = Folder() / "outside";
    Write(outside, "kept");
    // Opening this name for writing would write through the link into `outside`. The draft must
    // take the link's place instead.
    fs::create_symlink(outside, Folder() / "x.sls.new");
    Write(Folder() / "x.scl.new", "left by a save cut short");
    fs::create_directories(Folder() / "x.ssv.new" / "inside");

    const CSavedGameFiles files = Files();
    platform::CFile world;
    platform::CFile client;
    platform::CFile header;
    EXPECT_EQ(files.MakeDraft("x", "sls", world), std::nullopt);
    EXPECT_EQ(files.MakeDraft("x", "scl", client), std::nullopt);
    const std::optional<host::TSaveFailure> folder = files.MakeDraft("x", "ssv", header);
    ASSERT_NE(folder, std::nullopt);
    EXPECT_EQ(folder->file, "x.ssv");
    // The file named is the one the player's game would have, and the reason names the draft whose
    // place is taken.
    EXPECT_EQ(folder->reason, "a folder has the name 'x.ssv.new'");
    EXPECT_FALSE(header.IsOpen());
    // `symlink_status` doesn't follow links, so this holds only if the link itself has given way
    // to a file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Folder() / "x.sls.new")));

    // Each is written through the file that was made: a link put at its name since leads nowhere it writes.
    fs::remove(Folder() / "x.scl.new");
    fs::create_symlink(outside, Folder() / "x.scl.new");
    // The draft is written by its open file and not by its name. So the bytes for `x.scl.new`,
    // whose name now is a link, reach neither `outside` nor the link.
    EXPECT_TRUE(world.Write("new sls", 7) && world.Close());
    EXPECT_TRUE(client.Write("new scl", 7) && client.Close());
    EXPECT_EQ(Read(outside), "kept");
    EXPECT_EQ(Read(Folder() / "x.sls.new"), "new sls");
    EXPECT_TRUE(fs::is_symlink(Folder() / "x.scl.new"));
}

TEST_F(SavedGameFilesTest, ALinkToAFolderOrToNothingAtADraftsNameIsTakenAwayAndNotFollowed)
{
    fs::create_directories(Folder() / "elsewhere" / "inside");
    // Taking this away must remove the link alone: what lies in `elsewhere` has to stay.
    fs::create_directory_symlink(Folder() / "elsewhere", Folder() / "x.sls.new");
    // `exists` follows links and says no for this one, so it can't be used to find whether the
    // name is free. Opening the name to write could make `nothing` where the link leads.
    fs::create_symlink(Folder() / "nothing", Folder() / "x.scl.new");
    const CSavedGameFiles files = Files();
    platform::CFile world;
    platform::CFile client;
    EXPECT_EQ(files.MakeDraft("x", "sls", world), std::nullopt);
    EXPECT_EQ(files.MakeDraft("x", "scl", client), std::nullopt);
    EXPECT_TRUE(world.IsRegularFile() && client.IsRegularFile());
    EXPECT_TRUE(fs::is_directory(Folder() / "elsewhere" / "inside"));
    EXPECT_FALSE(fs::exists(Folder() / "nothing")) << "not made where the link led";
    EXPECT_EQ(Contents(),
              (std::map<std::string, std::string>{{"elsewhere", "(folder)"}, {"x.sls.new", ""}, {"x.scl.new", ""}}));
}

TEST_F(SavedGameFilesTest, AStartFindsALinkToNothingAtADraftsName)
{
    WriteGame("old");
    fs::create_symlink(Folder() / "nothing", Folder() / "x.ssv.new");
    // The whole list is compared: the link is told as a link, with no second line about a cut
    // save.
    EXPECT_EQ(Files().FinishCutSaves(),
              (std::vector<std::string>{"'x.ssv.new' is a link, which no save leaves: it is taken away"}));
    EXPECT_EQ(Contents(), Game("old"));
}

TEST_F(SavedGameFilesTest, AFolderAtTheNameOfWhatIsMovedAsideIsNamedBeforeAnythingMoves)
{
    WriteGame("old");
    WriteGame("new", ".new");
    // `x.sls.old` is the name the old `x.sls` would be moved to. The folder has to be found before
    // the first rename, or files would need to be put back.
    fs::create_directories(Folder() / "x.sls.old" / "inside");
    const std::optional<host::TSaveFailure> failure = Files().PutInPlace("x");
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(failure->file, "x.sls");
    EXPECT_EQ(failure->reason, "a folder has the name 'x.sls.old'");
    std::map<std::string, std::string> expected = Game("old");
    expected["x.sls.old"] = "(folder)";
    EXPECT_EQ(Contents(), expected) << "the game saved before whole, and no drafts";
}

TEST_F(SavedGameFilesTest, AStartTellsOfNoCutSaveForAFolderOrALinkAtADraftsName)
{
    WriteGame("old");
    fs::create_directories(Folder() / "x.ssv.new" / "inside");
    fs::create_directories(Folder() / "x.sls.old");
    Write(Folder() / "outside", "kept");
    fs::create_symlink(Folder() / "outside", Folder() / "x.scl.new");

    // The lines are expected in order of file name, while a `directory_iterator` promises no
    // order. Links go and folders stay, and what the link led to is untouched.
    EXPECT_EQ(Files().FinishCutSaves(),
              (std::vector<std::string>{"'x.scl.new' is a link, which no save leaves: it is taken away",
                                        "'x.sls.old' is a folder, which no save leaves: it stays as it is",
                                        "'x.ssv.new' is a folder, which no save leaves: it stays as it is"}));
    std::map<std::string, std::string> expected = Game("old");
    expected["outside"] = "kept";
    expected["x.ssv.new"] = "(folder)";
    expected["x.sls.old"] = "(folder)";
    EXPECT_EQ(Contents(), expected);
}

TEST_F(SavedGameFilesTest, AFileThatTheNewGameLacksGoesWithTheGameSavedBeforeAtAnyStep)
{
    // The game saved before has a picture, the new one none.
    const std::vector<std::string> extensions = {"sls", "scl", "tga", "ssv"};
    // `picture` says whether the game has its `tga`; the other three files are there in any case.
    const auto game = [&](std::string_view age, bool picture) {
        std::map<std::string, std::string> files;
        for (const std::string& extension : extensions)
        {
            if (picture || extension != "tga")
                files["x." + extension] = std::string(age) + ' ' + extension;
        }
        return files;
    };
    // Four files moved aside, three drafts put in place, four removed.
    constexpr int Steps = 11;
    // Four moved aside and three put in place. A cut at 6 brings the old game back with its
    // picture; from 7 on the start has to finish removing the old files, `x.tga.old` among them.
    constexpr int HeaderPlaced = 7;
    for (int last = 0; last <= Steps; ++last)
    {
        SCOPED_TRACE(last);
        fs::remove_all(Folder());
        fs::create_directory(Folder());
        for (const auto& [file, bytes] : game("old", true))
            Write(Folder() / file, bytes);
        for (const auto& [file, bytes] : game("new", false))
            Write(Folder() / (file + ".new"), bytes);
        int count = 0;
        // `this->` is needed, since the local constant `Steps` hides the fixture's function.
        CSavedGameFiles cut = Files(this->Steps(count, last, true), extensions);
        // Both objects have to be told, the one that saves and the one that cleans up at the next
        // start. Without it a missing draft refuses the save, as the end of this test shows for
        // `scl`.
        cut.MayLack("tga");
        try
        {
            // The comparison is reached only in the turn without a cut; in the others the
            // exception passes it by.
            EXPECT_EQ(cut.PutInPlace("x"), std::nullopt);
        }
        catch (const TCut&)
        {
        }
        CSavedGameFiles files = Files(CSavedGameFiles::DiskSteps(), extensions);
        files.MayLack("tga");
        EXPECT_EQ(files.FinishCutSaves().size(), last < Steps ? 1u : 0u);
        EXPECT_EQ(Contents(), last >= HeaderPlaced ? game("new", false) : game("old", true));
    }

    // Without a draft of a file that the game must have, nothing moves.
    fs::remove_all(Folder());
    fs::create_directory(Folder());
    WriteGame("old");
    Write(Folder() / "x.sls.new", "new sls");
    Write(Folder() / "x.ssv.new", "new ssv");
    // The two drafts that are there don't make a game. They are removed, and the old files keep
    // their names.
    const std::optional<host::TSaveFailure> failure = Files().PutInPlace("x");
    ASSERT_NE(failure, std::nullopt);
    EXPECT_EQ(failure->file, "x.scl");
    EXPECT_EQ(failure->reason, "its draft is missing");
    EXPECT_EQ(Contents(), Game("old"));
}
