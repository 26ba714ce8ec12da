/*
 * Checks that the room numbers of the level agree with the boxes of the geometry: two boxes side
 * by side make three rooms, numbered by their place in the list after room 0, and the count,
 * names, validity and lookups by name or point all have to use the same numbers.
 */
#include "tests/support/EngineTest.h"

using namespace host;

/// A level's rooms are numbered from 0 below their count, as the level editor walks them; 0 is the room outside every
/// box, which has no name.
class LevelRoomsTest : public EngineTest
{
protected:
    LevelRoomsTest()
    {
        engine.geometry.m_Rooms = {{"hall", {{0, 0, 0}, {1000, 1000, 1000}}},
                                   {"yard", {{1000, 0, 0}, {3000, 1000, 1000}}}};
    }

    CLevelInfo& world = engine.game.level;
};

TEST_F(LevelRoomsTest, EveryRoomHasANumberBelowTheCount)
{
    ASSERT_EQ(world.GetRoomCount(), 3);
    std::vector<std::string> names;
    for (int room = 0; room < world.GetRoomCount(); ++room)
        names.emplace_back(world.GetRoomName(room) ? world.GetRoomName(room) : "(none)");
    EXPECT_EQ(names, (std::vector<std::string>{"(none)", "hall", "yard"}));

    // Room 0 is below the count and yet not valid, so a walk over the numbers meets a room that
    // IsValidRoom refuses; 3 is the count itself, one past the last.
    struct
    {
        int room;
        bool valid;
    } const rows[] = {{-1, false}, {0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& row : rows)
        EXPECT_EQ(world.IsValidRoom(row.room), row.valid) << row.room;
    EXPECT_EQ(world.GetRoomIndex("yard"), world.GetRoomCount() - 1) << "the last room is the last number";
    // 2000 lies between the yard's 1000 and 3000 along x, so the point is in room 2.
    EXPECT_EQ(engine.geometry.FindRoom({2000, 10, 10}), world.GetRoomIndex("yard"));
    EXPECT_EQ(engine.geometry.FindRoom({-5000, 10, 10}), -1) << "outside every box";

    XBBox box = XBBox::Around({}, 1);
    world.GetRoomBBox(0, &box);
    EXPECT_EQ(box.Center(), XVec3{}) << "room 0 has no box";
}
