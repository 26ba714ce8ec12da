#include "shared/game/GameRules.h"
#include "shared/game/Items.h"
#include "shared/game/MeansOfDeath.h"
#include "tests/support/EngineTest.h"

using GameHelpers = EngineTest;

TEST_F(GameHelpers, SlotNamesAreExactAndModesIgnoreCase)
{
    EXPECT_EQ(GM_GetAttachSlotByName(GM_GetAttachSlotName(EAttachSlot{31})), EAttachSlot{31});
    EXPECT_EQ(GM_GetAttachSlotByName("ItemSlot1"), EAttachSlot::None);
    EXPECT_EQ(GM_SlotModeId("HideArmor"), EAttachSlotMode::HideArmor);
    EXPECT_EQ(GM_SlotModeId("glued"), EAttachSlotMode::NonPhysic);
    ExpectProblem("Bad slot mode glued");
}

TEST_F(GameHelpers, ItemsHaveDefaultsWhenUnknownOrWithoutTables)
{
    engine.game.itemsTables.m_Items["helmet"] = {.m_hModel = 5};
    EXPECT_EQ(GM_GetAttachedItemModel("helmet"), 5);
    EXPECT_EQ(GM_GetAttachedItemModel("hat"), NoHandle);

    engine.game.record.pItemsTables = nullptr;
    EXPECT_EQ(GM_GetAttachedItemModel("helmet"), NoHandle);
    GM_UnregisterItemsTable();
    EXPECT_EQ(TakeProblems("No itemstable manager !!"), 1);
}

TEST_F(GameHelpers, GameRulesMatchWholeWords)
{
    CMapEntry map;
    map.gameRules = " dm  tdm";
    EXPECT_TRUE(GM_TestMPGameRules(map, "dm") && GM_TestMPGameRules(map, "tdm"));
    EXPECT_FALSE(GM_TestMPGameRules(map, "d") || GM_TestMPGameRules(map, "dmx") || GM_TestMPGameRules(map, ""));
}

TEST_F(GameHelpers, NumbersFromTheServerHaveNamesEvenWhenWrong)
{
    EXPECT_STREQ(NameFromWeaponId(EWeaponId{22}), "panzer");
    EXPECT_STREQ(NameFromWeaponId(EWeaponId{31}), "<UnknownWeaponID>");
    EXPECT_STREQ(GetModName(EMeansOfDeath{38}), "MOD_FORCED_DEATH");
    EXPECT_STREQ(GetModName(EMeansOfDeath{-1}), "<bad_mod>");
}
