/*
 * Checks the archive that saved games are written and read with. One visiting function serves both
 * directions: it names the same variables in the same order, and the archive either writes each
 * behind a numeric tag or checks that tag and fills the variable in. The fixture saves to a file
 * and returns its bytes, or writes given bytes and loads them, mostly through a tiny buffer so
 * that values cross its end. The remaining tests compare exact bytes, since their layout is the
 * file format, and feed in cut, altered or unsuitable files to see that a failure stops the
 * reading and leaks nothing.
 */
#include "shared/system/Media.h"

#include "shared/engine/ClientInput.h"
#include "shared/engine/EntityState.h"
#include "shared/system/Event.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Mat4.h"
#include "shared/xmath/Quat.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NotAFile.h"

#include <limits>

namespace
{
using EType = CEventVar::EType;
using TVisit = std::function<void(CMedia&)>;

/// Four bytes a number, as tags and most values are stored.
std::string Words(std::initializer_list<int64_t> words)
{
    std::string bytes;
    // The low 32 bits go out lowest byte first: 1 becomes 01 00 00 00 and -1 becomes FF four
    // times. The wider parameter lets negative numbers and full unsigned ones stand in one list.
    for (const int64_t word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(word >> shift);
    return bytes;
}

/// One of everything that a file gives a length or a count for, and then some.
struct TRecord
{
    // Releases what a load allocated, so a record that merely borrows its pointers must set them
    // to null before it goes.
    ~TRecord()
    {
        delete event;
        im->Free(wide);
        im->Free(text);
        im->Free(block);
    }

    // The order here is the order in the file, for saving and loading alike; changing it would
    // change both.
    void Archive(CMedia& archive)
    {
        archive.Mark("record");
        archive.ArchiveAll(number, path, caption, angles, box, matrix, arguments, event, wide);
        // The pointers need a memory tag because loading allocates them. The block also needs its
        // size of 3, as it has no terminator to be measured by.
        archive.Archive(EMemoryTag::Client, text);
        archive.Archive(block, 3, EMemoryTag::Client);
    }

    double number = 0;
    TPathText path;
    CStaticString<8, char16_t> caption;
    XEuler angles;
    XBBox box;
    XMat4 matrix;
    CVarsContainer arguments;
    CEvent* event = nullptr;
    char16_t* wide = nullptr;
    char* text = nullptr;
    void* block = nullptr;
};

class SaveArchive : public EngineTest
{
protected:
    /// So small that values keep straddling its end.
    static constexpr uint32_t BufferSize = 13;

    // Stop comes before the check and the reading, because it sends out what is still in the
    // buffer and may itself fail.
    std::string Save(const TVisit& visit, uint32_t bufferSize = BufferSize)
    {
        CMedia archive(false);
        EXPECT_TRUE(archive.StartSave("test", "ssv", bufferSize));
        visit(archive);
        archive.Stop();
        EXPECT_FALSE(archive.HasFailed());
        return ReadFile("saves/test.ssv");
    }

    // A soft archive, the default here, stays quiet about a bad file, so that tests of damage can
    // judge by the result alone.
    bool Load(std::string_view bytes, const TVisit& visit, bool soft = true)
    {
        WriteFile("saves/test.ssv", bytes);
        CMedia archive(soft);
        EXPECT_TRUE(archive.StartLoad("test", "ssv", BufferSize));
        visit(archive);
        return !archive.HasFailed();
    }

    std::string SaveRecord()
    {
        TRecord record{0.1, "a/long/path/name", u"Привет", {1, 2, 3}, {AxisX, AxisZ}, XMat4::Translate(4, 5, 6), {}};
        // The record takes over the event and deletes it in its destructor.
        record.event = CEventPool::Create().release();
        record.event->m_nType = 7;
        record.event->m_dwSource = 2;
        // The same five values go into the plain list and into the event's, the last of them
        // without a type.
        for (const CEventVar& value : std::initializer_list<CEventVar>{"word", AxisY, 3, 0.5f, {}})
        {
            record.arguments.Add(value);
            record.event->m_Args.Add(value);
        }

        char16_t wide[] = u"wide";
        char text[] = "text";
        // Arrays on the stack, lent for the time of the save. They are taken back below, or the
        // destructor would free memory that was never allocated; the event stays and is deleted.
        record.wide = wide;
        record.block = record.text = text;
        const std::string bytes = Save([&](CMedia& archive) { archive.Archive(record); });
        record.block = record.text = nullptr;
        record.wide = nullptr;
        return bytes;
    }

    // The default record is a temporary that lives until the call ends, so what was loaded into it
    // is freed right away.
    bool LoadRecord(std::string_view bytes, TRecord&& record = {})
    {
        return Load(bytes, [&](CMedia& archive) { archive.Archive(record); });
    }
};
} // namespace

TEST_F(SaveArchive, WritesEachValueBehindItsTag)
{
    const auto visit = [](CMedia& archive) {
        bool flag = true;
        int16_t small = -2;
        int number = 0x01020304;
        uint32_t time = 9;
        TShortText name = "abc";
        XQuat rotation{2, 0, 0, 1};
        char16_t* none = nullptr;
        CStaticString<4, char16_t> letter = u"Я";
        CVarsContainer arguments("go");
        archive.ArchiveAll(flag, small, number, time, name, rotation, none, letter, arguments);
        archive.ArchiveUnsignedInt(time);
    };
    // A text is its own tag, its length as a tagged int, then tag 20 and the characters without a
    // terminator; a null pointer has length -1. The quaternion's last member is written first,
    // which is why 1 comes before 2. The same number 9 has tag 5 from Archive and tag 7 from
    // ArchiveUnsignedInt.
    const std::string expected = Words({0}) + '\1' + Words({4}) + "\xFE\xFF" + Words({6}) + "\4\3\2\1" + Words({5, 9}) +
                                 Words({10, 6, 3, 20}) + "abc" + Words({14, 8, 0x3F800000, 8, 0x40000000, 8, 0, 8, 0}) +
                                 Words({17, 6, -1}) + Words({17, 6, 1, 20}) + "\x2F\x04" + Words({19, 6, 1, 3}) + '\0' +
                                 '\0' + Words({16, 6, 2, 20}) + "go" + Words({7, 9});
    EXPECT_EQ(Save(visit), expected);
    // The buffer's size must leave no trace in the file.
    EXPECT_EQ(Save(visit, 4096), expected);
}

TEST_F(SaveArchive, AValueThatReachesTheBuffersEndSendsWhatCameBeforeToTheFile)
{
    // Records of 5 and 8 bytes reach the end of a buffer of 13; two of 6 stop a byte short of it.
    const auto visitBoolAndInt = [](CMedia& archive) {
        bool flag = true;
        int number = 7;
        archive.ArchiveAll(flag, number);
    };
    const auto visitShorts = [](CMedia& archive) {
        int16_t first = 1, second = 2;
        archive.ArchiveAll(first, second);
    };
    // A tag and its value are stored one after the other. In the first case 4 + 1 + 4 = 9 bytes
    // are waiting when the int's value would reach 13, so those 9 are sent and the value waits. In
    // the second, 6 + 6 = 12 stays inside and nothing is sent.
    const std::pair<TVisit, std::string> cases[] = {
        {visitBoolAndInt, Words({0}) + '\1' + Words({6})},
        {visitShorts, ""},
    };
    for (const auto& [visit, flushed] : cases)
    {
        CMedia archive(false);
        ASSERT_TRUE(archive.StartSave("test", "ssv", BufferSize));
        visit(archive);
        // Read while the archive is still open and before any Stop, so only what the buffer sent
        // by itself is there.
        EXPECT_EQ(ReadFile("saves/test.ssv"), flushed);
    }
}

TEST_F(SaveArchive, ReadsValuesAcrossEachRefill)
{
    // With 13 bytes a fill, the bool ends the first fill exactly and the second int's value straddles the next refill.
    int first = 0, second = 0;
    int16_t small = 0;
    bool flag = false, last = false;
    // The second fill holds the short's 6 bytes, the next tag's 4 and three bytes of the value 01
    // 02 03 04. The last byte comes with the third fill, and since the four differ, a wrong joint
    // would show.
    ASSERT_TRUE(Load(Words({6, 1, 0}) + '\1' + Words({4}) + std::string{'\2', '\0'} + Words({6, 0x04030201, 0}) + '\1',
                     [&](CMedia& archive) { archive.ArchiveAll(first, flag, small, second, last); }));
    EXPECT_EQ(std::tuple(first, flag, small, second, last), std::tuple(1, true, int16_t{2}, 0x04030201, true));
}

TEST_F(SaveArchive, TheEnginesRecordsKeepTheirOrder)
{
    const auto floats = [](std::initializer_list<float> values) {
        std::string bytes;
        for (const float value : values)
            bytes += Words({8, std::bit_cast<uint32_t>(value)});
        return bytes;
    };
    const auto vector = [&](float x) { return Words({12}) + floats({x, 0, 0}); };
    const auto angles = [&](float pitch) { return Words({13}) + floats({pitch, 0, 0}); };

    // The numbers differ so that swapped members would show. The record does not follow the order
    // of the struct: the buttons, its first member, come last.
    CClientInput input{EButton::Use, 9, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Save([&](CMedia& archive) { archive.Archive(input); }),
              Words({5, 9}) + floats({2, 1, 3, 6, 4, 5}) + Words({6, 8}));

    const IXModelAnimState animation{true, false, false, true, 1,  2,          3,          4,          5,
                                     6,    7,     8,     9,    10, AxisX * 11, AxisX * 12, AxisX * 13, 14};
    const std::string yes = Words({0}) + '\1', no = Words({0}) + '\0';
    const std::string channel = yes + no + no + yes + Words({5, 1, 6, 2, 6, 3}) + floats({4, 5}) + Words({6, 6}) +
                                floats({7, 8, 9, 10}) + vector(11) + vector(12) + vector(13) + floats({14});

    CEntityState state{1,
                       2,
                       3,
                       4,
                       5,
                       EEntityFlag::Trigger,
                       7,
                       8,
                       AxisX * 9,
                       {10, 0, 0},
                       {11, 13},
                       {XEuler{12, 0, 0}, XEuler{14, 0, 0}},
                       {animation, animation},
                       {AxisX * 15, AxisX * 16},
                       17};
    // The arrays are not written one after another: each of the two numbers 11 and 13 is followed
    // by its own angles, 12 and 14, and then come the two channels.
    const std::string bytes = Words({5, 1, 6, 2, 5, 3, 6, 4, 6, 5, 5, 0x800, 5, 7, 6, 8}) + vector(9) + angles(10) +
                              Words({6, 11}) + angles(12) + Words({6, 13}) + angles(14) + channel + channel +
                              Words({15}) + vector(15) + vector(16) + Words({5, 17});
    const auto visit = [&](CMedia& archive) { archive.Archive(state); };
    EXPECT_EQ(Save(visit), bytes);

    // Emptied first, so that the second save can match only through what the load put in.
    state = {};
    ASSERT_TRUE(Load(bytes, visit));
    EXPECT_EQ(Save(visit), bytes);
}

TEST_F(SaveArchive, AFullDiskFailsTheSave)
{
    // Writing to this Linux device always fails for lack of space, and the link puts it where the
    // save would go.
    std::filesystem::create_symlink("/dev/full", Str_GetFullSetupPath("saves/full.ssv"));
    // With the small buffer the mark is already sent out while it is written; with the large one
    // nothing is sent before Stop, which then has to notice the failure.
    for (const uint32_t bufferSize : {BufferSize, 4096u})
    {
        CMedia archive(false);
        ASSERT_TRUE(archive.StartSave("full", "ssv", bufferSize));
        archive.Mark("nowhere to go");
        archive.Stop();
        EXPECT_TRUE(archive.HasFailed()) << bufferSize;
    }
    EXPECT_TRUE(Printed("Archiving fails (no space?)"));
}

TEST_F(SaveArchive, LoadsWhatItSaved)
{
    TRecord record;
    // Loading a list adds to what it holds, so this one stays in front and the loaded ones start
    // at 1.
    record.arguments.Add("earlier");
    ASSERT_TRUE(Load(SaveRecord(), [&](CMedia& archive) { archive.Archive(record); }));

    EXPECT_EQ(record.number, 0.1);
    EXPECT_TRUE(record.path == "a/long/path/name" && record.caption == u"Привет");
    EXPECT_TRUE(record.angles == XEuler(1, 2, 3) && record.box.max == AxisZ);
    EXPECT_EQ(record.matrix, XMat4::Translate(4, 5, 6));
    EXPECT_TRUE(ViewOf(record.wide) == u"wide" && ViewOf(record.text) == "text");
    EXPECT_EQ(std::string_view(static_cast<char*>(record.block), 3), "tex");

    EXPECT_STREQ(record.arguments.GetArgsFrom(0), "earlier word (0.000000, 1.000000, 0.000000) 3 0.500000 ");
    // The value without a type comes back from the plain list as an empty String, while in the
    // event's list it keeps having none. The joined text above ends in a space because of it.
    EXPECT_EQ(record.arguments[5].GetType(), EType::String);
    EXPECT_EQ(std::tuple(record.event->m_nType, record.event->m_dwSource, record.event->m_Args.Count()),
              std::tuple(7, 2u, 5));
    EXPECT_EQ(record.event->m_Args[4].GetType(), EType::None);
}

TEST_F(SaveArchive, ReadsPastAnEventThatThePoolCannotHold)
{
    const std::string bytes = SaveRecord();
    // Takes places until the pool has none, so that the load cannot create its event.
    while (CEventPool::ms_EventPool.Add() >= 0)
        continue;

    TRecord record;
    EXPECT_TRUE(Load(bytes, [&](CMedia& archive) { archive.Archive(record); }));
    EXPECT_EQ(record.event, nullptr);
    // This comes after the event in the file, so reading it right shows that the event's bytes
    // were passed over in full.
    EXPECT_STREQ(record.text, "text");
}

TEST_F(SaveArchive, ACutOrGarbledFileIsSafeToLoad)
{
    const std::string whole = SaveRecord();
    const int memory = im->GetTotalUsed();
    // Each shorter length must fail, because the last value is then incomplete. The result with a
    // changed byte is not checked, since a byte within a text may change and still load; there it
    // only matters that nothing crashes or leaks. In a length's top byte, \x7F makes it huge and
    // \xFF negative.
    for (size_t i = 0; i < whole.size(); ++i)
    {
        EXPECT_FALSE(LoadRecord(whole.substr(0, i))) << i;
        for (const char garbage : {'\x7F', '\xFF'})
            LoadRecord(std::string(whole).replace(i, 1, 1, garbage));
    }
    EXPECT_EQ(CEventPool::ms_EventPool.Count(), 0);
    EXPECT_LT(im->GetTotalUsed() - memory, 4096) << "only the string pool's blocks may have grown";
}

TEST_F(SaveArchive, OnlyAHardArchiveReportsAndBothStop)
{
    const std::pair<std::string, const char*> cases[] = {
        {Words({8, 0}), "CheckIntegrity : corrupted file (tag 8 instead of 10)"},
        {"", "(tag 23 instead of 10)"},
        {Words({10, 6, 128}), "too long string"},
        {Words({10, 6, -1}), "too long string"},
        {Words({10, 6, 4, 20}) + "Here", "Mark : corrupted file (mark 'Here' instead of 'here')"},
    };
    for (const auto& [bytes, report] : cases)
        for (const bool soft : {true, false})
        {
            int next = 0;
            const auto visit = [&](CMedia& archive) {
                archive.Mark("here");
                archive.Archive(next);
            };
            // A valid int record follows the bad bytes, and its value 1 must not arrive: after a
            // failure nothing more is read, in either kind of archive.
            EXPECT_FALSE(Load(bytes.empty() ? "" : bytes + Words({6, 1}), visit, soft));
            EXPECT_EQ(next, 0);
            EXPECT_EQ(TakeProblems(report), soft ? 0 : 1) << report;
        }
}

TEST_F(SaveArchive, AFailedLoadLeavesTheRecordsBehindItUnread)
{
    // A float where the file has a 9, then a whole int record in the loaded bytes.
    WriteFile("saves/test.ssv", Words({9, 6, 7}));
    // The buffer takes in the whole file at once, so the failure itself has to stop the second
    // read, not a refill that finds nothing.
    CMedia archive(true);
    ASSERT_TRUE(archive.StartLoad("test", "ssv", 4096));
    float number = 0;
    int next = 0;
    archive.Archive(number);
    archive.Archive(next);
    EXPECT_TRUE(archive.HasFailed());
    EXPECT_EQ(next, 0);
}

TEST_F(SaveArchive, AFailedSaveIntoTheLargestBufferStoresNothingMore)
{
    if constexpr (sizeof(void*) < 8)
        GTEST_SKIP() << "a buffer of 4 GiB needs a 64-bit address space";

    CMedia archive(true);
    // The largest size that the type holds: adding the 8 bytes of a double to it in 32 bits would
    // wrap round to 7, so a bounds check has to cope with that.
    ASSERT_TRUE(archive.StartSave("test", "ssv", std::numeric_limits<uint32_t>::max()));
    archive.Fail();
    double number = 1;
    archive.Archive(number);
    archive.Stop();
    // The number came after the failure, and even Stop must not send it.
    EXPECT_EQ(ReadFile("saves/test.ssv"), "");
}

TEST_F(SaveArchive, RefusesWhatDoesNotFitAndMendsBools)
{
    EXPECT_FALSE(CMedia(false).StartSave(std::string(127, 'n').c_str(), "ssv"));

    CStaticString<2, char16_t> letter;
    // There is room for one character and the terminator, but the file has two, both 'A', so the
    // load fails instead of cutting the text.
    EXPECT_FALSE(Load(Words({17, 6, 2, 20, 0x410041}), [&](CMedia& archive) { archive.Archive(letter); }));

    bool flag = false;
    EXPECT_TRUE(Load(Words({0}) + '\x80', [&](CMedia& archive) { archive.Archive(flag); }));
    // Looks at the stored byte itself, because comparing the bool would not tell 0x80 from 1.
    EXPECT_EQ(std::bit_cast<uint8_t>(flag), 1);
}

TEST_F(SaveArchive, AClockGoesOnFromWhereItWasSaved)
{
    Step(30);
    timer.Pause();
    const uint32_t saved = timer.m_dwTime;
    const std::string bytes = Save([&](CMedia& archive) { timer.Archive(archive); });

    // The clock runs on and is then set up anew, so the saved time can only come from the file.
    Step(5000);
    timer.Init();
    ASSERT_TRUE(Load(bytes, [&](CMedia& archive) { timer.Archive(archive); }));
    EXPECT_TRUE(timer.m_bPaused);
    timer.Resume();
    // The pause was loaded too, and resuming moves the clock on by one frame, not by the time that
    // passed in between.
    EXPECT_EQ(timer.m_dwTime, saved + timer.m_dwFrameTime);
}

#ifndef _WIN32
TEST_F(SaveArchive, ALoadTakesOnlyAPlainFileThatASaveCanHold)
{
    const std::filesystem::path file = engine.files.GetUserFolder() / "saves/test.ssv";
    std::filesystem::create_directories(file.parent_path());
    for (const TNotAFile& kind : NotAFiles())
    {
        SCOPED_TRACE(kind.what);
        // Clears away the previous kind, so that the next can be made at the same path.
        std::filesystem::remove(file);
        kind.make(file);
        // The output of the round before is dropped, or its message could satisfy the check below.
        engine.ClearHistory();
        CMedia archive(true);
        EXPECT_FALSE(archive.StartLoad("test", "ssv", BufferSize));
        EXPECT_TRUE(Printed(file.generic_string() + kind.told)) << testing::PrintToString(engine.output.m_Lines);
    }
    std::filesystem::remove(file);
}
#endif
