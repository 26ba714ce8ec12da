#include "host/services/Folders.h"
#include "shared/platform/SystemNames.h"
#include "tests/support/EngineTest.h"

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

/// A user folder over a data folder, browsed through the engine's folders while the process stands elsewhere.
class HostFoldersTest : public testing::Test
{
protected:
    HostFoldersTest()
    {
        for (const char* name : {"data/editor/Shown.cff", "data/editor/Same.cff", "data/areas/demo/lua/gate.lua",
                                 "user/editor/same.cff", "user/editor/Mine.cff", "elsewhere/far.txt"})
            Write(name, "data");
        fs::create_directories(m_Root.GetPath() / "data/editor/forms");
        fs::current_path(m_Root.GetPath() / "elsewhere");
    }
    ~HostFoldersTest() override { fs::current_path(m_Previous); }

    void Write(const fs::path& name, const std::string& text)
    {
        fs::create_directories((m_Root.GetPath() / name).parent_path());
        std::ofstream(m_Root.GetPath() / name) << text;
    }

    std::string GameFolder()
    {
        char folder[240] = {};
        EXPECT_TRUE(folders.GetCurrentFolder(folder));
        return folder;
    }

    /// The names that a search lists, in its order; "(none)" when it cannot start.
    static std::vector<std::string> Names(host::CFolders& browsed, const std::string& pattern)
    {
        const platform::THFolderSearch search = browsed.OpenSearch(pattern.c_str());
        if (!search)
            return {"(none)"};
        std::vector<std::string> names;
        while (const std::optional<platform::TFolderEntry> entry = browsed.NextEntry(search))
            names.emplace_back(entry->name.data());
        browsed.CloseSearch(search);
        return names;
    }
    std::vector<std::string> Names(const std::string& pattern) { return Names(folders, pattern); }

    CTemporaryFolder m_Root;
    fs::path m_Previous = fs::current_path();
    host::CFiles files{m_Root.GetPath() / "user", {m_Root.GetPath() / "data"}};
    host::CFolders folders{files};
};

} // namespace

TEST_F(HostFoldersTest, TheWorkingFolderIsTheUsersWhereverTheProcessStands)
{
    const std::array expected = platform::BrowserFolderPath(files.GetUserFolder().string().c_str());
    EXPECT_EQ(GameFolder(), expected.data());
    EXPECT_NE(GameFolder().find("user"), std::string::npos);
    char tooShort[8] = {};
    EXPECT_FALSE(folders.GetCurrentFolder(tooShort));
}

TEST_F(HostFoldersTest, AFolderOfTheGameListsTheUsersEntriesOverTheData)
{
    // Relative, or within the game folder as a browser writes it: both mean the same entries.
    const std::vector<std::string> expected{".", "..", "forms", "Mine.cff", "same.cff", "Shown.cff"};
    EXPECT_EQ(Names("editor\\*.*"), expected);
    EXPECT_EQ(Names("editor/*.*"), expected);
    EXPECT_EQ(Names(GameFolder() + "\\editor\\*.*"), expected);
    EXPECT_EQ(Names("editor\\*.cff"), (std::vector<std::string>{"Mine.cff", "same.cff", "Shown.cff"}));

    // A folder that only the data has, and the game folder itself, which holds both folders' own.
    EXPECT_EQ(Names("areas\\demo\\lua\\*.*"), (std::vector<std::string>{".", "..", "gate.lua"}));
    const std::vector<std::string> top = Names("*.*");
    for (const char* name : {"areas", "editor", "saves"})
        EXPECT_EQ(std::ranges::count(top, name), 1) << name;
    EXPECT_EQ(folders.GetOpenCount(), 0u);
}

TEST_F(HostFoldersTest, AMissingFolderCannotBeSearchedAndOneOutsideIsTheDisksOwn)
{
    EXPECT_EQ(Names("nowhere\\*.*"), std::vector<std::string>{"(none)"});
    // Out of the game folder, counted from it and not from where the process stands.
    EXPECT_EQ(Names("..\\*.*"), (std::vector<std::string>{".", "..", "data", "elsewhere", "user"}));

    const std::array outside = platform::BrowserFolderPath((m_Root.GetPath() / "elsewhere").string().c_str());
    EXPECT_EQ(Names(std::string(outside.data()) + "\\*.*"), (std::vector<std::string>{".", "..", "far.txt"}));
}

TEST_F(HostFoldersTest, APathWithinTheGameFolderReadsFromEveryFolderAndWritesToTheUsers)
{
    const std::string gate = GameFolder() + "\\areas\\demo\\lua\\gate.lua";
    EXPECT_EQ(files.ReadWhole(gate), "data");

    const std::string saved = GameFolder() + "\\editor\\New.cff";
    EXPECT_TRUE(files.WriteWhole(saved, "new"));
    EXPECT_EQ(files.ReadWhole("editor/new.cff"), "new");
    EXPECT_TRUE(fs::exists(m_Root.GetPath() / "user/editor/New.cff"));
    EXPECT_EQ(Names("editor\\N*.cff"), std::vector<std::string>{"New.cff"});
}

TEST_F(HostFoldersTest, TheFolderABrowserReadKnowsWhetherItLiesInTheGameFolder)
{
    const std::string game = GameFolder();
    const std::string above = game.substr(0, game.find_last_of('\\'));
    EXPECT_EQ(folders.GetLatestListedFolder(), "");

    Names(game + "\\*.*");
    EXPECT_EQ(folders.GetLatestListedFolder(), game);
    Names("editor/*.*"); // counted from the game folder: not a browser's place on the disk
    EXPECT_EQ(folders.GetLatestListedFolder(), game);
    Names(above + "\\*.*");
    EXPECT_EQ(folders.GetLatestListedFolder(), above);

    const struct
    {
        std::string folder;
        bool in;
    } cases[] = {
        {game, true},
        {game + "\\", true},
        {game + "\\editor\\forms", true},
        {game + "\\editor\\..\\..\\elsewhere", false},
        {above, false},
        {game + "2", false}, // begins as the game folder's name does
        {"editor/forms", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folders.IsInGameFolder(c.folder), c.in) << c.folder;
}

TEST_F(HostFoldersTest, AUserFolderNamedOutsideAsciiIsBrowsedByTheGamesNamesOfItAndItsFiles)
{
    // "Ёлка/editor/ёж.cff" on the disk; the game spells both names in its code page, and opens what it lists.
    Write(u8"Ёлка/editor/ёж.cff", "mine");
    std::vector<std::string> expected{"Same.cff", "Shown.cff", "\xB8\xE6.cff"};
#ifndef _WIN32
    // Named by an older build in the code page's own bytes, which are no UTF-8: listed, and opened by no name.
    Write(fs::path(u8"Ёлка/editor") / "\xC0\xE6.cff", "old");
    expected.insert(expected.begin(), "??.cff");
#endif
    host::CFiles named{m_Root.GetPath() / u8"Ёлка", {m_Root.GetPath() / "data"}};
    host::CFolders browsed{named};
    char folder[240] = {};
    ASSERT_TRUE(browsed.GetCurrentFolder(folder));
    const std::string game = folder;
    EXPECT_EQ(game,
              platform::BrowserFolderPath((platform::GamePath(m_Root.GetPath()) + "/\xA8\xEB\xEA\xE0").c_str()).data());

    for (const std::string& pattern : {std::string("editor\\*.cff"), game + "\\editor\\*.cff"})
        EXPECT_EQ(Names(browsed, pattern), expected) << pattern;
    EXPECT_EQ(named.ReadWhole(game + "\\editor\\\xB8\xE6.cff"), "mine");
    EXPECT_EQ(named.ReadWhole("editor/??.cff"), std::nullopt);
    EXPECT_TRUE(browsed.IsInGameFolder(game + "\\editor"));
    EXPECT_FALSE(
        browsed.IsInGameFolder(platform::BrowserFolderPath(platform::GamePath(m_Root.GetPath()).c_str()).data()));
    EXPECT_EQ(browsed.GetOpenCount(), 0u);
}
