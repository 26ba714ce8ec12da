// What explosions, hits and splashes are made of, and how they light, draw and shake.

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/KindTable.h"
#include "shared/engine/ClientFX.h"
#include "shared/system/Random.h"
#include "tests/cl/vid/fx/kinds/KindTest.h"

#include <map>

namespace
{

using enum EEffect;

// Hits are told in m_nParam which message caused them, so the message type is needed as a plain
// number.
constexpr int32_t HeavyBullet = ToUnderlying(EClientFX::HeavyBulletHit);
constexpr XVec3 Ground{0, 50, 0};

class Blasts : public ClockedKindTest
{
protected:
    void SetUp() override
    {
        // The base makes the level ready; the owner can be spawned only after that.
        ClockedKindTest::SetUp();
        owner = SpawnOwner(Ground);
    }

    /// Alone in the level, facing up, and with the generator at its start.
    const XCLEffect& Start(EEffect id, XCLEffectParams params = {}, const XVec3& origin = Ground)
    {
        g_pCLFX->KillThemAll();
        // The caller's origin is an offset from the place, so a row can raise an effect by 60
        // without repeating Ground.
        params.m_vOrigin += origin;
        // A zero direction counts as not given.
        if (params.m_vDir == g_vNull)
            params.m_vDir = AxisY;
        // Seeded last, so that the first number drawn belongs to the new effect.
        SeedRandom(1);
        return Spawn(id, params);
    }

    /// How many numbers have been drawn since the generator was seeded with 1.
    static int CountDraws()
    {
        // Takes the next two numbers, starts the generator again and slides a window of two along
        // the sequence until it shows the same pair. The steps taken are the draws made before. A
        // pair is used because a single number may turn up earlier by chance. It ends only if the
        // generator was seeded with 1, and it leaves the generator further on.
        const std::array next{Rand(), Rand()};
        SeedRandom(1);
        int draws = 0;
        for (std::array window{Rand(), Rand()}; window != next; window = {window[1], Rand()})
            ++draws;
        return draws;
    }

    // Set anew for each test, which is why the tables that use it are built inside the tests.
    const CClEnt* owner = nullptr;
};

TEST_F(Blasts, SpawnTheirIngredientsWithTheirShareOfRandomNumbers)
{
    // A recipe fixes the number of children and of random draws, because an extra draw would shift
    // whatever is random afterwards. FuelExplosion2, for instance, draws 1 itself, 5 * 6 for its
    // handlers and 10 * 5 for its gibs, 81 in all.
    const struct
    {
        EEffect id;
        XCLEffectParams params;
        // Holds what is alive right after the spawn, without the effect itself.
        std::map<EEffect, int> children;
        int draws; ///< The children's included: 4 for a piece of rubble, 6 for a brick, 1 for a fireball or a spark.
    } recipes[] = {
        {GrenadeHiTechExplosion, {}, {{Electro1, 1}}, 0},
        {GrenadeExplosion, {}, {{ThermoBoom, 1}}, 2},
        // The third number is 6334, and 6334 % 8 + 2 = 8.
        {GrenadeExplosionOnEarth, {}, {{EarthPiece3, 8}, {ThermoBoom, 1}}, 3 + 8 * 8},
        {FuelExplosion, {}, {{ExplosionTrail, 100}, {FuelFire, 3}, {ThermoBoom, 1}}, 1 + 100 * 8 + 3 * 2},
        {FuelExplosion, {.m_vOrigin = {0, 60, 0}}, {{ExplosionTrail, 100}, {ThermoBoom, 1}}, 1 + 100 * 8},
        {FuelExplosion2, {}, {{SimpleExplosion, 1}, {ExplosionHandler, 5}, {ConcreteGib, 10}}, 1 + 5 * 6 + 10 * 5},
        {FuelExplosionBig, {}, {{SimpleExplosion, 1}, {FuelGib, 5}, {ExplosionHandler2, 7}}, 1 + 5 * 4 + 7 * 4},
        {HitConcreteBig,
         {},
         {{GrenadeExplosion, 1}, {ThermoBoom, 1}, {ConcreteGib, 20}, {EarthPiece3, 30}},
         2 + 20 * 5 + 30 * 8},
        {HitSandBig, {}, {{EarthGrow, 15}, {EarthPiece3, 30}, {SimpleExplosion, 1}}, 15 * 7 + 30 * 8 + 1},
        {HitSandFly, {.m_nParam = 99}, {{EarthGrow, 5}}, 5 * 7},
        {HitWood, {}, {}, 0},
        {HitWood, {.m_nParam = HeavyBullet}, {{DynamicLight, 1}}, 0},
        {HitCocaine, {}, {{ShowModel, 2}}, 1}, // The first number is 41 of 4096.
        {MetalMark, {}, {{ShowModel, 1}}, 0},
        {MetalMark, {.m_nParam = HeavyBullet}, {{ShowModel, 2}, {NewMetalSpark, 35}, {DynamicLight, 1}}, 35 * 7},
        {SparkEmitter, {}, {{MetalSpark, 50}}, 50 * 5 + 1},
        {AirPlaneExplosionBig, {}, {}, 0},
        {AirPlaneExplosionBig,
         {.m_pOwner = owner},
         {{SimpleExplosion, 4}, {DirectExplosion, 5}, {AirPlaneExplosion, 1}},
         3 * 6 + 5 * 7 + 1},
        {BigBombBoom, {}, {{SimpleExplosion, 1}, {EarthGrow, 15}, {EarthPiece3, 40}}, 1 + 15 * 6 + 40 * 8},
        {MetalExplosion, {}, {{SimpleExplosion, 1}, {ConcreteGib, 10}, {EarthPiece3, 20}}, 1 + 10 * 5 + 20 * 8},
        {MetalExplosion, {.m_nParam = 1}, {{EarthPiece3, 20}}, 20 * 8},
        {MetalExplosion, {.m_nParam = 2}, {{SimpleExplosion, 1}, {EarthPiece3, 20}}, 1 + 20 * 8},
        {ExplodeStationaryGun, {}, {{SimpleExplosion, 1}, {EarthPiece3, 5}}, 1 + 5 * 8},
        {AnotherAirplaneExplosion,
         {},
         {{SimpleExplosion, 1}, {ExplosionPaper, 15}, {ExplosionHandler, 13}, {ExplosionPaper2, 70}},
         1 + 15 * 6 + 13 * 6 + 70 * 7},
        {FireworkExplosion, {}, {{MetalSpark, 80}}, 80 * 5},
        {RoofExplosion,
         {},
         {{SimpleExplosion, 1}, {ExplosionHandler, 5}, {ConcreteGib, 10}, {EarthPiece3, 7}, {ThermoBoom, 1}},
         1 + 5 * 6 + 10 * 5 + 7 * 8},
        {RoofExplosion,
         {.m_nParam = 1},
         {{SimpleExplosion, 1}, {ExplosionHandler, 2}, {ConcreteGib, 10}, {ThermoBoom, 1}},
         1 + 2 * 5 + 10 * 5},
        {BrickExplosion,
         {.m_pOwner = owner},
         {{SimpleExplosion, 3}, {Brick, 40}, {EarthPiece3, 30}, {DirectExplosion, 15}, {ThermoBoom, 1}},
         3 * 4 + 40 * 14 + 30 * 11 + 15 * 10},
        {BetonDust, {.m_pOwner = owner}, {{ConcreteGib, 15}, {EarthPiece3, 30}}, 15 * 8 + 30 * 11},
        {ExplodeTank,
         {.m_pOwner = owner},
         {{MetalExplosion, 1}, {EarthPiece3, 20}, {ConcreteGib, 15}, {NewMetalSpark, 45}, {TankSmoke, 1}},
         20 * 8 + 15 * 6 + 45 * 7},
        {RockExplosion, {}, {{EarthPiece3, 15}}, 15 * 8},
        {DomExplosion, {.m_nParam = 2}, {{EarthPiece3, 8}, {Brick, 30}}, 8 * 8 + 30 * 11},
        {ExtinguisherExplosion, {}, {{GasGib, 21}}, 1 + 21 * 8}, // 10 + 41 % 15
        {SomeSparks, {.m_nParam = 7}, {{MetalSpark, 7}}, 7 * 5},
        {FireWall, {}, {{ExplosionHandler, 6}}, 6 * 4},
        {SplashWater, {}, {{RadialWave, 3}, {EarthGrow, 5}}, 3 * 3 + 5 * 7},
        {BigWaterSplash, {.m_nParam = 1}, {{RadialWave, 2}, {EarthGrow, 10}}, 10 * 7},
        {SmallWaterSplash, {.m_fParam = 2500}, {{ShowModel, 7}, {RadialWave, 21}}, 6 * 11 + 3 * 3},
    };

    for (const auto& [id, params, children, draws] : recipes)
    {
        SCOPED_TRACE("kind " + std::to_string(ToUnderlying(id)));
        const XCLEffect& parent = Start(id, params);
        // Has to come before anything else draws from the generator.
        EXPECT_EQ(CountDraws(), draws);

        std::map<EEffect, int> spawned;
        for (const XCLEffect& fx : g_pCLFX->Effects())
        {
            // Told apart by address and not by kind, so a child of the parent's own kind would
            // still be counted.
            if (&fx == &parent)
                continue;
            ++spawned[fx.m_nID];
            // Children take over the key they were started with. The new metal sparks are the
            // exception, being filed under the client's own key.
            EXPECT_EQ(fx.m_nKey, fx.m_nID == NewMetalSpark ? ClientEffectKey : Key);
        }
        // Comparing whole maps also catches a kind that the recipe does not name.
        EXPECT_EQ(spawned, children);
    }
}

TEST_F(Blasts, OnSandOnlyTheSecondPairOfBulletsFlashes)
{
    // The first number, 41 of 4096, is below 0.3: every one of these hits also smokes.
    for (const EClientFX type :
         {EClientFX::BulletHit, EClientFX::BulletRicochet, EClientFX::HeavyBulletHit, EClientFX::HeavyBulletRicochet})
    {
        SCOPED_TRACE(ToUnderlying(type));
        const bool isHeavy = type == EClientFX::HeavyBulletHit || type == EClientFX::HeavyBulletRicochet;
        Start(HitSand, {.m_nParam = ToUnderlying(type)});
        // The ending in the name keeps the other sand models from matching.
        EXPECT_EQ(engine.render.FindInstances("sfx_hit_sand.mif").size(), isHeavy ? 0u : 1u);
        EXPECT_EQ(engine.render.FindInstances("sfx_hit_sand_b41").size(), isHeavy ? 1u : 0u);
        EXPECT_EQ(engine.render.FindInstances("sfx_hit_sand_smoke").size(), 1u);

        const auto lights = Live(DynamicLight);
        ASSERT_EQ(lights.size(), isHeavy ? 1u : 0u);
        if (!isHeavy)
            continue;
        // The light hangs 500 above the hit, along its direction.
        EXPECT_TRUE(IsNear(lights[0]->m_vOrigin, Ground + AxisY * 500));
        EXPECT_TRUE(IsNear(lights[0]->m_vDir, {1.5f, 1.3f, 1}));
        EXPECT_EQ(lights[0]->m_Angles, XEuler(0.3f, 1500, 3500));
    }
}

TEST_F(Blasts, RandomExplosionsWaitASecondAndDrawTheirPointBeforeTheirKind)
{
    Start(RandomExplosions, {.m_pOwner = owner});
    Frame(900);
    // At 0.9 s there is still just the effect itself.
    EXPECT_EQ(LiveCount(), 1);

    // The point takes 41, 2083 and 2238 of 4096; the fourth number, 26500, picks kind 1 of 3: a smokeless flame,
    // flung by 2785, 3436, 3286 and 686: ((0.680 - 0.5) 1000, 0.839 * 1000, (0.802 - 0.5) 1000) * (0.5 + 0.5 * 0.167).
    SeedRandom(1);
    // Passes the first second, at 1.1 s. The seeding before it makes the numbers of this explosion
    // known, whatever was drawn earlier.
    Frame(200);
    const auto flames = Live(DirectExplosion);
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_EQ(LiveCount(), 2);
    const XBBox box = owner->WorldBBox();
    // The point is the box's lower corner plus 0.010, 0.509 and 0.546 of its size.
    EXPECT_TRUE(IsNear(flames[0]->m_vOrigin, box.min + Scale(box.Size(), XVec3(41, 2083, 2238) / 4096)));
    EXPECT_TRUE(IsNear(flames[0]->m_vDir, {105.0333f, 489.6805f, 176.4332f}, 1e-3f));
    // The bit 0x10000 goes with a fireball without smoke, and the 2 with the picture "fthrower3",
    // as the tests of the fireballs below show.
    EXPECT_EQ(flames[0]->m_nParam, 0x10002);
    EXPECT_EQ(flames[0]->m_nParam2, 0x80808080u);
}

TEST_F(Blasts, ASingleBurstOfSparksComesAtOnceAndEndsASecondLater)
{
    // The wait for a next burst is 1 + 5 * 41 / 4096 = 1.05; 2083 of 4096 is no firework; 6334 % 3 is one clod.
    Start(DirectSparks, {.m_pOwner = owner, .m_nParam = 1});
    Frame(100);
    EXPECT_TRUE(Live(Firework).empty());
    const auto clods = Live(EarthPiece3);
    ASSERT_EQ(clods.size(), 1u);
    EXPECT_EQ(clods[0]->m_nParam, 0x10000);
    EXPECT_EQ(Live(FireDust).size(), 1u);
    EXPECT_EQ(Live(MetalSpark).size(), 3u);
    // One fireball does not belong to the line and is taken off. If there were none, the unsigned
    // difference would wrap to a huge number and fail the upper limit.
    const size_t line = Live(SimpleExplosion).size() - 1;
    EXPECT_GE(line, 5u);
    EXPECT_LE(line, 10u);

    // A second after the burst, and before the wait is over, it ends without another.
    Frame(800);
    // 0.9 s have passed since the start and 0.8 s since the burst.
    EXPECT_EQ(Live(DirectSparks).size(), 1u);
    // Now at 1.13 s: past the end at 0.1 + 1 = 1.1, but before a next burst could come at 0.1 +
    // 1.05 = 1.15.
    Frame(230);
    Frame();
    EXPECT_TRUE(Live(DirectSparks).empty());
    // Still one, so no second burst took place.
    EXPECT_EQ(Live(FireDust).size(), 1u);
}

TEST_F(Blasts, AFuelStreakTakesItsNumbersInOrder)
{
    // The low 12 bits of the first numbers: 41, 2083, 2238, 1924, 2785, 3436, 3286, 686.
    EXPECT_NEAR(Start(FuelExplosion).m_fAux, 3.6035f, 1e-3f);

    const XCLEffect& streak = *Live(ExplosionTrail).front();
    // The explosion takes the first number itself, and the streak's direction the next three,
    // measured from the middle, 2048: 2083 is 35 above it, 2238 is 190 above and 1924 is 124
    // below. Doubled, these are 70, 380 and -248, and 459.134 is the length of that vector.
    const XVec3 direction = XVec3(70, 380, -248) / 459.134f;
    // The fourth of its numbers sets the distance: 500 + 500 * 2785 / 4096 = 839.966.
    EXPECT_TRUE(IsNear(streak.m_vOrigin, Ground + direction * 839.966f));
    // The next sets the speed: 4000 + 1000 * 3436 / 4096 = 4838.867.
    EXPECT_TRUE(IsNear(streak.m_vDir, direction * 4838.867f));
    // 0.5 + 1.5 * 3286 / 4096 = 1.70337.
    EXPECT_NEAR(streak.m_fParam, 1.70337f, 1e-4f);
    // 15 + 5 * 686 / 4096 = 15.8374.
    EXPECT_NEAR(streak.m_Angles[0], 15.8374f, 1e-3f);
}

TEST_F(Blasts, GasVesselsBreakIntoTheirOwnPieces)
{
    // Breaks one vessel and counts its gibs by their m_nParam, which tells the sorts of piece
    // apart.
    const auto pieces = [this](int32_t param) {
        Start(BalonExplosion, {.m_nParam = param});
        std::map<int32_t, int> counts;
        for (const XCLEffect* gib : Live(GasGib))
            ++counts[gib->m_nParam];
        return counts;
    };

    // 15 + 41 % 8 scraps.
    auto bottle = pieces(0);
    // Checked before the lookups below, because operator[] on a map adds an entry of zero for a
    // missing key.
    EXPECT_EQ(bottle.size(), 5u);
    EXPECT_EQ(std::tuple(bottle[0], bottle[1], bottle[2]), std::tuple(16, 1, 1));
    EXPECT_GE(bottle[3] + bottle[4], 30);
    // The dot shuts out "gas_gib_smoke2" and "gas_gib_smoke3". The equal sizes mean that each gib
    // trails one smoke.
    EXPECT_EQ(engine.render.FindInstances("gas_gib_smoke.").size(), Live(GasGib).size());
    EXPECT_EQ(engine.render.FindInstances("balon_gib1")[0]->GetFlags(), 4u);

    auto barrel = pieces(1);
    EXPECT_EQ(barrel.size(), 4u);
    // Two sorts are looked at here: 16 scraps and one single piece. The other two are covered by
    // the size alone.
    EXPECT_EQ(std::tuple(barrel[8], barrel[5]), std::tuple(16, 1));
    EXPECT_EQ(engine.render.FindInstances("gas_gib_smoke2").size(), Live(GasGib).size());
    EXPECT_EQ(engine.render.FindInstances("boom_bochka_thermo").size(), 1u);

    // The lowest integer is a vessel variant too, and its scraps carry that same number.
    EXPECT_EQ(pieces(INT32_MIN)[INT32_MIN], 16);
    EXPECT_EQ(engine.render.FindInstances("gas_gib_smoke3").size(), Live(GasGib).size());
    EXPECT_EQ(engine.render.FindInstances("balon_gib1")[0]->GetFlags(), 0u);
}

TEST_F(Blasts, APropWithoutItsModelEndsWhenItsShakeIsOver)
{
    // Variant 2 names a slot that holds no model.
    Start(BalonExplosion, {.m_nParam = 2});
    // Without a model the shake alone decides how long the effect lives.
    ASSERT_TRUE(engine.render.FindInstances("boom_").empty());
    Frame(300);
    EXPECT_EQ(Live(BalonExplosion).size(), 1u);
    // It is alive at 0.3 s and must be gone by 0.5 s.
    Frames(2, 100);
    EXPECT_TRUE(Live(BalonExplosion).empty());
}

TEST_F(Blasts, ASprayOfSparksIsGoldenAndLeansAlongItsDirection)
{
    Start(SomeSparks, {.m_nParam = 20});
    ASSERT_EQ(Live(MetalSpark).size(), 20u);
    for (const XCLEffect* spark : Live(MetalSpark))
    {
        EXPECT_EQ(
            std::tuple(spark->m_Angles[0], spark->m_Angles[1], spark->m_nParam, spark->m_nParam2, spark->m_fParam),
            std::tuple(0.05f, -10000.0f, 0, 0xFFF0C080u, 7.5f));
        // The clock starts at 0, so the end time is also the spark's life: 1.5 s and up to 0.35 s
        // more.
        EXPECT_TRUE(spark->m_fEndTime >= 1.5f && spark->m_fEndTime < 1.85f);
        EXPECT_TRUE(IsNear(spark->m_vOrigin, Ground));
        // Up plus half a unit vector, at 500 to 5500 a second.
        const float speed = spark->m_vDir.Length();
        // Up plus half a unit vector has a length from 0.5 to 1.5, so the speed lies between 0.5 *
        // 500 = 250 and 1.5 * 5500 = 8250.
        EXPECT_TRUE(speed >= 250 && speed < 8250) << speed;
        // The half vector can take at most 0.5 from the upward 1.
        EXPECT_GE(spark->m_vDir.y, 0);
    }
}

TEST_F(Blasts, LightTheScene)
{
    const struct
    {
        EEffect id;
        XCLEffectParams params;
        // The light is sampled at one age, reached in a single frame, so the effect is updated
        // just once before the check.
        uint32_t age; ///< In thousandths.
        XVec3 color;
        float radius;
        // Measured from Ground. Several hits light the scene from 500 above.
        XVec3 offset = g_vNull;
    } lights[] = {
        {GrenadeHiTechExplosion, {}, 500, {0.05f, 0.15f, 0.3f}, 2500},
        {RocketExplosion, {}, 500, {0.4f, 0.3f, 0.2f}, 3750},
        {FirekickerExplosion, {}, 500, {0.4f, 0.2f, 0.05f}, 750},
        {GrenadeExplosion, {}, 165, {0.3f, 0.25f, 0.15f}, 7500},
        {GrenadeExplosionOnEarth, {}, 165, {0.3f, 0.25f, 0.15f}, 12500, {0, 500, 0}},
        {FuelFire, {.m_Angles = {0, 0, 20}, .m_nParam = 1}, 1000, {0.4f, 0.2f, 0.1f}, 8000, {2000, 403.55f, 0}},
        {HitCarpet, {.m_nParam = HeavyBullet}, 250, {0.75f, 0.65f, 0.5f}, 2500, {0, 500, 0}},
        {HitConcrete, {.m_nParam = HeavyBullet}, 250, {0.4f, 0.35f, 0.25f}, 2500, {0, 500, 0}},
        {HitKafel, {.m_nParam = HeavyBullet}, 150, {0.75f, 0.65f, 0.5f}, 2500, {0, 500, 0}},
        {MetalMark, {.m_nParam2 = 150}, 75, {0.75f, 0.75f, 0.75f}, 500},
        {AnotherAirplaneExplosion, {}, 1000, {1.44f, 0.72f, 0.36f}, 17500},
        {ExplodeTank, {.m_pOwner = owner}, 250, {0.5f, 0.3f, 0.15f}, 12500},
        {RockExplosion, {}, 250, {0.3f, 0.15f, 0.05f}, 7500},
        {DomExplosion, {}, 750, {0.5f, 0.3f, 0.2f}, 45000},
        {RocketTrail, {.m_pOwner = owner}, 20, {0.6f, 0.3f, 0.1f}, 2000},
    };

    for (const auto& row : lights)
    {
        SCOPED_TRACE("kind " + std::to_string(ToUnderlying(row.id)));
        Start(row.id, row.params);
        Frame(row.age);
        // A second light would mean that a child shines as well, and the first entry could not be
        // relied on.
        ASSERT_EQ(engine.frame.lights.size(), 1u);
        EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vColor, row.color, 1e-4f));
        EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vOrigin, Ground + row.offset));
        EXPECT_NEAR(engine.frame.lights[0].m_fRadius, row.radius, 0.1f);
    }
}

TEST_F(Blasts, DrawTheirSprites)
{
    constexpr uint32_t White = 0xFFFFFFFF;
    const struct
    {
        // A kind that draws two pictures has a row for each, and some kinds are looked at again at
        // a later age.
        EEffect id;
        XCLEffectParams params;
        uint32_t age; ///< In thousandths.
        const char* texture;
        // The size may change with age. A DirectExplosion of 1000 fits 1000 * (1 + 2 * age /
        // life): 0.25 of 2 s gives 1250, and 2 of 8 s gives 1500.
        float size;
        uint32_t color;
    } sprites[] = {
        {GrenadeHiTechExplosion, {}, 125, "shockblue", 3200, 0xFF171717},
        {GrenadeHiTechExplosion, {}, 125, "sfx/flare", 4000, 0xFF56728F},
        {GrenadeHiTechExplosion, {}, 300, "shockblue", 1700, 0xFF0F0F0F},
        {RocketExplosion, {}, 125, "expl01", 4000, 0xFF6F6F6F},
        {RocketExplosion, {}, 125, "shockwave2", 4000, 0xFF171717},
        {FuelExplosion, {.m_Angles = {3000, 0, 20}}, 500, "expl01", 3000, 0xFF5F5F5F},
        {FuelExplosion, {.m_Angles = {3000, 0, 20}}, 200, "shockwave2", 4400, 0xFF0E0E0E},
        {EarthPiece, {.m_Angles = {40, 0, 0}, .m_nParam = 1}, 20, "earth1", 40, 0xFF404040},
        {EarthPiece2, {.m_Angles = {90, 0, 0}}, 750, "earth2", 90, 0x007F7F7F},
        // A life of 0 is lengthened to 2, or with heavy smoke to 8.
        {DirectExplosion,
         {.m_Angles = {1000, 0, 0}, .m_nParam = INT32_MIN | 0x10002, .m_nParam2 = White},
         250,
         "fthrower3",
         1250,
         0x7F7F7F7F},
        {DirectExplosion,
         {.m_Angles = {1000, 0, 0}, .m_nParam = 0x20001, .m_nParam2 = White},
         2000,
         "fthrower2",
         1500,
         0xBFBFBFBF},
        {SparkEmitter, {}, 100, "spark_glow", 1000, White},
        {BulletFlare, {.m_vOrigin = {0.25f, 0, 0}, .m_pOwner = owner}, 750, "fireball", 30, 0x7FFF7474},
        // The flame of 200 + 200 * 41 / 4096, with q = 0.6 * 2083 / 4096: red 0.6 q and the rest 0.4 q.
        {RocketTrail, {.m_pOwner = owner}, 20, "fireball", 202, 0xFF2E1F1F},
    };

    for (const auto& row : sprites)
    {
        SCOPED_TRACE("kind " + std::to_string(ToUnderlying(row.id)) + ", " + row.texture);
        Start(row.id, row.params);
        Frame(row.age);
        // Other pictures of the same effect, and those of its children, are left out by the
        // texture's name.
        const auto drawn = Billboards(row.texture);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn[0].width, row.size, 0.1f);
        EXPECT_EQ(drawn[0].color, row.color);
    }
}

TEST_F(Blasts, ShakeTheViewByHalfAtHalfTheirReach)
{
    const struct
    {
        EEffect id;
        XCLEffectParams params;
        uint32_t age; ///< In thousandths.
        // Zero stands for no shake: FuelExplosion with parameter 1 must leave the view still.
        float amplitude;
        // The distance from the eye at which the shake has faded to nothing. The effect is placed
        // at half of it.
        float reach;
    } quakes[] = {
        {RocketExplosion, {}, 500, 1000, 10000},
        {GrenadeExplosion, {}, 165, 1000, 15000},
        {FuelExplosion, {}, 500, 1000, 10000},
        {FuelExplosion, {.m_nParam = 1}, 500, 0, 10000},
        {FuelExplosion2, {}, 250, 5000, 20000},
        {FuelExplosionBig, {}, 250, 2700, 80000},
        {HitSandBig, {}, 500, 1500, 40000},
        {BigBombBoom, {}, 500, 4500, 150000},
        {MetalExplosion, {}, 500, 2000, 40000},
        {AnotherAirplaneExplosion, {}, 250, 3500, 100000},
        {RoofExplosion, {}, 250, 3750, 50000},
        {RockExplosion, {}, 250, 2000, 35000},
        {DomExplosion, {}, 750, 2000, 150000},
        {BochkaExplosion, {}, 165, 1000, 15000},
        {EarthQuake, {.m_vDir = {0, 600, 800}, .m_nParam = 10}, 250, 750, 150000},
    };

    // Half of the amplitude is added, and the end of the frame halves the shake.
    constexpr float FirstJolt = 82.0f / 4096 - 1;
    for (const auto& row : quakes)
    {
        SCOPED_TRACE("kind " + std::to_string(ToUnderlying(row.id)));
        Start(row.id, row.params, player.Eye() + AxisX * (row.reach / 2));
        // The shake outlasts its cause, so what the last row left behind has to be cleared.
        g_pCEM->m_View.m_Shake = {};
        // Spawning has used up numbers, so the generator starts again to make the first jolt a
        // known one.
        SeedRandom(1);
        Frame(row.age);
        // The first number, 41, gives 2 * 41 / 4096 - 1 = -0.98. The 2 is for half the reach and
        // the 4 for the two halvings within the frame. For an amplitude of 1000 that is -0.98 *
        // 1000 / 8 = -122.5.
        EXPECT_NEAR(g_pCEM->m_View.m_Shake.m_vCamera.x, FirstJolt * row.amplitude / 2 / 4, 0.1f);
    }
}

TEST_F(Blasts, AHeavyBulletsHitOnTilesHasItsOwnModelWhichIsLetAloneUntilAnAgeOfOne)
{
    const struct
    {
        EClientFX type;
        const char* model;
    } hits[] = {
        {EClientFX::BulletHit, "sfx_hit_kafel.mif"},
        {EClientFX::BulletRicochet, "sfx_hit_kafel.mif"},
        {EClientFX::HeavyBulletHit, "kafel_b41"},
        {EClientFX::HeavyBulletRicochet, "kafel_b41"},
    };
    for (const auto& [type, model] : hits)
    {
        SCOPED_TRACE(model);
        Start(HitKafel, {.m_nParam = ToUnderlying(type)});
        // One model per hit, so the light and heavy versions exclude each other.
        ASSERT_EQ(engine.render.GetInstances().size(), 1u);
        const host::CModel& impact = *engine.render.FindInstances(model).at(0);
        Frame(900);
        // Nothing has told the model to finish at 0.9 s; the next frame takes it to 1.1 s.
        EXPECT_EQ(impact.GetCommand(EInstanceCommand::PlayOut), nullptr);
        Frame(200);
        EXPECT_NE(impact.GetCommand(EInstanceCommand::PlayOut), nullptr);
    }
}

TEST_F(Blasts, AFireballStaysWhereItsOwnerDied)
{
    for (const EEffect id : {SimpleExplosion, DirectExplosion})
    {
        g_pCLFX->KillThemAll();
        // Removes the owner from SetUp or from the previous round before a new one is spawned.
        KillOwner();
        Spawn(id, {.m_vOrigin = {0, 300, 0},
                   .m_Angles = {1000, 0, 5},
                   .m_pOwner = SpawnOwner({5000, 0, 0}),
                   .m_nParam = 0x10002});
        MoveOwner({0, 0, 700});
        // This frame lets the fireball see the moved owner. Without it, it could not know the last
        // place.
        Frame();
        KillOwner();
        Frame();
        // The origin given at the spawn is an offset: {0, 300, 0} on top of the owner's last
        // place, {5000, 0, 700}.
        EXPECT_TRUE(IsNear(Billboards("fthrower3").at(0).position, {5000, 300, 700}));
    }
}

TEST_F(Blasts, AFireballsSmokeComesAfterItsDelayFromTheSlotItNames)
{
    const struct
    {
        int32_t param;
        const char* sprite;
        // The full name with its ending keeps "rocket_smoke1.mif" from also matching
        // "rocket_smoke1_2".
        const char* smoke; ///< Null for none.
    } fireballs[] = {
        {0, "expl01", "rocket_smoke1.mif"},
        {1, "expl01", "rocket_smoke1_2"},
        {0x10002, "fthrower3", nullptr},
    };

    for (const auto& row : fireballs)
    {
        SCOPED_TRACE(row.sprite);
        // The angles carry a size of 1000, a delay of 0.5 and a life of 1.
        Start(SimpleExplosion, {.m_Angles = {1000, 0.5f, 1}, .m_nParam = row.param, .m_nParam2 = 0xFFFFFFFF});
        Frame(250);
        // At 0.25 s the delay is not over, so neither the smoke nor the sprite may exist. At 0.75
        // s both do.
        EXPECT_TRUE(engine.render.GetInstances().empty());
        EXPECT_TRUE(Billboards().empty());

        Frame(500);
        EXPECT_EQ(Billboards(row.sprite).size(), 1u);
        EXPECT_EQ(engine.render.GetInstances().size(), row.smoke ? 1u : 0u);
        if (row.smoke)
            EXPECT_EQ(engine.render.FindInstances(row.smoke).size(), 1u);
    }
}

TEST_F(Blasts, AFlungStreakShrinksSlowsAndStopsAtTheEndOfItsFlight)
{
    // Half-width 10, length 0.1 s of flight, shrunk to size at 0.5, flown for 0.5 under the lighter gravity.
    Start(ExplosionTrail, {.m_vDir = {1000, 0, 0}, .m_Angles = {10, 0.1f, 0.5f}, .m_nParam = 1, .m_fParam = 0.5f},
          {0, 50, 0});

    // At 0.25 it swells by 1.5 and has half its vigour: the head has gone 1000 * 0.25 * 0.55 = 137.5, and then
    // falls at 1250. The tail lies 0.1 * 1.5 * 0.5 of that velocity behind, and the half-width is 10 * 1.5 * 0.65.
    Frame(250);
    ASSERT_EQ(Beams("fire_trail").size(), 1u);
    const auto ribbon = engine.frame.VerticesOf(Beams("fire_trail")[0]);
    // Two triangles. Corners 1 and 2 lie at the head, 0 and 4 at the tail, and corners 3 and 5
    // repeat 0 and 1.
    ASSERT_EQ(ribbon.size(), 6u);
    const XVec3 head{137.5f, 50, 0};
    // 0.075 is the 0.1 * 1.5 * 0.5 from above, applied to the velocity with its fall.
    const XVec3 tail = head - XVec3(1000, -1250, 0) * 0.075f;
    EXPECT_TRUE(IsNear((ribbon[1].xyz + ribbon[2].xyz) * 0.5f, head, 0.01f));
    EXPECT_TRUE(IsNear((ribbon[0].xyz + ribbon[4].xyz) * 0.5f, tail, 0.01f));
    // The whole width, twice 10 * 1.5 * 0.65 = 9.75.
    EXPECT_NEAR(Distance(ribbon[0].xyz, ribbon[4].xyz), 19.5f, 0.01f);
    EXPECT_EQ(ribbon[3].xyz, ribbon[0].xyz);
    EXPECT_EQ(ribbon[5].xyz, ribbon[1].xyz);
    // s runs from the tail at 0 to the head at 1, and t runs across the streak.
    const std::array<std::pair<float, float>, 6> corners{{{0, 0}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}}};
    for (size_t i = 0; i < corners.size(); ++i)
    {
        EXPECT_EQ(std::pair(ribbon[i].s, ribbon[i].t), corners[i]) << i;
        EXPECT_EQ(ribbon[i].color, 0xFFFFFFFFu) << i;
    }

    // Its last look is at 0.5, where the head stands still and the streak has no length left.
    Frame(250);
    ASSERT_EQ(Beams("fire_trail").size(), 1u);
    const auto last = engine.frame.VerticesOf(Beams("fire_trail")[0]);
    // Corner 0 of the tail falls on corner 2 of the head, as no length is left between them.
    EXPECT_TRUE(IsNear(last[0].xyz, last[2].xyz, 0.01f));
    EXPECT_TRUE(IsNear((last[1].xyz + last[2].xyz) * 0.5f, head, 0.01f));
    Frame(250);
    EXPECT_TRUE(Live(ExplosionTrail).empty());
}

TEST_F(Blasts, AGrenadeCanLeaveOutItsPieces)
{
    // The setting alone does not remove the pieces: parameter 0 still gets them, and parameter 1
    // goes without.
    cl_fx_thermoparticles->SetInt(0);
    for (const int32_t param : {0, 1})
    {
        SCOPED_TRACE(param);
        Start(GrenadeExplosion, {.m_nParam = param});
        EXPECT_EQ(engine.render.FindInstances("boom_piece").size(), param == 1 ? 0u : 1u);
        EXPECT_EQ(engine.render.FindInstances("boom.mif").size(), 1u);
        EXPECT_EQ(engine.render.FindInstances("boom_smoke").size(), 1u);
        EXPECT_EQ(engine.render.GetInstances().size(), param == 1 ? 2u : 3u);
        // The short name matches each of the boom models, so they are all checked to stand at the
        // blast.
        for (const host::CModel* model : engine.render.FindInstances("boom"))
            EXPECT_TRUE(IsNear(model->GetOrigin(), Ground));
    }
    g_pCLFX->KillThemAll();
    // The models belong to the effects and must go with them.
    EXPECT_TRUE(engine.render.GetInstances().empty());
}

TEST_F(Blasts, PrecacheThePaperAndTheShardsTheyThrow)
{
    XCLFXManager::m_EffectCalls.Gather();
    // Announced by message type, as a server would do it. The paper and the shards are children,
    // so they have to be loaded along with the kinds that throw them.
    g_pCLFX->PrecacheEffect(ToUnderlying(EClientFX::AirplaneExplosion));
    g_pCLFX->PrecacheEffect(ToUnderlying(EClientFX::ExtinguisherExplosion));
    Spawn(AnotherAirplaneExplosion);
    Spawn(ExtinguisherExplosion);
    Frame();
    // As many sprites as the recipe has pieces of ExplosionPaper2. Paper without its texture would
    // be missing here.
    EXPECT_EQ(Billboards("sfx/kar").size(), 70u);
    EXPECT_EQ(engine.render.FindInstances("balon_gib").size(), Live(GasGib).size());
}

TEST_F(Blasts, ACountFromTheServerStopsAtTheFirstRefusal)
{
    for (const EEffect id : {SomeSparks, SmallWaterSplash})
    {
        // One kind takes its count from the integer, the other from the size, so both are set far
        // beyond the limit.
        Start(id, {.m_nParam = INT32_MAX, .m_fParam = 1e9f});
        EXPECT_EQ(LiveCount(), cl_maxeffects->GetInt());
        // The effects fill the list to its limit, and few warnings show that the loops gave up
        // once a spawn was refused instead of asking on for the whole count.
        EXPECT_LT(std::ranges::count(engine.output.m_Lines, "[Warning] cl_maxeffects reached!"), 10);
        ExpectProblem("cl_maxeffects reached");
    }
}

} // namespace
