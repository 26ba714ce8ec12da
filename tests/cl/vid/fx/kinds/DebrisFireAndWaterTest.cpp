// Effects that move by themselves or with an entity.

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/KindTable.h"
#include "shared/system/Random.h"
#include "tests/cl/vid/fx/kinds/KindTest.h"

#include <cmath>

namespace
{

using enum EEffect;

// Tests of effects that move or follow an entity, run against a simulated engine whose clock the
// test steps by hand. A test spawns one effect with a start state, steps frames, and reads the
// outcome from the live effect, its model instances, the drawn beams and flares, the lights or the
// sound channels. Spawn and Instance hand out references to live state, so values read after a
// frame are the new ones, and an earlier value has to be copied first. The aliases below only sort
// the tests into named groups. Expected numbers are worked out by hand from the frame length, 20
// ms unless a test gives another.
class Moving : public ClockedKindTest
{
protected:
    /// The latest command of that kind, as a vector of up to three numbers.
    static XVec3 Told(const host::CModel& instance, EInstanceCommand command)
    {
        // A command that was never given reads as three zeros, and one with fewer numbers is
        // padded with zeros. Tests use this to expect 0 for "not told".
        std::vector<float> values = instance.GetCommand(command) ? *instance.GetCommand(command) : std::vector<float>{};
        values.resize(3);
        return {values[0], values[1], values[2]};
    }

    // This is a view and not a copy, so it has to be fetched again after a frame. With no beam of
    // that texture, at() throws and the test fails.
    std::span<const XPolyVert> Quad(std::string_view texture) { return engine.frame.VerticesOf(Beams(texture).at(0)); }

    void RunUntil(const std::function<bool()>& isDone)
    {
        // The limit of 500 frames, 10 s at 20 ms each, turns an effect that never finishes into a
        // failure instead of an endless loop.
        for (int frames = 0; !isDone(); ++frames)
        {
            // ASSERT leaves only this function, which must return void for it. The calling test
            // goes on with its next line.
            ASSERT_LT(frames, 500);
            Frame();
        }
    }
};

using Debris = Moving;
using Blood = Moving;
using Fires = Moving;
using Water = Moving;
using Trails = Moving;
using Models = Moving;

TEST_F(Debris, ABrickBouncesRestsSinksAndVanishes)
{
    // At 10000 a second the 100 down to the floor take 0.01 s, half of a 20 ms frame. In that time
    // x grows by 500 * 0.01 = 5.
    const XCLEffect& brick = Spawn(Brick, {.m_vOrigin = {0, 100, 0}, .m_vDir = {500, -10000, 0}, .m_nParam = 1});
    const host::CModel& model = Instance("brick2");

    // Halfway through the first frame it meets the floor, and keeps a fifth of its fall.
    Frame();
    EXPECT_TRUE(IsNear(brick.m_vOrigin, {5, 0, 0}, 1));
    EXPECT_TRUE(IsNear(brick.m_vDir, {500, 2000, 0}));

    // Copied, because the model goes on moving once the pause ends. A paused clock must stop both
    // the flight and the spin.
    const XVec3 inFlight = model.GetOrigin();
    const float pitch = model.GetOrientation().pitch;
    engine.SetPaused(true);
    Frames(5);
    EXPECT_EQ(model.GetOrigin(), inFlight);
    EXPECT_EQ(model.GetOrientation().pitch, pitch);
    engine.SetPaused(false);

    // The hop takes 0.2 s, and a frame more for the coarse steps.
    Frames(12);
    // It lands at x = 5 and hops for 0.2 s at 500 a second, which gives 105. The target of 115
    // with a tolerance of 11 leaves room for the extra frame. The model rests at a height of 100.
    const XVec3 atRest = model.GetOrigin();
    EXPECT_TRUE(IsNear(atRest, {115, 100, 0}, 11));
    // So far the age is 13 * 0.02 = 0.26, and this frame takes it to 16.26, still short of the
    // sinking.
    Frame(16000);
    EXPECT_EQ(model.GetOrigin(), atRest);

    // From the age of 17.
    Frame(1000);
    EXPECT_NEAR(model.GetOrigin().y, atRest.y - 300, 0.1f);
    Frames(4, 1000);
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_TRUE(engine.render.GetInstances().empty());
}

TEST_F(Debris, ABrickTurnsFlatInItsLastHop)
{
    // It leaves the floor at 10000 a second, so its spin is the turn that is left.
    const XCLEffect& brick = Spawn(Brick, {.m_vOrigin = {0, 100, 0}, .m_vDir = {0, -50000, 0}});
    // The spin is worked out from the model's own orientation at the landing, so the turn is set
    // on the instance before the frame that lands it.
    Instance("brick1").SetTransform(brick.m_vOrigin, XEuler(30, 0, 300));
    Frame();
    // Under a gravity of 20000 the hop lasts 2 * 10000 / 20000 = 1 s, so the spin per second
    // equals the degrees left. Pitch goes from 30 to 0, and roll from 300 to 450, which is a
    // quarter turn.
    EXPECT_NEAR(brick.m_Angles.pitch, -30, 0.01f);
    EXPECT_NEAR(brick.m_Angles.yaw, 0, 0.01f);
    EXPECT_NEAR(brick.m_Angles.roll, 150, 0.01f);
}

TEST_F(Debris, AWallIsNoLanding)
{
    // The wall starts at x = 100, and the piece covers 10000 * 0.02 = 200 in the frame, so it
    // strikes halfway. The height of 5000 keeps the floor out of it.
    engine.geometry.m_Blocks.push_back({{{100, 0, -1000}, {1000, 9000, 1000}}});
    const XCLEffect& piece =
        Spawn(EarthPiece3, {.m_vOrigin = {0, 5000, 0}, .m_vDir = {10000, 0, 0}, .m_Angles = {0, 0, 13}});
    Frame();
    EXPECT_TRUE(IsNear(piece.m_vDir, {-2000, 0, 0}));
    // The bounce returns a fifth of the speed as on a floor, but the count of landings stays at 0.
    EXPECT_EQ(piece.m_fAux, 0);
}

TEST_F(Debris, AGibSlowsDownButItsGravityDoesNot)
{
    // At the age of 0.15 it moves by 0.55 of the step. It is old enough to sink, too.
    const XCLEffect& gib = Spawn(GasGib, {.m_vOrigin = {0, 5000, 0}, .m_vDir = {1000, 0, 0}});
    Frame(150);
    // x is 1000 * 0.15 * 0.55 = 82.5, and the sinking is 300 * 0.15 * 0.55 = 24.75.
    EXPECT_TRUE(IsNear(gib.m_vOrigin, {82.5f, 4975.25f, 0}));
    // Gravity takes the full step: 80000 * 0.15 = 12000. Slowed by 0.55 as the movement is, it
    // would give 6600.
    EXPECT_TRUE(IsNear(gib.m_vDir, {1000, -12000, 0}));
}

TEST_F(Debris, OnlyAHardStrikeThrowsSparks)
{
    int hard = 0;
    for (int i = 0; i < 10; ++i)
    {
        // Clears the last round's gib and sparks, which would otherwise be counted again below.
        g_pCLFX->KillThemAll();
        // The speed is drawn at random at the spawn and must be read before the frame, since the
        // bounce changes it.
        const float speed = Spawn(FastGib, {.m_vOrigin = {0, 100, 0}, .m_vDir = -AxisY, .m_fParam = 5}).m_vDir.Length();
        Frame();
        EXPECT_EQ(Live(MetalSpark).size(), speed > 60000 ? 20u : 0u);
        hard += speed > 60000;
    }
    // Makes sure that the ten draws fell on both sides of 60000, as otherwise one of the two
    // outcomes would go untested.
    EXPECT_TRUE(hard > 0 && hard < 10);
}

TEST_F(Debris, AGibHalvesItsSpeedOnTheFloorAndRestsThereInACoarseFrame)
{
    // From 100 at 10000 a second it goes through the floor in its first step of 0.02, and then rises at
    // (10000 / 2) * (1.2 - 1), 10 units above where it got to.
    const XCLEffect& gib = Spawn(GibPiece, {.m_vOrigin = {0, 100, 0}, .m_vDir = {0, -10000, 0}});
    Frame();
    EXPECT_TRUE(IsNear(gib.m_vOrigin, {0, -90, 0}));
    EXPECT_TRUE(IsNear(gib.m_vDir, {0, 1000, 0}));
    // A positive count means that the gib has landed but still moves; the coarse step below gives
    // -1, which stands for rest.
    EXPECT_EQ(gib.m_fAux, 1);

    // A step above 0.05 leaves it on the floor's surface, with its whole speed turned.
    g_pCLFX->KillThemAll();
    const XCLEffect& resting = Spawn(GibPiece, {.m_vOrigin = {0, 100, 0}, .m_vDir = {0, -10000, 0}});
    Frame(100);
    EXPECT_TRUE(IsNear(resting.m_vOrigin, {0, 10, 0}));
    // Here the speed is not halved first: 10000 * (1.2 - 1) = 2000, twice that of the fine step.
    EXPECT_TRUE(IsNear(resting.m_vDir, {0, 2000, 0}));
    EXPECT_EQ(resting.m_fAux, -1);
}

TEST_F(Debris, AGasGibStopsItsSmokeAtItsFirstLandingAndRestsAfterItsSecond)
{
    // It meets the floor a tenth of the way down, at x = 2, and keeps a fifth of its speed into it, reversed.
    const XCLEffect& gib = Spawn(GasGib, {.m_vOrigin = {0, 100, 0}, .m_vDir = {1000, -50000, 0}, .m_nParam = 1});
    // The floor is 100 / 50000 = 0.002 s away, a tenth of the frame, and x moves by 1000 * 0.002 =
    // 2 in that time.
    Frame();
    EXPECT_EQ(gib.m_fAux, -1);
    EXPECT_TRUE(IsNear(gib.m_vOrigin, {2, 10, 0}, 0.01f));
    EXPECT_TRUE(IsNear(gib.m_vDir, {1000, 10000, 0}, 0.01f));
    EXPECT_FALSE(Instance("gas_gib_smoke.").IsEmitting());

    // The count goes down from -1 to -2 at the second landing; -1.5 lies between them, so the
    // comparison needs no exact float.
    RunUntil([&] { return gib.m_fAux < -1.5f; });
    EXPECT_EQ(gib.m_fAux, -2);
    const float x = gib.m_vOrigin.x;
    const float pitch = Instance("balon_gib1").GetOrientation().pitch;
    Frames(5);
    EXPECT_EQ(gib.m_vOrigin.x, x);
    EXPECT_EQ(Instance("balon_gib1").GetOrientation().pitch, pitch);
}

TEST_F(Debris, ALargeClodBurstsOnce)
{
    Spawn(EarthPiece2, {.m_vDir = {1000, 0, 0}, .m_nParam = 1});
    // The age of 0.49 is still too young for the burst.
    Frame(490);
    EXPECT_TRUE(Live(EarthPiece).empty());
    // The three frames reach the age of 0.94. The count must be that of a single burst of ten.
    Frames(3, 150);
    EXPECT_EQ(Live(EarthPiece).size(), 10u);
}

TEST_F(Debris, ASheetOfEarthGrowsAndFades)
{
    Spawn(EarthGrow, {.m_vDir = {0, 1000, 0}, .m_Angles = {200, 2, 1}, .m_nParam = 2, .m_vParam = AxisZ});
    Frame(500);
    const auto sheet = Quad("boom2");
    // At the age of 0.5 both measures have grown by half: the half width from 200 to 300, and the
    // height from 1000 to 1500. The lower edge stays at the origin.
    EXPECT_TRUE(IsNear(sheet[0].xyz, {-300, 1500, 0}));
    EXPECT_TRUE(IsNear(sheet[3].xyz, {300, 0, 0}));
    // 0x3F is 63, a quarter of 255, in all four channels, so the colour fades along with the
    // alpha.
    EXPECT_EQ(sheet[0].color, 0x3F7F7F7Fu);
}

TEST_F(Debris, RubbleOfAnUnknownMaterialIsNotMadeFromTheFlame)
{
    // The first number, 41 of 4096, picks the first variant: that of a fifth material would be the flame's slot.
    SeedRandom(1);
    Spawn(EarthPiece3, {.m_vOrigin = {0, 5000, 0}, .m_Angles = {0, 0, 13}, .m_nParam = 0x10004});
    // The single flame is the one that belongs to the rubble; a second would be the wrongly chosen
    // piece.
    EXPECT_EQ(engine.render.FindInstances("flaming2").size(), 1u);
    EXPECT_TRUE(engine.render.FindInstances("_gib").empty());
}

TEST_F(Debris, ASparkFadesInTheSecondHalfOfItsLife)
{
    // It lives 0.9965 + 0.35 * 41 / 4096, which is 1.
    SeedRandom(1);
    Spawn(MetalSpark, {.m_vDir = {0, 0, 1000}, .m_Angles = {0.1f, 0, 0.9965f}, .m_nParam2 = 0xFFFFFFFF, .m_fParam = 5});
    Frame(750);
    ASSERT_EQ(Beams("sfx/spark").size(), 2u);
    // The middle has flown 1000 * 0.75 = 750, and the front lies a tenth of a second of flight,
    // 100, ahead of it. The half width is 5.
    EXPECT_TRUE(IsNear(Quad("sfx/spark")[0].xyz, {0, -5, 850}));
    // At 0.75 of a life of 1 half of the fading is done, which leaves 0x7F, or 127 of 255.
    EXPECT_EQ(Quad("sfx/spark")[0].color, 0x7F7F7F7Fu);
}

TEST_F(Trails, ADischargeBurstsWithFiveRaysASecondOfItsRateAtOnce)
{
    // High above the floor no ray finds a surface, so each costs one trace and makes no arc.
    const auto tracesOfAFrame = [this] {
        // Resetting the counter here leaves out the traces made by the spawn itself.
        engine.render.m_nTraces = 0;
        Frame();
        return engine.render.m_nTraces;
    };
    // Traces that a frame makes without the effect, taken off from each count below.
    const int others = tracesOfAFrame();
    // The number of rays is cut down to a whole one: 7.5 gives 7, and 0.9 gives none at all.
    for (const auto& [rate, rays] : {std::pair(7.5f, 7), std::pair(0.9f, 0)})
    {
        g_pCLFX->KillThemAll();
        Spawn(Electro1, {.m_vOrigin = {0, 100000, 0}, .m_vDir = {1000, rate, 0}});
        EXPECT_EQ(tracesOfAFrame() - others, rays) << rate;
        // The next burst waits for 0.1 to 0.2 of age.
        EXPECT_EQ(tracesOfAFrame() - others, 0) << rate;
    }
}

TEST_F(Trails, ALaserTrailRowsItsFlaresBehindItsOwnerAndEndsWithIt)
{
    const CClEnt* owner = SpawnOwner({4000, 0, 0});
    Spawn(LaserTrail, {.m_pOwner = owner, .m_nParam = 2});
    Frame();
    // The trail needs a direction to lie behind, and this move along z gives it one.
    MoveOwner({0, 0, 300});
    Frame();

    // Green: 0.04 and 0.45 of 255, an eighth of it, as 1 and 14; six flares 120 apart from 240 behind the owner.
    const auto flares = Billboards("lflare");
    ASSERT_EQ(flares.size(), 6u);
    for (size_t i = 0; i < flares.size(); ++i)
    {
        EXPECT_EQ(flares[i].color, 0xFF010E01u) << i;
        EXPECT_EQ(flares[i].width, 190) << i;
        // The row runs against the movement, from 240 behind the owner for the first flare to 840
        // for the sixth.
        EXPECT_TRUE(IsNear(flares[i].position, owner->m_vOrigin - AxisZ * (240 + 120 * static_cast<float>(i)), 0.01f))
            << i;
    }

    // It ends in the first frame without its owner, and the next frame's deletion pass takes it away.
    KillOwner();
    Frame();
    EXPECT_TRUE(Billboards("lflare").empty());
    Frame();
    EXPECT_TRUE(Live(LaserTrail).empty());
}

TEST_F(Blood, StreamsStartByTheirType)
{
    const CClEnt* const victim = SpawnOwner(g_vNull);
    // The move gives the victim a motion that a drifting stream can take over. Type 2 goes along x
    // only, although the victim also rose by 40.
    MoveOwner({30, 40, 0});
    const struct
    {
        int32_t type;
        const CClEnt* owner;
        XVec3 velocity;
        float life;
    } streams[] = {
        {0, victim, {0, 0, 900}, 0.6f}, {1, victim, {0, 0, 460.51f}, 3.6f}, {2, victim, {420, 0, 0}, 3.5f},
        {2, nullptr, g_vNull, -1},      {3, victim, {0, 2000, 0}, 3.5f},    {9, victim, {0, 500, 2000}, 3},
    };
    for (const auto& [type, owner, velocity, life] : streams)
    {
        // Seeding anew in every round makes each row independent of the rows before it.
        SeedRandom(1);
        const XCLEffect& stream = Spawn(BloodStream, {.m_vDir = AxisZ, .m_pOwner = owner, .m_nParam = type});
        EXPECT_TRUE(IsNear(stream.m_vDir, velocity)) << type;
        EXPECT_EQ(stream.m_fEndTime, life) << type;
        // A drift without a body to follow gives way before it shows anything.
        EXPECT_EQ(stream.m_hInstances[0] == NoHandle, owner == nullptr) << type;
    }
}

TEST_F(Blood, AStreamStainsTheFloorOnce)
{
    Spawn(BloodStream, {.m_vOrigin = {3000, 100, 0}, .m_vDir = -AxisY, .m_nParam = 4});
    const host::CModel& stream = Instance("blood_body02");
    RunUntil([&] { return !stream.IsEmitting(); });
    // One more frame, so that the stain made in the last one is drawn before it is counted.
    Frame();
    const size_t stain = Beams("marks/blood12").size();
    EXPECT_GT(stain, 0u);
    RunUntil([] { return LiveCount() == 0; });
    // The shorter name matches every variant of the stain, so a second one of another variant
    // would show as well. The marks are still drawn after the effect has gone.
    EXPECT_EQ(Beams("marks/blood").size(), stain);
}

TEST_F(Fires, FlamesFollowTheirEntityAndDieWithIt)
{
    // The entity's box is 500 by 1800 by 600, and its diagonal 1962.1.
    Spawn(Flaming, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    // The dot in the name ends it, so that "flaming_thermo" does not match.
    const host::CModel& flames = Instance("flaming.");
    MoveOwner({0, 0, 700});
    Frame(1000);
    EXPECT_TRUE(IsNear(flames.GetOrigin(), {4000, 0, 700}));
    EXPECT_TRUE(IsNear(Instance("flaming_thermo").GetOrigin(), {4000, 0, 700}));
    // 1962.14 / 1700 = 1.1542, so the size follows the diagonal of the box.
    EXPECT_NEAR(Told(flames, EInstanceCommand::SetSize).x, 1.1542f, 1e-3f);
    // The sides of the box are divided by 1000, 500 and 1000.
    EXPECT_TRUE(IsNear(Told(flames, EInstanceCommand::SetEmitterSize), {0.5f, 3.6f, 0.6f}));
    EXPECT_TRUE(IsNear(Told(flames, EInstanceCommand::SetEmitterSpeed), {1, 1.4f, 1}));
    EXPECT_TRUE(IsNear(engine.frame.lights.at(0).m_vOrigin, {4000, -540, 580}, 0.1f));
    EXPECT_NEAR(engine.frame.lights[0].m_fRadius, 4 * 1962.14f, 0.5f);

    // The light fades in half a second.
    KillOwner();
    // The first frame notices the loss and starts the fading. The second is 0.25 s into it, so the
    // light is halfway down.
    Frames(2, 250);
    EXPECT_FALSE(flames.IsEmitting());
    EXPECT_TRUE(IsNear(flames.GetOrigin(), {4000, 0, 700}));
    EXPECT_TRUE(IsNear(engine.frame.lights.at(0).m_vColor, {0.2f, 0.1f, 0.05f}, 1e-4f));
    Frames(8, 125);
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(Fires, AnAircraftsTrailOfFireFollowsItsServerStatesInStepsOf1000)
{
    Spawn(FireWithSmoke, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    // Moves add up: this one ends at z = 700, and the next, by 1500, at 2200.
    MoveOwner({0, 0, 700});
    Frame();
    // Shorter than a step, the way gets one puff, where the entity was.
    EXPECT_TRUE(IsNear(Instance("fire&smoke").GetOrigin(), {4000, 0, 0}));
    MoveOwner({0, 0, 1500});
    Frame();
    // The way from 700 to 2200 holds one whole step, and its puff stands at 700 + 1000 = 1700.
    EXPECT_TRUE(IsNear(Instance("fire&smoke").GetOrigin(), {4000, 0, 1700}));

    KillOwner();
    Frame();
    EXPECT_FALSE(Instance("fire&smoke").IsEmitting());
    RunUntil([] { return LiveCount() == 0; });
}

TEST_F(Fires, AWreckShedsFireballsAtTheRateAndInTheColourOfItsVariant)
{
    // Frames of 40 ms add 0.04 to the time since the last fireball: more than 0.033, but not more than 0.05.
    const struct
    {
        int32_t variant;
        const char* smoke;
        size_t fireballs;
        float least;    ///< Of their sizes; the largest is half as large again.
        uint32_t color; ///< Of the last, shed at the age of 0.4.
        float shrink;   ///< The smoke's size factor then; 0 for none.
    } wrecks[] = {
        {0, "expl_smoke.mif", 10, 8000, 0x80FFFFFF, 0},
        {1, "expl_smoke2", 5, 5000, 0x7AFFFFFF, 0.9933333f}, // 255 * (0.5 - 0.5 * 0.4 / 10) = 122.4
        {2, "expl_smoke.mif", 10, 4000, 0x7FFFFFFF, 0},
    };

    const CClEnt* const plane = SpawnOwner({4000, 0, 0});
    for (const auto& row : wrecks)
    {
        SCOPED_TRACE(row.variant);
        g_pCLFX->KillThemAll();
        Spawn(AirPlaneExplosion, {.m_pOwner = plane, .m_nParam = row.variant});
        // Ten frames shed ten fireballs where one interval is enough. With 0.05, only every second
        // frame passes the limit, which makes five.
        Frames(10, 40);
        // For variant 1 the factor is 1 - 0.4 / 60 = 0.99333. The other two never tell their smoke
        // a size, which reads as 0.
        EXPECT_NEAR(Told(Instance(row.smoke), EInstanceCommand::SetSize).x, row.shrink, 1e-6f);

        const auto fireballs = Live(DirectExplosion);
        ASSERT_EQ(fireballs.size(), row.fireballs);
        for (const XCLEffect* fireball : fireballs)
        {
            EXPECT_TRUE(IsNear(fireball->m_vOrigin, {4000, 0, 0}));
            // A fireball carries its size in the first of its angles; for variant 0 it lies from
            // 8000 up to 12000.
            EXPECT_GE(fireball->m_Angles[0], row.least);
            EXPECT_LT(fireball->m_Angles[0], 1.5f * row.least);
            EXPECT_EQ(fireball->m_nParam, 0x10001);
        }
        EXPECT_EQ(fireballs.back()->m_nParam2, row.color);
    }
}

TEST_F(Fires, AFireFromTheServerStaysWhereItWasSetDownAndPlaysOutAfterItsEntity)
{
    const int model = XCLFXManager::m_EffectCalls.State(TankSmoke).m_hPrecachedModelIDs[0];
    // Without an entity nothing is shown, and the effect ends by itself.
    Spawn(Fire, {.m_nParam = model});
    EXPECT_TRUE(engine.render.GetInstances().empty());
    Frames(2);
    EXPECT_EQ(LiveCount(), 0);

    // The floor lies 50 below the start of the trace: the fire stands upright at that start.
    Spawn(Fire, {.m_pOwner = SpawnOwner({4000, 0, 0}), .m_nParam = model});
    EXPECT_TRUE(IsNear(Instance("tank_smoke").GetOrigin(), {4000, 50, 0}));
    // The model's forward axis points up when the fire stands upright.
    EXPECT_TRUE(IsNear(Instance("tank_smoke").GetOrientation().Forward(), AxisY, 1e-3f));
    MoveOwner({0, 0, 700});
    Frame();
    EXPECT_TRUE(IsNear(Instance("tank_smoke").GetOrigin(), {4000, 50, 0}));
    EXPECT_TRUE(Instance("tank_smoke").IsEmitting());

    KillOwner();
    Frame();
    EXPECT_FALSE(Instance("tank_smoke").IsEmitting());
    RunUntil([] { return LiveCount() == 0; });
}

TEST_F(Fires, AContactShowsTheModelOfTheSurfaceTableForItsLifetime)
{
    const int model = XCLFXManager::m_EffectCalls.State(TankSmoke).m_hPrecachedModelIDs[0];
    engine.game.surfaces.m_Contacts = {{.model = model, .lifetime = 1500}};
    Spawn(PhysicSurfaceEffect, {.m_vOrigin = {0, 10, 0}, .m_vDir = AxisY});
    EXPECT_TRUE(IsNear(Instance("tank_smoke").GetOrigin(), {0, 10, 0}));
    // The lifetime is in milliseconds, so at 1400 the model still emits, and at 1600 it has
    // stopped.
    Frame(1400);
    EXPECT_TRUE(Instance("tank_smoke").IsEmitting());
    Frame(200);
    EXPECT_FALSE(Instance("tank_smoke").IsEmitting());

    // An engine that has no surface table gives nothing to show.
    g_pCLFX->KillThemAll();
    // The effect has to bear a missing table: it makes no instance and ends within two frames.
    g_pCEM->m_pSurfaces = nullptr;
    Spawn(PhysicSurfaceEffect);
    EXPECT_TRUE(engine.render.GetInstances().empty());
    Frames(2);
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(Fires, WreckageSmokeGrowsWithItsAgeAndBySizeUnlessItsFormIsNatural)
{
    // At the update of a 100 ms frame the age is 0.1: 0.1 / 10 + 1 = 1.01, and 3000 / 6000 of that.
    const struct
    {
        int32_t form;
        // Form 0 takes the growth alone, 1.01, and form 1 half of it, 0.505. Form 7 is treated
        // like form 1.
        float size; ///< 0 for no smoke.
    } trails[] = {{0, 1.01f}, {1, 0.505f}, {2, 0}, {7, 0.505f}};

    for (const auto& row : trails)
    {
        SCOPED_TRACE(row.form);
        g_pCLFX->KillThemAll();
        Spawn(ExplosionHandler,
              {.m_vOrigin = {0, 5000, 0}, .m_vDir = {1000, 0, 0}, .m_Angles = {5, 10, 3000}, .m_nParam = row.form});
        Frame(100);
        EXPECT_TRUE(IsNear(Live(ExplosionHandler).at(0)->m_vOrigin, {100, 5000, 0}));
        if (row.size == 0)
            EXPECT_TRUE(engine.render.FindInstances("expl_smoke3").empty());
        else
            EXPECT_NEAR(Told(Instance("expl_smoke3"), EInstanceCommand::SetSize).x, row.size, 1e-6f);
    }
}

TEST_F(Fires, ABurningLumpStartsOneFireWhereItLands)
{
    Spawn(FuelGib, {.m_vOrigin = {0, 100, 0}, .m_vDir = {2000, -10000, 0}, .m_Angles = {0, 0, 10}});
    Frames(5);
    const host::CModel& fire = Instance("fuel_fire_small");
    // The lump lands after 0.01 s at x = 2000 * 0.01 = 20, and the fire stands 50 above the floor.
    EXPECT_TRUE(IsNear(fire.GetOrigin(), {20, 50, 0}, 1));
    EXPECT_FALSE(Instance("fuel_trail").IsEmitting());

    // It burns to the age of 7.
    Frame(6800);
    EXPECT_TRUE(fire.IsEmitting());
    Frame(300);
    EXPECT_FALSE(fire.IsEmitting());
}

TEST_F(Fires, AFireworkShedsSparksAndBurstsOnce)
{
    Spawn(Firework, {.m_vOrigin = {0, 300, 0}, .m_vDir = {0, -10000, 0}, .m_Angles = {0.1f, 0, 500}});
    // It falls 220 of its 300 in 22 ms, so the sparks counted here are shed in flight, before the
    // burst.
    Frame(22);
    EXPECT_EQ(Live(MetalSpark).size(), 4u);
    Frame(20);
    Frame(1);
    EXPECT_GE(Live(MetalSpark).size(), 80u);
    // The burst gives 80, and up to 4 may come from the flight. A second burst would go far beyond
    // that.
    EXPECT_LE(Live(MetalSpark).size(), 84u);
    EXPECT_FALSE(Instance("firework").IsEmitting());
}

TEST_F(Fires, SteamTurnsWithItsEntityAndFallsSilentWithIt)
{
    Spawn(Steam, {.m_vOrigin = {100, 500, 0}, .m_vDir = AxisX, .m_pOwner = SpawnOwner({4000, 0, 0})});
    // The origin and direction of the steam belong to the entity's own space. A yaw of 90 turns
    // the offset of 100 along x into -100 along z, and the direction with it.
    Tick([&] { Entities().Ent(OwnerEntity)->m_Current.angles = {0, 90, 0}; });
    Frame();
    EXPECT_TRUE(IsNear(Instance("steam").GetOrigin(), {4000, 500, -100}));
    EXPECT_TRUE(IsNear(Instance("steam").GetOrientation().Forward(), -AxisZ, 1e-3f));
    ASSERT_EQ(engine.sound.m_Channels.size(), 1u);
    EXPECT_TRUE(IsNear(engine.sound.m_Channels.begin()->second.position.value(), {4000, 500, -100}));

    KillOwner();
    Frame();
    EXPECT_TRUE(engine.sound.m_Channels.empty());
}

TEST_F(Fires, HeavySmokeEmitsForItsTenthsOfASecond)
{
    // The 5 means tenths of a second, so emitting ends at 0.5, between the ages of 0.45 and 0.55
    // tried here.
    Spawn(HeavySmoke, {.m_vDir = AxisY, .m_nParam = 5});
    Frame(450);
    EXPECT_TRUE(Instance("heavy_smoke").IsEmitting());
    Frame(100);
    EXPECT_FALSE(Instance("heavy_smoke").IsEmitting());
    RunUntil([] { return LiveCount() == 0; });
}

TEST_F(Fires, FourBulletsAtATimeCarryAHitModelAlsoAfterALoad)
{
    const CClEnt* const bullet = SpawnOwner({4000, 0, 0});
    const auto shoot = [&](int count) {
        for (int i = 0; i < count; ++i)
            Spawn(BulletFX, {.m_pOwner = bullet, .m_nParam = 1});
        return engine.render.FindInstances("bullet_hit_fx").size();
    };
    EXPECT_EQ(shoot(3), 3u);
    SaveAndLoad();
    // The three from before the load still count, so only one more fits. Had the load lost the
    // count, there would be six.
    EXPECT_EQ(shoot(3), 4u);
    g_pCLFX->KillThemAll();
    // Killing the effects frees their places, and the limit of four applies afresh.
    EXPECT_EQ(shoot(5), 4u);
}

TEST_F(Fires, WispsTakeFixedPlacesForBonesThatAreMissing)
{
    constexpr const char* Model = "models/mifs/players/soldier.mif";
    // The bone has to be gone before the spawn. The wisp then takes a fixed place, 100 aside and
    // 1500 up from the entity.
    std::erase_if(engine.assets.Model(Model).tags, [](const host::TModelTag& tag) { return tag.name == "Bip01_Head"; });
    Spawn(TelekineticTrail, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    Frame();
    EXPECT_TRUE(IsNear(Instance("head_trail").GetOrigin(), {4100, 1500, 0}));

    // The entity is not in motion, so they stop after 0.2 s.
    Frame(170);
    EXPECT_TRUE(Instance("head_trail").IsEmitting());
    Frame();
    EXPECT_FALSE(Instance("head_trail").IsEmitting());
}

TEST_F(Water, FoamRingsSpreadAndDarken)
{
    const struct
    {
        int32_t mode;
        float fadeTime;
        uint32_t age; ///< In thousandths.
        float halfSize;
        uint32_t color;
    } rings[] = {
        {0, 0, 1000, 500, 0xFFBFBFBF},
        {1, 4, 600, 674.93f, 0xFF3F3F3F}, // The eighth root of 0.1 is 0.7499.
        {1, 4, 2500, 777.44f, 0xFF5F5F5F},
        {1, 4, 4500, 825.28f, 0xFF3F3F3F},
    };
    for (const auto& [mode, fadeTime, age, halfSize, color] : rings)
    {
        g_pCLFX->KillThemAll();
        Spawn(RadialWave, {.m_vDir = AxisY, .m_Angles = {150, 700, fadeTime}, .m_nParam = mode, .m_fParam = 2});
        Frame(age);
        EXPECT_TRUE(IsNear(Quad("pena")[0].xyz, {-halfSize, 0, halfSize}, 0.1f)) << age;
        EXPECT_EQ(Quad("pena")[0].color, color) << age;
    }
}

TEST_F(Water, ABigSplashIsScaledNoFurtherThanAQuarterUp)
{
    Spawn(BigWaterSplash, {.m_vDir = AxisY, .m_nParam = 1, .m_fParam = 30000});
    EXPECT_EQ(Told(Instance("splash2"), EInstanceCommand::SetSize).x, 1.25f);
    EXPECT_TRUE(IsNear(Told(Instance("splash."), EInstanceCommand::SetEmitterSpeed), {4.125f, 0.2875f, 0.2875f}));

    const XCLEffect& ring = *Live(RadialWave).at(0);
    EXPECT_EQ(ring.m_vOrigin.y, 100);
    // The ring takes the same factor as the splash: 12500 is 1.25 * 10000, and 68750 is 1.25 *
    // 55000.
    EXPECT_EQ(std::tuple(ring.m_Angles[0], ring.m_Angles[1], ring.m_fEndTime), std::tuple(12500.0f, 68750.0f, 20.0f));
}

TEST_F(Water, ATorpedoStirsTheSurfaceButNotInAPause)
{
    // The water's surface lies at 3000, and the torpedo runs 2000 below it.
    engine.geometry.m_Blocks.push_back({{{-9000, 0, -9000}, {9000, 3000, 9000}}, 0, host::EContent::Water});
    Spawn(TorpedoFX, {.m_pOwner = SpawnOwner({4000, 1000, 0})});
    engine.SetPaused(true);
    Frame();
    EXPECT_TRUE(Live(TorpedoWave).empty());

    engine.SetPaused(false);
    Frame();
    const auto waves = Live(TorpedoWave);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]->m_vOrigin.z, -2000);
    EXPECT_EQ(waves[1]->m_vOrigin.z, 2000);
    // The wave lies 200 from the surface, and the absolute value accepts either side.
    EXPECT_NEAR(std::abs(waves[0]->m_vOrigin.y - 3000), 200, 1);
}

TEST_F(Water, AWaveTrailsItsShipAndDriftsOnWithoutIt)
{
    // The first two corners span the back edge, so their midpoint is the place of the wave without
    // its width.
    const auto backEdge = [this] { return Midpoint(Quad("torpedo_wave")[0].xyz, Quad("torpedo_wave")[1].xyz); };
    Spawn(TorpedoWave, {.m_vOrigin = {5000, 0, 0},
                        .m_vDir = {0, 0, 1000},
                        .m_Angles = {400, 0.5f, 0},
                        .m_pOwner = SpawnOwner({4000, 0, 0}),
                        .m_fParam = 1});
    MoveOwner({600, 0, 0});
    Frame(100);
    EXPECT_TRUE(IsNear(backEdge(), {5600, 0, 100}));
    EXPECT_EQ(Quad("torpedo_wave")[0].color, 0x7FFFFFFFu);
    Frame(100);
    EXPECT_TRUE(IsNear(backEdge(), {5300, 0, 200}));

    KillOwner();
    Frame(100);
    // Without the ship x stays at 5300, while the wave's own speed still adds 1000 * 0.1 = 100
    // along z.
    EXPECT_TRUE(IsNear(backEdge(), {5300, 0, 300}));
}

TEST_F(Water, TorpedoBubblesThinOutFarFromTheViewAndDieOutWithoutTheirTorpedo)
{
    // Above the water the first model is switched off; only beyond 20000 is the second thinned.
    Spawn(Torpedo, {.m_pOwner = SpawnOwner(player.Eye() + AxisX * 10000)});
    Frame();
    EXPECT_EQ(Told(Instance("bubbles."), EInstanceCommand::FadeParticles).x, 0);
    // Asked for directly, because Told would show a command that was never given as 0, the same as
    // fully faded.
    EXPECT_EQ(Instance("bubbles2").GetCommand(EInstanceCommand::FadeParticles), nullptr);

    MoveOwner(AxisX * 30000);
    Frame();
    // The torpedo is now 10000 + 30000 = 40000 from the eye, and 20000 / 40000 leaves half of the
    // particles.
    EXPECT_NEAR(Told(Instance("bubbles2"), EInstanceCommand::FadeParticles).x, 0.5f, 1e-6f);
    EXPECT_TRUE(IsNear(Instance("bubbles2").GetOrigin(), player.Eye() + AxisX * 40000));

    KillOwner();
    Frame();
    EXPECT_FALSE(Instance("bubbles.").IsEmitting());
    EXPECT_FALSE(Instance("bubbles2").IsEmitting());
    RunUntil([] { return LiveCount() == 0; });
}

TEST_F(Models, AShownModelRidesItsOwnerAndStaysWhereItDied)
{
    const int steam = gm->pResources->PrecacheModel("mifs/sfx/steam.mif");
    Spawn(ShowModel, {.m_vDir = AxisX, .m_pOwner = SpawnOwner({4000, 0, 0}), .m_nParam = steam});
    MoveOwner({600, 0, 0});
    Frame();
    EXPECT_TRUE(IsNear(Instance("steam").GetOrigin(), {4600, 0, 0}));
    EXPECT_TRUE(Instance("steam").IsEmitting());

    KillOwner();
    Frame();
    EXPECT_TRUE(IsNear(Instance("steam").GetOrigin(), {4600, 0, 0}));
    EXPECT_FALSE(Instance("steam").IsEmitting());
    RunUntil([] { return LiveCount() == 0; });
}

TEST_F(Models, AParticleTrailIsThrownFastAndFallsWithoutEverStopping)
{
    const int steam = gm->pResources->PrecacheModel("mifs/sfx/steam.mif");
    const XCLEffect& trail = Spawn(PTrail, {.m_vOrigin = {0, 9000, 0}, .m_vDir = {0, 0, 2}, .m_nParam = steam});
    // A copy, since the frame below changes the effect's velocity and the way is checked against
    // the old one.
    const XVec3 velocity = trail.m_vDir;
    EXPECT_EQ(std::pair(velocity.x, velocity.y), std::pair(0.0f, 0.0f));
    EXPECT_TRUE(velocity.z >= 100000 && velocity.z < 125000);

    // A tenth of a second: the gravity of 20000 takes 2000 off the rise, and the floor is passed through.
    Frame(100);
    // The position uses the velocity from before the gravity of this step, so the height is still
    // 9000.
    EXPECT_TRUE(IsNear(trail.m_vOrigin, XVec3{0, 9000, 0} + velocity * 0.1f, 0.01f));
    EXPECT_NEAR(trail.m_vDir.y, -2000, 0.01f);
    // Each frame takes 2000 more off the speed, so the ten fall by 200 * (1 + 2 + ... + 10) =
    // 11000, from 9000 to about -2000, below the floor at 0.
    Frames(10, 100);
    EXPECT_LT(trail.m_vOrigin.y, 0);
}

} // namespace
