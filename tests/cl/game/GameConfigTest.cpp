/*
 * Passes config text through a file on disk and compares the loaded groups, or the text written
 * back, with what is expected. One config object serves a whole test, so a second Load also shows
 * that old values do not pile up.
 */
#include "cl/game/GameConfig.h"
#include "tests/support/EngineTest.h"

namespace
{

class GameConfigTest : public EngineTest
{
protected:
    void Load(std::string_view text)
    {
        WriteFile("game.cfg", text);
        ASSERT_TRUE(config.Load("game.cfg"));
    }

    std::string Save()
    {
        EXPECT_TRUE(config.Save(Str_GetFullSetupPath("game.cfg")));
        return ReadFile("game.cfg");
    }

    CGameConfig config;
};

TEST_F(GameConfigTest, ValuesSurviveSavingAndHideNoGroup)
{
    // The words "client" and "server" also stand in a comment and inside quoted values, where they
    // must not open a group. The saved text puts client first, although server came first here.
    Load("// client\nserver { motd \"my client { here\" }\nclient { name \"a server {\nb\" team \"\" }\n");
    const std::string saved = Save();
    EXPECT_EQ(saved,
              "game_config\r\n{\r\n\tclient\r\n\t{\r\n\t\tname\t\"a server {\nb\"\r\n\t\tteam\t\"\"\r\n\t}\r\n\r\n"
              "\tserver\r\n\t{\r\n\t\tmotd\t\"my client { here\"\r\n\t}\r\n}\r\n");

    Load(saved);
    EXPECT_EQ(Save(), saved);
}

TEST_F(GameConfigTest, OverlongValueIsCutAndTheNextIsRead)
{
    // Of 300 characters 127 are kept. The other 173 must be skipped up to the closing quote, or
    // they would be read as the next name. The last brace is left out too, and "c" still counts.
    Load("client { a \"" + std::string(300, 'x') + "\" b \"2\" } server { c \"3\"");
    const CGameConfig::Group& client = config[EConfigVariableType::Client];
    ASSERT_EQ(client.size(), 2u);
    EXPECT_EQ(client[0].m_Value.Length(), 127);
    EXPECT_STREQ(client[1].m_Value.c_str(), "2");
    EXPECT_EQ(config[EConfigVariableType::Server].size(), 1u);
}

TEST_F(GameConfigTest, MissingGroupIsReportedAndMissingFileEmptiesBoth)
{
    Load("client { a \"1\" }\n");
    ExpectProblem("Expecting token");
    EXPECT_TRUE(config[EConfigVariableType::Server].empty());

    EXPECT_FALSE(config.Load("none.cfg"));
    EXPECT_TRUE(config[EConfigVariableType::Client].empty());
}

} // namespace
