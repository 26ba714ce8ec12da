/*
 * Checks that a panel of type boxes and the integer console variable behind it stay in step both
 * ways. Tests write the variable, open the panel and read the checked captions back as one string,
 * or press a button or set a box and read the variable. What is done in the panel reaches the
 * variable at once, while a change from the console shows only after about two seconds of frames,
 * and only in a visible panel.
 */
#include "cl/Tulle/GameEditor/LevelEditor/EntDebugPanel.h"
#include "Tulle/Forms/FormKit.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntDebugPanelEx.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/GameEditorTest.h"

// The game registers every entity type, each with a single bit: player 0x1, character 0x2, static 0x400.
class EntDebugPanel : public GameEditor
{
protected:
    int Filter() { return engine.variables.GetInt(CEntDebugPanel::FilterVariable); }
    void SetFilter(int value) { engine.variables.SetInt(CEntDebugPanel::FilterVariable, value); }

    /// What a click on the button does.
    static void EditorPress(CBaseControl* button)
    {
        CMouseEvent click;
        click.sender = button;
        click.target = button;
        Raise(*button, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    }

    CEntDebugPanel* OpenPanel()
    {
        // A gtest ASSERT needs a function returning void, so a failed creation is reported with
        // EXPECT and the null is still returned.
        auto* panel = Cast<CEntDebugPanel>(g_pGUIManager->CreateControl("CEntDebugPanel", deskTop));
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    /// The captions of the checked type boxes.
    static std::string Boxes(const CEntDebugPanel& panel)
    {
        std::string shown;
        for (const TWeakRef<CCheckBox>& box : panel.m_aTypeBoxes)
            if (box && box->check_box_state == TCheckBoxState::Checked)
                shown += std::string(box->caption.text.View()) + " ";
        return shown;
    }
};

TEST_F(EntDebugPanel, OneBoxATypeInFourColumnsCheckedByTheFilter)
{
    // The filter is set before the panel opens, because the boxes take their first state from it.
    SetFilter(static_cast<int>(TypeBits(TEntityType::Static)));
    CEntDebugPanel* panel = OpenPanel();
    EXPECT_STREQ(panel->caption.text.c_str(), "Game Debug Draw Entitiyes Control");
    EXPECT_EQ(panel->size, TPoint2D(440, 240));
    EXPECT_EQ(panel->m_pToggleAllBtn->pos, TPoint2D(320, 8));
    EXPECT_EQ(panel->m_pToggleAllBtn->size.x, 70);
    EXPECT_EQ(Boxes(*panel), "static ");
    EXPECT_STREQ(panel->m_aTypeBoxes[1]->caption.text.c_str(), "character");
    EXPECT_EQ(panel->m_aTypeBoxes[1]->tag, 0x2);
    // Four boxes fill a row, 90 apart and 18 down: box 3 is column 3 of row 0, at x 10 + 3 * 90 =
    // 280, and box 5 is column 1 of row 1, at (100, 50 + 18).
    EXPECT_EQ(panel->m_aTypeBoxes[3]->pos, TPoint2D(280, 50));
    EXPECT_EQ(panel->m_aTypeBoxes[5]->pos, TPoint2D(100, 68));
    EXPECT_EQ(Filter(), static_cast<int>(TypeBits(TEntityType::Static))) << "its own changes write nothing";
}

TEST_F(EntDebugPanel, TheButtonsSetClearAndInvertTheWholeFilter)
{
    CEntDebugPanel* panel = OpenPanel();
    const struct
    {
        // The buttons work on the whole integer and not just on the bits that have a box: -1 sets
        // all 32 bits, and 0x3 inverts to ~0x3.
        CButton* button;
        int before, after;
    } rows[] = {{panel->m_pSelAllBtn, 0, -1}, {panel->m_pDeSelAllBtn, 0x1234, 0}, {panel->m_pToggleAllBtn, 0x3, ~0x3}};
    for (const auto& row : rows)
    {
        SetFilter(row.before);
        EditorPress(row.button);
        EXPECT_EQ(Filter(), row.after) << row.button->caption.text.View();
    }
    // The last row left ~0x3 in the filter, so the two lowest types are unchecked and item is the
    // first caption listed.
    EXPECT_EQ(Boxes(*panel).find("player"), std::string::npos) << "refreshed at once";
    EXPECT_EQ(Boxes(*panel).find("character"), std::string::npos);
    EXPECT_EQ(Boxes(*panel).find("item"), 0u);
}

TEST_F(EntDebugPanel, AClickedBoxFlipsItsTypeAndTheConsolesChangeShowsWithinTwoSeconds)
{
    SetFilter(0);
    CEntDebugPanel* panel = OpenPanel();
    Frame();
    panel->m_aTypeBoxes[1]->SetCheckState(static_cast<uint8_t>(TCheckBoxState::Checked));
    EXPECT_EQ(Filter(), 0x2);

    Command("game_debugentitiesfilter 1");
    // One second is too short for a refresh; with the next 1100 ms the total is 2100, past the two
    // seconds.
    Frame(1000);
    EXPECT_EQ(Boxes(*panel), "character ") << "not yet";
    Frame(1100);
    EXPECT_EQ(Boxes(*panel), "player ");
}

TEST_F(EntDebugPanel, AHiddenPanelFollowsTheFilterOnlyOnceItShowsAgain)
{
    SetFilter(0);
    CEntDebugPanel* panel = OpenPanel();
    Frame();
    panel->CloseWindow();
    ASSERT_FALSE(IsShown(panel)) << "closing hides";
    Command("game_debugentitiesfilter 1");
    Frame(2100);
    EXPECT_EQ(Boxes(*panel), "") << "not while hidden";
    panel->SetVisible(true);
    Frame();
    EXPECT_EQ(Boxes(*panel), "player ") << "the first frame shown is past the two seconds";
}

TEST_F(EntDebugPanel, TheConsolesPanelTurnsTheDeskTopOffAndGoesWhenClosed)
{
    Command("fltent");
    auto* panel = FirstChildOf<CEntDebugPanelEx>(*deskTop, EChildOrder::LastToFirst);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pos, TPoint2D(100, 100));
    EXPECT_TRUE(IsShown(panel));
    EXPECT_STREQ(cl_show_ui_editor->GetString(), "1") << "as the console reads it";
    panel->CloseWindow();
    // After this frame the panel is no longer a child of the desk top, whereas closing a
    // CEntDebugPanel just hides it.
    Frame();
    EXPECT_FALSE(cl_show_ui_editor->IsSet());
    EXPECT_STREQ(cl_show_ui_editor->GetString(), "0");
    EXPECT_EQ(FirstChildOf<CEntDebugPanelEx>(*deskTop), nullptr);
}
