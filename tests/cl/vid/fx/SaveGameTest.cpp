/*
 * Saves running effects and reads them back, first through the manager's own Archive on both sides
 * and then from records written by hand. The hand-written ones repeat the field order that Archive
 * reads, so a change of the format has to be made here too. Save and Load share one file name, and
 * a test calls them in that order. What is checked is that effects go on where they were, and that
 * strange or cut-off records do little harm.
 */
#include "shared/system/Media.h"
#include "tests/cl/vid/fx/FrameworkTest.h"

namespace
{

class SavedEffects : public FrameworkTest
{
protected:
    static constexpr uint32_t BufferSize = 1 << 16;

    // ASSERT_TRUE returns from the function it stands in, so this must be void. A failed start
    // skips the records.
    template <class Records>
    static void Save(Records records)
    {
        CMedia media(true);
        ASSERT_TRUE(media.StartSave("effects", "scl", BufferSize));
        records(media);
    }

    static bool Load()
    {
        CMedia media(true);
        media.StartLoad("effects", "scl", BufferSize);
        g_pCLFX->Archive(media);
        return !media.HasFailed();
    }

    /// A record's beginning, up to its count of effects.
    static void WriteHead(CMedia& media, int32_t effects)
    {
        int32_t rain = 0;
        float zero = 0;
        uint32_t none = 0;
        media.ArchiveAll(rain, zero, zero, none);
        media.Mark("XCLFXManager");
        // The count comes last, so that the records of WriteEffect can follow directly.
        media.ArchiveAll(zero, none, zero, none, effects);
    }

    static void WriteEffect(CMedia& media, int32_t id)
    {
        uint32_t key = 7;
        // No entity has this number, so the loaded effect must come out without an owner.
        uint32_t owner = 77;
        XVec3 vector{1, 2, 3};
        XEuler angles;
        float age = 1;
        float end = 2.5f;
        int32_t handle = -1;
        TShortText texture;
        media.ArchiveAll(id, key, owner, vector, vector, angles, age, end, id, key, age, vector);
        // Eight shader slots, each a handle with its texture name. A handle of -1 is read back as
        // NoHandle.
        for (int slot = 0; slot < 8; ++slot)
            media.ArchiveAll(handle, texture);
        media.Archive(age);
    }
};

TEST_F(SavedEffects, SmokeStormAttachedModelAndRainGoOn)
{
    const CClientFX storm{.entity = 9, .type = EClientFX::Storm, .pos = {9000, 0, 0}, .vec = {1, 0, 0}};
    Send({.type = EClientFX::HeavySmoke, .param = 600, .pos = {4000, 0, 0}, .vec = AxisY});
    Send({.entity = 2, .type = EClientFX::Overlay});
    Send(storm);
    g_pCLFX->AttachModel(Ent(), "sfx/steam", "tag_fire1", 1, 1, 0);
    g_pCLFX->SetRage(ERage::Sniper);
    g_pCLFX->SetRage(ERage::ZornDamage);
    Command("fx_rain");
    Frame(100);
    ASSERT_EQ(Sprites("sblack").size(), 1u);
    Save([](CMedia& media) { g_pCLFX->Archive(media); });
    // Kept aside because leaving the level drops them, while the loaded effects refer to them
    // again.
    const auto instances = engine.render.GetInstances();

    // Time passes before the load. Bringing back the instances is the engine's share.
    Command("fx_rain 0");
    StopLevel();
    Frames(20, 100);
    EnterLevel();
    r_pe_param4->SetInt(0);
    engine.render.GetInstances() = instances;
    ASSERT_TRUE(Load());

    for (int frame = 0; frame < 7; ++frame)
    {
        // The same entity reports the storm again, which must carry on the loaded one: a single
        // storm model is expected below.
        Send(storm);
        Frame(100);
    }
    EXPECT_EQ(CountOf(EEffect::HeavySmoke), 1);
    for (const char* name : {"heavy_smoke", "storm_fx", "sfx/steam"})
    {
        const auto models = engine.render.FindInstances(name);
        ASSERT_EQ(models.size(), 1u) << name;
        EXPECT_TRUE(models[0]->IsEmitting()) << name;
    }
    EXPECT_FALSE(Beams("sfx/rain").empty());
    // Saved with the grey overlay, mode 2, the game comes back without one.
    EXPECT_TRUE(Sprites("sblack").empty());
    EXPECT_EQ(r_pe_param4->GetInt(), 3);
    EXPECT_TRUE(engine.sound.m_Mixer.filtered);

    Frames(3, 100);
    EXPECT_TRUE(engine.render.FindInstances("sfx/steam").empty());
}

TEST_F(SavedEffects, AnUnknownKindIsDroppedAndTheRestIsRead)
{
    Save([](CMedia& media) {
        WriteHead(media, 4);
        // Just 64 is a usable kind. The others lie above the range, at zero and below it, and
        // their fields must still be read over to reach the next record.
        for (const int32_t id : {999, 64, 0, -5})
            WriteEffect(media, id);
        int32_t none = 0;
        media.ArchiveAll(none, none);
    });
    ASSERT_TRUE(Load());
    ASSERT_EQ(Live(), 1);
    EXPECT_EQ(Newest().m_nID, EEffect::MetalSpark);
    EXPECT_EQ(Newest().m_fAge, 1);
    EXPECT_EQ(Newest().m_pOwner, nullptr);
    EXPECT_EQ(Newest().m_hShaders[0], NoHandle);

    Frames(9, 100);
    EXPECT_EQ(Live(), 0);
}

TEST_F(SavedEffects, ReadingStopsWhereTheFileDoes)
{
    Save([](CMedia& media) {
        // The count promises far more than the single record that follows, so the loop has to end
        // with the data. The effect read before that is kept.
        WriteHead(media, INT32_MAX);
        WriteEffect(media, 64);
    });
    EXPECT_FALSE(Load());
    EXPECT_EQ(Live(), 1);
}

} // namespace
