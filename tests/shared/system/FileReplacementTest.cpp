/*
 * Checks how a file's content is replaced through the engine: the new bytes go to a draft beside
 * the file, which takes the file's place once it is known to be whole. Around that, the tests
 * follow what is remembered about earlier reads, since a file noted as not read whole has its old
 * bytes copied to a ".damaged" name before it is replaced. Whenever a step fails, the old file
 * must keep its bytes, no draft may stay behind, and the result tells which step it was.
 */
#include "shared/system/FileReplacement.h"

#include "tests/support/EngineTest.h"
#include "tests/support/FailingFileSystem.h"

#include <filesystem>
#include <string>

namespace
{

using FileReplacementTest = EngineTest;

TEST_F(FileReplacementTest, ReplacesTheFileWhole)
{
    WriteFile("notes/a.txt", "old");
    // Named with a backslash here and read back with a slash: both mean the same file.
    EXPECT_EQ(ReplaceFileThroughEngine("notes\\a.txt", "new text"), EFileReplacement::Replaced);
    EXPECT_EQ(ReadFile("notes/a.txt"), "new text");
    EXPECT_FALSE(engine.files.Locate("notes/a.txt.tmp")) << "the draft took the file's place";
}

TEST_F(FileReplacementTest, EachWayOfLosingBytesSparesTheOldFile)
{
    // A close that says it lost bytes is believed though the draft reads back whole; one that loses them unsaid is
    // caught by the read-back.
    using enum CFailingFileSystem::EFault;
    for (const auto fault : {WriteBreaksOff, CloseLoses, CloseFails})
    {
        SCOPED_TRACE(static_cast<int>(fault));
        WriteFile("notes/a.txt", "old");
        {
            // The fault lasts as long as this object, so the block ends before the file is read
            // back with a working file system.
            const CFailingFileSystem failing(engine, fault);
            EXPECT_EQ(ReplaceFileThroughEngine("notes/a.txt", "more than the first bytes"),
                      EFileReplacement::NotWritten);
        }
        EXPECT_EQ(ReadFile("notes/a.txt"), "old");
        EXPECT_FALSE(engine.files.Locate("notes/a.txt.tmp")) << "the draft is removed";
        // The failing paths must close what they opened, too.
        EXPECT_EQ(engine.files.GetOpenCount(), 0u);
    }
}

TEST_F(FileReplacementTest, AFileThatDidNotReadWholeKeepsItsOldBytesBesideIt)
{
    WriteFile("notes/a.txt", "whole");
    // Being noted as read whole is what makes the next replacement skip the copy.
    NoteFileRead("notes/a.txt", true);
    EXPECT_EQ(ReplaceFileThroughEngine("notes/a.txt", "new"), EFileReplacement::Replaced);
    EXPECT_FALSE(engine.files.Exists("notes/a.txt.damaged")) << "a file that read whole is not kept";

    // Each damaged content gets a name of its own, and one kept already is not kept again.
    for (const char* damaged : {"first \x01", "second \x02", "first \x01"})
    {
        WriteFile("notes/a.txt", damaged);
        // Noted under another case and slash than the replacement uses, and still found: the paths
        // are matched as the same file.
        NoteFileRead("notes\\A.txt", false);
        EXPECT_EQ(ReplaceFileThroughEngine("notes/a.txt", "new"), EFileReplacement::Replaced);
        EXPECT_EQ(ReadFile("notes/a.txt"), "new");
    }
    // The first round takes ".damaged" and the second ".damaged2". The third has the first one's
    // bytes again, finds them kept and adds no ".damaged3".
    EXPECT_EQ(ReadFile("notes/a.txt.damaged"), "first \x01");
    EXPECT_EQ(ReadFile("notes/a.txt.damaged2"), "second \x02");
    EXPECT_FALSE(engine.files.Exists("notes/a.txt.damaged3"));
    EXPECT_TRUE(Printed("\"notes/a.txt\" did not read whole: its old bytes are kept in \"notes/a.txt.damaged2\""));

    // Once replaced, the file is whole again; so is one that a later reading read whole.
    EXPECT_EQ(ReplaceFileThroughEngine("notes/a.txt", "newer"), EFileReplacement::Replaced);
    WriteFile("notes/a.txt", "third");
    NoteFileRead("notes/a.txt", false);
    // The later note overrides the earlier one, so the coming replacement has nothing to keep.
    NoteFileRead("notes/a.txt", true);
    EXPECT_EQ(ReplaceFileThroughEngine("notes/a.txt", "new"), EFileReplacement::Replaced);
    EXPECT_FALSE(engine.files.Exists("notes/a.txt.damaged3"));
}

TEST_F(FileReplacementTest, OldBytesThatCannotBeKeptLeaveTheFileAsItWas)
{
    WriteFile("notes/a.txt", "damaged");
    NoteFileRead("notes/a.txt", false);
    // The name for the copy is taken by a folder, whose bytes are no file's.
    std::filesystem::create_directories(engine.files.GetUserFolder() / "notes/a.txt.damaged");
    // Together with the plain ".damaged" this blocks the names up to ".damaged100", after which
    // the search for a free one has given up.
    for (int number = 2; number <= 100; ++number)
        std::filesystem::create_directories(engine.files.GetUserFolder() /
                                            ("notes/a.txt.damaged" + std::to_string(number)));
    EXPECT_EQ(ReplaceFileThroughEngine("notes/a.txt", "new"), EFileReplacement::NotKept);
    // Without a copy the replacement must not go on, since it would destroy the only bytes there
    // are.
    EXPECT_EQ(ReadFile("notes/a.txt"), "damaged");
    EXPECT_FALSE(engine.files.Locate("notes/a.txt.tmp"));
    EXPECT_TRUE(Printed("\"notes/a.txt\" did not read whole, and its old bytes could not be kept: it is not replaced"));
}

TEST_F(FileReplacementTest, MoreDamagedFilesThanAreRememberedLoseNoBytes)
{
    // 64 are remembered; a place freed by a Save is taken again, and past that the bytes are kept as they are read.
    ForgetFilesRead();
    // Files 0 to 64 are 65 notes, but the replacement at 10 frees the place of file 0, so the 64
    // places are full just after 64. File 65 finds none, and it alone has its copy made as soon as
    // it is noted.
    for (int number = 0; number < 66; ++number)
    {
        const std::string path = "many/" + std::to_string(number) + ".txt";
        WriteFile(path, "damaged " + std::to_string(number));
        NoteFileRead(path.c_str(), false);
        if (number == 10)
            EXPECT_EQ(ReplaceFileThroughEngine("many/0.txt", "new"), EFileReplacement::Replaced);
        EXPECT_EQ(engine.files.Exists((path + ".damaged").c_str()), number == 65) << number;
    }
    EXPECT_TRUE(Printed("\"many/65.txt\" did not read whole: its old bytes are kept in \"many/65.txt.damaged\""));
    // File 0 was replaced in the loop above. The others get their copy now, except 65, whose copy
    // exists already and must not be made again as ".damaged2".
    for (int number = 1; number < 66; ++number)
    {
        const std::string path = "many/" + std::to_string(number) + ".txt";
        EXPECT_EQ(ReplaceFileThroughEngine(path.c_str(), "new"), EFileReplacement::Replaced);
        EXPECT_EQ(ReadFile(path + ".damaged"), "damaged " + std::to_string(number)) << number;
        EXPECT_FALSE(engine.files.Exists((path + ".damaged2").c_str())) << number;
    }
}

TEST_F(FileReplacementTest, AFileThatIsThereButCannotBeReadIsLeftAsItWas)
{
    WriteFile("notes/a.txt", "unread");
    {
        // The file cannot be read while this object lives; after the block it can be again, which
        // the checks below rely on.
        const CUnreadableFile unreadable(engine, "notes/a.txt");
        EXPECT_TRUE(IsUnreadableFile("notes/a.txt"));
        // The old bytes cannot be seen, so there is no telling what would be lost, and the file is
        // left in place.
        EXPECT_EQ(ReplaceFileThroughEngine("notes\\a.txt", "new"), EFileReplacement::Unreadable);
    }
    EXPECT_EQ(ReadFile("notes/a.txt"), "unread");
    EXPECT_FALSE(engine.files.Locate("notes/a.txt.tmp"));
    EXPECT_FALSE(IsUnreadableFile("notes/a.txt"));
    EXPECT_FALSE(IsUnreadableFile("notes/none.txt")) << "a missing file is no unreadable one";
    EXPECT_FALSE(IsUnreadableFile("notes")) << "nor is a folder";
    EXPECT_STREQ(UnreadableFileMessage("notes/a.txt"), "\"notes/a.txt\" could not be read, and is not overwritten");
}

TEST_F(FileReplacementTest, ADraftThatCannotTakeTheFilesPlaceIsToldSoAndAnOldBuildsDraftGoesAtASave)
{
    // A folder by the file's name takes no file's place.
    std::filesystem::create_directories(engine.files.GetUserFolder() / "notes/a.txt/inside");
    // The draft is written without trouble here and fails only at the rename, so it has to be
    // removed afterwards.
    EXPECT_EQ(ReplaceFileThroughEngine("notes/a.txt", "new"), EFileReplacement::NotPlaced);
    EXPECT_FALSE(engine.files.Locate("notes/a.txt.tmp"));
    EXPECT_STREQ(FileReplacementClause(EFileReplacement::NotPlaced), "the new file could not take its place");
    // With the system's reason: a file cannot be renamed over a folder.
    EXPECT_EQ(std::string(FileReplacementReason(EFileReplacement::NotPlaced)),
              "the new file could not take its place (" + std::make_error_code(std::errc::is_a_directory).message() +
                  ")");
    EXPECT_STREQ(FileReplacementReason(EFileReplacement::ReadOnly), "it is read-only") << "of another failure, none";

    // Only the file's full name with ".part" added is an old draft of it. "b.part" merely looks
    // alike and must survive.
    WriteFile("notes/b.txt", "old");
    WriteFile("notes/b.txt.part", "an older build's draft");
    WriteFile("notes/b.part", "no draft of it");
    EXPECT_EQ(ReplaceFileThroughEngine("notes/b.txt", "new"), EFileReplacement::Replaced);
    EXPECT_FALSE(engine.files.Locate("notes/b.txt.part"));
    EXPECT_EQ(ReadFile("notes/b.part"), "no draft of it");
}

TEST(LineOfFirstNulTest, CountsLinesFromOne)
{
    // Lines start at 1, which leaves 0 to mean that there is no NUL.
    EXPECT_EQ(LineOfFirstNul("no nul\n"), 0);
    // The length is given because a view made from the bare literal would end before the NUL.
    EXPECT_EQ(LineOfFirstNul(std::string_view("\0", 1)), 1);
    EXPECT_EQ(LineOfFirstNul(std::string_view("a\nb\r\nc\0d\n\0", 11)), 3);
}

} // namespace
