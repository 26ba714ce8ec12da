// What effects do to the player's own view.

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/families/VisionMode.h"
#include "shared/system/Random.h"
#include "tests/cl/vid/fx/kinds/KindTest.h"

namespace
{

using enum EEffect;
using ViewEffects = ClockedKindTest;

// Copies the vision mode and its three parameters, so a look taken earlier does not change with
// the settings and can be compared later.
auto Look()
{
    return std::tuple(r_vision_mode->GetInt(), r_pe_param1->m_fValue, r_pe_param2->m_fValue, r_pe_param3->m_fValue);
}

TEST_F(ViewEffects, BlurAndThePulseLeaveTheLookAsItWasInEitherOrder)
{
    const auto before = Look();
    for (const auto& [first, second] : {std::pair(Blur, MeleeDamage), std::pair(MeleeDamage, Blur)})
    {
        // Whichever comes first also ends first: after 1.5 or 1 s.
        Spawn(first);
        // The head start must be longer than 0.5 s, the difference between the two lives, or a
        // blur that came first would outlast the pulse.
        Frames(40);
        Spawn(second);
        while (!Live(first).empty())
            Frame();
        ASSERT_EQ(Live(second).size(), 1u);
        // The first to end must not put the old look back while the second still needs the blur.
        EXPECT_EQ(CVisionMode::Mode(), EVision::Blur);

        while (LiveCount() > 0)
            Frame();
        EXPECT_EQ(Look(), before);
    }
}

TEST_F(ViewEffects, WithoutTheFilmLookTheyGiveWayToEachOther)
{
    cl_fx_likefilm->SetInt(0);
    Frame();
    const auto before = Look();
    Spawn(MeleeDamage);
    Spawn(Blur, {.m_nParam = 1});
    Frame(100);
    // The pulse came first and holds the look, so the blur ends at once and its deafening does not
    // take hold either.
    EXPECT_TRUE(Live(Blur).empty());
    EXPECT_FALSE(engine.sound.m_Mixer.filtered);
    EXPECT_NEAR(r_pe_param1->m_fValue, 0.001f, 1e-6f);
    EXPECT_NEAR(r_pe_param2->m_fValue, 0.15f, 1e-6f);

    Frames(2, 900);
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_EQ(Look(), before);
}

TEST_F(ViewEffects, APulseFromASavedGameEndsAndLeavesTheLookAlone)
{
    // Under the film look a pulse that ran on would go on writing the parameters and never put them back.
    CVisionMode::SetMode(EVision::Film);
    const auto before = Look();
    Spawn(MeleeDamage);
    Frame(100);
    // Makes sure that the pulse had changed the look before the save; otherwise the comparison at
    // the end would prove nothing.
    ASSERT_EQ(CVisionMode::Mode(), EVision::Blur);
    SaveAndLoad();
    Frames(3);
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_EQ(Look(), before);
}

TEST_F(ViewEffects, AShellShockDeafensAlsoThroughALoad)
{
    const auto before = Look();
    const host::TMixer& mixer = engine.sound.m_Mixer;
    Spawn(Blur, {.m_nParam = 1});
    Frame(1500);
    SaveAndLoad();
    // A plain blur on top must neither add a second effect nor give the hearing back.
    Spawn(Blur);
    Frame(500);
    EXPECT_EQ(LiveCount(), 1);
    EXPECT_EQ(CVisionMode::Mode(), EVision::Blur);
    EXPECT_EQ(mixer.soundVolume, 0);
    EXPECT_TRUE(mixer.filtered);

    // Hearing returns in the last fifth of its 7 s.
    Frame(4300);
    // 1.5 + 0.5 + 4.3 = 6.3 s. The last fifth runs from 5.6 to 7 s, so this is its middle, and
    // half the volume is back.
    EXPECT_NEAR(mixer.soundVolume, 0.5f * cl_vol_snd->GetFloat(), 1e-3f);
    Frames(2, 700);
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_EQ(mixer.soundVolume, cl_vol_snd->GetFloat());
    EXPECT_FALSE(mixer.filtered);
    EXPECT_EQ(Look(), before);
}

TEST_F(ViewEffects, FlashesCoverTheScreen)
{
    const struct
    {
        EEffect id;
        XCLEffectParams params;
        uint32_t color;
    } flashes[] = {
        {WhiteFlash, {}, 0xFF3F3F3F},
        {BlackFlash, {.m_vOrigin = {1, 0, 0}, .m_nParam2 = 0x80808080}, 0x03808080},
        {BlackFlash, {.m_vOrigin = {1, 0, 0}, .m_nParam = 1}, 0x6B000000},
    };
    for (const auto& [id, params, color] : flashes)
    {
        g_pCLFX->KillThemAll();
        Spawn(id, params);
        Frame(250);
        Frame(); // A frame's 2-D work comes before its scene, so the flash shows in the next.
        // Counts only sprites of exactly this colour, so others with the same texture do not
        // matter.
        EXPECT_EQ(std::ranges::count(Sprites("sblack"), color, &host::TSprite::color), 1) << std::hex << color;
    }
}

TEST_F(ViewEffects, BloodOnTheCameraIsNotRestarted)
{
    // It lands at 240 + 180 * 70 / 4096.
    SeedRandom(1);
    Spawn(OnCameraBlood);
    Frame(500);
    // Must leave the running one alone: there are still three layers, not six, and their age is a
    // full second.
    Spawn(OnCameraBlood);
    Frame(500);
    const auto layers = Sprites("blood_scr");
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[2].color, 0x39330000u);
    EXPECT_EQ(layers[2].width, 940);
    EXPECT_NEAR(layers[2].y, 243.08f + 25, 0.01f);
}

TEST_F(ViewEffects, ADropOfBloodWaitsAndMufflesADemo)
{
    // Its life is 2.525 and the delay; the third number, 2238 of 4096, makes it one of middling size.
    g_demomode->SetInt(1);
    SeedRandom(1);
    const XCLEffect& drop = Spawn(OnCameraWater, {.m_nParam = 1, .m_fParam = 1});
    // The delay of 1 s is added to the life: 2.525 + 1. Nothing is drawn at 0.47 s, while the
    // delay lasts; the drop shows at 1.07 s and is over by 4.07 s, when time runs at full speed
    // again.
    EXPECT_NEAR(drop.m_fEndTime, 3.525f, 1e-3f);
    EXPECT_EQ(engine.sound.m_Mixer.timeScale, 0.25f);
    Frame(470);
    EXPECT_TRUE(Sprites("camera_").empty());
    EXPECT_NEAR(engine.sound.m_Mixer.timeScale, 0.35f, 1e-3f);

    Frame(600);
    EXPECT_EQ(Sprites("camera_blood4").size(), 1u);
    Frames(3, 1000);
    EXPECT_EQ(engine.sound.m_Mixer.timeScale, 1);
}

TEST_F(ViewEffects, AShakeEverywhereIgnoresTheSetting)
{
    cl_fx_earthquake->SetInt(0);
    Spawn(EarthQuake, {.m_vOrigin = {2, 4096, 0}, .m_nParam = INT32_MIN});
    // Seeded after the spawn, as the draws that are checked are made in the frame.
    SeedRandom(1);
    Frame();
    EXPECT_TRUE(IsNear(g_pCEM->m_View.m_Shake.m_vLookAt, XVec3(-4014, 70, 380) / 2, 1)); // The frame halves it.
    EXPECT_EQ(g_pCEM->m_View.m_Shake.m_vEye, g_vNull);
}

TEST_F(ViewEffects, ASecondWeaponOffsetRedirectsTheFirst)
{
    // Read again after the load, so the object that holds the offset must outlive it.
    const XVec3& offset = g_pCEM->m_Weapon.m_vOffset;
    Spawn(DoWeaponOffset, {.m_vOrigin = {100, 0, 0}, .m_fParam = 2});
    Frame(250);
    SaveAndLoad();
    Frame(250);
    // A quarter of 100, as 0.5 of the 2 s have passed: the load in between neither restarts the
    // move nor loses its progress.
    EXPECT_TRUE(IsNear(offset, {25, 0, 0}));

    Spawn(DoWeaponOffset, {.m_vOrigin = {25, 80, 0}, .m_fParam = 1});
    Frame(250);
    EXPECT_EQ(LiveCount(), 1);
    // The second move starts from the offset reached, (25, 0, 0), and takes 1 s. After 0.25 s a
    // quarter of the 80 is done, and x stays as it was.
    EXPECT_TRUE(IsNear(offset, {25, 20, 0}));

    // A negative duration sets the offset outright, and the effect is over within the frame.
    Spawn(DoWeaponOffset, {.m_vOrigin = {1, 2, 3}, .m_fParam = -1});
    Frame();
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_EQ(offset, XVec3(1, 2, 3));
}

} // namespace
