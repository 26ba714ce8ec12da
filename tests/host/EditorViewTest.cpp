// What the level editor's world holds of the things of the running level: also those spawned after the level
// started, and none of those that have gone.

#include "shared/engine/ClientEntity.h"
#include "shared/engine/EntityManager.h"
#include "tests/host/RunningGame.h"

using namespace host;

// Runs the demo level in a whole game and compares two views of its things: the server's list, and
// the level info through which the editor sees them. A test spawns a thing by console command,
// finds its entity number with NumberOfLast and asks the world for the handle of that number. It
// then changes one side, through the server's state or the editor's calls, lets the game run or
// publishes, and checks the other side. Handles are compared and passed back to the world, which
// answers null for one whose thing has gone.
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
        // The comparison comes before the decrement, so the unsigned index runs from size - 1 down
        // to 0 and an empty list ends at once.
        for (size_t i = things.size(); i-- > 0;)
            if (things[i].kind == kind)
                return CServer::PlayerEntity + 1 + static_cast<int>(i);
        return 0;
    }

    std::string NameOf(CEntObj* entity) { return std::string(ViewOf(World().GetEntityName(entity))); }

private:
    // Must stay declared before game: members are built in order and game's settings take this
    // folder's path. It also goes after game does.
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

    // Undoes the sum in NumberOfLast to get back to the index.
    const size_t index = static_cast<size_t>(number - CServer::PlayerEntity - 1);
    Server().GetState().things[index].kind = EThing::None;
    // The cleared kind shows in the world once it is published; no frame has to run in between.
    Server().Publish();
    EXPECT_EQ(World().FindEntityByID(number), nullptr);
    EXPECT_EQ(World().GetEntityName(ally), nullptr) << "the handle is stale";
    EXPECT_EQ(World().GetCurrentEntity(), nullptr);

    // Its place goes to the next thing, under a handle of its own.
    game.Play({"spawn generator 600"});
    // The freed place is used again, so the number is the same and the handle alone tells the new
    // thing from the old.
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
    // The server still holds the ally during these frames, which must not list it again.
    game.Run(3);
    EXPECT_EQ(World().FindEntityByID(number), nullptr);
}

TEST_F(EditorViewTest, AThingTheEditorMovesIsMovedInTheWorldAndDrawnStandingInTheBoxTheEditorGaveIt)
{
    game.Play({"spawn ally 600"});
    const int number = NumberOfLast(EThing::Ally);
    CEntObj* ally = World().FindEntityByID(number);
    ASSERT_NE(ally, nullptr);
    // A reference into the server's list, good as long as the list does not grow, so nothing more
    // may be spawned in this test.
    const TThing& thing = Server().GetState().things[static_cast<size_t>(number - CServer::PlayerEntity - 1)];
    XVec3 origin;
    World().GetEntityTransform(ally, &origin, nullptr, nullptr);
    EXPECT_EQ(origin, thing.origin + XVec3(0, 900, 0)) << "the editor sees the middle of his body";

    // Moved, and given a box 200 taller about the middle of his body: his feet go down 100, to its foot.
    const XVec3 moved = origin + XVec3{400, 0, -300};
    World().TeleportEntity(ally, moved, {0, 90, 0});
    // Around takes half sizes: 1000 makes a box 2000 tall, against 1800 before.
    World().SetEntityBBox(ally, XBBox::Around(moved, {100, 1000, 100}));
    game.Run(3);

    const XVec3 feet = moved - XVec3{0, 1000, 0};
    EXPECT_EQ(thing.origin, feet) << "the server's thing has moved";
    EXPECT_EQ(thing.angles.yaw, 90);
    XVec3 now;
    XVec3 angles;
    World().GetEntityTransform(ally, &now, &angles, nullptr);
    EXPECT_EQ(now, moved) << "and the world's view of it stays where the editor put it";
    EXPECT_EQ(angles, (XVec3{0, 90, 0}));
    // Heights of -1000 to 1000 about the middle become 0 to 2000 when counted from the feet.
    EXPECT_EQ(game.client->GetEntities().Ent(number)->m_Current.box, (XBBox{{-100, 0, -100}, {100, 2000, 100}}))
        << "the module has the editor's box, about his feet";

    const auto drawnThere = std::ranges::any_of(game.engine.frame.models, [&](const TDrawnModel& model) {
        return model.asset->name == "mifs/characters/ally.mif" && Distance(model.transform.GetTranslate(), feet) < 1;
    });
    EXPECT_TRUE(drawnThere) << "his model is drawn with its feet at the box's foot";

    const XVec3 turned{0, 180, 0};
    // A null leaves that part alone, so the origin is checked below to be where it was.
    World().SetEntityTransform(ally, nullptr, &turned, nullptr);
    game.Run(1);
    EXPECT_EQ(thing.angles.yaw, 180) << "a turn alone turns it too";
    EXPECT_EQ(thing.origin, feet);
}

TEST_F(EditorViewTest, APickUpThatTurnsByItselfIsSavedWithTheAnglesTheEditorGaveIt)
{
    game.Play({"spawn health 600"});
    const int number = NumberOfLast(EThing::Health);
    CEntObj* pack = World().FindEntityByID(number);
    ASSERT_NE(pack, nullptr);
    const TThing& thing = Server().GetState().things[static_cast<size_t>(number - CServer::PlayerEntity - 1)];
    XVec3 origin;
    XVec3 angles;
    World().GetEntityTransform(pack, &origin, &angles, nullptr);
    EXPECT_EQ(angles, XVec3{}) << "the level sets it down unturned";

    World().TeleportEntity(pack, origin + XVec3{300, 0, 0}, {0, 30, 0});
    game.Run(2);
    World().SaveEditorEntities();
    const std::optional<std::string> first = game.engine.files.ReadWhole("areas/demo/entityes");
    ASSERT_TRUE(first);
    EXPECT_NE(first->find("angles 0 30 0\n"), std::string::npos) << *first;

    game.Run(7);
    // Guards the checks that follow: with the pack still at 30 they would pass without showing
    // that the editor's angles are kept apart from its turning.
    ASSERT_NE(thing.angles.yaw, 30) << "it has turned on";
    World().GetEntityTransform(pack, nullptr, &angles, nullptr);
    EXPECT_EQ(angles, (XVec3{0, 30, 0}));
    World().SaveEditorEntities();
    EXPECT_EQ(game.engine.files.ReadWhole("areas/demo/entityes"), first) << "a Save with no edit writes the same";
}
