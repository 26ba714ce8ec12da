/*
 * Opens the inspector over a form with a single text control and checks the panel as a whole: its
 * pages, their layout, the option boxes and the combos. The fixture opens the form first and the
 * inspector after it; the tests then work the panel's own controls and read the result, mostly
 * after one or more frames. Several tests follow state both ways, from a control to a console
 * variable or a desktop flag and from there back to the control.
 */
#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "cl/Tulle/HXControls/CvarCheckBox.h"
#include "cl/sys/Cvars.h"
#include "tests/cl/Tulle/ui_support/InspectorTest.h"

namespace
{

class PanelTest : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        Open(R"(text a { x 400 y 100 width 50 height 20 })");
        OpenInspector();
    }

    static std::vector<std::string> Columns(const CTreeView* tree)
    {
        std::vector<std::string> columns;
        // The loop ends at the first null section, so the header has to answer null for an index
        // past its last one. A hidden section "Type" gives "Type hidden" and a client-aligned
        // "Value" gives "Value rest".
        for (int index = 0; const CHeaderItem* section = tree->header->GetHeadaerSection(index); ++index)
        {
            columns.push_back(std::string(section->caption.text.View()) +
                              (section->state_flags.Has(EControlState::Hidden) ? " hidden" : "") +
                              (section->align == TAlign::Client ? " rest" : ""));
        }
        return columns;
    }
};

TEST_F(PanelTest, FourPagesWithTheScriptPageActiveAndTwoTreesOfThreeColumns)
{
    std::vector<std::string> tabs;
    for (const CPageControlHeaderItem& tab : TChildsOf<CPageControlHeaderItem>(*panel->im_checked))
        tabs.emplace_back(tab.caption.text.View());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Forms", "Options", "Selected", "Script"}));
    EXPECT_EQ(panel->GetActivePage(), panel->pg_script.Get());

    const std::vector<std::string> expected{"Name", "Type hidden", "Value rest"};
    EXPECT_EQ(Columns(panel->fp_tv_forms), expected);
    EXPECT_EQ(Columns(panel->cp_sel_tv_sel), expected);
    EXPECT_EQ(panel->fp_tv_forms->header->GetHeadaerSection(0)->size.x, 120);
    EXPECT_EQ(Caption(SelectedRoot()), "Selection");
}

// The window is made between two frames and drawn after the first: each level of the layout must be done by then.
TEST_F(PanelTest, TheScriptPageIsLaidOutInTheFrameThatFirstShowsTheWindow)
{
    const TPoint2D page = panel->pg_script->size;
    EXPECT_EQ(panel->se_ae->pos, (TPoint2D{0, 0}));
    // The script bar takes the lowest 30 of the page: on a page 400 high the editor is 370 high
    // and the bar starts at y 370.
    EXPECT_EQ(panel->se_ae->size, (TPoint2D{page.x, page.y - 30}));
    EXPECT_EQ(panel->m_pScriptBar->pos, (TPoint2D{0, page.y - 30}));
    EXPECT_EQ(panel->m_pScriptBar->size.x, page.x);
    EXPECT_EQ(page.x, panel->status_bar->size.x) << "the page is as wide as the panel";
}

TEST_F(PanelTest, APageShownForTheFirstTimeIsLaidOutInTheSameFrame)
{
    ClickOn(panel->GetHeaderItem(panel->pg_forms_page));
    // A single frame is run after the click, so the page, its top strip and the tree must all
    // reach their final sizes within it.
    Frame();
    const TPoint2D page = panel->pg_forms_page->size;
    EXPECT_EQ(page.x, panel->status_bar->size.x);
    EXPECT_EQ(panel->fp_ctrl_top->size, (TPoint2D{page.x, 25}));
    EXPECT_EQ(panel->fp_tv_forms->pos, (TPoint2D{0, 25}));
    EXPECT_EQ(panel->fp_tv_forms->size, (TPoint2D{page.x, page.y - 25}));
}

TEST_F(PanelTest, ADestroyedPartLeavesItsReferenceNullAndThePanelWorking)
{
    g_pGUIManager->DestroyControl(panel->status_bar);
    EXPECT_EQ(panel->status_bar.Get(), nullptr);
    // The point lies inside the text control, which spans x 400 to 450 and y 100 to 120. The
    // changed caption shows that the panel still reacts to a selection.
    ClickAt({410, 110});
    Frame();
    EXPECT_EQ(Caption(SelectedRoot()), "Selected");
}

TEST_F(PanelTest, TheOptionBoxesDriveTheirVariablesAndTheDeskTopsBits)
{
    ShowPage(panel->pg_options);
    ClickOn(panel->cp_options_ui_hl);
    EXPECT_EQ(cl_disable_vkl_ui_highlight->GetInt(), 1);

    ClickOn(panel->m_pHotSpotBox);
    EXPECT_TRUE(g_dwDeskTopStateFlags.Has(EDeskTopState::PointerCross));
    ClickOn(panel->m_pHotSpotBox);
    EXPECT_FALSE(g_dwDeskTopStateFlags.Has(EDeskTopState::PointerCross));
    // The bit is set here without the box, which has to pick it up in the next frame. It is
    // cleared at the end because the flag word is a global and not part of the panel.
    g_dwDeskTopStateFlags.Set(EDeskTopState::PointerCross);
    Frame();
    EXPECT_EQ(panel->m_pHotSpotBox->check_box_state, TCheckBoxState::Checked) << "the box follows the bit";
    g_dwDeskTopStateFlags.Clear(EDeskTopState::PointerCross);
}

TEST_F(PanelTest, ShowNamesIsEnabledOnlyWhileShowRectsIsChecked)
{
    ShowPage(panel->pg_options);
    EXPECT_TRUE(panel->m_pShowNamesBox->state_flags.Has(EControlState::Disabled));
    Command("cl_debug_drawuirects 1");
    Frame();
    Frame();
    EXPECT_FALSE(panel->m_pShowNamesBox->state_flags.Has(EControlState::Disabled));
}

TEST_F(PanelTest, TheSizeMoveComboAndItsVariableFollowEachOther)
{
    CComboBox* combo = panel->m_pSizeMoveCombo;
    // An item's index is the variable's value: item 2 writes 2, and the value 1 brings back the
    // item with index 1, "Size".
    combo->SetSelected(combo->GetItem(2));
    EXPECT_EQ(cl_ui_editor_sizemovemode->GetInt(), 2);
    Command("cl_ui_editor_sizemovemode 1");
    Frame();
    EXPECT_EQ(combo->ItemIndex(combo->GetSelected()), 1);
    EXPECT_EQ(combo->text.text.View(), "Size");
}

TEST_F(PanelTest, EachFrameTheFormComboFillsItsStripAndShowsTheCurrentForm)
{
    CComboBox* combo = panel->fp_cb_select_form;
    Frame();
    TRect2D client;
    panel->GetWindowClientRect(client, ClientRect::Client);
    // For a client area 300 wide the combo must be 300 - 4 - 6 = 290 wide.
    EXPECT_EQ(combo->size.x, client.Size().x - 2 * 2 - 6);
    EXPECT_EQ(combo->text.text.View(), "design");
}

TEST_F(PanelTest, TheCaretFieldShowsTheScriptEditorsCaret)
{
    Frame();
    EXPECT_EQ(panel->m_pCaretField->text.text.View(), "0:0");
}

} // namespace
