/*
 * Sends impact, contact, glass and shell case messages to the client and checks the effects,
 * marks, sounds and models that follow. Shoot and Eject only send the message, while marks and
 * cases are looked for after a frame has been run. Count reads the effect list directly and so
 * needs no frame. The last tests follow effects and cases through a clean-up, a pause and a saved
 * game.
 */
#include "cl/game/ClEntManager.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/system/Media.h"
#include "tests/support/ClientTest.h"

namespace
{

constexpr int Shooter = 5;

class ImpactsTest : public ClientTest
{
protected:
    void SetUp() override
    {
        StartClient();
        engine.geometry.AddFloor();
        Enter();
    }

    // Kept apart from SetUp because the saved game test has to enter the level a second time
    // without restarting the client.
    void Enter()
    {
        StartLevel();
        SpawnEntity(Shooter, {3000, 0, 0});
        Frame();
    }

    /// Straight down at the floor.
    void Shoot(int surface, uint32_t pierces = 0)
    {
        Send({.type = EClientFX::BulletHit,
              .param = surface,
              .pos = {4000, 0, 0},
              .vec = {4000, 2000, 0},
              .extra = pierces,
              .values = AxisY});
    }

    void Eject(int entity) { Send({.entity = entity, .type = EClientFX::PistolBrass}); }

    static int Count(EEffect kind)
    {
        int count = 0;
        for (const XCLEffect& fx : g_pCLFX->Effects())
            count += fx.m_nID == kind;
        return count;
    }

    std::vector<host::CModel*> Cases() { return engine.render.FindInstances("brass"); }
};

TEST_F(ImpactsTest, EachSurfaceHasItsHoleAndItsBurst)
{
    // Surface 40 becomes another name for 2, so its case below expects the same hole and effect as
    // wood.
    engine.game.surfaces.m_Aliases[40] = 2;
    const struct
    {
        int surface;
        uint32_t pierces;
        const char* hole;
        int effect;
        int count;
    } cases[] = {
        {0, 0, nullptr, 139, 10},  {0, 1, "metal", 63, 1},    {1, 0, nullptr, 56, 1}, {2, 0, "wood", 55, 1},
        {3, 0, "concrete", 53, 1}, {4, 0, "metal", 52, 1},    {5, 0, "kafel", 54, 1}, {14, 0, nullptr, 60, 1},
        {16, 0, "kafel", 61, 1},   {23, 0, "metal", 139, 15}, {40, 0, "wood", 55, 1}, {15, 0, nullptr, 88, 0},
        {7, 0, nullptr, 88, 1},
    };
    for (const auto& [surface, pierces, hole, effect, count] : cases)
    {
        SCOPED_TRACE(surface);
        // Effects from the case before would otherwise be counted again.
        g_pCLFX->KillThemAll();
        Shoot(surface, pierces);
        EXPECT_EQ(Count(EEffect{effect}), count);
        Frame();
        // The glow on metal has a texture without a number, and is no hole.
        const auto isHole = [&](const host::TTriangleList& mark) {
            return !TextureName(mark.texture).ends_with("mrk");
        };
        // Where no hole is expected, the bare prefix is searched, so a hole of any material would
        // fail the case.
        EXPECT_EQ(std::ranges::any_of(Beams(std::string("marks/bullet_") + (hole ? hole : "")), isHole),
                  hole != nullptr);
    }
}

TEST_F(ImpactsTest, WaterTakesTheShot)
{
    // The water is 500 deep over the floor that is hit. A shot reported for the concrete below
    // shows nothing, and one reported for the water itself, surface 13, splashes.
    engine.geometry.m_Blocks.push_back({{{0, 0, -9000}, {9000, 500, 9000}}, 13, host::EContent::Water});
    Shoot(3);
    EXPECT_EQ(Count(EEffect::HitConcrete) + Count(EEffect::SplashWater), 0);
    Shoot(13);
    EXPECT_EQ(Count(EEffect::SplashWater), 1);
}

TEST_F(ImpactsTest, ContactsAreHeardNearbyAndNotTooOften)
{
    engine.game.surfaces.m_Contacts = {{2, 9, engine.sound.Precache("knock")}};
    const auto touch = [&](float distance) {
        // The two surfaces share one number: 9 in the upper 16 bits and 2 in the lower. The entity
        // field carries the volume, 51 / 255 = 0.2.
        Send({.entity = 51, .type = EClientFX::PhysicContact, .pos = {distance, 0, 0}, .extra = 9 << 16 | 2});
        return engine.sound.CountStarted("knock");
    };
    // Sounds are counted from the start of the test. The contact at 12000 is out of range, and the
    // one after 300 ms comes too soon, so the count stays at 1 until a further frame has passed.
    EXPECT_EQ(touch(12000), 0);
    EXPECT_EQ(touch(11999), 1);
    EXPECT_FLOAT_EQ(engine.sound.m_Started.back().volume, 0.2f);
    Frames(3, 100);
    EXPECT_EQ(touch(0), 1);
    Frame();
    EXPECT_EQ(touch(0), 2);
}

TEST_F(ImpactsTest, GlassCracksWhereItIsFoundAndBreaksAnyway)
{
    const host::CModel& pane = *engine.render.GetInstance(SpawnEntity(6, g_vNull, "glass.mif").m_Current.model);
    const auto hit = [&](int reaction) {
        Send({.entity = 6,
              .type = EClientFX::GlassHit,
              .param = reaction,
              .pos = {2100, 900, 0},
              .vec = {2000, 900, 0}});
    };
    Frames(3, 100);
    // Clears the sounds of the start, so that the count at the end covers the hits alone.
    engine.ClearHistory();

    hit(0);
    // A crack needs glass in the geometry along the shot, and there is none yet. Reaction 1 breaks
    // the pane all the same.
    EXPECT_EQ(pane.GetCommand(EInstanceCommand::CrackGlass), nullptr);
    hit(1);
    ASSERT_NE(pane.GetCommand(EInstanceCommand::BreakGlass), nullptr);
    // The last three values are vec minus pos, 2000 - 2100 = -100 along X, and the three before
    // them are its direction.
    EXPECT_EQ(*pane.GetCommand(EInstanceCommand::BreakGlass), (std::vector<float>{1500, 900, 0, -1, 0, 0, -100, 0, 0}));

    engine.geometry.m_Blocks.push_back({{{1990, 0, -500}, {2010, 2000, 500}}, 0, host::EContent::Glass});
    hit(0);
    ASSERT_NE(pane.GetCommand(EInstanceCommand::CrackGlass), nullptr);
    // Coming from 2100, the shot meets the near face of the glass at 2010, not the reported point
    // at 2000.
    EXPECT_NEAR(pane.GetCommand(EInstanceCommand::CrackGlass)->at(0), 2010, 1);
    EXPECT_EQ(engine.sound.m_Started.size(), 1u);
}

TEST_F(ImpactsTest, SettingSaysWhoseWeaponsThrowCases)
{
    for (const auto& [setting, thrown] : {std::pair{0, 0u}, {11, 1u}, {12, 2u}})
    {
        // Cases from the previous setting would still be lying there and be counted.
        g_pCEM->FreeLocalEntities();
        engine.variables.SetInt("cl_fx_dropshells", setting);
        // Entities 99 and -1 do not exist and must throw nothing, so even the widest setting gives
        // two cases.
        for (const int entity : {PlayerEntity, Shooter, 99, -1})
            Eject(entity);
        Frame();
        EXPECT_EQ(Cases().size(), thrown) << setting;
    }
}

TEST_F(ImpactsTest, ALevelCleanUpLeavesNoEffectNorCase)
{
    Shoot(2);
    Eject(Shooter);
    Frame();
    ASSERT_GT(Count(EEffect::HitWood), 0);
    ASSERT_EQ(Cases().size(), 1u);

    Send({.type = EClientFX::LevelCleanUp});
    Frame();
    EXPECT_TRUE(g_pCLFX->Effects().begin() == g_pCLFX->Effects().end());
    EXPECT_TRUE(Cases().empty());
}

TEST_F(ImpactsTest, HitAndBrassFreezeInAPauseAndSurviveASavedGame)
{
    const auto ageOfHit = [] {
        for (const XCLEffect& fx : g_pCLFX->Effects())
        {
            if (fx.m_nID == EEffect::HitWood)
                return fx.m_fAge;
        }
        // Negative, so a missing hit cannot be mistaken for one of age zero.
        return -1.0f;
    };
    Shoot(2);
    Eject(Shooter);
    Frames(3);
    engine.SetPaused(true);
    Frame();
    // Taken after a paused frame, and compared for equality below: a pause must not add even a
    // little time.
    const float age = ageOfHit();
    const XVec3 place = Cases().at(0)->GetOrigin();
    EXPECT_GT(age, 0);

    Frames(10);
    EXPECT_EQ(ageOfHit(), age);
    EXPECT_EQ(Cases().at(0)->GetOrigin(), place);

    CMedia media(false);
    ASSERT_TRUE(media.StartSave("game", "scl", 1 << 20));
    // The renderer goes before the client, and loading has to read the two in the same order.
    engine.render.Archive(media);
    API().Archive(media);
    media.Stop();

    StopLevel();
    // With no instance left, the case found after loading must come from the file.
    EXPECT_TRUE(engine.render.GetInstances().empty());
    ASSERT_TRUE(media.StartLoad("game", "scl", 1 << 20));
    engine.render.Archive(media);
    Enter();
    API().Archive(media);
    EXPECT_EQ(ageOfHit(), age);
    EXPECT_EQ(Cases().at(0)->GetOrigin(), place);

    engine.SetPaused(false);
    Frames(3);
    EXPECT_GT(ageOfHit(), age);
    EXPECT_LT(Cases().at(0)->GetOrigin().y, place.y);
    // Six seconds are enough for the case to land, be heard and vanish along with its instance.
    Frames(60, 100);
    EXPECT_GT(engine.sound.CountStarted("brass"), 0);
    EXPECT_TRUE(engine.render.GetInstances().empty());
}

} // namespace
