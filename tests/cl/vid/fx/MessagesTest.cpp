// What the server's messages and entity effect codes turn into.

#include "cl/vid/fx/KindTable.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/engine/Sound.h"
#include "tests/cl/vid/fx/FrameworkTest.h"

#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace
{

/// Keeps what it was given, and does nothing.
struct XProbe : TEffectKind<EEffect::None>
{
    // Copies across the listed fields and computes nothing, so what a test reads from a live probe
    // is what the manager passed on for the message.
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        using enum EField;
        CopyFields(fx, params, {Origin, Dir, Angles, Owner, Param, Param2, FloatParam, VectorParam});
        // A probe must not run out by itself, because several tests count effects after many
        // frames.
        fx.m_fEndTime = Forever;
    }

    // True keeps the effect alive, which lets the storm's debris add up from frame to frame.
    static bool Update(XCLEffect&) { return true; }
};

// The table is filled from types, so each kind number needs a type of its own even though the
// probes behave alike.
template <int Id>
struct TProbe : XProbe
{
    static constexpr EEffect ID{Id};
};

/// Every kind is a probe, so the live effects are exactly what the message asked for.
class EffectRequests : public FrameworkTest
{
protected:
    // Vec has length 5 and Unit is Vec / 5, so an expected direction shows whether the message's
    // vector was passed on raw or normalised.
    static constexpr XVec3 Pos{10, 20, 30};
    static constexpr XVec3 Vec{0, 3, 4};
    static constexpr XVec3 Unit{0, 0.6f, 0.8f};

    void SetUp() override
    {
        FrameworkTest::SetUp();
        // Unpacks 0 to NumEffectKinds - 1. The + 1 below turns that into kinds 1 to
        // NumEffectKinds, so number 0 gets no probe.
        []<int... Index>(std::integer_sequence<int, Index...>)
        {
            XCLFXManager::m_EffectCalls.Add<TProbe<Index + 1>...>();
        }
        (std::make_integer_sequence<int, NumEffectKinds>());
        cl_blood->SetInt(1);
    }

    /// With no other effect alive.
    bool Offer(int type, int param = 0, int entity = Soldier, const XVec3& pos = Pos, const XVec3& vec = Vec)
    {
        // Live() and Newest() look at the whole list, so leftovers from an earlier message would
        // spoil the counts.
        g_pCLFX->KillThemAll();
        // The last field is a second number beside the entity. The rows for 0x87, 0xCB and 0x99
        // with parameter 7 expect it as the owner, while 0x79 and 0x7A are sent an effect's key
        // there.
        const CClientFX message{entity, EClientFX{type}, 0, param, pos, vec, PlayerEntity};
        // The result tells whether the type was taken, not whether something was spawned: 0x74
        // without an entity is taken and yet yields no effect of kind 4.
        return g_pCLFX->SpawnEffect(&message);
    }

    // Unlike Offer, this leaves the living effects alone, so calls can be stacked. The 9 ends up
    // as the effect's m_nParam.
    static bool Switch(int code, XCLFXManager::EEntityMode mode = {}, int entity = Soldier)
    {
        return g_pCLFX->SpawnEffect(Ent(entity), EEntityEffect{code}, 9, mode);
    }
};

TEST_F(EffectRequests, ExactlyTheEffectsTypesAreTaken)
{
    // Inclusive runs of message types. 0x73, for instance, falls between the first two runs and
    // must be refused.
    constexpr std::pair<int, int> Taken[] = {{0x53, 0x72}, {0x74, 0x7B}, {0x84, 0x87}, {0x89, 0x89}, {0x8B, 0xA2},
                                             {0xAD, 0xB5}, {0xCA, 0xCB}, {0xCF, 0xCF}, {0xD6, 0xD7}};
    // Starts below zero, so that a negative type is tried as well.
    for (int type = -1; type < 0x100; ++type)
    {
        const bool taken =
            std::ranges::any_of(Taken, [=](auto run) { return type >= run.first && type <= run.second; });
        EXPECT_EQ(Offer(type), taken) << type;
        // Without an entity, a place or a direction the answer must stay the same, since it
        // depends on the type alone.
        EXPECT_EQ(Offer(type, 1, NoEntity, g_vNull, g_vNull), taken) << type;

        // Entity codes form one run with a hole at 0x46. Code 0x48 is outside it and is refused
        // for the plain soldier; with other entity flags it is taken, as the test of standing
        // effects shows.
        const bool coded = type >= 0x18 && type <= 0x47 && type != 0x46;
        EXPECT_EQ(Switch(type), coded) << type;
        EXPECT_EQ(Switch(type, {}, NoEntity), coded) << type;
    }
}

TEST_F(EffectRequests, MessagesCarryTheirFieldsToTheRightKind)
{
    const struct
    {
        // The key can differ from the type: 0x59 is filed under 0x58, 0x66 under 0x65, 0x92 under
        // 0x91, and 0x68 with parameter 7 becomes the same kind and key as 0x67.
        int type, param, kind, key;
        // Some places are shifted from Pos: 0x68 with parameter 0 lies 300 higher and 0xD6 lies 20
        // higher. Directions come out raw, normalised, as twice the unit vector, or empty.
        XVec3 origin, dir;
        // Expected m_nParam. It need not be the message's 7: 0x56 turns it into 2, and 0x67 into
        // INT32_MIN, where just the sign bit is set.
        int32_t number = 0;
        int owner = NoEntity;
    } rows[] = {
        {0x56, 7, 21, 0x56, Pos, {}, 2},
        {0x59, 7, 150, 0x58, Pos, {}},
        {0x5C, 7, 24, 0x5C, Pos, Unit},
        {0x63, 7, 79, 0x63, Pos, Vec, 7},
        {0x64, 7, 1, 0x64, Pos, {20000, 5, 0}},
        {0x66, 7, 97, 0x65, Pos, Unit, 7},
        {0x67, 7, 104, 0x67, Pos, {}, INT32_MIN},
        {0x68, 0, 107, 0x68, {10, 320, 30}, {}},
        {0x68, 7, 104, 0x67, Pos, {}, 1},
        {0x78, 7, 90, 0x78, {Forever, 20, 30}, {}, 0, Soldier},
        {0x85, 7, 14, 0x85, Pos, {}, 1},
        {0x87, 7, 91, 0x87, Pos, {}, 7, PlayerEntity},
        {0x92, 7, 99, 0x91, Pos, Vec, INT32_MIN},
        {0x99, 0, 112, 0x99, Pos, Vec, Soldier},
        {0x99, 7, 112, 0x99, Pos, Vec, Soldier, PlayerEntity},
        {0x9B, 0, 115, 0x9B, Pos, Vec},
        {0x9B, 2, 114, 0x9B, Pos, Vec, 1},
        {0x9E, 7, 122, 0x9E, Pos, Vec, 7, Soldier},
        {0xAF, 7, 157, 0xAF, Pos, Unit * 2, 7},
        {0xB0, 7, 125, 0xB0, {0, 900, 0}, {}, 0, Soldier},
        {0xCB, 7, 141, 0xCB, {}, {}, 0, PlayerEntity},
        {0xD6, 7, 172, 0xD6, {10, 40, 30}, {}, 0, Soldier},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.type);
        Offer(row.type, row.param);
        // Must stop here on failure, because Newest() needs a living effect and a second one would
        // make it ambiguous.
        ASSERT_EQ(Live(), 1);
        EXPECT_EQ(Newest().m_nID, EEffect{row.kind});
        EXPECT_EQ(Newest().m_nKey, static_cast<uint32_t>(row.key));
        EXPECT_TRUE(IsAt(Newest().m_vOrigin, row.origin, 0));
        // Normalising rounds, hence a tolerance here and none for the origin.
        EXPECT_TRUE(IsAt(Newest().m_vDir, row.dir, 1e-5f));
        EXPECT_EQ(Newest().m_nParam, row.number);
        // Rows that name no owner compare with Ent(NoEntity).
        EXPECT_EQ(Newest().m_pOwner, Ent(row.owner));
    }
}

TEST_F(EffectRequests, BurstsComeInTheirNumbers)
{
    const struct
    {
        // The count is for the named kind alone, so other kinds spawned by the same message go
        // unnoticed. The parameter can change both: 0x70 gives five of kind 29 for 205, none of it
        // for 100, and seven of kind 80 for 7.
        int type, param, entity, kind, count;
    } rows[] = {
        {0x57, 0, Soldier, 22, 3},      {0x6B, 0, Soldier, 127, 10},   {0x6F, 0, Soldier, 29, 30},
        {0x70, 205, Soldier, 29, 5},    {0x70, 7, Soldier, 80, 7},     {0x70, 100, Soldier, 29, 0},
        {0x71, 1, Soldier, 69, 3},      {0x71, 2, NoEntity, 69, 1},    {0x74, 0, Soldier, 4, 11},
        {0x74, 1, Soldier, 4, 5},       {0x74, 2, Soldier, 148, 1},    {0x74, 9, Soldier, 4, 0},
        {0x74, 0, NoEntity, 4, 0},      {0x74, 0, PlayerEntity, 5, 1}, {0x76, 0, Soldier, 20, 0},
        {0x76, 0, PlayerEntity, 20, 1}, {0x93, 0, Soldier, 101, 70},   {0x94, 0, Soldier, 101, 20},
        {0xB5, 0, Soldier, 101, 120},
    };
    for (const auto& row : rows)
    {
        Offer(row.type, row.param, row.entity);
        EXPECT_EQ(CountOf(EEffect{row.kind}), row.count) << row.type << ' ' << row.param;
    }
}

TEST_F(EffectRequests, TheSurfaceChoosesAGrenadesBlast)
{
    // The grenade goes off at x = 4900, 100 short of the wall, and its vector points at it.
    AddWall(5000, ESurface::Earth);
    Offer(0x53, 0, Soldier, {4900, 2000, 0}, AxisX);
    ASSERT_EQ(Live(), 1);
    EXPECT_EQ(Newest().m_nID, EEffect::GrenadeExplosionOnEarth);
    // The blast faces back from the wall, against the direction that was sent.
    EXPECT_TRUE(IsAt(Newest().m_vDir, -AxisX, 0));

    // Same place and same vector, but this type gives the plain blast facing straight up, so the
    // wall has no say in it.
    Offer(0x54, 0, Soldier, {4900, 2000, 0}, AxisX);
    ASSERT_EQ(Live(), 1);
    EXPECT_EQ(Newest().m_nID, EEffect::GrenadeExplosion);
    EXPECT_TRUE(IsAt(Newest().m_vDir, AxisY, 0));
}

TEST_F(EffectRequests, StasisShowsItsSparksOnlyFromOutside)
{
    // Pos is sqrt(100 + 400 + 900) = 37.4 from the level's origin: within a first number of 100,
    // but outside 30 in the next message. The second number is the outer radius.
    Offer(0x77, 0, Soldier, Pos, {100, 200, 1});
    EXPECT_EQ(engine.render.m_PostEffect.kind, EPostEffect{1});
    EXPECT_EQ(engine.render.m_PostEffect.outerRadius, 200);
    EXPECT_EQ(Live(), 0);

    Offer(0x77, 0, Soldier, Pos, {30, 200, 1});
    EXPECT_EQ(engine.render.m_PostEffect.kind, EPostEffect{2});
    EXPECT_EQ(CountOf(EEffect::StatisElectro), 1);

    // A third number of 0 switches the picture effect off, whatever the radii are.
    Offer(0x77, 0, Soldier, Pos, {30, 200, 0});
    EXPECT_EQ(engine.render.m_PostEffect.kind, EPostEffect::Off);
}

TEST_F(EffectRequests, AVideoWithoutItsEffectIsOverAtOnce)
{
    // The temporary string lives until the end of the full expression, so its c_str() stays valid
    // throughout Send.
    Send({.type = EClientFX::PlayVideo, .text = std::string(121, 'a').c_str()});
    EXPECT_TRUE(engine.draw2D.m_Video->sound.ends_with("as.ogg"));
    Send({.type = EClientFX::PlayVideo, .text = std::string(122, 'a').c_str()});
    // One character more, and the picture's name must still arrive whole.
    EXPECT_EQ(engine.draw2D.m_Video->picture.size(), 122u);

    // With effects off nothing can stand for the running video, so it must be removed and the game
    // told at once.
    cl_effects->SetInt(0);
    Offer(0xCF);
    EXPECT_FALSE(engine.draw2D.m_Video);
    EXPECT_EQ(engine.game.videosDone, 1);

    // The game may leave the callback unset; the message is taken all the same.
    engine.game.record.pOnVideoDone = nullptr;
    EXPECT_TRUE(Offer(0xCF));
}

TEST_F(EffectRequests, EffectsLoseTheirOwnerByKeyAndByItsEnd)
{
    using Keys = std::vector<uint32_t>;
    // Starts four effects, lets the event happen and returns the keys of those that still have an
    // owner, newest first. An effect may outlive its owner link, so a missing key does not mean
    // that the effect has ended.
    const auto keysKeptAfter = [](const auto& event) {
        g_pCLFX->KillThemAll();
        for (const int code : {0x1A, 0x1A, 0x44, 0x29})
            Switch(code);
        event();

        Keys keys;
        for (const XCLEffect& fx : g_pCLFX->Effects())
        {
            if (fx.m_pOwner)
                keys.push_back(fx.m_nKey);
        }
        return keys;
    };
    // Code 0x44 is filed under 0x43, and asking twice for 0x1A leaves one owned effect.
    EXPECT_EQ(keysKeptAfter([] {}), (Keys{0x29, 0x43, 0x1A}));
    EXPECT_EQ(Newest().m_nParam, 9);
    // 0x79 cuts loose the effect whose key it carries. 0x7A with the same key spares that one and
    // cuts loose 0x1A.
    EXPECT_EQ(keysKeptAfter([&] { Send({Soldier, EClientFX{0x79}, 0, 0, {}, {}, 0x29}); }), (Keys{0x43, 0x1A}));
    EXPECT_EQ(keysKeptAfter([&] { Send({Soldier, EClientFX{0x7A}, 0, 0, {}, {}, 0x29}); }), (Keys{0x29, 0x43}));
    EXPECT_EQ(keysKeptAfter([] { Switch(0x48, XCLFXManager::EEntityMode::Suspended); }), Keys{0x1A});
    // The entity's end releases whatever it still owned.
    EXPECT_EQ(keysKeptAfter([&] { Entities().KillEnt(Soldier); }), Keys{});
}

TEST_F(EffectRequests, AStandingEffectIsStartedOnceOrEveryTime)
{
    const struct
    {
        // The count is taken after asking twice: 2 means started every time, 1 means started once,
        // and 0 means that this entity kind has no standing effect.
        uint32_t entityKind;
        int kind, count;
    } rows[] = {{1, 3, 2}, {2, 116, 1}, {13, 89, 2}, {14, 136, 1}, {18, 169, 1}, {3, 0, 0}};
    for (const auto& row : rows)
    {
        g_pCLFX->KillThemAll();
        // The entity's kind sits in its flags from bit 5 up: kind 13 is stored as 13 * 32 = 416.
        Ent()->m_Current.flags = EEntityFlag{row.entityKind << 5};
        EXPECT_EQ(Switch(0x48), row.count > 0);
        Switch(0x48);
        EXPECT_EQ(CountOf(EEffect{row.kind}), row.count) << row.entityKind;
    }
}

TEST_F(EffectRequests, ATracerIsLeftToChanceUnlessTheGameIsSlow)
{
    // Offer clears the list before each shot, so a shot adds 0 or 1 and the sum is the number of
    // tracers shown out of 40.
    const auto shown = [this](int param) {
        int count = 0;
        for (int shot = 0; shot < 40; ++shot)
        {
            Offer(0x71, param, NoEntity);
            count += CountOf(EEffect::Tracer);
        }
        return count;
    };
    EXPECT_EQ(shown(2), 40);
    EXPECT_EQ(shown(4), 40);
    const int some = shown(0);
    // Chance decides for parameter 0, so the limits are wide and just rule out none and all.
    EXPECT_GT(some, 5);
    EXPECT_LT(some, 35);

    // In slow motion the tracers that were left to chance are shown without fail.
    gm->pTimerSource->m_fScale = 0.5f;
    EXPECT_EQ(shown(0), 40);
    // The setting outranks the parameter: even 2, which showed all 40 before, shows none.
    cl_fx_tracers->SetInt(0);
    EXPECT_EQ(shown(2), 0);
}

TEST_F(EffectRequests, ASplashIsAsBigAsWhatFellIn)
{
    // Gives the kind of splash with the size it was told.
    const auto splashed = [this](int param, int entity) {
        Offer(0x9B, param, entity);
        return std::pair{Newest().m_nID, Newest().m_fParam};
    };
    // The diagonal of the entity's box is the size when the parameter is 0.
    const float soldier = Ent()->WorldBBox().Size().Length();
    ASSERT_LT(soldier, 5000);
    EXPECT_EQ(splashed(0, Soldier), std::pair(EEffect::SmallWaterSplash, soldier));
    EXPECT_EQ(splashed(3, Soldier), std::pair(EEffect::SmallWaterSplash, 500.0f));
    EXPECT_EQ(splashed(5, Soldier), std::pair(EEffect::BigWaterSplash, 13000.0f));
    // Started sounds add up, so this proves that the soldier's big splash was silent. The one
    // without an entity then makes the sound.
    EXPECT_EQ(engine.sound.CountStarted("big_splash_water"), 0);
    EXPECT_EQ(splashed(0, NoEntity), std::pair(EEffect::BigWaterSplash, 13000.0f));
    EXPECT_EQ(engine.sound.CountStarted("big_splash_water"), 1);
}

TEST_F(EffectRequests, AStormThrowsDebrisUntilItFallsSilentAndThenFades)
{
    g_pCLFX->KillThemAll();
    // The storm lives on such reports, so the test sends one before each frame and later stops
    // sending them.
    const auto report = [this] {
        Send({.entity = Soldier, .type = EClientFX::Storm, .pos = {5000, 0, 0}, .vec = {3, 0, 0}});
    };
    const auto debris = [] { return CountOf(EEffect::Brick) + CountOf(EEffect::EarthPiece3); };
    // Reads the first channel, so a channel must exist. That is why their number is asserted
    // before the first use.
    const auto level = [this] { return engine.sound.m_Channels.begin()->second.volume; };
    const float fullLevel = gm->pSound->GetSoundInfo(g_pCLFX->Sounds()[EEffectSound::Tornado])->GetLength();

    for (int frame = 0; frame < 5; ++frame)
    {
        report();
        Frame(100);
    }
    const auto storms = engine.render.FindInstances("storm_fx");
    ASSERT_EQ(storms.size(), 1u);
    EXPECT_EQ(*storms[0]->GetCommand(EInstanceCommand::SetEmitterSize), (std::vector<float>{3, 3, 3}));
    ASSERT_EQ(engine.sound.m_Channels.size(), 1u);
    EXPECT_FLOAT_EQ(level(), fullLevel);

    // The first piece waits 0.1 s; then each frame throws one.
    EXPECT_EQ(debris(), 4);
    for (const XCLEffect& fx : g_pCLFX->Effects())
    {
        // Debris bears the client's own key and not that of a message.
        EXPECT_EQ(fx.m_nKey, ClientEffectKey);
        if (fx.m_nID == EEffect::Brick)
            EXPECT_EQ(fx.m_nParam, 1);
        else
            EXPECT_EQ(fx.m_Angles.roll, 5);
    }

    // Its idle time counts the frame of the last report, so the third silent frame passes 0.33 s and stops it.
    // Then its sound falls for a second.
    Frames(2, 100);
    EXPECT_TRUE(storms[0]->IsEmitting());
    Frame(100);
    EXPECT_FALSE(storms[0]->IsEmitting());
    // Three more pieces after the first four, so the frame that stops the storm still throws one.
    EXPECT_EQ(debris(), 7);
    EXPECT_FLOAT_EQ(level(), fullLevel);
    Frames(4, 100);
    EXPECT_EQ(debris(), 7);
    // Four frames of 0.1 s into a fall of one second leave 1 - 0.4 = 0.6 of the level.
    EXPECT_NEAR(level(), 0.6f * fullLevel, 1e-3f * fullLevel);

    report();
    // A report after the silence starts a second storm with its own sound, while the first is
    // still fading.
    EXPECT_EQ(engine.render.FindInstances("storm_fx").size(), 2u);
    EXPECT_EQ(engine.sound.m_Channels.size(), 2u);
}

using EffectMessages = FrameworkTest;

// From here on the real kinds run instead of probes, so the results include what they draw, light
// and play.
TEST_F(EffectMessages, AGrenadeAtAMetalWallLeavesOnlyItsScorchMark)
{
    AddWall(5000, ESurface::Metal);
    Send({.type = EClientFX::DirectedGrenadeExplosion, .pos = {4900, 2000, 1000}, .vec = AxisX});
    EXPECT_GE(CountOf(EEffect::MetalSpark), 40);
    EXPECT_LE(CountOf(EEffect::MetalSpark), 59);
    EXPECT_EQ(engine.sound.CountStarted("grenade/fire"), 1);

    Frames(2);
    EXPECT_EQ(engine.render.FindInstances("sfx/boom.mif").size(), 1u);
    EXPECT_FALSE(Beams("sfx/spark").empty());
    EXPECT_FALSE(engine.frame.lights.empty());
    EXPECT_GT(g_pCEM->m_View.m_Shake.m_vEye.Length(), 1);

    // Six seconds are enough for the sparks, the models and the light to end.
    Frames(60, 100);
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(engine.render.GetInstances().empty());
    ASSERT_EQ(Beams().size(), 1u);
    EXPECT_EQ(TextureName(Beams()[0].texture), "textures/marks/explosion");
    // The mark hovers 20 in front of the wall at 5000, on the side of the blast.
    EXPECT_NEAR(VerticesOf(Beams()[0])[0].xyz.x, 4980, 0.01f);
}

TEST_F(EffectMessages, ABodyHitMarksWallAndBodyAndThenAPoolSettles)
{
    cl_blood->SetInt(1);
    AddWall(5000);
    // For this message vec holds the place of the hit, and pos the direction in which the blood
    // flies on to the wall.
    Send({.entity = Soldier,
          .type = EClientFX::BodyHit,
          .param = ToUnderlying(EWound::Light),
          .pos = AxisX,
          .vec = {2750, 1200, 100}});
    Frames(3);
    ASSERT_EQ(Beams("marks/blood05").size(), 1u);
    EXPECT_NEAR(VerticesOf(Beams("marks/blood05")[0])[0].xyz.x, 4980, 0.01f);
    ASSERT_EQ(engine.frame.marks.size(), 1u);
    EXPECT_TRUE(TextureName(engine.frame.marks[0].texture).starts_with("textures/marks/blood_mrk"));

    Send({.entity = Soldier, .type = EClientFX::BloodPool, .pos = {3000, 500, 0}});
    Frame();
    // 65 vertices make one pool.
    ASSERT_EQ(engine.frame.growingPools.size(), 65u);
    // Sent at a height of 500, the pool is laid 10 above the floor.
    EXPECT_TRUE(IsAt(engine.frame.growingPools[0].xyz, {3000, 10, 0}));
    Frames(150, 100);
    EXPECT_TRUE(engine.frame.growingPools.empty());
    // After 15 seconds the same vertices have moved from the growing pools to the settled ones.
    EXPECT_EQ(engine.render.m_SettledPools.size(), 65u);
}

TEST_F(EffectMessages, AFittedPoolNeedsRoomOnItsFloor)
{
    cl_blood->SetInt(1);
    // A table 1000 by 2000, 1000 high.
    engine.geometry.m_Blocks.push_back({{{1000, 0, -1000}, {2000, 1000, 1000}}});
    // Clears the earlier pool, drops a new one from above the table and returns how many pools are
    // growing.
    const auto poolsOnTable = [this](int param, float x) {
        g_pCLFX->KillThemAll();
        Send({.entity = Soldier, .type = EClientFX::BloodPool, .param = param, .pos = {x, 1500, 0}});
        Frame();
        return engine.frame.growingPools.size() / BloodPoolVertexCount;
    };
    // Parameter 1 asks for a fitted pool. At 1100 the table's edge is just 100 away, so none
    // appears; at 1500 there is 500 on both sides. Parameter 0 does not mind the edge.
    EXPECT_EQ(poolsOnTable(1, 1100), 0u);
    EXPECT_EQ(poolsOnTable(1, 1500), 1u);
    EXPECT_EQ(poolsOnTable(0, 1100), 1u);
}

TEST_F(EffectMessages, WhatIsAnnouncedIsLoadedBeforeItIsSpawned)
{
    cl_blood->SetInt(1);
    // Precaches the kind once more and compares its asset tables before and after: if nothing
    // changed, it had been loaded already. The old state is put back, so that asking does not
    // count as loading.
    const auto isLoaded = [](EEffect id) {
        const XKindState before = StateOf(id);
        XCLFXManager::m_EffectCalls[id].Precache();
        const XKindState after = std::exchange(StateOf(id), before);
        // Compares just the bytes of two tables, so these must stay at the front of the state.
        return std::memcmp(&before, &after, 2 * sizeof(CAssetTable)) == 0;
    };

    // A new manager has loaded the common kinds alone.
    const XCLFXManager fresh;
    const CKindTable common = XCLFXManager::m_EffectCalls;
    // Covers the entity codes and the message types in one run; a code that one of them does not
    // know is simply refused.
    for (int code = 0x18; code <= 0xD7; ++code)
    {
        g_pCLFX->KillThemAll();
        // Puts back the common kinds alone, or what an earlier code loaded would hide a gap in
        // this one.
        XCLFXManager::m_EffectCalls = common;
        // The announcement carries the code in its entity field.
        Send({.entity = code, .type = EClientFX::PrecacheEffect});
        for (const int param : {0, 1})
        {
            const CClientFX message{Soldier, EClientFX{code}, 0, param, {2000, 100, 0}, AxisY, Soldier};
            g_pCLFX->SpawnEffect(&message);
            g_pCLFX->SpawnEffect(Ent(), EEntityEffect{code}, param, {});
        }
        // Some kinds spawn others while they run, and these must have been loaded too.
        Frames(3, 100);

        std::set<EEffect> missing;
        for (const XCLEffect& fx : g_pCLFX->Effects())
        {
            if (!isLoaded(fx.m_nID))
                missing.insert(fx.m_nID);
        }
        // Reports without stopping, so one run lists the gaps of all codes.
        for (const EEffect id : missing)
            ADD_FAILURE() << "code " << code << " spawns kind " << static_cast<int>(id);
    }
}

} // namespace
