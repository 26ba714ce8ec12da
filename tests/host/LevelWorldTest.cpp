/*
 * Drives the level's entities as the editor does: through handles that find, move, name and
 * destroy them, and through the text file `entityes`, which carries the edits from one start of
 * the level to the next. Most of the file's tests edit, save, compare the text, start the level
 * again, load, and save once more to get the same text. Order matters there: the level's own
 * entities have to be added before the load, which looks them up by their keys. Moves reach the
 * server's side through the callbacks m_MovePlayer and m_MoveThing, which the tests set to record
 * them.
 */
#include "host/world/Level.h"
#include "shared/engine/MemoryManager.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <limits>
#include <tuple>

using namespace host;
using namespace std::string_literals;

namespace
{

// Reaches 10 each way. It is both the crate's box and the box swept in the trace test, so the two
// meet when their centres are within 20 of each other on each axis.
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
        // Stands at x = 1000, on the face that hall and yard share, and does not count as the
        // yard's: "door:yard" reaches the gate alone.
        door = Add({.name = "door", .type = TEntityType::Door, .origin = {1000, 0, 500}});
        // Shares the door's name, so the name alone finds two entities and the room has to tell
        // them apart.
        gate = Add({.name = "door", .type = TEntityType::Gate, .origin = {2000, 0, 500}});
        crate =
            Add({.number = 7, .name = "crate", .type = TEntityType::Static, .origin = {500, 0, 500}, .bounds = Small});
    }

    // The world keeps the entity; the tests hold a handle typed as CEntObj*, and reach the fields
    // through Find.
    CEntObj* Add(TLevelEntity entity) { return CLevelInfo::HandleOf(world.Add(std::move(entity))); }

    // Gives the names in the order in which the entities were added. Both `it` and `entity` are
    // carried from call to call, and `it` starts at 0; an entity without a name shows as an empty
    // text.
    std::vector<std::string> Walk()
    {
        std::vector<std::string> names;
        CEntObj* entity = nullptr;
        for (int it = 0; world.NextEntity(&it, &entity);)
            names.emplace_back(ViewOf(world.GetEntityName(entity)));
        return names;
    }

    // Bound before the constructor's body runs, which already adds entities through it.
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
    // Destroying the entity just handed over must neither end the walk nor make it skip the next
    // one: five names are seen although four of the entities are destroyed on the way.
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

    // The crate's handle is stale and the other is null, and both get the same answers. The
    // transform call leaves its out parameters as they were, {1, 2, 3} and 42, so a caller has to
    // give them a value beforehand.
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
        // A pointer that is no list at all, to show that this call does write its out parameter:
        // names becomes null when there is nothing to give.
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
            // The swept box reaches 10 ahead of the ray and the crate begins at 490, so they touch
            // at 480. The last row ends at 400, short of that, and meets nothing.
            EXPECT_FLOAT_EQ(result.m_fFraction, 0.48f); // 480 of 1000
            EXPECT_EQ(world.FindEntityByID(result.m_nEntity), crate);
        }
    }
}

TEST_F(LevelWorldTest, TeleportFindsTheRoomAndMovesTheServersPlayer)
{
    XVec3 moved;
    // The world calls this with the player's new place; without it the entity alone would move,
    // and the server's player would not be told.
    world.m_MovePlayer = [&](const XVec3& origin, const XVec3&) { moved = origin; };
    world.TeleportEntity(player, {1500, 10, 10}, {0, 90, 0});
    int room = 0;
    XVec3 angles;
    world.GetEntityTransform(player, nullptr, &angles, &room);
    // 1500 lies between the yard's 1000 and 3000 along x; the teleport looked the room up from the
    // point, as none was given.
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
    // The figure stands on its origin: its lower face is at 0 and its upper at 1800, so the middle
    // that the editor sees is 900 above the feet. GetEntityTransform adds this 900, and the calls
    // that set a place take it off again.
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
    // The first call sent a middle at 1000, which gives feet at 1000 - 900 = 100; this one sends
    // 900, which gives feet at 0. The box about the feet stays as it was.
    world.TeleportEntity(figure, {700, 900, 200}, {0, 90, 0});
    EXPECT_EQ(moves, (std::vector<XVec3>{{600, 100, 200}, {700, 0, 200}}));
    EXPECT_EQ(world.Find(figure)->bounds, body);

    // A box 2000 tall about the same middle puts the feet at its foot; one inside out stands on its lower face.
    world.SetEntityBBox(figure, {{450, -100, -100}, {950, 1900, 500}});
    // The box is given in world coordinates and kept about the origin. Along x, 450 to 950 has its
    // middle at 700, so the bounds become -250 to 250; along y the origin goes to the lower face
    // at -100, so they become 0 to 2000.
    EXPECT_EQ(world.Find(figure)->origin, (XVec3{700, -100, 200}));
    EXPECT_EQ(world.Find(figure)->bounds, (XBBox{{-250, 0, -300}, {250, 2000, 300}}));
    world.SetEntityBBox(figure, {{450, 1000, -100}, {950, 800, 500}});
    EXPECT_EQ(world.Find(figure)->origin, (XVec3{700, 800, 200}));
    // (1000 + 800) / 2 is 900, whichever of the two corners is the upper one.
    EXPECT_EQ(seen(figure), (XVec3{700, 900, 200}));
    // One move each from the transform, the teleport and the two boxes.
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
    // The player's middle is seen at {100, 900, 100}; 50 further along z and 900 down again gives
    // the feet at {100, 0, 150}.
    world.TeleportEntity(player, seen(player) + XVec3{0, 0, 50}, {});
    EXPECT_EQ(feet, (XVec3{100, 0, 150}));
    world.MoveViewToEntity(figure);
    // The figure's middle is at {700, 900, 200}. The player's middle ends at the same height, 1000
    // short of it along x, and 900 less puts the feet at 0.
    EXPECT_EQ(feet, (XVec3{-300, 0, 200}));
}

TEST_F(LevelWorldTest, DoorSoundsGoToEveryDoorOfTheNameOrToTheOneInTheRoom)
{
    world.SetDoorSounds("door", "waves/open", "waves/close");
    EXPECT_EQ(world.Find(door)->openSound, "waves/open");
    EXPECT_EQ(world.Find(gate)->closeSound, "waves/close");
    // What follows the colon is a room's name and narrows the call to the gate. A null sound does
    // not mean "leave it": it empties the close sound that the first call has set.
    world.SetDoorSounds("door:yard", "waves/creak", nullptr);
    EXPECT_EQ(world.Find(door)->openSound, "waves/open");
    EXPECT_EQ(world.Find(gate)->openSound, "waves/creak");
    EXPECT_EQ(world.Find(gate)->closeSound, "");
    world.SetDoorSounds("crate", "waves/x", "waves/y");
    EXPECT_EQ(world.Find(crate)->openSound, "") << "not a door";
    EXPECT_EQ(world.FindEntityByName("door", "yard"), gate);
    // A room that the level does not have gives no entity, rather than just any door of that name.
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
    // The caller owns the list and returns it to the engine's memory manager in one call; the
    // names in it and `current` are not freed one by one.
    im->Free(names);

    world.SetEntityName(crate, std::string(300, 'n').c_str());
    // A name read from the file is cut at the same 127 bytes, so a name that has been set is not
    // shortened again by a save and a load.
    EXPECT_EQ(std::string_view(world.GetEntityName(crate)).size(), 127u);
    world.SetEntityName(crate, nullptr);
    EXPECT_EQ(world.GetEntityName(crate), nullptr);
}

TEST_F(LevelWorldTest, EditorEntitiesAreSavedWholeInTheMapFolder)
{
    world.m_sFolder = "areas/demo";
    CEntObj* made = world.CreateEntity("sound");
    world.SetEntityName(made, "hum");
    // Sent as Apply sends them: the origin, and the box about it.
    const XVec3 origin{1.5f, 2, -3};
    // Its middle is (-8.5 + 11.5) / 2 = 1.5, (-18 + 22) / 2 = 2 and (-33 + 27) / 2 = -3, which is
    // the origin above. An entity that does not stand goes to the middle of its new box, so a box
    // about another point would move it.
    const XBBox box{{-8.5f, -18, -33}, {11.5f, 22, 27}};
    world.SetEntityTransform(made, &origin, nullptr, nullptr);
    world.SetEntityBBox(made, box);
    world.SetEntitySM(made, "models/hum.sm");
    world.SetEntityHitPoints(made, 7.5f);
    world.SetEntityActive(made, false);
    world.SetEntitySound(made, engine.sound.Precache("waves/ambient/hum.xsa"));
    // It is given no place here, so the file shows where CreateEntity puts an entity: 100 further
    // along z than the player at {100, 0, 100}, in a box that reaches 16 each way.
    CEntObj* trigger = world.CreateEntity("trigger");
    // The arguments are type, sound track, effect, damage, period and mask. The file has them in
    // another order, with damage 5 and period 1.5 ahead of effect_id 3.
    world.SetTriggerParams(trigger, 2, "waves/music/yard.ogg", 3, 5, 1.5f, 6);
    world.SaveEditorEntities();
    const std::string saved = "entity sound\nname \"hum\"\norigin 1.5 2 -3\nangles 0 0 0\nbox -8.5 -18 -33 11.5 22 27\n"
                              "sm \"models/hum.sm\"\nhit_points 7.5\nactive 0\nsample \"waves/ambient/hum.xsa\"\n\n"
                              "entity trigger\nname \"\"\norigin 100 0 200\nangles 0 0 0\nbox 84 -16 184 116 16 216\n"
                              "sm \"\"\nhit_points 0\nactive 1\ntrigger_type 2\ndamage 5\nperiod 1.5\neffect_id 3\n"
                              "sound_track \"waves/music/yard.ogg\"\nobj_mask 6\n";
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    // The level started again has them as they were.
    world.Clear();
    world.LoadEditorEntities();
    CEntObj* read = world.FindEntityByName("hum", nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(world.IsEditorEntity(read));
    XBBox readBox;
    XVec3 readOrigin;
    world.GetEntityBBox(read, &readBox);
    world.GetEntityTransform(read, &readOrigin, nullptr, nullptr);
    EXPECT_EQ(readBox, box);
    EXPECT_EQ(readOrigin, origin);
    EXPECT_STREQ(world.GetEntitySM(read), "models/hum.sm");
    EXPECT_EQ(world.GetEntityHitPoints(read), 7.5f);
    EXPECT_FALSE(world.IsEntityActive(read));
    EXPECT_STREQ(world.GetEntitySampleName(read), "waves/ambient/hum.xsa");
    int32_t type = 0, effect = 0, mask = 0;
    float damage = 0, period = 0;
    const char* track = nullptr;
    // The trigger has no name to be found by. It was saved after the sound and is made after it on
    // loading, so its number is the next one.
    CEntObj* readTrigger = world.FindEntityByID(world.GetEntityID(read) + 1);
    world.GetTriggerParams(readTrigger, &type, &track, &effect, &damage, &period, &mask);
    EXPECT_EQ(std::tuple(type, std::string(ViewOf(track)), effect, damage, period, mask),
              std::tuple(2, std::string("waves/music/yard.ogg"), 3, 5.0f, 1.5f, 6));
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);
}

TEST_F(LevelWorldTest, EntitiesOfEarlierSavesAreReadAndSavedWhole)
{
    world.m_sFolder = "areas/demo";
    // This form has one line for each entity: kind, name, origin and a single angle, which becomes
    // the turn about y, so 90 reads as {0, 90, 0}. The quotes inside the second name are part of
    // it.
    WriteFile("areas/demo/entityes", "sound \"hum\" 1.5 2 -3 0\ntrigger \"say \"hi\"\" 1200 0 500 90\n");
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
    const std::string saved = ReadFile("areas/demo/entityes");
    // The old line holds no box, so the sound gets one that reaches 16 each way about its origin:
    // 1.5 - 16 = -14.5 and 1.5 + 16 = 17.5 along x. The save writes it out in the newer form.
    EXPECT_TRUE(saved.starts_with(
        "entity sound\nname \"hum\"\norigin 1.5 2 -3\nangles 0 0 0\nbox -14.5 -14 -19 17.5 18 13\nsm \"\"\n"))
        << saved;
}

TEST_F(LevelWorldTest, WhateverASaveWritesReadsBack)
{
    // A name with a pasted line break, and numbers that nobody types but that a world can hold.
    world.m_sFolder = "areas/demo";
    CEntObj* made = world.CreateEntity("light");
    // A value has to stay on its line, so the carriage return and the line feed each become a
    // blank, and the name is saved with two blanks in it.
    world.SetEntityName(made, "two\r\nlines");
    // The smallest float above zero is written as 1e-45, which is enough to read back as the same
    // float; the minus of -0.0 in the angles is kept as well.
    const XVec3 origin{12345.678f, 0, std::numeric_limits<float>::denorm_min()};
    const XVec3 angles{-0.0f, 90, 0};
    world.SetEntityTransform(made, &origin, &angles, nullptr);
    world.SetEntityHitPoints(made, -std::numeric_limits<float>::max());
    // What the file could not read back is not taken: no infinity or NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const XVec3 nowhere{nan, std::numeric_limits<float>::infinity(), 0};
    // Refused whole, not by coordinate: the third one here is a plain 0, and yet the saved origin
    // still ends in 1e-45.
    world.SetEntityTransform(made, &nowhere, &nowhere, nullptr);
    world.TeleportEntity(made, nowhere, {});
    world.SetEntityBBox(made, {nowhere, nowhere});
    world.SetEntityHitPoints(made, nan);
    // Blanks, quotes and the code page's letters stand as they are.
    const std::string odd = " caf\xE9 \"x\"  \xC6\xF8 ";
    CEntObj* other = world.CreateEntity("sound");
    world.SetEntityName(other, odd.c_str());
    world.SetEntitySM(other, odd.c_str());
    world.SaveEditorEntities();
    const std::string saved = ReadFile("areas/demo/entityes");
    EXPECT_TRUE(saved.starts_with("entity light\nname \"two  lines\"\norigin 12345.678 0 1e-45\nangles -0 90 0\nbox "))
        << saved;

    world.Clear();
    world.LoadEditorEntities();
    // Clear has taken the fixture's entities as well, the player included, so only the two from
    // the file are walked.
    EXPECT_EQ(Walk(), (std::vector<std::string>{"two  lines", odd}));
    EXPECT_EQ(ViewOf(world.GetEntitySM(world.FindEntityByName(odd.c_str(), nullptr))), odd);
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);
}

TEST_F(LevelWorldTest, WhatTheEditorChangedOfTheLevelsOwnIsKeptByTheirKeys)
{
    world.m_sFolder = "areas/demo";
    // Starts the level again with the same entities under the same keys. The key of a numbered
    // entity is its number; one without a number goes by levelName, which stays the same when the
    // editor renames it.
    const auto level = [this] {
        world.Clear();
        LevelWorldTest::Add({.number = 1, .name = "$client0", .type = TEntityType::Player});
        LevelWorldTest::Add(
            {.name = "hall_hum", .type = TEntityType::Sound, .origin = {500, 0, 500}, .levelName = "hall_hum"});
        LevelWorldTest::Add(
            {.name = "yard_wind", .type = TEntityType::Sound, .origin = {2000, 0, 500}, .levelName = "yard_wind"});
        LevelWorldTest::Add({.number = 2, .name = "ally2", .type = TEntityType::Character, .origin = {100, 0, 100}});
        LevelWorldTest::Add({.number = 3, .name = "barrel3", .type = TEntityType::Breakable});
    };
    level();
    // The editor applies what it shows: the same values change nothing.
    CEntObj* hum = world.FindEntityByName("hall_hum", nullptr);
    CEntObj* ally = world.FindEntityByID(2);
    XVec3 same;
    world.GetEntityTransform(ally, &same, nullptr, nullptr);
    world.SetEntityTransform(ally, &same, nullptr, nullptr);
    world.SetEntityHitPoints(hum, 0);
    world.SetEntityName(hum, "hall_hum");
    world.SaveEditorEntities();
    // Not even an empty record: a setter that brings the value already held leaves the entity
    // unchanged for the file.
    EXPECT_EQ(ReadFile("areas/demo/entityes"), "");

    // Renamed, given hit points and moved; the ally moved; a barrel destroyed; the player's moves are the game's.
    const XVec3 there{700, 50, 500}, yonder{300, 0, 100};
    world.SetEntityTransform(hum, &there, nullptr, nullptr);
    world.SetEntityHitPoints(hum, 7.5f);
    world.SetEntityName(hum, "humming");
    world.SetEntityTransform(ally, &yonder, nullptr, nullptr);
    world.DestroyEntity(world.FindEntityByID(3));
    world.TeleportEntity(world.FindEntityByID(1), yonder, {});
    world.SaveEditorEntities();
    // The sound is written under "hall_hum" though its name is now "humming", since the next start
    // of the level knows it by that key alone. Only what was changed is listed, but the angles go
    // along with the origin.
    const std::string saved =
        "changed \"hall_hum\"\nname \"humming\"\norigin 700 50 500\nangles 0 0 0\nhit_points 7.5\n\n"
        "changed 2\norigin 300 0 100\nangles 0 0 0\n\ndestroyed 3\n";
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    level();
    world.LoadEditorEntities();
    XVec3 origin;
    hum = world.FindEntityByName("humming", nullptr);
    world.GetEntityTransform(hum, &origin, nullptr, nullptr);
    EXPECT_EQ(origin, there);
    EXPECT_EQ(world.GetEntityHitPoints(hum), 7.5f);
    world.GetEntityTransform(world.FindEntityByID(2), &origin, nullptr, nullptr);
    EXPECT_EQ(origin, yonder);
    EXPECT_EQ(world.FindEntityByID(3), nullptr);
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    // From a saved game the things keep their places; the others take what the editor gave them.
    level();
    // With false the ally, which has a number, stays at the place that the level gave it, while
    // the sound, which has none, still moves to its changed place.
    world.LoadEditorEntities(false);
    world.GetEntityTransform(world.FindEntityByID(2), &origin, nullptr, nullptr);
    EXPECT_EQ(origin, XVec3(100, 0, 100));
    world.GetEntityTransform(world.FindEntityByName("humming", nullptr), &origin, nullptr, nullptr);
    EXPECT_EQ(origin, there);
    // The places that the saved game did not take are written again, and so are the changes of a thing that has left.
    world.Remove(world.FindEntityByID(2));
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    // A value that the file gives as the entity's own is kept too.
    const std::string own = "changed \"yard_wind\"\nhit_points 0\n";
    WriteFile("areas/demo/entityes", own);
    level();
    world.LoadEditorEntities();
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), own);
}

TEST_F(LevelWorldTest, AnEntityChangedAndThenDestroyedStaysDestroyed)
{
    world.m_sFolder = "areas/demo";
    // The twins share one key and differ only in their place, 100 and 200 along x.
    const auto level = [this] {
        world.Clear();
        LevelWorldTest::Add({.number = 1, .name = "$client0", .type = TEntityType::Player});
        LevelWorldTest::Add({.name = "hall_hum", .type = TEntityType::Sound, .levelName = "hall_hum"});
        LevelWorldTest::Add({.name = "yard_music", .type = TEntityType::Trigger, .levelName = "yard_music"});
        LevelWorldTest::Add({.number = 7, .name = "barrel7", .type = TEntityType::Breakable, .bounds = Small});
        LevelWorldTest::Add({.name = "twin", .type = TEntityType::Sound, .origin = {100, 0, 0}, .levelName = "twin"});
        LevelWorldTest::Add({.name = "twin", .type = TEntityType::Sound, .origin = {200, 0, 0}, .levelName = "twin"});
    };
    level();
    // Given hit points, renamed, moved: then destroyed, each of them; of the two twins the second is given hit
    // points after the first is destroyed.
    const XVec3 there{700, 50, 500};
    world.SetEntityHitPoints(world.FindEntityByName("hall_hum", nullptr), 4);
    world.SetEntityName(world.FindEntityByName("yard_music", nullptr), "tune");
    world.SetEntityTransform(world.FindEntityByID(7), &there, nullptr, nullptr);
    world.DestroyEntity(world.FindEntityByName("hall_hum", nullptr));
    world.DestroyEntity(world.FindEntityByName("tune", nullptr));
    world.DestroyEntity(world.FindEntityByID(7));
    // The name finds the first twin; once that is gone, the same call finds the second, which is
    // then given its points.
    world.DestroyEntity(world.FindEntityByName("twin", nullptr));
    world.SetEntityHitPoints(world.FindEntityByName("twin", nullptr), 2);
    world.SaveEditorEntities();
    // A destroyed entity leaves just its `destroyed` line, without its earlier changes, and under
    // the level's key: "yard_music", not "tune". The two records for "twin" are told apart by
    // their order: the first is for the twin at 100, the second for the one at 200.
    const std::string saved = "destroyed \"hall_hum\"\n\ndestroyed \"yard_music\"\n\ndestroyed 7\n\n"
                              "destroyed \"twin\"\n\nchanged \"twin\"\nhit_points 2\n";
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    // The level started again reads every record: what was destroyed stays destroyed, the twin left has its points.
    level();
    world.LoadEditorEntities();
    EXPECT_EQ(Walk(), (std::vector<std::string>{"$client0", "twin"}));
    CEntObj* twin = world.FindEntityByName("twin", nullptr);
    XVec3 origin;
    world.GetEntityTransform(twin, &origin, nullptr, nullptr);
    EXPECT_EQ(origin, XVec3(200, 0, 0)) << "the second twin";
    EXPECT_EQ(world.GetEntityHitPoints(twin), 2);
    EXPECT_FALSE(Printed("did not read whole"));
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    // A file of earlier saves, with the changes before the destruction, reads whole too, and is written anew without
    // them.
    WriteFile("areas/demo/entityes", "changed \"hall_hum\"\nhit_points 4\n\nchanged 7\norigin 700 50 500\n"
                                     "angles 0 0 0\n\ndestroyed \"hall_hum\"\n\ndestroyed 7\n");
    level();
    world.LoadEditorEntities();
    // The barrel and the hall's sound are gone; the music and both twins are there again, as this
    // file says nothing of them.
    EXPECT_EQ(Walk(), (std::vector<std::string>{"$client0", "yard_music", "twin", "twin"}));
    EXPECT_FALSE(Printed("did not read whole"));
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), "destroyed \"hall_hum\"\n\ndestroyed 7\n");
}

TEST_F(LevelWorldTest, OfTwoOfOneNameTheLaterOneChangedAloneIsFoundAgain)
{
    world.m_sFolder = "areas/demo";
    const auto level = [this] {
        world.Clear();
        return std::vector<CEntObj*>{
            Add({.name = "twin", .type = TEntityType::Sound, .origin = {100, 0, 0}, .levelName = "twin"}),
            Add({.name = "twin", .type = TEntityType::Sound, .origin = {200, 0, 0}, .levelName = "twin"}),
            Add({.name = "solo", .type = TEntityType::Sound, .levelName = "solo"})};
    };
    const auto hitPoints = [this](const std::vector<CEntObj*>& entities) {
        std::vector<float> points;
        for (CEntObj* entity : entities)
            points.push_back(world.GetEntityHitPoints(entity));
        return points;
    };
    std::vector<CEntObj*> entities = level();
    // Read before the edit, so the check after the load compares the untouched entities with their
    // own values instead of an assumed default.
    const std::vector<float> before = hitPoints(entities);
    world.SetEntityHitPoints(entities[1], 2);
    world.SaveEditorEntities();
    // The first twin's empty record holds its place, so that the second's is not taken for it; the untouched solo
    // has none.
    const std::string saved = "changed \"twin\"\n\nchanged \"twin\"\nhit_points 2\n";
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    entities = level();
    world.LoadEditorEntities();
    EXPECT_EQ(hitPoints(entities), (std::vector<float>{before[0], 2, before[2]}));
    EXPECT_FALSE(Printed("did not read whole"));
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);
}

TEST_F(LevelWorldTest, ACharactersPlaceAndBoxReadBackWhereHeStoodAndASavedGameKeepsItsOwn)
{
    world.m_sFolder = "areas/demo";
    std::vector<XVec3> feet;
    const auto level = [&] {
        world.Clear();
        feet.clear();
        Add({.number = 2,
             .type = TEntityType::Character,
             .origin = {100, 0, 100},
             .bounds = {{-250, 0, -300}, {250, 1800, 300}},
             .standing = true});
        // Set after the entity is added and `feet` is emptied, so the list holds just the moves
        // that come once the level has started.
        world.m_MoveThing = [&](int, const XVec3& origin, const XVec3&) { feet.push_back(origin); };
    };
    const auto seen = [&] {
        XVec3 origin;
        XBBox box;
        world.GetEntityTransform(world.FindEntityByID(2), &origin, nullptr, nullptr);
        world.GetEntityBBox(world.FindEntityByID(2), &box);
        return std::pair(origin, box);
    };

    // Moved 200 along x and 100 up about the middle of his body, then given a box turned upside down about it, as
    // Apply sends them: his feet end on its lower face.
    level();
    const XVec3 middle{300, 1000, 100};
    const XBBox inverted{{50, 2000, -200}, {550, 0, 400}};
    world.SetEntityTransform(world.FindEntityByID(2), &middle, nullptr, nullptr);
    world.SetEntityBBox(world.FindEntityByID(2), inverted);
    // The transform takes half his height off the middle: 1000 - 900 = 100. The box then puts his
    // feet on its lower face, at 0.
    EXPECT_EQ(feet, (std::vector<XVec3>{{300, 100, 100}, {300, 0, 100}}));
    // The box is written with its corners as given, 2000 ahead of 0. Sorted corners would show the
    // editor another box after the load than the one it had applied.
    const std::string saved = "changed 2\norigin 300 1000 100\nangles 0 0 0\nbox 50 2000 -200 550 0 400\n";
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    // The level begun anew puts him back there, the same to the editor and to the server.
    level();
    world.LoadEditorEntities();
    EXPECT_EQ(seen(), std::pair(middle, inverted));
    ASSERT_FALSE(feet.empty());
    // Only the last move is compared, since the origin and the box of one record can each move
    // him.
    EXPECT_EQ(feet.back(), (XVec3{300, 0, 100}));
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), saved);

    // A saved game has him where it had him, his box about him as his kind has it.
    level();
    world.LoadEditorEntities(false);
    EXPECT_TRUE(feet.empty());
    // Nothing of the record is taken: his feet are at 0, so his middle is at 900, and his own
    // bounds about {100, 0, 100} give 100 - 250 = -150 to 350 along x and 100 - 300 = -200 to 400
    // along z.
    EXPECT_EQ(seen(), std::pair(XVec3{100, 900, 100}, XBBox{{-150, 0, -200}, {350, 1800, 400}}));
}

TEST_F(LevelWorldTest, AKeyThatFindsNothingIsReportedAndKept)
{
    world.m_sFolder = "areas/demo";
    world.SetEntityHitPoints(crate, 2);
    const std::string gone = "changed \"gone\"\nhit_points 7.5\n";
    WriteFile("areas/demo/entityes", "changed 7\nhit_points 2\n\n" + gone + "\ndestroyed 99\n");
    world.LoadEditorEntities();
    // TakeProblems gives how many reports hold the text. The places are counted from 1 with blank
    // lines included, so the record for "gone" begins at 4 and `destroyed 99` stands at 7.
    EXPECT_EQ(TakeProblems("Can't read 'areas/demo/entityes': line 4, the level has no entity \"gone\""), 1);
    EXPECT_EQ(TakeProblems("Can't read 'areas/demo/entityes': line 7, the level has no entity numbered 99"), 1);
    EXPECT_TRUE(Printed("'areas/demo/entityes' did not read whole"));
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), "changed 7\nhit_points 2\n\n" + gone + "\ndestroyed 99\n");
    // The three are the two lines of the record for "gone" and the single `destroyed 99`; the
    // blank lines between records are not counted.
    EXPECT_TRUE(Printed("'areas/demo/entityes' is saved with the 3 lines that did not read, as they stood"));
}

TEST_F(LevelWorldTest, ABadLineAmongGoodOnesIsReportedAndTheNextSaveKeepsIt)
{
    world.m_sFolder = "areas/demo";
    const std::string bad = "entity sound\nname \"odd\"\nhit_points lots\n";
    WriteFile("areas/demo/entityes",
              "sound \"hum\" 1 2 3 4\r\n\n" + bad + "\nentity lamp\n\nentity light\nname \"lit\"\n");
    world.LoadEditorEntities();
    // One value that does not read sets its whole record aside, even the name that reads well, so
    // "odd" is missing from the walk below. The records around it are taken as usual, the first
    // one in spite of its carriage return.
    EXPECT_EQ(TakeProblems("Can't read 'areas/demo/entityes': line 5, \"hit_points\" has no value of its kind"), 1);
    EXPECT_EQ(TakeProblems("Can't read 'areas/demo/entityes': line 7, the editor makes no entity \"lamp\""), 1);
    EXPECT_EQ(Walk(), (std::vector<std::string>{"$client0", "door", "door", "crate", "hum", "lit"}));

    world.SaveEditorEntities();
    const std::string saved = ReadFile("areas/demo/entityes");
    EXPECT_NE(saved.find("entity light\nname \"lit\"\n"), std::string::npos) << saved;
    // What did not read goes to the end of the file, after the records of the entities that exist,
    // each block with a blank line ahead of it.
    EXPECT_TRUE(saved.ends_with("\n\n" + bad + "\nentity lamp\n")) << saved;

    // An empty file, as a Save without editor entities leaves it, reads whole.
    world.Clear();
    WriteFile("areas/demo/entityes", "");
    world.LoadEditorEntities();
    world.SaveEditorEntities();
    EXPECT_EQ(ReadFile("areas/demo/entityes"), "");
}

TEST_F(LevelWorldTest, AValueThatTheEntitysKindHasNotIsReportedByItsLineAndKept)
{
    world.m_sFolder = "areas/demo";
    const std::string foreign[] = {
        "entity light\nname \"lit\"\nsample \"waves/hum.xsa\"\ntrigger_type 2\n", // from line 4
        "entity sound\nhit_points 1\ndamage 5\nperiod 2\n",                       // from line 9
        "entity trigger\nsample \"waves/hum.xsa\"\n",                             // from line 14
        "changed 7\nobj_mask 3\n",                                                // from line 17
    };
    // This good record takes up the first two lines and a blank one follows it, so the first
    // foreign block starts at 4, as noted beside it.
    std::string text = "entity light\nname \"good\"\n";
    for (const std::string& block : foreign)
        text = text + "\n" + block;
    WriteFile("areas/demo/entityes", text);
    world.LoadEditorEntities();
    // The place told is that of the first value foreign to the kind: 6 for the light, though
    // trigger_type after it is foreign too. A `changed` block has the kind of the entity it names,
    // and 7 is the crate, a static one.
    for (const char* problem : {"line 6, \"sample\" is not a value of a \"light\" entity",
                                "line 11, \"damage\" is not a value of a \"sound\" entity",
                                "line 15, \"sample\" is not a value of a \"trigger\" entity",
                                "line 18, \"obj_mask\" is not a value of a \"static\" entity"})
        EXPECT_EQ(TakeProblems(std::string("Can't read 'areas/demo/entityes': ") + problem), 1) << problem;
    EXPECT_EQ(Walk(), (std::vector<std::string>{"$client0", "door", "door", "crate", "good"}));
    EXPECT_EQ(world.GetEntityHitPoints(crate), 0) << "none of its block is taken";

    world.SaveEditorEntities();
    const std::string saved = ReadFile("areas/demo/entityes");
    std::string kept;
    for (const std::string& block : foreign)
        kept = kept + "\n" + block;
    // "active 1" ends the record of the good light, so the four blocks follow it whole and in
    // their order.
    EXPECT_TRUE(saved.ends_with("active 1\n" + kept)) << saved;
}

TEST_F(LevelWorldTest, AnEntityFileThatCannotBeReadIsNotOverwritten)
{
    world.m_sFolder = "areas/demo";
    const std::filesystem::path onDisk = engine.files.GetUserFolder() / "areas/demo/entityes";
    // A folder in the file's place is there but cannot be read as a file, which is not the same as
    // having no file yet.
    std::filesystem::create_directories(onDisk);
    world.LoadEditorEntities();
    EXPECT_EQ(TakeProblems("Can't read 'areas/demo/entityes'"), 1);
    world.CreateEntity("light");
    // Refused although there is a new light to save: the world does not know what it failed to
    // read, and writing now would lose it.
    world.SaveEditorEntities();
    EXPECT_EQ(TakeProblems("\"areas/demo/entityes\" could not be read, and is not overwritten"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(onDisk));

    // Gone when the level starts again, the file is written once more.
    std::filesystem::remove(onDisk);
    world.Clear();
    // The refusal lasts until the next load. This one finds nothing in the way, so the save after
    // it goes through.
    world.LoadEditorEntities();
    world.CreateEntity("light");
    world.SaveEditorEntities();
    EXPECT_TRUE(ReadFile("areas/demo/entityes").starts_with("entity light\n"));
}

TEST_F(LevelWorldTest, ANameCutToFitOrANulLeftOutKeepsTheFilesBytesBesideIt)
{
    world.m_sFolder = "areas/demo";
    const std::string longName(140, 'n');
    // The s suffix makes a string of the literal's full length; taken as a plain char pointer it
    // would end at the NUL, and the last line break would be lost.
    const std::string text = "entity light\nname \"" + longName + "\"\n\njunk\0\n"s;
    WriteFile("areas/demo/entityes", text);
    world.LoadEditorEntities();
    EXPECT_EQ(
        TakeProblems("Can't read 'areas/demo/entityes': line 2, \"name\" is longer than 127 bytes, and is cut to fit"),
        1);
    EXPECT_EQ(TakeProblems("Can't read 'areas/demo/entityes': line 4, a NUL byte"), 1);
    EXPECT_TRUE(Printed("'areas/demo/entityes' did not read as it stands: its bytes are kept in "
                        "'areas/demo/entityes.damaged'"));
    // The copy has the file's bytes as they were, the long name and the NUL included, so the save
    // below may write over the file itself.
    EXPECT_EQ(ReadFile("areas/demo/entityes.damaged"), text);
    EXPECT_EQ(Walk().back(), longName.substr(0, 127));

    world.SaveEditorEntities();
    const std::string saved = ReadFile("areas/demo/entityes");
    EXPECT_NE(saved.find("name \"" + longName.substr(0, 127) + "\"\n"), std::string::npos) << saved;
    // The junk line did not read and is carried over like any such line, but its NUL is left out;
    // only the damaged copy still has it.
    EXPECT_TRUE(saved.ends_with("\n\njunk\n")) << "without its NUL: " << saved;

    // Read again, the saved file is whole and keeps nothing more.
    world.Clear();
    world.LoadEditorEntities();
    EXPECT_EQ(TakeProblems("Can't read 'areas/demo/entityes': line"), 1) << "the junk line alone";
    // A second copy would bear this name. The cut name now fits and the NUL is gone, and a line
    // that merely does not read needs no copy, as the save keeps it.
    EXPECT_FALSE(Printed("entityes.damaged2"));

    // Where the bytes cannot be kept, the file is not written over.
    world.Clear();
    // The callback answers with the name of the copy; an empty answer means that none was made.
    world.m_KeepDamaged = [](const std::string&) { return std::string(); };
    WriteFile("areas/demo/entityes", text);
    world.LoadEditorEntities();
    // The two are the name cut to fit and the NUL byte.
    EXPECT_EQ(TakeProblems("Can't read 'areas/demo/entityes': line"), 2);
    EXPECT_EQ(TakeProblems("'areas/demo/entityes' did not read as it stands, and its bytes could not be kept"), 1);
    world.SaveEditorEntities();
    EXPECT_EQ(TakeProblems("\"areas/demo/entityes\" did not read as it stands, and is not overwritten"), 1);
    EXPECT_EQ(ReadFile("areas/demo/entityes"), text);
}

TEST_F(LevelWorldTest, DemoLevelHasDoorsSoundsAndATrigger)
{
    // value() throws when the level does not load, which fails the test here rather than at the
    // counts below.
    const TLevel level = LoadLevel(engine.files, "demo").value();
    int doors = 0, sounds = 0;
    for (const TFixture& fixture : level.fixtures)
    {
        // Each comparison adds 0 or 1, so the 3 expected below takes doors and gates together.
        doors += fixture.kind == "door" || fixture.kind == "gate";
        sounds += fixture.kind == "sound";
        // Above 0 means inside one of the boxes: 0 is the room outside them, and a point that is
        // in none gives -1.
        EXPECT_GT(level.geometry.FindRoom(fixture.origin), 0) << fixture.name;
    }
    EXPECT_EQ(doors, 3);
    EXPECT_EQ(sounds, 2);
}
