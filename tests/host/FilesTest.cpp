#include "shared/platform/Folders.h"
#include "tests/support/EngineTest.h"

#include <fstream>
#include <utility>

using HostFilesTest = EngineTest;

TEST_F(HostFilesTest, ReadsBlindToCaseAndSlash)
{
    WriteFile("Notes/First.txt", "abcdef");
    int file = engine.files.Open("notes\\FIRST.TXT", "rb");
    char text[8] = {};
    EXPECT_TRUE(engine.files.Seek(file, 2));
    EXPECT_EQ(engine.files.Length(file), 6);
    EXPECT_EQ(engine.files.Read(text, 7, file), 4);
    EXPECT_STREQ(text, "cdef");
    EXPECT_FALSE(engine.files.Seek(file, 7));
    engine.files.Close(&file);
    EXPECT_EQ(file, 0);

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
        EXPECT_EQ(engine.files.Write("bytes", 5, file), 5) << path;
        EXPECT_EQ(engine.files.Close(&file), reached) << path;
        EXPECT_EQ(file, 0) << path;
    }
    EXPECT_EQ(ReadFile("written.txt"), "bytes");

    int file = engine.files.Open("written.txt", "rb");
    EXPECT_TRUE(engine.files.Close(&file));
    EXPECT_FALSE(engine.files.Close(&file)) << "no such file";
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);
}

TEST_F(HostFilesTest, RefusesPathsThatLeaveItsFolders)
{
    const std::filesystem::path outside = engine.files.GetUserFolder().parent_path() / "secret";
    std::ofstream(outside) << "x";

    for (const std::string& path : {std::string("../secret"), std::string("saves\\..\\..\\secret"), outside.string()})
    {
        EXPECT_FALSE(engine.files.Exists(path.c_str())) << path;
        EXPECT_EQ(engine.files.Open(path.c_str(), "wb"), 0) << path;
    }
}

TEST_F(HostFilesTest, OpensThePathsThatADirectoryBrowserWrites)
{
    WriteFile("notes/first.txt", "abc");
    std::ofstream(engine.files.GetUserFolder().parent_path() / "secret") << "x";
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(engine.files.GetUserFolder());
    char folder[240] = {};
    ASSERT_TRUE(platform::GetCurrentFolder(folder));
    std::filesystem::current_path(previous);

    const std::string browsed = std::string(folder) + "\\notes\\first.txt";
    EXPECT_EQ(engine.files.ReadWhole(browsed), "abc") << browsed;
    const std::string outside = std::string(folder) + "\\..\\secret";
    EXPECT_FALSE(engine.files.Exists(outside.c_str())) << outside;
}

TEST_F(HostFilesTest, TheUserFolderHidesAndJoinsTheOthers)
{
    const CTemporaryFolder folder;
    host::CFiles data(folder.GetPath() / "data", {});
    host::CFiles files(folder.GetPath() / "user", {data.GetUserFolder()});
    for (const char* name : {"r/a.rules", "r/b.rules", "r/b.txt"})
        data.WriteWhole(name, "data");
    files.WriteWhole("R/B.rules", "user");
    EXPECT_EQ(files.ReadWhole("r/b.rules"), "user");
    EXPECT_FALSE(files.WriteWhole((data.GetUserFolder() / "r/a.rules").string(), "lost"));

    TFindFileData found;
    int search = files.FindFirst("r/*.RULES", &found);
    EXPECT_STREQ(found.m_szName, "a.rules");
    EXPECT_TRUE(files.FindNext(search, &found));
    EXPECT_STREQ(found.m_szName, "B.rules");
    EXPECT_FALSE(files.FindNext(search, &found));
    files.FindClose(&search);
    EXPECT_EQ(files.FindFirst("nowhere/*", &found), 0);
}

TEST_F(HostFilesTest, BooksGiveTextsVoicesAndDiaryPages)
{
    using enum IBookManager::BookType;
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
    EXPECT_EQ(std::u16string(books.GetMessage("none", Any)), u"none");
    EXPECT_FALSE(books.GetTextSource(Interface)->HasText("one"));

    int entry = 1;
    EXPECT_TRUE(books.StepEntry(&entry, 1, 1, Any));
    EXPECT_STREQ(books.GetEntryKey(entry++, Any), "three");
    EXPECT_FALSE(books.StepEntry(&entry, 1, 1, Any));
}
