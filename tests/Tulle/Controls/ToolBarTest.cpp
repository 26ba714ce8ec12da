/*
 * Checks how a tool bar lays out its children in rows, how it makes buttons and how a press
 * travels from a button to the bar's handler. Layout is checked by running one frame and reading
 * back positions and size. The press tests bind a shared log to both the bar and the button, so
 * the order of the calls shows in the order of the entries. The last test adds buttons through the
 * design pop-up, as a click on its menu entry would.
 */
#include "Tulle/Controls/ToolBar.h"
#include "Tulle/Controls/DesignPopUp.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/GUIEditor/ControlToolBarButton.h"
#include "tests/Tulle/Controls/ListControlsTest.h"

namespace
{

class ToolBar : public ListControlsTest
{
protected:
    /// A tool bar whose client area is `width` wide, with children of the sizes given; a size of (0, 0) stands for a
    /// hidden child of 24 by 24 placed at (7, 7).
    CToolBar* MakeLaidOut(int width, std::initializer_list<TPoint2D> sizes)
    {
        auto* toolBar = Make<CToolBar>();
        // The border is added on both sides so that `width` is what the rows can use. The height
        // is left to the layout.
        toolBar->size.x = width + 2 * toolBar->border_size;
        for (const TPoint2D size : sizes)
        {
            auto* child = Make<CBaseControl>(toolBar);
            child->size = size;
            // The default point marks a hidden child, so a shown child of zero size cannot be
            // asked for here. The odd place (7, 7) reveals whether the layout touched it.
            if (size == TPoint2D())
            {
                child->size = {24, 24};
                child->pos = {7, 7};
                child->state_flags.Set(EControlState::Hidden);
            }
        }
        toolBar->MegaThink();
        return toolBar;
    }

    // Lists hidden children too, in the order of the child list, so the expected places need an
    // entry for them.
    static std::vector<TPoint2D> Places(const CBaseControl& control)
    {
        std::vector<TPoint2D> places;
        for (const CBaseControl* child : *control.GetChilds())
            places.push_back(child->pos);
        return places;
    }
};

TEST_F(ToolBar, ItStartsAsItsClassSays)
{
    const auto* toolBar = Make<CToolBar>();
    EXPECT_EQ(toolBar->size, TPoint2D(220, 30));
    EXPECT_EQ(toolBar->draw_flags.ToBits(), 0x10Du);
    EXPECT_TRUE(toolBar->state_flags.Has(EControlState::AutoSize));

    EXPECT_EQ(RegistrationOf("CToolBarToolButton"), TRegistration({"CFlatButton", "Additional", {}}));
    EXPECT_EQ(RegistrationOf("CToolBar"), TRegistration({"CBaseControl", "Additional", {}}));
    EXPECT_EQ(RegistrationOf("CControlToolBarButton"), TRegistration({"CToolBarToolButton", "", {}}));
    EXPECT_EQ(EventOf("CToolBar", EV_TOOL_BAR_TOOL_BUTTON_CLICK),
              "EV_TOOL_BAR_TOOL_BUTTON_CLICK, OnToolButtonClick, "
              "int %s( CToolBarToolButton * pButton, CMouseEvent * pEvent ), PFN_CONTROL_NOTIFICATION");
}

TEST_F(ToolBar, ChildrenFillRowsAndAreCentredInEach)
{
    constexpr TPoint2D Hidden{};
    struct TCase
    {
        const char* what;
        int width;
        std::initializer_list<TPoint2D> sizes;
        std::vector<TPoint2D> places;
        int height;
    };
    // In "the same in the last row" the first child takes 40 of 50, so the next one, 20 wide,
    // starts a row at y = 10. That row is 30 high, so the 20 high child is centred at 10 + (30 -
    // 20) / 2 = 15 and the height is 10 + 30 = 40. A child wider than the bar stays in a row by
    // itself, and without a shown child the height is 10.
    for (const TCase& row : {
             TCase{"three in a row of two", 60, {{24, 24}, {24, 24}, {24, 24}}, {{0, 0}, {24, 0}, {0, 24}}, 48},
             TCase{"a lower one centred", 100, {{20, 20}, {20, 30}}, {{0, 5}, {20, 0}}, 30},
             TCase{"the same in the last row", 50, {{40, 10}, {20, 20}, {20, 30}}, {{0, 0}, {0, 15}, {20, 10}}, 40},
             TCase{"a higher one wraps", 50, {{20, 20}, {20, 20}, {20, 30}}, {{0, 0}, {20, 0}, {0, 20}}, 50},
             TCase{"a wide first one", 50, {{80, 10}, {20, 20}}, {{0, 0}, {0, 10}}, 30},
             TCase{"no child", 50, {}, {}, 10},
             TCase{"nothing shown", 50, {Hidden}, {{7, 7}}, 10},
             TCase{"a hidden one left out", 50, {{20, 20}, Hidden, {20, 20}}, {{0, 0}, {7, 7}, {20, 0}}, 20},
         })
    {
        SCOPED_TRACE(row.what);
        CToolBar* toolBar = MakeLaidOut(row.width, row.sizes);
        EXPECT_EQ(Places(*toolBar), row.places);
        // The 4 is the border on both sides, added by MakeLaidOut to the width. The height is that
        // of the rows alone.
        EXPECT_EQ(toolBar->size, TPoint2D(row.width + 4, row.height)) << "the border is not added";
    }

    CToolBar* fixed = Make<CToolBar>();
    // Without AutoSize the bar keeps its starting size whatever its rows need.
    fixed->state_flags.Clear(EControlState::AutoSize);
    Make<CBaseControl>(fixed)->size = {24, 24};
    fixed->MegaThink();
    EXPECT_EQ(fixed->size, TPoint2D(220, 30));
    fixed->state_flags.Set(EControlState::Hidden);
    // Moved by hand to a place the layout would not choose, so a layout run while hidden would
    // show.
    fixed->GetChilds()->GetItem(0)->pos = {3, 3};
    fixed->MegaThink();
    EXPECT_EQ(fixed->GetChilds()->GetItem(0)->pos, TPoint2D(3, 3)) << "a hidden tool bar lays out nothing";
}

TEST_F(ToolBar, AddedButtonsArePaletteButtonsWithTheirCommand)
{
    auto* toolBar = Make<CToolBar>();
    CToolBarToolButton* open = toolBar->AddButton(static_cast<TEventCode>(77), "Open", "textures/GUI/probe_default");
    // Null is accepted for the caption and the image: the button then has an empty text and an
    // image that is not loaded.
    CToolBarToolButton* bare = toolBar->AddButton(EV_NONE, nullptr, nullptr);
    ASSERT_TRUE(open && bare);
    // AddButton returns the base type, but the object is the derived palette button.
    EXPECT_NE(Cast<CControlToolBarButton>(open), nullptr);
    EXPECT_EQ(Childs(*toolBar), std::vector<CBaseControl*>({open, bare}));
    EXPECT_EQ(open->event_code, 77);
    EXPECT_EQ(open->caption.text, "Open");
    EXPECT_TRUE(open->im_default->Loaded());
    EXPECT_EQ(bare->event_code, EV_NONE);
    EXPECT_TRUE(bare->caption.text.IsEmpty());
    EXPECT_FALSE(bare->im_default->Loaded());
}

TEST_F(ToolBar, ItsHandlerHearsEachPressBeforeTheButtonDoes)
{
    auto* toolBar = Make<CToolBar>();
    toolBar->Bind<EV_TOOL_BAR_TOOL_BUTTON_CLICK, &CListLog::OnToolButton>(&log);
    CToolBarToolButton* open = toolBar->AddButton(EV_NONE, "Open", nullptr);
    // Bound to the same log as the bar, so one list shows which of the two heard the press first.
    open->Bind<EV_THIS_CONTROL_MOUSE_DOWN, &CListLog::OnMouse>(&log);
    open->group_index = 1;

    Send(*open, EV_THIS_CONTROL_MOUSE_DOWN);
    Send(*open, EV_THIS_CONTROL_MOUSE_DOWN, 2);
    EXPECT_EQ(log.Take(), std::vector<std::string>({"tool Open", "down Open", "tool Open", "down Open"}));
    EXPECT_TRUE(open->state_flags.Has(EControlState::Selected)) << "then the flat button's own handling";

    // Has no tool bar above it, so no bar handler is called and only the flat button's own
    // selection is left to see.
    auto* loose = Make<CToolBarToolButton>();
    loose->caption.text = "Loose";
    loose->group_index = CFlatButton::OwnGroup;
    Send(*loose, EV_THIS_CONTROL_MOUSE_DOWN);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(loose->state_flags.Has(EControlState::Selected));
}

TEST_F(ToolBar, AHandlerThatDestroysTheButtonEndsThePress)
{
    auto* toolBar = Make<CToolBar>();
    toolBar->Bind<EV_TOOL_BAR_TOOL_BUTTON_CLICK, &CListLog::OnToolButton>(&log);
    CToolBarToolButton* doomed = toolBar->AddButton(EV_NONE, "Doomed", nullptr);
    doomed->Bind<EV_THIS_CONTROL_MOUSE_DOWN, &CListLog::OnMouse>(&log);
    // Destroys the bar, and with it the button, while the button is still handling the press. The
    // press must end there: the button's own handler is not called and its entry is missing from
    // the log.
    log.then = [&](const std::string&) { g_pGUIManager->DestroyControl(toolBar); };
    const TControlWatch watch(doomed);
    Send(*doomed, EV_THIS_CONTROL_MOUSE_DOWN);
    EXPECT_TRUE(watch.Lost());
    EXPECT_EQ(log.Take(), std::vector<std::string>({"tool Doomed"}));
}

TEST_F(ToolBar, TheDesignPopUpOffersToAddButtons)
{
    auto* toolBar = Make<CToolBar>();
    // The form editor's pop-up, with the item under which controls add their commands.
    const std::unique_ptr<CDesignPopUp> design(CreatePart<CDesignPopUp>());
    ASSERT_NE(design, nullptr);
    CMenuItem* custom = design->GetCustomItem();
    ASSERT_NE(custom, nullptr);
    toolBar->UpdateDesignModePopUp(design.get());
    ASSERT_NE(custom->sub_menu, nullptr);
    CMenuItem* entry = Cast<CMenuItem>(custom->sub_menu->FindWindowByCaption("ToolButton", "CMenuItem"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->event_code, EV_NONE);

    // The entry's event code is EV_NONE, so it is the click that adds the button. A second click
    // shows that the entry can be used again.
    Send(*entry, EV_THIS_CONTROL_MOUSE_CLICK);
    Send(*entry, EV_THIS_CONTROL_MOUSE_CLICK);
    ASSERT_EQ(toolBar->GetChilds()->Count(), 2);
    for (int i = 0; i < 2; ++i)
    {
        const auto* button = Cast<CControlToolBarButton>(toolBar->GetChilds()->GetItem(i));
        ASSERT_NE(button, nullptr);
        // The number in the name counts from 1, so the two clicks give different names, used both
        // as the object's ID and as its caption.
        const std::string name = Va("CControlToolBarButton%d", i + 1);
        EXPECT_EQ(button->GetObjectIDs(), name);
        EXPECT_EQ(button->caption.text, name);
        EXPECT_EQ(button->event_code, EV_NONE);
    }
}

} // namespace
