/*
 * Drives the desk top's menus and file dialog and checks what they change: drawing flags, item
 * states, console commands and form files on disk. Choose() hands an item straight to the menu
 * handler, and Raise() clicks the buttons of an open dialog. Commands are queued, so RunDeferred()
 * has to come before Sent() is asked about them. Saved forms go to the user's folder through the
 * engine's files, and the tests read them back from there.
 */
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Forms/EditorForm.h"
#include "tests/cl/Tulle/GameDeskTopTest.h"

TEST_F(GameDeskTop, ReduceGammaTogglesTheToolkitsDimming)
{
    Frame();
    // A copy of the first frame's sprites, kept because the later frames are compared with it by
    // colour.
    const std::vector<host::TSprite> bright = Sprites();
    ASSERT_FALSE(bright.empty());
    Choose(deskTop->m_pReduceGammaMenuItem);
    EXPECT_TRUE(g_bExtDrawFlags.Has(EExtDraw::ReduceGamma));
    // The flag changes at once, but the colours change only when a new frame is drawn.
    Frame();
    EXPECT_NE(Sprites().front().color, bright.front().color);
    Choose(deskTop->m_pReduceGammaMenuItem);
    Frame();
    EXPECT_FALSE(g_bExtDrawFlags.Has(EExtDraw::ReduceGamma));
    EXPECT_EQ(Sprites().front().color, bright.front().color);
}

TEST_F(GameDeskTop, TheEditMenuShowsTheStateOfItsItems)
{
    CMenuItem* gameEditor = deskTop->m_Menu.mi_edit_game_editor;
    // Choosing the Edit item itself is what refreshes the items below it, so it is chosen again
    // after the state has changed.
    Choose(deskTop->m_Menu.mi_edit);
    EXPECT_TRUE(gameEditor->state_flags.Has(EControlState::Disabled)) << "no game in play";
    EXPECT_FALSE(deskTop->m_Menu.mi_edit_design_mode->menu_item_flags.Has(EMenuItemFlag::Checked));
    EXPECT_FALSE(deskTop->m_pReduceGammaMenuItem->menu_item_flags.Has(EMenuItemFlag::Checked));

    // Both flags are set directly, not through their items, so the check marks can only come from
    // the refresh. They are global and are cleared again at the end.
    g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode);
    g_bExtDrawFlags.Set(EExtDraw::ReduceGamma);
    StartLevel();
    Choose(deskTop->m_Menu.mi_edit);
    EXPECT_FALSE(gameEditor->state_flags.Has(EControlState::Disabled));
    EXPECT_TRUE(deskTop->m_Menu.mi_edit_design_mode->menu_item_flags.Has(EMenuItemFlag::Checked));
    EXPECT_TRUE(deskTop->m_pReduceGammaMenuItem->menu_item_flags.Has(EMenuItemFlag::Checked));
    g_dwDeskTopStateFlags.Clear(EDeskTopState::DesignMode);
    g_bExtDrawFlags.Clear(EExtDraw::ReduceGamma);
}

TEST_F(GameDeskTop, MapsListsTheLevelFoldersAndLoadsTheOneClicked)
{
    // The level list is read from the current folder, so this object has to live as long as the
    // test does.
    CurrentFolder folder;
    Choose(deskTop->m_pMapsMenuItem);
    EXPECT_EQ(Captions(deskTop->m_pMapsMenuItem->sub_menu), std::vector<std::string>{""}) << "no areas folder";

    // One plain level, one folder whose name begins with a dot, and one name with a command
    // separator in it. The dot folder and the file b.txt must stay out of the list.
    for (const char* path : {"areas/a", "areas/.svn", "areas/a;quit"})
        folder.MakeFolder(path);
    folder.MakeFile("areas/b.txt");
    Choose(deskTop->m_pMapsMenuItem);
    std::vector<std::string> listed = Captions(deskTop->m_pMapsMenuItem->sub_menu);
    // Directories are listed in no fixed order.
    std::ranges::sort(listed);
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "a;quit"}));

    for (CMenuItem& level : TChildsOf<CMenuItem>(*deskTop->m_pMapsMenuItem->sub_menu))
    {
        CMouseEvent click;
        click.sender = &level;
        Raise(level, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    }
    engine.commands.RunDeferred();
    EXPECT_TRUE(Sent("map a"));
    // Sent as it stands, "map a;quit" would be split at the semicolon into "map a" and "quit". The
    // name is listed all the same, but a click on it sends nothing.
    EXPECT_FALSE(Sent("map a;")) << "a name that would end the command runs nothing";
    EXPECT_FALSE(Sent("quit"));
}

TEST_F(GameDeskTop, ExitAsksTheEngineToLeave)
{
    Choose(deskTop->m_Menu.mi_file_exit);
    engine.commands.RunDeferred();
    EXPECT_TRUE(Sent("exit"));
}

TEST_F(GameDeskTop, SaveWritesTheCurrentFormWithWhatItsControlsShowNow)
{
    // Forms are saved where the game reads them first: the user's folder, through the engine's files.
    Choose(deskTop->m_Menu.mi_file_save);
    EXPECT_FALSE(engine.files.Locate("ui/test.form")) << "no form, nothing";

    CForm& form = OpenForm("    text label { x 10 y 20 width 30 height 40 }");
    CControl* label = form.FindControl(false, "label");
    ASSERT_NE(label, nullptr);
    // Changed in the live control alone. The file the form was loaded from still says 10, so
    // finding 111 shows that saving reads the controls.
    label->SetInt("x", 111);
    Choose(deskTop->m_Menu.mi_file_save);
    EXPECT_NE(ReadFile("ui/test.form").find("x\t111"), std::string::npos);

    label->SetInt("y", 222);
    // The place of the main menu's form before Save All. Afterwards a copy in the user's folder is
    // found first, so the path must differ.
    const std::optional<std::filesystem::path> shipped = engine.files.Locate("ui/mainmenu.form");
    Choose(deskTop->m_Menu.mi_file_save_all);
    EXPECT_NE(ReadFile("ui/test.form").find("y\t222"), std::string::npos);
    EXPECT_NE(engine.files.Locate("ui/mainmenu.form"), shipped) << "every form, each in the user's folder";
}

TEST_F(GameDeskTop, SaveAsOpensOneDialogThatCancelDestroysAndOkSavesTheFormAnew)
{
    Choose(deskTop->m_Menu.mi_file_save_as);
    EXPECT_EQ(deskTop->m_pFileDialog, nullptr) << "no form";

    CForm& form = OpenForm("    text label { x 10 y 20 width 30 height 40 }");
    Choose(deskTop->m_Menu.mi_file_save_as);
    COpenFileDialog* dialog = deskTop->m_pFileDialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption.text.View(), "Save As");
    EXPECT_EQ(deskTop->m_nFileDialogMode, FileDialogSaveAs);
    EXPECT_EQ(deskTop->modal_windows.UsedCount(), 1);
    // Asking again while the dialog is open must neither replace it nor open a second one.
    Choose(deskTop->m_Menu.mi_file_save_as);
    EXPECT_EQ(deskTop->m_pFileDialog, dialog) << "one at a time";

    CMouseEvent click;
    click.sender = dialog->bt_cancel.Get();
    Raise(*dialog->bt_cancel, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    EXPECT_EQ(deskTop->m_pFileDialog, nullptr);

    Choose(deskTop->m_Menu.mi_file_save_as);
    // Cancel destroyed the earlier dialog, so the pointer has to be fetched anew.
    dialog = deskTop->m_pFileDialog;
    ASSERT_NE(dialog, nullptr);
    form.FindControl(false, "label")->SetInt("width", 333);
    // The game's folder lists "areas" because the demo's data has it; the user's folder has none yet.
    std::array<char, platform::MaxPath> game{};
    ASSERT_TRUE(platform::GetCurrentFolder(game));
    // The dialog points into the game's folder, yet the file must turn up under "areas" in the
    // user's folder, which is made on the way if it is missing.
    dialog->SetDirectory((std::string(game.data()) + "\\areas").c_str());
    dialog->sdd_left_client->cb_selected_file->text.text = "copy.form";
    click.sender = dialog->bt_ok.Get();
    Raise(*dialog->bt_ok, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    EXPECT_EQ(deskTop->m_pFileDialog, nullptr) << "closed, and freed";
    EXPECT_EQ(deskTop->m_nFileDialogMode, FileDialogNone);
    EXPECT_TRUE(fs::exists(engine.files.GetUserFolder() / "areas" / "copy.form"));
    EXPECT_NE(ReadFile("areas/copy.form").find("width\t333"), std::string::npos) << "where the game reads it";
    EXPECT_EQ(form.FindControl(false, "label")->GetInt("width"), 333) << "the edit stays in the live form";
}

TEST_F(GameDeskTop, SaveAsRefusesANameThatLeavesTheFolderOrDoesNotFitAndKeepsTheDialog)
{
    const fs::path user = engine.files.GetUserFolder();
    // Made in the user's folder, while the dialog is pointed at "inner" below the working folder;
    // the last save checks that the one leads to the other.
    fs::create_directories(user / "inner");
    std::array<char, platform::MaxPath> working{};
    ASSERT_TRUE(platform::GetCurrentFolder(working));
    OpenForm("    text label { x 10 y 20 width 30 height 40 }");
    Choose(deskTop->m_Menu.mi_file_save_as);
    COpenFileDialog* dialog = deskTop->m_pFileDialog;
    ASSERT_NE(dialog, nullptr);
    dialog->SetDirectory((std::string(working.data()) + "\\inner").c_str());

    const auto typeAndOk = [&](const std::string& name) {
        dialog->sdd_left_client->cb_selected_file->text.text = name;
        CMouseEvent click;
        click.sender = dialog->bt_ok.Get();
        Raise(*dialog->bt_ok, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    };
    // Message boxes are children of the desk top and stay open here, so after the loop the list
    // holds all four in order.
    const auto messages = [&] {
        std::vector<std::string> texts;
        for (const CMessageBox& box : TChildsOf<CMessageBox>(*deskTop))
            texts.emplace_back(box.text.text.View());
        return texts;
    };
    const std::string tooLong(10000, 'a');
    // Two names climb out of the folder, one with each kind of slash. AUX is a device name on
    // Windows, even with an extension. The last is far over the limit of 259 characters.
    for (const std::string& name :
         {std::string("../x.form"), std::string("..\\..\\x.form"), std::string("Aux.form"), tooLong})
    {
        typeAndOk(name);
        ASSERT_EQ(deskTop->m_pFileDialog, dialog) << "open for another name after " << name.substr(0, 20);
    }
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "'../x.form' is no name for a file of this folder",
                              "'..\\..\\x.form' is no name for a file of this folder",
                              "'Aux.form' is no name for a file of this folder",
                              "The name is too long: a file's path holds at most 259 characters",
                          }));
    // From "inner", "../x.form" would land in the user's folder and "..\..\x.form" one level above
    // it, so both places are looked at.
    EXPECT_FALSE(fs::exists(user / "x.form"));
    EXPECT_FALSE(fs::exists(user.parent_path() / "x.form"));
    EXPECT_EQ(deskTop->m_nFileDialogMode, FileDialogSaveAs);

    // The same dialog takes a good name after four refusals.
    typeAndOk("x.form");
    EXPECT_NE(ReadFile("inner/x.form").find("width\t30"), std::string::npos);
    EXPECT_EQ(deskTop->m_pFileDialog, nullptr);
}

TEST_F(GameDeskTop, OpenShowsTheDialogAndLoadsNothing)
{
    OpenForm("    text label { x 10 y 20 width 30 height 40 }");
    Choose(deskTop->m_Menu.mi_file_open);
    COpenFileDialog* dialog = deskTop->m_pFileDialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption.text.View(), "Open File");
    EXPECT_EQ(deskTop->m_nFileDialogMode, FileDialogOpen);
    CMouseEvent click;
    click.sender = dialog->bt_ok.Get();
    Raise(*dialog->bt_ok, EV_THIS_CONTROL_MOUSE_CLICK, &click);
    EXPECT_EQ(deskTop->m_pFileDialog, nullptr);
    EXPECT_EQ(deskTop->m_nFileDialogMode, FileDialogNone);
}

TEST_F(GameDeskTop, TheDebuggerWithoutALineAndTheOptionsFilesAnswerQuietly)
{
    // No debugger form has been set, so the call has to get by without one.
    deskTop->ActivateLuaDebuggerForm(true, -1, "scripts/a.lua");
    // A file that cannot be read gives a result other than zero, while SaveOptions() answers 0.
    EXPECT_EQ(deskTop->LoadOptions("no/such.file") != 0, true);
    EXPECT_EQ(deskTop->SaveOptions("x"), 0);
}

TEST_F(GameDeskTop, GameEditorShowsAndHidesItsFormAndTheMenuBarMakesWayForIt)
{
    auto* editor = CreateChild<CEditorForm>(deskTop);
    ASSERT_NE(editor, nullptr);
    deskTop->m_pGameEditorForm = editor;
    const CMenu* bar = deskTop->main_menu;
    // The editor starts out visible, so the first choice hides it and the second shows it. The
    // menu bar is hidden exactly while the editor is visible.
    for (const bool shown : {false, true})
    {
        SCOPED_TRACE(shown);
        Choose(deskTop->m_Menu.mi_edit_game_editor);
        EXPECT_EQ(editor->state_flags.Has(EControlState::Hidden), !shown);
        EXPECT_EQ(bar->state_flags.Has(EControlState::Hidden), shown);
    }
    EXPECT_EQ(deskTop->m_pGameEditorForm, editor) << "made once";
}
