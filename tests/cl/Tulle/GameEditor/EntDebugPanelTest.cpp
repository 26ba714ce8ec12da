/*
 * Drives the panel that chooses which entity types are drawn for debugging. The choice lives in
 * one integer variable with a bit for each type, and the panel's check boxes mirror it. The tests
 * go both ways: they press buttons or boxes and read the variable, or they set the variable and
 * read the boxes. A change made from outside reaches the boxes only after some frames.
 */
#include "cl/Tulle/GameEditor/EntDebugPanel.h"
#include "cl/Tulle/GameEditor/EntDebugPanelEx.h"
#include "cl/sys/DevTools.h"
#include "tests/cl/Tulle/GameEditor/GameEditorTest.h"

// The fixture's types are player 0x1, static 0x2, trigger and sound: their own single bits.
class EntDebugPanel : public GameEditor
{
protected:
    // Read from the engine's variable and not from the panel, so a check on it shows what the
    // panel really stored.
    int Filter() { return engine.variables.GetInt(CEntDebugPanel::FilterVariable); }
    void SetFilter(int value) { engine.variables.SetInt(CEntDebugPanel::FilterVariable, value); }

    CEntDebugPanel* OpenPanel()
    {
        auto* panel = Cast<CEntDebugPanel>(g_pGUIManager->CreateControl("CEntDebugPanel", deskTop));
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Gives one word for each living box in the panel's order, with + for checked and - for other
    // states, such as "player- static+ ". The trailing space is part of the expected texts.
    static std::string Boxes(const CEntDebugPanel& panel)
    {
        std::string shown;
        for (const TWeakRef<CCheckBox>& box : panel.m_aTypeBoxes)
            if (box)
                shown +=
                    std::string(box->caption.text.View()) + (box->check_state == TCheckBoxState::Checked ? "+ " : "- ");
        return shown;
    }
};

TEST_F(EntDebugPanel, OneBoxATypeInFourColumnsCheckedByTheFilter)
{
    // Set before the panel opens, so that the boxes must take their first state from the filter:
    // 0x2 checks static alone.
    SetFilter(static_cast<int>(TypeBits(TEntityType::Static)));
    CEntDebugPanel* panel = OpenPanel();
    EXPECT_STREQ(panel->caption.text.c_str(), "Game Debug Draw Entitiyes Control");
    EXPECT_EQ(panel->size, TPoint2D(440, 240));
    EXPECT_EQ(panel->m_pToggleAllBtn->pos, TPoint2D(320, 8));
    EXPECT_EQ(panel->m_pToggleAllBtn->size.x, 70);
    EXPECT_EQ(Boxes(*panel), "player- static+ trigger- sound- ");
    EXPECT_EQ(panel->m_aTypeBoxes[3]->pos, TPoint2D(280, 50));
    EXPECT_EQ(Filter(), static_cast<int>(TypeBits(TEntityType::Static))) << "its own changes write nothing";
}

TEST_F(EntDebugPanel, TheButtonsSetClearAndInvertTheWholeFilter)
{
    CEntDebugPanel* panel = OpenPanel();
    const struct
    {
        CButton* button;
        // Select all stores -1, which sets every bit, even those of no shown type. Invert flips
        // the whole integer too, so 0x1 becomes ~0x1, which is -2.
        int before, after;
    } rows[] = {{panel->m_pSelAllBtn, 0, -1}, {panel->m_pDeSelAllBtn, 0x1234, 0}, {panel->m_pToggleAllBtn, 0x1, ~0x1}};
    for (const auto& row : rows)
    {
        SetFilter(row.before);
        Press(row.button);
        EXPECT_EQ(Filter(), row.after) << row.button->caption.text.View();
    }
    // The last row inverted 0x1, so player is off and the other three are on. No frame has run
    // since the press.
    EXPECT_EQ(Boxes(*panel), "player- static+ trigger+ sound+ ") << "refreshed at once";
}

TEST_F(EntDebugPanel, AClickedBoxFlipsItsTypeAndTheConsolesChangeShowsWithinTwoSeconds)
{
    SetFilter(0);
    CEntDebugPanel* panel = OpenPanel();
    Frame();
    panel->m_aTypeBoxes[1]->SetCheckState(static_cast<uint8_t>(TCheckBoxState::Checked));
    EXPECT_EQ(Filter(), static_cast<int>(TypeBits(TEntityType::Static)));

    Command("game_debugentitiesfilter 1");
    // After 1000 ms the boxes still show the old filter. The next 1100 ms bring the total to 2100,
    // past the two seconds allowed.
    Frame(1000);
    EXPECT_EQ(Boxes(*panel), "player- static+ trigger- sound- ") << "not yet";
    Frame(1100);
    EXPECT_EQ(Boxes(*panel), "player+ static- trigger- sound- ");
}

TEST_F(EntDebugPanel, TheConsolesPanelTurnsTheDeskTopOffAndGoesWhenClosed)
{
    Command("fltent");
    auto* panel = FirstChildOf<CEntDebugPanelEx>(*deskTop, EChildOrder::LastToFirst);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pos, TPoint2D(100, 100));
    EXPECT_TRUE(IsShown(panel));
    panel->CloseWindow();
    // The checks come a frame after closing: by then the desk top's variable is off and the panel
    // is no longer among its children.
    Frame();
    EXPECT_FALSE(cl_show_ui_editor->IsSet());
    EXPECT_EQ(FirstChildOf<CEntDebugPanelEx>(*deskTop), nullptr);
}
