/*
 * Checks the HUD as part of a running game: loading and reloading its script, drawing order and
 * switches, the crosshair, item slots, menus and the weapon panel. Tests write their own slots
 * with StartWith, feed in server effects or console commands, then advance time with Draw and look
 * at the sprites. Choices made in the HUD are checked by the commands they send.
 */
#include "cl/hud/slots/HUDCrosshair.h"
#include "cl/sys/Cvars.h"
#include "shared/system/SysTimer.h"
#include "tests/cl/hud/HUDInGameFixture.h"

using HUDInGame = HUDInGameFixture;

TEST_F(HUDInGame, TheGameGoesOnWithABrokenScriptAndAReloadRecovers)
{
    // StartWith overwrites this file, so the good script has to be read first to be put back
    // later.
    const std::string script = ReadFile("ui/main.hud");
    StartWith("sprite {");
    EXPECT_TRUE(Printed("Parse HUD script error, type "));
    // These reach for slots that the broken script never created, and the client must carry on
    // without them.
    Send({.entity = 1, .type = EClientFX::BlockWeapon});
    Command("selectnextweapon; menu a b");
    Frames(3);
    EXPECT_TRUE(Sprites("hud/").empty());

    WriteFile("ui/main.hud", script);
    API().ReloadHUD();
    // The reload creates a new HUD, and the pointer handed out through the API must follow it.
    EXPECT_EQ(API().pHUD, &HUD());
    Frames(3);
    EXPECT_EQ(Sprites("hud/plate_vitals").size(), 1u);
}

TEST_F(HUDInGame, SlotsDrawOldestFirstUnlessTheHUDIsHeldBack)
{
    StartWith(R"(sprite { name "a" rendermask h21 shaders { { file "under" } } }
                 sprite { name "b" rendermask h21 shaders { { file "over" } } })");
    EXPECT_EQ(TextureName(Draw().at(1).texture), "over");

    // Marks the special mode as having just ended: the normal HUD stays hidden at 400 ms and is
    // back a little over 100 ms later, while video mode draws in between.
    g_pCEM->m_HUD.m_fSpecialModeTime = g_Timer->m_fTime;
    EXPECT_TRUE(Draw(400).empty());
    HUD().SetRenderMode(HUDRenderMode::Video);
    EXPECT_EQ(Draw().size(), 2u);
    HUD().SetRenderMode(HUDRenderMode::Normal);
    EXPECT_EQ(Draw(100).size(), 2u);

    // The variable stops the slots altogether; the switch only keeps them from drawing.
    uint32_t color = 0;
    HUD().SetColor(0, 0xFF123456);
    cl_hud_render->SetString("0");
    EXPECT_TRUE(Draw().empty());
    // While the variable is 0 the colour reads as white, but the stored value is kept and returns
    // below.
    EXPECT_TRUE(HUD().GetColor(0, color) && color == ColorWhite);
    cl_hud_render->SetString("1");
    HUD().RenderEnable(false);
    EXPECT_TRUE(Draw().empty());
    EXPECT_TRUE(HUD().GetColor(0, color) && color == 0xFF123456);
}

TEST_F(HUDInGame, TheCrosshairOpensWithTheSpreadAndGivesWayToABlock)
{
    // block_sprite names another slot, "b", which is shown in place of the crosshair while the
    // weapon is blocked.
    StartWith(R"(crosshair { name "c" xpos 320 ypos 240 block_sprite "b" }
                 sprite { name "b" shaders { { file "blocked" } } })");
    HUD().Crosshair().SetSpread(22.5f);
    Send({.entity = 20, .type = EClientFX::CrosshairSize});
    cl_crosshair_type->SetString("0");

    const auto bars = Draw();
    // Each bar is given by its centre and size: two across, two upright and a dot. A bar 20 long
    // centred 250 from the middle, at 570 or 70, has its inner end 240 away.
    const float expected[][4] = {
        {570, 240, 20, 1}, {70, 240, 20, 1}, {320, 490, 1, 20}, {320, -10, 1, 20}, {320, 240, 1, 1}};
    ASSERT_EQ(bars.size(), std::size(expected));
    for (size_t i = 0; i < bars.size(); ++i)
    {
        EXPECT_NEAR(bars[i].x, expected[i][0], 0.01);
        EXPECT_NEAR(bars[i].y, expected[i][1], 0.01);
        EXPECT_EQ(std::pair(bars[i].width, bars[i].height), std::pair(expected[i][2], expected[i][3]));
        EXPECT_EQ(bars[i].color, 0xFF00FF00);
    }

    // A reference, so that it shows the weapon's offset as it changes from frame to frame.
    const float& offset = g_pCEM->m_Weapon.m_vOffset.y;
    Send({.entity = 1, .type = EClientFX::BlockWeapon});
    Draw(100);
    EXPECT_NEAR(offset, -50, 0.01);
    SaveAndLoad();
    // The block survives the save: the five bars have given way to one sprite, and the weapon goes
    // on sinking from -50 to -100.
    ASSERT_EQ(Draw(100).size(), 1u);
    EXPECT_EQ(Sprites("blocked").size(), 1u);
    EXPECT_NEAR(offset, -100, 0.01);
    Draw(100);
    // The weapon sinks 50 per 100 ms but stops at -125 instead of reaching -150.
    EXPECT_EQ(offset, -125);

    Send({.entity = 0, .type = EClientFX::BlockWeapon});
    EXPECT_NEAR(Draw(100).at(0).x, 570, 0.01);
    // Unblocked, it rises at the same pace: -125 + 50 = -75.
    EXPECT_NEAR(offset, -75, 0.01);
}

TEST_F(HUDInGame, ItemsFillTheirSlotsInOrderAndSoundOnce)
{
    StartWith(R"(game_item { name "item_slot_0" xpos 300 } game_item { name "item_slot_1" xpos 301 }
                 game_item { name "badge" xpos 302 } text { name "label" })");
    const auto image = [this](const char* name) { return engine.draw2D.LoadTexture(name); };
    // Items without a slot name fill item_slot_0, item_slot_1 and so on in list order; the others
    // go to the slot they name. The last number is the delay in milliseconds before the second
    // image replaces the first: none for the lamp, too long for the star.
    engine.game.items.m_Items = {
        {.m_hImage = image("key"), .m_hPickupSound = engine.sound.Precache("jingle"), .m_nBit = 0},
        {"", image("lamp"), image("lit"), NoHandle, true, 1, 0},
        {"badge", image("star"), image("never"), NoHandle, true, 2, 5000},
        {.m_hImage = image("rope"), .m_nBit = 3},
        {.m_sSlotName = "label", .m_nBit = 4},
        {.m_sSlotName = "nowhere", .m_nBit = 144},
    };
    // Sets the held items as bits of the first byte, ticks, and lists each sprite with its x,
    // which tells the slot.
    const auto shownWith = [this](uint8_t bits) {
        player.items.bytes[0] = bits;
        Tick();
        std::string shown;
        for (const host::TSprite& sprite : Draw())
            shown += Va("%s@%.0f ", TextureName(sprite.texture).c_str(), sprite.x);
        return shown;
    };

    // The key is not held, so the lamp moves up into the first slot.
    EXPECT_EQ(shownWith(0b00110), "lamp@300 star@302 ");
    // With the key back the lamp goes to the second slot, and its delay of 0 has already brought
    // the second image.
    EXPECT_EQ(shownWith(0b00011), "key@300 lit@301 ");
    EXPECT_EQ(shownWith(0b11011), "key@300 lit@301 ");
    // The key was held through both of the last calls, so only its first appearance sounds.
    EXPECT_EQ(engine.sound.CountStarted("jingle"), 1);
    // The rope is the third unnamed item and finds no slot. "label" exists but is a text, and
    // "nowhere" is reported although its bit is not set here.
    EXPECT_TRUE(Printed("can't find slot \"item_slot_2\""));
    EXPECT_TRUE(Printed("invalid item slot \"label\", type 1, but must be 4"));
    EXPECT_TRUE(Printed("can't find fixed items slot \"nowhere\""));

    API().ReloadHUD();
    // The new HUD has to keep the item images loaded, or held items would lose their pictures.
    EXPECT_NE(engine.draw2D.FindTexture("key"), NoHandle);
}

TEST_F(HUDInGame, AMenusKeyRunsItsCommandAndIsThenUnbound)
{
    StartLevel();
    Command("menu First (cl_hud_compas 0) Second (cl_crosshair_type 7)");
    Frames(2);
    Tap(EKey::D2);
    EXPECT_EQ(cl_crosshair_type->GetInt(), 7);
    EXPECT_FALSE(HUD().IsMenuActive());
    // Both keys are released, not just the one pressed, so the later tap on 1 leaves cl_hud_compas
    // as it was.
    EXPECT_TRUE(Sent("sbind +DIK_1") && Sent("sbind +DIK_2"));
    Tap(EKey::D1);
    EXPECT_EQ(cl_hud_compas->GetInt(), 1);
}

/// The player owns two pistols, for place 1, and a rocket launcher, for place 3.
class HUDWeaponPanel : public HUDInGameFixture
{
protected:
    void SetUp() override
    {
        StartClient();
        StartWith(R"(wpn_slots { name "panel" ypos 200 isvisible false })");
        player.readyWeapons = WeaponBit(EWeaponId::Walter) | WeaponBit(EWeaponId::Panzer);
        player.emptyWeapons = WeaponBit(EWeaponId::Colt);
        Tick();
    }

    /// The place that is drawn large: -1 for none, and -2 while the panel is hidden.
    int ActiveAfter(const char* command)
    {
        Command(command);
        const auto places = Draw();
        // The places are drawn first, so an index into the sprites is the number of the place, and
        // the active one is 150 wide.
        const auto large = std::ranges::find(places, 150, &host::TSprite::width);
        return places.empty() ? -2 : large == places.end() ? -1 : static_cast<int>(large - places.begin());
    }
};

TEST_F(HUDWeaponPanel, StepsThroughTheFilledPlacesAndSendsTheChoice)
{
    // The first step only opens the panel. The next ones wrap round between the filled places 1
    // and 3, and asking for the empty place 2 leaves 1 active.
    EXPECT_EQ(ActiveAfter("selectnextweapon"), -1);
    EXPECT_EQ(ActiveAfter("selectprevweapon"), 3);
    EXPECT_EQ(ActiveAfter("selectnextweapon"), 1);
    EXPECT_EQ(ActiveAfter("selectweapon 2"), 1);
    // Each of the four commands sounds, whether or not the active place changes.
    EXPECT_EQ(engine.sound.CountStarted("select_wpn"), 4);
    EXPECT_EQ(Sprites("wpn_slots/colt").at(0).x, 183);
    EXPECT_EQ(Sprites("wpn_slots/panzer").at(0).x, 424);
    EXPECT_EQ(Sprites("wpn_slots/empty").size(), 3u);

    EXPECT_EQ(ActiveAfter("selectweapon 1; selectweapon 4"), 1);
    EXPECT_TRUE(Sent("change_wpn_type 1") && Sent("change_wpn_type 4"));

    EXPECT_EQ(ActiveAfter("attack1_on; attack2_on"), -2);
    EXPECT_TRUE(Sent("weapon 2"));
    EXPECT_EQ(engine.sound.CountStarted("sel_take_wpn"), 1);
    // The first attack is used up by taking the weapon and must not fire. The second comes when
    // the panel is already closed, so it counts as a normal button.
    EXPECT_FALSE(g_pCEM->m_Input.m_dwButtons.Has(EButton::Attack1));
    EXPECT_TRUE(g_pCEM->m_Input.m_dwButtons.Has(EButton::Attack2));
    EXPECT_EQ(ActiveAfter("attack2_off; selectprevweapon"), 1);
}

TEST_F(HUDWeaponPanel, ClosesWithoutAChoiceAndStaysShutWhileForbidden)
{
    // Emptied so that the check below proves neither way of closing sends a command.
    engine.commands.m_Received.clear();
    EXPECT_EQ(ActiveAfter("selectweapon 9; attack1_on"), -2);
    EXPECT_EQ(engine.sound.CountStarted("sel_none"), 1);
    EXPECT_EQ(ActiveAfter("selectweapon 3; attack2_on"), -2);
    EXPECT_TRUE(engine.commands.m_Received.empty());

    // Entity 0 forbids a weapon change and 1 allows it again; a locked weapon keeps the panel shut
    // just the same.
    Send({.entity = 0, .type = EClientFX::WeaponChange});
    EXPECT_EQ(ActiveAfter("selectweapon 1"), -2);
    Send({.entity = 1, .type = EClientFX::WeaponChange});
    g_pCEM->m_PlayerState.weapon.locked = true;
    EXPECT_EQ(ActiveAfter("selectnextweapon"), -2);
    g_pCEM->m_PlayerState.weapon.locked = false;
    EXPECT_EQ(ActiveAfter("selectweapon 1"), 1);

    // During a cut-scene the open panel neither moves nor takes the choice.
    g_pCEM->m_PlayerState.move.viewType = EViewType::CutScene;
    engine.commands.m_Received.clear();
    HUD().AcceptSelectedWeapon();
    EXPECT_EQ(ActiveAfter("selectnextweapon; selectweapon 3"), 1);
    EXPECT_TRUE(engine.commands.m_Received.empty());
}

TEST_F(HUDInGame, AMenusBackgroundReachesFiveUnitsBeyondItsFramedLinesOnAnyScreen)
{
    // StartWith wraps its text in a slots block. The leading brace closes that block early, and
    // the fixture's own last brace closes the fonts.
    StartWith(R"(} fonts { { file "font/regular" })");
    // A layout wider than the usual 640 must not shift the menu from the position set by u_menux.
    engine.draw2D.m_Screen.m_nLayoutWidth = 852;
    Command("u_menux 20; u_menuy 150; menu short a (a longer line) b");
    Draw();
    const auto frames = Sprites("twoline");
    const host::TSprite back = Sprites("system/shade").at(0);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(std::pair(frames[0].y, frames[1].y), std::pair(158.0f, 179.0f));
    // x is the centre of a sprite, so half the width is taken off to get the left edge.
    EXPECT_EQ(frames[0].x - frames[0].width / 2, 20);
    // The background runs from 168.5 - 23.5 = 145, five above u_menuy, to 192, and its centre lies
    // midway between the two lines.
    EXPECT_EQ(std::pair(back.y, back.height), std::pair(168.5f, 47.0f));
    // The left edge is 20 - 5 = 15, and the longer second line sets the width, with five more on
    // either side.
    EXPECT_EQ(std::pair(back.x - back.width / 2, back.width), std::pair(15.0f, frames[1].width + 10));
}
