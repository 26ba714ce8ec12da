#include "host/world/Level.h"
#include "shared/engine/MemoryManager.h"
#include "tests/support/EngineTest.h"

#include <limits>

using namespace host;

namespace
{

const XBBox Small = XBBox::Around({}, 10);

} // namespace

class LevelWorldTest : public EngineTest
{
protected:
    LevelWorldTest()
    {
        engine.geometry.m_Rooms = {{"hall", {{0, 0, 0}, {1000, 1000, 1000}}},
                                   {"yard", {{1000, 0, 0}, {3000, 1000, 1000}}}};
        player = Add({.number = 1, .name = "$client0", .type = TEntityType::Player, .origin = {100, 0, 100}});
        door = Add({.name = "door", .type = TEntityType::Door, .origin = {1000, 0, 500}});
        gate = Add({.name = "door", .type = TEntityType::Gate, .origin = {2000, 0, 500}});
        crate =
            Add({.number = 7, .name = "crate", .type = TEntityType::Static, .origin = {500, 0, 500}, .bounds = Small});
    }

    CEntObj* Add(TLevelEntity entity) { return CLevelInfo::HandleOf(world.Add(std::move(entity))); }

    std::vector<std::string> Walk()
    {
        std::vector<std::string> names;
        CEntObj* entity = nullptr;
        for (int it = 0; world.NextEntity(&it, &entity);)
            names.emplace_back(ViewOf(world.GetEntityName(entity)));
        return names;
    }

    CLevelInfo& world = engine.game.level;
    CEntObj* player;
    CEntObj* door;
    CEntObj* gate;
    CEntObj* crate;
};

TEST_F(LevelWorldTest, WalkGoesOnWhenTheEntityJustGivenIsDestroyed)
{
    CEntObj* made = world.CreateEntity("sound");
    ASSERT_TRUE(made);
    EXPECT_TRUE(world.IsEditorEntity(made));
    EXPECT_FALSE(world.IsEditorEntity(crate));
    EXPECT_EQ(world.CreateEntity("dragon"), nullptr);
    EXPECT_EQ(world.CreateEntity(nullptr), nullptr);

    std::vector<std::string> seen;
    CEntObj* entity = nullptr;
    for (int it = 0; world.NextEntity(&it, &entity);)
    {
        seen.emplace_back(ViewOf(world.GetEntityName(entity)));
        if (world.GetEntityType(entity) != TEntityType::Player)
            world.DestroyEntity(entity);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"$client0", "door", "door", "crate", ""}));
    EXPECT_EQ(Walk(), std::vector<std::string>{"$client0"});
}

TEST_F(LevelWorldTest, StaleAndNullHandlesChangeNothingAndAnswerNone)
{
    world.DestroyEntity(crate);
    CEntObj* fresh = world.CreateEntity("trigger");
    EXPECT_NE(fresh, crate); // a handle is never given twice

    for (CEntObj* gone : {crate, static_cast<CEntObj*>(nullptr)})
    {
        EXPECT_EQ(world.GetEntityID(gone), -1);
        EXPECT_EQ(world.GetEntityName(gone), nullptr);
        EXPECT_EQ(world.GetEntityType(gone), TEntityType::None);
        XVec3 origin{1, 2, 3};
        int room = 42;
        world.GetEntityTransform(gone, &origin, nullptr, &room);
        EXPECT_EQ(origin, (XVec3{1, 2, 3}));
        EXPECT_EQ(room, 42);
        world.SetEntityName(gone, "x");
        world.TeleportEntity(gone, {}, {});
        const char** names = reinterpret_cast<const char**>(1);
        EXPECT_EQ(world.GetAnimationNames(gone, &names, nullptr), 0);
        EXPECT_EQ(names, nullptr);
    }
    world.DestroyEntity(player);
    EXPECT_EQ(world.FindEntityByName("$client0", nullptr), player) << "the player cannot be destroyed";
}

TEST_F(LevelWorldTest, EntityTraceMeetsTheNearestBoxAndSkipsTheGivenOne)
{
    struct TRow
    {
        XVec3 start;
        XVec3 end;
        CEntObj* skip;
        int entity;
    };
    // The crate's box spans 490..510; the trace box is 10 each way, so a ray 15 above its top still meets it.
    const TRow rows[] = {
        {{500, 0, 0}, {500, 0, 1000}, nullptr, 7},
        {{500, 15, 0}, {500, 15, 1000}, nullptr, 7},
        {{500, 25, 0}, {500, 25, 1000}, nullptr, TXTraceResult::NoEntityHit},
        {{500, 0, 0}, {500, 0, 1000}, crate, TXTraceResult::NoEntityHit},
        {{500, 0, 0}, {500, 0, 400}, nullptr, TXTraceResult::NoEntityHit},
    };
    for (const TRow& row : rows)
    {
        TXTraceResult result;
        engine.game.collision.TraceEntities(&result, row.skip, -1, row.start, row.end, Small, 0);
        EXPECT_EQ(result.m_nEntity, row.entity) << row.start.y << ' ' << row.end.z;
        if (row.entity == 7)
        {
            EXPECT_FLOAT_EQ(result.m_fFraction, 0.48f); // 480 of 1000
            EXPECT_EQ(world.FindEntityByID(result.m_nEntity), crate);
        }
    }
}

TEST_F(LevelWorldTest, TeleportFindsTheRoomAndMovesTheServersPlayer)
{
    XVec3 moved;
    world.m_MovePlayer = [&](const XVec3& origin, const XVec3&) { moved = origin; };
    world.TeleportEntity(player, {1500, 10, 10}, {0, 90, 0});
    int room = 0;
    XVec3 angles;
    world.GetEntityTransform(player, nullptr, &angles, &room);
    EXPECT_EQ(room, 2);
    EXPECT_EQ(angles.y, 90);
    EXPECT_EQ(moved, (XVec3{1500, 10, 10}));

    XBBox hall;
    world.GetRoomBBox(1, &hall);
    const XVec3 centre = hall.Center();
    world.TeleportEntityToRoom(player, &centre, nullptr, 1);
    world.GetEntityTransform(player, nullptr, &angles, &room);
    EXPECT_EQ(room, 1);
    EXPECT_EQ(angles.y, 90) << "null angles keep the player's own";
    EXPECT_EQ(world.GetRoomIndex("yard"), 2);
    EXPECT_EQ(world.GetRoomIndex(nullptr), -1);
    EXPECT_EQ(world.GetRoomName(3), nullptr);
}

TEST_F(LevelWorldTest, TheEditorSeesAndSendsTheMiddleOfTheBoxAndTheEntityKeepsItsOwnOrigin)
{
    const XBBox body{{-250, 0, -300}, {250, 1800, 300}};
    CEntObj* figure =
        Add({.number = 9, .type = TEntityType::Character, .origin = {500, 0, 200}, .bounds = body, .standing = true});
    std::vector<XVec3> moves;
    world.m_MoveThing = [&](int number, const XVec3& origin, const XVec3&) {
        EXPECT_EQ(number, 9);
        moves.push_back(origin);
    };
    const auto seen = [&](CEntObj* entity) {
        XVec3 origin;
        world.GetEntityTransform(entity, &origin, nullptr, nullptr);
        return origin;
    };
    EXPECT_EQ(seen(figure), (XVec3{500, 900, 200})) << "the middle of the body, not the feet";
    EXPECT_EQ(seen(crate), (XVec3{500, 0, 500})) << "the middle of its box is its own origin";

    // Sent back, the middle of the body turns into the feet, and the thing follows them.
    const XVec3 middle{600, 1000, 200};
    world.SetEntityTransform(figure, &middle, nullptr, nullptr);
    world.TeleportEntity(figure, {700, 900, 200}, {0, 90, 0});
    EXPECT_EQ(moves, (std::vector<XVec3>{{600, 100, 200}, {700, 0, 200}}));
    EXPECT_EQ(world.Find(figure)->bounds, body);

    // A box 2000 tall about the same middle puts the feet at its foot; one inside out stands on its lower face.
    world.SetEntityBBox(figure, {{450, -100, -100}, {950, 1900, 500}});
    EXPECT_EQ(world.Find(figure)->origin, (XVec3{700, -100, 200}));
    EXPECT_EQ(world.Find(figure)->bounds, (XBBox{{-250, 0, -300}, {250, 2000, 300}}));
    world.SetEntityBBox(figure, {{450, 1000, -100}, {950, 800, 500}});
    EXPECT_EQ(world.Find(figure)->origin, (XVec3{700, 800, 200}));
    EXPECT_EQ(seen(figure), (XVec3{700, 900, 200}));
    EXPECT_EQ(moves.size(), 4u);

    // What does not stand goes to the middle of its new box.
    world.m_MoveThing = nullptr;
    world.SetEntityBBox(crate, {{0, 0, 0}, {20, 40, 60}});
    EXPECT_EQ(world.Find(crate)->origin, (XVec3{10, 20, 30}));
    EXPECT_EQ(world.Find(crate)->bounds, (XBBox{{-10, -20, -30}, {10, 20, 30}}));

    // The player's feet go to the server; sent to look at the figure, its middle stands level with the figure's.
    world.Find(player)->bounds = body;
    world.Find(player)->standing = true;
    XVec3 feet;
    world.m_MovePlayer = [&](const XVec3& origin, const XVec3&) { feet = origin; };
    world.TeleportEntity(player, seen(player) + XVec3{0, 0, 50}, {});
    EXPECT_EQ(feet, (XVec3{100, 0, 150}));
    world.MoveViewToEntity(figure);
    EXPECT_EQ(feet, (XVec3{-300, 0, 200}));
}

TEST_F(LevelWorldTest, DoorSoundsGoToEveryDoorOfTheNameOrToTheOneInTheRoom)
{
    world.SetDoorSounds("door", "waves/open", "waves/close");
    EXPECT_EQ(world.Find(door)->openSound, "waves/open");
    EXPECT_EQ(world.Find(gate)->closeSound, "waves/close");
    world.SetDoorSounds("door:yard", "waves/creak", nullptr);
    EXPECT_EQ(world.Find(door)->openSound, "waves/open");
    EXPECT_EQ(world.Find(gate)->openSound, "waves/creak");
    EXPECT_EQ(world.Find(gate)->closeSound, "");
    world.SetDoorSounds("crate", "waves/x", "waves/y");
    EXPECT_EQ(world.Find(crate)->openSound, "") << "not a door";
    EXPECT_EQ(world.FindEntityByName("door", "yard"), gate);
    EXPECT_EQ(world.FindEntityByName("door", "cellar"), nullptr);
}

TEST_F(LevelWorldTest, NamesAreHandedOverInTheEnginesHeapAndLongNamesAreCut)
{
    world.m_pCurrent = crate;
    world.SetAnimation(crate, "walk");
    const char** names = nullptr;
    const char* current = nullptr;
    ASSERT_EQ(world.GetAnimationNames(world.GetCurrentEntity(), &names, &current), 3);
    EXPECT_STREQ(names[1], "walk");
    EXPECT_STREQ(current, "walk");
    im->Free(names);

    world.SetEntityName(crate, std::string(300, 'n').c_str());
    EXPECT_EQ(std::string_view(world.GetEntityName(crate)).size(), 127u);
    world.SetEntityName(crate, nullptr);
    EXPECT_EQ(world.GetEntityName(crate), nullptr);
}

TEST_F(LevelWorldTest, EditorEntitiesAreSavedInTheMapFolder)
{
    world.m_sFolder = "areas/demo";
    CEntObj* made = world.CreateEntity("sound");
    world.SetEntityName(made, "hum");
    const XVec3 origin{1.5f, 2, -3};
    world.SetEntityTransform(made, &origin, nullptr, nullptr);
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), "sound \"hum\" 1.5 2 -3 0\n");
}

TEST_F(LevelWorldTest, EditorEntitiesAreReadBackAndSavedAgain)
{
    world.m_sFolder = "areas/demo";
    const std::string saved = "sound \"hum\" 1.5 2 -3 0\ntrigger \"say \"hi\"\" 1200 0 500 90\n";
    WriteFile("areas/demo/entityes", saved);
    world.LoadEditorEntities();
    EXPECT_EQ(Walk(), (std::vector<std::string>{"$client0", "door", "door", "crate", "hum", "say \"hi\""}));

    CEntObj* trigger = world.FindEntityByName("say \"hi\"", "yard");
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(world.IsEditorEntity(trigger));
    EXPECT_EQ(world.GetEntityType(trigger), TEntityType::Trigger);
    XVec3 origin, angles;
    world.GetEntityTransform(trigger, &origin, &angles, nullptr);
    EXPECT_TRUE(origin == XVec3(1200, 0, 500) && angles == XVec3(0, 90, 0));

    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);
}

TEST_F(LevelWorldTest, WhateverASaveWritesReadsBack)
{
    // A name with a pasted line break, and numbers that nobody types but that a world can hold.
    world.m_sFolder = "areas/demo";
    CEntObj* made = world.CreateEntity("light");
    world.SetEntityName(made, "two\r\nlines");
    const XVec3 origin{std::numeric_limits<float>::infinity(), -0.0f, std::numeric_limits<float>::denorm_min()};
    const XVec3 angles{0, std::numeric_limits<float>::quiet_NaN(), 0};
    world.SetEntityTransform(made, &origin, &angles, nullptr);
    world.SaveEditorEntities();
    const std::string saved = "light \"two  lines\" inf -0 1e-45 nan\n";
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    world.Clear();
    world.LoadEditorEntities();
    EXPECT_EQ(Walk(), std::vector<std::string>{"two  lines"});
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);
}

TEST_F(LevelWorldTest, ABrokenEntityFileIsReportedAndLeftAsItIs)
{
    world.m_sFolder = "areas/demo";
    const std::vector<std::string> before = Walk();
    for (const char* text : {"sound \"hum\" 1 2 3\n", "sound \"hum\" 1 2 3 4 5\n", "sound \"hum\" 1 2 3 x\n",
                             "sound \"hum\" 1 2  3 4\n", "sound hum 1 2 3 4\n", "player \"me\" 0 0 0 0\n",
                             "lamp \"x\" 0 0 0 0\n", "sound \"a\" 0 0 0 0\n\nsound \"b\" 0 0 0 0\n", "\x7F\x45LF\x02"})
    {
        WriteFile("areas/demo/entityes", text);
        world.LoadEditorEntities();
        EXPECT_EQ(Walk(), before) << text;
        EXPECT_EQ(TakeProblems("Can't read 'areas/demo/entityes': line "), 1) << text;
        EXPECT_EQ(ReadFile("areas/demo/entityes"), text);
    }

    // Line ends of another system, and an empty file as a Save without editor entities leaves it.
    WriteFile("areas/demo/entityes", "sound \"hum\" 1 2 3 4\r\n");
    world.LoadEditorEntities();
    EXPECT_EQ(Walk().back(), "hum");
    WriteFile("areas/demo/entityes", "");
    world.LoadEditorEntities();
    EXPECT_EQ(Walk().size(), before.size() + 1);
}

TEST_F(LevelWorldTest, DemoLevelHasDoorsSoundsAndATrigger)
{
    const TLevel level = LoadLevel(engine.files, "demo").value();
    int doors = 0, sounds = 0;
    for (const TFixture& fixture : level.fixtures)
    {
        doors += fixture.kind == "door" || fixture.kind == "gate";
        sounds += fixture.kind == "sound";
        EXPECT_GT(level.geometry.FindRoom(fixture.origin), 0) << fixture.name;
    }
    EXPECT_EQ(doors, 3);
    EXPECT_EQ(sounds, 2);
}
