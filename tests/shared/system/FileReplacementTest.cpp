#include "shared/system/FileReplacement.h"

#include "tests/support/EngineTest.h"
#include "tests/support/FailingFileSystem.h"

namespace
{

using FileReplacementTest = EngineTest;

TEST_F(FileReplacementTest, ReplacesTheFileWhole)
{
    WriteFile("notes/a.txt", "old");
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
            const CFailingFileSystem failing(engine, fault);
            EXPECT_EQ(ReplaceFileThroughEngine("notes/a.txt", "more than the first bytes"),
                      EFileReplacement::NotWritten);
        }
        EXPECT_EQ(ReadFile("notes/a.txt"), "old");
        EXPECT_FALSE(engine.files.Locate("notes/a.txt.tmp")) << "the draft is removed";
        EXPECT_EQ(engine.files.GetOpenCount(), 0u);
    }
}

} // namespace
