/*
 * Drives the renderer, the 2D drawing and the sound through the interfaces that the module gets in
 * `gm`, and checks the results against small scenes with numbers that can be worked out by hand.
 * The scenes are set directly in `engine`, as blocks, rooms or model tags, and then asked about
 * through `gm`. Time passes only by `Step`, in milliseconds, so what ends by itself is tested by
 * stepping short of its end and then beyond it.
 */
#include "tests/support/EngineTest.h"

namespace
{

class HostSceneTest : public EngineTest
{
protected:
    // The clearance is set before the trace, larger than any distance to an edge in these tests,
    // so a smaller value must come from the trace.
    TXTraceResult Trace(const XVec3& start, const XVec3& end, ETraceMask mask, const XBBox& box = g_bbNull)
    {
        TXTraceResult result{.m_fClearance = 1000};
        gm->pRender->Trace(&result, start, end, box, mask);
        return result;
    }
};

} // namespace

TEST_F(HostSceneTest, TracesMeetFacesByMask)
{
    // The floor's top is at 0 and the water lies on it up to 50. A trace for floors passes the
    // water: from 100 to -300 it stops after 100 of 400, a fraction of 0.25.
    engine.geometry.m_Blocks = {{{{-400, -100, -400}, {400, 0, 400}}, 2},
                                {{{-400, 0, -400}, {400, 50, 400}}, 13, host::EContent::Water}};

    const TXTraceResult floor = Trace({100, 100, 0}, {100, -300, 0}, ETraceMask::FlatFloor);
    EXPECT_EQ(floor.m_fFraction, 0.25f);
    EXPECT_EQ(floor.m_vNormal, AxisY);
    EXPECT_EQ(floor.GetSurface(), 2);
    // From x = 100 to the block's edge at 400, the nearest of its edges.
    EXPECT_EQ(floor.m_fClearance, 300);
    // The end of a hit can be the start of the next trace: touching the floor is not being inside
    // it, and sliding along it meets nothing.
    EXPECT_FALSE(Trace(floor.m_vEnd, {200, 0, 0}, ETraceMask::Solid).m_bStartSolid);
    EXPECT_EQ(Trace(floor.m_vEnd, {200, 0, 0}, ETraceMask::Solid).m_fFraction, 1);

    // The end is the middle of the box, which stops 30 above the floor as its lower side touches.
    EXPECT_EQ(Trace({0, 100, 0}, {0, -100, 0}, ETraceMask::Solid, XBBox::Around(g_vNull, 30)).m_vEnd.y, 30);
    EXPECT_EQ(Trace({0, 100, 0}, {0, -100, 0}, ETraceMask::Water).m_vEnd.y, 50);
    // This one starts inside the water and meets its surface from below.
    EXPECT_TRUE(Trace({0, 10, 0}, {0, 900, 0}, ETraceMask::Transparent).IsValidHit());
    EXPECT_TRUE(Trace({0, -10, 0}, {0, -20, 0}, ETraceMask::Solid).m_bAllSolid);
}

TEST_F(HostSceneTest, APortalTraceNamesTheRoomEntered)
{
    // The rooms share the side at x = 100, so the way from 0 to 200 crosses it at one half. The
    // room entered is the second, and its number is 2: rooms count from 1.
    engine.geometry.m_Rooms = {{"a", XBBox::Around(g_vNull, 100)}, {"b", XBBox::Around({200, 0, 0}, 100)}};
    EXPECT_EQ(Trace(g_vNull, {50, 0, 0}, ETraceMask::Portals).m_fFraction, 1);
    const TXTraceResult crossing = Trace(g_vNull, {200, 0, 0}, ETraceMask::Portals);
    EXPECT_EQ(crossing.m_fFraction, 0.5f);
    EXPECT_EQ(crossing.m_nRoom, 2);
}

TEST_F(HostSceneTest, TheViewerIsLeftHandedWithDepthFromZeroToOne)
{
    XViewer viewer;
    viewer.m_vOrigin = {10, 20, 30};
    viewer.m_vTarget = {10, 20, -70}; // a quarter turn to the right, so that -X is now on the right
    viewer.m_fNear = 100;
    viewer.m_fFar = 1000;
    gm->pRender->SetViewer(&viewer);

    const XMat4& toScreen = gm->pDraw2D->GetViewProjection();
    // The viewer looks along -Z, so z = -70 is the near plane, 100 ahead. The point is 100 to the
    // right and 75 up, which is the upper right corner of the screen at depth 0. The one below is
    // 1000 ahead, in the middle at depth 1.
    EXPECT_LT(Distance(toScreen.MultiplyVectorAndProject({-90, 95, -70}), {1, 1, 0}), 0.001f);
    EXPECT_LT(Distance(toScreen.MultiplyVectorAndProject({10, 20, -970}), {0, 0, 1}), 0.001f);
    EXPECT_LT(Distance(viewer.m_mView.Column(2).XYZ(), -AxisZ), 0.001f);
}

TEST_F(HostSceneTest, OneShotsFinishUnaskedAndLoopsWhenTold)
{
    const int boomHandle = gm->pRender->CreateNamedInstance("mifs/sfx/boom.mif");
    IXModelInstance* boom = gm->pRender->GetInstance(boomHandle);
    IXModelInstance* fire = gm->pRender->GetInstance(gm->pRender->CreateNamedInstance("mifs/sfx/flaming.mif"));
    fire->SetTransform(g_vNull);
    Step(500);
    EXPECT_TRUE(boom->IsPlaying());
    Step(5000);
    // An effect that has ended keeps its instance until `FreeInstance`, so the pointer can still
    // be asked.
    EXPECT_FALSE(boom->IsPlaying());
    gm->pRender->RenderScene();
    EXPECT_FALSE(engine.frame.puffs.empty());

    fire->PlayOut();
    // Paused time doesn't count: the same 5000 milliseconds that end the fire after the second
    // `pause` leave it playing here.
    Command("pause");
    Step(5000);
    EXPECT_TRUE(fire->IsPlaying());
    Command("pause");
    Step(5000);
    EXPECT_FALSE(fire->IsPlaying());

    gm->pRender->FreeInstance(boomHandle);
    EXPECT_EQ(gm->pRender->GetInstance(boomHandle), nullptr);
}

TEST_F(HostSceneTest, AnAttachedModelFollowsItsHostForOneFrame)
{
    IArdexRender& render = *gm->pRender;
    engine.assets.Model("man").tags = {{"hand", {100, 0, 0}}};
    engine.assets.Model("gun").tags = {{"grip", {-10, 0, 0}}};
    render.AddAttachedInstance({.m_hModel = engine.render.Precache("man"), .m_nSceneId = 5, .m_Angles = {0, 90, 0}});
    IXModel* gun = render.GetViewModel(render.AddAttachedInstance({.m_hModel = engine.render.Precache("gun")}));
    gun->Attach(render.GetModel(5), "grip", "hand");

    XMat4 placement;
    gun->GetTagTransform(OriginTag, &placement);
    // The turn by 90 degrees takes +X to -Z, so the hand is at z = -100. The grip lies 10 behind
    // the gun's origin, which puts the origin another 10 further, at -110.
    EXPECT_LT(Distance(placement.GetTranslate(), {0, 0, -110}), 0.01f);
    Step();
    EXPECT_EQ(render.GetModel(5), nullptr);
}

TEST_F(HostSceneTest, AModelsTrianglesFaceOutwardAndStopRays)
{
    IXModel& box = *gm->pRender->GetInstance(engine.render.Precache("crate"));
    std::vector<float> hits;
    for (const int* corner = box.GetIndices(); corner != box.GetIndices() + box.GetIndexCount(); corner += 3)
    {
        const XVec3 p[] = {box.GetVertex(corner[0]), box.GetVertex(corner[1]), box.GetVertex(corner[2])};
        // The box surrounds its origin, so a normal that faces outward points the same way as a
        // corner.
        EXPECT_GT(Dot(Cross(p[1] - p[0], p[2] - p[0]), p[0]), 0);
        if (float t, u, v; gm->pRender->IntersectRayTriangle({-500, 10, 70}, {250, 0, 0}, p[0], p[1], p[2], &t, &u, &v))
            hits.push_back(t);
    }
    // `t` counts in lengths of the direction, 250: from x = -500 the ray enters at -250 and leaves
    // at 250. The far side is hit from within, so both faces of a triangle stop rays. The hits
    // come in the order of the indices, not sorted.
    EXPECT_EQ(hits, (std::vector<float>{1, 3}));
}

TEST_F(HostSceneTest, TexturesAreCounted)
{
    IArdexDraw2D& draw = *gm->pDraw2D;
    const int fade = draw.LoadTexture("textures/sfx/fade");
    // Case and slashes don't matter: the same texture is found and counted a second time, so it
    // takes two calls of `FreeTexture` to let it go.
    EXPECT_EQ(draw.LoadTexture("Textures\\sfx\\fade"), fade);
    EXPECT_EQ(engine.draw2D.GetTexture(fade)->asset->blend, host::EBlend::Multiply);
    draw.FreeTexture(fade);
    EXPECT_STREQ(draw.GetTextureName(fade), "textures/sfx/fade");
    draw.FreeTexture(fade);
    EXPECT_EQ(draw.GetTextureName(fade), nullptr);
    EXPECT_EQ(draw.LoadTexture(""), NoHandle);
}

TEST_F(HostSceneTest, SoundsEndAfterTheirLengthAndLoopsDoNot)
{
    IArdexSound& sound = *gm->pSound;
    const int id = gm->pResources->PrecacheSound("waves/shot");
    const int once = sound.PlaySound3D(id, &g_vNull, ESoundFlags::World);
    const int loop = sound.CreateChannel(id, ESoundFlags::World);
    sound.SetChannelPlaying(loop, true);
    sound.PlayMusic("menu.ogg", true);
    // The music is still playing 1100 milliseconds after this call, as checked below.
    sound.StopMusic(false);

    // The sound ends between 900 and 1100 milliseconds, while the channel made from the same sound
    // goes on.
    Step(900);
    EXPECT_TRUE(sound.IsChannelPlaying(once));
    Step(200);
    EXPECT_FALSE(sound.IsChannelPlaying(once));
    EXPECT_TRUE(sound.IsChannelPlaying(loop));
    EXPECT_TRUE(sound.IsMusicPlaying());
    EXPECT_EQ(g_Timer->m_dwTime, 1100u);
}
