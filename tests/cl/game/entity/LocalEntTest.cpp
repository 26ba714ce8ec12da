/*
 * Launches short-lived local entities into the pool held by g_pCEM, advances the frames and checks
 * both the entity and what was drawn of it. Launch goes through AddTrail and then picks the new
 * entity up as the pool's head, so nothing may be added between those two steps. The references it
 * returns point into the pool and are read again after later frames.
 */
#include "cl/game/ClEntManager.h"
#include "cl/game/entity/LocalEntPool.h"
#include "tests/support/ClientTest.h"

namespace
{

using enum ELocalEntType;

constexpr XVec3 Ahead{5000, 1000, 0};

class LocalEntTest : public ClientTest
{
protected:
    void SetUp() override
    {
        StartClient();
        engine.geometry.AddFloor();
        StartLevel();
        Frame();
    }

    static CLocalEntPool& Pool() { return *g_pCEM->m_pLocalEnts; }

    /// A sprite of size 100 that lives for a second, or a model.
    CLocalEnt& Launch(ELocalEntType type, const XVec3& origin, const XVec3& velocity)
    {
        g_pCEM->AddTrail(type, origin, "textures/sfx/puff", 100, 1);
        CLocalEnt& ent = *Pool().Head();
        ent.m_vVelocity = velocity;
        if (type == Brass || type == BleedingGib)
            ent.m_hInstance = engine.render.CreateNamedInstance("mifs/sfx/brass.mif");
        return ent;
    }
};

TEST_F(LocalEntTest, EachKindMovesAndFadesInItsOwnWay)
{
    // After a tenth of a second, from a speed of 1000 along X.
    const struct
    {
        ELocalEntType type;
        uint32_t alpha;
        XVec3 velocity;
        float size;
    } kinds[] = {
        {BloodDrop, 86, {800, -1000, 0}, 200},       {SettlingSmoke, 86, {800, -200, 0}, 200},
        {TrailSmoke, 86, {800, -200, 0}, 200},       {RisingSmoke, 115, {1000, 10, 0}, 200},
        {FastRisingSmoke, 115, {1000, 400, 0}, 350}, {BeamPuff, 229, {1000, 0, 0}, 120},
        {SmokingDebris, 255, {1000, -500, 0}, 100},
    };
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(static_cast<int>(kind.type));
        const CLocalEnt& ent = Launch(kind.type, Ahead, {1000, 0, 0});
        Frame(100);
        EXPECT_EQ(Billboards("puff").at(0).color >> 24, kind.alpha);
        // The speed drops from 1000 to 800 for some kinds, yet they cover 1000 * 0.1 = 100 units:
        // the move uses the speed from before the slowdown. A BeamPuff keeps its speed but stays
        // in place.
        EXPECT_NEAR(ent.m_vOrigin.x, kind.type == BeamPuff ? 5000 : 5100, 0.01f);
        EXPECT_LT(Distance(ent.m_vVelocity, kind.velocity), 0.01f);
        EXPECT_NEAR(ent.m_fSize, kind.size, 0.01f);

        // Another 2.1 seconds outlast the one-second life, so the next kind starts with an empty
        // pool and its sprite is the one at index 0.
        Frames(21, 100);
        EXPECT_EQ(Pool().Count(), 0);
    }
}

TEST_F(LocalEntTest, PuffAtTheEyeAndUnknownKindEndAtOnce)
{
    Launch(TrailSmoke, {1400, 1600, 0}, {});
    Launch(ELocalEntType{42}, Ahead, {});
    Frame();
    ExpectProblem("Bad local entity type: 42");
    EXPECT_TRUE(Billboards("puff").empty());
    EXPECT_EQ(Pool().Count(), 0);
}

TEST_F(LocalEntTest, ModelsBounceAtHalfSpeedOrComeToRest)
{
    const CLocalEnt& fast = Launch(Brass, {5000, 10, 0}, {200, -2000, 0});
    const CLocalEnt& slow = Launch(Brass, {5000, 0.25f, 0}, {200, -50, 0});
    const CLocalEnt& gib = Launch(BleedingGib, {5000, 0.25f, 0}, {200, -50, 0});
    // One step of 10 ms carries each model through the floor: fast falls 20 units from a height of
    // 10, the others 0.5 from 0.25.
    Frames(1, 10);

    EXPECT_LT(Distance(fast.m_vVelocity, {100, 1000, 0}), 0.01f);
    EXPECT_FALSE(fast.m_Flags.Has(ELocalEntFlag::Settled));
    EXPECT_TRUE(slow.m_Flags.Has(ELocalEntFlag::Settled));
    EXPECT_NEAR(slow.m_eAngles.Forward().y, 0, 0.001f);
    EXPECT_TRUE(gib.m_Flags.Has(ELocalEntFlag::Settled));

    Frames(11, 100);
    EXPECT_TRUE(engine.render.FindInstances("brass").empty());
}

TEST_F(LocalEntTest, FullPoolOfEmittersRecyclesItself)
{
    // The loop runs Size + 1 times, so the last launch finds the pool full.
    for (int ent = 0; ent <= CLocalEntPool::Size; ++ent)
        Launch(ent % 2 ? BleedingGib : SmokingDebris, Ahead, {});
    EXPECT_EQ(Pool().Count(), 1024);

    Frames(25, 100);
    EXPECT_EQ(Pool().Count(), 0);
    EXPECT_TRUE(engine.render.FindInstances("brass").empty());
}

TEST_F(LocalEntTest, BeamHasAPuffForEveryHundredUnits)
{
    for (const auto& [length, puffs] : {std::pair{0.0f, 0}, {60.0f, 1}, {420.0f, 4}, {20000.0f, 100}})
    {
        g_pCEM->FreeLocalEntities();
        g_pCEM->AddBeam({.pos = Ahead.Raised(length), .vec = Ahead});
        EXPECT_EQ(Pool().Count(), puffs) << length;
    }
    // Relies on the 20000 beam still being in the pool. Its 100 puffs are spread 200 apart, so the
    // last one lies at 99 * 200 = 19800.
    EXPECT_FLOAT_EQ(Pool().Head()->m_vOrigin.y, 1000 + 19800);
}

} // namespace
