/*
 * Puts one soldier into a running level and follows what the client makes of his state: models,
 * sounds, attached items, effects, marks and ragdoll poses. A tick brings a new state, and a frame
 * draws a point between the last two. So a test changes State() inside Tick when the step is to be
 * blended, and looks at the engine's recorded frame and sound channels afterwards. The manager's
 * table owns the entity, which is looked up by its number on each use.
 */
#include "cl/game/ClEntManager.h"
#include "cl/game/entity/EntityMarks.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/system/Event.h"
#include "shared/system/Numeric.h"
#include "tests/support/ClientTest.h"

#include <climits>
#include <random>

namespace
{

constexpr const char* Soldier = "models/mifs/players/soldier.mif";
constexpr int Number = 7;

/// A soldier in front of the player, who looks along +X.
class EntityLifeTest : public ClientTest
{
protected:
    void SetUp() override
    {
        // The order matters: without a running level the manager creates no entities.
        StartClient();
        StartLevel();
        SpawnEntity(Number, {5000, 0, 0}, Soldier);
    }

    static CClEnt& Ent() { return *g_pCEM->Ent(Number); }
    static CEntityState& State() { return Ent().m_Current; }

    /// The scene ids of this frame's models.
    std::vector<int> Drawn() const
    {
        std::vector<int> ids;
        for (const XReferenceModel& model : engine.frame.referenceModels)
            ids.push_back(model.m_nSceneId);
        return ids;
    }

    /// A rifle in his hand, and a helmet in slot 3.
    void Equip()
    {
        engine.game.weapons.m_Weapons[EWeaponId{4}].model = engine.render.Precache("weapons/rifle.mif");
        engine.game.weapons.m_Weapons[EWeaponId{4}].tag = "no_such_tag";
        engine.game.itemsTables.m_Items["helmet"].m_hModel = engine.render.Precache("items/helmet.mif");
        engine.assets.Model(Soldier).slotItems["itemslot3"] = "helmet";
        engine.assets.Model(Soldier).tags.push_back({"itemslot3", {0, 1750, 0}});
        // The value is the weapon's number plus one, so 5 stands for weapon 4.
        State().flags = TFlags<EEntityFlag>::FromBits(4 + 1);
        // Bit n stands for the slot named "itemslot" and n, here the slot given to the model
        // above.
        State().attachedItems = 1 << 3;
    }

    void Receive(const std::vector<uint8_t>& stream)
    {
        State().flags.Set(EEntityFlag::HasRawData);
        Ent().OnNewFrame(static_cast<int>(stream.size()), stream.data());
    }

    void AddMark()
    {
        XCLEntityMark& mark = *Ent().AllocateMark();
        // A new mark has no triangles. With one it has something to draw and turns up in the
        // frame's list.
        mark.SetTriangleCount(1);
    }
};

TEST_F(EntityLifeTest, IsDrawnMidwayWithWeaponAndItemThenCulledThenKilled)
{
    Equip();
    Tick([] {
        State().origin = {7000, 200, 0};
        State().loopSound = gm->pSound->PlayEventSound("waves/loop");
    });
    Frame(FrameMs, 0.5f);

    // Scene ids are kept apart by ranges: the weapon gets 7 + 4095 = 4102, and the item 7 * 32 +
    // 8190 + 3 = 8417, with 32 ids set aside for an entity's slots.
    const int weapon = Number + 4095;
    const int item = Number * 32 + 8190 + 3;
    ASSERT_EQ(Drawn(), (std::vector{Number, weapon, item}));
    EXPECT_EQ(engine.render.GetModel(Number)->GetOrigin(), XVec3(6000, 100, 0));
    // His hand is at (200, 1260, -150), the rifle's grip at (530, 20, -12.5).
    EXPECT_LT(Distance(engine.render.GetModel(weapon)->GetOrigin(), {5670, 1340, -137.5f}), 0.1f);
    // The body is drawn at (6000, 100, 0), halfway between the two ticks. The slot's tag lies 1750
    // above it, which gives 100 + 1750 = 1850.
    EXPECT_LT(Distance(engine.render.GetModel(item)->GetOrigin(), {6000, 1850, 0}), 0.1f);
    const XModelAttachment& held = engine.render.GetModel(weapon)->m_Attachment;
    EXPECT_EQ(held.m_Primary, (XModelAttachment::TBlock{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(held.m_Private, XModelAttachment::TBlock{});
    EXPECT_FALSE(held.m_bOwnMaster);

    // Behind the player, so he is not drawn, but his loop keeps its channel.
    Tick([] { State().origin = {-5000, 0, 0}; });
    Frame();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(engine.sound.m_Channels.size(), 1u);

    // It dies between two ticks, while it is on the update list.
    Tick([] { State().origin = {5000, 0, 0}; });
    // The frame that follows walks the update list, so a killed entity has to be off it by then.
    // Its loop must end with it as well.
    Entities().KillEnt(Number);
    Frame();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(engine.sound.m_Channels.empty());
    EXPECT_FALSE(Entities().IfExists(Number));
}

TEST_F(EntityLifeTest, HiddenOrMissingItemIsLeftOut)
{
    Equip();
    // Slot 31 is missing from the model and is reported. The helmet in slot 3 is left out because
    // of its item flags.
    State().attachedItems |= 1u << 31;
    engine.game.itemsTables.m_Items["helmet"].m_nFlags = 0x400;
    Frame();
    EXPECT_EQ(Drawn(), (std::vector{Number, Number + 4095}));
    EXPECT_TRUE(Printed("has item attached to missing slot 'itemslot31'"));
}

TEST_F(EntityLifeTest, TableRefusesTakenAndAbsurdNumbersAndListsOnlyTheActive)
{
    for (const int number : {Number, -1, INT_MAX})
        EXPECT_EQ(Entities().Create(number), nullptr) << number;
    EXPECT_TRUE(Printed("Can't create 7, entity already exists"));

    CClientEntity record = Ent();
    // The copy still carries number 7 in both fields, and both have to name the new entity.
    record.m_Current.number = record.m_Current.master = 5000;
    Entities().SetEnt(5000, &record);
    SpawnEntity(3, {5000, 0, 0}).Suspend();
    SpawnEntity(9, {5000, 0, 0}).m_Current.flags = EEntityFlag::Untransmitted;
    Tick();
    Frame();
    EXPECT_EQ(Drawn(), (std::vector{Number, 5000}));
    EXPECT_TRUE(Printed("Entity 9 not allowed to be transmitted"));
}

TEST_F(EntityLifeTest, TraceNamesOnlyEntitiesThatTheClientHas)
{
    // The trace hits a body each time, but 99 is not in the client's table, so the result must
    // name no entity instead of one that callers cannot look up.
    for (const auto& [body, expected] : {std::pair<int, int>{Number, Number}, {99, NoEntity}})
    {
        engine.geometry.m_Bodies = {{.bounds = XBBox::Around({500, 0, 0}, 100), .entity = body}};
        TXTraceResult trace;
        Entities().Trace(&trace, nullptr, g_vNull, {1000, 0, 0}, g_bbNull, ETraceMask::Shot);
        EXPECT_EQ(trace.m_nEntity, expected);
    }
}

TEST_F(EntityLifeTest, WalkIsTrackedAndSmearedAcrossTheView)
{
    State().renderFlags |= RenderFlag::Motion;
    State().flags = EEntityFlag::NoLerp;
    Frame();

    State().flags = {};
    // The step is 500 long in the direction (0.6, 0, 0.8). With the view along +X a share of 0.8
    // lies across it, so the length is 1500 * 0.8 = 1200, and along the same direction that gives
    // 720 and 960.
    Tick([] { State().origin += {300, 0, 400}; });
    Frame();
    const XReferenceModel& drawn = engine.frame.referenceModels.at(0);
    EXPECT_FLOAT_EQ(drawn.m_Anim[0].m_vMovement.x, -300);
    // Cut to 1500 a second, of which 1200 lie across the view.
    EXPECT_LT(Distance(drawn.m_vMotion, {720, 0, 960}), 1);
}

TEST_F(EntityLifeTest, AnimationRunsItsCommandsAndTakesAwayWhatItAttached)
{
    // Each entry names an animation, the frame at which it fires and the command. The last number
    // of "attachmodel" picks the channel that may run it.
    engine.assets.Model(Soldier).animCommands = {{1, 0.25f, "sound 3 waves/step"},
                                                 {1, 0.5f, "attachmodel items/knife.mif knife 100 100 0"},
                                                 {1, 0.5f, "attachmodel items/fork.mif knife 100 100 1"},
                                                 {2, 0.9f, "sound 3 waves/jump"}};
    const auto play = [&](int animation, float frame) {
        Tick([&] {
            State().anim[0].m_nAnimation = animation;
            State().anim[0].m_fFrame = frame;
        });
        Frames(2);
    };

    play(1, 0.1f);
    // Going from 0.1 to 0.6 passes 0.25 and 0.5, so the commands at both points fire, each once.
    play(1, 0.6f);
    EXPECT_EQ(engine.sound.CountStarted("step"), 1);
    EXPECT_EQ(engine.render.FindInstances("knife").size(), 1u);
    EXPECT_TRUE(engine.render.FindInstances("fork").empty()) << "only the other channel may attach it";

    // The animation is entered at 0.95, already past the command at 0.9, so the jump must stay
    // silent. The knife belonged to the animation that was left.
    play(2, 0.95f);
    EXPECT_EQ(engine.sound.CountStarted("jump"), 0);
    EXPECT_TRUE(engine.render.FindInstances("knife").empty());
}

TEST_F(EntityLifeTest, BladeSwipesOnlyForTheSecondChannel)
{
    const auto post = [this](EEntityEvent type, EEventSource source, const char* command) {
        std::unique_ptr<CEvent> event = CEventPool::Create();
        event->m_nType = ToUnderlying(type);
        event->m_dwSource = ToUnderlying(source);
        event->m_Args.Tokenize(command);
        // Ownership of the event goes over to the manager with release().
        Entities().PostEvent(Number, event.release());
    };
    constexpr const char* swing = "swipeon 3 knife knifetip blade_swipe 0.5 0x7f102030";

    post(EEntityEvent::SwipeOn, EEventSource::Channel0, swing);
    Frames(4);
    EXPECT_TRUE(Beams("blade_swipe").empty());

    post(EEntityEvent::SwipeOn, EEventSource::Channel1, swing);
    Frames(4);
    const auto ribbon = Beams("blade_swipe");
    ASSERT_FALSE(ribbon.empty());
    EXPECT_EQ(engine.frame.VerticesOf(ribbon[0])[0].color, 0x7F102030u);

    // The same swipe id from the first channel must not end the ribbon. Forty frames are enough
    // for an ended ribbon to vanish, as the second half shows, so a ribbon still there was really
    // kept.
    post(EEntityEvent::SwipeOff, EEventSource::Channel0, "swipeoff 3");
    Frames(40);
    EXPECT_FALSE(Beams("blade_swipe").empty());
    post(EEntityEvent::SwipeOff, EEventSource::Channel1, "swipeoff 3");
    Frames(40);
    EXPECT_TRUE(Beams("blade_swipe").empty());
}

TEST_F(EntityLifeTest, SuspendedEntityLetsItsSoundsPlayOutButAPauseKeepsItAwake)
{
    engine.SetPaused(true);
    // While the game is paused the request is ignored, so the entity stays awake.
    Ent().Suspend();
    EXPECT_FALSE(Ent().IsSuspended());
    engine.SetPaused(false);

    Tick([] { State().loopSound = gm->pSound->PlayEventSound("waves/loop"); });
    Frame();
    ASSERT_TRUE(engine.sound.m_Channels.at(Ent().m_Loop.m_hChannel).playing);
    const auto shout = [this](const char* sound) {
        Entities().SetEntitySound(Number, 2, gm->pSound->PlayEventSound(sound));
    };
    shout("waves/a");
    shout("waves/b");
    EXPECT_EQ(engine.sound.CountStarted("waves/b"), 0);

    // Suspending stops the loop but not the one-shot sound. A sound asked for from now on starts
    // beside the first instead of being held back by it.
    Ent().Suspend();
    EXPECT_FALSE(engine.sound.m_Channels.at(Ent().m_Loop.m_hChannel).playing);
    shout("waves/b");
    std::string playing;
    for (const auto& [channel, voice] : engine.sound.m_Channels)
        playing += voice.playing && !voice.looping ? voice.name + ' ' : "";
    EXPECT_EQ(playing, "waves/a waves/b ");

    State().origin = {5000, 0, 300};
    // The place changed during the sleep is taken over at once, with no glide from the old one.
    Ent().Resume();
    EXPECT_EQ(Ent().m_vOrigin, XVec3(5000, 0, 300));
}

TEST_F(EntityLifeTest, FlamethrowerLightsAtMostEveryThirdOfASecond)
{
    const auto flames = [] {
        Ent().FlameRequest();
        int count = 0;
        for (const XCLEffect& fx : g_pCLFX->Effects())
            count += fx.m_nID == EEffect::ShootFlamethrower;
        return count;
    };
    // The requests come at 1000, 1200 and 1400 ms. The second is only 200 ms after the first flame
    // and is dropped, while the third comes after 400 ms and lights a new one.
    Frame(1000);
    EXPECT_EQ(flames(), 1);
    Frame(200);
    EXPECT_EQ(flames(), 1);
    Frame(200);
    EXPECT_EQ(flames(), 2);
}

TEST_F(EntityLifeTest, RagdollBlendsForOneTickAndThenHolds)
{
    const auto turn = [&] {
        // The rotation's w is the cosine of half the angle, so this gives back the full turn in
        // degrees.
        return RadToDeg(2 * std::acos(engine.frame.referenceModels.at(0).m_pRagdoll->m_pTags[0].m_qRotation.w));
    };
    const auto evenPose = [](uint8_t yaw) {
        // The first four bytes are the block's type and size, 9 and 12, as 16-bit numbers with the
        // low byte first. A full turn is 255 steps, so 85 means 120 degrees.
        return std::vector<uint8_t>{9, 0, 12, 0, 0, yaw, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    };
    // The table of eight 16-bit numbers goes ahead of the poses. At a quarter of the tick the turn
    // is 0.25 * 120 = 30 degrees.
    Receive({3, 0, 16, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0});
    Receive(evenPose(0));
    Receive(evenPose(85));
    Frame(FrameMs, 0.25f);
    EXPECT_NEAR(turn(), 30, 0.1f);

    // A tick without a new pose keeps the last drawn one. Blending on would give 90 degrees at
    // 0.75, and jumping to the target 120.
    Receive({});
    Frame(FrameMs, 0.75f);
    EXPECT_NEAR(turn(), 30, 0.1f);
}

TEST_F(EntityLifeTest, MarksGoWithTheModelOrAfterLongOutOfSight)
{
    AddMark();
    Frame();
    EXPECT_EQ(engine.frame.marks.size(), 1u);
    Tick([&] { State().model = engine.render.Precache("players/officer.mif"); });
    Frame();
    EXPECT_TRUE(engine.frame.marks.empty());

    Command("cl_upd_mrk_ent_count 5000");
    // The limit of distance lies between the two values. The mark that survives the first round is
    // still there in the second, so two marks have to go then.
    for (const auto& [distance, marksLeft] : {std::pair{9000.0f, 1u}, {11000.0f, 0u}})
    {
        AddMark();
        State().origin.x = distance;
        State().room = 2;
        Ent().Suspend();
        Tick();
        // 310 frames of 100 ms make 31 seconds out of sight.
        Frames(310, 100);
        Ent().Resume();
        Tick();
        Frame();
        EXPECT_EQ(engine.frame.marks.size(), marksLeft) << distance;
    }
}

TEST_F(EntityLifeTest, RecordFromTheServerReplacesMarksAndPose)
{
    AddMark();
    Receive({3, 0, 16, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0});
    Receive({9, 0, 12, 0, 0, 85, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Frame();
    ASSERT_EQ(engine.frame.marks.size(), 1u);
    ASSERT_NE(engine.frame.referenceModels.at(0).m_pRagdoll, nullptr);

    CClientEntity record = Ent();
    // The copied flags would still announce raw data, which this record does not bring.
    record.m_Current.flags = {};
    Entities().SetEnt(Number, &record);
    Tick();
    Frame();
    EXPECT_TRUE(engine.frame.marks.empty());
    EXPECT_EQ(engine.frame.referenceModels.at(0).m_pRagdoll, nullptr);
}

TEST_F(EntityLifeTest, RandomRawDataOverTwoLevelsLeavesNothingBehind)
{
    // A fixed seed repeats the same noise on each run, so a failure can be reproduced.
    std::minstd_rand random(5);
    int posed = 0;
    for (int round = 0; round < 600; ++round)
    {
        if (round == 300)
        {
            // The level changes halfway with the pose data still in use. The new level starts
            // without the soldier, so he has to be spawned again.
            StartLevel("other");
            SpawnEntity(Number, {5000, 0, 0}, Soldier);
        }

        // Sizes that suit a table of eight tags are likely, so that the noise gets past the checks.
        std::vector<uint8_t> stream;
        for (int block = 0; block < 3; ++block)
        {
            constexpr uint8_t sizes[] = {0, 96, 16, 16, 0, 0, 13, 16, 16, 12, 12};
            const auto type = static_cast<uint8_t>(random() % std::size(sizes));
            // Seven blocks in eight get the size that belongs to their type, and the rest a random
            // one.
            const auto size = random() % 8 ? sizes[type] : static_cast<uint8_t>(random());
            stream.insert(stream.end(), {type, 0, size, 0});
            std::generate_n(std::back_inserter(stream), size, [&] { return static_cast<uint8_t>(random()); });
        }
        // One stream in four is cut at a random point. Three block headers alone are 12 bytes, so
        // the division is never by zero.
        stream.resize(random() % 4 ? stream.size() : random() % stream.size());
        // With no spare capacity behind the data, a read past its end leaves the allocation and
        // can be noticed by a memory checker.
        stream.shrink_to_fit();

        State().flags.Set(EEntityFlag::SecondChannel);
        Tick();
        Receive(stream);
        Frame(FrameMs, 0.5f);
        posed += engine.frame.referenceModels.at(0).m_pRagdoll != nullptr;
    }
    // Proves that enough of the noise was accepted as poses. If nearly all were turned away early,
    // the test would pass without reaching the pose code.
    EXPECT_GT(posed, 100);
    // A scope still open here would mean that some early exit skipped its end.
    EXPECT_TRUE(engine.profilerScopes.empty());
}

} // namespace
