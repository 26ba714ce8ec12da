// Abilities, electricity, and the video that holds the game.

#include "cl/game/messages/MessageState.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/EntityEffect.h"
#include "shared/engine/Vision.h"
#include "tests/cl/vid/fx/kinds/KindTest.h"

namespace
{

// Plays single effects through short scenes and compares what the engine then draws, lights, mutes
// or keeps with exact numbers. An effect starts either by Spawn or by a message through Send; the
// test then steps frames, and often moves or kills the owner or saves and loads on the way. Many
// numbers rest on the base class, which lets the first update see the age of one frame. The video
// scenes share PlayVideo, which sets the player's volumes, and ExpectGameRunsAloud, which looks
// for them again.
class Powers : public UnpipelinedKindTest
{
protected:
    void Send(const CClientFX& message) { Entities().AddClientFX(message); }

    // The 0.25 and 0.5 are the volumes that PlayVideo sets, so the two must change together.
    void ExpectGameRunsAloud()
    {
        EXPECT_FALSE(engine.IsPaused());
        EXPECT_FALSE(engine.sound.m_Mixer.paused);
        EXPECT_FALSE(g_video_started->IsSet());
        EXPECT_FALSE(engine.draw2D.m_Video);
        EXPECT_FALSE(engine.input.IsCaptured());
        EXPECT_EQ(cl_vol_ambient->GetFloat(), 0.25f);
        EXPECT_EQ(cl_vol_stream->GetFloat(), 0.5f);
        EXPECT_EQ(engine.sound.m_Mixer.soundVolume, cl_vol_snd->GetFloat());
        EXPECT_EQ(engine.sound.m_Mixer.streamVolume, 0.5f);
    }

    void PlayVideo()
    {
        // Not while a video runs: it has muted the game, and setting these then would hide whether
        // the player's own volumes come back.
        if (!g_video_started->IsSet())
            Command("cl_vol_ambient 0.25; cl_vol_stream 0.5");
        Send({.type = EClientFX::PlayVideo, .text = "intro"});
    }
};

TEST_F(Powers, AVideoPausesAndMutesTheGameUntilEscape)
{
    PlayVideo();
    EXPECT_EQ(engine.sound.m_Mixer.soundVolume, 0);
    EXPECT_EQ(engine.sound.m_Mixer.streamVolume, 0);
    Frames(40);
    EXPECT_TRUE(engine.frame.Has(host::EFrameStep::VideoFrame));
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_TRUE(engine.sound.m_Mixer.paused);
    EXPECT_TRUE(engine.input.IsCaptured());
    EXPECT_EQ(cl_vol_ambient->GetFloat(), 0);
    EXPECT_NEAR(G_FrameStep(), 0.02f, 1e-5f);
    EXPECT_EQ(engine.game.videosDone, 0);

    Tap(EKey::Escape);
    ExpectGameRunsAloud();
    EXPECT_EQ(engine.game.videosDone, 1);
}

TEST_F(Powers, AVideoOverAnotherRestoresThePlayersVolumes)
{
    // A second video that does not play ends the first at once, and itself half a second later.
    for (const bool secondPlays : {true, false})
    {
        PlayVideo();
        Frames(40);
        // The settings are muted at this point. A second video that took them for the player's own
        // would leave the game silent when it ends.
        PlayVideo();
        if (!secondPlays)
            engine.draw2D.CloseVideo();
        Frames(35, 100);
        ExpectGameRunsAloud();
    }
}

TEST_F(Powers, AVideoThatDoesNotPlayIsGivenHalfASecond)
{
    PlayVideo();
    engine.draw2D.CloseVideo();
    // 0.4 seconds, still inside the wait; the two frames below bring it to 0.6.
    Frames(4, 100);
    EXPECT_TRUE(engine.IsPaused());
    Frames(2, 100);
    ExpectGameRunsAloud();
}

TEST_F(Powers, AVideoKeepsOnlyTheCaptionsOfTheHUDAndDropsThemAtItsEnd)
{
    auto& queues = g_pCEM->m_pMessages->m_HUDQueues;
    const auto counts = [&] {
        std::vector<int> found;
        for (const auto& queue : queues)
            found.push_back(queue.Count());
        return found;
    };
    for (auto& queue : queues)
        queue.Push({"line", 17});
    PlayVideo();
    // Of five queues with a line each, only the third keeps its own.
    EXPECT_EQ(counts(), (std::vector{0, 0, 1, 0, 0}));
    // Pushed while the video runs, this line must outlive it: the end empties the caption queue
    // and not this one.
    queues[0].Push({"line", 17});
    g_pCLFX->KillThemAll();
    EXPECT_EQ(counts(), (std::vector{1, 0, 0, 0, 0}));
}

TEST_F(Powers, AVideoInDemoModeIsOverInItsOwnFrameWithoutAPicture)
{
    g_demomode->SetInt(1);
    PlayVideo();
    Frame();
    EXPECT_FALSE(engine.frame.Has(host::EFrameStep::VideoFrame));
    ExpectGameRunsAloud();
    // No picture was drawn, yet the video still counts as done.
    EXPECT_EQ(engine.game.videosDone, 1);
}

TEST_F(Powers, AVideoThatEndsUnderTheInGameMenuLeavesTheGamePaused)
{
    PlayVideo();
    Frames(2);
    // The menu is opened after the video has paused the game, so the video's end must give back
    // volumes and input but not lift the pause.
    g_pFM->Activate("ingamemenu");
    g_pCLFX->KillThemAll();
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_FALSE(g_video_started->IsSet());
    EXPECT_FALSE(engine.input.IsCaptured());
    EXPECT_EQ(cl_vol_stream->GetFloat(), 0.5f);
    EXPECT_EQ(engine.game.videosDone, 1);
}

TEST_F(Powers, StasisComesAndGoesWithItsEntityAndKeepsOneSetOfArcs)
{
    Spawn(EEffect::StatisFX, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    Frames(3);
    // The arcs are an effect of their own, saved beside the field; a loaded field that spawned
    // them again would make two.
    SaveAndLoad();
    MoveOwner({0, 0, 500});
    Frames(3);
    const host::TPostEffect& field = engine.render.m_PostEffect;
    EXPECT_EQ(field.kind, EPostEffect::Stasis);
    EXPECT_TRUE(IsNear(field.center, {4000, 0, 500}));
    EXPECT_EQ(field.innerRadius, 700);
    EXPECT_EQ(field.outerRadius, 710);
    EXPECT_EQ(Live(EEffect::StatisElectro).size(), 1u);
    EXPECT_FALSE(Beams("etracer").empty());

    KillOwner();
    Frames(2);
    EXPECT_EQ(field.kind, EPostEffect::Off);
    EXPECT_EQ(LiveCount(), 0);
}

TEST_F(Powers, AnOverlaySentTwiceSavedAndLoadedIsStillOne)
{
    // The loop is loaded for multiplayer games only.
    Command("game_cfg_zorndoc_max_time 1; g_gamemode 1");
    g_pCLFX->PrecacheSounds();
    Command("g_gamemode 0");
    const host::TVoice& loop = engine.sound.m_Streams.at(g_pCLFX->Sounds().m_hZornDocLoop);
    Send({.type = EClientFX::ZornDoc});
    Frames(5, 100);
    Send({.type = EClientFX::ZornDoc});
    SaveAndLoad();
    // The three messages must share one effect, even when it has just been loaded. This last one
    // comes at 0.5 seconds.
    Send({.type = EClientFX::ZornDoc});

    // 0.6 + 0.3 sin 1 + 0.3 sin 22 = 0.8498
    Frame(500);
    ASSERT_EQ(Sprites("zorndoc").size(), 1u);
    // 0.8498 * 255 = 216.7, cut to 216, which is 0xD8 in the top byte.
    EXPECT_EQ(Sprites("zorndoc")[0].color, 0xD8FFFFFFu);
    EXPECT_TRUE(loop.playing);

    // This ends 1.1 seconds after the last message, past the limit of 1 set above.
    Frames(6, 100);
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_FALSE(loop.playing);
}

TEST_F(Powers, ThePlayerBurnsOnlyOnceAndNotAtAllInARage)
{
    Command("game_cfg_zorndamage_max_time 1");
    const auto burn = [&] {
        Entities().SetEntityEffect(PlayerEntity, ToUnderlying(EEntityEffect::Flaming), 0);
        Frame();
        return engine.render.FindInstances("self_flaming");
    };
    Send({.type = EClientFX::ZornDamage});
    EXPECT_EQ(burn().size(), 0u);
    EXPECT_TRUE(r_vision_mode->GetInt() & VisionRageBit);
    Frames(11, 100);
    EXPECT_FALSE(r_vision_mode->GetInt() & VisionRageBit);

    EXPECT_EQ(burn().size(), 1u);
    SaveAndLoad();
    // The loaded flame must be known as the player's, or this call would add a second.
    const auto flames = burn();
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_TRUE(IsNear(flames[0]->GetOrigin(), {0, 1600, 0}));
}

TEST_F(Powers, ARageGivesBackTheTintItFound)
{
    Command("game_cfg_zorndamage_max_time 1");
    r_pe_param4->SetFloat(0.75f);
    Send({.type = EClientFX::ZornDamage});
    Frame();
    // Changed in the middle of the rage: the value to give back is the one from its start, not the
    // latest.
    r_pe_param4->SetFloat(0.1f);
    Frames(11, 100);
    EXPECT_TRUE(Live(EEffect::ZornDamage).empty());
    EXPECT_EQ(r_pe_param4->GetFloat(), 0.75f);
}

TEST_F(Powers, AMarkerIsRenewedAndSwitchedOffByItsMode)
{
    SpawnOwner({4000, 0, 0});
    // The message carries the mode, the seconds and the off switch in the three numbers of its
    // position.
    const auto mark = [&](EClientFX type, float mode, float seconds, float off = 0) {
        Send({.entity = OwnerEntity, .type = type, .pos = {mode, seconds, off}});
        Frame();
    };
    mark(EClientFX::ZornHighlight, 0, 5);
    mark(EClientFX::ZornHighlight, 1, 5);
    // The same mode again renews its light, so two modes make two lights.
    mark(EClientFX::ZornHighlight, 1, 5);
    EXPECT_EQ(engine.frame.lights.size(), 2u);
    // Switches off mode 0 alone; the blue light that is left belongs to mode 1.
    mark(EClientFX::ZornHighlight, 0, 5, 1);
    ASSERT_EQ(engine.frame.lights.size(), 1u);
    EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vColor, {0, 0, 1}));
    EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vOrigin, {4600, 2000, 0}));

    mark(EClientFX::ZornFX, 9, 5);
    mark(EClientFX::ZornFX, 1, 5);
    EXPECT_EQ(engine.render.FindInstances("sfx_zorn").size(), 1u);
    mark(EClientFX::ZornFX, 1, -5);
    EXPECT_EQ(engine.render.FindInstances("sfx_zorn").size(), 0u);
}

TEST_F(Powers, HealingLightsEveryBoneOnceAndGreysTheScreen)
{
    engine.assets.Model("models/mifs/players/soldier.mif").tags = {
        {"head", {0, 1700, 0}}, {"tag_origin", g_vNull}, {"hand", {300, 900, 0}}};
    Spawn(EEffect::Healing, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    // One second in eight updates; a glow added at each would give far more than two. The
    // tag_origin gets none.
    Frames(8, 125);
    const auto glows = engine.render.FindInstances("healing_bone");
    ASSERT_EQ(glows.size(), 2u);
    EXPECT_TRUE(IsNear(glows[1]->GetOrigin(), {4300, 900, 0}));
    EXPECT_EQ(std::ranges::count(engine.frame.sprites, 0x3F7F7F7Fu, &host::TSprite::color), 1);
}

TEST_F(Powers, ATelekineticAttackStopsShortOfItsTargetAndEndsWithTheGesture)
{
    Spawn(EEffect::TelekineticAttackFX, {.m_vOrigin = {4000, 3000, 4000}, .m_pOwner = SpawnOwner({4000, 0, 0})});
    Frame();
    // This is 500 short of the target: the way from the owner is (0, 3000, 4000), 5000 long, and
    // 4500 of it gives (0, 2700, 3600).
    EXPECT_TRUE(IsNear(engine.render.FindInstances("telekinetic_attack").at(0)->GetOrigin(), {4000, 2700, 3600}));
    EXPECT_FALSE(Beams("etracer").empty());

    // The attack lasts only as long as this animation of its owner stays the same.
    Tick([&] { ++Entities().Ent(OwnerEntity)->m_Current.anim[1].m_nAnimation; });
    Frame();
    EXPECT_TRUE(Live(EEffect::TelekineticAttackFX).empty());
}

TEST_F(Powers, TelekinesisWithoutItsOwnerShowsNothingAndEnds)
{
    for (const EEffect kind : {EEffect::TelekineticFX, EEffect::TelekineticMagicFX, EEffect::TelekineticAttackFX})
    {
        Spawn(kind, {.m_vOrigin = {4000, 3000, 4000}});
        Frame();
        EXPECT_EQ(LiveCount(), 0) << ToUnderlying(kind);
        EXPECT_TRUE(Beams("etracer").empty());
        EXPECT_TRUE(engine.render.FindInstances("telekinetic_attack").empty());
    }
}

TEST_F(Powers, TelekinesisBurstsFortySparksFromTheBrainUntilTheTagIsGone)
{
    // A reference to the model's own tags, so clearing it below takes the brain from the living
    // owner.
    auto& tags = engine.assets.Model("models/mifs/players/soldier.mif").tags;
    tags = {{"brain", {0, 1700, 0}}};
    Spawn(EEffect::TelekineticFX, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    Frame();
    ASSERT_EQ(Live(EEffect::SomeSparks).size(), 1u);
    EXPECT_TRUE(IsNear(Live(EEffect::SomeSparks)[0]->m_vOrigin, {4000, 1700, 0}));
    EXPECT_EQ(Live(EEffect::MetalSpark).size(), 40u);

    // The next burst is at most 0.4 seconds away.
    tags.clear();
    // Twenty frames of 0.02 seconds cover the longest wait.
    Frames(20);
    EXPECT_TRUE(Live(EEffect::TelekineticFX).empty());
}

TEST_F(Powers, ADyingMonsterSparksAroundItsChestAndASpentGrenadeKeepsItsSmoke)
{
    engine.assets.Model("models/mifs/players/soldier.mif").tags = {{"Bip01_Spine2", {0, 1200, 0}}};
    const CClEnt* const body = SpawnOwner({4000, 0, 0});
    Spawn(EEffect::MonstrDeath, {.m_pOwner = body});
    Frame();
    ASSERT_EQ(Live(EEffect::SparkEmitter).size(), 1u);
    // Only the distance from the chest is tested; the emitter may be on any side of it.
    EXPECT_NEAR(Distance(Live(EEffect::SparkEmitter)[0]->m_vOrigin, {4000, 1200, 0}), 500, 0.01f);

    Spawn(EEffect::GrenadeSmoke, {.m_pOwner = body});
    Frame();
    // The effect ends in its first frame, but its smoke stays in the engine as an instance of its
    // own.
    EXPECT_TRUE(Live(EEffect::GrenadeSmoke).empty());
    ASSERT_EQ(engine.render.FindInstances("grenade_smoke").size(), 1u);
    EXPECT_TRUE(IsNear(engine.render.FindInstances("grenade_smoke")[0]->GetOrigin(), {4000, 0, 0}));

    KillOwner();
    Frame();
    EXPECT_TRUE(Live(EEffect::MonstrDeath).empty());
}

TEST_F(Powers, AnAimedGlobeStrikesTheFloorOnceInBlueOrTwiceInYellow)
{
    for (const auto& [mode, model, strikes] : {std::tuple{0, "lighting_hit.mif", 1u}, {3, "hit_yellow", 2u}})
    {
        // The direction need not have length 1; from 1000 above the floor it leads straight down
        // to height 0.
        Spawn(EEffect::TemporaryGlobeLighting, {.m_vOrigin = {9000, 1000, 0}, .m_vDir = {0, -2, 0}, .m_nParam = mode});
        Frame();
        const auto hits = engine.render.FindInstances(model);
        ASSERT_EQ(hits.size(), strikes);
        EXPECT_NEAR(hits[0]->GetOrigin().y, 0, 2);
        EXPECT_EQ(Beams("etracer").empty(), mode == 3);
        // The second pass expects no beam, so those of the first must go.
        g_pCLFX->KillThemAll();
    }
}

TEST_F(Powers, ChargedThingsPulseInBlueHighAboveThemselves)
{
    SpawnOwner({4000, 0, 0});
    // At an age of 0.125 the pulse, sin(4 pi age), is at its height.
    for (const auto& [kind, radius] : {std::pair{EEffect::GlobeLighting, 3100.0f}, {EEffect::StatisFX, 5100.0f}})
    {
        Spawn(kind, {.m_pOwner = g_pCEM->Ent(OwnerEntity)});
        // The first update sees an age of 0.125 and not 0, thanks to the base class: 4 * 0.125 =
        // 0.5, and sin(pi / 2) = 1.
        Frame(125);
        ASSERT_EQ(engine.frame.lights.size(), 1u);
        EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vOrigin, {4000, 1000, 0}));
        EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vColor, {0.3f, 0.5f, 1}));
        EXPECT_NEAR(engine.frame.lights[0].m_fRadius, radius, 0.01f);
        g_pCLFX->KillThemAll();
    }
}

TEST_F(Powers, ShnidersKnifeThrowsFiveSparksAnUpdateButNoneInAPause)
{
    Spawn(EEffect::ShniderKnifeSparks, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    Frame();
    EXPECT_EQ(Live(EEffect::NewMetalSpark).size(), 5u);
    engine.SetPaused(true);
    Frames(2);
    EXPECT_EQ(Live(EEffect::NewMetalSpark).size(), 5u);
    engine.SetPaused(false);
    Frame();
    // Ten counts both bursts, so the first five sparks must still be alive after the pause.
    EXPECT_EQ(Live(EEffect::NewMetalSpark).size(), 10u);
}

TEST_F(Powers, StrikesBetweenTwoPointsOrInABoxAreWideAndBlue)
{
    Spawn(EEffect::LightingTwoPoint, {.m_vOrigin = {1, 2, 3}, .m_nParam = 1, .m_vParam = {4, 5, 6}});
    Spawn(EEffect::RandomLightings, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    Frame();
    EXPECT_TRUE(Live(EEffect::LightingTwoPoint).empty());
    const auto strikes = Live(EEffect::LightingFromEntityToOrigin);
    ASSERT_EQ(strikes.size(), 2u);
    // The ends are handed over swapped: the strike's origin is the old `m_vParam`, and its
    // `m_vParam` the old origin.
    EXPECT_EQ(strikes[0]->m_vOrigin, XVec3(4, 5, 6));
    EXPECT_EQ(strikes[0]->m_vParam, XVec3(1, 2, 3));

    const XBBox box = g_pCEM->Ent(OwnerEntity)->WorldBBox();
    const auto isInBox = [&box](const XVec3& p) {
        return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y && p.z >= box.min.z &&
               p.z <= box.max.z;
    };
    // Live gives the oldest first, and the second strike is the one from the box.
    EXPECT_TRUE(isInBox(strikes[1]->m_vOrigin));
    EXPECT_TRUE(isInBox(strikes[1]->m_vParam));
    for (const XCLEffect* strike : strikes)
    {
        EXPECT_EQ(strike->m_pOwner, nullptr);
        EXPECT_EQ(strike->m_nParam, 1);
        EXPECT_EQ(strike->m_nParam2, 0xFF5070B0u);
    }
}

TEST_F(Powers, ADartsStreakIsCutToItsLongest)
{
    Spawn(EEffect::DartFX, {.m_pOwner = SpawnOwner({9000, 1600, -15000})});
    // A jump of 15000 at once, of which the streak may show only 10000.
    MoveOwner({0, 0, 15000});
    Frame();
    const auto streak = engine.frame.VerticesOf(Beams("shnider_swipe").at(0));
    // Opposite corners, 100 above and 100 below the dart's height of 1600.
    EXPECT_TRUE(IsNear(streak[0].xyz, {9000, 1700, 0}));
    EXPECT_TRUE(IsNear(streak[3].xyz, {9000, 1500, -10000}));
}

TEST_F(Powers, ShniderHasTwoEyesAndSixStreaksBehindHisKnife)
{
    Spawn(EEffect::ShniderFX, {.m_pOwner = SpawnOwner({4000, 0, 0})});
    Frame();
    ASSERT_EQ(engine.frame.lights.size(), 2u);
    EXPECT_TRUE(IsNear(engine.frame.lights[0].m_vOrigin, {4200, 1674, 30}));
    ASSERT_EQ(Beams("envmap2").size(), 6u);
    const auto third = engine.frame.VerticesOf(Beams("envmap2")[2]);
    // The difference of two corners tests the streak's length and direction apart from where it
    // begins.
    EXPECT_TRUE(IsNear(third[2].xyz - third[0].xyz, {-730.14f, 0, 0}));
}

} // namespace
