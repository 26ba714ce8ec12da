/*
 * Checks the stream base class through a stream in memory that overrides its low-level calls and
 * hooks and logs them, then the disk stream on real files in the user folder. The memory stream
 * can be made to fall short on demand, which shows how the flags of a call and of the stream
 * decide the result, the message and the hooks. Text written by one call is read back by another,
 * so both directions must agree on the layout.
 */
#include "Tulle/GUIShared/StdAdvIOStream.h"
#include "Tulle/GUIShared/TextSource.h"
#include "tests/support/NotAFile.h"
#include "tests/support/ToolkitTest.h"

using namespace std::string_literals;

namespace
{

// Differs from the codes that the stream classes give themselves below, such as -1, -999 and
// -1000, so a test can tell that the low-level code was passed through.
constexpr int EndOfBytes = 77;

class CMemoryStream : public CAdvIOStream
{
public:
    std::string bytes;
    std::string calls;
    // The most that the bytes may grow to, by default without limit. It must not be less than what
    // is already held, or the unsigned subtraction in the write wraps round.
    size_t room = std::string::npos;

private:
    int loReadFile(void* buffer, int size, int& done) override
    {
        // Copies at most what is left and takes it off the front, so the string works as a queue
        // that writes extend at the back. A short read still hands over the bytes it got.
        done = static_cast<int>(bytes.copy(static_cast<char*>(buffer), size));
        bytes.erase(0, done);
        return done == size ? 0 : EndOfBytes;
    }
    int loWriteFile(const void* buffer, int size, int& done) override
    {
        done = static_cast<int>(std::min<size_t>(size, room - bytes.size()));
        bytes.append(static_cast<const char*>(buffer), done);
        return done == size ? 0 : EndOfBytes;
    }
    uint8_t loErrorManager(const XStr& message, uint32_t) override
    {
        calls += Va("[%s] ", message);
        return 0;
    }
    void BeforeRead(const void*, int) override { calls += "before "; }
    void AfterRead(const void*, int) override { calls += "after "; }
    void BeforeWrite(const void*, int) override { calls += "before "; }
    void AfterWrite(const void*, int) override { calls += "after "; }
    // Only logs, so the test goes on and can check the result after a fatal failure.
    void FatalExit(const XStr&, int) override { calls += "fatal "; }
};

using Streams = EngineTest;

} // namespace

TEST_F(Streams, AccessFollowsTheStreamsMode)
{
    CMemoryStream stream;
    int32_t number = 258;
    XStr text = "abc";
    stream.SetIOFlags(StreamFlag::Write);
    EXPECT_EQ(stream.AccessInt(number), 0);
    EXPECT_EQ(stream.AccessString(text, StringFlag::ZeroTerminated), 0);
    EXPECT_EQ(stream.AccessString(text, StringFlag::Defaults), -999);
    // 258 is 0x0102, stored low byte first. The refused third call added nothing, and the s suffix
    // keeps the zeros inside the literal.
    EXPECT_EQ(stream.bytes, "\2\1\0\0abc\0"s);

    // Both variables are overwritten first, so the values checked below can only come from the
    // stream.
    number = 0;
    text = "old";
    stream.SetIOFlags(StreamFlag::Read);
    EXPECT_EQ(stream.AccessInt(number), 0);
    EXPECT_EQ(stream.AccessPCharA(text), 0);
    EXPECT_EQ(number, 258);
    EXPECT_EQ(text.View(), "abc");

    EXPECT_EQ(stream.AccessInt(number, StreamFlag::ModeMask), -1);
    EXPECT_EQ(stream.AccessPCharA(text, StreamFlag::ModeMask), -998);
    EXPECT_EQ(stream.SetStreamSize(16), -999);

    uint32_t stringFlags = 0x10000070;
    stream.CorrectStringFlags(stringFlags);
    EXPECT_EQ(stringFlags, 0x20000042u);
}

TEST_F(Streams, FlagsDecideWhatAFailureDoes)
{
    using namespace StreamFlag;
    // The %s stands for "Read" or "Write". IgnoreFailure returns before the message and the after
    // hook, with 0 or, for the plain code, -1000. Inherit takes the stream's own flags instead of
    // those of the call: SkipAfterHook then holds, and the IgnoreFailure beside it has no effect.
    const std::tuple<uint32_t, int, std::string> cases[] = {
        {0, EndOfBytes, "before [%s Failure] after "},
        {ReturnPlainCode | IgnoreFailure, -1000, "before "},
        {IgnoreFailure, 0, "before "},
        {FailureIsFatal | SkipBeforeHook | SkipAfterHook, EndOfBytes, "fatal [%s Failure] "},
        {Inherit | IgnoreFailure, EndOfBytes, "before [%s Failure] "},
    };
    for (const auto& [flags, result, calls] : cases)
    {
        CMemoryStream reading;
        reading.SetIOFlags(Read | SkipAfterHook);
        char byte = 0;
        EXPECT_EQ(reading.ReadBuf(&byte, 1, flags), result) << flags;
        EXPECT_EQ(reading.calls, Va(calls, "Read")) << flags;

        CMemoryStream writing;
        writing.SetIOFlags(Write | SkipAfterHook);
        // Room for one of the two bytes makes the write fall short, as the empty stream does for
        // the read.
        writing.room = 1;
        EXPECT_EQ(writing.WriteBuf("ab", 2, flags), result) << flags;
        EXPECT_EQ(writing.calls, Va(calls, "Write")) << flags;
    }
}

TEST_F(Streams, AnUnterminatedTextEndsWithTheStream)
{
    // The flag changes only the result: the characters read before the end are kept either way.
    for (const auto& [flags, result] : {std::pair(0u, EndOfBytes), std::pair(StreamFlag::IgnoreFailure, 0)})
    {
        CMemoryStream stream;
        stream.bytes = "ab";
        XStr text;
        EXPECT_EQ(stream.ReadPCharA(text, flags), result);
        EXPECT_EQ(text.View(), "ab");
    }
}

TEST_F(Streams, ATextIsNotLoadedFromAStreamWithoutASize)
{
    CMemoryStream stream;
    CTextSource source;
    // The memory stream overrides nothing that gives a size, so the load stops with -999 and the
    // text stays empty.
    EXPECT_EQ(source.LoadFromStream(stream), -999);
    EXPECT_EQ(source.GetLength(), 0);
    ExpectProblem("Failure to load text source from stream, code -999");
}

TEST_F(Streams, DiskStreamOpensByItsFlagsAndSeeks)
{
    const std::string path = (engine.files.GetUserFolder() / "stream.bin").string();
    CStdAdvIOStream stream;
    EXPECT_EQ(stream.OpenStream(path.c_str(), OpenFlag::ForLoading), -1);
    EXPECT_EQ(stream.CloseStream(), -1);
    EXPECT_EQ(stream.OpenStream((path + "/below").c_str(), OpenFlag::ForSaving), -1);
    EXPECT_EQ(TakeProblems("failure to open stream"), 1);

    // The old text is longer than the new one, so the size of 6 below, "hello" and its zero,
    // proves that opening for saving empties the file.
    WriteFile("stream.bin", "a longer text that goes");
    EXPECT_EQ(stream.OpenStream(path.c_str(), OpenFlag::ForSaving | OpenFlag::MustBeNew), -1);
    ASSERT_EQ(stream.OpenStream(path.c_str(), OpenFlag::ForSaving), 0);
    // A stream that is already open refuses a second open and keeps its file, as the write that
    // follows shows.
    EXPECT_EQ(stream.OpenStream(path.c_str(), OpenFlag::ForSaving), -1);
    EXPECT_EQ(stream.WritePCharA("hello"), 0);
    EXPECT_EQ(stream.SetStreamPosition(2), 0);

    int size = 0;
    int position = 0;
    XStr rest;
    EXPECT_EQ(stream.GetStreamSize(size), 0);
    EXPECT_EQ(stream.GetStreamPosition(position), 0);
    EXPECT_EQ(stream.ReadPCharA(rest), 0);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(rest.View(), "llo");
    // The text was read up to its zero, which is the end of the file, so no number is left.
    EXPECT_EQ(stream.ReadInt(size), -1);
    EXPECT_EQ(stream.CloseStream(), 0);
}

#ifndef _WIN32
TEST_F(Streams, ADiskStreamReadsOnlyAPlainFileThatItsKindCanHold)
{
    const std::filesystem::path file = engine.files.GetUserFolder() / "stream.form";
    for (const TNotAFile& kind : NotAFiles())
    {
        SCOPED_TRACE(kind.what);
        // The path must be free before the next kind is made there, and the removal after the loop
        // clears the last one.
        std::filesystem::remove(file);
        kind.make(file);
        CStdAdvIOStream stream;
        EXPECT_EQ(stream.OpenStream(file.string().c_str(), OpenFlag::ForLoading), -1);
        EXPECT_EQ(TakeProblems(file.string() + kind.told), 1);
        EXPECT_EQ(stream.CloseStream(), -1) << "nothing is left open";
    }
    std::filesystem::remove(file);
}
#endif
