// The effect manager by itself: what needs no entities and no view.

#include "cl/vid/fx/CLFXManager.h"

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/KindTable.h"
#include "shared/engine/PlayerState.h"
#include "tests/support/EngineTest.h"

#include <algorithm>

namespace
{

// Owns a manager without a client around it and publishes it through g_pCLFX for the code that
// looks there. Frame stands in for the client's loop: time moves on, then come the first update
// pass, the drawing and the second update pass. Restart builds a new manager, which is needed
// after a change of cl_maxeffects.
class EffectManager : public EngineTest
{
protected:
    EffectManager() { Restart(); }
    ~EffectManager() override { g_pCLFX = nullptr; }

    void Restart()
    {
        manager = std::make_unique<XCLFXManager>();
        g_pCLFX = manager.get();
        manager->PrecacheAllEffect();
        manager->PrecacheSounds();
    }

    void Frame(uint32_t milliseconds)
    {
        Step(milliseconds);
        manager->Update(false);
        manager->UpdatePostRender();
        manager->Update(true);
    }

    int Live() const { return manager->Effects().Count(); }

    std::unique_ptr<XCLFXManager> manager;
};

TEST_F(EffectManager, NoKindIsInTheTableTwice)
{
    int known = 0;
    for (int id = 0; id <= NumEffectKinds + 1; ++id)
        known += XCLFXManager::m_EffectCalls.Has(EEffect{id});
    // A kind that was listed twice would be counted twice by the table but found once by the loop.
    // Ids run one past the last kind to cover both ends.
    EXPECT_EQ(XCLFXManager::m_EffectCalls.Count(), known);
    EXPECT_FALSE(manager->SpawnEffect(EEffect{999}, 0));
}

TEST_F(EffectManager, AgesAdvanceInBothPassesAndStandInAPause)
{
    manager->SpawnEffect(EEffect::GrenadePiece, 1);
    Frame(50);
    // Both passes add the 50 ms of the frame, so ages run at twice the speed of the clock.
    EXPECT_NEAR(manager->Effects().Head()->m_fAge, 0.1f, 1e-4f);

    engine.SetPaused(true);
    // These 500 ms would end the piece several times over if its age did not stand still.
    Frame(500);
    engine.SetPaused(false);
    Frame(50);
    EXPECT_EQ(Live(), 1);

    Frame(50);
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(engine.render.GetInstances().empty());
}

TEST_F(EffectManager, AUniqueSpawnOnlyResetsTheAge)
{
    manager->SpawnEffect(EEffect::GrenadePiece, 1);
    Frame(50);
    EXPECT_TRUE(manager->SpawnEffect(EEffect::GrenadePiece, 2, nullptr, true));
    ASSERT_EQ(Live(), 1);
    EXPECT_EQ(manager->Effects().Head()->m_fAge, 0);
    // The key is still that of the first spawn, so the second one changed nothing but the age.
    EXPECT_EQ(manager->Effects().Head()->m_nKey, 1u);
}

TEST_F(EffectManager, AFullPoolWarnsAndRecovers)
{
    cl_maxeffects->SetInt(1);
    Restart();
    EXPECT_TRUE(manager->SpawnEffect(EEffect::GrenadePiece, 0));
    EXPECT_FALSE(manager->SpawnEffect(EEffect::GrenadePiece, 0));
    EXPECT_TRUE(Printed("[Warning] cl_maxeffects reached!"));
    TakeProblems("cl_maxeffects");

    // The piece ages by 0.4 seconds here, beyond its life, and gives its place back.
    Frame(200);
    EXPECT_TRUE(manager->SpawnEffect(EEffect::GrenadePiece, 0));
}

TEST_F(EffectManager, WithoutRoomForEffectsEverySpawnWarnsAndTheGameGoesOn)
{
    const auto warnings = [this] {
        return std::ranges::count(engine.output.m_Lines, "[Warning] cl_maxeffects reached!");
    };
    for (const int capacity : {0, -3})
    {
        cl_maxeffects->SetInt(capacity);
        Restart();
        EXPECT_EQ(manager->Effects().Capacity(), 0);
        // Printed lines pile up over both rounds, so only the difference tells whether this spawn
        // warned.
        const auto before = warnings();
        EXPECT_FALSE(manager->SpawnEffect(EEffect::GrenadePiece, 0));
        EXPECT_EQ(warnings(), before + 1);
        Frame(50);
        EXPECT_EQ(Live(), 0);
    }
    EXPECT_EQ(TakeProblems("cl_maxeffects reached"), 2);
}

TEST_F(EffectManager, ASimpleExplosionWaitsBurnsAndEnds)
{
    // The angles carry other things here: a size of 1000, a delay of 0.25 seconds and a duration
    // of 1 second.
    manager->SpawnEffect(EEffect::SimpleExplosion, 0,
                         {.m_Angles = {1000, 0.25f, 1}, .m_nParam = 2, .m_nParam2 = 0xFF804020});
    // After both passes the age is 0.25, just the delay, and nothing has been drawn yet.
    Frame(125);
    EXPECT_TRUE(Billboards().empty());

    // The update pass sees age 0.375: an eighth of the way, so seven eighths of the colour.
    Frame(125);
    ASSERT_EQ(Billboards("expl01").size(), 1u);
    // Seven eighths of 255 is 223.1, cut to 223.
    EXPECT_EQ(Billboards("expl01")[0].color >> 24, 223u);
    ASSERT_EQ(Billboards("shockwave2").size(), 1u);
    EXPECT_NEAR(Billboards("shockwave2")[0].width, 1000, 1);

    Frame(800);
    EXPECT_EQ(Live(), 0);
}

TEST_F(EffectManager, RageBitsChooseTheTint)
{
    manager->SetRage(ERage::Berserk);
    // Sniper displaces Berserk, and the reverse happens below, where the filter on the sound goes
    // off again. ZornDamage can be combined with either.
    manager->SetRage(ERage::Sniper);
    EXPECT_FALSE(manager->HasRage(ERage::Berserk));
    EXPECT_EQ(r_pe_param4->GetInt(), 1);
    EXPECT_TRUE(engine.sound.m_Mixer.filtered);

    manager->SetRage(ERage::ZornDamage);
    EXPECT_EQ(r_pe_param4->GetInt(), 3);
    manager->SetRage(ERage::Berserk);
    EXPECT_EQ(r_pe_param4->GetInt(), 4);
    EXPECT_FALSE(engine.sound.m_Mixer.filtered);
    manager->ClearRage(ERage::ZornDamage);
    // Berserk was not cleared, yet without ZornDamage the value returns to 0.
    EXPECT_EQ(r_pe_param4->GetInt(), 0);
}

TEST_F(EffectManager, OnlyMissesAtAMiddlingDistanceAreHeard)
{
    // The shot runs along x and passes the listener at the given distance. The result is the
    // number of sounds started so far, not just by this call.
    const auto missBy = [this](float distance) {
        manager->PlayFlyBySound(CPlayerState{}, {-5000, distance, 0}, {5000, distance, 0});
        return engine.sound.CountStarted("fly_by");
    };
    EXPECT_EQ(missBy(0), 0);
    EXPECT_EQ(missBy(1500), 0);
    ASSERT_EQ(missBy(750), 1);
    EXPECT_FLOAT_EQ(engine.sound.m_Started.back().volume, 0.25f);

    Step(100);
    // Only 100 ms after the last sound, another miss stays silent; after 500 ms it is heard again.
    EXPECT_EQ(missBy(750), 1);
    Step(400);
    EXPECT_EQ(missBy(750), 2);
}

TEST_F(EffectManager, ABloodPoolGrowsAndIsHandedOverOnce)
{
    // This normal leans about 48 degrees from the vertical, which is too steep for a pool. The 65
    // vertices below belong to the flat one alone.
    manager->SpawnBloodPool(g_vNull, XVec3(1, 0.9f, 0).getNormalized(), 800);
    manager->SpawnBloodPool(g_vNull, AxisY, 800);
    Frame(100);
    EXPECT_EQ(engine.frame.growingPools.size(), 65u);

    for (int i = 0; i < 200; ++i)
        Frame(100);
    EXPECT_TRUE(engine.frame.growingPools.empty());
    // The settled list is not emptied between frames, so a pool handed over more than once would
    // show as a multiple of 65.
    ASSERT_EQ(engine.render.m_SettledPools.size(), 65u);
    for (const XPolyVert& vertex : engine.render.m_SettledPools)
    {
        EXPECT_EQ(vertex.xyz.y, 0);
        EXPECT_LT(vertex.xyz.Length(), 800);
    }
}

TEST_F(EffectManager, ASilencedStormPlaysOutAndLeavesNothing)
{
    cl_effects->SetInt(0);
    for (int i = 0; i < 10; ++i)
    {
        // Repeated calls with the same key keep one storm going instead of starting ten.
        manager->AddOrUpdateStorm(7, g_vNull, 1);
        Frame(100);
    }
    EXPECT_EQ(engine.render.FindInstances("storm_fx").size(), 1u);

    for (int i = 0; i < 200; ++i)
        Frame(100);
    EXPECT_TRUE(engine.render.GetInstances().empty());
    EXPECT_TRUE(engine.sound.m_Channels.empty());
}

} // namespace
