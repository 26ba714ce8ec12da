// The session's changes of level, and the saves that they wait for.

#include "tests/host/RunningGame.h"

#include <algorithm>
#include <filesystem>

using namespace host;

class SessionTest : public testing::Test
{
protected:
    SessionTest() : game(TEngineSettings{m_Documents.GetPath(), GetDemoDataFolders()}) { game.Play({"devmap demo"}); }

    bool IsSaved(const std::string& name) const
    {
        return std::filesystem::exists(game.engine.files.GetUserFolder() / "saves" / (name + ".sls"));
    }

    bool Warned(std::string_view text) const
    {
        return std::ranges::any_of(game.engine.output.m_Problems,
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    void HoldKeyScript()
    {
        game.Play({"lua_break 7 areas/demo/lua/key.lua", "give key"});
        ASSERT_TRUE(game.engine.scripts.IsInBreak());
    }

private:
    CTemporaryFolder m_Documents;

protected:
    TRunningGame game;
};

TEST_F(SessionTest, ALevelIsLeftOnlyOnceTheSaveBeforeItIsWritten)
{
    game.engine.commands.Run("save one");
    game.engine.commands.Run("shutdown");
    game.Run(3);
    EXPECT_TRUE(IsSaved("one"));
    EXPECT_EQ(game.session->GetServer(), nullptr);
    EXPECT_TRUE(game.engine.render.GetInstances().empty());
}

TEST_F(SessionTest, WhileAScriptIsHeldASaveWaitsForItToGoOn)
{
    HoldKeyScript();
    game.Play({"save one"});
    EXPECT_FALSE(IsSaved("one")) << "no game frame has given it its picture";
    game.Play({"lua_continue"});
    EXPECT_TRUE(IsSaved("one"));
}

TEST_F(SessionTest, WhileAScriptIsHeldTheLastWorldBuiltIsDrawn)
{
    ASSERT_EQ(game.engine.WorldToDraw(), &game.engine.frame);
    HoldKeyScript();
    game.Run(3);
    const TDrawLists* world = game.engine.WorldToDraw();
    ASSERT_NE(world, nullptr);
    EXPECT_NE(world, &game.engine.frame) << "the held frames build none";
    EXPECT_TRUE(world->Has(EFrameStep::RenderScene));
    EXPECT_FALSE(world->models.empty());

    game.Play({"lua_continue"});
    game.Run(2);
    EXPECT_EQ(game.engine.WorldToDraw(), &game.engine.frame);
    game.Play({"shutdown"});
    game.Run(2);
    EXPECT_EQ(game.engine.WorldToDraw(), nullptr) << "no world is kept outside a hold";
}

TEST_F(SessionTest, AHeldScriptGivesUpTheWaitingSaveAndTheLevelIsLeft)
{
    HoldKeyScript();
    game.Play({"save two", "shutdown"});
    EXPECT_EQ(game.session->GetServer(), nullptr);
    EXPECT_TRUE(game.engine.render.GetInstances().empty()) << "the level's models are freed";
    EXPECT_TRUE(game.engine.sound.m_Channels.empty());
    EXPECT_FALSE(game.engine.scripts.IsInBreak());
    EXPECT_TRUE(Warned("Can't save game 'two' while a script is held"));
    EXPECT_FALSE(IsSaved("two"));

    // Nothing of it is left to hold the next level or to be written into it.
    game.Play({"devmap demo"});
    ASSERT_NE(game.session->GetServer(), nullptr);
    game.Run(5);
    EXPECT_FALSE(IsSaved("two"));
}

TEST_F(SessionTest, SavesAskedForInOneFrameAreAllWrittenWithTheSamePicture)
{
    std::vector<std::filesystem::path> pictures;
    game.session->m_WritePicture = [&](const std::filesystem::path& file) { pictures.push_back(file.filename()); };
    game.engine.commands.Run("save one; save two; save one");
    game.Run(3);
    EXPECT_TRUE(IsSaved("one"));
    EXPECT_TRUE(IsSaved("two"));
    EXPECT_EQ(pictures, (std::vector<std::filesystem::path>{"one.tga", "two.tga"}));
    const std::vector<std::string>& lines = game.engine.output.m_Lines;
    EXPECT_EQ(std::ranges::count(lines, "Saved game 'one'"), 1);
    EXPECT_EQ(std::ranges::count(lines, "Saved game 'two'"), 1);
}
