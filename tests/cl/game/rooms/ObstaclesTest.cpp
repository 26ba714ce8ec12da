/*
 * Checks the table that holds one obstacle per pair of rooms, the obstacle kinds taken from the
 * engine's list, and the reader that splits room scripts into words. An empty pair reads as -1.
 */
#include "cl/game/rooms/Obstacles.h"
#include "cl/game/rooms/WordReader.h"
#include "cl/sys/Cvars.h"
#include "tests/support/EngineTest.h"

namespace
{

using ObstaclesTest = EngineTest;

TEST_F(ObstaclesTest, PairSharesOneCellInEitherOrder)
{
    CRoomsAbsticlesInfo table;
    *table.GetRoomAbsticlesPtr(127, 3) = 2;
    EXPECT_EQ(table.GetRoomAbsticles(3, 127), 2);
    EXPECT_EQ(table.GetRoomAbsticles(3, 3), -1);
    EXPECT_EQ(table.GetRoomAbsticlesPtr(128, 0), nullptr);
    // A negative room on either side leads to one shared cell, even beside 200, whereas 128 with a
    // valid room gives null.
    EXPECT_EQ(table.GetRoomAbsticlesPtr(-1, 200), table.GetRoomAbsticlesPtr(4, -3));

    cl_disable_occlusions->SetInt(1);
    EXPECT_EQ(table.GetRoomAbsticles(3, 127), -1);
    cl_disable_occlusions->SetInt(0);
    EXPECT_EQ(table.GetRoomAbsticles(3, 127), 2) << "the cell has kept its value";
}

TEST_F(ObstaclesTest, ClearEmptiesEveryPairButNotTheCellOfUnknownRooms)
{
    CRoomsAbsticlesInfo table;
    EXPECT_EQ(table.GetRoomAbsticles(-1, 4), -1);
    *table.GetRoomAbsticlesPtr(-1, 9) = 2;
    *table.GetRoomAbsticlesPtr(5, 5) = 1;
    EXPECT_EQ(table.GetRoomAbsticles(5, 5), 1);
    EXPECT_EQ(table.GetRoomAbsticles(-3, 0), 2);

    table.Clear();
    for (int a = 0; a < MaxRooms; ++a)
        for (int b = 0; b < MaxRooms; ++b)
            ASSERT_EQ(table.GetRoomAbsticles(a, b), -1) << a << ", " << b;
    // The shared cell of negative rooms outlives Clear.
    EXPECT_EQ(table.GetRoomAbsticles(-3, 0), 2);
}

TEST_F(ObstaclesTest, KindsFollowTheEnginesList)
{
    CRoomsAbsticlesInfo table;
    table.ReloadKinds();
    // A second reload has to replace the list, or the count below would double.
    table.ReloadKinds();
    EXPECT_EQ(table.GetAbsticlesCount(), 3);
    EXPECT_EQ(table.GetAbsticleIndex("wall"), 1);
    EXPECT_EQ(table.GetAbsticleIndex("Wall"), -1);
    EXPECT_STREQ(table.GetAbsticleNameByValue(2), "rock");
    EXPECT_EQ(table.GetAbsticleName(3), nullptr);
}

TEST(WordReaderTest, SplitsAtPunctuationAndSkipsComments)
{
    CWordReader reader("// room x\r\nroom_absticle[a_1,b]// c\n=10/2\t\"x y\"\n\"next line\" last");
    for (const char* word : {"room_absticle", "[", "a_1", ",", "b", "]", "=", "10", "/", "2"})
        EXPECT_EQ(reader.GetWord(), word);
    // The words so far end at the 2 on the third line; the comments' line ends count too.
    EXPECT_EQ(reader.Line(), 3);

    EXPECT_EQ(reader.GetString(), "x y");
    // A line end stands before the next quote, so GetString gives up and leaves that text to
    // GetWord, which splits it at the blank and keeps the quotes.
    EXPECT_EQ(reader.GetString(), std::nullopt);
    for (const char* word : {"\"next", "line\"", "last", "", ""})
        EXPECT_EQ(reader.GetWord(), word);
}

} // namespace
