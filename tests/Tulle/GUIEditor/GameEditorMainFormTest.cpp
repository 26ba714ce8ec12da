/*
 * Checks the game editor's main form on a live desk top whose class belongs to the test. SetUp
 * registers that class and names it to the GUI manager before Init, so the desk top behind
 * g_pDeskTop is the one with the flag. Clicks on the tool bar's buttons then travel through the
 * form to the desk top's toggle handler, and the tests read the flag back.
 */
#include "Tulle/GUIEditor/GameEditorMainForm.h"
#include "Tulle/Controls/ToolBar.h"
#include "Tulle/Controls/ToolBarToolButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/GUIEditor/InspectorTest.h"

namespace
{

/// A desk top whose level editor is a flag that its command flips.
class CLevelEditorDeskTop : public CDeskTop
{
    REFLECTED_CLASS(CLevelEditorDeskTop, CDeskTop);

    THandlerResult HandleGameEditorToggle(CMouseEvent* event) override
    {
        EXPECT_NE(event, nullptr);
        m_bLevelEditorShown = !m_bLevelEditorShown;
        return THandlerResult::Handled;
    }

    bool m_bLevelEditorShown = false;
};

void CLevelEditorDeskTop::Register()
{
    RegisterClass<CLevelEditorDeskTop>();
}

class GameEditorMainForm : public InspectorTest
{
protected:
    /// The desk top that the manager makes is one with a level editor.
    void SetUp() override
    {
        // Calls the toolkit's set-up directly and does the remaining steps here, because the class
        // has to be registered and its name set before Init makes the desk top.
        ToolkitTest::SetUp();
        CLevelEditorDeskTop::Register();
        g_GUIImports.DeskTopClassName = CLevelEditorDeskTop::ClassName;
        ASSERT_EQ(g_pGUIManager->Init(), 0);
        // The form fills its parent, so the size expected of it, 640 by 458, rests on this line.
        g_pDeskTop->size = Screen.Size();
        form = Make<CGameEditorMainForm>();
        ASSERT_NE(form, nullptr);
        Frame();
        Frame();
    }

    // The cast holds only because SetUp named this class before Init.
    static bool LevelEditorShown() { return Cast<CLevelEditorDeskTop>(g_pDeskTop)->m_bLevelEditorShown; }

    std::vector<CToolBarToolButton*> Buttons() const
    {
        std::vector<CToolBarToolButton*> buttons;
        for (CToolBarToolButton& button : TChildsOf<CToolBarToolButton>(*form->m_pToolBar))
            buttons.push_back(&button);
        return buttons;
    }

    CGameEditorMainForm* form = nullptr;
};

} // namespace

TEST_F(GameEditorMainForm, FillsItsParentWithAToolBarOfThreeToolButtons)
{
    EXPECT_EQ(form->align, TAlign::Client);
    EXPECT_EQ(form->size, TPoint2D(640, 480 - 22)) << "under the desk top's menu bar";
    EXPECT_FALSE(form->draw_flags.Has(EControlDraw::Border));
    EXPECT_FALSE(form->draw_flags.Has(EControlDraw::Header));
    EXPECT_FALSE(form->draw_flags.Has(EControlDraw::WindowContent));

    CToolBar* bar = form->m_pToolBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent, form);
    EXPECT_EQ(bar->align, TAlign::Top);
    const std::vector<CToolBarToolButton*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    // Event codes follow the child order, 0, 1 and 2, so buttons[2] is the one with code 2.
    for (int code = 0; code < 3; ++code)
    {
        EXPECT_EQ(buttons[code]->event_code, static_cast<TEventCode>(code));
        EXPECT_EQ(buttons[code]->caption.text, "");
        EXPECT_TRUE(buttons[code]->abilities.Has(EControlAbility::SystemControl));
    }
    EXPECT_TRUE(bar->abilities.Has(EControlAbility::SystemControl));
    EXPECT_FALSE(form->abilities.Has(EControlAbility::SystemControl));
}

TEST_F(GameEditorMainForm, TheThirdButtonShowsAndHidesTheLevelEditor)
{
    const std::vector<CToolBarToolButton*> buttons = Buttons();
    // The first two buttons must leave the flag alone; otherwise the third one's effect would
    // prove nothing.
    ClickAt(CentreOf(*buttons[0]));
    ClickAt(CentreOf(*buttons[1]));
    EXPECT_FALSE(LevelEditorShown());

    ClickAt(CentreOf(*buttons[2]));
    EXPECT_TRUE(LevelEditorShown());
    ClickAt(CentreOf(*buttons[2]));
    EXPECT_FALSE(LevelEditorShown());
}

TEST_F(GameEditorMainForm, IsNotMadeWithoutItsToolBar)
{
    g_pGUIManager->DestroyControl(form); // No tool bar may outlive its class.
    g_pTypesList->UnRegisterType(CToolBar::ClassName);
    // With the tool bar's class unregistered the form cannot make its bar, so its own init fails
    // and no form comes back. Both the cause and the failed init are expected as problems.
    EXPECT_EQ(CreateChild<CGameEditorMainForm>(g_pDeskTop), nullptr);
    ExpectProblem("Object class not registred in the system");
    ExpectProblem("Init of control 'CGameEditorMainForm' fails");
}
