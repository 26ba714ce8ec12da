/*
 * Checks that text and whole streams pass through the clipboard unchanged, and that blocks put
 * there by others are read within their bounds. An in-memory stream stands at either end of a
 * transfer, and PutRaw places exact bytes on the clipboard past the writing methods. The fixture
 * checks at the end of each test that no block is still locked.
 */
#include "Tulle/GUIShared/ClipBoard.h"

#include "Tulle/GUIShared/AdvIOStream.h"
#include "tests/support/EngineTest.h"

#include <cstring>

namespace
{

/// A stream over a string.
class CTextStream : public CAdvIOStream
{
public:
    // Copies no more than what is left and advances by what was really copied. A broken stream
    // still hands over its bytes but reports failure, so a caller has to heed the result.
    int ReadBuf(void* buffer, int size, uint32_t) override
    {
        m_nPosition += static_cast<int>(m_sBytes.copy(static_cast<char*>(buffer), size, m_nPosition));
        return m_bBroken ? -1 : 0;
    }

    // Appends at the end whatever the position is, and leaves the position alone.
    int WriteBuf(const void* buffer, int size, uint32_t) override
    {
        m_sBytes.append(static_cast<const char*>(buffer), size);
        return 0;
    }

    // Current counts from the present position, any other origin from the beginning. The new
    // position is also handed back.
    int SeekFile(TAdvIOStreamSeekFrom from, int offset, int& position, uint32_t) override
    {
        position = m_nPosition = offset + (from == TAdvIOStreamSeekFrom::Current ? m_nPosition : 0);
        return 0;
    }

    int GetStreamSize(int& size) override
    {
        size = static_cast<int>(m_sBytes.size());
        return 0;
    }

    std::string m_sBytes;
    int m_nPosition = 0;
    bool m_bBroken = false;
};

class ClipBoard : public EngineTest
{
protected:
    ~ClipBoard() override { EXPECT_EQ(engine.windows.m_nLocks, 0); }

    // Adds neither a closing zero nor a byte count, which makes it possible to place malformed
    // data.
    void PutRaw(uint32_t format, std::string_view bytes)
    {
        const platform::THBlock block = engine.windows.AllocBlock(bytes.size());
        std::memcpy(engine.windows.LockBlock(block).data(), bytes.data(), bytes.size());
        engine.windows.UnlockBlock(block);
        m_ClipBoard.OpenClipBoard();
        m_ClipBoard.SetData(format, block);
        m_ClipBoard.CloseClipBoard();
    }

    CWin32ClipBoard m_ClipBoard;
    // Declared after m_ClipBoard because its initialiser uses it, and members are initialised in
    // the order of declaration.
    const uint32_t m_nFormat = m_ClipBoard.RegisterFormat("test");
};

} // namespace

TEST_F(ClipBoard, NoTextChangesNothingInEitherDirection)
{
    TSmartStr<255> text = "kept";
    m_ClipBoard.ReadString(text);
    EXPECT_EQ(text.View(), "kept");

    // The empty text that follows does not clear the clipboard: the earlier text is still there to
    // read.
    m_ClipBoard.WriteString("two\r\nlines");
    m_ClipBoard.WriteString("");
    m_ClipBoard.ReadString(text);
    EXPECT_EQ(text.View(), "two\r\nlines");
}

TEST_F(ClipBoard, TextIsItsBytesAndOneZeroAndIsReadUpToItsFirstZero)
{
    m_ClipBoard.WriteString("tab\there");
    m_ClipBoard.OpenClipBoard();
    const platform::THBlock block = m_ClipBoard.GetData(platform::ClipboardText);
    ASSERT_NE(block, nullptr);
    const std::span<std::byte> bytes = engine.windows.LockBlock(block);
    // Eight characters and the closing zero make nine bytes; the literal's own terminator supplies
    // the ninth.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), std::string("tab\there", 9));
    engine.windows.UnlockBlock(block);
    m_ClipBoard.CloseClipBoard();

    PutRaw(platform::ClipboardText, std::string_view("one\0two", 8));
    TSmartStr<255> text = "a longer text before";
    m_ClipBoard.ReadString(text);
    EXPECT_EQ(text.View(), "one");
    // The terminator has to follow the three new characters, or the rest of the longer old text
    // would show.
    EXPECT_STREQ(text.c_str(), "one");
}

TEST_F(ClipBoard, CarriesAWholeStream)
{
    CTextStream source;
    CTextStream target;
    source.m_sBytes = std::string("a\0bc", 4);
    // Starting near the end shows that the stream is read from its beginning, and that its
    // position is put back afterwards.
    source.m_nPosition = 3;
    EXPECT_EQ(m_ClipBoard.ReadStream(m_nFormat, target), -1);
    EXPECT_EQ(m_ClipBoard.WriteStream(m_nFormat, source), 0);
    EXPECT_EQ(source.m_nPosition, 3);
    EXPECT_EQ(m_ClipBoard.ReadStream(m_nFormat, target), 0);
    EXPECT_EQ(target.m_sBytes, source.m_sBytes);

    CTextStream empty;
    EXPECT_EQ(m_ClipBoard.WriteStream(m_nFormat, empty), 0);
    m_ClipBoard.OpenClipBoard();
    const platform::THBlock block = m_ClipBoard.GetData(m_nFormat);
    ASSERT_NE(block, nullptr);
    const std::span<std::byte> count = engine.windows.LockBlock(block);
    // An empty stream makes a block of four zero bytes: the count that precedes the data, and no
    // data.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(count.data()), count.size()), std::string(4, '\0'));
    engine.windows.UnlockBlock(block);
    m_ClipBoard.CloseClipBoard();
    EXPECT_EQ(m_ClipBoard.ReadStream(m_nFormat, target), 0);
    EXPECT_EQ(target.m_sBytes, source.m_sBytes) << "nothing is added";

    source.m_bBroken = true;
    EXPECT_EQ(m_ClipBoard.WriteStream(m_nFormat, source), -1);
    // One block remains after three writes, so neither the replaced contents nor the failed
    // attempt leaves one behind.
    EXPECT_EQ(engine.windows.GetBlockCount(), 1u);
}

TEST_F(ClipBoard, NeverReadsPastAForeignBlock)
{
    PutRaw(platform::ClipboardText, "unterminated");
    TSmartStr<255> text;
    m_ClipBoard.ReadString(text);
    EXPECT_EQ(text.View(), "unterminated");

    // The first four bytes are read as a count of 2147483647, while five bytes follow. The read
    // has to fail before anything reaches the target.
    PutRaw(m_nFormat, "\xFF\xFF\xFF\x7Fshort");
    CTextStream target;
    EXPECT_EQ(m_ClipBoard.ReadStream(m_nFormat, target), -1);
    EXPECT_EQ(target.m_sBytes, "");
}

TEST_F(ClipBoard, TheBaseHoldsNothingAndTakesNoStream)
{
    CClipBoard none;
    CTextStream stream;
    stream.m_sBytes = "bytes";
    EXPECT_FALSE(none.OpenClipBoard());
    // A value of its own, apart from the -1 of a transfer that was tried and failed.
    EXPECT_EQ(none.WriteStream(m_nFormat, stream), -999);
    EXPECT_EQ(none.ReadStream(m_nFormat, stream), -999);
    EXPECT_EQ(stream.m_sBytes, "bytes");

    TSmartStr<255> text = "kept";
    none.WriteString("other");
    none.ReadString(text);
    EXPECT_EQ(text.View(), "kept");
}
