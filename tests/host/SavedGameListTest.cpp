/*
 * Checks how saved games are matched to their maps by their headers, and how often a header that
 * can't be read is reported. One list is kept through each test, because it remembers what it has
 * told: the same file is told once, and again after it changes or has been readable in between.
 * Each report is taken from the output before the next lookup, so the counts belong to that lookup
 * alone.
 */
#include "host/world/SavedGameList.h"
#include "host/world/Level.h"
#include "host/world/SavedGame.h"
#include "shared/engine/ClientAPI.h"
#include "tests/support/EngineTest.h"

#include <algorithm>

using namespace host;

using SavedGameListTest = EngineTest;

TEST_F(SavedGameListTest, AHeaderThatCannotBeListedIsToldOnceAsItStandsAndKept)
{
    // An `Archive` that does nothing is enough here: the lookups need only the header.
    const CExportedAPI_Client client{.Archive = [](CMedia&) {}};
    TWorldState world = TWorldState::Begin(LoadLevel(engine.files, "demo").value(), 7);
    ASSERT_EQ(WriteSavedGame("sound", "demo", world, engine.render, client), std::nullopt);
    WriteFile("saves/g1.ssv", "x");

    CSavedGameList list;
    for (int opening = 0; opening < 2; ++opening)
    {
        SCOPED_TRACE(opening);
        EXPECT_EQ(list.FindMap("sound"), "demo");
        EXPECT_EQ(list.FindMap("g1"), std::nullopt);
        EXPECT_EQ(TakeProblems("Can't list saved game 'g1': can't read 'saves/g1.ssv'"), opening == 0 ? 1 : 0);
    }
    // A header that can't be read is left as it is, neither mended nor removed.
    EXPECT_EQ(ReadFile("saves/g1.ssv"), "x");

    // Changed, the file is told again; and so is another that takes its place with its bytes, written anew.
    WriteFile("saves/g1.ssv", "y");
    EXPECT_EQ(list.FindMap("g1"), std::nullopt);
    EXPECT_EQ(TakeProblems("Can't list saved game 'g1'"), 1);
    const std::filesystem::path file = engine.files.GetUserFolder() / "saves/g1.ssv";
    // The bytes and the size stay; only the time differs, and it goes back. So any other time
    // counts as a change, not just a later one.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    EXPECT_EQ(list.FindMap("g1"), std::nullopt);
    EXPECT_EQ(TakeProblems("Can't list saved game 'g1'"), 1);
    EXPECT_EQ(list.FindMap("g1"), std::nullopt);
    EXPECT_EQ(TakeProblems("Can't list saved game 'g1'"), 0);

    // A header cut short, and one whose map is no name of a map, each told with its own reason.
    const std::string header = ReadFile("saves/sound.ssv");
    WriteFile("saves/cut.ssv", header.substr(0, header.size() - 1));
    EXPECT_EQ(list.FindMap("cut"), std::nullopt);
    ExpectProblem("Can't list saved game 'cut': can't read 'saves/cut.ssv'");
    // Writing accepts this map name; it is the reading that refuses it.
    ASSERT_EQ(WriteSavedGame("far", "../demo", world, engine.render, client), std::nullopt);
    EXPECT_EQ(list.FindMap("far"), std::nullopt);
    ExpectProblem("Can't list saved game 'far': can't read 'saves/far.ssv': '../demo' is no name of a map");

    // A game that is listed again is told again once it no longer can be.
    WriteFile("saves/g1.ssv", header);
    // The map comes from the bytes of the header, here those of `sound`, not from the name of the
    // file.
    EXPECT_EQ(list.FindMap("g1"), "demo");
    WriteFile("saves/g1.ssv", "x");
    EXPECT_EQ(list.FindMap("g1"), std::nullopt);
    EXPECT_EQ(TakeProblems("Can't list saved game 'g1'"), 1);
}

TEST_F(SavedGameListTest, AHeaderThatCannotBeListedIsReadOnceForTheListAndItsReason)
{
    WriteFile("saves/g1.ssv", "x");
    const auto archivingFails = [&] {
        return std::ranges::count_if(engine.output.m_Lines,
                                     [](const std::string& line) { return line.find("Archiving fails") != line.npos; });
    };
    EXPECT_EQ(ReadSavedMap("g1"), std::nullopt);
    const auto oneRead = archivingFails();
    // Without at least one such line the comparison at the end would hold for no reading at all.
    ASSERT_GT(oneRead, 0);

    engine.output.ClearHistory();
    CSavedGameList list;
    EXPECT_EQ(list.FindMap("g1"), std::nullopt);
    ExpectProblem("Can't list saved game 'g1': can't read 'saves/g1.ssv'");
    // A second reading, made just to find the reason, would add its own lines and exceed the count
    // of one.
    EXPECT_EQ(archivingFails(), oneRead);
}
