/*
 * Drives HUD menus through CreateMenu and ActionMenu and judges them by the sbind commands that
 * reach the engine's recorded list. The fixture loads one text slot first, so id 0 is taken and a
 * menu's own slots start at 1. Tests vary the shared menu description by its count, texts, keys or
 * modal flag before handing it over.
 */
#include "tests/cl/hud/HUDSlotsFixture.h"

#include <algorithm>
#include <string>
#include <vector>

class HUDMenu : public HUDSlotsFixture
{
protected:
    HUDMenu() { LoadSlots(R"(text { name "t" })"); }

    static constexpr const char* Texts[] = {"stay", "leave 100%s"};

    /// Only its second line closes it.
    THUDMenuInfo menu{.m_ppTexts = Texts, .m_nCount = 2, .m_pfnAction = [](int line, uint32_t) { return line == 1; }};
};

TEST_F(HUDMenu, BindsItsKeysWhileItShowsAndGivesEverythingBack)
{
    // Anything a menu failed to give back would add up over the rounds until CreateMenu is
    // refused.
    for (int round = 0; round < 200; ++round)
    {
        engine.commands.m_Received.clear();
        ASSERT_TRUE(HUD().CreateMenu(&menu));
        EXPECT_TRUE(Sent("sbind +DIK_2 (actionmenu 2)"));

        HUD().ActionMenu(0);
        HUD().ActionMenu(2);
        EXPECT_FALSE(Sent("sbind +DIK_2"));
        HUD().ActionMenu(1);
        EXPECT_TRUE(Sent("sbind +DIK_2"));
        ASSERT_FALSE(HUD().IsMenuActive());
        ASSERT_FALSE(HUD().IsValidSlot(1));
    }
}

TEST_F(HUDMenu, MenusQueueUpUntilAModalOne)
{
    const char* const keys[] = {"F1", "x (quit)"};
    THUDMenuInfo modal = menu;
    modal.m_ppKeys = keys;
    modal.m_bModal = true;

    ASSERT_TRUE(HUD().CreateMenu(&menu));
    ASSERT_TRUE(HUD().CreateMenu(&modal));
    EXPECT_FALSE(HUD().CreateMenu(&menu));

    engine.commands.m_Received.clear();
    HUD().ActionMenu(1);
    // The closed menu's keys are released before the next menu's key is bound. "x (quit)" is no
    // plain key name and gets no binding.
    const std::vector<host::CCommands::TReceived> expected{{"sbind +DIK_1", EExecute::Deferred},
                                                           {"sbind +DIK_2", EExecute::Deferred},
                                                           {"sbind +DIK_F1 (actionmenu 1)", EExecute::Deferred}};
    EXPECT_EQ(engine.commands.m_Received, expected);
}

TEST_F(HUDMenu, OneThatDoesNotFitThePoolsIsUndone)
{
    // Two sprites are left, and the menu needs three.
    for (int i = 0; i < 62; ++i)
        ASSERT_TRUE(HUD().AddSlot(EHUDSlotType::Sprite));
    EXPECT_FALSE(HUD().CreateMenu(&menu));
    EXPECT_TRUE(engine.commands.m_Received.empty());

    // The smaller menu fits the same HUD, so the refused one has left room behind.
    menu.m_nCount = 1;
    EXPECT_TRUE(HUD().CreateMenu(&menu));
}

TEST_F(HUDMenu, NumbersTenLinesAtMostAndTakesThirtyTwoWithKeys)
{
    const auto bindings = [this] {
        return std::ranges::count_if(engine.commands.m_Received, [](const host::CCommands::TReceived& command) {
            return command.text.starts_with("sbind +") && command.text.ends_with(")");
        });
    };
    std::vector<const char*> texts(40, "line");
    texts[1] = nullptr;
    menu.m_ppTexts = texts.data();
    menu.m_nCount = 12;
    ASSERT_TRUE(HUD().CreateMenu(&menu));
    // Without key names only ten digits serve, so 12 lines yield 10 bindings; the tenth has key 0
    // and number 0.
    EXPECT_EQ(bindings(), 10);
    EXPECT_TRUE(Sent("sbind +DIK_2 (actionmenu 2)"));
    EXPECT_TRUE(Sent("sbind +DIK_0 (actionmenu 0)"));
    HUD().DestroyMenuStack();

    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("F" + std::to_string(i));
    std::vector<const char*> keys;
    // Pointers are taken once names has stopped growing, since growth could move the strings.
    for (const std::string& name : names)
        keys.push_back(name.c_str());
    engine.commands.m_Received.clear();
    menu.m_ppKeys = keys.data();
    menu.m_nCount = 40;
    ASSERT_TRUE(HUD().CreateMenu(&menu));
    EXPECT_EQ(bindings(), 32);
    EXPECT_TRUE(Sent("sbind +DIK_F31 (actionmenu 32)"));
}
