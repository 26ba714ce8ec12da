/*
 * Checks how folders are listed and how paths pass between the browser's form, with a drive,
 * backslashes and the code page, and the system's own. The tests make real files in a temporary
 * folder, run a CFolderListing over a pattern until Next gives nothing, and compare names, order,
 * kinds and sizes. Some change the current folder, which belongs to the whole process, so the
 * fixture puts it back. Expectations that hold only off Windows stand behind _WIN32.
 */
#include "shared/platform/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace
{

class FoldersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the six X's in place, so it needs the
        // string's own buffer, and returns null if no folder could be made.
        ASSERT_TRUE(mkdtemp(m_Folder.data()));
        // The temporary folder may be reached through a link, while the system gives the current
        // folder with links resolved. Without this the two could differ in the comparisons with
        // Browsed().
        m_Folder = std::filesystem::canonical(m_Folder).string();
    }
    void TearDown() override
    {
        // The test may still stand in the folder, so it steps out before the folder is removed;
        // the next test then starts from a place that exists.
        std::filesystem::current_path(m_Previous);
        std::filesystem::remove_all(m_Folder);
    }

    /// The folder as the browser writes it.
    std::string Browsed() const
    {
        // "/tmp/ardex-abc" becomes "C:\tmp\ardex-abc".
        std::string path = "C:" + m_Folder;
        std::ranges::replace(path, '/', '\\');
        return path;
    }

    struct TSeen
    {
        bool folder;
        uint32_t size;
        bool operator==(const TSeen&) const = default;
    };

    static std::vector<std::string> Names(const char* pattern)
    {
        std::vector<std::string> names;
        CFolderListing listing(pattern);
        while (const auto entry = listing.Next())
            names.emplace_back(entry->name.data());
        return names;
    }

    std::string m_Folder = testing::TempDir() + "ardex-XXXXXX";
    // Taken while the fixture is built, before a test can change it.
    std::filesystem::path m_Previous = std::filesystem::current_path();
};

} // namespace

#ifndef _WIN32

TEST_F(FoldersTest, TheOneDriveStandsForTheRootFolder)
{
    // Bit 0 stands for drive A, so bit 2 is C.
    EXPECT_EQ(GetLogicalDrives(), 1u << 2);
    EXPECT_STREQ(NativeFolderPath("C:\\tmp\\a b").data(), "/tmp/a b");
    EXPECT_STREQ(NativeFolderPath("c:/tmp").data(), "/tmp");
    EXPECT_STREQ(NativeFolderPath("C:").data(), "/");
    EXPECT_STREQ(NativeFolderPath("editor\\forms").data(), "editor/forms");
    // A path too long gives an empty text, not one cut short, which could name another folder.
    EXPECT_STREQ(NativeFolderPath(std::string(MaxPath, 'a').c_str()).data(), "");

    std::filesystem::current_path(m_Folder);
    char folder[240] = {};
    ASSERT_TRUE(GetCurrentFolder(folder));
    EXPECT_EQ(folder, Browsed());
    // Room for "C:\" and its ending nul, but for no longer path.
    char tooShort[4] = {};
    EXPECT_FALSE(GetCurrentFolder(tooShort));

    // The root keeps its backslash, though other folders come without one at the end.
    std::filesystem::current_path("/");
    ASSERT_TRUE(GetCurrentFolder(folder));
    EXPECT_STREQ(folder, "C:\\");
}

TEST_F(FoldersTest, AFolderListsDotsFirstAndTheRootNone)
{
    std::filesystem::create_directory(m_Folder + "/Sub");
    std::ofstream(m_Folder + "/b.txt") << "hello";
    const std::vector<std::string> names = Names((Browsed() + "\\*.*").c_str());
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], ".");
    EXPECT_EQ(names[1], "..");

    // The root has no parent to go up to. The last check relies on the system having a /tmp.
    const std::vector<std::string> root = Names("C:\\*.*");
    EXPECT_EQ(std::ranges::count(root, "."), 0);
    EXPECT_EQ(std::ranges::count(root, ".."), 0);
    EXPECT_EQ(std::ranges::count(root, "tmp"), 1);
}

#endif

TEST_F(FoldersTest, NamesComeInOrderWithLettersFoldedToCapitals)
{
    // Made out of order. Folded to capitals, '.' < 'B' < 'Z' < '_'.
    for (const char* name : {"_x", "b.txt", "Row010.cff", "a_b", "ab", "A.txt", "row002.cff", "aZ"})
        std::ofstream(m_Folder + "/" + name);
    std::filesystem::create_directory(m_Folder + "/Row005.cff");
    // Folding to small letters instead would put "a_b" before "ab", as '_' lies between the
    // capitals and the small letters. The folder Row005.cff stands among the files, not ahead of
    // them.
    std::vector<std::string> expected{".",     "..",         "A.txt",      "ab",         "aZ", "a_b",
                                      "b.txt", "row002.cff", "Row005.cff", "Row010.cff", "_x"};
#ifndef _WIN32
    // Where case tells names apart, "AB" and "ab" tie until their bytes.
    std::ofstream(m_Folder + "/AB");
    // Index 3 is just before "ab": the two are equal once folded, and 'A' is the lower byte.
    expected.insert(expected.begin() + 3, "AB");
#endif

    EXPECT_EQ(Names((m_Folder + "/*.*").c_str()), expected);
    // The pattern's case differs from the names' in both parts, and the folder matches as the
    // files do.
    EXPECT_EQ(Names((m_Folder + "/row*.CFF").c_str()),
              (std::vector<std::string>{"row002.cff", "Row005.cff", "Row010.cff"}));
}

TEST_F(FoldersTest, NamesOnTheDiskComeInTheCodePage)
{
    // "Ёлка/ёж.txt". A name with a character that the code page lacks is listed with '?' for it, as is one in bytes
    // that are no UTF-8, such as the code page's own that an older build wrote.
    const std::filesystem::path tree = std::filesystem::path(m_Folder) / u8"Ёлка";
    std::filesystem::create_directory(tree);
    std::ofstream(tree / u8"ёж.txt") << "ab";
    std::ofstream(tree / u8"中.txt") << "abc";
    // The files differ in length, so a size also tells which file stands behind a name with '?' in
    // it.
    std::map<std::string, TSeen> expected{
        {".", {true, 0}}, {"..", {true, 0}}, {"\xB8\xE6.txt", {false, 2}}, {"?.txt", {false, 3}}};
#ifndef _WIN32
    // Neither byte can be read as UTF-8, and each gives a '?' of its own.
    std::ofstream(tree / "\xC0\xE6.txt") << "abcd";
    expected.emplace("??.txt", TSeen{false, 4});
#endif
    std::map<std::string, TSeen> seen;
    CFolderListing listing((m_Folder + "/\xA8\xEB\xEA\xE0/*.*").c_str());
    while (const auto entry = listing.Next())
        seen[entry->name.data()] = {(entry->attributes & FolderAttribute) != 0, entry->sizeLow};
    EXPECT_EQ(seen, expected);

    std::filesystem::current_path(tree);
    std::array<char, MaxPath> current{};
    ASSERT_TRUE(GetNativeCurrentFolder(current));
    EXPECT_EQ(current.data(), Browsed() + "\\\xA8\xEB\xEA\xE0");
}

TEST_F(FoldersTest, AFolderOfManyNamesListsEachOnceInOrder)
{
    std::vector<std::string> expected{".", ".."};
    // Padded to three digits, so that the order of the texts is the order of the numbers.
    for (int row = 1; row <= 200; ++row)
        expected.push_back("Row" + std::string(row < 10 ? "00" : row < 100 ? "0" : "") + std::to_string(row) + ".cff");
    // 77 and 200 share no factor, so the steps 0, 77, 154, 31 and so on reach each of the 200
    // names once, well out of order. The 2 skips the dots.
    for (int made = 0; made < 200; ++made)
        std::ofstream(m_Folder + "/" + expected[2 + (made * 77) % 200]);
    std::ofstream(m_Folder + "/Row150.txt");

    EXPECT_EQ(Names((m_Folder + "/*.cff").c_str()), std::vector(expected.begin() + 2, expected.end()));
    // Row150.cff is at index 151, and ".CFF" sorts before ".TXT", so the new name belongs at 152.
    // The listing by "*.cff" above must leave it out, and the dots with it.
    expected.insert(expected.begin() + 2 + 150, "Row150.txt");
    EXPECT_EQ(Names((m_Folder + "/*.*").c_str()), expected);
}

TEST_F(FoldersTest, EntriesTellFoldersAndTheLowBitsOfTheirSize)
{
    std::filesystem::create_directory(m_Folder + "/Sub.dir");
    std::ofstream(m_Folder + "/five.txt") << "hello";
    std::ofstream(m_Folder + "/big.bin");
    // Sets the length without writing the bytes. Of 2^32 + 7, the low 32 bits are 7, which is what
    // sizeLow must give.
    std::filesystem::resize_file(m_Folder + "/big.bin", (uint64_t{1} << 32) + 7);

    std::map<std::string, TSeen> seen;
    const uint64_t callsBefore = GetFolderCallsCount();
    CFolderListing listing((m_Folder + "/*.*").c_str());
    ASSERT_TRUE(listing.IsOpen());
    while (const auto entry = listing.Next())
        seen[entry->name.data()] = {(entry->attributes & FolderAttribute) != 0, entry->sizeLow};
    EXPECT_GT(GetFolderCallsCount(), callsBefore);

    EXPECT_EQ(seen, (std::map<std::string, TSeen>{{".", {true, 0}},
                                                  {"..", {true, 0}},
                                                  {"Sub.dir", {true, 0}},
                                                  {"big.bin", {false, 7}},
                                                  {"five.txt", {false, 5}}}));

    EXPECT_FALSE(CFolderListing((m_Folder + "/missing/*.*").c_str()).IsOpen());
    // Next may be called on a listing that did not open, and gives nothing.
    EXPECT_FALSE(CFolderListing((m_Folder + "/missing/*.*").c_str()).Next());
}
