/*
 * Checks the platform layer against the real system: text is converted between the game's one-byte
 * Cyrillic code page and UTF-8 or UTF-16, environment variables are set and read, and files,
 * links, pipes and folders are made on the disk. Byte escapes such as \xA8 spell names as the game
 * holds them, while Cyrillic literals spell them as the system does, so a test passes one form in
 * and looks for the other. The file tests share a fixture with a temporary folder, and several
 * look at the outcome through std::filesystem, independently of the functions under test.
 */
#include "shared/platform/CodePage.h"
#include "shared/platform/Environment.h"
#include "shared/platform/Files.h"
#include "shared/platform/LastError.h"
#include "shared/platform/SystemNames.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <thread>

using namespace platform;

namespace
{

class FilesTest : public testing::Test
{
protected:
    // mkdtemp writes the chosen letters over the X's in the string's own buffer, so afterwards
    // m_Folder names the folder that was made; a failure here is fatal and the test body is not
    // run.
    void SetUp() override { ASSERT_TRUE(mkdtemp(m_Folder.data())); }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }
    // Joins with a backslash, as the game's paths do, so tests that use it also depend on the
    // platform layer turning it into the system's separator.
    std::string Path(const char* name) const { return m_Folder + "\\" + name; }

    // The six X's have to stay at the very end: mkdtemp refuses a template without them.
    std::string m_Folder = testing::TempDir() + "ardex-XXXXXX";
};

} // namespace

TEST(CodePage, ConvertsCyrillicBothWaysAndCutsAtTheBuffersEnd)
{
    // Room for five characters and the terminator: of the six given, the 'z' is cut, and the
    // returned 5 leaves the terminator out.
    char16_t wide[6];
    EXPECT_EQ(AnsiToWide("a\xA8\xB9\xC0\xFFz", wide), 5u);
    EXPECT_EQ(std::u16string_view(wide), u"aЁ№Ая");

    // Here there is room to spare, and the Chinese character, which the code page lacks, still
    // counts as one: it becomes '?'.
    char narrow[8];
    EXPECT_EQ(WideToAnsi(u"ёЯ€中", narrow), 4u);
    EXPECT_STREQ(narrow, "\xB8\xDF\x88?");
}

TEST(SystemNames, CrossBetweenTheCodePageAndUtf8)
{
    // The game's name, and what the system is given for it.
    for (const auto& [game, system] : {std::pair{"\xA8\xEB\xEA\xE0 mine.ssv", "Ёлка mine.ssv"},
                                       {"a\\b", "a\\b"},
                                       {"\xB9\x88\xA0", "№€\u00A0"},
                                       {"", ""}})
    {
        // Each pair is checked in both directions, so a name must survive the round trip; the
        // backslash one shows that separators are left alone here.
        EXPECT_EQ(SystemName(game), system);
        EXPECT_EQ(GameName(system), game);
    }
    // What the code page lacks, and what is no UTF-8, comes back a '?' for each character: a Chinese one, one beyond
    // the sixteen bits, a lone continuation, a lead cut short, a long form of '/', and half a surrogate pair.
    EXPECT_EQ(GameName("\xE4\xB8\xAD.\xF0\x9F\x98\x80.\x80.\xD0.\xC0\xAF.\xED\xA0\x80"), "?.?.?.?.??.?");
}

TEST(SystemNames, ANameThatDoesNotFitIsNotCut)
{
    // Filled beforehand, so that the empty string after a refusal is seen to be the function's
    // doing. Three Cyrillic letters take 6 bytes in UTF-8 and a terminator, 7 in all, which is one
    // too many; two letters take 5 and fit.
    char buffer[6] = "xxxxx";
    EXPECT_FALSE(ToSystemName("\xA8\xEB\xEA", buffer));
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(ToSystemName("\xA8\xEB", buffer));
    EXPECT_STREQ(buffer, "Ёл");
    EXPECT_FALSE(ToGameName("abcdef", buffer));
    EXPECT_STREQ(buffer, "");
    // It is the converted length that counts: these are 9 bytes of UTF-8, but 5 in the code page,
    // which with the terminator fill the buffer exactly.
    EXPECT_TRUE(ToGameName("Ёлка!", buffer));
    EXPECT_STREQ(buffer, "\xA8\xEB\xEA\xE0!");
}

TEST(CodePage, ChangesTheCaseOfLettersOnly)
{
    // '@' and '[' stand right before 'A' and right after 'Z', \xC0 and \xDF are the ends of the
    // main run of Cyrillic capitals, and \xA8 and \xA5 are capitals outside that run, whose small
    // forms are \xB8 and \xB4. \xB9 is the number sign, which has no case.
    char text[] = "@AZ[\xC0\xDF\xA8\xA5\xB9";
    LowerAnsi(text);
    EXPECT_STREQ(text, "@az[\xE0\xFF\xB8\xB4\xB9");
    UpperAnsi(text);
    EXPECT_STREQ(text, "@AZ[\xC0\xDF\xA8\xA5\xB9");
}

TEST(Environment, AValueThatDoesNotFitCountsAsUnset)
{
    // Holds one character and the terminator, so "12" is refused whole rather than read as "1".
    char value[2];
    setenv("ARDEX_TEST_VALUE", "12", 1);
    EXPECT_FALSE(GetEnvironment("ARDEX_TEST_VALUE", value));
    setenv("ARDEX_TEST_VALUE", "1", 1);
    EXPECT_TRUE(GetEnvironment("ARDEX_TEST_VALUE", value));
    EXPECT_STREQ(value, "1");
}

TEST(Environment, ValuesAreTheGamesTextHeldInTheSystemsCharacters)
{
    SetEnvironment("ARDEX_TEST_VALUE", "\xA8\xEB\xEA\xE0"); // "Ёлка"
    EXPECT_STREQ(std::getenv("ARDEX_TEST_VALUE"), "Ёлка");
    // The value is 8 bytes as the system holds it and would not fit here with its terminator; in
    // the code page it is 4, so the size is judged after the conversion.
    char value[8] = {};
    EXPECT_TRUE(GetEnvironment("ARDEX_TEST_VALUE", value));
    EXPECT_STREQ(value, "\xA8\xEB\xEA\xE0");
    // The environment belongs to the whole process, so the variable would otherwise be seen by
    // tests that run later.
    unsetenv("ARDEX_TEST_VALUE");
}

TEST_F(FilesTest, WritesSeeksAndReadsShortAtTheEnd)
{
    CFile file;
    // One object goes through failed and successful opens in turn. Neither a missing file nor a
    // folder opens for reading, and after such a failure a write is refused too.
    EXPECT_FALSE(file.OpenForReading(Path("a").c_str()));
    EXPECT_FALSE(file.OpenForReading(m_Folder.c_str()));
    EXPECT_FALSE(file.Write("x", 1));

    ASSERT_TRUE(file.Create(Path("a").c_str()));
    EXPECT_TRUE(file.Write("hello", 5));

    // Opened again without a Close: the object must let go of the file it was writing, with the
    // five bytes already there to be read.
    ASSERT_TRUE(file.OpenForReading(Path("a").c_str()));
    EXPECT_FALSE(file.Write("x", 1));
    EXPECT_EQ(file.GetSize(), 5);
    // The offset counts from the end and the new position from the start: 5 - 2 = 3. The read then
    // asks for 8 bytes and gets the 2 that are left.
    EXPECT_EQ(file.Seek(ESeekOrigin::End, -2), 3);
    char text[8] = {};
    EXPECT_EQ(file.Read(text, sizeof text), 2u);
    EXPECT_STREQ(text, "lo");
}

TEST_F(FilesTest, RenamesOverAnotherFileAndRemoves)
{
    for (const auto& [name, text] : {std::pair{"old", "new"}, {"kept", "stale"}})
    {
        CFile file;
        ASSERT_TRUE(file.Create(Path(name).c_str()) && file.Write(text, std::strlen(text)) && file.Close());
    }
    // The target exists already with other bytes, and the rename must replace it rather than fail.
    EXPECT_TRUE(RenameFile(Path("old").c_str(), Path("kept").c_str()));
    EXPECT_FALSE(FileExists(Path("old").c_str()));

    CFile file;
    char text[8] = {};
    ASSERT_TRUE(file.OpenForReading(Path("kept").c_str()));
    EXPECT_EQ(file.Read(text, sizeof text), 3u);
    EXPECT_STREQ(text, "new");
    file.Close();

    EXPECT_TRUE(RemoveFile(Path("kept").c_str()));
    // Both halves must be false: the file is gone, and removing it a second time reports failure.
    EXPECT_FALSE(FileExists(Path("kept").c_str()) || RemoveFile(Path("kept").c_str()));
    // A folder counts as existing too.
    EXPECT_TRUE(FileExists(m_Folder.c_str()));
}

TEST_F(FilesTest, TheDocumentsFolderIsMadeWhereTheEngineNamesIt)
{
    // Null means that the variable was unset. The text is copied at once, because a later setenv
    // may invalidate what getenv returned; after that the pointer is only compared with null.
    const char* const previous = std::getenv(platform::DocumentsVariable);
    const std::string restore = previous ? previous : "";
    const std::string folder = m_Folder + "/documents";
    setenv(platform::DocumentsVariable, folder.c_str(), 1);

    char path[MaxPath] = {};
    // Nothing has made the folder yet, so the call must create it as well as name it.
    EXPECT_TRUE(GetDocumentsFolder(path));
    EXPECT_EQ(path, folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    char tooShort[8] = {};
    EXPECT_FALSE(GetDocumentsFolder(tooShort));
    // Named to the game in its code page.
    setenv(platform::DocumentsVariable, (m_Folder + "/Ёлка").c_str(), 1);
    EXPECT_TRUE(GetDocumentsFolder(path));
    EXPECT_EQ(path, m_Folder + "/\xA8\xEB\xEA\xE0");
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder + "/Ёлка"));

    // An unset variable is unset again, not left empty. The checks above are EXPECTs, which do not
    // return from the test, so a failed one still gets here.
    previous ? setenv(platform::DocumentsVariable, restore.c_str(), 1) : unsetenv(platform::DocumentsVariable);
}

TEST_F(FilesTest, SearchIgnoresCaseAndTellsFolders)
{
    for (const char* name : {"one.ssv", "TWO.SSV", "one.txt"})
        ASSERT_TRUE(CFile().Create(Path(name).c_str()));
    std::filesystem::create_directory(m_Folder + "/folder.ssv");

    // The order in which a folder is listed is not fixed, so the entries are compared as a map.
    std::map<std::string, bool> found;
    CFileSearch search(Path("*.ssv").c_str());
    while (const auto entry = search.Next())
        found[entry->name.data()] = entry->isFolder;

    // "TWO.SSV" matches the small-letter pattern but is reported in its own case, and a folder
    // that matches is listed with the files.
    EXPECT_EQ(found, (std::map<std::string, bool>{{"one.ssv", false}, {"TWO.SSV", false}, {"folder.ssv", true}}));
    // A search in a folder that does not exist ends at its first Next, as one without matches
    // would.
    EXPECT_FALSE(CFileSearch(Path("missing/*").c_str()).Next());
}

TEST_F(FilesTest, TheDiskHoldsTheCharactersOfTheGamesNames)
{
    namespace fs = std::filesystem;
    // The folder as std::filesystem sees it, for looking at the disk without the conversion that
    // the game's functions do.
    const fs::path folder = m_Folder;
    const std::string tree = Path("\xA8\xEB\xEA\xE0"); // "Ёлка"
    ASSERT_TRUE(CreateFolder(tree.c_str()));
    CFile draft;
    ASSERT_TRUE(draft.CreateDraft((tree + "/\xB8\xEB\xEA\xE0.new").c_str()) && draft.Write("x", 1) && draft.Close());
    // The draft was closed first, then takes its final name. Both names go through the conversion,
    // as do the folder's and the file's initial letters, which differ in case.
    ASSERT_TRUE(RenameFile((tree + "/\xB8\xEB\xEA\xE0.new").c_str(), (tree + "/\xB8\xEB\xEA\xE0 mine.ssv").c_str()));
    EXPECT_TRUE(fs::is_regular_file(folder / u8"Ёлка" / u8"ёлка mine.ssv"));
    EXPECT_EQ(KindAt(tree.c_str()), EFileKind::Folder);
    EXPECT_TRUE(FileExists((tree + "/\xB8\xEB\xEA\xE0 mine.ssv").c_str()));

    // Names that the system gives come in the code page; one that it lacks a character of is listed with '?' for it,
    // and so names no file of the game's.
    std::ofstream(folder / u8"Ёлка" / u8"中.ssv") << "x";
    std::map<std::string, bool> found;
    CFileSearch search((tree + "/*.ssv").c_str());
    while (const auto entry = search.Next())
        found[entry->name.data()] = entry->isFolder;
    EXPECT_EQ(found, (std::map<std::string, bool>{{"\xB8\xEB\xEA\xE0 mine.ssv", false}, {"?.ssv", false}}));
    // The '?' is taken as a plain character here, not as a wildcard that would match the file just
    // listed.
    EXPECT_EQ(KindAt((tree + "/?.ssv").c_str()), EFileKind::None);

    CFile file;
    EXPECT_TRUE(file.OpenForReading((tree + "/\xB8\xEB\xEA\xE0 mine.ssv").c_str()));
    EXPECT_TRUE(RemoveFile((tree + "/\xB8\xEB\xEA\xE0 mine.ssv").c_str()));
    EXPECT_FALSE(fs::exists(folder / u8"Ёлка" / u8"ёлка mine.ssv"));
}

TEST_F(FilesTest, ADraftIsMadeNewAndNeverWritesThroughWhatStoodAtItsName)
{
    namespace fs = std::filesystem;
    const fs::path outside = fs::path(m_Folder) / "outside";
    const fs::path draft = fs::path(m_Folder) / "a.part";
    // True only when the close succeeded as well, since buffered bytes may be lost as late as
    // that.
    const auto write = [](const fs::path& path, const char* text) {
        CFile file;
        return file.Create(path.string().c_str()) && file.Write(text, std::strlen(text)) && file.Close();
    };
    // A file that cannot be opened gives "(none)", which keeps it apart from an empty one.
    const auto read = [](const fs::path& path) {
        CFile file;
        std::array<char, 32> text{};
        return file.OpenForReading(path.string().c_str()) ? std::string(text.data(), file.Read(text.data(), 31))
                                                          : std::string("(none)");
    };
    ASSERT_TRUE(write(outside, "outside"));

    // A link to a file elsewhere, a dangling link, a stale draft: each is replaced by a new plain file.
    fs::create_symlink(outside, draft);
    // The first round finds the link made above; the later rounds make their own obstacle, which
    // works because each round ends by removing the draft.
    for (const char* stale : {"link", "dangling", "stale"})
    {
        SCOPED_TRACE(stale);
        if (std::string_view(stale) == "dangling")
            fs::create_symlink(fs::path(m_Folder) / "nowhere", draft);
        // Longer than the three new bytes, so that writing over it without emptying it would leave
        // a tail to be read.
        if (std::string_view(stale) == "stale")
            ASSERT_TRUE(write(draft, "stale bytes, longer than the new"));
        CFile file;
        ASSERT_TRUE(file.CreateDraft(draft.string().c_str()));
        EXPECT_TRUE(file.IsRegularFile());
        EXPECT_TRUE(file.Write("new", 3) && file.Close());
        EXPECT_FALSE(fs::is_symlink(draft));
        EXPECT_EQ(read(draft), "new");
        EXPECT_EQ(read(outside), "outside");
        // Writing through the dangling link would have created its target.
        EXPECT_FALSE(fs::exists(fs::path(m_Folder) / "nowhere"));
        fs::remove(draft);
    }

    // Made new: an open of a name that is taken fails, a link's included.
    fs::create_symlink(outside, draft);
    // Unlike CreateDraft, which clears the name first, CreateNew leaves what is there and fails.
    EXPECT_FALSE(CFile().Open(draft.string().c_str(), EFileAccess::Write, EFileCreation::CreateNew));
    EXPECT_EQ(read(outside), "outside");
    fs::remove(draft);

    // A folder at the name is not removed, and says why.
    fs::create_directory(draft);
    CFile file;
    EXPECT_FALSE(file.CreateDraft(draft.string().c_str()));
    EXPECT_EQ(LastError(), std::errc::is_a_directory) << LastError().message();
    EXPECT_TRUE(fs::is_directory(draft));

    // A name longer than a path can be says so, not that something has it.
    const std::string tooLong = m_Folder + "/" + std::string(300, 'n');
    // The last part of the path alone has 300 letters, past the 255 bytes that Linux allows a
    // single name.
    EXPECT_FALSE(file.CreateDraft(tooLong.c_str()));
    EXPECT_EQ(LastError(), std::errc::filename_too_long) << LastError().message();
}

TEST_F(FilesTest, OpeningAPipeDoesNotWaitAndTellsThatItIsNoPlainFile)
{
    const std::string pipe = m_Folder + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    CFile file;
    // An ordinary blocking open of a pipe waits until somebody opens it for writing, and nobody
    // does here, so such an open would hang the test.
    ASSERT_TRUE(file.OpenForReading(pipe.c_str()));
    EXPECT_FALSE(file.IsRegularFile());
    ASSERT_TRUE(file.OpenForReading("/dev/zero"));
    EXPECT_FALSE(file.IsRegularFile());
    ASSERT_TRUE(file.Create(Path("plain").c_str()));
    EXPECT_TRUE(file.IsRegularFile());
}

TEST_F(FilesTest, APipeOpenedForWritingWithNobodyReadingFailsAtOnceAndOneReadWaitsForItsWriter)
{
    const std::string pipe = m_Folder + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    CFile writer;
    // A non-blocking open for writing fails with this error when the pipe has no reader, where a
    // blocking one would wait for one.
    EXPECT_FALSE(writer.Open(pipe.c_str(), EFileAccess::Write, EFileCreation::OpenExisting));
    EXPECT_EQ(LastError(), std::errc::no_such_device_or_address) << LastError().message();

    // Once open, a read waits for the bytes as on any pipe, rather than finding none yet.
    CFile reader;
    ASSERT_TRUE(reader.OpenForReading(pipe.c_str()));
    // Works now only because the reader was opened first.
    ASSERT_TRUE(writer.Open(pipe.c_str(), EFileAccess::Write, EFileCreation::OpenExisting));
    // The pause lets the read below begin while the pipe is still empty. The writer is left to
    // this thread until the join.
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        writer.Write("late", 4);
        writer.Close();
    });
    std::array<char, 16> text{};
    // Asks for 16 bytes and must return the 4 that came.
    const size_t count = reader.Read(text.data(), text.size());
    // A thread that is still joinable when destroyed ends the whole program, so it is joined
    // before anything else.
    late.join();
    EXPECT_EQ(std::string_view(text.data(), count), "late");
}
