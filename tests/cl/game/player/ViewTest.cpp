/*
 * Puts the client into chosen server states and checks what a frame then shows: camera, listener,
 * models, sprites, lines and the HUD. A test changes the player, an entity or a console variable,
 * advances with Tick, Frame, Play or Walk, and reads the recorded frame. Frames last 20 ms, and
 * the expected values of fades and movements are worked out from that. The lookup helpers report
 * something not drawn as null or -1, so its absence can be checked like any other value.
 */
#include "cl/hud/slots/HUDCrosshair.h"
#include "shared/game/WeaponId.h"
#include "shared/system/Numeric.h"
#include "tests/cl/game/PlayingTest.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
class ViewTest : public PlayingTest
{
protected:
    /// Plays with the server acknowledging each command.
    void Walk(uint32_t milliseconds)
    {
        // Time is rounded up to whole frames. The number acknowledged is that of the newest
        // command made before the frame.
        for (uint32_t time = 0; time < milliseconds; time += FrameMs)
        {
            player.ackedInput = static_cast<int32_t>(client->GetInput().number);
            Play(FrameMs);
        }
    }

    void Arm(EWeaponId weapon)
    {
        player.weapon.id = weapon;
        // The server asks for the weapon in every test, so a missing model is the client's own
        // decision.
        player.weapon.visible = true;
        player.weapon.model = engine.render.Precache("models/weapons/colt");
    }

    const XReferenceModel* Submitted(int sceneId) const
    {
        const auto& models = engine.frame.referenceModels;
        // Takes the first model with this id. The pointer leads into the recorded frame, so use it
        // before playing on.
        const auto model = std::ranges::find(models, sceneId, &XReferenceModel::m_nSceneId);
        return model != models.end() ? &*model : nullptr;
    }

    /// The grey of the screen's fade; -1 when none is drawn.
    int Brightness() const
    {
        const auto fades = Sprites("sfx/fade");
        // Takes the fade drawn last. Its lowest colour byte stands for the grey: 0 is black, 255
        // leaves the picture at full brightness.
        return fades.empty() ? -1 : static_cast<int>(fades.back().color & 0xFF);
    }

    void StartFade(TFlags<EFadeFlag> flags, uint32_t duration, uint32_t hold = 0)
    {
        // The duration fills the low 16 bits and the hold the high 16, both in milliseconds. A
        // duration above 65,535 would spill into the hold.
        Send({.type = EClientFX::Fade, .param = static_cast<int32_t>(flags.ToBits()), .extra = duration | hold << 16});
    }
};

TEST_F(ViewTest, TheEyeLiesBetweenTwoStatesUnlessThePlayerJumpedThere)
{
    player.move.origin = {1000, 0, 0};
    player.fov = 50;
    Tick();
    // A quarter of the way from the old state to the new: x is 0.25 * 1000 = 250, and the lens 90
    // - 0.25 * 40 = 80.
    Frame(FrameMs, 0.25f);
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {250, 1600, 0}));
    EXPECT_TRUE(IsNear(Camera().m_vTarget, {1250, 1600, 0}));
    EXPECT_TRUE(IsNear(engine.sound.m_Mixer.listener, {250, 1600, 0}));
    EXPECT_FLOAT_EQ(Camera().m_fFov, 80);
    EXPECT_FLOAT_EQ(Camera().m_fHudFov, 40);
    EXPECT_FLOAT_EQ(Camera().m_fAspect, 4.0f / 3);
    EXPECT_EQ(Camera().m_nRoom, 1);

    player.move.origin = {9000, 0, 0};
    // With this flag the same quarter step shows the new origin in full, not a point on the way to
    // it.
    player.move.flags.Set(EMoveFlag::NoLerp);
    // Room 5000 is not accepted, so the camera keeps the 7 of the first pass.
    for (const int room : {7, 5000})
    {
        player.forcedRoom = room;
        Tick();
        Frame(FrameMs, 0.25f);
        EXPECT_TRUE(IsNear(Camera().m_vOrigin, {9000, 1600, 0}));
        EXPECT_EQ(Camera().m_nRoom, 7);
    }
}

TEST_F(ViewTest, TheViewTypeSaysWhoSteersAndWhetherThereIsAHUD)
{
    const struct
    {
        EViewType type;
        XVec3 forward;
        bool hud;
    } cases[] = {
        {EViewType::Spectator, {0, 0, -1}, false}, {EViewType::Fixed, {0, 0, -1}, false},
        {EViewType::Turret, {1, 0, 0}, true},      {EViewType::Frozen, {1, 0, 0}, false},
        {EViewType::Scripted, {0, 0, -1}, true},   {EViewType::Crew, {0, 0, 1}, true},
        {EViewType{-5}, {0, 0, 1}, false},
    };

    // The client's own input has not turned and looks along +X. A view along Z must therefore come
    // from the server, through the host entity on that axis or the yaw of 90.
    SpawnEntity(5, {0, 0, 3000});
    player.hostEntity = 5;
    player.viewAngles.yaw = 90;
    for (const auto& [type, forward, hud] : cases)
    {
        SCOPED_TRACE(ToUnderlying(type));
        player.move.viewType = type;
        Play(2 * FrameMs);
        EXPECT_TRUE(IsNear(engine.sound.m_Mixer.listenerDirection, forward));
        EXPECT_EQ(HUD().IsRenderEnabled(), hud);
    }

    player.move.viewType = EViewType::Crew;
    // No entity 77 was spawned, so Crew has no host to work with and has to report it.
    player.hostEntity = 77;
    Play(FrameMs);
    EXPECT_TRUE(Printed("ERROR: Invalid dwHostEntity 77 for CREW mode"));
}

TEST_F(ViewTest, TheServersCameraMovesSmoothlyAndSeesThePlayersBody)
{
    EXPECT_FALSE(Submitted(PlayerEntity));
    // The camera was not active before, so there is nothing to blend from: it stands at -4000 at
    // once, even half-way between two states.
    player.camera = {.origin = {-4000, 0, 0}, .fov = 60, .active = true};
    Tick();
    Frame(FrameMs, 0.5f);
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {-4000, 0, 0}));

    // Now both states have a camera, and half-way gives x = -3000 and a lens of 50. The body is
    // drawn because the view is no longer from the player's eyes.
    player.camera.origin.x = -2000;
    player.camera.fov = 40;
    Tick();
    Frame(FrameMs, 0.5f);
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {-3000, 0, 0}));
    EXPECT_TRUE(IsNear(Camera().m_vTarget, {2000, 0, 0}));
    EXPECT_FLOAT_EQ(Camera().m_fFov, 50);
    EXPECT_TRUE(Submitted(PlayerEntity));
}

TEST_F(ViewTest, AShakeStopsShortOfAWallAndABrokenOneIsDropped)
{
    engine.geometry.m_Blocks.push_back({.bounds = {{750, -9000, -9000}, {900, 9000, 9000}}});
    // Unchecked, the shake would carry the eye to x = 1000, beyond the block. It stops 250 short
    // of the face at 750.
    g_pCEM->m_View.m_Shake.m_vEye = {1000, 0, 0};
    Frame();
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {500, 1600, 0}, 2));

    engine.geometry.m_Blocks.clear();
    // A NaN would spread into every position computed from it. The shake is dropped and the camera
    // stays at the plain eye position.
    g_pCEM->m_View.m_Shake.m_vEye.x = std::numeric_limits<float>::quiet_NaN();
    Frame();
    EXPECT_TRUE(Printed("Viewer position is not valid!"));
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {0, 1600, 0}));
    EXPECT_TRUE(IsNear(Camera().m_vTarget, {1000, 1600, 0}));
}

TEST_F(ViewTest, TheCrosshairAndTheWeaponGiveWayToSights)
{
    // The pairs sit around the limits. The K98 loses its crosshair between 51 and 50 degrees, the
    // sniper version between 26 and 20, where its model goes too. A lens wider than 90 hides the
    // model but keeps the crosshair.
    const struct
    {
        EWeaponId weapon;
        float fov;
        bool crosshair, model;
    } cases[] = {
        {EWeaponId::Colt, 90, true, true},      {EWeaponId::Colt, 91, true, false},
        {EWeaponId::Colt, 25, false, true},     {EWeaponId::Melee, 90, false, true},
        {EWeaponId::K98, 51, true, true},       {EWeaponId::K98, 50, false, true},
        {EWeaponId::K98Sniper, 26, true, true}, {EWeaponId::K98Sniper, 20, false, false},
    };
    for (const auto& [weapon, fov, crosshair, model] : cases)
    {
        SCOPED_TRACE(Va("%s at %g", NameFromWeaponId(weapon), fov));
        Arm(weapon);
        player.fov = fov;
        Play(FrameMs);
        EXPECT_EQ(IsShown("crosshair"), crosshair);
        EXPECT_EQ(Submitted(ViewWeaponSceneId) != nullptr, model);
    }
}

TEST_F(ViewTest, TheViewLeansIntoTheStepsAndTheWeaponLagsBehind)
{
    Arm(EWeaponId::Colt);
    Command("forward_on; right_on");
    Walk(1000);
    // After a second of holding both keys, the step to the right has rolled the view by 1.5
    // degrees and the step forward has tipped it down by as much: sin(1.5°) = 0.02618.
    EXPECT_FLOAT_EQ(Camera().m_fRoll, 1.5f);
    EXPECT_NEAR(engine.sound.m_Mixer.listenerDirection.y, -0.02618f, 1e-4f); // 1.5 degrees
    EXPECT_FLOAT_EQ(Camera().m_vOrigin.y, 1600) << "no bob at a standstill";
    ASSERT_TRUE(Submitted(ViewWeaponSceneId));
    EXPECT_FLOAT_EQ(Submitted(ViewWeaponSceneId)->m_vOrigin.z, -35);

    // The narrower lens cuts the weapon's offset to a twentieth: 35 / 20 = 1.75.
    player.fov = 59;
    player.move.velocity = {3000, 0, 0};
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame)
    {
        Walk(FrameMs);
        // The bob is sampled once a frame, so its peak of 30 can fall between two samples; hence
        // the tolerance below.
        highest = std::max(highest, Camera().m_vOrigin.y);
    }
    EXPECT_NEAR(highest, 1630, 0.2f);
    EXPECT_FLOAT_EQ(Submitted(ViewWeaponSceneId)->m_vOrigin.z, -1.75f);

    // Without its flags the player no longer counts as standing on the ground, and the roll is
    // gone within eight frames although the keys are still held.
    player.move.flags = {};
    Walk(160);
    EXPECT_EQ(Camera().m_fRoll, 0) << "upright in the air";
}

TEST_F(ViewTest, WhatIsFarAndSmallIsLeftOutExceptInACutScene)
{
    // At 90 degrees on a 4:3 screen the limit for a diagonal of 1,000 lies between 75,000 and 100,000.
    for (const auto& [number, x] : {std::pair{1, 70000.0f}, {2, 110000.0f}, {3, -2000.0f}})
        SpawnEntity(number, {x, 0, 0}).m_Current.box = {{0, 0, 0}, {0, 800, 600}};
    Play(2 * FrameMs);
    // The box of 800 by 600 has the diagonal of 1,000. Entity 1 is inside the limit, 2 is beyond
    // it, and 3 is behind the camera, which looks along +X.
    EXPECT_TRUE(Submitted(1));
    EXPECT_FALSE(Submitted(2));
    EXPECT_FALSE(Submitted(3));

    // A cut scene submits even the entity behind the camera.
    player.move.viewType = EViewType::CutScene;
    engine.variables.SetString("cl_nextlevel", "arena");
    Play(FrameMs);
    EXPECT_TRUE(Submitted(2) && Submitted(3));
    EXPECT_EQ(engine.variables.GetInt("sv_wish_to_break_cutscene"), 0);

    // Space asks to break off the scene. The name of the next level moves to g_loadmap, which
    // leaves cl_nextlevel empty.
    Tap(EKey::Space);
    EXPECT_EQ(engine.variables.GetInt("sv_wish_to_break_cutscene"), 1);
    EXPECT_EQ(engine.variables.GetInt("sv_levelresult"), 2);
    EXPECT_STREQ(engine.variables.GetString("g_loadmap"), "arena");
    EXPECT_STREQ(engine.variables.GetString("cl_nextlevel"), "");
}

TEST_F(ViewTest, RoomsAreSeenFromTheListenersRoomButNotFromRoomZeroNorInACutScene)
{
    // The yard and the hall touch; the cellar lies apart.
    engine.geometry.m_Rooms = {{.name = "yard", .bounds = {{0, 0, 0}, {1000, 1000, 1000}}},
                               {.name = "hall", .bounds = {{1000, 0, 0}, {2000, 1000, 1000}}},
                               {.name = "cellar", .bounds = {{5000, 0, 0}, {6000, 1000, 1000}}}};
    // Rooms count from 1 in the order above: yard 1, hall 2, cellar 3. Room 0 is none of them.
    const auto enter = [&](int room) {
        Tick([&] { Entities().Ent(PlayerEntity)->m_Current.room = room; });
        Frames(2);
    };

    enter(1);
    EXPECT_TRUE(g_pCEM->IsRoomVisible(1));
    EXPECT_TRUE(g_pCEM->IsRoomVisible(2));
    EXPECT_FALSE(g_pCEM->IsRoomVisible(3));

    // Asked of room 0, the engine would list room 0 itself.
    enter(0);
    EXPECT_FALSE(g_pCEM->IsRoomVisible(0));

    // The yard is checked as visible first, so that its loss below can come from nothing but the
    // cut scene, which hides even the listener's own room 2.
    enter(2);
    EXPECT_TRUE(g_pCEM->IsRoomVisible(1));
    player.move.viewType = EViewType::CutScene;
    Play(FrameMs);
    EXPECT_FALSE(g_pCEM->IsRoomVisible(1));
    EXPECT_FALSE(g_pCEM->IsRoomVisible(2));
}

TEST_F(ViewTest, AnEntitysAxesShowForwardRightAndUp)
{
    const XVec3 origin{5000, 0, 7000};
    SpawnEntity(5, origin);
    Command("cl_debug_entity_orgs 1");
    Frame();

    std::vector<std::pair<XVec3, uint32_t>> axes;
    for (const host::TLine& line : engine.frame.lines)
    {
        // Keeps the lines that start exactly at the entity. They stay in drawing order, and the
        // checks by index rely on forward, right, up.
        if (line.start == origin)
            axes.emplace_back(line.end - origin, line.color);
    }
    ASSERT_EQ(axes.size(), 3u);
    EXPECT_TRUE(IsNear(axes[0].first, {1000, 0, 0}));
    EXPECT_EQ(axes[0].second, 0xFFFF0000);
    EXPECT_TRUE(IsNear(axes[1].first, {0, 0, -1000})) << "right is away from +Z, the left";
    EXPECT_EQ(axes[1].second, 0xFF00FF00);
    EXPECT_TRUE(IsNear(axes[2].first, {0, 1000, 0}));
    EXPECT_EQ(axes[2].second, 0xFF0000FF);
}

TEST_F(ViewTest, AUsableEntityHasAFrameThatPalesWithDistanceAndLingers)
{
    // Straight ahead at eye height, so the frame is centred on x. Two horizontal and two vertical
    // sprites make its four sides.
    CClientEntity& lever = SpawnEntity(5, {12500, 1600, 0});
    lever.m_Current.flags = EEntityFlag::Usable;
    Play(400);
    ASSERT_EQ(Sprites("sel_hrz").size(), 2u);
    ASSERT_EQ(Sprites("sel_vrt").size(), 2u);
    EXPECT_EQ(Sprites("sel_hrz")[0].color, 0x8FFFFF00);
    EXPECT_FLOAT_EQ(Sprites("sel_hrz")[0].height, 2);
    EXPECT_NEAR(Sprites("sel_hrz")[0].x, 320, 0.01f);

    // The frame outlives the flag: still there after 200 ms, gone after 600.
    lever.m_Current.flags = {};
    Play(200);
    EXPECT_EQ(Sprites("sel_hrz").size(), 2u);
    Play(400);
    EXPECT_TRUE(Sprites("sel_hrz").empty());
}

TEST_F(ViewTest, AFreshLevelComesUpFromBlack)
{
    EXPECT_EQ(Brightness(), -1);
    BeginLevel();
    SpawnEntity(PlayerEntity, g_vNull);
    client->FinishLoading();
    Command("activate");

    // Brightness follows the square of the time over 5,000 ms. At 2,500 it is 0.5 * 0.5 * 255, cut
    // to 63; at 4,980 it is 252. At 5,000 the sprite is no longer drawn.
    Play(FrameMs);
    EXPECT_EQ(Brightness(), 0);
    Play(2480);
    EXPECT_EQ(Brightness(), 63);
    Play(2480);
    EXPECT_EQ(Brightness(), 252);
    Play(FrameMs);
    EXPECT_EQ(Brightness(), -1);
}

TEST_F(ViewTest, TheServerFadesToBlackHoldsItAndFadesBack)
{
    using enum EFadeFlag;
    // One second of fading, then two of black. The HUD is still on half-way through and off in the
    // black; shortly after the 3,000 ms the fade is gone.
    StartFade({Active, HoldAtEnd}, 1000, 2000);
    Play(500);
    EXPECT_EQ(Brightness(), 128);
    EXPECT_TRUE(HUD().IsRenderEnabled());
    Play(2500);
    EXPECT_EQ(Brightness(), 0);
    EXPECT_FALSE(HUD().IsRenderEnabled());
    Play(60);
    EXPECT_EQ(Brightness(), -1);

    // KeepDuration ignores the 9 and reuses the 1,000 from before: 200/1000 of 255 is 51. A fade
    // of 9 ms would be over by then.
    StartFade({Active, FromBlack, HoldAtEnd, KeepDuration}, 9);
    Play(200);
    EXPECT_EQ(Brightness(), 51);
    Play(840);
    EXPECT_EQ(Brightness(), -1);

    // With no duration at all the screen is black for a single frame.
    StartFade(Active, 0);
    Play(FrameMs);
    EXPECT_EQ(Brightness(), 0);
    Play(FrameMs);
    EXPECT_EQ(Brightness(), -1);
}

TEST_F(ViewTest, ASaveWaitsForItsScreenshotAndAnUnsafeNameRunsNothing)
{
    // A semicolon separates console commands, so this name would add a quit to the save. The four
    // frames give the save time to happen, so its absence means that it was refused.
    Entities().TakeSaveScreenshot(true, "a; quit");
    Frames(4);
    ExpectProblem("Invalid save name");
    EXPECT_FALSE(Sent("save a; quit"));

    Entities().TakeSaveScreenshot(true, "quick");
    // The save command must not go out at once, since the screenshot is taken in a later frame.
    EXPECT_FALSE(Sent("save quick"));
    Frames(4);
    EXPECT_TRUE(Sent("save quick"));
}
} // namespace
