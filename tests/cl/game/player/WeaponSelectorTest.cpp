/*
 * Checks the column that shows the player's weapons: where its rows and marker stand, which weapon
 * the pointer picks, and what reaches the server on confirming. SetUp writes the ready and empty
 * weapons into the player's state and ticks before the test goes on. Move then shifts the pointer
 * through g_pCEM and returns the weapon it has landed on.
 */
#include "cl/hud/HUDSlot.h"
#include "shared/game/WeaponId.h"
#include "tests/cl/game/PlayingTest.h"

namespace
{
/// The player has a pistol in hand, an empty submachine gun and a rocket launcher.
class WeaponSelectorTest : public PlayingTest
{
protected:
    void SetUp() override
    {
        PlayingTest::SetUp();
        player.weapon.id = EWeaponId::Colt;
        player.readyWeapons = WeaponBit(EWeaponId::Colt) | WeaponBit(EWeaponId::Panzer);
        player.emptyWeapons = WeaponBit(EWeaponId::Thompson);
        Tick();
    }

    static float HeightOf(const char* slot) { return HUD().FindSlot(slot)->Y(); }

    static EWeaponId Move(int step)
    {
        g_pCEM->WS_MoveSelectionPointer(step);
        return g_pCEM->m_Selector.m_eSelected;
    }
};

TEST_F(WeaponSelectorTest, TheColumnStandsOnItsBottomAndConfirmingAsksTheServer)
{
    Move(1);
    Play(200);
    // Rows are 32 apart with the last at 405, and the marker stands 4 above its row: 341 - 4 = 337
    // for the Colt.
    EXPECT_EQ(HeightOf("select_colt"), 341);
    EXPECT_EQ(HeightOf("select_thompson"), 373);
    EXPECT_EQ(HeightOf("select_panzer"), 405);
    EXPECT_EQ(HeightOf("weapon_selector"), 337);
    EXPECT_EQ(Sprites("weapon_colt").at(0).color >> 24, 0xFFu);
    EXPECT_EQ(Sprites("weapon_thompson").at(0).color >> 24, 0x60u);

    g_pCEM->WS_SwitchToSelectedWeapon();
    // The pointer is on the Colt, which is already in hand, so confirming sends nothing.
    EXPECT_FALSE(Sent("selwpn 7"));

    Move(1);
    Frame();
    EXPECT_EQ(HeightOf("weapon_selector"), 401);
    Command("attack1_on");
    EXPECT_TRUE(Sent("selwpn 22"));
    Play(400);
    EXPECT_TRUE(Sprites("hud/selector").empty());
    EXPECT_TRUE(Sprites("weapon_colt").empty());
}

TEST_F(WeaponSelectorTest, ThePointerSkipsEmptyWeaponsAndWrapsOnlyWhenAsked)
{
    EXPECT_EQ(Move(0), EWeaponId::None);
    // The first step enters at the Colt even with a step of 9.
    EXPECT_EQ(Move(9), EWeaponId::Colt);
    EXPECT_EQ(Move(-1), EWeaponId::Colt);
    EXPECT_EQ(Move(1), EWeaponId::Panzer);
    EXPECT_EQ(Move(1), EWeaponId::Panzer);

    engine.variables.SetInt("cl_loop_selector", 1);
    EXPECT_EQ(Move(1), EWeaponId::Colt);
    EXPECT_EQ(Move(-1), EWeaponId::Panzer);

    player.readyWeapons = 0;
    Tick();
    // With no weapon ready the pointer stays where it was.
    EXPECT_EQ(Move(1), EWeaponId::Panzer);
}

TEST_F(WeaponSelectorTest, ThePermanentSelectorFollowsTheWeaponInHand)
{
    engine.variables.SetInt("cl_permanent_selector", 1);
    player.weapon.id = EWeaponId::Thompson;
    Play(FrameMs);
    EXPECT_TRUE(IsShown("weapon_selector"));
    // 373 - 4 = 369, the row of the Thompson, although that weapon is empty.
    EXPECT_EQ(HeightOf("weapon_selector"), 369);

    engine.variables.SetInt("cl_permanent_selector", 0);
    Play(FrameMs);
    EXPECT_FALSE(IsShown("weapon_selector"));
}
} // namespace
