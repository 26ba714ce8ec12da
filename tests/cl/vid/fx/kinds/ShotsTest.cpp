// What shows at a muzzle, and what leaves it.

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "shared/game/WeaponId.h"
#include "tests/cl/vid/fx/kinds/KindTest.h"

namespace
{

/// A soldier who holds a gun along x, and the player with the same gun in his hands.
class Shots : public UnpipelinedKindTest
{
protected:
    // Where the gun's tag ends up in the world for a soldier at (4000, 0, 0): 270 ahead of him,
    // 1260 up and 137.5 to one side. It has to change along with his place in SetUp.
    static constexpr XVec3 Muzzle{4270, 1260, -137.5f};

    // The base fixture goes first, as the steps after it use its engine, player and entities. One
    // model serves as the soldier's gun and the player's, so the same tag is seen from outside and
    // in first person.
    void SetUp() override
    {
        UnpipelinedKindTest::SetUp();
        const int gun = engine.render.Precache("models/weapons/gun.mif");
        engine.game.weapons.m_Weapons[EWeaponId::Panzer].model = gun;
        player.weapon = {
            .visible = true, .origin = {100, -100, 800}, .angles = {0, -90, 0}, .model = gun, .secondModel = NoHandle};
        soldier = SpawnOwner({4000, 0, 0});
        Tick([&] {
            // The flags carry the weapon's number plus one; the bare number would name another
            // weapon.
            Entities().Ent(OwnerEntity)->m_Current.flags =
                static_cast<EEntityFlag>(ToUnderlying(EWeaponId::Panzer) + 1);
        });
        Frame();
    }

    /// x to the right, y up, z ahead.
    XVec3 InView(const XVec3& point) const { return engine.render.GetCamera().m_mView.MultiplyVector(point); }

    /// The middle of the streak's rear edge.
    XVec3 TracerTail() const
    {
        // Vertices 1 and 3 share the rear edge, so their midpoint cancels the streak's width. With
        // several tracers alive this reads the first one drawn.
        const auto quad = engine.frame.VerticesOf(Beams("sfx/tracer").at(0));
        return Midpoint(quad[1].xyz, quad[3].xyz);
    }

    // With an owner the streak starts at his muzzle, although the tests pass an origin of (50000,
    // 0, 0). Without one it starts at the origin and runs along dir, which is relative to it. The
    // first angle is half the width: 20 gives a streak 40 wide.
    static XCLEffectParams Tracer(const CClEnt* owner, const XVec3& origin, const XVec3& dir = g_vNull)
    {
        return {.m_vOrigin = origin, .m_vDir = dir, .m_Angles = {20, 3000, 100000}, .m_pOwner = owner, .m_nParam = 100};
    }

    // Set by SetUp and not owned here.
    const CClEnt* soldier = nullptr;
};

TEST_F(Shots, SeenFromOutsideFlashLightSmokeAndTracerAreAtTheMuzzle)
{
    Spawn(EEffect::ShootMP40, {.m_pOwner = soldier});
    Spawn(EEffect::Tracer, Tracer(soldier, {50000, 0, 0}));
    Frame(100);

    // Half grown: five sprites that taper from 600, one in each fifth of 300 units along the barrel.
    const auto flash = Billboards("wpn/fire1");
    ASSERT_EQ(flash.size(), 5u);
    for (float i = 0; const host::TBillboard& sprite : flash)
    {
        // A fifth is 60 long with its middle at 60 * i + 30, so the tolerance lets a sprite lie
        // anywhere inside its own fifth but not in the next.
        EXPECT_TRUE(IsNear(sprite.position, Muzzle + AxisX * (60 * i + 30), 30.1f));
        // Half of 600 is 300, and the five widths run 300, 250, 200, 150, 100. The index advances
        // here, so the position has to be checked first.
        EXPECT_NEAR(sprite.width, 300 - 50 * i++, 0.01f);
    }
    ASSERT_EQ(engine.frame.lights.size(), 1u);
    EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vOrigin, Muzzle + AxisX * 300));
    EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vColor, {1.25f, 1.15f, 1}));
    EXPECT_TRUE(IsNear(Instance("mp40_smoke_full").GetOrigin(), Muzzle));
    EXPECT_TRUE(IsNear(TracerTail(), Muzzle));
}

TEST_F(Shots, InFirstPersonTheFlashIsOnTheWeaponAndSmokeAndTracerInTheWorld)
{
    const CClEnt* const self = g_pCEM->PlayerEnt();
    Spawn(EEffect::ShootMP40, {.m_pOwner = self});
    Spawn(EEffect::ShootLuger, {.m_pOwner = self});
    Spawn(EEffect::Tracer, Tracer(self, {50000, 0, 0}));
    Frame(100);

    // The tag is at (100, -80, 1400), which the weapon's lens doubles sideways and its depth squeezes.
    constexpr XVec3 Seen{200, -160, 1400}, OnWeapon{25.025f, -20.02f, 175.176f};
    // Both points lie on one line of sight, as 200 / 1400 and 25.025 / 175.176 are both 1/7. They
    // cover the same spot on the screen and differ only in depth.
    EXPECT_TRUE(IsNear(InView(Instance("mp40_smoke.mif").GetOrigin()), Seen, 0.1f));
    EXPECT_TRUE(IsNear(InView(TracerTail()), Seen, 0.1f));
    EXPECT_TRUE(IsNear(InView(Instance("luger_smoke.mif").GetOrigin()), OnWeapon, 0.1f));

    // The newer flash is the Luger's.
    ASSERT_EQ(engine.frame.lights.size(), 2u);
    // Distances along the barrel shrink to a tenth in first person: the Luger's light is 10 ahead
    // instead of 100, the MP40's 30 instead of 300.
    EXPECT_TRUE(IsNear(InView(engine.frame.lights[0].m_vOrigin), OnWeapon + AxisZ * 10, 0.1f));
    EXPECT_TRUE(IsNear(InView(engine.frame.lights[1].m_vOrigin), OnWeapon + AxisZ * 30, 0.1f));
    EXPECT_NEAR(Billboards("wpn/fire1").at(0).width, 30, 0.01f);
}

TEST_F(Shots, EachGunHasItsOwnFlashAndSmoke)
{
    struct TRow
    {
        EEffect gun;
        const char* core;
        size_t sprites;
        float coreSize; ///< At age 0.05.
        float length;
        // Part of the model's file name. Where it ends in ".mif" it cannot match the "_full"
        // variant of the same smoke.
        const char* smoke;
    };
    // The core grows evenly with age: the MP40's is 150 wide here at 0.05 and 300 at 0.1 in the
    // test from outside.
    const TRow rows[] = {
        {EEffect::ShootLuger, "fire1", 5, 75, 100, "luger_smoke_full"},
        {EEffect::ShootSTG44, "fire1", 5, 216.67f, 250, "stg44_smoke_full"},
        {EEffect::ShootK98, "fire1", 3, 116.67f, 300, "k98_smoke.mif"},
        {EEffect::ShootMP40, "fire1", 5, 150, 300, "mp40_smoke_full"},
        {EEffect::ShootFG42, "fire2", 5, 225, 300, "fg42_smoke_full"},
        {EEffect::ShootWalter, "fire1", 5, 150, 300, "luger_smoke_full"},
        {EEffect::ShootColt, "fire3", 5, 100, 200, "luger_smoke_full"},
        {EEffect::ShootSvt40, "fire3", 5, 145.83f, 250, "svt40_smoke.mif"},
        {EEffect::ShootB41, "fire4", 5, 393.75f, 300, "mp40_smoke.mif"},
        {EEffect::ShootBar, "fire4", 5, 262.5f, 300, "mp40_smoke.mif"},
        {EEffect::ShootPpsh, "fire2", 5, 225, 300, "fg42_smoke_full"},
        {EEffect::ShootMG45, "fire2", 5, 240, 700, "fg42_smoke_full"},
    };
    for (const TRow& row : rows)
    {
        SCOPED_TRACE(ToUnderlying(row.gun));
        Spawn(row.gun, {.m_pOwner = soldier});
        Frame(50);
        // The shorter name matches the textures of all guns, so a wrong one is still found and
        // then fails the check of its ending.
        const auto flash = Billboards("wpn/fire");
        ASSERT_EQ(flash.size(), row.sprites);
        EXPECT_TRUE(TextureName(flash[0].texture).ends_with(row.core));
        EXPECT_NEAR(flash[0].width, row.coreSize, 0.01f);
        EXPECT_TRUE(IsNear(engine.frame.lights.at(0).m_vOrigin, Muzzle + AxisX * row.length));
        EXPECT_TRUE(Instance(row.smoke).IsEmitting());
        // The smoke emits at 50 ms and has to have stopped by 300 ms.
        Frame(250);
        EXPECT_FALSE(Instance(row.smoke).IsEmitting());
        // Clears the row's effects, or the next row would count this gun's sprites and light as
        // well.
        g_pCLFX->KillThemAll();
    }
}

TEST_F(Shots, AFlashSkipsAFrameWhenItsTimeIsUpAndThenShowsOnceMore)
{
    Spawn(EEffect::ShootFire, {.m_pOwner = soldier, .m_nParam = 4});
    // Each call moves the clock on by 80 ms, so the order and number of the calls below matter. No
    // sprite at all counts as size 0.
    const auto coreSize = [&] {
        Frame(80);
        return Billboards("wpn/fire").empty() ? 0 : Billboards("wpn/fire")[0].width;
    };
    // Growth of 120 in 80 ms would give 240 at 160 ms and 360 at 240 ms. Instead the second frame
    // is empty and the third is held at the full 300, after which the effect is gone.
    EXPECT_NEAR(coreSize(), 120, 0.01f);
    EXPECT_EQ(coreSize(), 0);
    EXPECT_EQ(coreSize(), 300);
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(Shots, TheFlakFlashRacesAheadAndDimsSpriteBySprite)
{
    Spawn(EEffect::ShootFlak, {.m_pOwner = soldier, .m_nParam = NoHandle});
    Frame(100);
    const auto flash = Billboards("wpn/fire1");
    ASSERT_EQ(flash.size(), 15u);
    EXPECT_EQ(flash[0].color, 0x7FBFBFBFu);
    // Alpha drops from 127 on the first sprite to 71 on the fifteenth, which is 4 for each of the
    // 14 steps between them.
    EXPECT_EQ(flash[14].color, 0x47BFBFBFu);
    EXPECT_NEAR(flash[14].width, 1800, 0.01f);
    // Counted from the soldier's own origin, hence y and z of 0, and not from the gun's muzzle.
    EXPECT_TRUE(IsNear(engine.frame.lights.at(0).m_vOrigin, {4000 + 3000 + 8000, 0, 0}, 0.1f));
}

TEST_F(Shots, TheCannonBurstsOnceAcrossItsBarrelAndEndsAlsoWithoutSmoke)
{
    Spawn(EEffect::ShootZenitka, {.m_pOwner = soldier, .m_nParam = 1});
    Frames(2);
    const auto cross = Live(EEffect::SimpleExplosion);
    ASSERT_EQ(cross.size(), 32u);
    // The places fit eight steps of 187.5 with four bursts each: entry 2 is one step below the
    // muzzle, and entry 31, the last, is eight steps above it, 8 * 187.5 = 1500.
    EXPECT_TRUE(IsNear(cross[2]->m_vOrigin, Muzzle.Raised(-187.5f)));
    EXPECT_TRUE(IsNear(cross[31]->m_vOrigin, Muzzle.Raised(1500)));
    // Two frames have run, so a single start shows that the second did not burst again.
    EXPECT_EQ(engine.sound.CountStarted("sfx/tank"), 1);

    Frames(30);
    EXPECT_TRUE(Live(EEffect::ShootZenitka).empty());
}

TEST_F(Shots, ATracerAlongXIsVisibleAndEndsWithinItsLengthOfTheTarget)
{
    Spawn(EEffect::Tracer, Tracer(nullptr, {0, 9000, 0}, {6000, 0, 0}));
    Frames(2);
    // The tail is 2000 along and 4000 short of its target, still more than the 3000 of the second
    // angle, so the streak lives on. The next frame ends it.
    EXPECT_TRUE(IsNear(TracerTail(), {2000, 9000, 0}));
    ASSERT_EQ(Beams("sfx/tracer").size(), 2u);
    for (const host::TTriangleList& beam : Beams("sfx/tracer"))
    {
        const auto quad = engine.frame.VerticesOf(beam);
        EXPECT_NEAR(Distance(quad[1].xyz, quad[3].xyz), 40, 0.01f);
        EXPECT_EQ(quad[0].color, 0x80808080u);
    }
    Frame();
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(Shots, InSlowMotionOnlyTheTracersOfOthersCrawlAndLeaveAWake)
{
    g_Timer->m_fScale = 0.5f;
    // The reference is read after another spawn and a frame, so an effect must keep its address
    // while it lives.
    const XCLEffect& other = Spawn(EEffect::Tracer, Tracer(nullptr, {0, 9000, 0}, {0, 0, 50000}));
    Spawn(EEffect::Tracer, Tracer(g_pCEM->PlayerEnt(), {50000, 0, 0}));
    Frame();
    EXPECT_TRUE(IsNear(other.m_vOrigin, {0, 9000, 330}));
    const auto wake = Billboards("thermo_sprite");
    ASSERT_EQ(wake.size(), 10u);
    // The ten sprites are spread over the streak's 3000 units, 300 apart, which puts the last at 9
    // * 300 = 2700.
    EXPECT_TRUE(IsNear(wake[9].position, {0, 9000, 2700}));
    EXPECT_EQ(wake[9].width, 330);
    EXPECT_EQ(engine.frame.VerticesOf(Beams("sfx/tracer").back())[0].color, 0x60606060u);
}

TEST_F(Shots, AJetThatPointsAtTheViewerHasItsOwnModels)
{
    Spawn(EEffect::ShootFlamethrower, {.m_pOwner = soldier});
    EXPECT_EQ(engine.render.FindInstances("flamethrower_player").size(), 0u);

    // Half a turn points the jet back at the viewer. The frame after it lets the entity take on
    // the new angles before the second spawn.
    Tick([&] { Entities().Ent(OwnerEntity)->m_Current.angles = {0, 180, 0}; });
    Frame();
    Spawn(EEffect::ShootFlamethrower, {.m_pOwner = soldier});
    EXPECT_EQ(engine.render.FindInstances("flamethrower_player").size(), 2u);
}

TEST_F(Shots, ThePilotFlameIsOneFrameOfThePlayersOwnWeapon)
{
    Spawn(EEffect::PermanentFlamethrower, {.m_pOwner = soldier});
    Spawn(EEffect::PermanentFlamethrower, {.m_pOwner = g_pCEM->PlayerEnt()});
    Frame();
    const auto flame = Billboards("sfx/lflare");
    // The groups begin at 0, 12 and 24, so the entries checked below are the fourth and seventh of
    // the second group and the first of the last four.
    ASSERT_EQ(flame.size(), 12u + 12 + 4);
    EXPECT_EQ(flame[15].color, 0x96303030u);
    EXPECT_EQ(flame[18].color, 0x64303030u);
    EXPECT_NEAR(flame[24].width, 7.5f * flame[12].width, 0.001f);
    // One frame uses the effect up, so a flame that is to stay must be spawned anew for each
    // frame.
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(Shots, TheShockerLightsItsTargetAlsoWhenNoArcIsToBeHad)
{
    // Takes arcs until the pool gives null, so that the shocker finds none left.
    while (g_pCLFX->ElectroOn(2))
        continue;
    Spawn(EEffect::ShootShocker, {.m_vOrigin = {9000, 500, 0}, .m_pOwner = soldier, .m_nParam = 1});
    EXPECT_EQ(Live(EEffect::Spark).size(), 5u);
    Frame(50);
    EXPECT_TRUE(IsNear(engine.frame.lights.at(0).m_vColor, {0.08f, 0.24f, 0.48f}));
    EXPECT_NEAR(engine.frame.lights[0].m_fRadius, 2100, 0.01f);
    Frames(3, 50);
    // The pool must still be empty once the shocker's time has passed: giving back an arc that it
    // never got would make one available here.
    EXPECT_EQ(g_pCLFX->ElectroOn(2), nullptr);
}

TEST_F(Shots, TheShockersArcsGoBackToThePoolAndDoNotOutliveALoad)
{
    Spawn(EEffect::ShootShocker, {.m_pOwner = soldier});
    Frame();
    EXPECT_FALSE(Beams("etracer").empty());
    Frames(7);
    EXPECT_TRUE(Beams("etracer").empty());

    Spawn(EEffect::ShootShocker, {.m_pOwner = soldier});
    SaveAndLoad();
    // Handles to arcs mean nothing after a load, so they have to be cleared. Without them the
    // effect ends in its next frame.
    EXPECT_EQ(Live(EEffect::ShootShocker).at(0)->m_hInstances, XCLEffect::NoHandles);
    Frame();
    EXPECT_TRUE(Live(EEffect::ShootShocker).empty());
}

TEST_F(Shots, TheEditorShowsTheMuzzleAndMovesItByKeys)
{
    cl_edittags->SetInt(1);
    Frame();
    EXPECT_TRUE(Printed("pos 4270.0 1260.0 -137.5"));

    player.weapon.visible = false;
    Tick();
    cl_edittags->SetInt(3);
    engine.input.Tap(EKey::M);
    engine.input.Tap(EKey::O);
    Frame();
    EXPECT_TRUE(Printed("wattach 0.0 10.0 0.0 0.0 0.0 0.0"));

    Spawn(EEffect::ShootMP40, {.m_pOwner = soldier});
    Frame();
    // The edited placement replaces the gun's own tag, which lies 600 ahead and 20 up. The height
    // is therefore 1260 - 20 + 10 = 1250.
    EXPECT_TRUE(IsNear(Instance("mp40_smoke").GetOrigin(), Muzzle + XVec3(-600, -20 + 10, 0)));

    // The placement outlives the module, so it is put back for the tests that follow.
    engine.input.Tap(EKey::M);
    // K takes back the 10 that O added, so the taps have to balance: a second O above would need a
    // second K here.
    engine.input.Tap(EKey::K);
    Frame();
    EXPECT_TRUE(Printed("wattach 0.0 0.0 0.0 0.0 0.0 0.0"));
}

TEST_F(Shots, ThePanzersBackBlastSmokesOnlyForOthersAndHalfASecondAfterItsLastSpawn)
{
    // The player's own blast is dropped within a frame and makes no model.
    Spawn(EEffect::PanzerAssSmoke, {.m_pOwner = g_pCEM->PlayerEnt()});
    Frame();
    EXPECT_TRUE(Live(EEffect::PanzerAssSmoke).empty());
    EXPECT_TRUE(engine.render.FindInstances("panzer_ass_smoke").empty());

    // Ages advance by 0.04 a frame.
    Spawn(EEffect::PanzerAssSmoke, {.m_pOwner = soldier});
    Frames(12);
    // Twelve frames make 0.48, just short of the half second; two more make 0.56, past it.
    EXPECT_TRUE(Instance("panzer_ass_smoke_full").IsEmitting());
    Frames(2);
    EXPECT_FALSE(Instance("panzer_ass_smoke_full").IsEmitting());
}

} // namespace
