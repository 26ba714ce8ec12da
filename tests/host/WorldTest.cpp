/*
 * Checks that levels load cleanly or name their bad line, and that a world survives being saved.
 * LoadLevel gives a level, TWorldState::Begin makes a world of it, WriteSavedGame writes that
 * world with the model instances after it, and ReadSavedWorld gives the world back or refuses it.
 * The damage test changes bytes counted from the file's end, so it rests on that layout.
 */
#include "host/world/Catalog.h"
#include "host/world/Level.h"
#include "host/world/SavedGame.h"
#include "shared/engine/ClientAPI.h"
#include "shared/system/Media.h"
#include "tests/support/EngineTest.h"

using namespace host;

using WorldTest = EngineTest;

TEST_F(WorldTest, NothingInALevelStartsInsideAWallOrOutsideTheRooms)
{
    ScanCatalog(engine);
    ASSERT_GE(engine.game.maps.size(), 2u);
    for (const auto& [folder, entry] : engine.game.maps)
    {
        const TLevel level = LoadLevel(engine.files, entry.name.c_str()).value();
        for (const TPlacement& thing : level.things)
        {
            SCOPED_TRACE(folder + ' ' + std::string(KindOf(thing.kind).name));
            for (size_t i = 0; i < thing.path.size(); ++i)
            {
                // The path is a closed round: with three points the ways are 0 to 1, 1 to 2 and 2
                // to 0, so each point is also checked once as the end of a way.
                const XVec3& next = thing.path[(i + 1) % thing.path.size()];
                TXTraceResult way;
                level.geometry.Trace(way, thing.path[i].Raised(50), next.Raised(50), KindOf(thing.kind).bounds,
                                     ETraceMask::Solid);
                EXPECT_TRUE(!way.m_bStartSolid && way.m_fFraction == 1) << "point " << i;
                EXPECT_GT(level.geometry.FindRoom(next), 0);
            }
        }
    }
}

TEST_F(WorldTest, BadLineOfALevelIsNamed)
{
    std::filesystem::create_directories(engine.files.GetUserFolder() / "areas/bad");
    for (const std::string line : {"cheese 0 0 0 1 1 1", "wood 0 0 0 1 1", "wood 2 0 0 1 1 1", "guard"})
    {
        WriteFile("areas/bad/bad.pws", "// a comment\n" + line);
        EXPECT_FALSE(LoadLevel(engine.files, "bad")) << line;
        ExpectProblem("areas/bad/bad.pws:2:");
    }
}

TEST_F(WorldTest, DamagedSavedWorldIsRefused)
{
    const CExportedAPI_Client client{.Archive = [](CMedia&) {}};
    TWorldState world = TWorldState::Begin(LoadLevel(engine.files, "demo").value(), 7);
    ASSERT_EQ(WriteSavedGame("a", "demo", world, engine.render, client), std::nullopt);
    EXPECT_EQ(ReadSavedMap("a"), "demo");
    EXPECT_EQ(ReadSavedWorld("a").value().Roll(), world.Roll());

    // Without the count of model instances and its tag, which follow the world.
    std::string bytes = ReadFile("saves/a.sls");
    bytes.resize(bytes.size() - 2 * sizeof(int32_t));
    // With the 8 bytes after the world gone, one byte less cuts into the world itself.
    WriteFile("saves/a.sls", bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(ReadSavedWorld("a"));

    // The last thing's kind is four bytes, and 85 bytes of other fields follow it.
    std::string unknownKind = bytes;
    // 89 is 4 + 85: in a text of 1000 bytes the kind would take bytes 911 to 914 and the other
    // fields 915 to 999.
    unknownKind[bytes.size() - 89] = 99;
    WriteFile("saves/a.sls", unknownKind);
    EXPECT_FALSE(ReadSavedWorld("a"));
}

TEST_F(WorldTest, SavedWorldKeepsTheScriptsState)
{
    const CExportedAPI_Client client{.Archive = [](CMedia&) {}};
    TWorldState world = TWorldState::Begin(LoadLevel(engine.files, "demo").value(), 7);
    world.gateOpen = true;
    // Four types of value, two of them at an edge: -2^40 needs more than 32 bits, and the text is
    // as long as MaxSavedText allows.
    world.savedValues = {{"truth", false},
                         {"whole", int64_t{-(int64_t{1} << 40)}},
                         {"number", 0.25},
                         {"text", std::string(TWorldState::MaxSavedText, 't')}};
    ASSERT_EQ(WriteSavedGame("a", "demo", world, engine.render, client), std::nullopt);

    const TWorldState loaded = ReadSavedWorld("a").value();
    EXPECT_TRUE(loaded.gateOpen);
    EXPECT_EQ(loaded.savedValues, world.savedValues);

    // A game saved before the level's scripts comes back with the gate shut and nothing kept.
    {
        // The block ends the writer before the file is read. The world still has its gate open and
        // its four values, so their absence afterwards comes from the older layout alone.
        CMedia earlier(true);
        ASSERT_TRUE(earlier.StartSave("a", "sls"));
        world.Archive(earlier, TWorldState::ELayout::WithoutScripts);
        engine.render.Archive(earlier);
    }
    const TWorldState old = ReadSavedWorld("a").value();
    EXPECT_FALSE(old.gateOpen);
    EXPECT_TRUE(old.savedValues.empty());
    EXPECT_EQ(old.things.size(), world.things.size());
    EXPECT_EQ(old.dice, world.dice);
    // The instances lie after the world, so they must be found behind the shorter layout too.
    EXPECT_TRUE(ReadSavedInstances("a", engine.render));
}
