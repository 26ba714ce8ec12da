/*
 * Checks that saving a text source reports lost bytes and spares a file that it could not read.
 * The first test swaps the host's file system for one whose streams accept every write and fail on
 * closing. The second works on the fixture's own files and makes one of them unreadable for a
 * while.
 */
#include "Tulle/GUIShared/TextSource.h"

#include "Tulle/GUIShared/AdvIOStream.h"
#include "Tulle/Sys/HostServices.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/ToolkitTest.h"

#include <string>
#include <utility>

namespace
{

/// A stream that keeps what it is given until it closes, and then loses it, as a full disk does.
class CLosingStream final : public CAdvIOStream
{
public:
    explicit CLosingStream(std::string& kept) : m_Kept(kept) {}

    int OpenStream(const char*, uint32_t) override
    {
        SetIOFlags(StreamFlag::Read | StreamFlag::Write);
        return StreamResult::Ok;
    }
    // The one call that fails. Since every write has reported success, a save that ignores this
    // result would pass for complete.
    int CloseStream() override { return StreamResult::WriteFailure; }

private:
    int loWriteFile(const void* buffer, int size, int& done) override
    {
        m_Kept.append(static_cast<const char*>(buffer), static_cast<size_t>(size));
        // Reporting the full size as done keeps the writer from seeing a short write.
        done = size;
        return StreamResult::Ok;
    }

    // Belongs to CLosingFiles, so the bytes can still be compared after the stream has been
    // destroyed.
    std::string& m_Kept;
};

/// Host files whose streams are all `CLosingStream`s.
class CLosingFiles final : public IFSWrapper
{
public:
    int OpenFile(const char*, const char*) override { return 0; }
    bool ReadFile(int, void*, int, int*) override { return false; }
    bool WriteFile(int, const void*, int, int*) override { return false; }
    int Seek(int, int, int) override { return 0; }
    bool CloseFile(int) override { return false; }
    int Length(int) override { return -1; }
    int FindFirst(const char*, TFSWSearchStruct&) override { return 0; }
    bool FindNext(int, TFSWSearchStruct&) override { return false; }
    void FindClose(int) override {}
    bool FileExists(const char*) override { return false; }
    bool DirectoryExists(const char*) override { return false; }
    CAdvIOStream* AllocateStream() override { return new CLosingStream(kept); }
    // The caller's pointer is null before the stream is deleted, so it never points to a dead
    // stream.
    void DestroyStream(CAdvIOStream*& stream) override { delete std::exchange(stream, nullptr); }

    std::string kept;
};

using TextSource = ToolkitTest;

} // namespace

TEST_F(TextSource, BytesLostWhileTheFileClosesAreAFailedSave)
{
    CLosingFiles files;
    // The file system is a global that the whole toolkit reads, so the host's own is kept to be
    // put back.
    IFSWrapper* host = std::exchange(g_GUIImports.pFileSystem, &files);
    CTextSource text;
    text.SetText("XSAMPLE 1.0\n");
    const int result = text.SaveToFile("waves/a.xsa");
    // Put back before the checks, because `files` dies with this test and the global must not
    // outlive it.
    g_GUIImports.pFileSystem = host;

    EXPECT_EQ(files.kept, "XSAMPLE 1.0\n");
    EXPECT_EQ(result, StreamResult::WriteFailure);
    ExpectProblem("Failure to save text source from file 'waves/a.xsa', code -1001");
}

TEST_F(TextSource, AFileThatIsThereButCannotBeReadIsNotSavedOver)
{
    WriteFile("waves/a.xsa", "unread");
    CTextSource text;
    text.SetText("XSAMPLE 1.0\n");
    {
        // The file is unreadable for the life of this object. The block ends it, so that ReadFile
        // below can show that the old content is still there.
        const CUnreadableFile unreadable(engine, "waves/a.xsa");
        EXPECT_EQ(text.SaveToFile("waves/a.xsa"), StreamResult::OpenFailure);
    }
    EXPECT_EQ(ReadFile("waves/a.xsa"), "unread");
    ExpectProblem("\"waves/a.xsa\" could not be read, and is not overwritten");
}
