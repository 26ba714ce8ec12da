// The smaller families of effects, seen in the frames that they draw.

#include "cl/vid/fx/FireMatrix.h"
#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/common/Drawing.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "cl/vid/fx/families/Flames.h"
#include "cl/vid/fx/families/MarkTriangles.h"
#include "shared/system/Random.h"
#include "tests/cl/vid/fx/FrameworkTest.h"

namespace
{

constexpr XVec4 White{1, 1, 1, 1};

/// The soldier's tags, when he faces along x.
constexpr XVec3 Muzzle{3250, 1260, 0};
// The tags are 250 ahead of the soldier's place at x = 3000, and 540 apart in height.
constexpr XVec3 LowerMuzzle{3250, 720, 0};

using Decals = FrameworkTest;

TEST_F(Decals, ADecalIsASquareJustOffTheSurface)
{
    const int texture = LoadShader("marks/test");
    g_pCLFX->ImpactMark(texture, {500, 0, 9000}, {0, -100, 0}, 50, {1, 0.5f, 0, 1}, 0);
    // This one starts 200 above the floor and its direction is only 100 long, so it ends short of
    // the surface and leaves no mark.
    g_pCLFX->ImpactMark(texture, {500, 200, 9000}, {0, -100, 0}, 50, White, 0);
    Frame();
    ASSERT_EQ(Beams("marks/test").size(), 1u);

    // On a floor, s runs along -z and t along x.
    const auto vertices = VerticesOf(Beams("marks/test")[0]);
    EXPECT_TRUE(IsAt(vertices[0].xyz, {550, 20, 8950}));
    EXPECT_TRUE(IsAt(vertices[1].xyz, {450, 20, 9050}));
    EXPECT_TRUE(IsAt(vertices[2].xyz, {550, 20, 9050}));
    EXPECT_EQ(vertices[2].s, 0);
    EXPECT_EQ(vertices[2].t, 1);
    // Half of 255 is 127.5, which is cut to 7F.
    EXPECT_EQ(vertices[0].color, 0xFFFF7F00);
}

TEST_F(Decals, The257thReplacesTheFirstUnlessItIsDrawnOnce)
{
    const auto mark = [](const char* texture, bool once = false) {
        g_pCLFX->ImpactMark(LoadShader(texture), {0, 0, 9000}, {0, -100, 0}, 50, White, 0, true, once);
    };
    mark("marks/first");
    for (int i = 0; i < 255; ++i)
        mark("marks/other");
    // The pool already holds 256 marks. A mark drawn once is in the list at once, before any
    // frame, and takes no place in the pool, so the first mark survives it.
    mark("marks/once", true);
    EXPECT_EQ(Beams("marks/once").size(), 1u);
    Frame();
    EXPECT_EQ(Beams("marks/first").size(), 1u);
    EXPECT_EQ(Beams().size(), 256u);

    // An ordinary mark does need a place and takes the oldest one, which removes marks/first and
    // leaves the total at 256.
    mark("marks/other");
    Frame();
    EXPECT_EQ(Beams("marks/other").size(), 256u);
    EXPECT_EQ(Beams().size(), 256u);
}

TEST_F(Decals, ABodyInTheWayKeepsTheWallClean)
{
    AddWall(3500);
    // The body surrounds the starting point of the mark. The wall at 3500 is within the 1000 units
    // of reach, so without the body it would be marked.
    engine.geometry.m_Bodies.push_back({.bounds = XBBox::Around({3000, 900, 0}, 200), .entity = Soldier});
    g_pCLFX->ImpactMark(LoadShader("marks/test"), {3000, 900, 0}, {1000, 0, 0}, 50, White, 0);
    Frame();
    EXPECT_TRUE(Beams().empty());
}

TEST_F(Decals, AMarkOnATurnedEntityLiesWhereItWasHit)
{
    Tick([] { Ent()->m_Current.angles = {0, 90, 0}; });
    Frame();
    const CClientFX message{.entity = Soldier, .flags = CClientFX::MarksEntity};
    // The near side is at x = 3000 - 300 = 2700, and the 300 units of direction from 2600 reach
    // it.
    g_pCLFX->ImpactMark(LoadShader("marks/test"), {2600, 900, 0}, {300, 0, 0}, 50, White, 0, true, false, &message);
    Frames(3);

    // Turned, he is 600 deep. The hit is in the middle of his near side: 900 from its top and bottom, 250 from its
    // edges.
    ASSERT_EQ(engine.frame.marks.size(), 1u);
    ASSERT_EQ(engine.frame.marks[0].count, 6u);
    for (const XPolyVert& vertex : VerticesOf(engine.frame.marks[0]))
    {
        EXPECT_NEAR(vertex.xyz.x, 2700, 0.5f);
        // A mark of size 50 is 100 wide, so one unit of s or t is 100 world units. From the centre
        // at 0.5, the corners are 900 / 100 = 9 and 250 / 100 = 2.5 away. The texture coordinates
        // run far outside 0 to 1 because whole triangles of the model are drawn, not a square cut
        // out of them.
        EXPECT_NEAR(std::abs(vertex.s - 0.5f) + std::abs(vertex.t - 0.5f), 9 + 2.5f, 0.01f);
    }
}

TEST_F(Decals, ReachAndAngleChooseTheTriangles)
{
    // A cube of side 500, hit on its -x face near the +z edge, far from the face's diagonal.
    host::CModel cube(engine.assets.Model("crate"));
    // The ray enters through the face at x = -250. Its z of 240 is 10 short of the edge at 250, so
    // the neighbouring face is within a reach of 20.
    const std::optional<XMarkHit> hit = FindNearestHit(cube, {{-1000, -100, 240}, AxisX});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsAt(hit->m_vPoint, {-250, -100, 240}));

    int triangles[12];
    // The neighbouring face is turned by 1.57 radians, more than the limit of 1, and the other
    // half of the hit face is too far away. Raising the limit to 3.14 lets in a triangle round the
    // edge; raising the reach to 300 lets in the other half instead.
    EXPECT_EQ(MarkTriangles(triangles, cube, *hit, 20, 1, false), 1);
    EXPECT_EQ(MarkTriangles(triangles, cube, *hit, 20, 3.14f, false), 2);
    EXPECT_EQ(MarkTriangles(triangles, cube, *hit, 300, 1, false), 2);
    // The last argument turns both limits off and yields all 12 triangles of the cube. The size of
    // the span still holds: with room for 3, the search stops at 3.
    EXPECT_EQ(MarkTriangles(triangles, cube, *hit, 20, 1, true), 12);
    EXPECT_EQ(MarkTriangles(std::span(triangles).first(3), cube, *hit, 20, 1, true), 3);
}

using BloodPools = FrameworkTest;

TEST_F(BloodPools, SettledPoolsKeepTheirPlacesUntilTheLevelEnds)
{
    constexpr size_t Fan = BloodPoolVertexCount;
    // One more than there are places: the frame shows 128 fans, so the last pool is refused or
    // displaces another.
    for (int i = 0; i < 129; ++i)
        g_pCLFX->SpawnBloodPool({0, 10, 0}, AxisY, 800);
    Frame(100);
    EXPECT_EQ(engine.frame.growingPools.size(), 128 * Fan);

    Frames(200, 100);
    EXPECT_TRUE(engine.frame.growingPools.empty());
    // After twenty seconds the pools no longer grow, but they still occupy their places, so a new
    // one cannot start. KillThemAll is what frees them.
    g_pCLFX->SpawnBloodPool({0, 10, 0}, AxisY, 800);
    Frame(100);
    EXPECT_TRUE(engine.frame.growingPools.empty());

    g_pCLFX->KillThemAll();
    g_pCLFX->SpawnBloodPool({0, 10, 0}, AxisY, 800);
    Frame(100);
    EXPECT_EQ(engine.frame.growingPools.size(), Fan);
}

using Ribbons = FrameworkTest;

TEST_F(Ribbons, ASwipeTrailsItsTagsAndRunsOut)
{
    const auto swing = [](const char* tag, float life, int id) {
        return g_pCLFX->SwipeOn(Ent(), "swipe", "tag_fire1", tag, life, id, 0xFF102030);
    };
    XSwipeElement* const swipe = swing("tag_fire2", 0.5f, 128);
    // A tag that the model lacks adds no quads, so the three counted below belong to the first
    // swipe alone.
    swing("no such tag", 0.5f, 1);
    Frames(4);
    // Asking again with the same id returns the running swipe instead of starting a second one.
    EXPECT_EQ(swing("tag_fire2", 9, 128), swipe);

    const auto quads = Beams("swipe");
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].kind, EBeamKind{2});
    EXPECT_TRUE(IsAt(VerticesOf(quads[0])[0].xyz, Muzzle));
    EXPECT_TRUE(IsAt(VerticesOf(quads[0])[1].xyz, LowerMuzzle));
    EXPECT_FLOAT_EQ(VerticesOf(quads[0])[0].s, 0.03f);
    // The quads divide s evenly at 0, 1/3, 2/3 and 1, and only the two ends are held to 0.03 and
    // 0.97. Spreading 0.03 to 0.97 evenly would give 0.343 here, outside the tolerance.
    EXPECT_NEAR(VerticesOf(quads[0])[1].s, 1 / 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(VerticesOf(quads[2])[1].s, 0.97f);

    g_pCLFX->SwipeOff(Ent(), nullptr, 128);
    Frames(27);
    EXPECT_TRUE(Beams("swipe").empty());

    // There is room for 128 swipes, so id 200 is turned down. With a life of 0 they are gone two
    // frames later, and the same request succeeds.
    for (int id = 0; id < 128; ++id)
        EXPECT_TRUE(swing("tag_fire2", 0, id));
    EXPECT_FALSE(swing("tag_fire2", 0, 200));
    Frames(2);
    EXPECT_TRUE(swing("tag_fire2", 0, 200));
}

TEST_F(Ribbons, AFreshBeamIsAStraightBand)
{
    g_pCLFX->SpawnBeam("laser", {0, 1600, 500}, {800, 1600, 500}, 1);
    // Draws the beam without a frame in between, so that it has not aged or moved yet.
    g_pCLFX->UpdatePostRender();
    const auto quads = Beams("laser");
    ASSERT_EQ(quads.size(), 19u);
    const auto last = VerticesOf(quads.back());
    // Nineteen quads reach 475 of the 800 units, which is 25 for each.
    EXPECT_TRUE(IsAt(Midpoint(last[1].xyz, last[2].xyz), {475, 1600, 500}));
    EXPECT_NEAR(std::abs(last[1].xyz.y - last[2].xyz.y), 70, 0.01f);
    EXPECT_FLOAT_EQ(last[1].s, 19 / 21.0f);
    EXPECT_EQ(last[1].color, 0x8C3070B0);

    Frames(11, 100);
    EXPECT_TRUE(Beams("laser").empty());
}

TEST_F(Ribbons, ArcsAreFourCopiesAndOnlyHeldOnesLast)
{
    const XVec3 mid{2000, 3100, 0};
    XElectroElement* const held = g_pCLFX->ElectroOn(3);
    // Made through a middle point, this arc has two quads in each of its four copies.
    held->Make({2000, 100, -1000}, {2000, 100, 1000}, &mid, 0, 1, ArcColor);
    for (int i = 0; i < 64; ++i)
        g_pCLFX->SpawnElectro({2000, 0, 0}, {2000, 900, 0}, 0.1f, nullptr, 0.1f, 0.2f, ArcColor);
    Frame();
    // The held arc uses one of 64 places, so only 63 of the 64 spawned arcs fit. Each has 31 quads
    // in four copies, 124 in all; the held one adds 4 * 2 = 8.
    EXPECT_EQ(Beams("etracer").size(), 63u * 124 + 8);

    Frame(100);
    const auto quads = Beams("etracer");
    ASSERT_EQ(quads.size(), 8u);
    const auto first = VerticesOf(quads[0]);
    // The arc is a quadratic curve that is pulled towards the middle point without touching it: a
    // quarter of 100, half of 3100 and another quarter of 100 make 1600.
    EXPECT_TRUE(IsAt(Midpoint(first[1].xyz, first[2].xyz), {2000, 1600, 0}));
    EXPECT_NEAR(Distance(first[1].xyz, first[2].xyz), 40, 0.01f);
    // Quad 2 is the first of the second copy, and its alpha is half that of the first copy.
    EXPECT_EQ(VerticesOf(quads[2])[0].color >> 24, first[0].color >> 25);
    EXPECT_FLOAT_EQ(VerticesOf(quads[7])[1].s, 2);

    g_pCLFX->ElectroOff(held);
    // Letting go of the same arc twice must do no harm.
    g_pCLFX->ElectroOff(held);
    // The requested 1000 is cut to the longest arc, 31 quads in each copy. Nothing has called Make
    // on it, so its points must all be at the origin, not where an earlier arc in that place had
    // them.
    g_pCLFX->ElectroOn(1000);
    Frame();
    ASSERT_EQ(Beams("etracer").size(), 124u);
    EXPECT_TRUE(IsAt(VerticesOf(Beams("etracer")[60])[1].xyz, g_vNull, 0));
}

TEST_F(Ribbons, AGlowsBorderLiesOutsideItFromEitherSide)
{
    // The sign of the side vector turns the area to face the other way, which must not turn its
    // border inwards.
    for (const float side : {100.0f, -100.0f})
    {
        Frame();
        g_pCLFX->DrawGlowArea({2000, 1600, 0}, {0, 0, side}, {0, 100, 0}, 50, 0x808080, false);
        ASSERT_EQ(Beams("sfx/glow").size(), 1u);
        // Three by three cells of two triangles each make 18 triangles, or 54 vertices.
        ASSERT_EQ(Beams("sfx/glow")[0].count, 54u);
        for (const XPolyVert& vertex : VerticesOf(Beams("sfx/glow")[0]))
        {
            const float reach = std::max(std::abs(vertex.xyz.z), std::abs(vertex.xyz.y - 1600));
            EXPECT_GT(reach, 99);
            // The inner corners, at 100, carry the colour; the outer ones fade to black.
            EXPECT_EQ(vertex.color, reach > 101 ? 0xFF000000 : 0xFF808080);
        }
        g_pCLFX->DrawGlowArea({2000, 1600, 0}, {0, 0, side}, {0, 100, 0}, 50, 0x808080, true);
        // With the last argument set, the area is drawn from one side only: the call adds a second
        // list just for the negative side.
        EXPECT_EQ(Beams("sfx/glow").size(), side > 0 ? 1u : 2u);
    }
}

using Flames = FrameworkTest;

TEST_F(Flames, AStreamFillsTheGapToItsMuzzleAndOutlivesItsOwner)
{
    const XFlamethrower* const stream = g_pCLFX->FlameRequest(Ent());
    Frame(12);
    ASSERT_EQ(Billboards("fthrower").size(), 1u);
    EXPECT_TRUE(IsAt(Billboards("fthrower")[0].position, Muzzle));
    EXPECT_EQ(engine.frame.lights.size(), 1u);

    // The chunk has flown 120 units.
    EXPECT_EQ(g_pCLFX->FlameRequest(Ent()), stream);
    // A chunk flies 10 units per millisecond, so frames 12 ms apart would leave gaps of 120. The
    // second request therefore adds two chunks, one at the muzzle and one between it and the
    // first.
    Frame(12);
    EXPECT_EQ(stream->ChunkCount(), 3);
    EXPECT_EQ(Beams("firestream").size(), 1u);

    Entities().KillEnt(Soldier);
    // With the owner gone no chunks are added, but the three in flight burn on until their own
    // time is up.
    Frame();
    EXPECT_EQ(Billboards("fthrower").size(), 3u);
    Frames(23, 100);
    EXPECT_TRUE(Billboards("fthrower").empty());
}

TEST_F(Flames, ChunksStopAtWallsAndGoWithTheLevel)
{
    // The two blocks form a corridor along the line of fire, with walls at z = 500 and z = -500.
    // Chunks are stopped 10 units before them.
    engine.geometry.m_Blocks.push_back({{{0, 0, 500}, {9000, 9000, 900}}});
    engine.geometry.m_Blocks.push_back({{{0, 0, -900}, {9000, 9000, -500}}});
    for (int i = 0; i < 10; ++i)
    {
        g_pCLFX->FlameRequest(Ent());
        Frame();
    }
    ASSERT_GT(Billboards("fthrower").size(), 10u);
    for (const host::TBillboard& chunk : Billboards("fthrower"))
        EXPECT_LE(std::abs(chunk.position.z), 490);

    g_pCLFX->KillThemAll();
    EXPECT_EQ(g_pCLFX->FlameRequest(Ent())->ChunkCount(), 0);
}

using OnEntities = FrameworkTest;

TEST_F(OnEntities, AnAttachedModelRidesPlaysOutAndGoes)
{
    const auto attach = [](const char* tag, int key) { g_pCLFX->AttachModel(Ent(), "sfx/steam", tag, 3, 1, key); };
    attach("tag_fire1", 1);
    attach("no such tag", 2);
    Frames(5, 100);
    // Key 2 is in use already, so there are still two models, and this one stays at the soldier's
    // origin, where the unknown tag had put it.
    attach("tag_fire1", 2);
    const auto models = engine.render.FindInstances("steam");
    ASSERT_EQ(models.size(), 2u);
    EXPECT_TRUE(IsAt(models[0]->GetOrigin(), Muzzle));
    EXPECT_TRUE(IsAt(models[1]->GetOrigin(), SoldierPlace));

    g_pCLFX->DetachModels(Ent(), 2);
    Frames(9, 100);
    ASSERT_EQ(engine.render.FindInstances("steam").size(), 1u);
    // At 1.4 seconds the model still emits, and at 1.8 it has stopped. It then stays until its
    // last particles have played out, and is gone by 3.6 seconds.
    EXPECT_TRUE(models[0]->IsEmitting());
    Frames(4, 100);
    EXPECT_FALSE(models[0]->IsEmitting());
    Frames(18, 100);
    EXPECT_TRUE(engine.render.GetInstances().empty());

    attach("tag_fire1", 1);
    Entities().KillEnt(Soldier);
    // No frame runs in between: killing the entity takes its models with it at once.
    EXPECT_TRUE(engine.render.GetInstances().empty());
}

TEST_F(OnEntities, CasesAreThrownByShootersThatExist)
{
    g_pCLFX->QueueBrass({Soldier, {}, EClientFX{0x51}});
    g_pCLFX->QueueBrass({Soldier, {}, EClientFX{1}});
    // No entity 77 exists, so this case is dropped. The unknown type before it still throws the
    // default brass_mgun, which makes two instances.
    g_pCLFX->QueueBrass({77, {}, EClientFX{0x50}});
    g_pCLFX->Update(false);
    EXPECT_TRUE(Printed("Unknown brass type, using default"));
    EXPECT_EQ(engine.render.FindInstances("brass_mgun").size(), 1u);
    EXPECT_EQ(engine.render.GetInstances().size(), 2u);

    const auto shells = engine.render.FindInstances("brass_shotgun");
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_TRUE(IsAt(shells[0]->GetOrigin(), {3000, 1350, 0}));
}

TEST_F(OnEntities, TheMuzzleIsOnTheBodyTheWeaponOrTheViewWeapon)
{
    const auto show = [this](int sceneId, const XVec3& origin) {
        XReferenceModel model;
        model.m_hModel = engine.render.Precache("weapons/rifle");
        model.m_nSceneId = sceneId;
        model.m_vOrigin = origin;
        model.m_vScale = {1, 1, 1};
        engine.render.AddAttachedInstance(model);
    };
    XMat4 out;
    XMat4 copy;
    const auto find = [&](int entity, const char* tag = "tag_fire1") {
        return XCLFXManager::GetFireMatrix(Ent(entity), out, &copy, tag);
    };
    EXPECT_FALSE(find(NoEntity));
    // The player has no view weapon on the scene yet, so there is no muzzle to find.
    EXPECT_FALSE(find(PlayerEntity));
    EXPECT_FALSE(find(Soldier, "no such tag"));
    ASSERT_TRUE(find(Soldier));
    EXPECT_TRUE(IsAt(copy.GetTranslate(), Muzzle));

    // A rifle's muzzle is 600 ahead of its origin and 20 above.
    show(Soldier + 0xFFF, {0, 0, 7000});
    engine.game.weapons.m_Weapons[EWeaponId::B41].model = 1;
    // The low part of the flags holds the weapon's number plus one. Once a weapon is set and its
    // model is on the scene, its tag is preferred to the one on the body.
    Ent()->m_Current.flags = EEntityFlag{static_cast<uint32_t>(EWeaponId::B41) + 1};
    ASSERT_TRUE(find(Soldier));
    EXPECT_TRUE(IsAt(out.GetTranslate(), {600, 20, 7000}));
    cl_edittags->SetInt(3);
    g_mShooteditor = XMat4::Translate(1, 2, 3);
    ASSERT_TRUE(find(Soldier));
    // The edited matrix stands in for the tag's own: the weapon's origin (0, 0, 7000) plus (1, 2,
    // 3).
    EXPECT_TRUE(IsAt(out.GetTranslate(), {1, 2, 7003}));

    // The view weapon's offset from the line of sight doubles; what is drawn on it is then squeezed towards the eye.
    show(0x1FFE, {-600, -120, 1000}); // In the view's frame, where z points ahead.
    ASSERT_TRUE(find(PlayerEntity));
    // The muzzle is at (-600, -120, 1000) plus (600, 20, 0), which is 1000 ahead of the eye and
    // 100 below it. Doubled, that is 200 below 1600. The matrix set for cl_edittags plays no part
    // here.
    EXPECT_TRUE(IsAt(copy.GetTranslate(), {1000, 1400, 0}));
    EXPECT_TRUE(IsAt(out.GetTranslate(), {165.1f, 1575, 0}));
    cl_hudfov->SetFloat(0);
    ASSERT_TRUE(find(PlayerEntity));
    // With cl_hudfov at 0 the offset is not doubled, and the muzzle is 100 below the eye.
    EXPECT_TRUE(IsAt(copy.GetTranslate(), {1000, 1500, 0}));
}

using KindServices = FrameworkTest;

TEST_F(KindServices, ATrailIsEmittedInSlicesOfTheFrame)
{
    host::CModel smoke(engine.assets.Model("sfx/smoke"));
    g_pCLFX->ParticleTrail(&smoke, g_vNull, {100, 0, 0}, 3);
    g_pCLFX->ParticleTrail(&smoke, g_vNull, {100, 0, 0}, 0);
    EXPECT_FALSE(smoke.IsPlaced());

    g_pCLFX->ParticleTrail(&smoke, g_vNull, {100, 0, 0}, 10);
    // The model is left at the start of the last slice, one step of 10 before the end of the
    // trail.
    EXPECT_TRUE(IsAt(smoke.GetOrigin(), {90, 0, 0}));
    EXPECT_NEAR(smoke.GetCommand(EInstanceCommand::Emit)->at(0), 0.02f / 11, 1e-6f);
}

TEST_F(KindServices, AQuakeFallsOffWithTheDistance)
{
    TViewShake& shake = g_pCEM->m_View.m_Shake;
    // A radius of 0 shakes nothing, even at the eye itself, and neither does a quake one unit
    // beyond its radius.
    EarthQuake({0, 1600, 0}, 100, 0);
    EarthQuake({1001, 1600, 0}, 100, 1000);
    EXPECT_TRUE(IsAt(shake.m_vEye, g_vNull, 0));

    SeedRandom(7);
    const XVec3 jolt{FloatRand_bx2(), FloatRand_bx2(), FloatRand_bx2()};
    // Seeding again makes the quake draw the same three numbers as jolt. The braces of jolt matter
    // too, as they fix the order of its draws.
    SeedRandom(7);
    EarthQuake({750, 1600, 0}, 800, 1000);
    EXPECT_TRUE(IsAt(shake.m_vEye, jolt * 100, 0.01f));

    cl_fx_earthquake->SetInt(0);
    EarthQuake({750, 1600, 0}, 800, 1000);
    EXPECT_TRUE(IsAt(shake.m_vEye, g_vNull, 0));
    // The generator was not seeded again, so this is still the jolt of the earlier quake:
    // switching the effect off clears the eye's shake and leaves the camera's.
    EXPECT_TRUE(IsAt(shake.m_vCamera, jolt * 100, 0.01f));
}

TEST(EffectColors, ChannelsTruncateAndSpillOver)
{
    EXPECT_EQ(XVec3ToColor({1, 0.5f, 0}), 0xFFFF7F00u);
    // Channels are not clamped, so the blue value of 0x101 carries a one into green.
    EXPECT_EQ(XVec3ToColor({0, 0, 1.01f}), 0xFF000101u); // 257.55 is 0x101
    EXPECT_EQ(Faded(0xFF804020, 0.5f), 0x7F402010u);
}

TEST_F(KindServices, DirectedGibsAreTwoAndOthersSeven)
{
    g_pCLFX->SpawnGibs(4, nullptr);
    EXPECT_EQ(CountOf(EEffect::GibPiece), 2);
    // These seven come on top of the two that are still alive.
    g_pCLFX->SpawnGibs(0, nullptr);
    EXPECT_EQ(CountOf(EEffect::GibPiece), 9);
}

} // namespace
