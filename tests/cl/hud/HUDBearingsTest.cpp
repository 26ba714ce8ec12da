// The slots that show where things lie: the compass, the damage detector and the aim scale.

#include "cl/game/entity/ClEnt.h"
#include "cl/game/map/LevelMap.h"
#include "cl/hud/slots/HUDAimScale.h"
#include "cl/hud/slots/HUDCompas.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/system/VarsContainer.h"
#include "tests/cl/hud/HUDInGameFixture.h"

#include <bit>

using enum ECompasMark;

/// The centre is (320, 240). The rim, 40 units from it, stands for 8000 of the world; +x is up and +z to the right.
class HUDCompas : public HUDInGameFixture
{
protected:
    void SetUp() override
    {
        StartClient();
        // The slot spans 270 to 370 and 190 to 290, hence the centre; half of the map width of 80
        // gives the rim at 40.
        StartWith(R"(compas { name "compas" xpos 270 ypos 190 sizex 100 sizey 100 mapwidth 80 mapheight 80 })");
        WriteFile("plan", R"(map_layers { { shader "plan" map_width 1 map_height 1 boxes { }
            worldpointa { x 0 y 0 }     mappointa { x 0.5 y 0.5 }
            worldpointb { x 50000 y 0 } mappointb { x 1 y 0.5 }
            worldpointc { x 0 y 50000 } mappointc { x 0.5 y 1 } } })");
        ASSERT_TRUE(g_pCEM->m_LevelMap->LoadMap("plan"));
        // Without an image the map's three sprites are not drawn, which DrawMarks relies on.
        SetMap(NoHandle);
    }

    // The last argument is an angle in radians that is taken off the heading when the map is
    // turned.
    static void SetMap(int image) { HUD().SetCompasMap(image, 1000, 1000, 0.5f, 0.5f, 0.25f); }

    // The kind travels in param and the mark's identity in extra. Sending the same uid again
    // changes the mark instead of adding one.
    void Mark(uint32_t uid, ECompasMark kind, const XVec3& position = {}, int entity = NoEntity)
    {
        Send({.entity = entity, .type = EClientFX::CompasMark, .param = int(kind), .pos = position, .extra = uid});
    }

    /// What follows the arrow and the face.
    std::vector<host::TSprite> DrawMarks()
    {
        const auto sprites = Draw();
        // Holds only while the arrow is on and no map image is set; with fewer than two sprites
        // the range would be invalid.
        return {sprites.begin() + 2, sprites.end()};
    }

    std::string NameOf(const host::TSprite& sprite) const
    {
        const std::string path = TextureName(sprite.texture);
        return path.substr(path.rfind('/') + 1);
    }
};

TEST_F(HUDCompas, TheMapAndTheFaceTurnWithTheHeadingAndTheArrowDoesNot)
{
    SetMap(engine.draw2D.LoadTexture("plan"));
    // With +x no longer up but to the right, the mark at 4000, half way to the rim, lands at 320 +
    // 20 = 340.
    g_pCEM->m_View.m_fHeading = 90;
    Mark(1, Enemy, {4000, 0, 0});

    const auto sprites = Draw();
    const std::pair<const char*, float> expected[] = {{"map_mask", Pi / 2}, {"plan", Pi / 2 - 0.25f},
                                                      {"restore_z", 0},     {"compas_arrow", 0},
                                                      {"compas", Pi / 2},   {"compas_mark_unit", 0}};
    ASSERT_EQ(sprites.size(), std::size(expected));
    for (size_t i = 0; i < sprites.size(); ++i)
    {
        EXPECT_EQ(NameOf(sprites[i]), expected[i].first);
        EXPECT_NEAR(sprites[i].rotation, expected[i].second, 0.001) << i;
    }
    // The visible window reaches a tenth of the texture to either side of the centre at 0.5.
    EXPECT_NEAR(sprites[1].rect.u0, 0.4, 0.001);
    EXPECT_NEAR(sprites[1].rect.v1, 0.6, 0.001);
    EXPECT_NEAR(sprites[5].x, 340, 0.01);
    EXPECT_NEAR(sprites[5].y, 240, 0.01);

    HUD().Compas().SetFlag(ECompasFlag::Arrow, false);
    HUD().Compas().SetFlag(ECompasFlag::Enemies, false);
    // Six sprites less the arrow and the enemy mark; the three of the map and the face remain.
    EXPECT_EQ(Draw().size(), 4u);
    cl_hud_compas->SetString("0");
    EXPECT_TRUE(Draw().empty());
}

TEST_F(HUDCompas, AMarksLookGoesByItsKindRangeAndHeight)
{
    // Without a heading, y is 240 - 40 * x / 8000, so 4000 gives 220, and farther marks are held
    // at the rim, 200 or 280. A friend stays there even at 90000, while a neutral mark vanishes
    // between 25000 and 25100. Targets change their picture beyond 3000 up or down, and beyond the
    // rim the height no longer matters. A near enemy is dropped outside either limit. A null
    // texture means that nothing is drawn.
    const struct
    {
        ECompasMark kind;
        XVec3 position;
        const char* texture = nullptr;
        float y = 220, size = 16;
        uint32_t color = ColorWhite;
        float rotation = 0;
    } cases[] = {
        {Enemy, {4000, 0, 0}, "compas_mark_unit", 220, 4, 0xFFFF0000},
        {Friend, {-90000, 0, 0}, "compas_mark_unit", 280, 4, 0xFF00FF00},
        {Neutral, {25000, 9000, 0}, "compas_mark_unit", 200, 4},
        {Neutral, {25100, 0, 0}},
        {Target, {4000, 3000, 0}, "compas_mark_target"},
        {Target, {4000, -3100, 0}, "compas_mark_target_low"},
        {Target, {4000, 3100, 0}, "compas_mark_target_hi"},
        {Target, {9000, 3100, 0}, "compas_mark_target_out", 200, 16, ColorWhite, Pi},
        {SecondTarget, {9000, 3100, 0}, "compas_mark_target", 200},
        {NearEnemy, {4000, 0, 0}, "compas_mark_unit", 220, 4, 0xFFFF0000},
        {NearEnemy, {4000, 3100, 0}},
        {NearEnemy, {9000, 0, 0}},
        {Plane, {4000, 0, 0}, "compas_plane"},
        {Plane, {9000, 0, 0}, "compas_plane_out", 200, 16, ColorWhite, Pi},
        {Torpedo, {4000, 0, 0}, "torpedo_mark"},
        {ECompasMark{9}, {}},
        {ECompasMark{-1}, {}},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(&expected - cases);
        // One uid serves all cases, so each mark takes the place of the last, even when its kind
        // is unknown and nothing shows.
        Mark(1, expected.kind, expected.position);
        const auto marks = DrawMarks();
        ASSERT_EQ(marks.size(), expected.texture ? 1u : 0u);
        if (marks.empty())
            continue;
        EXPECT_EQ(NameOf(marks[0]), expected.texture);
        EXPECT_NEAR(marks[0].x, 320, 0.01);
        EXPECT_NEAR(marks[0].y, expected.y, 0.01);
        EXPECT_EQ(marks[0].width, expected.size);
        EXPECT_EQ(marks[0].color, expected.color);
        EXPECT_NEAR(marks[0].rotation, expected.rotation, 0.001);
        EXPECT_EQ(marks[0].flags.ToBits(), expected.kind == NearEnemy ? 1u : 0u);
    }
}

TEST_F(HUDCompas, ASonarEchoMovesOnlyAsTheRingPassesIt)
{
    HUD().Compas().SetFlag(ECompasFlag::Sonar, true);
    Mark(1, Friend, {4000, 0, 0});
    Mark(2, Enemy, {4000, 0, 0});

    // At 1.02 s the ring is at 0.51, and the mark at 0.5.
    Draw(20);
    // Only the friend is drawn, although the enemy lies at the same spot.
    ASSERT_EQ(Sprites("mark_unit").size(), 1u);
    EXPECT_EQ(Sprites("mark_unit")[0].color, 0xFC00FF00);
    // The ring's share of its two-second sweep times the map width: 0.51 * 80 = 40.8.
    EXPECT_NEAR(Sprites("sonar_ring").at(0).width, 40.8, 0.01);
    EXPECT_NEAR(Sprites("sonar_noise").at(0).rect.u1, 100.0 / 64, 0.001);

    // In the next sweep, at 0.25, the alpha has wrapped from 318.
    Mark(1, Friend, {0, 0, 4000});
    // The clock is now at 2.5 s. The ring has not reached the new position, so the echo still
    // shows the old one, at x 320.
    Draw(1480);
    EXPECT_EQ(AlphaOf(Sprites("mark_unit").at(0).color), 62);
    EXPECT_NEAR(Sprites("mark_unit").at(0).x, 320, 0.01);
    // At 3.02 s the ring is at 0.51 again and has passed the mark at 0.5, which now jumps to its
    // new place.
    Draw(520);
    EXPECT_NEAR(Sprites("mark_unit").at(0).x, 340, 0.01);
}

TEST_F(HUDCompas, MarksFollowEntitiesAndSurviveASaveInTheirPlaces)
{
    SpawnEntity(5, g_vNull);
    // The mark on entity 5 has no position of its own; it is drawn from this origin, at 320 - 20 =
    // 300.
    g_pCEM->Ent(5)->m_vOrigin = {0, 0, -4000};
    Mark(10, Enemy);
    Mark(11, Plane, {}, 5);
    Mark(12, Torpedo, {4000, 0, 0});
    // Removing the first mark leaves its place empty without moving the others up.
    Mark(10, Remove);
    Mark(0xAB, Remove);
    EXPECT_TRUE(Printed("Delete mark error! Mark with UID 0") && Printed("0AB not found"));

    SaveAndLoad();
    SetMap(NoHandle);
    Mark(13, Enemy);
    const auto marks = DrawMarks();
    // Mark 13 has taken the freed first place, so it is drawn ahead of the plane and the torpedo
    // restored from the save.
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(NameOf(marks[0]), "compas_mark_unit");
    EXPECT_NEAR(marks[1].x, 300, 0.01);
    EXPECT_NEAR(marks[2].y, 220, 0.01);

    for (uint32_t uid = 100; uid < 400; ++uid)
        Mark(uid, Enemy);
    // There are 256 places; of the 300 new marks those that find none are dropped.
    EXPECT_EQ(DrawMarks().size(), 256u);
    HUD().ClearCompasMarks();
    EXPECT_TRUE(DrawMarks().empty());
}

TEST_F(HUDCompas, ASavedMarkWithABadIndexIsReadAndDropped)
{
    CMedia media(false);
    ASSERT_TRUE(media.StartSave("marks", "scl", 4096));
    int32_t count = 3;
    media.Archive(count);
    // Valid places are 0 to 255. The good record comes last, so it is found only if the two bad
    // ones are read to their full length before being dropped.
    for (int32_t index : {256, -1, 255})
    {
        XVec3 position;
        uint32_t kind = 7, uid = 1, entity = NoEntity;
        float radius = 0, angle = 0;
        // The order and types of these fields are the save format that the compass's Archive reads
        // back.
        media.ArchiveAll(index, position, kind, uid, entity, radius, angle);
    }
    media.Stop();

    ASSERT_TRUE(media.StartLoad("marks", "scl", 4096));
    HUD().Compas().Archive(media);
    EXPECT_EQ(DrawMarks().size(), 1u);
}

class HUDDamageDetector : public HUDInGameFixture
{
protected:
    void SetUp() override
    {
        StartClient();
        StartWith(R"(damage_detector { name "d" sizex 50 color hC8FFFFFF shader "hit" alarm_shader "alarm" })");
        Send({.type = EClientFX::RegisterAlarmTexture, .param = 1, .text = "tank"});
    }

    void Place(int entity, const XVec3& origin)
    {
        // Spawns only on the first call; later cases just move the entity.
        if (!g_pCEM->Ent(entity))
            SpawnEntity(entity, origin);
        g_pCEM->Ent(entity)->m_vOrigin = origin;
    }

    // Counts the holders of a texture, which shows whether an ended alarm has let go of its own.
    int References(const char* name) const
    {
        return engine.draw2D.GetTexture(engine.draw2D.FindTexture(name))->references;
    }
};

TEST_F(HUDDamageDetector, EightHitsPointAndFadeAndLeaveOneAFrame)
{
    g_pCEM->m_View.m_fHeading = 30;
    // The angle is a float whose bits travel unchanged in the integer field. Nine hits are sent
    // and eight places exist, so one is lost.
    for (int hit = 0; hit < 9; ++hit)
        Send({.type = EClientFX::DamageHit, .extra = std::bit_cast<uint32_t>(60.0f)});

    const auto hits = Draw(250);
    ASSERT_EQ(hits.size(), 8u);
    EXPECT_NEAR(hits[0].rotation, 1.5 * Pi, 0.001);
    // The slot's alpha of 200 fades over a second: after 250 ms three quarters are left, 150 or
    // 0x96.
    EXPECT_EQ(hits[0].color, 0x96FFFFFF);
    EXPECT_EQ(hits[0].width, 50);

    // At 1050 ms all hits have faded out, but only one is freed per frame, so the count falls by
    // one at a time and the rest are drawn with zero alpha.
    EXPECT_EQ(Draw(800).size(), 7u);
    EXPECT_EQ(Draw().size(), 6u);
    EXPECT_EQ(Sprites()[0].color, 0x00FFFFFFu);
}

TEST_F(HUDDamageDetector, EachKindOfAlarmFadesInItsOwnWay)
{
    using enum EClientFX;
    // A proximity alarm fades evenly with distance: at 500 of 2000 three quarters of 200 remain,
    // 150. A distance alarm is at its full 200 at 10000 and has faded out by 120000, and a marker
    // alarm ignores distance.
    const struct
    {
        EClientFX type;
        float distance;
        int alpha;
    } cases[] = {{AddProximityAlarm, 500, 150},
                 {AddDistanceAlarm, 10000, 200},
                 {AddDistanceAlarm, 80000, 50},
                 {AddDistanceAlarm, 120000, 0},
                 {AddMarkerAlarm, 120000, 255}};
    for (const auto& [type, distance, alpha] : cases)
    {
        // The entity lies straight behind a viewer whose heading is 0, hence the rotation of Pi
        // below.
        Place(5, {-distance, 0, 0});
        Send({.type = type, .extra = 5, .text = "tank"});
        const auto alarms = Draw();
        ASSERT_EQ(alarms.size(), 1u);
        EXPECT_EQ(TextureName(alarms[0].texture), type == AddProximityAlarm ? "alarm" : "tank");
        EXPECT_EQ(AlphaOf(alarms[0].color), alpha) << distance;
        EXPECT_EQ(alarms[0].width, 100);
        EXPECT_NEAR(alarms[0].rotation, Pi, 0.001);
        // Keeps each case to a single alarm and gives back its hold on the texture; the one
        // reference left belongs to the registration.
        Send({.type = DeleteAlarm, .extra = 5});
    }
    EXPECT_EQ(References("tank"), 1);
}

TEST_F(HUDDamageDetector, OnlyAProximityAlarmEndsByItself)
{
    // One unit beyond the reach of 2000 ends the alarm for entity 5; entity 6 has not been spawned
    // here, and its alarm ends as well.
    Place(5, {2001, 0, 0});
    for (const uint32_t entity : {5u, 6u})
        Send({.type = EClientFX::AddProximityAlarm, .extra = entity});
    for (uint32_t entity = 7; entity < 20; ++entity)
        Send({.type = EClientFX::AddMarkerAlarm, .extra = entity, .text = "tank"});

    // Marker alarms need no spawned entity to stay. Thirteen are sent and eight are drawn.
    EXPECT_EQ(Draw().size(), 8u);
    EXPECT_EQ(References("alarm"), 1);
}

TEST_F(HUDDamageDetector, AlarmsAndTheirTexturesSurviveASave)
{
    Send({.type = EClientFX::RegisterAlarmTexture, .text = "plane"});
    // HasParam makes the absent param count as a zero, so this alarm starts inactive and is drawn
    // grey until ActivateAlarm sends 1.
    Send({.type = EClientFX::AddMarkerAlarm, .flags = CClientFX::HasParam, .extra = 5, .text = "plane"});
    Send({.type = EClientFX::AddMarkerAlarm, .extra = 6, .text = "stray"});
    ExpectProblem("Shader name 'stray' is not precached");
    Send({.type = EClientFX::AddDistanceAlarm, .extra = 7});
    ExpectProblem("Shader name is exist");

    SaveAndLoad();
    const auto alarms = Draw();
    // The two alarms that reported a problem exist all the same and are saved with the good one.
    ASSERT_EQ(alarms.size(), 3u);
    EXPECT_EQ(TextureName(alarms[0].texture), "plane");
    EXPECT_EQ(alarms[0].color, 0xFF808080);
    EXPECT_EQ(alarms[2].texture, NoHandle);
    Send({.type = EClientFX::ActivateAlarm, .param = 1, .extra = 5});
    EXPECT_EQ(Draw().at(0).color, ColorWhite);

    CVarsContainer names;
    API().pHUD->GetDDCacheShaders(names);
    ASSERT_EQ(names.Count(), 2);
    // The names come back in the order of registration, with "tank" from SetUp first.
    EXPECT_STREQ(names.GetToken(1), "plane");
}

using HUDAimScale = HUDInGameFixture;

TEST_F(HUDAimScale, ScrollsWithTheBearingAndDripsUntilItsEntityIsCleared)
{
    StartWith(R"(aim_scale { name "a" xpos 320 ypos 96 sizex 200 scale_factor 0.25 color hFF102030 isvisible false
                             shader "scale" mask_shader "mask" })");
    SpawnEntity(5, g_vNull);
    g_pCEM->Ent(5)->m_eAngles.yaw = 45;
    // Two full turns on, -675 is 45, so this also checks that a heading far outside one turn is
    // brought back into range.
    g_pCEM->m_View.m_fHeading = -675;
    EXPECT_TRUE(Draw().empty());
    // The slot is declared invisible; being given an entity is what shows it.
    Send({.entity = 5, .type = EClientFX::AimScaleEntity});
    SaveAndLoad();

    const int effects = g_pCLFX->Effects().Count();
    const auto sprites = Draw();
    ASSERT_EQ(sprites.size(), 3u);
    const host::TSprite &left = sprites[0], &right = sprites[1];
    // The scale is drawn as two halves that meet at x 320 and u 0.25. Each covers 0.25 of the
    // texture, the scale factor, and fades to clear white at its outer edge.
    EXPECT_EQ(std::tuple(left.x, left.rect.u0, left.rect.u1, left.color, left.rightColor),
              std::tuple(270, 0, 0.25f, 0x00FFFFFFu, 0xFF102030));
    EXPECT_EQ(std::tuple(right.x, right.rect.u0, right.rect.u1, right.color, right.rightColor),
              std::tuple(370, 0.25f, 0.5f, 0xFF102030, 0x00FFFFFFu));
    EXPECT_EQ(TextureName(sprites[2].texture), "mask");

    Draw(250);
    // Drips are counted against the number taken before the first drawing, so effects from
    // elsewhere do not matter.
    EXPECT_EQ(g_pCLFX->Effects().Count(), effects + 1);
    Draw(100);
    EXPECT_EQ(g_pCLFX->Effects().Count(), effects + 2);

    HUD().AimScale().SetEntity(NoEntity);
    EXPECT_TRUE(Draw().empty());
    g_pCLFX->Update(true);
    // Once the entity is cleared, the next update ends both drips.
    EXPECT_EQ(g_pCLFX->Effects().Count(), effects);
}
