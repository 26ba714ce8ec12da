/*
 * Checks which sounds stay audible when entities ask for several. Play sends one request per
 * letter through SetEntitySound, and Playing joins the names of the open channels, so a test
 * compares two short strings. The limits on shots are set by console commands, and priority and
 * distance decide who gives way. The last test follows one voice as its entity moves behind an
 * obstacle.
 */
#include "cl/game/ClEntManager.h"
#include "cl/game/rooms/Obstacles.h"
#include "tests/support/ClientTest.h"

#include <climits>

namespace
{

constexpr int Speaker = 5;

class EntitySoundsTest : public ClientTest
{
protected:
    void SetUp() override
    {
        StartClient();
        StartLevel();
        SpawnEntity(Speaker, {3000, 0, 0});
        Frame();
        // Sounds begun while the level started would otherwise show up in Playing().
        engine.sound.StopAll();
    }

    /// Each letter is a sound; a dash asks for none.
    void Play(int entity, int slot, std::string_view sounds)
    {
        for (const char sound : sounds)
            Entities().SetEntitySound(entity, slot, sound == '-' ? NoHandle : engine.sound.Precache({&sound, 1}));
    }

    std::string Playing() const
    {
        std::string names;
        for (const auto& [channel, voice] : engine.sound.m_Channels)
            names += voice.name;
        return names;
    }

    // Takes the last entry of m_Channels for the newest voice; with no channel open there is
    // nothing to dereference.
    const host::TVoice& Newest() const { return engine.sound.m_Channels.rbegin()->second; }
};

TEST_F(EntitySoundsTest, EachSlotHasItsRuleForASecondSound)
{
    // In slot 0 another sound replaces the first, but the same one overlaps itself. Slot 1
    // restarts and obeys the dash, slots 2 and 4 keep the first sound, 3 and 5 let both play, and
    // 6 replaces but ignores the dash. Slots outside 0 to 6 stay silent.
    const struct
    {
        int slot;
        const char* requests;
        const char* playing;
    } cases[] = {
        {0, "ab", "b"},  {0, "aa", "aa"}, {1, "aa", "a"},  {1, "a-", ""},      {2, "ab", "a"},
        {2, "-b", "b"},  {3, "ab", "ab"}, {4, "ab-", "a"}, {5, "ab-", "ab"},   {6, "ab", "b"},
        {6, "aa-", "a"}, {7, "a", ""},    {-1, "a", ""},   {INT_MAX, "a", ""},
    };
    for (const auto& [slot, requests, playing] : cases)
    {
        Play(Speaker, slot, requests);
        EXPECT_EQ(Playing(), playing) << slot << ' ' << requests;
        // Lets the sounds of this case run out before the next one is compared.
        Frames(11, 100);
    }
}

TEST_F(EntitySoundsTest, SoundWithoutAChannelLeavesItsSlotFree)
{
    // No sound has this handle, so slot 0 stays free for "a"; "b" is then refused because "a"
    // holds the slot.
    Entities().RadioSound(12345, 0);
    Entities().RadioSound(engine.sound.Precache("a"), 0);
    Entities().RadioSound(engine.sound.Precache("b"), 0);
    Entities().RadioSound(engine.sound.Precache("c"), 1);
    EXPECT_EQ(Playing(), "ac");
    EXPECT_EQ(Newest().flags, ESoundFlags::AtListener);
}

TEST_F(EntitySoundsTest, OwnShotsOverlapUpToALimit)
{
    Command("cl_maxwpnsounds 3");
    Play(PlayerEntity, 1, "abcd");
    EXPECT_EQ(Playing(), "bcd");

    Command("cl_maxwpnsounds 1000");
    // The setting of 1000 is capped: of 100 shots the last 64 remain.
    Play(PlayerEntity, 1, std::string(100, 'e'));
    EXPECT_EQ(Playing(), std::string(64, 'e'));
    Play(PlayerEntity, 1, "-");
    EXPECT_EQ(Playing(), "");
}

TEST_F(EntitySoundsTest, FartherShotGivesWay)
{
    Command("cl_maxwpnsounds_played_at_once 1");
    // Both shots use the same sound and so the same priority, which leaves distance to decide:
    // 3000 beats 20000.
    engine.sound.GetSoundInfo(engine.sound.Precache("a"))->m_nPriority = 100;
    SpawnEntity(Speaker + 1, {20000, 0, 0});
    Play(Speaker, 1, "a");
    Play(Speaker + 1, 1, "a");
    Frame();
    ASSERT_EQ(Playing(), "a");
    EXPECT_EQ(Newest().position, XVec3(3000, 0, 0));
}

TEST_F(EntitySoundsTest, AFrameOfTooManyShotsEndsTheLeastImportant)
{
    // Four shots from one spot, one too many for the default limit of three a frame.
    const std::string_view shots = "ecgd";
    const int priorities[] = {500, 300, 700, 400};
    for (int index = 0; index < 4; ++index)
    {
        const char name = shots[static_cast<size_t>(index)];
        engine.sound.GetSoundInfo(engine.sound.Precache({&name, 1}))->m_nPriority = priorities[index];
        if (index > 0)
            SpawnEntity(Speaker + index, {3000, 0, 0});
    }
    for (int index = 0; index < 4; ++index)
        Play(Speaker + index, 1, shots.substr(static_cast<size_t>(index), 1));
    ASSERT_EQ(Playing(), "ecgd");

    // The limit is applied in the frame, not on request: all four still played above, and now "c"
    // goes, having the lowest priority, 300.
    Frame();
    EXPECT_EQ(Playing(), "egd");
}

TEST_F(EntitySoundsTest, SoundFollowsItsEntityBehindAnObstacle)
{
    constexpr int wall = 1;
    *g_Absticles.GetRoomAbsticlesPtr(1, 2) = wall;
    // The flag is combined with the slot number, and makes the voice one that may not be
    // interrupted.
    Play(Speaker, 3 | SoundSlotProtected, "a");
    EXPECT_FALSE(Newest().interruptible);
    EXPECT_EQ(Newest().obstacle, NoHandle);

    CEntityState& state = Entities().Ent(Speaker)->m_Current;
    Tick([&] {
        state.origin.z = 700;
        state.room = 2;
    });
    Frame();
    EXPECT_EQ(Newest().position, XVec3(3000, 0, 700));
    EXPECT_EQ(Newest().obstacle, wall);

    // A quarter into its fade, and a quarter of that gets through the wall.
    g_pCEM->StartLoopedEntitySound(Speaker, engine.sound.Precache("loop"));
    Frames(6, 100);
    EXPECT_NEAR(Newest().volume, 0.0625f, 0.0001f);
    g_pCEM->StopLoopedEntitySound(Speaker);
    // Ending the loop leaves the same entity's slot sound playing.
    EXPECT_EQ(Playing(), "a");

    Entities().SetEntitySound(5000, 0, 0);
    EXPECT_TRUE(Printed("SetEntitySound(): invalid entity number"));
}

} // namespace
