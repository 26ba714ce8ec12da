/*
 * Checks how door sounds are turned into text and back, first on plain strings and then on files.
 * The text is the word door_sounds followed by triples in quotes: the door's name, its opening
 * sound and its closing sound. The reader hands each triple to a callback as it goes, so good
 * triples before an error still arrive. The later tests lock files or make writing fail, and check
 * that the old file outlives a failed write.
 */
#include "cl/Tulle/GameEditor/LevelEditor/DoorsFile.h"
#include "cl/game/rooms/RoomsFile.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/EditorFilesTest.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/WithoutOverride.h"

#include <filesystem>

namespace
{

/// Reads the text, and lists what each triple says.
std::vector<std::string> Triples(std::string_view text, EDoorsFileResult expected = EDoorsFileResult::Ok)
{
    // Joins each triple with bars, so a door without sounds reads "a:||". The list is returned
    // after a failed read too, which lets a test see what arrived before the error.
    std::vector<std::string> seen;
    const EDoorsFileResult result = ReadDoorsText(text, "doors_info", [&](const TDoorSndInfo& triple, int) {
        seen.push_back(std::string(triple.door.View()) + "|" + std::string(triple.open_sound.View()) + "|" +
                       std::string(triple.close_sound.View()));
    });
    EXPECT_EQ(result, expected) << text;
    return seen;
}

} // namespace

TEST(DoorsFile, SplitsANameAtItsFirstColon)
{
    // Only the first colon divides, so "a:b:c" gives "a" and "b:c". A name without a colon is all
    // door, and its room is empty.
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"door_a:hall", {"door_a", "hall"}},
        {"door_a:", {"door_a", ""}},
        {"door_a", {"door_a", ""}},
        {"a:b:c", {"a", "b:c"}},
        {":hall", {"", "hall"}},
    };
    for (const auto& [full, parts] : cases)
    {
        // Both start with a text of their own, so a part that should be empty but was never
        // written would show as "old".
        TShortText door = "old";
        TShortText room = "old";
        SplitDoorName(full, door, room);
        EXPECT_EQ(door.View(), parts.first) << full;
        EXPECT_EQ(room.View(), parts.second) << full;
    }
}

TEST(DoorsFile, SoundNamesStartAtTheirWavesFolder)
{
    // The name is kept from the first waves folder on, even when a second one follows, and
    // backslashes become slashes. A path without such a folder gets "waves/" in front of all of
    // it, and an empty path stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\game\\waves\\doors\\creak.xsa", "waves/doors/creak.xsa"},
        {"/data/waves/a/waves/b.xsa", "waves/a/waves/b.xsa"},
        {"C:\\sounds\\creak.xsa", "waves/C:/sounds/creak.xsa"},
        {"", ""},
    };
    for (const auto& [chosen, stored] : cases)
        EXPECT_EQ(WavePath(chosen).View(), stored) << chosen;
    EXPECT_EQ(WavePath(std::string(300, 'x').c_str()).View().size(), 127u) << "cut to the entry's text";
}

TEST(DoorsFile, WritesOnlyDoorsWithASoundInCrLfLines)
{
    // The second door has no sound and is left out. A door with one sound still gets empty quotes
    // for the other, because the reader counts three texts to a door.
    const TDoorSndInfo doors[] = {
        {.door = "door_a:hall", .open_sound = "waves/doors/creak.xsa"},
        {.door = "door_b:"},
        {.door = "gate:yard", .close_sound = "waves/doors/slam.xsa"},
    };
    EXPECT_EQ(DoorsText(doors), "door_sounds\r\n\r\n"
                                "\"door_a:hall\"\r\n\"waves/doors/creak.xsa\"\r\n\"\"\r\n\r\n"
                                "\"gate:yard\"\r\n\"\"\r\n\"waves/doors/slam.xsa\"\r\n\r\n");
    // Without doors the heading alone is written, which the reader takes as a good file with no
    // triples.
    EXPECT_EQ(DoorsText({}), "door_sounds\r\n\r\n");
}

TEST(DoorsFile, ReadsAnyWhiteSpaceAndCutsLongTexts)
{
    const std::string longName(200, 'n');
    EXPECT_EQ(Triples("door_sounds\n\n\"a:hall\"\n\"o\"\n\"c\"\n\n"), std::vector<std::string>{"a:hall|o|c"});
    // The reader accepts a door with two empty sounds, although the writer would not have written
    // it.
    EXPECT_EQ(Triples("door_sounds\r\n\r\n\"a:\"\r\n\"\"\r\n\"\"\r\n"), std::vector<std::string>{"a:||"});
    // Line ends carry no meaning between the texts: two triples may share a line. White space
    // inside the quotes belongs to the text, so "b: x" keeps its space.
    EXPECT_EQ(Triples("  door_sounds \"a\" \"o\"\t\"c\" \"b: x\" \"\" \"w\"  \n"),
              (std::vector<std::string>{"a|o|c", "b: x||w"}));
    // The 200 letters are cut to 127 and the reading goes on; a text that is too long is no error.
    EXPECT_EQ(Triples("door_sounds \"" + longName + "\" \"\" \"\""),
              std::vector<std::string>{longName.substr(0, 127) + "||"});
    EXPECT_EQ(Triples("door_sounds"), std::vector<std::string>{});
}

TEST_F(EditorFiles, ReadingStopsAtTheFirstBadTripleWithOneReport)
{
    // A triple cut short, a word where a quote belongs, and an unclosed quote: what came before holds.
    const char* bad[] = {
        "door_sounds \"a\" \"o\" \"c\" \"b\" \"o\"",
        "door_sounds \"a\" \"o\" \"c\" b \"o\" \"c\" \"d\" \"o\" \"c\"",
        "door_sounds \"a\" \"o\" \"c\" \"b\" \"o\" \"c",
    };
    for (const char* text : bad)
    {
        EXPECT_EQ(Triples(text, EDoorsFileResult::BadContent), std::vector<std::string>{"a|o|c"}) << text;
        // One report for each text. In the second one a complete triple "d" follows the bare word,
        // and it is not delivered: the reader does not look for a place to go on.
        EXPECT_EQ(TakeProblems("Expecting token"), 1) << text;
    }
    EXPECT_EQ(Triples("doors \"a\" \"o\" \"c\"", EDoorsFileResult::BadContent), std::vector<std::string>{});
    EXPECT_EQ(TakeProblems("Expecting token : door_sounds"), 1);
}

TEST_F(EditorFiles, ABadFileIsReportedInTheTokenizersWordsOnTheFilesOwnLine)
{
    // Lines are counted from 1, as an editor shows them.
    const std::pair<const char*, const char*> cases[] = {
        {"doors \"a\" \"o\" \"c\"",
         "CScript::ErrorAt : Expecting token : door_sounds : in line 1, filed script doors_info"},
        {"", "CScript::ErrorAt : Expecting token : door_sounds : in line 1, filed script doors_info"},
        {"\x01\xfe\x9c\n\x7f", "CScript::ErrorAt : Expecting token : door_sounds : in line 1, filed script doors_info"},
        {"door_sounds\r\n\r\n\"a\"\r\n\"o\"\r\n\"c\"\r\n\r\nbogus\r\n",
         "CScript::ErrorAt : Expecting token : \" : in line 7, filed script doors_info"},
        {"door_sounds\n\"a\"\n\"o", "CScript::ErrorAt : Expecting token : \" : in line 3, filed script doors_info"},
    };
    for (const auto& [text, report] : cases)
    {
        Triples(text, EDoorsFileResult::BadContent);
        EXPECT_EQ(TakeProblems(report), 1) << text;
    }
}

TEST_F(EditorFiles, ASecondBlockForADoorIsReportedWithItsLineAndANulEndsItsText)
{
    // Starts as true, so that the false expected below can only have been set by the reader.
    bool whole = true;
    std::vector<std::string> seen;
    // The NUL is added as a single character, because a string made from a literal would end at it
    // and lose the rest.
    const std::string text = std::string("door_sounds\n\n\"a:hall\"\n\"waves/first.xsa\"\n\"\"\n\n"
                                         "\"a:hall\"\n\"waves/sec") +
                             '\0' + "ond.xsa\"\n\"\"\n";
    // A repeated door is no failure: the result is Ok and both blocks reach the callback, each
    // with the line of its door's name, 3 and 7. That something was wrong shows in the last
    // argument and in the printed line.
    EXPECT_EQ(ReadDoorsText(
                  text, "doors_info",
                  [&](const TDoorSndInfo& triple, int line) {
                      seen.push_back(std::to_string(line) + " " + std::string(triple.open_sound.View()));
                  },
                  &whole),
              EDoorsFileResult::Ok);
    // The second sound stops at the NUL, so "ond.xsa" is dropped.
    EXPECT_EQ(seen, (std::vector<std::string>{"3 waves/first.xsa", "7 waves/sec"}));
    EXPECT_FALSE(whole);
    EXPECT_TRUE(Printed("File \"doors_info\", line 7: a second block for door a:hall"));
}

TEST_F(EditorFiles, TheFileLiesInTheMapFolderAndIsReadWhereItIsWritten)
{
    // The path has a backslash before the file's name, yet the file is found below with a slash
    // there. The message for a missing file also shows slashes only.
    const std::string path = DoorsFilePath("areas/doors");
    EXPECT_EQ(path, "areas/doors\\doors_info");

    const TDoorSndInfo doors[] = {{.door = "d:hall", .open_sound = "waves/o.xsa", .close_sound = "waves/c.xsa"}};
    ASSERT_EQ(WriteDoorsFile(path.c_str(), doors), EDoorsFileResult::Ok);
    EXPECT_EQ(ReadFile("areas/doors/doors_info"),
              "door_sounds\r\n\r\n\"d:hall\"\r\n\"waves/o.xsa\"\r\n\"waves/c.xsa\"\r\n\r\n");

    std::vector<std::string> read;
    EXPECT_EQ(
        ReadDoorsFile(path.c_str(), [&](const TDoorSndInfo& door, int) { read.emplace_back(door.open_sound.View()); }),
        EDoorsFileResult::Ok);
    EXPECT_EQ(read, std::vector<std::string>{"waves/o.xsa"});

    // The callback fails the test if it is called, so a missing file must give its result without
    // delivering a triple.
    EXPECT_EQ(ReadDoorsFile("areas/none\\doors_info", [](const TDoorSndInfo&, int) { FAIL(); }),
              EDoorsFileResult::Missing);
    EXPECT_TRUE(Printed("File \"areas/none/doors_info\" not found"));
}

TEST_F(EditorFiles, AReadOnlyFileOrAFolderThatCannotBeMadeIsNotCreatedAndLeftAsItWas)
{
    namespace fs = std::filesystem;
    const std::string asItWas = "door_sounds\r\n\r\n\"old:hall\"\r\n\"waves/o.xsa\"\r\n\"\"\r\n\r\n";
    const TDoorSndInfo doors[] = {{.door = "d:hall", .open_sound = "waves/new.xsa"}};
    const std::string path = DoorsFilePath("areas/doors");
    const fs::path areas = engine.files.GetUserFolder() / "areas";
    const fs::path folder = areas / "doors";
    // The first round has a file that may not be written. In the second the doors folder is gone
    // and its parent is locked, so the folder cannot be made again.
    for (const bool isFolderGone : {false, true})
    {
        SCOPED_TRACE(isFolderGone ? "no folder" : "read-only file");
        // Written anew in each round, and before the lock, as it needs the folder and the right to
        // write.
        WriteFile("areas/doors/doors_info", asItWas);
        const fs::path locked = isFolderGone ? areas : folder / "doors_info";
        if (isFolderGone)
            fs::remove_all(folder);
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        {
            // Missing write rights do not stop a superuser on POSIX systems. The write has to run
            // without that power, or it would succeed in spite of the lock.
            const CWithoutOverride asAUser;
            EXPECT_EQ(WriteDoorsFile(path.c_str(), doors), EDoorsFileResult::CannotCreate);
        }
        // The right is given back before the checks, so that the next round and the removal of the
        // folder are not held up by it.
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
        if (isFolderGone)
            EXPECT_FALSE(fs::exists(folder));
        else
        {
            EXPECT_EQ(ReadFile("areas/doors/doors_info"), asItWas);
            // The folder must hold exactly one entry, the old file itself.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no draft left";
        }
    }
}

TEST_F(EditorFiles, AWriteThatFailsOrABufferLostAtCloseIsReportedAndSparesTheOldFile)
{
    constexpr std::string_view Old = "door_sounds \"d:\" \"\" \"\"\r\n";
    WriteFile("areas/doors/doors_info", Old);
    const std::filesystem::path onDisk = *engine.files.Locate("areas/doors/doors_info");
    const TDoorSndInfo doors[] = {{.door = "d:hall", .open_sound = "waves/o.xsa"}};
    // A write can fail early, or seem to succeed and lose its buffered bytes when the file is
    // closed. The second case is found only if the result of closing is looked at before the old
    // file is replaced.
    for (const auto fault : {CFailingFileSystem::EFault::WriteBreaksOff, CFailingFileSystem::EFault::CloseLoses})
    {
        SCOPED_TRACE(static_cast<int>(fault));
        {
            const CFailingFileSystem failing(engine, fault);
            EXPECT_EQ(WriteDoorsFile("areas/doors\\doors_info", doors), EDoorsFileResult::WriteFailed);
        }
        EXPECT_EQ(TakeProblems("Failure to write \"areas/doors/doors_info\""), 1);
        EXPECT_EQ(ReadFile("areas/doors/doors_info"), Old);
        EXPECT_FALSE(engine.files.Locate("areas/doors/doors_info.tmp")) << "the draft is removed";
    }

    // A rename would pass over the file's own rights.
    std::filesystem::permissions(onDisk, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    // Renaming a draft over a file needs rights to the folder and not to the file. The writer
    // therefore has to ask about the file itself, and refuses here with CannotCreate, not
    // WriteFailed.
    EXPECT_EQ(WriteDoorsFile("areas/doors\\doors_info", doors), EDoorsFileResult::CannotCreate);
    std::filesystem::permissions(onDisk, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(ReadFile("areas/doors/doors_info"), Old);
}
