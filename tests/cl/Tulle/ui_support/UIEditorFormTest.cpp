/*
 * Checks how the inspector window opens, hides, comes back, follows changes of the form and does
 * without its panel. The fixture opens a form with the single control a, then the inspector. Tests
 * work on the window and panel pointers of the base fixture, so the one that destroys the panel
 * goes on with the window alone.
 */
#include "cl/sys/Cvars.h"
#include "tests/cl/Tulle/ui_support/InspectorTest.h"

namespace
{

class UIEditorFormTest : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        Open(R"(text a { x 400 y 100 width 50 height 20 })");
        OpenInspector();
    }
};

TEST_F(UIEditorFormTest, TheMenuOpensAHidingSystemWindowThatThePanelFills)
{
    EXPECT_EQ(window->caption.text.View(), "UI Inspector");
    EXPECT_EQ(window->size, TPoint2D(360, 560));
    EXPECT_EQ(window->pos, TPoint2D(20, 25));
    EXPECT_TRUE(window->abilities.Has(EControlAbility::SystemControl));
    EXPECT_EQ(panel->parent, window);
    EXPECT_EQ(panel->align, TAlign::Client);

    window->CloseWindow();
    ASSERT_EQ(deskTop->m_pUIEditorForm.Get(), window) << "closing only hides the window";
    Frame();
    EXPECT_TRUE(window->state_flags.Has(EControlState::Hidden)) << "and the next frame does not show it again";
    EXPECT_EQ(cl_show_vkl_ui_inspector->GetInt(), 0);
    // Closing has set the variable to 0; setting it to 1 brings the same window back at the next
    // frame.
    Command("cl_show_vkl_ui_inspector 1");
    Frame();
    EXPECT_FALSE(window->state_flags.Has(EControlState::Hidden));
}

TEST_F(UIEditorFormTest, EveryNoticeReachesThePanelBeforeTheMenuCallReturns)
{
    // No frame runs between a change and its check, so the tree has to be updated within the call
    // itself.
    CControl* made = g_pFM->CreateControl("button", "made", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"made", "a"})) << "the node is there as CreateControl returns";

    g_pFM->DestroyControl(made, nullptr);
    EXPECT_EQ(Listed(), std::vector<std::string>{"a"});

    Form().Clear();
    EXPECT_TRUE(Listed().empty());
}

TEST_F(UIEditorFormTest, WithoutItsPanelTheWindowIgnoresNoticesAndDeselection)
{
    g_pGUIManager->DestroyControl(panel);
    EXPECT_EQ(window->GetPanel(), nullptr);
    EXPECT_EQ(deskTop->UIEditorControl(), nullptr);
    window->DeSelectAll();
    EXPECT_NE(g_pFM->CreateControl("button", "made", nullptr), nullptr);
    Form().Clear();
    Frame();
}

TEST_F(UIEditorFormTest, HidingAndShowingKeepsTheTreesAndTheSelection)
{
    // The point lies inside a, which covers x 400 to 450 and y 100 to 120, so the click selects
    // it.
    ClickAt({410, 110});
    const std::string status = Status();
    // Finding the same node address later shows that the tree was kept and not rebuilt.
    CTreeNode* formNode = Child(FormsRoot(), "design");
    ASSERT_NE(formNode, nullptr);

    CMouseEvent event;
    event.sender = deskTop->m_pVKLUIEditorMenuItem;
    event.target = deskTop->m_pVKLUIEditorMenuItem;
    deskTop->MainMenuMenuItemClick(&event);
    EXPECT_TRUE(window->state_flags.Has(EControlState::Hidden));
    deskTop->MainMenuMenuItemClick(&event);
    Frame();
    EXPECT_EQ(Child(FormsRoot(), "design"), formNode);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(Caption(SelectedRoot()), "Selected");
}

} // namespace
