#include "shared/platform/CodePage.h"
#include "shared/platform/Environment.h"
#include "shared/platform/Files.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

using namespace platform;

namespace
{

class FilesTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mkdtemp(m_Folder.data())); }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }
    std::string Path(const char* name) const { return m_Folder + "\\" + name; }

    std::string m_Folder = testing::TempDir() + "ardex-XXXXXX";
};

} // namespace

TEST(CodePage, ConvertsCyrillicBothWaysAndCutsAtTheBuffersEnd)
{
    char16_t wide[6];
    EXPECT_EQ(AnsiToWide("a\xA8\xB9\xC0\xFFz", wide), 5u);
    EXPECT_EQ(std::u16string_view(wide), u"aЁ№Ая");

    char narrow[8];
    EXPECT_EQ(WideToAnsi(u"ёЯ€中", narrow), 4u);
    EXPECT_STREQ(narrow, "\xB8\xDF\x88?");
}

TEST(CodePage, ChangesTheCaseOfLettersOnly)
{
    char text[] = "@AZ[\xC0\xDF\xA8\xA5\xB9";
    LowerAnsi(text);
    EXPECT_STREQ(text, "@az[\xE0\xFF\xB8\xB4\xB9");
    UpperAnsi(text);
    EXPECT_STREQ(text, "@AZ[\xC0\xDF\xA8\xA5\xB9");
}

TEST(Environment, AValueThatDoesNotFitCountsAsUnset)
{
    char value[2];
    setenv("ARDEX_TEST_VALUE", "12", 1);
    EXPECT_FALSE(GetEnvironment("ARDEX_TEST_VALUE", value));
    setenv("ARDEX_TEST_VALUE", "1", 1);
    EXPECT_TRUE(GetEnvironment("ARDEX_TEST_VALUE", value));
    EXPECT_STREQ(value, "1");
}

TEST_F(FilesTest, WritesSeeksAndReadsShortAtTheEnd)
{
    CFile file;
    EXPECT_FALSE(file.OpenForReading(Path("a").c_str()));
    EXPECT_FALSE(file.OpenForReading(m_Folder.c_str()));
    EXPECT_FALSE(file.Write("x", 1));

    ASSERT_TRUE(file.Create(Path("a").c_str()));
    EXPECT_TRUE(file.Write("hello", 5));

    ASSERT_TRUE(file.OpenForReading(Path("a").c_str()));
    EXPECT_FALSE(file.Write("x", 1));
    EXPECT_EQ(file.GetSize(), 5);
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
    EXPECT_TRUE(RenameFile(Path("old").c_str(), Path("kept").c_str()));
    EXPECT_FALSE(FileExists(Path("old").c_str()));

    CFile file;
    char text[8] = {};
    ASSERT_TRUE(file.OpenForReading(Path("kept").c_str()));
    EXPECT_EQ(file.Read(text, sizeof text), 3u);
    EXPECT_STREQ(text, "new");
    file.Close();

    EXPECT_TRUE(RemoveFile(Path("kept").c_str()));
    EXPECT_FALSE(FileExists(Path("kept").c_str()) || RemoveFile(Path("kept").c_str()));
    EXPECT_TRUE(FileExists(m_Folder.c_str()));
}

TEST_F(FilesTest, TheDocumentsFolderIsMadeWhereTheEngineNamesIt)
{
    const char* const previous = std::getenv(platform::DocumentsVariable);
    const std::string restore = previous ? previous : "";
    const std::string folder = m_Folder + "/documents";
    setenv(platform::DocumentsVariable, folder.c_str(), 1);

    char path[MaxPath] = {};
    EXPECT_TRUE(GetDocumentsFolder(path));
    EXPECT_EQ(path, folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    char tooShort[8] = {};
    EXPECT_FALSE(GetDocumentsFolder(tooShort));

    previous ? setenv(platform::DocumentsVariable, restore.c_str(), 1) : unsetenv(platform::DocumentsVariable);
}

TEST_F(FilesTest, SearchIgnoresCaseAndTellsFolders)
{
    for (const char* name : {"one.ssv", "TWO.SSV", "one.txt"})
        ASSERT_TRUE(CFile().Create(Path(name).c_str()));
    std::filesystem::create_directory(m_Folder + "/folder.ssv");

    std::map<std::string, bool> found;
    CFileSearch search(Path("*.ssv").c_str());
    while (const auto entry = search.Next())
        found[entry->name.data()] = entry->isFolder;

    EXPECT_EQ(found, (std::map<std::string, bool>{{"one.ssv", false}, {"TWO.SSV", false}, {"folder.ssv", true}}));
    EXPECT_FALSE(CFileSearch(Path("missing/*").c_str()).Next());
}
