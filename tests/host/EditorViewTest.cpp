// What the level editor's world holds of the things of the running level: also those spawned after the level
// started, and none of those that have gone.

#include "tests/host/RunningGame.h"

using namespace host;

class EditorViewTest : public testing::Test
{
protected:
    EditorViewTest() : game(TEngineSettings{m_Documents.GetPath(), GetDemoDataFolders()})
    {
        game.Play({"devmap demo"});
    }

    CServer& Server() { return *game.session->GetServer(); }
    CLevelInfo& World() { return game.engine.game.level; }

    /// The number of the last thing of that kind.
    int NumberOfLast(EThing kind)
    {
        const std::vector<TThing>& things = Server().GetState().things;
        for (size_t i = things.size(); i-- > 0;)
            if (things[i].kind == kind)
                return CServer::PlayerEntity + 1 + static_cast<int>(i);
        return 0;
    }

    std::string NameOf(CEntObj* entity) { return std::string(ViewOf(World().GetEntityName(entity))); }

private:
    CTemporaryFolder m_Documents;

protected:
    TRunningGame game;
};

TEST_F(EditorViewTest, ASpawnedThingIsListedAndLookedAtAndGoesWhenItIsGone)
{
    game.Play({"spawn ally 600"});
    const int number = NumberOfLast(EThing::Ally);
    ASSERT_NE(number, 0);
    CEntObj* ally = World().FindEntityByID(number);
    ASSERT_NE(ally, nullptr) << "spawned after the level started";
    EXPECT_EQ(NameOf(ally), "ally" + std::to_string(number));
    EXPECT_EQ(World().GetEntityType(ally), TEntityType::Character);
    EXPECT_EQ(World().GetCurrentEntity(), ally) << "in the player's look";

    const size_t index = static_cast<size_t>(number - CServer::PlayerEntity - 1);
    Server().GetState().things[index].kind = EThing::None;
    Server().Publish();
    EXPECT_EQ(World().FindEntityByID(number), nullptr);
    EXPECT_EQ(World().GetEntityName(ally), nullptr) << "the handle is stale";
    EXPECT_EQ(World().GetCurrentEntity(), nullptr);

    // Its place goes to the next thing, under a handle of its own.
    game.Play({"spawn generator 600"});
    ASSERT_EQ(NumberOfLast(EThing::Generator), number);
    CEntObj* generator = World().FindEntityByID(number);
    ASSERT_NE(generator, nullptr);
    EXPECT_NE(generator, ally);
    EXPECT_EQ(NameOf(generator), "generator" + std::to_string(number));
    EXPECT_EQ(World().GetEntityName(ally), nullptr);
}

TEST_F(EditorViewTest, AThingTheEditorDestroyedStaysOutWhileItLives)
{
    game.Play({"spawn ally 600"});
    const int number = NumberOfLast(EThing::Ally);
    World().DestroyEntity(World().FindEntityByID(number));
    game.Run(3);
    EXPECT_EQ(World().FindEntityByID(number), nullptr);
}
