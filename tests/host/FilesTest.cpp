/*
 * Checks how the engine finds, reads, writes and lists files, working on real folders on the disk.
 * Most tests put files under the user's folder, act through engine.files and then compare the
 * result with the disk. A handle of 0 means that no file is open, and Close sets the caller's
 * handle back to 0. Written bytes go to a draft beside the target, which takes the target's place
 * only when the write or the Close succeeds. Names reach the engine in the game's code page, with
 * either slash and in any case, and must stay within its folders.
 */
#include "shared/platform/Folders.h"
#include "shared/platform/SystemNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SmallFileLimit.h"
#include "tests/support/WithoutOverride.h"

#include <fstream>
#include <map>
#include <utility>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

using HostFilesTest = EngineTest;

// The file is written as "Notes/First.txt" and opened in other letters and with a backslash.
TEST_F(HostFilesTest, ReadsBlindToCaseAndSlash)
{
    WriteFile("Notes/First.txt", "abcdef");
    int file = engine.files.Open("notes\\FIRST.TXT", "rb");
    char text[8] = {};
    EXPECT_TRUE(engine.files.Seek(file, 2));
    // Length gives the whole size, not what is left after the Seek.
    EXPECT_EQ(engine.files.Length(file), 6);
    // Seven bytes are asked for, but only 6 - 2 = 4 remain. The zeroed buffer ends the text, as
    // Read is not relied on to do so.
    EXPECT_EQ(engine.files.Read(text, 7, file), 4);
    EXPECT_STREQ(text, "cdef");
    // Position 7 lies beyond the 6 bytes and is refused.
    EXPECT_FALSE(engine.files.Seek(file, 7));
    engine.files.Close(&file);
    EXPECT_EQ(file, 0);

    // A folder exists under this name, but it does not open as a file.
    EXPECT_EQ(engine.files.Open("notes", "rb"), 0);
    EXPECT_EQ(engine.files.GetAttributes("saves/"), FileAttribute::Folder);
    EXPECT_TRUE(engine.files.IsOnDisk(Str_GetFullSetupPath("notes/first.txt")));
}

TEST_F(HostFilesTest, CloseTellsWhetherTheWrittenBytesReachedTheFile)
{
    // Writes wait in a buffer, so a full disk shows only when the file is closed.
    std::filesystem::create_symlink("/dev/full", engine.files.GetUserFolder() / "full.txt");
    for (const auto& [path, reached] : {std::pair("written.txt", true), std::pair("full.txt", false)})
    {
        int file = engine.files.Open(path, "wb");
        ASSERT_NE(file, 0) << path;
        // Write reports all 5 bytes even for the full disk, so its result alone does not prove
        // that they were stored; the result of Close must be checked.
        EXPECT_EQ(engine.files.Write("bytes", 5, file), 5) << path;
        EXPECT_EQ(engine.files.Close(&file), reached) << path;
        EXPECT_EQ(file, 0) << path;
    }
    EXPECT_EQ(ReadFile("written.txt"), "bytes");

    int file = engine.files.Open("written.txt", "rb");
    EXPECT_TRUE(engine.files.Close(&file));
    // The first Close set the handle to 0, so the second has nothing to close and returns false.
    EXPECT_FALSE(engine.files.Close(&file)) << "no such file";
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);
}

// Goes through a disk that fills up, a write in progress and a folder that refuses new files; the
// old bytes must last until a write is complete.
TEST_F(HostFilesTest, AFileIsReplacedOnlyOnceAllItsNewBytesAreWritten)
{
    namespace fs = std::filesystem;
    const std::string old = "the old bytes";
    const std::string longer(4096, 'n');
    const fs::path folder = engine.files.GetUserFolder() / "notes";
    // Exactly one entry in the folder means that the target is there and that a failed write took
    // its draft away.
    const auto expectOld = [&](const char* how) {
        EXPECT_EQ(ReadFile("notes/a.txt"), old) << how;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << how << ": no draft";
    };

    WriteFile("notes/a.txt", old);
    {
        // The limit is the 13 bytes of the old text, far below the 4096 of the new, and it lasts
        // only to the end of this block.
        const CSmallFileLimit full(old.size());
        if (!full.IsSet())
            GTEST_SKIP() << "no way to fill the disk";
        EXPECT_FALSE(engine.files.WriteWhole("notes/a.txt", longer));
        int file = engine.files.Open("notes/a.txt", "wb");
        ASSERT_NE(file, 0);
        // The bytes wait in a buffer: the disk refuses them when the file is closed.
        engine.files.Write(longer.data(), static_cast<int>(longer.size()), file);
        EXPECT_FALSE(engine.files.Close(&file));
    }
    expectOld("full disk");

    // While the new bytes are on their way, the old file is still there whole.
    int file = engine.files.Open("notes/a.txt", "wb");
    EXPECT_EQ(engine.files.Write("new", 3, file), 3);
    // A reader gets the old bytes until Close, even though Write has already accepted the new
    // ones.
    EXPECT_EQ(engine.files.ReadWhole("notes/a.txt"), old);
    EXPECT_TRUE(engine.files.Close(&file));
    EXPECT_EQ(ReadFile("notes/a.txt"), "new");
    // The Close above did replace the file, so the old text is put back for the last expectOld.
    WriteFile("notes/a.txt", old);

    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    {
        const CWithoutOverride asAUser;
        EXPECT_FALSE(engine.files.WriteWhole("notes/a.txt", longer));
        // The draft needs a new entry in the folder, so here the failure shows at Open and not, as
        // on a full disk, at Close.
        EXPECT_EQ(engine.files.Open("notes/a.txt", "wb"), 0);
    }
    // Write permission must return before the test's folder can be cleared away.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    expectOld("read-only folder");
}

// KeepDamaged copies a file to the first name whose content is the same or which is still free:
// ".damaged", then ".damaged2". Repeated reports of one damage therefore do not pile up copies.
TEST_F(HostFilesTest, ADamagedFileIsKeptBesideItOnceForEachContent)
{
    WriteFile("notes/a.txt", "first damage");
    EXPECT_EQ(engine.files.KeepDamaged("notes/a.txt"), "notes/a.txt.damaged");
    EXPECT_EQ(engine.files.KeepDamaged("notes/a.txt"), "notes/a.txt.damaged") << "the same bytes are kept once";
    WriteFile("notes/a.txt", "second damage");
    EXPECT_EQ(engine.files.KeepDamaged("notes/a.txt"), "notes/a.txt.damaged2");
    EXPECT_EQ(ReadFile("notes/a.txt.damaged"), "first damage");
    EXPECT_EQ(ReadFile("notes/a.txt.damaged2"), "second damage");
    // With no file to keep, the name returned is empty.
    EXPECT_EQ(engine.files.KeepDamaged("notes/none.txt"), "");

    // The content is still "second damage", so the report names the existing ".damaged2" and needs
    // no further copy.
    engine.ReportNotReadWhole("notes/a.txt", {"line 2: an unknown key"});
    EXPECT_TRUE(Printed("File \"notes/a.txt\", line 2: an unknown key"));
    EXPECT_TRUE(Printed("\"notes/a.txt\" did not read whole: its bytes are kept in \"notes/a.txt.damaged2\""));
}

TEST_F(HostFilesTest, RefusesPathsThatLeaveItsFolders)
{
    const std::filesystem::path outside = engine.files.GetUserFolder().parent_path() / "secret";
    // The file really exists, so a false from Exists means a refusal and not merely a missing
    // file.
    std::ofstream(outside) << "x";

    // One path climbs directly, one first enters "saves" and then climbs two levels with
    // backslashes, and one is absolute.
    for (const std::string& path : {std::string("../secret"), std::string("saves\\..\\..\\secret"), outside.string()})
    {
        EXPECT_FALSE(engine.files.Exists(path.c_str())) << path;
        // Opening for writing must fail as well, or the file outside could be replaced.
        EXPECT_EQ(engine.files.Open(path.c_str(), "wb"), 0) << path;
    }
}

TEST_F(HostFilesTest, OpensThePathsThatADirectoryBrowserWrites)
{
    WriteFile("notes/first.txt", "abc");
    std::ofstream(engine.files.GetUserFolder().parent_path() / "secret") << "x";
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is changed only for as long as its
    // name is being read.
    std::filesystem::current_path(engine.files.GetUserFolder());
    char folder[240] = {};
    ASSERT_TRUE(platform::GetCurrentFolder(folder));
    std::filesystem::current_path(previous);

    const std::string browsed = std::string(folder) + "\\notes\\first.txt";
    // An absolute path is accepted when it lies within the user's folder, here in the spelling
    // that platform::GetCurrentFolder gives.
    EXPECT_EQ(engine.files.ReadWhole(browsed), "abc") << browsed;
    // This path begins with the folder's own name and still leaves it, so comparing the beginnings
    // of paths is not enough.
    const std::string outside = std::string(folder) + "\\..\\secret";
    EXPECT_FALSE(engine.files.Exists(outside.c_str())) << outside;
}

// `data` serves only to fill the lower folder; `files` looks through the user's folder first and
// then through that one.
TEST_F(HostFilesTest, TheUserFolderHidesAndJoinsTheOthers)
{
    const CTemporaryFolder folder;
    host::CFiles data(folder.GetPath() / "data", {});
    host::CFiles files(folder.GetPath() / "user", {data.GetUserFolder()});
    for (const char* name : {"r/a.rules", "r/b.rules", "r/b.txt"})
        data.WriteWhole(name, "data");
    files.WriteWhole("R/B.rules", "user");
    EXPECT_EQ(files.ReadWhole("r/b.rules"), "user");
    // The data folder can be read but not written, even when the path names it in full.
    EXPECT_FALSE(files.WriteWhole((data.GetUserFolder() / "r/a.rules").string(), "lost"));

    TFindFileData found;
    // "B.rules" comes once and in the user's spelling, because it hides the data's "b.rules"
    // despite the different case. "b.txt" does not match the pattern.
    int search = files.FindFirst("r/*.RULES", &found);
    EXPECT_STREQ(found.m_szName, "a.rules");
    EXPECT_TRUE(files.FindNext(search, &found));
    EXPECT_STREQ(found.m_szName, "B.rules");
    EXPECT_FALSE(files.FindNext(search, &found));
    // A search that has run out still has to be closed by its caller.
    files.FindClose(&search);
    EXPECT_EQ(files.FindFirst("nowhere/*", &found), 0);
}

TEST_F(HostFilesTest, BooksGiveTextsVoicesAndDiaryPages)
{
    using enum IBookManager::BookType;
    // Mixes line ends, a comment, escapes and optional fields. The two bytes \xD0\x94 are UTF-8
    // for the single character U+0414 expected below.
    WriteFile("a.book", "// a comment\r\n"
                        "one \"\xD0\x94\\n\\\"x\\\"\" time=1.5 sound=waves/one diary\r\n"
                        "two \"2\"\n"
                        "three \"3\" diary\n");
    IBookManager& books = *gm->LOC_GetBook();
    ASSERT_TRUE(books.LoadBook("a.book", Level));

    EXPECT_EQ(std::u16string(books.GetMessage("one", Any)), u"\u0414\n\"x\"");
    EXPECT_EQ(books.GetMessageTime("one", Any), 1.5f);
    EXPECT_EQ(books.GetMessageSound("one", Any), gm->pResources->PrecacheSound("waves/one"));
    EXPECT_EQ(books.GetMessageStream("one", Any), NoHandle);
    // A key that no book holds comes back as its own text.
    EXPECT_EQ(std::u16string(books.GetMessage("none", Any)), u"none");
    // The book was loaded as Level, so the Interface texts do not know its keys, while Any finds
    // them.
    EXPECT_FALSE(books.GetTextSource(Interface)->HasText("one"));

    int entry = 1;
    // The step passes over "two", which has no diary word, and stops at "three". Beyond that no
    // diary entry is left, so the next step returns false.
    EXPECT_TRUE(books.StepEntry(&entry, 1, 1, Any));
    EXPECT_STREQ(books.GetEntryKey(entry++, Any), "three");
    EXPECT_FALSE(books.StepEntry(&entry, 1, 1, Any));
}

TEST_F(HostFilesTest, AWriteNeverGoesThroughALinkAtItsDraftsName)
{
    namespace fs = std::filesystem;
    const fs::path outside = engine.files.GetUserFolder().parent_path() / "outside";
    std::ofstream(outside) << "outside";
    WriteFile("notes/a.txt", "old");
    // ".part" is the name that a draft of a.txt takes; opening it for writing without care would
    // overwrite the file outside.
    fs::create_symlink(outside, engine.files.GetUserFolder() / "notes/a.txt.part");

    EXPECT_TRUE(engine.files.WriteWhole("notes/a.txt", "new"));
    int file = engine.files.Open("notes/a.txt", "wb");
    ASSERT_NE(file, 0);
    EXPECT_EQ(engine.files.Write("newer", 5, file), 5);
    EXPECT_TRUE(engine.files.Close(&file));

    const fs::path written = engine.files.GetUserFolder() / "notes/a.txt";
    // symlink_status looks at the name itself. A plain status would follow a link moved into place
    // and still report a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(written)));
    EXPECT_EQ(ReadFile("notes/a.txt"), "newer");
    // This way even a link that leads nowhere would count as a draft left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(engine.files.GetUserFolder() / "notes/a.txt.part")));
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "outside");
}

TEST_F(HostFilesTest, TheGamesNamesReachTheDiskInTheirCharacters)
{
    namespace fs = std::filesystem;
    const fs::path user = engine.files.GetUserFolder();
    // "Елка/Ёлка.txt" in the game's code page.
    EXPECT_TRUE(engine.files.WriteWhole("\xC5\xEB\xEA\xE0/\xA8\xEB\xEA\xE0.txt", "tree"));
    // The disk is asked in Unicode, so bytes stored unconverted from the code page would not be
    // found here.
    EXPECT_TRUE(fs::is_regular_file(user / u8"Елка" / u8"Ёлка.txt"));
    EXPECT_EQ(engine.files.ReadWhole("\xC5\xEB\xEA\xE0\\\xA8\xEB\xEA\xE0.txt"), "tree");

    std::ofstream(user / u8"Елка" / u8"中.txt") << "other";
    const std::string folder = platform::GameName(user.generic_u8string()) + "/\xC5\xEB\xEA\xE0/";
    // Keys are listed names and values full paths, both in the game's code page. A character it
    // lacks becomes one "?".
    std::map<std::string, std::string> expected{{"\xA8\xEB\xEA\xE0.txt", folder + "\xA8\xEB\xEA\xE0.txt"},
                                                {"?.txt", folder + "?.txt"}};
#if !defined(_WIN32)
    // Named by an older build in the code page's own bytes, which are no UTF-8.
    std::ofstream(user / u8"Елка" / "\xC0\xE6.txt") << "old";
    // Two bytes that are not valid UTF-8 give two question marks, one for each.
    expected.emplace("??.txt", folder + "??.txt");
#endif
    std::map<std::string, std::string> found;
    TFindFileData entry{};
    int search = engine.files.FindFirst("\xC5\xEB\xEA\xE0/*.txt", &entry);
    // FindFirst already fills the first entry, so the body runs before FindNext is called; a
    // search of 0 skips the loop.
    for (bool more = search != 0; more; more = engine.files.FindNext(search, &entry))
        found[entry.m_szName] = entry.m_szFullPath;
    engine.files.FindClose(&search);
    EXPECT_EQ(found, expected);
    // One with a character that the code page lacks is listed, but found by no name.
    EXPECT_EQ(engine.files.ReadWhole("\xC5\xEB\xEA\xE0/?.txt"), std::nullopt);
    EXPECT_EQ(engine.files.ReadWhole("\xC5\xEB\xEA\xE0/??.txt"), std::nullopt);
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);
}

TEST(HostUserFolder, LiesInADocumentsFolderNamedOutsideAscii)
{
    namespace fs = std::filesystem;
    const CTemporaryFolder root;
    const fs::path documents = root.GetPath() / u8"Ёлка";
    // Neither the documents folder nor anything in it exists yet: starting the engine makes
    // "MF2/saves" there.
    host::CEngine engine({documents, {}});
    EXPECT_EQ(engine.files.GetUserFolder(), documents / "MF2");
    EXPECT_TRUE(fs::is_directory(documents / "MF2" / "saves"));
    EXPECT_TRUE(engine.files.WriteWhole("saves/\xB8.txt", "tree"));
    EXPECT_TRUE(fs::is_regular_file(documents / "MF2" / "saves" / u8"ё.txt"));
}

#if !defined(_WIN32)
// The refusal must come before any reading: a pipe could block the open and "/dev/zero" would
// never end.
TEST_F(HostFilesTest, OnlyAPlainFileThatItsKindCanHoldIsRead)
{
    namespace fs = std::filesystem;
    const fs::path folder = engine.files.GetUserFolder() / "areas/demo";
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / "rooms_info").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "doors_info");
    std::ofstream(folder / "entityes").close();
    // One byte over the limit: 16 << 20 is 16777216, and the file holds 16777217.
    fs::resize_file(folder / "entityes", (uint64_t{16} << 20) + 1);
    fs::create_directories(engine.files.GetUserFolder() / "waves");
    std::ofstream(engine.files.GetUserFolder() / "waves/hum.wav").close();
    // The same size as the refused file, so the outcome depends on the kind of file and not on a
    // single limit for all.
    fs::resize_file(engine.files.GetUserFolder() / "waves/hum.wav", (uint64_t{16} << 20) + 1);

    for (const char* refused : {"areas/demo/rooms_info", "areas/demo/doors_info", "areas/demo/entityes"})
    {
        SCOPED_TRACE(refused);
        EXPECT_EQ(engine.files.ReadWhole(refused), std::nullopt);
        // ReadWhole and Open each report the refusal, which gives the count of 2 for every file
        // below.
        EXPECT_EQ(engine.files.Open(refused, "rb"), 0);
    }
    // Once at each opening.
    EXPECT_EQ(TakeProblems("\"areas/demo/rooms_info\" is not a file but a device, a pipe or a socket, and is not read"),
              2);
    EXPECT_EQ(TakeProblems("\"areas/demo/doors_info\" is not a file but a device, a pipe or a socket, and is not read"),
              2);
    EXPECT_EQ(TakeProblems("\"areas/demo/entityes\" holds 16777217 bytes, more than a file of its kind can (16777216), "
                           "and is not read"),
              2);
    // A sound may be larger than a text.
    EXPECT_EQ(engine.files.ReadWhole("waves/hum.wav").value_or("").size(), (size_t{16} << 20) + 1);
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);
}
#endif
