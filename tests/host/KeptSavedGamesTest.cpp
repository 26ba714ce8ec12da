// The saved games that a long random run keeps from its start: put back with their bytes and times, and nothing
// touched outside their folder.

#include "host/services/KeptSavedGames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NotAFile.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using host::CKeptSavedGames;

namespace
{

// File names without their extensions. "three" is not among them, which is why three.sls stays
// changed in the first test.
constexpr const char* Stems[] = {"quick", "one", "two"};

// Each test has a folder with two sides: m_Saves, which is given to CKeptSavedGames, and
// m_Outside, which holds the targets of links. The bytes and times of a target show whether
// something was written or dated through the link.
class KeptSavedGamesTest : public testing::Test
{
protected:
    KeptSavedGamesTest()
    {
        fs::create_directory(m_Saves);
        fs::create_directory(m_Outside);
    }

    /// Whole seconds, which every file system keeps as they are given.
    static fs::file_time_type HoursAgo(int hours)
    {
        return std::chrono::time_point_cast<std::chrono::seconds>(fs::file_time_type::clock::now() - 1h * hours);
    }

    /// Written now; with a time, dated so.
    static void Write(const fs::path& path, std::string_view bytes, std::optional<fs::file_time_type> time = {})
    {
        // The stream is a temporary, closed at the end of this statement. The dating has to come
        // after that, since writing the bytes out gives the file a new time.
        std::ofstream(path, std::ios::binary) << bytes;
        if (time)
            fs::last_write_time(path, *time);
    }

    static std::string Read(const fs::path& path)
    {
        // A file that cannot be opened reads as an empty string, so a comparison with the expected
        // bytes fails for a missing file too.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // symlink_status looks at the link itself; status would follow it and take a link to a plain
    // file for a plain file.
    static bool IsPlainFile(const fs::path& path) { return fs::is_regular_file(fs::symlink_status(path)); }

    // Members are initialised in the order of their declaration, so m_Folder has to stay ahead of
    // the two paths that are made from it.
    CTemporaryFolder m_Folder;
    const fs::path m_Saves = m_Folder.GetPath() / "saves";
    const fs::path m_Outside = m_Folder.GetPath() / "outside";
    // Two hours back, so that a file written during the test without a time cannot bear this one
    // by chance.
    const fs::file_time_type m_Then = HoursAgo(2);
};

TEST_F(KeptSavedGamesTest, PutsBackTheBytesAndTimesOfItsNamesAndTakesAwayThoseWrittenSince)
{
    Write(m_Saves / "one.sls", "first", m_Then);
    Write(m_Saves / "two.sls", "second", m_Then);
    Write(m_Saves / "two.ssv", "header", m_Then);
    Write(m_Saves / "three.sls", "other", m_Then);
    // The state to go back to is taken here, in the constructor; what is written below counts as
    // written since.
    const CKeptSavedGames kept(m_Saves, Stems);

    Write(m_Saves / "one.sls", "changed");
    Write(m_Saves / "two.sls", "second"); // the same bytes, a new time: the game's list would put it first
    Write(m_Saves / "quick.sls", "new");
    Write(m_Saves / "quick.scl", "new");
    Write(m_Saves / "three.sls", "changed");

    // Removals are told before restorations, and writing apart from dating: one.sls had other
    // bytes and gets both lines, two.sls had only a new time and gets one, and two.ssv is as it
    // was and gets none.
    EXPECT_EQ(kept.PutBack(),
              (std::vector<std::string>{"quick.scl taken away", "quick.sls taken away", "one.sls written back",
                                        "one.sls dated back", "two.sls dated back"}));
    EXPECT_EQ(Read(m_Saves / "one.sls"), "first");
    EXPECT_EQ(fs::last_write_time(m_Saves / "one.sls"), m_Then);
    EXPECT_EQ(Read(m_Saves / "two.sls"), "second");
    EXPECT_EQ(fs::last_write_time(m_Saves / "two.sls"), m_Then);
    EXPECT_EQ(fs::last_write_time(m_Saves / "two.ssv"), m_Then);
    EXPECT_FALSE(fs::exists(m_Saves / "quick.sls"));
    EXPECT_FALSE(fs::exists(m_Saves / "quick.scl"));
    EXPECT_EQ(Read(m_Saves / "three.sls"), "changed"); // of another name: not the player's
    EXPECT_NE(fs::last_write_time(m_Saves / "three.sls"), m_Then);
    // A second call finds bytes and times as they were kept, so it has nothing left to tell.
    EXPECT_EQ(kept.PutBack(), std::vector<std::string>{});
}

TEST_F(KeptSavedGamesTest, ItsNamesAreTheGamesAndTheDisksTheirCharacters)
{
    // "Ёлка" in the game's code page.
    constexpr const char* Tree[] = {"\xA8\xEB\xEA\xE0"};
    // On the disk the name is Unicode, while the stem given and the names reported are the four
    // single bytes of Tree, one for each letter.
    Write(m_Saves / u8"Ёлка.sls", "first", m_Then);
    const CKeptSavedGames kept(m_Saves, Tree);
    // The changed file bears the kept time already and is still reported as dated back: writing
    // the bytes gives it a new time, so the dating has to follow.
    Write(m_Saves / u8"Ёлка.sls", "changed", m_Then);
    Write(m_Saves / u8"Ёлка.ssv", "new");

    EXPECT_EQ(kept.PutBack(),
              (std::vector<std::string>{"\xA8\xEB\xEA\xE0.ssv taken away", "\xA8\xEB\xEA\xE0.sls written back",
                                        "\xA8\xEB\xEA\xE0.sls dated back"}));
    EXPECT_EQ(Read(m_Saves / u8"Ёлка.sls"), "first");
    EXPECT_FALSE(fs::exists(m_Saves / u8"Ёлка.ssv"));
}

TEST_F(KeptSavedGamesTest, ALinkPutInAKeptFilesPlaceIsReplacedAndItsTargetUntouched)
{
    const fs::file_time_type targetTime = HoursAgo(5);
    // With "first" the target holds the very bytes that were kept, so a comparison through the
    // link would find no difference; the place still needs a plain file of its own.
    for (const char* targetBytes : {"first", "elsewhere"})
    {
        Write(m_Saves / "one.sls", "first", m_Then);
        const CKeptSavedGames kept(m_Saves, Stems);
        fs::remove(m_Saves / "one.sls");
        Write(m_Outside / "target", targetBytes, targetTime);
        fs::create_symlink(m_Outside / "target", m_Saves / "one.sls");

        EXPECT_EQ(kept.PutBack(), (std::vector<std::string>{"one.sls written back", "one.sls dated back"}))
            << targetBytes;
        EXPECT_TRUE(IsPlainFile(m_Saves / "one.sls")) << targetBytes;
        EXPECT_EQ(Read(m_Saves / "one.sls"), "first") << targetBytes;
        EXPECT_EQ(fs::last_write_time(m_Saves / "one.sls"), m_Then) << targetBytes;
        EXPECT_EQ(Read(m_Outside / "target"), targetBytes);
        EXPECT_EQ(fs::last_write_time(m_Outside / "target"), targetTime) << targetBytes;
        fs::remove(m_Saves / "one.sls");
    }
}

TEST_F(KeptSavedGamesTest, LinksAreNeverKeptNorTakenAway)
{
    const fs::file_time_type targetTime = HoursAgo(5);
    Write(m_Outside / "target", "elsewhere", targetTime);
    // This link is there before the constructor runs and the one at quick.sls comes after it: the
    // first must not be kept, the second not taken away as a new file.
    fs::create_symlink(m_Outside / "target", m_Saves / "one.sls");
    const CKeptSavedGames kept(m_Saves, Stems);
    fs::create_symlink(m_Outside / "target", m_Saves / "quick.sls");

    EXPECT_EQ(kept.PutBack(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_symlink(m_Saves / "one.sls"));
    EXPECT_TRUE(fs::is_symlink(m_Saves / "quick.sls"));
    EXPECT_EQ(Read(m_Outside / "target"), "elsewhere");
    EXPECT_EQ(fs::last_write_time(m_Outside / "target"), targetTime);
}

TEST_F(KeptSavedGamesTest, AFileThatCannotBeWrittenBackIsToldSoAndNotDated)
{
    Write(m_Saves / "one.sls", "first", m_Then);
    const CKeptSavedGames kept(m_Saves, Stems);
    fs::remove(m_Saves / "one.sls");
    fs::create_directory(m_Saves / "one.sls"); // a folder that holds something is not removed
    Write(m_Saves / "one.sls" / "inside", "");
    // Read after the file inside is made, since a new entry changes the time of the folder itself.
    const fs::file_time_type folderTime = fs::last_write_time(m_Saves / "one.sls");

    EXPECT_EQ(kept.PutBack(), std::vector<std::string>{"one.sls could not be written back"});
    EXPECT_EQ(fs::last_write_time(m_Saves / "one.sls"), folderTime);
}

#ifndef _WIN32
TEST_F(KeptSavedGamesTest, WhatIsNoPlainFileOrTooLargeIsNeverReadWholeNorTakenAway)
{
    const fs::path one = m_Saves / "one.sls";
    for (const TNotAFile& kind : NotAFiles())
    {
        SCOPED_TRACE(kind.what);
        // In a kept file's place by the time it is put back: the kept bytes take its place.
        Write(one, "first", m_Then);
        const CKeptSavedGames kept(m_Saves, Stems);
        // Without this, what kind.make puts here would meet the plain file that is still in the
        // place.
        fs::remove(one);
        kind.make(one);
        EXPECT_EQ(kept.PutBack(), (std::vector<std::string>{"one.sls written back", "one.sls dated back"}));
        EXPECT_TRUE(IsPlainFile(one));
        EXPECT_EQ(Read(one), "first");

        // There from the start: a pipe and a link are none of the saved games; the large file is told and stays.
        fs::remove(one);
        kind.make(one);
        // Its type chooses the report expected below. A regular file here is the large one: 1 <<
        // 30 is 1073741824 bytes, above the limit of 268435456, which is 1 << 28.
        const fs::file_status made = fs::symlink_status(one);
        const CKeptSavedGames unread(m_Saves, Stems);
        EXPECT_EQ(unread.PutBack(),
                  fs::is_regular_file(made)
                      ? std::vector<std::string>{"one.sls could not be kept: \"one.sls\" holds 1073741824 bytes, more "
                                                 "than a file of its kind can (268435456), and is not read"}
                      : std::vector<std::string>{});
        EXPECT_EQ(fs::symlink_status(one).type(), made.type());
        if (fs::is_regular_file(made))
            EXPECT_EQ(fs::file_size(one), uint64_t{1} << 30);
        // If it stayed, the next round's Write would open it: a pipe without a reader would hold
        // the test up, and a link would lead the bytes to its target.
        fs::remove(one);
    }
}
#endif

} // namespace
