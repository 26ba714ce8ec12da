// The greatest blasts, the sea, and what fills a level with weather.

#include "cl/sys/Cvars.h"
#include "shared/system/Random.h"
#include "tests/cl/vid/fx/kinds/KindTest.h"

namespace
{

class Spectacles : public UnpipelinedKindTest
{
protected:
    /// The values that the next draws will give.
    static std::vector<float> Foresee(size_t count)
    {
        std::vector<float> draws(count);
        SeedRandom(77);
        std::ranges::generate(draws, FloatRand);
        SeedRandom(77);
        return draws;
    }

    // Compares the live puffs in the order that Live gives, with the size in the first angle. An
    // empty list demands that there are none. The assertion on the count leaves only this helper,
    // not the calling test, and keeps the loop within both lists.
    static void ExpectPuffSizes(const std::vector<float>& sizes)
    {
        const auto puffs = Live(EEffect::ExplosionHandler2);
        ASSERT_EQ(puffs.size(), sizes.size());
        for (size_t i = 0; i < sizes.size(); ++i)
            EXPECT_NEAR(puffs[i]->m_Angles[0], sizes[i], 0.001f);
    }
};

TEST_F(Spectacles, ColumnsOfPuffsBillowTowardsTheTop)
{
    Spawn(EEffect::FinalExplosionEx, {.m_vDir = AxisY});
    ExpectPuffSizes({0.5f, 0.870f, 1.771f, 2.940f, 4.185f, 5.383f, 6.483f});
    // The helper counts every live puff, so those of one blast must be gone before the next is
    // spawned.
    g_pCLFX->KillThemAll();

    Frame();
    Spawn(EEffect::FuelExplosionMedium, {.m_vOrigin = {9000, 1600, 0}});
    ExpectPuffSizes({0.5f, 0.816f, 1.556f, 2.469f, 3.389f, 4.233f});
    // The top of the column leans: it is 2000 back along x and 3000 above the blast.
    EXPECT_TRUE(IsNear(Live(EEffect::ExplosionHandler2).back()->m_vOrigin, {7000, 4600, 0}));
    EXPECT_EQ(Live(EEffect::FuelGib).size(), 5u);
    g_pCLFX->KillThemAll();

    Spawn(EEffect::RedExplosion, {.m_vOrigin = {9000, 0, 0}});
    EXPECT_EQ(Live(EEffect::ExplosionTrail).size(), 100u);
    // This column comes late: there is no puff yet after 480 ms, and all five are there after 840
    // ms.
    Frames(4, 120);
    ExpectPuffSizes({});
    Frames(3, 120);
    ExpectPuffSizes({0.5f, 0.988f, 2.068f, 3.308f, 4.468f});
}

TEST_F(Spectacles, APuffGrowsNoFurtherThanFourfold)
{
    const int model = engine.render.Precache("mifs/sfx/trail.mif");
    Spawn(EEffect::ExplosionHandler2, {.m_vDir = {0, 300, 400}, .m_Angles = {11, 1, 0.4f}, .m_nParam = model});
    const host::CModel& puff = *engine.render.FindInstances("trail").at(0);
    Frame(200);
    // 0.2 s at a velocity of (0, 300, 400) makes (0, 60, 80).
    EXPECT_TRUE(IsNear(puff.GetOrigin(), {0, 60, 80}));
    EXPECT_NEAR(puff.GetCommand(EInstanceCommand::SetSize)->at(0), 3, 0.001f);
    EXPECT_TRUE(puff.IsEmitting());
    Frame(200);
    // The size is 3 halfway and is held at exactly 4 at the end. The two frames add up to the 0.4
    // s of the third angle, at which the puff also stops emitting.
    EXPECT_EQ(puff.GetCommand(EInstanceCommand::SetSize)->at(0), 4);
    EXPECT_FALSE(puff.IsEmitting());
}

TEST_F(Spectacles, ABurningPieceSlowsWhileItFalls)
{
    const XCLEffect& piece = Spawn(EEffect::AirplaneExplosionAux, {.m_vDir = {1000, 0, 0}, .m_fParam = 0.2f});
    Frame(100);
    // 0.1 s at 1000 would cover 100 units, but only 62.5 are covered while the velocity along x
    // stays 1000: the slowing acts on the step and is not stored in the velocity. The height is
    // still 0, so the downward speed gained in this frame counts from the next one.
    EXPECT_TRUE(IsNear(piece.m_vOrigin, {62.5f, 0, 0}));
    EXPECT_TRUE(IsNear(piece.m_vDir, {1000, -1800, 0}));
}

TEST_F(Spectacles, ATankRocketThrowsUpTheGroundInAFadingLight)
{
    for (const EEffect ground : {EEffect::TankRocketExplosionOnEarth, EEffect::TankRocketExplosionOnConcrete})
    {
        Spawn(ground, {.m_vOrigin = {9000, 0, 0}, .m_vDir = AxisY});
        EXPECT_EQ(Live(EEffect::EarthGrow).size(), 15u);
        EXPECT_EQ(Live(EEffect::EarthPiece3).size(), 30u);
        // On earth the first piece starts at the point of impact, on concrete 2000 units away from
        // it.
        EXPECT_NEAR(Distance(Live(EEffect::EarthPiece3).at(0)->m_vOrigin, {9000, 0, 0}),
                    ground == EEffect::TankRocketExplosionOnEarth ? 0 : 2000, 0.01f);
        Frame(250);
        EXPECT_TRUE(IsNear(engine.frame.lights.back().m_vColor, {1.5f, 1.35f, 0.75f}));
        // Both grounds throw up the same kinds of effects, so the first must be cleared before the
        // second is counted.
        g_pCLFX->KillThemAll();
    }
}

TEST_F(Spectacles, AStunRingShowsItsNearHalfOverADiscOfHaze)
{
    Spawn(EEffect::StunRing, {.m_vOrigin = {20000, 0, 1000}, .m_vDir = AxisY});
    Frame(500);
    ASSERT_EQ(Beams("boom_stun_earth").size(), 100u);
    const XPolyVert corner = engine.frame.VerticesOf(Beams("boom_stun_earth")[0])[1];
    // After half a second this corner lies 9500 from the centre along both x and z, and 50 above
    // the ground.
    EXPECT_TRUE(IsNear(corner.xyz, {20000 - 9500, 50, 1000 + 9500}));
    EXPECT_EQ(corner.color, 0x5FCCCCCCu);

    ASSERT_EQ(Beams("ring_color").size(), 10u);
    for (const host::TTriangleList& band : Beams("ring_color"))
    {
        const auto quad = engine.frame.VerticesOf(band);
        // The viewer is on the side of smaller x, so the near half ends at the centre's x of
        // 20000. The extra unit allows for rounding.
        EXPECT_LT(quad[2].xyz.x, 20001);
        EXPECT_NEAR(quad[2].xyz.y - quad[3].xyz.y, 2100, 0.01f);
    }
}

TEST_F(Spectacles, ADynamicLightIsHalfAsBrightAndBetweenItsRadiiHalfwayThrough)
{
    // The direction carries the colour, and the angles carry the life of 1 s and the radii at its
    // start and end. At 0.5 s the colour is halved and the radius is (1000 + 3000) / 2 = 2000. At
    // exactly 1 s the light is already gone.
    Spawn(EEffect::DynamicLight,
          {.m_vOrigin = {9000, 100, 0}, .m_vDir = {1, 0.5f, 0.25f}, .m_Angles = {1, 1000, 3000}});
    Frame(500);
    ASSERT_EQ(engine.frame.lights.size(), 1u);
    EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vColor, {0.5f, 0.25f, 0.125f}));
    EXPECT_NEAR(engine.frame.lights[0].m_fRadius, 2000, 0.01f);
    Frame(500);
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(Spectacles, ASparkReboundsFromAWallAndFadesWhereItLands)
{
    // A wall whose near face is at x = 1000.
    engine.geometry.m_Blocks.push_back({{{1000, 0, -5000}, {2000, 5000, 5000}}});
    // Gives the spark's address, which is read again after further spawns and frames.
    const auto throwSpark = [](const XVec3& origin, const XVec3& velocity) {
        return &Spawn(
            EEffect::NewMetalSpark,
            {.m_vOrigin = origin, .m_vDir = velocity, .m_Angles = {5, 1, 0.01f}, .m_nParam2 = 1000, .m_fParam = 9});
    };
    const XCLEffect* const atWall = throwSpark({950, 2000, 0}, {1000, 0, 300});
    const XCLEffect* const atFloor = throwSpark({500, 50, 0}, {0, -1000, 0});
    Frame(100);
    // From x = 950 the spark would reach 1050 in 0.1 s, so it meets the face at 1000. The speed
    // into the wall is turned round and halved, 1000 to -500, while the 300 along the wall is
    // kept.
    EXPECT_TRUE(IsNear(atWall->m_vDir, {-500, 0, 300}));
    // Falling 100 from a height of 50 would end below the ground; the spark comes to rest about 10
    // above it.
    EXPECT_TRUE(IsNear(atFloor->m_vOrigin, {500, 10, 0}, 2));

    Frame(400);
    const auto streak = engine.frame.VerticesOf(Beams("new_spark").at(0));
    EXPECT_EQ(streak[0].color, 0x7FFFFFFFu);
    EXPECT_NEAR(Distance(streak[0].xyz, streak[2].xyz), 100, 0.01f);
    Frame(200);
    // After 700 ms in all, one of the two sparks has ended.
    EXPECT_EQ(LiveCount(), 1);
}

TEST_F(Spectacles, ATorpedoHitsTwice)
{
    Spawn(EEffect::TorpedoHitFX, {.m_vOrigin = {9000, 0, 0}, .m_vDir = AxisZ});
    Frame(125);
    EXPECT_TRUE(IsNear(engine.frame.lights.at(0).m_vColor, {0.525f, 0.45f, 0.45f}));
    EXPECT_NEAR(engine.frame.lights[0].m_fRadius, 1500, 0.01f);
    Frames(3, 125);
    // Four steps of 125 ms make 500 ms, by which time the second hit has come, once, 3000 units on
    // along the given direction.
    ASSERT_EQ(engine.render.FindInstances("torpedo_hit2").size(), 1u);
    EXPECT_TRUE(IsNear(engine.render.FindInstances("torpedo_hit2")[0]->GetOrigin(), {9000, 0, 3000}));
}

TEST_F(Spectacles, AShipLeavesAWakeAndItsSmokeStopsWhenItSinks)
{
    // Water up to y = 3000; the ship starts 100 above its surface.
    engine.geometry.m_Blocks.push_back({{{-50000, 0, -50000}, {50000, 3000, 50000}}, 0, host::EContent::Water});
    const CClEnt* const ship = SpawnOwner({9000, 3100, 0});
    Spawn(EEffect::ShipFX, {.m_pOwner = ship});
    Spawn(EEffect::ShipBoom, {.m_vOrigin = ship->m_vOrigin, .m_vDir = AxisY, .m_pOwner = ship, .m_nParam = 2});
    Frame();
    const auto waves = Live(EEffect::TorpedoWave);
    ASSERT_EQ(waves.size(), 2u);
    // One wave on either side of the ship, 2000 from its middle.
    EXPECT_NEAR(waves[0]->m_vOrigin.z, -2000, 0.01f);
    EXPECT_NEAR(waves[1]->m_vOrigin.z, 2000, 0.01f);

    const host::CModel& smoke = *engine.render.FindInstances("ship_smoke").at(0);
    MoveOwner({500, -1000, 0});
    Frame();
    // The move takes the ship to y = 2100, below the surface. The smoke follows it in that frame
    // and still emits; it stops only in the next.
    EXPECT_TRUE(IsNear(smoke.GetOrigin(), {9500, 2100, 0}));
    EXPECT_TRUE(smoke.IsEmitting());
    Frame();
    EXPECT_FALSE(smoke.IsEmitting());
}

TEST_F(Spectacles, ASubmarinesPiecesHaveTheirOwnKey)
{
    Spawn(EEffect::SubmarinePiece, {.m_vDir = AxisY});
    const auto pieces = Live(EEffect::AirplaneExplosionAux);
    ASSERT_EQ(pieces.size(), 15u);
    // The pieces are of the kind that burning aircraft parts use, so the key is what tells them
    // apart.
    EXPECT_EQ(pieces[0]->m_nKey, 107u);
    EXPECT_EQ(engine.render.FindInstances("submarine_trail").size(), 15u);
}

TEST_F(Spectacles, AFinalFireballIsPlacedByThreeDrawsInOrder)
{
    // The draws are used as x, y and z in that order, so drawing them in another order would move
    // the fireball. Draws of 0.5, 0.7 and 0.5 would give (0.5, 0.5, 0), scaled to a length of
    // 25000: about (17678, 17678, 0).
    const std::vector<float> r = Foresee(3);
    Spawn(EEffect::FinalExplosion);
    ASSERT_EQ(Live(EEffect::FinalExplosionEx).size(), 3u);
    EXPECT_TRUE(IsNear(Live(EEffect::FinalExplosionEx)[0]->m_vOrigin,
                       XVec3(r[0], r[1] - 0.2f, 2 * r[2] - 1).getNormalized() * 25000));
}

TEST_F(Spectacles, TheWetSheenHasAsManyLayersAsItsQuality)
{
    const XCLEffect& sheen =
        Spawn(EEffect::RainSplashRangeFog, {.m_vOrigin = {9000, 0, 0}, .m_vDir = AxisY, .m_nParam = 2});
    // Waits until the sheen has set its parameter; the layers are counted only from then on. The
    // loop has no limit of its own.
    while (sheen.m_fParam == 0)
        Frame(100);
    for (const size_t quality : {0, 1, 2})
    {
        cl_rain_quality_level->SetInt(static_cast<int>(quality));
        Frame(100);
        // The last round runs at quality 2, and as this assertion stops the test on a wrong count,
        // the layers read below are sure to exist.
        ASSERT_EQ(Beams("rain_wave").size(), quality);
    }
    // Corner pairs: the third corner twice, then the second, then the fourth.
    const auto ripple = engine.frame.VerticesOf(Beams("rain_wave")[0]);
    EXPECT_EQ(ripple[0].xyz.y, 100);
    EXPECT_EQ(ripple[2].xyz, ripple[3].xyz);
    EXPECT_EQ(ripple[1].xyz, ripple[4].xyz);
    EXPECT_EQ(ripple[5].s + ripple[5].t, 2);
    EXPECT_EQ(engine.frame.VerticesOf(Beams("rain_wave_nm")[0])[0].xyz.y, 20);

    // The weather's own dries up at the end of a cycle, as it does not rain.
    Spawn(EEffect::RainSplashRangeFog, {.m_vOrigin = {9000, 0, 0}, .m_vDir = AxisY});
    Frames(11, 500);
    // Two were spawned; the one with the parameter of 2 is not tied to the cycle and stays.
    EXPECT_EQ(LiveCount(), 1);
}

TEST_F(Spectacles, HangingWaterReachesTheGroundAndSplashesThere)
{
    engine.assets.Model("gutter").bounds = XBBox::Around(g_vNull, {450, 0, 600});
    SpawnEntity(OwnerEntity, {9000, 4000, 0}, "gutter");
    Frame();
    Spawn(EEffect::HangWater, {.m_pOwner = g_pCEM->Ent(OwnerEntity)});
    // Spawning makes the splashes at once, before any frame. They lie 100 above the ground
    // although the gutter hangs at 4000.
    const auto splashes = Live(EEffect::RainSplashRange);
    ASSERT_EQ(splashes.size(), 4u);
    EXPECT_TRUE(IsNear(splashes[3]->m_vOrigin, {9750, 100, 0}, 2));

    Frame(100);
    ASSERT_EQ(Beams("rain_fog").size(), 3u);
    const XPolyVert foot = engine.frame.VerticesOf(Beams("rain_fog")[2])[3];
    EXPECT_TRUE(IsNear(foot.xyz, {10500, 0, -200}, 2));
    EXPECT_NEAR(foot.s, 1.207f, 0.001f);
    EXPECT_NEAR(foot.t, 1.6f, 0.001f);
}

TEST_F(Spectacles, WaterRunsFromTheFirstEightSpouts)
{
    auto& tags = engine.assets.Model("models/mifs/players/soldier.mif").tags;
    // Tags 2 to 9, each 100 * its number along z.
    for (int spout = 2; spout < 10; ++spout)
        tags.push_back({"tag_pussy" + std::to_string(spout), {0, 0, 100.0f * spout}});
    Spawn(EEffect::ShaferWater, {.m_pOwner = SpawnOwner({9000, 0, 0})});
    Frame();
    const auto streams = engine.render.FindInstances("shafer_water");
    ASSERT_EQ(streams.size(), 8u);
    // The eighth stream is at 700, the place of tag 7. The streams thus run from 0 to 7, and tags
    // 8 and 9 stay dry.
    EXPECT_TRUE(IsNear(streams[7]->GetOrigin(), {9000, 0, 700}));
    EXPECT_TRUE(Live(EEffect::OnCameraWater).empty());
}

TEST_F(Spectacles, GlassesGlintByTheAngleTheyAreSeenFrom)
{
    engine.assets.Model("models/mifs/players/soldier.mif").tags = {{"eye1", {0, 1600, 0}}};
    Spawn(EEffect::Glasses, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    // Runs a frame on each call, so the colour is that of the soldier's present angles.
    const auto glint = [&] {
        Frame();
        return engine.frame.VerticesOf(Beams("sfx/glasses").at(0))[0].color;
    };
    EXPECT_EQ(glint(), 0x7F3F3F3Fu);
    Tick([&] { Entities().Ent(OwnerEntity)->m_Current.angles = {0, 180, 0}; });
    // Turned round to face the viewer, the glasses brighten from 0x3F to 0x9F, while alpha stays
    // at 0x7F.
    EXPECT_EQ(glint(), 0x7F9F9F9Fu);
}

TEST_F(Spectacles, ARainSplashFromFiveThousandUnitsOnIsTheSimpleOne)
{
    const XVec3 eye = g_pCEM->m_View.m_vEye;
    Spawn(EEffect::RainSplash, {.m_vOrigin = eye + AxisX * 4999});
    Spawn(EEffect::RainSplash, {.m_vOrigin = eye + AxisX * 5000});
    // With ".mif" in the name the two models cannot be mistaken for each other. The limit itself
    // belongs to the simple one: 4999 gives the full splash, 5000 the simple one.
    EXPECT_EQ(engine.render.FindInstances("rain_splash.mif").size(), 1u);
    EXPECT_EQ(engine.render.FindInstances("rain_splash2.mif").size(), 1u);
}

TEST_F(Spectacles, GlassesWhoseModelIsNotInTheSceneLeaveTheGlintOnTheEyes)
{
    host::TModelAsset& soldier = engine.assets.Model("models/mifs/players/soldier.mif");
    soldier.tags = {{"eye1", {0, 1600, 0}}, {"itemslot3", {0, 1600, 0}}};
    soldier.slotItems["itemslot3"] = "glasses";
    Spawn(EEffect::Glasses, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    // Bit 3 puts on the item of "itemslot3". That tag is at the same place as the eye, so the test
    // counts the glints rather than placing them.
    Tick([&] { Entities().Ent(OwnerEntity)->m_Current.attachedItems = 1u << 3; });
    Frame();
    EXPECT_EQ(Beams("sfx/glasses").size(), 1u);
}

} // namespace
