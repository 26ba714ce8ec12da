/*
 * Checks the form editor's main window: how it is built, its menus and their commands, its
 * dialogs, its inspector, and the marks and grid it draws over the design. Commands are given
 * through real clicks on the menu bar with Open and Run, or by calling the handlers directly. The
 * ticks and the enabled state of the items are brought up to date when a drop-down is opened, so
 * the tests open it again before they look. The drawing tests call Frame and then examine its
 * sprites, whose order shows what lies on top.
 */
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/GUIEditor/EventsTreeView.h"
#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"
#include "Tulle/GUIEditor/GUIEditorOptionsForm.h"
#include "Tulle/GUIEditor/GUIEditorSaveForm.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/GUIEditor/FormEditorTest.h"

namespace
{

class GUIEditorMainForm : public FormEditorTest
{
protected:
    CMenu& Bar() const { return *editor->main_menu.Get(); }

    /// The item of the menu bar, or of a drop-down, with the caption.
    static CMenuItem* Item(const CBaseControl* menu, std::string_view caption)
    {
        // A null menu is allowed and gives null, so the sub menu of an item can be passed on
        // unchecked. With equal captions the first item is found.
        if (!menu)
            return nullptr;
        for (CMenuItem& item : TChildsOf<CMenuItem>(*menu))
        {
            if (item.caption.text == caption)
                return &item;
        }
        return nullptr;
    }
    // Looks the item up without opening its drop-down, so its ticks and enabled state are as they
    // were last set.
    CMenuItem* Item(std::string_view top, std::string_view caption) const
    {
        CMenuItem* opener = Item(&Bar(), top);
        return opener ? Item(opener->sub_menu.Get(), caption) : nullptr;
    }

    /// A click on the bar's item opens its drop-down.
    void Open(std::string_view top)
    {
        CMenuItem* opener = Item(&Bar(), top);
        ASSERT_NE(opener, nullptr) << top;
        ClickAt(CentreOf(*opener));
    }
    /// The drop-down opened, then a click on its item.
    void Run(std::string_view top, std::string_view caption)
    {
        Open(top);
        CMenuItem* item = Item(top, caption);
        ASSERT_NE(item, nullptr) << caption;
        ClickAt(CentreOf(*item));
    }

    // An item that was not found counts as not enabled.
    static bool IsEnabled(const CMenuItem* item) { return item && !item->state_flags.Has(EControlState::Disabled); }

    CGUIEditorObjectInspectorForm& Inspector() const { return *editor->GetInspector(); }
};

TEST_F(GUIEditorMainForm, TheEditorIsBuiltAsTheDeskTopOpensIt)
{
    EXPECT_EQ(editor->parent, &DeskTop());
    EXPECT_EQ(editor->size, Screen.Size());
    EXPECT_TRUE(IsDesignMode());
    EXPECT_EQ(Palette().GetMode(), ECTMode::Auto);
    EXPECT_EQ(Palette().align, TAlign::Top);
    EXPECT_TRUE(Palette().abilities.HasAll({EControlAbility::StaticTop, EControlAbility::StaticLeft}));
    EXPECT_EQ(Inspector().pos, TPoint2D(0, 78));
    EXPECT_EQ(Inspector().size, TPoint2D(300, 640));
    EXPECT_TRUE(Design().empty()) << "everything of the editor's own is a system control";
    // Each part is cast to the common base so that the list has one type. The ability tested here
    // is what keeps the editor's own parts out of the design.
    for (CBaseControl* part :
         {static_cast<CBaseControl*>(&Palette()), static_cast<CBaseControl*>(&Inspector()),
          static_cast<CBaseControl*>(&PopUp()), static_cast<CBaseControl*>(ClassButton("CButton"))})
        EXPECT_TRUE(part->abilities.Has(EControlAbility::SystemControl));

    // The class is registered with CEditorForm as its parent, with no category and with no
    // properties of its own.
    const CClassInfo* info = g_pTypesList->FindClassInfo("CGUIEditorMainForm");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CEditorForm");
    EXPECT_EQ(info->m_pCategory, nullptr);
    EXPECT_TRUE(info->GetOwnProperties().empty());
}

TEST_F(GUIEditorMainForm, TheMainMenuHoldsTheEditorsCommands)
{
    struct TRow
    {
        const char* top;
        // The event code of the opener. Codes run from 1 to 19 through the openers and their items
        // in menu order, File 1 with 2 to 6, then Edit 7 and so on; the entries with -1 take no
        // number.
        int code;
        std::vector<std::pair<std::string, int>> items;
    };
    const TRow rows[] = {
        {"File", 1, {{"New", 2}, {"Save Script", 3}, {"Open Script", 4}, {"Merger Script", 5}, {"Exit", 6}}},
        {"Edit",
         7,
         {{"Undo", 8},
          {"Redo", 9},
          {"", -1},
          {"Cut", 10},
          {"Copy", 11},
          {"Clear", 12},
          {"Paste", 13},
          {"", -1},
          {"Design Mode", 14}}},
        {"View", 15, {{"Object Inspector", 16}, {"Controls Tool Bar", 17}}},
        {"Options", 18, {{"Editor", 19}}},
    };
    std::vector<std::string> tops;
    for (const CMenuItem& item : TChildsOf<CMenuItem>(Bar()))
        tops.emplace_back(item.caption.text.View());
    EXPECT_EQ(tops, (std::vector<std::string>{"File", "Edit", "View", "Options"}));
    for (const TRow& row : rows)
    {
        SCOPED_TRACE(row.top);
        const CMenuItem* opener = Item(&Bar(), row.top);
        ASSERT_NE(opener, nullptr);
        EXPECT_EQ(opener->event_code, row.code);
        std::vector<std::pair<std::string, int>> items;
        for (const CMenuItem& item : TChildsOf<CMenuItem>(*opener->sub_menu.Get()))
            items.emplace_back(item.caption.text.View(), item.event_code);
        EXPECT_EQ(items, row.items);
    }
    // Both View items begin ticked, as both windows begin visible. Design Mode has no tick among
    // its first flags although the mode is on: it gets one when Edit is opened.
    constexpr TMenuItemFlags shownCheck{EMenuItemFlag::ShowCheck, EMenuItemFlag::Checked, EMenuItemFlag::AutoModify};
    EXPECT_EQ(Item("Edit", "Design Mode")->menu_item_flags, EMenuItemFlag::ShowCheck);
    EXPECT_EQ(Item("View", "Object Inspector")->menu_item_flags, shownCheck);
    EXPECT_EQ(Item("View", "Controls Tool Bar")->menu_item_flags, shownCheck);
}

TEST_F(GUIEditorMainForm, TheDropDownsShowWhatCanBeDone)
{
    Open("File");
    EXPECT_FALSE(IsEnabled(Item("File", "New"))) << "nothing to throw away";
    CBaseControl* button = CreateAt("CButton", {400, 200});
    // Opened again, because the state of New is worked out at the opening and the button was made
    // after the first one.
    Open("File");
    EXPECT_TRUE(IsEnabled(Item("File", "New")));

    // With nothing selected and foreign text on the clipboard, neither the commands on the
    // selection nor Paste can be used.
    g_pClipBoard->WriteString("text of another program");
    Open("Edit");
    for (const char* caption : {"Cut", "Copy", "Clear", "Paste", "Undo", "Redo"})
        EXPECT_FALSE(IsEnabled(Item("Edit", caption))) << caption;
    EXPECT_TRUE(Item("Edit", "Design Mode")->IsChecked());

    ClickAt(CentreOf(*button));
    // The copy puts controls on the clipboard, which enables Paste; the click before it selected
    // the button, which enables the other three.
    Key(Key::Copy, Key::Ctrl);
    Open("Edit");
    for (const char* caption : {"Cut", "Copy", "Clear", "Paste"})
        EXPECT_TRUE(IsEnabled(Item("Edit", caption))) << caption;
    EXPECT_FALSE(IsEnabled(Item("Edit", "Undo")));

    // Undo and Redo do nothing, even when they are chosen.
    const std::vector<CBaseControl*> design = Design();
    for (const char* caption : {"Undo", "Redo"})
    {
        CMenuItem* item = Item("Edit", caption);
        // Enabled by hand, and the handler is then called with the item as the sender, since a
        // disabled item could not be chosen by a click.
        item->Disable(false);
        CMouseEvent chosen;
        chosen.sender = item;
        editor->MainMenuMenuItemClick(&chosen);
    }
    EXPECT_EQ(Design(), design);
    EXPECT_EQ(Selection(), std::vector<CBaseControl*>{button});
}

TEST_F(GUIEditorMainForm, TheViewItemsHideAndShowTheInspectorAndThePalette)
{
    Run("View", "Object Inspector");
    EXPECT_TRUE(Inspector().state_flags.Has(EControlState::Hidden));
    Run("View", "Controls Tool Bar");
    EXPECT_TRUE(Palette().state_flags.Has(EControlState::Hidden));
    Open("View");
    EXPECT_FALSE(Item("View", "Object Inspector")->IsChecked());
    EXPECT_FALSE(Item("View", "Controls Tool Bar")->IsChecked());

    // Shown again behind the menu's back: the tick must follow the real state of the window when
    // View opens, not the number of clicks on the item.
    Inspector().state_flags.Clear(EControlState::Hidden);
    Open("View");
    EXPECT_TRUE(Item("View", "Object Inspector")->IsChecked());
}

TEST_F(GUIEditorMainForm, DesignModeNewAndExit)
{
    Run("Edit", "Design Mode");
    EXPECT_FALSE(IsDesignMode());
    // Calls what the opening of Edit runs, which brings the tick up to date without a click.
    editor->MainMenuEditMenuItemClick(nullptr);
    EXPECT_FALSE(Item("Edit", "Design Mode")->IsChecked());
    // Design mode is switched on again for the controls made below.
    g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode);

    CBaseControl* form = CreateAt("CBaseForm", {400, 100});
    CreateAt("CButton", {450, 160});
    editor->m_ScriptName = "CustomBaseForm";
    ClickAt({460, 170});
    ASSERT_FALSE(Selection().empty());
    // New destroys the form together with the button in it, and has to drop the selection and the
    // script name as well, so that neither outlives the design.
    Run("File", "New");
    EXPECT_TRUE(Design().empty());
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(editor->m_ScriptName, "");
    (void)form;

    // Exit hides the editor and does not destroy it, and it leaves design mode.
    Run("File", "Exit");
    EXPECT_TRUE(editor->state_flags.Has(EControlState::Hidden));
    EXPECT_FALSE(IsDesignMode());
}

TEST_F(GUIEditorMainForm, NewForgetsEveryBindingAndEmptiesTheInspector)
{
    CBaseControl* panel = CreateAt("CPanel", {400, 100});
    CBaseControl* button = CreateAt("CButton", {410, 110});
    CEventsTreeView* events = editor->GetInspector()->GetEventsTree();
    ASSERT_NE(events, nullptr);
    // With true, FindInfo makes the binding when there is none, so the handler's name can be set
    // at once.
    for (CBaseControl* control : {panel, button})
        events->GetEventsInfo().FindInfo(control, "OnMouseClick", true)->m_sHandlerName = "OnClick";
    editor->SelectObject(button);
    // The events tree is editing the button when New destroys it, so the tree has to let go of it
    // and show that nothing is selected.
    ASSERT_EQ(events->GetEditedObject(), button);

    Run("File", "New");
    EXPECT_TRUE(Design().empty());
    EXPECT_TRUE(events->GetEventsInfo().IsEmpty());
    EXPECT_EQ(events->root->caption.text, "No Selection");
    EXPECT_EQ(editor->GetInspector()->GetShownObjects().Count(), 0);
}

TEST_F(GUIEditorMainForm, MergerScriptSetsTheMergeFlagForItsOwnCommandOnly)
{
    Run("File", "Merger Script");
    EXPECT_TRUE(editor->m_bMerge);
    ASSERT_NE(editor->GetChilds(), nullptr);
    CBaseForm* dialog = nullptr;
    for (CBaseForm& form : TChildsOf<CBaseForm>(*editor))
    {
        if (form.IsClass("COpenFileDialog"))
            dialog = &form;
    }
    ASSERT_NE(dialog, nullptr) << "the open dialog is up";
    // Closed at once, as the test needs no script to be opened, just the flag that the command has
    // set.
    dialog->CloseWindow();
    // The dialog finds no folder "editor/" in the test's files, and says so.
    for (CMessageBox& box : TChildsOf<CMessageBox>(DeskTop()))
        box.CloseWindow();
    Frame();

    // Opening another drop-down is enough to end the merge, so a later command does not find the
    // flag still set.
    Open("View");
    EXPECT_FALSE(editor->m_bMerge);
}

TEST_F(GUIEditorMainForm, SaveScriptOpensOneSaveDialogOverTheOneDesignTree)
{
    // Gathers the dialogs anew at each call, since a second command destroys the dialog of the
    // first and an older list would point at it.
    const auto dialogs = [&] {
        std::vector<CGUIEditorSaveForm*> found;
        for (CGUIEditorSaveForm& dialog : TChildsOf<CGUIEditorSaveForm>(*editor))
            found.push_back(&dialog);
        return found;
    };
    CreateAt("CBaseForm", {400, 100});
    // This place lies outside the form, so the design has two trees and the command answers with a
    // message in place of the dialog.
    CreateAt("CButton", {350, 600});
    Run("File", "Save Script");
    EXPECT_TRUE(dialogs().empty());
    const CMessageBox* box = nullptr;
    for (const CMessageBox& shown : TChildsOf<CMessageBox>(*editor))
        box = &shown;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption.text, "Unable To Save");
    for (CMessageBox& shown : TChildsOf<CMessageBox>(*editor))
        shown.CloseWindow();
    Frame();

    // Takes away the button, made last, and leaves the form as the one tree that can be saved.
    g_pGUIManager->DestroyControl(Design().back());
    editor->m_ScriptName = "CustomBaseForm";
    editor->MainMenuFileSaveScriptMenuItemClick(nullptr);
    ASSERT_EQ(dialogs().size(), 1u);
    // Watches the first dialog through its destruction, where a plain pointer would not show that
    // it is gone.
    const TControlWatch first(dialogs().front());
    EXPECT_TRUE(first.Get()->state_flags.Has(EControlState::Modal));
    editor->MainMenuFileSaveScriptMenuItemClick(nullptr);
    EXPECT_TRUE(first.Lost()) << "the dialog of the earlier command goes";
    EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(GUIEditorMainForm, CancelClosesTheOpenDialog)
{
    editor->MainMenuFileOpenScriptMenuItemClick(nullptr);
    COpenFileDialog* dialog = nullptr;
    for (COpenFileDialog& shown : TChildsOf<COpenFileDialog>(*editor))
        dialog = &shown;
    ASSERT_NE(dialog, nullptr);
    // A second command replaces the first dialog or keeps it, but does not add another.
    editor->MainMenuFileOpenScriptMenuItemClick(nullptr);
    EXPECT_EQ(std::ranges::distance(TChildsOf<COpenFileDialog>(*editor)), 1) << "one at a time";
    const TControlWatch watch(dialog);
    editor->OnOpenDialogCommand(dialog, 1);
    EXPECT_TRUE(watch.Lost());
    // The command before it has closed the dialog, so there is no file name to take and the call
    // fails with -1.
    EXPECT_EQ(editor->OpenScriptClick(nullptr), -1) << "no dialog to read from";
    for (CMessageBox& box : TChildsOf<CMessageBox>(DeskTop()))
        box.CloseWindow();
}

TEST_F(GUIEditorMainForm, TheOptionsDialogOpensOverTheEditor)
{
    Run("Options", "Editor");
    CGUIEditorOptionsForm* options = nullptr;
    for (CGUIEditorOptionsForm& form : TChildsOf<CGUIEditorOptionsForm>(*editor))
        options = &form;
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->state_flags.Has(EControlState::Modal));
    // Centred on the whole desktop, by the size of the dialog itself.
    EXPECT_EQ(options->pos, CentredOn(DeskTop(), options->size));
}

TEST_F(GUIEditorMainForm, TheInspectorNamesTheOneSelectedControl)
{
    CBaseControl* first = CreateAt("CButton", {400, 200});
    CBaseControl* second = CreateAt("CButton", {400, 300});
    CComboBox& combo = *Inspector().GetObjectsCombo();

    ClickAt(CentreOf(*first));
    EXPECT_EQ(combo.text.text, "Object \"Button1\" of class \"CButton\"");
    EXPECT_EQ(editor->GetSelectionRoot(), first);
    ASSERT_NE(editor->GetControlsInfo().FindByControl(first), nullptr);
    // The entry kept for a selected control holds its position, here the one it was made at.
    EXPECT_EQ(editor->GetControlsInfo().FindByControl(first)->pos, TPoint2D(400, 200));

    // A click with Ctrl adds to the selection. With two controls selected, the box names neither
    // of them.
    DeskTop().HI_MouseDown(CentreOf(*second), Left | Key::Ctrl);
    DeskTop().HI_MouseUp(CentreOf(*second), Left | Key::Ctrl);
    Frame();
    EXPECT_EQ(Selection(), (std::vector<CBaseControl*>{first, second}));
    EXPECT_EQ(combo.text.text, "");

    // SelectObject replaces the selection and does not add to it, so one entry is left of two.
    editor->SelectObject(second);
    EXPECT_EQ(Selection(), std::vector<CBaseControl*>{second});
    EXPECT_EQ(editor->GetControlsInfo().Count(), 1);
}

TEST_F(GUIEditorMainForm, AControlDestroyedAnywhereLeavesTheSelectionWithItsDescendants)
{
    CBaseControl* panel = CreateAt("CPanel", {400, 200});
    CBaseControl* inside = CreateAt("CButton", {420, 205});
    CBaseControl* other = CreateAt("CButton", {400, 300});
    ASSERT_EQ(inside->parent, panel);
    editor->SelectObject(inside);
    // Adds a control outside the panel, which must keep its selection and its binding when the
    // panel goes.
    DeskTop().HI_MouseDown(CentreOf(*other), Left | Key::Ctrl);
    DeskTop().HI_MouseUp(CentreOf(*other), Left | Key::Ctrl);
    Frame();
    ASSERT_EQ(Selection(), (std::vector<CBaseControl*>{inside, other}));
    // A later control made at the same address would find these bindings its own.
    CEventsInfo& bindings = Inspector().GetEventsTree()->GetEventsInfo();
    bindings.FindInfo(inside, "OnMouseClick", true)->m_sHandlerName = "OnInside";
    bindings.FindInfo(other, "OnMouseClick", true)->m_sHandlerName = "OnOther";

    // The panel itself is not selected; its child is. Destroying the panel has to clear the child
    // from the selection, the position entries, the inspector and the bindings, while the other
    // button stays in all four.
    g_pGUIManager->DestroyControl(panel);
    ASSERT_EQ(bindings.Count(), 1);
    EXPECT_EQ(bindings.GetItem(0)->GetObject(), other);
    EXPECT_EQ(Selection(), std::vector<CBaseControl*>{other});
    EXPECT_EQ(editor->GetControlsInfo().Count(), 1);
    EXPECT_EQ(editor->GetControlsInfo().FindByControl(inside), nullptr);
    ASSERT_EQ(Inspector().GetShownObjects().Count(), 1);
    EXPECT_EQ(Inspector().GetShownObjects().GetItem(0), other);
}

/// The rectangle that a filled sprite of the frame covers, in screen pixels: its centre lies half its size, rounded
/// down, from its corner.
TRect2D CoveredBy(const host::TSprite& sprite)
{
    // The halves are whole numbers, rounded as the sprite's were. A sprite 101 wide with its
    // corner at 400 has its centre at 450, and 450 - 50 gives 400 again.
    const TPoint2D size{static_cast<int>(sprite.width), static_cast<int>(sprite.height)};
    const TPoint2D centre{static_cast<int>(sprite.x), static_cast<int>(sprite.y)};
    return TRect2D::At(centre - TPoint2D(size.x / 2, size.y / 2), size);
}

TEST_F(GUIEditorMainForm, TheMarksOfASelectedControlStartAtItsCornerOnTheScreen)
{
    CBaseControl* form = CreateAt("CBaseForm", {400, 100});
    CBaseControl* panel = CreateAt("CPanel", {430, 150});
    CBaseControl* button = CreateAt("CButton", {450, 160});
    ASSERT_EQ(button->parent, panel);
    ASSERT_EQ(panel->parent, form);
    editor->SelectObject(button);
    Frame();

    // Lines 30 wide: the top and left ones run along the button's own edges, inside it, and the right and bottom ones
    // from its last column and row outwards.
    const TPoint2D corner = ScreenOf(*button);
    const TPoint2D end = corner + button->size;
    // In drawing order: top, right, bottom, left. For a corner at (450, 160) and a size of 100 by
    // 26 the end is (550, 186); the right mark then covers x 549 to 579 and y 161 to 186, and the
    // bottom one x 450 to 549 and y 185 to 215.
    const std::vector<TRect2D> marks{{corner.x, corner.y, end.x, corner.y + 30},
                                     {end.x - 1, corner.y + 1, end.x + 29, end.y},
                                     {corner.x, end.y - 1, end.x - 1, end.y + 29},
                                     {corner.x, corner.y + 1, corner.x + 30, end.y - 1}};
    std::vector<TRect2D> drawn;
    for (const host::TSprite& sprite : Sprites())
    {
        // Sprites that match no mark are passed over and the rest keep their order, so the
        // comparison below also fails on a mark drawn twice or out of turn.
        if (std::ranges::find(marks, CoveredBy(sprite)) != marks.end())
            drawn.push_back(CoveredBy(sprite));
    }
    EXPECT_EQ(drawn, marks);
}

class GUIEditorGrid : public GUIEditorMainForm
{
protected:
    /// The lines that this frame drew in the colour.
    int Lines(uint32_t color) const
    {
        const std::vector<host::TSprite> sprites = Sprites();
        return static_cast<int>(std::ranges::count(sprites, color, &host::TSprite::color));
    }
};

TEST_F(GUIEditorGrid, TheGridLiesOverTheContainerOfTheSelection)
{
    CBaseControl* panel = CreateAt("CPanel", {400, 200});
    panel->SetWindowSize({100, 50});
    CBaseControl* button = CreateAt("CButton", {410, 210});
    ASSERT_EQ(button->parent, panel);
    button->SetWindowSize({20, 10}); // Inside the panel, which shows no scroll bar then.
    Frame();
    EXPECT_EQ(Lines(0x37FFFFFF), 0) << "nothing selected";

    // The button is selected, but the grid is measured by the panel that holds it, 100 by 50.
    editor->SelectObject(button);
    g_dwDeskTopStateFlags.Set(EDeskTopState::GridSnap);
    Frame();
    EXPECT_EQ(Lines(0x37FFFFFF), 0) << "snapping alone draws no grid";
    g_dwDeskTopStateFlags.Set(EDeskTopState::GridDraw);
    Frame();
    EXPECT_EQ(Lines(0x37FFFFFF), 20) << "at 0, 5, ... 95: none at the far edge";
    // The second colour counts along the height: 50 / 5 = 10 lines, at 0 to 45.
    EXPECT_EQ(Lines(0x3FFFFFFF), 10);

    g_guied_controls_align = 10;
    Frame();
    // With a step of 10 both counts are halved: 100 / 10 = 10 lines along the width and 50 / 10 =
    // 5 along the height.
    EXPECT_EQ(Lines(0x37FFFFFF), 10);
    EXPECT_EQ(Lines(0x3FFFFFFF), 5);

    editor->SelectObject(nullptr);
    Frame();
    EXPECT_EQ(Lines(0x37FFFFFF), 0) << "nothing selected, with both bits set";
}

TEST_F(GUIEditorGrid, TheGridLiesUnderControlsOfTheFormAndOverTheChildrenOfAnInnerContainer)
{
    CBaseControl* panel = CreateAt("CPanel", {400, 200});
    panel->SetWindowSize({100, 50});
    CBaseControl* button = CreateAt("CButton", {410, 210});
    ASSERT_EQ(button->parent, panel);
    button->SetWindowSize({20, 10});
    g_dwDeskTopStateFlags.Set({EDeskTopState::GridSnap, EDeskTopState::GridDraw});

    // Where in the frame the grid's first line and the control's face, within its two-pixel edge, are drawn.
    const auto order = [&](CBaseControl& control) {
        const std::vector<host::TSprite> sprites = Sprites();
        const auto line = std::ranges::find(sprites, 0x37FFFFFFu, &host::TSprite::color);
        // Two pixels are taken off each side, so the face of the 100 by 50 panel is 96 by 46,
        // starting two pixels in.
        const TRect2D face = TRect2D::At(ScreenOf(control) + TPoint2D(2, 2), control.size - TPoint2D(4, 4));
        const auto drawn =
            std::ranges::find_if(sprites, [&](const host::TSprite& sprite) { return CoveredBy(sprite) == face; });
        EXPECT_NE(line, sprites.end());
        EXPECT_NE(drawn, sprites.end());
        return std::pair{line - sprites.begin(), drawn - sprites.begin()};
    };

    editor->SelectObject(panel);
    Frame();
    // The panel is selected, so the grid belongs to the editor's form that holds it.
    const auto [lineOnForm, panelFace] = order(*panel);
    EXPECT_LT(lineOnForm, panelFace) << "the form's grid lies under its controls";

    editor->SelectObject(button);
    Frame();
    // Now the panel is the container, and its grid is drawn after the button inside it.
    const auto [lineInPanel, buttonFace] = order(*button);
    EXPECT_GT(lineInPanel, buttonFace) << "the panel's grid lies over its children";
}

TEST_F(GUIEditorGrid, AStepBelowOneKeepsTheOldStep)
{
    // A refused step returns false and changes nothing, so the step of 5 is still there after both
    // calls.
    EXPECT_FALSE(SetGridStep(0));
    EXPECT_FALSE(SetGridStep(-3));
    EXPECT_EQ(g_guied_controls_align, 5);
    EXPECT_TRUE(SetGridStep(16));
    EXPECT_EQ(g_guied_controls_align, 16);
    // Snapping goes toward zero on both sides: -12 becomes -10, not -15.
    EXPECT_EQ(SnapDown(TPoint2D{12, -12}, 5), TPoint2D(10, -10));
}

} // namespace
