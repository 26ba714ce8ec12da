/*
 * These tests drive the form editor's design pop-up the way a user does: they create controls,
 * select them, right-click to open the menu and choose an item. The right click matters beyond
 * showing the menu, because the editor notes the control under it, which the paste, z-order and
 * Custom entries work on, while cut, copy and clear go by the selection. Results are read from the
 * design's control list, the selection and the desk top. One test calls the command handler
 * directly to check its return values.
 */
#include "Tulle/Forms/FormKit.h"
#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/GUIEditor/FormEditorTest.h"

namespace
{

class DesignPopUp : public FormEditorTest
{
protected:
    /// The captions and codes of a menu's items, sub-menus in brackets after their item.
    static std::vector<std::string> Items(const CBaseControl& menu)
    {
        std::vector<std::string> items;
        // Works through sub-menus by calling itself. An item gives its caption, a space and its
        // code, so the divider without a caption becomes " -1". An empty sub-menu still gives its
        // two brackets, as Custom does before it has been filled.
        for (const CMenuItem& item : TChildsOf<CMenuItem>(menu))
        {
            items.push_back(std::string(item.caption.text.View()) + " " + std::to_string(item.event_code));
            if (const CPopUpMenu* sub = item.sub_menu)
            {
                items.emplace_back("[");
                for (const std::string& inner : Items(*sub))
                    items.push_back(inner);
                items.emplace_back("]");
            }
        }
        return items;
    }

    /// The pointer rests on the item, whose sub-menu opens, then the sub-menu's item is clicked.
    void ChooseIn(CMenuItem* opener, CMenuItem* item)
    {
        // Ends this helper alone; the calling test runs on after the failure.
        ASSERT_NE(opener, nullptr);
        PointTo(CentreOf(*opener));
        // The sub-menu opens in the course of a frame, so without this one there would be nothing
        // on screen for Choose to click.
        Frame();
        Choose(item);
    }

    // A null item counts as disabled.
    static bool IsEnabled(const CMenuItem* item) { return item && !item->state_flags.Has(EControlState::Disabled); }

    /// The menu's item of that caption, or null.
    static CMenuItem* ItemOf(const CBaseControl* menu, std::string_view caption)
    {
        // Looks at the menu's direct items, not into sub-menus, and returns the first match. The
        // menu itself must not be null.
        for (CMenuItem& item : TChildsOf<CMenuItem>(*menu))
        {
            if (item.caption.text == caption)
                return &item;
        }
        return nullptr;
    }
};

TEST_F(DesignPopUp, ItHoldsTheDesignCommands)
{
    // The items that merely open a sub-menu carry -1, as the divider does; the ones that run a
    // command have a code of their own.
    EXPECT_EQ(Items(PopUp()), (std::vector<std::string>{"Cut 1",
                                                        "Copy 2",
                                                        "Clear 3",
                                                        "Paste 4",
                                                        " -1",
                                                        "Copy To DeskTop 5",
                                                        "Selection -1",
                                                        "[",
                                                        "Select All 7",
                                                        "Deselect 8",
                                                        "Selection Invert 9",
                                                        "]",
                                                        "Z Order 10",
                                                        "[",
                                                        "Bring To Front 11",
                                                        "Send To Back 12",
                                                        "]",
                                                        "Custom -1",
                                                        "[",
                                                        "]"}));
    EXPECT_TRUE(PopUp().divider->menu_item_flags.Has(EMenuItemFlag::Divader));
    const CClassInfo* info = g_pTypesList->FindClassInfo("CDesignPopUp");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CPopUpMenu");
    EXPECT_TRUE(info->GetOwnProperties().empty());
}

TEST_F(DesignPopUp, ARightClickOpensItOverADesignControl)
{
    CBaseControl* button = CreateAt("CButton", {400, 200});
    // Leaves nothing to paste, whatever the clipboard held before, so that Paste starts out
    // disabled along with the commands that need a selection.
    g_pClipBoard->WriteString("");
    RightClick({420, 210});
    ASSERT_TRUE(IsShown(&PopUp()));
    EXPECT_EQ(ScreenOf(PopUp()), TPoint2D(420, 210));
    for (CMenuItem* item : {PopUp().cut.Get(), PopUp().copy.Get(), PopUp().clear.Get(), PopUp().copy_to_desk_top.Get(),
                            PopUp().paste.Get()})
        EXPECT_FALSE(IsEnabled(item)) << item->caption.text.c_str();
    EXPECT_TRUE(IsEnabled(PopUp().custom));
    EXPECT_TRUE(Selection().empty()) << "a right click selects nothing";

    // The press elsewhere closes it, and the release opens it there.
    RightClick({700, 500});
    EXPECT_TRUE(IsShown(&PopUp()));
    EXPECT_EQ(ScreenOf(PopUp()), TPoint2D(700, 500));
    // Acts as a switch, and the test uses it below to close the menu as well.
    editor->HandleDesignModePopUp();
    EXPECT_FALSE(IsShown(&PopUp())) << "asked to open while it is open, it closes";

    // The click selects the button, which enables cut, copy, clear and the copy to the desk top;
    // the copied text enables Paste.
    ClickAt(CentreOf(*button));
    Key(Key::Copy, Key::Ctrl);
    RightClick({420, 210});
    for (CMenuItem* item : {PopUp().cut.Get(), PopUp().copy.Get(), PopUp().clear.Get(), PopUp().copy_to_desk_top.Get(),
                            PopUp().paste.Get()})
        EXPECT_TRUE(IsEnabled(item)) << item->caption.text.c_str();
    // Closes the menu, so that the checks below start without one on screen.
    editor->HandleDesignModePopUp();

    for (const TPoint2D at : {CentreOf(*Palette().m_pAuto.Get()), TPoint2D{150, 400}})
    {
        RightClick(at);
        EXPECT_FALSE(IsShown(&PopUp())) << "the editor's own windows open none";
    }
}

TEST_F(DesignPopUp, TheSelectionCommandsActOnTheSelection)
{
    CBaseControl* panel = CreateAt("CPanel", {400, 200});
    CBaseControl* button = CreateAt("CButton", {410, 210});
    // This point is on the panel but beside the button that lies on it, so the panel alone is
    // selected.
    ClickAt({590, 235});
    ASSERT_EQ(Selection(), std::vector<CBaseControl*>{panel});

    RightClick({590, 235});
    ChooseIn(PopUp().selection, PopUp().select_all);
    // Select All takes in the button lying on the panel too, not just the outermost controls.
    EXPECT_EQ(Selection(), (std::vector<CBaseControl*>{panel, button}));
    RightClick({590, 235});
    ChooseIn(PopUp().selection, PopUp().selection_invert);
    EXPECT_EQ(Selection(), (std::vector<CBaseControl*>{panel, button})) << "inverting does nothing";
    RightClick({590, 235});
    ChooseIn(PopUp().selection, PopUp().deselect);
    EXPECT_TRUE(Selection().empty());
    // Deselecting has to reach the object inspector as well, or it would go on showing controls
    // that are no longer selected.
    EXPECT_EQ(editor->GetInspector()->GetShownObjects().Count(), 0);
}

TEST_F(DesignPopUp, TheZOrderMovesTheControlUnderThePopUp)
{
    // Made apart, each would go into the one below it; then they are laid over each other.
    CBaseControl* bottom = CreateAt("CButton", {400, 200});
    CBaseControl* middle = CreateAt("CButton", {400, 300});
    CBaseControl* top = CreateAt("CButton", {400, 400});
    // The corners end up at (400, 200), (420, 210) and (440, 220). The point (450, 222) lies in
    // all three buttons and so shows which is in front, while (405, 205) lies left of the other
    // two and hits just the bottom one.
    middle->SetWindowPosition({420, 210});
    top->SetWindowPosition({440, 220});
    const TFindWindowFlags search{EFindWindow::Descend, EFindWindow::SkipParts};
    ASSERT_EQ(editor->FindWindowAt({450, 222}, search), top);

    RightClick({405, 205});
    ChooseIn(PopUp().z_order, PopUp().bring_to_front);
    EXPECT_EQ(editor->FindWindowAt({450, 222}, search), bottom) << "now in front of the others";
    // The same point now hits the button that was brought forward, so this right click picks it
    // and not top.
    RightClick({450, 222});
    ChooseIn(PopUp().z_order, PopUp().send_to_back);
    EXPECT_EQ(editor->FindWindowAt({450, 222}, search), top);
    // The hit test above sees no more than the frontmost button. The list runs from back to front:
    // had the button gone back a single step, it would read middle, bottom, top.
    EXPECT_EQ(Design(), (std::vector<CBaseControl*>{bottom, middle, top})) << "it went behind both";
}

TEST_F(DesignPopUp, CutCopyClearAndCopyToDeskTop)
{
    CBaseControl* button = CreateAt("CButton", {400, 200});
    ClickAt(CentreOf(*button));
    RightClick({410, 205});
    Choose(PopUp().copy_to_desk_top);
    // The newest child of the desk top is the last one. The copy has the position of the original
    // but an id of its own.
    CBaseControl* copy = DeskTop().GetChilds()->GetItem(DeskTop().GetChilds()->Count() - 1);
    ASSERT_TRUE(copy->IsClass("CButton"));
    EXPECT_EQ(copy->GetObjectIDs(), "Button2");
    EXPECT_EQ(copy->pos, TPoint2D(400, 200));
    // The copy covers the same spot as the original, so it is removed before the next right click
    // there.
    g_pGUIManager->DestroyControl(copy);

    // The button is still selected from the click at the start, and Cut works on that selection.
    RightClick({410, 205});
    Choose(PopUp().cut);
    EXPECT_TRUE(Design().empty());
    RightClick({600, 500});
    Choose(PopUp().paste);
    ASSERT_EQ(Design().size(), 1u);
    // Paste puts the control where the menu was opened, not at its former position of (400, 200).
    EXPECT_EQ(Design()[0]->pos, TPoint2D(600, 500));

    ClickAt(CentreOf(*Design()[0]));
    RightClick({610, 505});
    Choose(PopUp().clear);
    EXPECT_TRUE(Design().empty());
}

TEST_F(DesignPopUp, ItsCommandsSayWhetherTheyWereUsed)
{
    // Hands the item to the editor as the sender of an event, without opening the menu, so the
    // result of the handler itself can be seen.
    const auto run = [&](CMenuItem* item) {
        CMouseEvent chosen;
        chosen.sender = item;
        return editor->DesignPopUpMenuItemClick(&chosen);
    };
    EXPECT_EQ(editor->DesignPopUpMenuItemClick(nullptr), THandlerResult::NotHandled);
    EXPECT_EQ(run(nullptr), THandlerResult::NotHandled);
    // No right click has taken place yet, so the editor has no control to paste over.
    EXPECT_EQ(run(PopUp().paste), THandlerResult::NotHandled) << "without a control under the pop-up";

    CBaseControl* button = CreateAt("CButton", {400, 200});
    g_pClipBoard->WriteString("");
    RightClick({410, 205});
    // Closing the menu does not make the editor forget the control that was under it, as the next
    // result shows.
    PopUp().ClosePopUp();
    EXPECT_EQ(run(PopUp().paste), THandlerResult::Handled) << "with a control under the pop-up, an empty clipboard too";
    EXPECT_EQ(Design(), std::vector<CBaseControl*>{button});
    // Nothing has been selected in this test, and still these three report Handled: the result
    // does not say that a control was changed.
    for (CMenuItem* item : {PopUp().cut.Get(), PopUp().copy.Get(), PopUp().clear.Get()})
        EXPECT_EQ(run(item), THandlerResult::Handled) << item->caption.text.c_str();
    // NotHandled does not mean that nothing happened: Select All, Deselect and the z-order
    // commands do their work in the tests above.
    for (CMenuItem* item : {PopUp().select_all.Get(), PopUp().deselect.Get(), PopUp().selection_invert.Get(),
                            PopUp().bring_to_front.Get(), PopUp().send_to_back.Get()})
        EXPECT_EQ(run(item), THandlerResult::NotHandled) << item->caption.text.c_str();
}

TEST_F(DesignPopUp, APageControlOffersItsPages)
{
    auto* pages = Cast<CPageControl>(CreateAt("CPageControl", {400, 200}));
    ASSERT_NE(pages, nullptr);
    RightClick({500, 300});
    // The Custom item stays the same from one opening to the next, so its pointer can be kept; the
    // entries in its sub-menu cannot.
    CMenuItem* custom = PopUp().custom;
    // Without pages there is nothing to activate, so New Page is the sole entry.
    EXPECT_EQ(Items(*custom->sub_menu.Get()), std::vector<std::string>{"New Page -1"});
    ChooseIn(custom, ItemOf(custom->sub_menu, "New Page"));
    CPageControlPage* first = pages->GetActivePage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObjectIDs(), "PageControlPage1");
    EXPECT_EQ(first->caption.text, "PageControlPage1");

    RightClick({500, 300});
    ChooseIn(custom, ItemOf(custom->sub_menu, "New Page"));
    // A new page becomes the active one, and its number follows that of the page before.
    CPageControlPage* second = pages->GetActivePage();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetObjectIDs(), "PageControlPage2");

    RightClick({500, 300});
    EXPECT_EQ(Items(*custom->sub_menu.Get()), (std::vector<std::string>{"Active Page -1", "[", "PageControlPage1 -1",
                                                                        "PageControlPage2 -1", "]", "New Page -1"}))
        << "the entries of the last opening are gone";
    // Looked up after the right click, because opening the menu fills the Custom sub-menu afresh.
    CMenuItem* active = ItemOf(custom->sub_menu, "Active Page");
    // The page names lie two levels down. Resting on Custom opens the first sub-menu, and ChooseIn
    // then opens the second from Active Page.
    PointTo(CentreOf(*custom));
    Frame();
    ChooseIn(active, ItemOf(active->sub_menu, "PageControlPage1"));
    // The second page was active until now, so the choice has really switched pages.
    EXPECT_EQ(pages->GetActivePage(), first);
}

} // namespace
