// What the effect manager lays over the whole picture: overlays, looks, credits and weather.

#include "cl/vid/fx/families/TraceField.h"
#include "tests/cl/vid/fx/FrameworkTest.h"

namespace
{

using Overlays = FrameworkTest;

TEST_F(Overlays, ThreeFlashesShowInAFrameAndNoneOverAVideo)
{
    // The entity field carries the overlay's mode.
    Send({.entity = 2, .type = EClientFX::Overlay});
    g_pCLFX->QueueFlash(1);
    Frame();
    // The flash comes first and the grey overlay after it.
    ASSERT_EQ(Sprites("sblack").size(), 2u);
    EXPECT_EQ(Sprites("sblack")[1].color, 0x80808080);

    // One more than a frame shows: three sprites are drawn and the last has colour 3, so the
    // fourth flash is left out.
    for (uint32_t color = 1; color <= 4; ++color)
        g_pCLFX->QueueFlash(color);
    Frame();
    ASSERT_EQ(Sprites("sblack").size(), 3u);
    EXPECT_EQ(Sprites("sblack")[2].color, 3u);

    g_video_started->SetInt(1);
    Frame();
    EXPECT_TRUE(Sprites("sblack").empty());
}

TEST_F(Overlays, TheFilmLookAndACutScenesLookComeAndGo)
{
    EXPECT_EQ(r_vision_mode->GetInt(), 2);
    EXPECT_EQ(r_pe_param2->GetFloat(), 0.25f);
    cl_fx_likefilm->SetInt(0);
    Frame();
    EXPECT_EQ(r_vision_mode->GetInt(), 0);

    // Remembers the usual view, so that it can be put back after the cut scene.
    const EViewType usual = std::exchange(player.move.viewType, EViewType::CutScene);
    Tick();
    Frame();
    EXPECT_EQ(r_vision_mode->GetInt(), 2);
    EXPECT_EQ(r_pe_param2->GetFloat(), 0.5f);
    EXPECT_EQ(Sprites("sblack").size(), 2u);

    player.move.viewType = usual;
    Tick();
    Frame();
    // The film look was switched off before the scene, so mode 0 returns and not the 2 seen at the
    // start.
    EXPECT_EQ(r_vision_mode->GetInt(), 0);
    EXPECT_EQ(r_pe_param2->GetFloat(), 0.25f);
}

TEST_F(Overlays, LeavingTheWaterWetsTheCamera)
{
    cl_fx_water->SetInt(1);
    // The block surrounds the eye; taking it away below is what counts as leaving the water.
    engine.geometry.m_Blocks.push_back({.bounds = XBBox::Around(g_vNull, 2000), .content = host::EContent::Water});
    Frame();
    ASSERT_EQ(Sprites("under_water").size(), 2u);
    EXPECT_EQ(Sprites("under_water")[0].color, 0xFF3B6678);

    engine.geometry.m_Blocks.pop_back();
    Frame();
    EXPECT_TRUE(Sprites("under_water").empty());
    EXPECT_EQ(CountOf(EEffect::OnCameraWater), 70);
}

TEST_F(Overlays, OnlyALightNearTheMiddleFlares)
{
    // None of these flares: the first light is far off to the side, the second behind the viewer,
    // and the third right at the eye, where no direction can be worked out.
    g_pCLFX->SpawnLenzFlare({5000, 1600, 4000}, 1, 100);
    g_pCLFX->SpawnLenzFlare({-5000, 1600, 0}, 1, 100);
    g_pCLFX->SpawnLenzFlare({0, 1600, 0}, 1, 100);
    EXPECT_TRUE(Sprites("lenzflare").empty());

    g_pCLFX->SpawnLenzFlare({5000, 1600, 0}, 3, 100);
    ASSERT_EQ(Sprites("lenzflare").size(), 5u);
    EXPECT_EQ(Sprites("lenzflare")[2].color, 0xFF261E0F);
    EXPECT_NEAR(Sprites("lenzflare")[2].x, 320, 0.1f);
    EXPECT_FLOAT_EQ(Sprites("lenzflare")[2].height, 70);
}

TEST_F(Overlays, AnAllysIconIsAtItsTag)
{
    g_pCLFX->QueueAllyIcon(Soldier);
    // Number 77 leads to no entity, so two requests give one icon.
    g_pCLFX->QueueAllyIcon(77);
    Frame();
    ASSERT_EQ(Billboards("ally").size(), 1u);
    EXPECT_TRUE(IsAt(Billboards("ally")[0].position, {3000, 2070, 0}));
}

class Credits : public FrameworkTest
{
protected:
    // A fixture's constructor runs before SetUp, so the book is on disk by then.
    Credits()
    {
        WriteFile("scripts/fxmsgs.book", R"(start_credits { 300 2 4 0 "A"  100 10 4 1 "B" -1 }
            finish_credits { 1 1 1 1  0 "C"  1 "D" -1 }
            cutscenes { 7 "E" "" ""  8 "FF" "" "" -1 })");
    }

    // Time adds up over calls, so the argument counts from the start of the test. A step is two
    // frames of 0.125 s, and 0.25 is exact in binary, so the sum does not drift.
    void RunUntil(float seconds)
    {
        for (; elapsed < seconds; elapsed += 0.25f)
        {
            Frames(2, 125);
        }
    }

    float elapsed = 0;
};

TEST_F(Credits, OpeningRowsShowInTheirTime)
{
    Command("startcredits");
    const struct
    {
        float time;
        size_t glyphs;
    } moments[] = {{18.75f, 0}, {21, 4}, {23.25f, 0}, {28, 14}, {30, 6}, {31.25f, 0}};
    for (const auto& moment : moments)
    {
        RunUntil(moment.time);
        EXPECT_EQ(Sprites("font/credits").size(), moment.glyphs) << moment.time;
    }
    Command("stopcredits");
    // Stopping the opening credits must not end the game as the final ones do.
    EXPECT_FALSE(Sent("shutdown"));
}

TEST_F(Credits, CaptionsWrapAroundAndANegativeNumberShowsNone)
{
    // A letter is drawn as four glyphs and there are two captions. 3 wraps round to the first,
    // "E", with 4 glyphs, and 2 is "FF" with 8.
    for (const auto& [number, glyphs] : {std::pair{3, 4u}, {2, 8u}, {-2, 0u}})
    {
        g_pCLFX->StartCredits(number);
        RunUntil(elapsed + 8);
        EXPECT_EQ(Sprites("font/dsmonst").size(), glyphs) << number;
    }
}

TEST_F(Credits, TheFinalRollRisesAndEndsTheGameWithTheSoundBack)
{
    engine.commands.Add("shutdown", [](const CVarsContainer&) {});
    engine.sound.PlayMusic("level.ogg", true);
    Command("startcredits final");
    // Asking again while the roll runs must not make "credits.ogg" the music to return to; the
    // last checks expect "level.ogg".
    Command("startcredits final");
    EXPECT_EQ(engine.sound.m_Music.name, "credits.ogg");
    EXPECT_EQ(engine.sound.m_Mixer.soundVolume, 0);

    RunUntil(10);
    const auto before = Sprites("font/credits");
    ASSERT_EQ(before.size(), 2u);
    EXPECT_NEAR(before[1].y - before[0].y, 16 + 45, 0.01f);
    RunUntil(11);
    // The roll rises 20 in a second.
    EXPECT_NEAR(before[0].y - Sprites("font/credits")[0].y, 20, 0.01f);

    // The roll is 77 high, and starts 600 below its end.
    RunUntil(33.75f);
    // It has 600 + 77 = 677 to go, which at 20 a second takes 33.85 s: between this moment and the
    // next check.
    EXPECT_EQ(g_pCLFX->CreditsState(), ECreditsState::Final);
    RunUntil(34);
    EXPECT_EQ(g_pCLFX->CreditsState(), ECreditsState::None);
    EXPECT_TRUE(Sent("shutdown"));
    EXPECT_EQ(engine.sound.m_Music.name, "level.ogg");
    EXPECT_EQ(engine.sound.m_Mixer.soundVolume, cl_vol_snd->GetFloat());
}

TEST_F(Credits, EscapeEndsTheFinalRollOnlyAfterItsFirstHalfSecond)
{
    engine.commands.Add("shutdown", [](const CVarsContainer&) {});
    Command("startcredits final");
    // Pressed right at the start, the key is ignored.
    Tap(EKey::Escape);
    EXPECT_EQ(g_pCLFX->CreditsState(), ECreditsState::Final);

    RunUntil(1);
    Tap(EKey::Escape);
    EXPECT_EQ(g_pCLFX->CreditsState(), ECreditsState::None);
    EXPECT_TRUE(Sent("shutdown"));
}

TEST_F(Credits, TheOpeningCreditsGiveBackWhatTheFinalOnesTook)
{
    engine.sound.PlayMusic("level.ogg", true);
    Command("startcredits final");
    EXPECT_TRUE(engine.sound.m_Mixer.filtered);
    // Replacing the final roll has to undo its music, volume and filter, but without the shutdown
    // that its own end brings.
    Command("startcredits");
    EXPECT_EQ(g_pCLFX->CreditsState(), ECreditsState::Opening);
    EXPECT_EQ(engine.sound.m_Music.name, "level.ogg");
    EXPECT_EQ(engine.sound.m_Mixer.soundVolume, cl_vol_snd->GetFloat());
    EXPECT_FALSE(engine.sound.m_Mixer.filtered);
    EXPECT_FALSE(Sent("shutdown"));
}

class CreditsWithoutCaptions : public FrameworkTest
{
protected:
    CreditsWithoutCaptions()
    {
        // With no captions there is nothing to wrap a number around, and a remainder by zero must
        // not be taken.
        WriteFile("scripts/fxmsgs.book", "start_credits { -1 } finish_credits { 1 1 1 1 -1 } cutscenes { -1 }");
    }
};

TEST_F(CreditsWithoutCaptions, ACaptionAsksForNothing)
{
    Command("startcredits 1");
    Frames(200, 25);
    EXPECT_TRUE(Sprites("font/dsmonst").empty());
}

using Weather = FrameworkTest;

TEST_F(Weather, RainFallsButNotUnderARoof)
{
    // The ground is known by squares of 1000, so the roof shelters at least all that lies within it.
    const XBBox roof{{-3000, 3000, -3000}, {6000, 3200, 3000}};
    engine.geometry.m_Blocks.push_back({roof});
    Command("fx_rain");
    for (int frame = 0; frame < 10; ++frame)
    {
        Frame();
        // Makes sure that there are streaks to check, or the loop below could pass without looking
        // at one.
        ASSERT_GT(Beams("sfx/rain").size(), 100u);
        for (const host::TTriangleList& streak : Beams("sfx/rain"))
        {
            const XVec3 drop = Midpoint(VerticesOf(streak)[0].xyz, VerticesOf(streak)[1].xyz);
            // The height of 3100 is inside the slab, so the test depends on x and z alone. Over
            // the roof a streak must stay above its top at 3200, elsewhere above the floor at 0,
            // with 1 to spare.
            EXPECT_GE(drop.y, roof.TestPoint(drop.WithY(3100)) ? 3199 : -1);
        }
    }
    EXPECT_GT(CountOf(EEffect::RainSplashRangeFog), 0);
    EXPECT_EQ(CountOf(EEffect::OnCameraWater), 0);

    // The roof ends at z = 3000, so the player now stands in the open.
    player.move.origin.z = 9000;
    Tick();
    Frames(2);
    EXPECT_EQ(CountOf(EEffect::OnCameraWater), 1);

    // Looking ahead, a drop would come every 200 ms.
    engine.SetPaused(true);
    Frames(25);
    EXPECT_EQ(CountOf(EEffect::OnCameraWater), 1);
}

TEST_F(Weather, ZeroSettingsSendNothingThatIsNoNumber)
{
    Command("fx_rain");
    // Both settings can end up as divisors, and a zero would then show as a vertex that is not
    // finite. The first stays 0 while the second is tried.
    for (CVar* const setting : {cl_rain_dy, cl_rain_range})
    {
        setting->SetFloat(0);
        Frame();
        EXPECT_TRUE(std::ranges::all_of(engine.frame.vertices, &XVec3::IsFinite, &XPolyVert::xyz));
    }
}

TEST_F(Weather, SnowAndDustFadeAndKeepTheirBits)
{
    Command("fx_snow 1 2; fx_dust");
    // Snow is bit 2 and dust bit 4.
    EXPECT_EQ(cl_fx_weather->GetInt(), 6);
    Frames(8, 125);
    // One second into a rise of two, snow has half of 0xBF, which is 0x5F, while dust is already
    // full. The mask leaves out the alpha.
    EXPECT_EQ(Billboards("sfx/snow").at(0).color & 0xFFFFFF, 0x5F5F5Fu);
    EXPECT_EQ(Billboards("beton_boom_smoke").at(0).color & 0xFFFFFF, 0xBFBFBFu);

    Command("fx_snow 0 1; fx_dust 0 1; fx_dust 1");
    Frames(5, 125);
    // Snow had risen halfway, so falling at a full level per second it is gone after 0.625 s. Dust
    // falls from the full level and needs the whole second.
    EXPECT_EQ(cl_fx_weather->GetInt(), 4);
    Frames(4, 125);
    EXPECT_EQ(cl_fx_weather->GetInt(), 0);
    EXPECT_TRUE(Billboards().empty());
}

TEST_F(Weather, AStepOfOneSquareCostsOneColumnOfTraces)
{
    CTraceField field(64, 1000);
    field.Update(false);
    // The first update traces the whole field at once: 64 * 64 = 4096.
    EXPECT_EQ(field.NumTraces(), 4096);
    EXPECT_EQ(field.GetHeight({-32500, 0, 31500}), 0.0f);
    // Just past the field's far edge the height is unknown, not zero.
    EXPECT_FALSE(field.GetHeight({32500, 0, 0}));

    // Moves the viewer over by one square, so one column of 64 becomes new.
    g_pCEM->m_View.m_Viewer.m_vOrigin.x = 1500;
    int traces = 0;
    for (int update = 0; update < 20; ++update)
    {
        field.Update(false);
        // The new column is spread over updates of at most 16 traces, so it takes at least four.
        EXPECT_LE(field.NumTraces(), 16);
        traces += field.NumTraces();
    }
    EXPECT_EQ(traces, 64);
    EXPECT_EQ(field.GetHeight({32500, 0, 0}), 0.0f);
}

} // namespace
