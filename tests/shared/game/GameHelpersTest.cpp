/*
 * Checks the small lookups of the game code, which lead from names to numbers and back for slots,
 * items, rules, weapons and means of death. An unknown name or number gives a set default, such as
 * None, NoHandle or a text in angle brackets, and in some cases a reported problem as well.
 */
#include "host/services/Model.h"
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
    // An unknown mode still gives a usable one, and the problem expected below is the sign that
    // the name was wrong.
    EXPECT_EQ(GM_SlotModeId("glued"), EAttachSlotMode::NonPhysic);
    ExpectProblem("Bad slot mode glued");
}

TEST_F(GameHelpers, ATagsTextLeadsToTheFirstSlotThatHoldsIt)
{
    host::TModelAsset asset;
    asset.slotItems["itemslot2"] = "cap";
    // As text, "itemslot10" sorts before "itemslot4", so the answer 4 shows that "first" goes by
    // the slot's number and not by its name.
    asset.slotItems["itemslot4"] = asset.slotItems["itemslot10"] = "belt";
    host::CModel model(asset);
    EXPECT_EQ(GM_GetAttachSlotByTagString(&model, "belt"), EAttachSlot{4});
    EXPECT_EQ(GM_GetAttachSlotByTagString(&model, "Cap"), EAttachSlot::None);
    EXPECT_EQ(GM_GetAttachSlotByTagString(&model, nullptr), EAttachSlot::None);
}

TEST_F(GameHelpers, MeansOfDeathFallIntoGroupsByTheirNumbers)
{
    const std::pair<bool (*)(EMeansOfDeath), std::vector<int>> groups[] = {
        {IsActiveFlameMOD, {10, 14, 37}},
        {IsFlameMOD, {10, 11, 14, 37}},
        {IsHeavyBloodMOD, {20, 22, 23, 27, 30, 31}},
        {IsIgnoreArmour, {19, 21, 23, 27, 30, 31}},
        {IsShellShockMOD, {15, 35}},
        {IsForceShellShockMOD, {5, 12, 13}},
        {IsBulletMOD, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
        {IsExplodeMOD, {8, 14, 15, 16, 34, 35}},
    };
    for (const auto& [isMember, expected] : groups)
    {
        std::vector<int> members;
        // Starts at -1 and takes in the count itself, so that numbers past the ends are tried too.
        // Members are gathered in rising order, as the lists above must be written.
        for (int mod = -1; mod <= MeansOfDeathCount; ++mod)
            if (isMember(EMeansOfDeath{mod}))
                members.push_back(mod);
        EXPECT_EQ(members, expected);
    }
}

TEST_F(GameHelpers, ItemsHaveDefaultsWhenUnknownOrWithoutTables)
{
    engine.game.itemsTables.m_Items["helmet"] = {.m_hModel = 5};
    EXPECT_EQ(GM_GetAttachedItemModel("helmet"), 5);
    EXPECT_EQ(GM_GetAttachedItemModel("hat"), NoHandle);

    engine.game.record.pItemsTables = nullptr;
    EXPECT_EQ(GM_GetAttachedItemModel("helmet"), NoHandle);
    GM_UnregisterItemsTable();
    // The lookup and the unregistering both ran without tables, yet one report of this kind is
    // expected between them.
    EXPECT_EQ(TakeProblems("No itemstable manager !!"), 1);
}

TEST_F(GameHelpers, GameRulesMatchWholeWords)
{
    CMapEntry map;
    // The doubled and leading blanks leave empty words between the rules, and the empty name asked
    // for below must not match one of them.
    map.gameRules = " dm  tdm";
    EXPECT_TRUE(GM_TestMPGameRules(map, "dm") && GM_TestMPGameRules(map, "tdm"));
    EXPECT_FALSE(GM_TestMPGameRules(map, "d") || GM_TestMPGameRules(map, "dmx") || GM_TestMPGameRules(map, ""));
}

TEST_F(GameHelpers, TheBombSoundIsPrecachedByItsName)
{
    // New names get numbers one after another: with the probe at 5, the bomb's sound is 6 and the
    // next new name 7. Any other sound added by GM_PrecacheFXSounds would shift these.
    const int before = engine.sound.Precache("waves\\probe");
    GM_PrecacheFXSounds();
    EXPECT_EQ(engine.sound.Precache("waves\\players\\common\\put_bomb"), before + 1);
    EXPECT_EQ(engine.sound.Precache("waves\\after"), before + 2);
}

TEST_F(GameHelpers, NumbersFromTheServerHaveNamesEvenWhenWrong)
{
    EXPECT_STREQ(NameFromWeaponId(EWeaponId{22}), "panzer");
    EXPECT_STREQ(NameFromWeaponId(EWeaponId{31}), "<UnknownWeaponID>");
    EXPECT_STREQ(GetModName(EMeansOfDeath{38}), "MOD_FORCED_DEATH");
    EXPECT_STREQ(GetModName(EMeansOfDeath{-1}), "<bad_mod>");
}
