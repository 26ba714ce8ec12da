/*
 * Loads HUD scripts, the shipped one as well as small ones written by the tests, and checks which
 * slots, ids and messages come out. Reload tears the HUD down and builds it again, so each load
 * starts from nothing, and the loader's printed lines are compared with the exact text expected.
 * The last test also renders a frame, to show that slots and groups referring to each other in a
 * circle still resolve.
 */
#include "cl/sys/Cvars.h"
#include "tests/cl/hud/HUDSlotsFixture.h"

#include <sstream>

using HUDScript = HUDSlotsFixture;

TEST_F(HUDScript, TheDemosScriptLoadsCleanlyWithEverySlotThatTheGameFeeds)
{
    Reload();
    // The whole output is compared, so a single complaint from the parser fails the test even if
    // the slots exist.
    EXPECT_EQ(engine.output.m_Lines, std::vector<std::string>{"Loading hud script"});

    std::istringstream names(
        "ammo_info ammo ammo_clip health bodyarmor sprite_ammotype zoom_crb mission_timer help weapon_selector helcd "
        "namestring obj_header taskpad obj_slot knife_hit_counter knife_hit_timer headshot_counter headshot_timer "
        "psychic_energy psychic_energy_check dialog_back technics_use technics_use_back place_and_time torpedo_ready "
        "torpedo1 torpedo2 torpedo3 torpedo4 tutorial_desc num_triple_headshots berserk sniper grenade_he "
        "grenade_stun grenade_molotov grenade_he_count grenade_stun_count grenade_molotov_count help_slot text_server "
        "objective_slot dialog_slot use_slot emotion_slot emotion_slot_back video_subtitles fps item_slot_0");
    for (std::string name; names >> name;)
        EXPECT_GE(ID(name.c_str()), 0) << name;
    for (const char* weapon : {"select_colt", "select_thompson", "select_panzer"})
        for (const char* transition : {"appear", "appear_noammo", "disappear"})
            EXPECT_TRUE(HUD().SetTransition(ID(weapon), transition)) << weapon << ' ' << transition;

    // An action menu of ten lines must still fit the pools.
    const char* const lines[10] = {};
    const THUDMenuInfo menu{.m_ppTexts = lines, .m_nCount = 10, .m_pfnAction = [](int, uint32_t) { return true; }};
    EXPECT_TRUE(HUD().CreateMenu(&menu));
}

TEST_F(HUDScript, AFaultAnywhereIsNamedAndLeavesTheHUDEmpty)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(sprite { name "s" })", "CustomError; keyword Incorrect current shader"},
        {R"(text { name "t" verticalalign "left" })", "CustomError; keyword Incorrect vertical align value"},
        {R"(text { name "t" color 0xFF808080 })", "KeyWordWithoutIntegerValue; keyword 0xFF808080"},
        {R"(text { xpos 1 })", "NecessaryFieldNotLoaded; keyword name"},
        {R"(game_item { name "i" rendermask 2 })", "UnknowKeyWord; keyword rendermask"},
        {R"(progress_bar { name "b" color 1 })", "UnknowKeyWord; keyword color"},
        {R"(radar { name "r" })", "BadArrayItemName; keyword radar"},
    };
    // A sound slot stands before the faulty one in each script; its id of -1 afterwards shows that
    // slots already read are dropped too.
    for (const auto& [slot, error] : cases)
    {
        LoadSlots(std::string(R"(text { name "first" } )") + slot);
        EXPECT_EQ(engine.output.m_Lines.back(), std::string("Parse HUD script error, type ") + error);
        EXPECT_EQ(ID("first"), -1);
    }

    cl_hud_file->SetString("nowhere.hud");
    Reload();
    EXPECT_EQ(engine.output.m_Lines.back(), "BRAMBLE: HUD file not found");
}

TEST_F(HUDScript, SlotsAreNumberedInOrderAndThoseWithoutStorageAreSkipped)
{
    // The first "twin" takes id 0 and "one" takes 1. The scheme and the second crosshair get no
    // id, yet loading goes on to the last slot.
    LoadSlots(R"(text { name "twin" xpos 1 } scheme { name "scheme" } crosshair { name "one" } crosshair { name "two" }
                 text { name "twin" xpos 2 })");
    EXPECT_EQ(ID("twin"), 0);
    // The name leads to id 0, but the slot found by it has the xpos of the later twin.
    EXPECT_EQ(Slot("twin").X(), 2);
    EXPECT_EQ(ID("one"), 1);
    EXPECT_EQ(ID("two"), -1);
    EXPECT_EQ(ID("scheme"), -1);
    // Names differ by case, id 1 belongs to the crosshair, and 200 lies beyond the 128 ids there
    // are; these calls answer false.
    EXPECT_FALSE(HUD().CheckSlotName(0, "Twin"));
    EXPECT_FALSE(HUD().SetText(1, u"not a text slot"));
    EXPECT_FALSE(HUD().SetVisible(200, true));
}

TEST_F(HUDScript, LoopsOfLinksAndGroupsEnd)
{
    // Each sprite takes position, visibility and size from the other, and each group contains the
    // other. A comma and a blank both separate names in a group.
    LoadSlots(R"(sprite { name "a" xpos 300 sizex 1 linkedto "b" visibleby "b" sizeby "b" shaders { { file "x" } } }
                 sprite { name "b" xpos 20 sizex 2 linkedto "a" visibleby "a" sizeby "a" shaders { { file "x" } } })",
              R"(groups { { groupe_name "g" hud_slots { { "h, a" } } } { groupe_name "h" hud_slots { { "g b" } } } })");
    // Colouring "g" reaches "a" directly and "b" through "h".
    HUD().SetColor(ID("g"), 0xFF123456);
    Frame({"a", "b"});

    const auto sprites = Sprites();
    ASSERT_EQ(sprites.size(), 2u);
    // The partner's values are added just once: 300 + 20 = 320 for the position and 1 + 2 = 3 for
    // the width.
    EXPECT_EQ(sprites[0].x, 320);
    EXPECT_EQ(sprites[0].width, 3);
    EXPECT_EQ(sprites[0].color, 0xFF123456);
    EXPECT_EQ(sprites[1].color, 0xFF123456);
}
