/*
 * Runs the level editor's main form from its menu: opening it, showing and hiding its windows,
 * New, Save, Pause and the sound drawing variable. Commands go through ChooseIn, which flips an
 * item's mark first where the menu bar would, and the tests then look at the windows, the level's
 * entities, the console output and the saved files. Save gets the most attention, since it writes
 * up to three files in the map's folder and a failure of one must neither spoil that file nor stop
 * the others.
 */
#include "cl/sys/Cvars.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/GameEditorTest.h"
#include "tests/support/WithoutOverride.h"

#include <filesystem>

namespace
{

/// A sound made by the inspector at the player's feet, as the engine saves it.
constexpr const char* SavedSound = "entity sound\nname \"\"\norigin 0 0 0\nangles 0 0 0\nbox -16 -16 -16 16 16 16\n"
                                   "sm \"\"\nhit_points 0\nactive 1\nsample \"\"\n";

} // namespace

TEST_F(GameEditor, OpensFromTheDeskTopWithItsMenuAndTurnsTheEnginesEditingOn)
{
    // Checked before the editor opens, so that the change afterwards is known to come from opening
    // it.
    ASSERT_FALSE(world.IsEditorAllowed());
    CMainGameEditorForm& editor = OpenEditor();
    EXPECT_TRUE(world.IsEditorAllowed());
    EXPECT_EQ(Captions(editor.main_menu), (std::vector<std::string>{"File", "Edit", "View"}));

    // One menu item with its command code and whether it carries a mark. A toggled item has both
    // flags: ShowCheck to draw the mark and AutoModify to flip it on a click.
    struct TRow
    {
        CMenuItem* item;
        int code;
        bool toggled;
    };
    for (const TRow& row : {TRow{editor.mi_new, 1, false},
                            {editor.mi_save, 3, false},
                            {editor.mi_separator, -1, false},
                            {editor.mi_exit, 5, false},
                            {editor.mi_pause, 7, true},
                            {editor.mi_entity, 9, true},
                            {editor.mi_rooms_inspector, 12, true},
                            {editor.mi_door_sounds, 14, true}})
    {
        // The null check comes first because the trace below reads the item's caption.
        ASSERT_NE(row.item, nullptr);
        SCOPED_TRACE(row.item->caption.text.c_str());
        EXPECT_EQ(static_cast<int>(row.item->event_code), row.code);
        EXPECT_EQ(row.item->menu_item_flags.Has(EMenuItemFlag::ShowCheck), row.toggled);
        EXPECT_EQ(row.item->menu_item_flags.Has(EMenuItemFlag::AutoModify), row.toggled);
    }
    // Unlike the entity inspector, which is made by its menu item, the door form is there as soon
    // as the editor is.
    EXPECT_NE(editor.m_pDoorSoundsForm, nullptr);

    ChooseIn(editor, editor.mi_exit);
    // Exit hides the editor and does not destroy it, so the reference can still be read.
    EXPECT_TRUE(editor.state_flags.Has(EControlState::Hidden));
}

TEST_F(GameEditor, WithoutAWorldTheEditorIsNotMade)
{
    CArdexGameState* game = gm->GAME_GetState();
    IArdexWorld* kept = game->pWorld;
    // The world is missing only while the command runs. It is put back before the checks, so that
    // whatever follows, the teardown included, finds the level again.
    game->pWorld = nullptr;
    Choose(deskTop->m_Menu.mi_edit_game_editor);
    game->pWorld = kept;
    ExpectProblem("Init of control 'CMainGameEditorForm' fails");
    EXPECT_EQ(deskTop->m_pGameEditorForm, nullptr);
}

TEST_F(GameEditor, ViewEntriesShowAndHideTheirWindowsAndTheViewTitleShowsTheTruth)
{
    CMainGameEditorForm& editor = OpenEditor();
    CEntityInspectorForm& inspector = OpenInspector(editor);
    EXPECT_EQ(inspector.parent, &editor);
    EXPECT_EQ(inspector.pos, (TPoint2D{100, 40}));
    // Hiding on close is what keeps the inspector's pointer and contents valid after CloseWindow.
    EXPECT_EQ(inspector.close_action, TBaseFormCloseAction::Hide);
    EXPECT_FALSE(inspector.state_flags.Has(EControlState::Hidden));

    // The window is open, so this click hides it and the next shows the same window again.
    ChooseIn(editor, editor.mi_entity);
    EXPECT_TRUE(inspector.state_flags.Has(EControlState::Hidden));
    ChooseIn(editor, editor.mi_entity);
    EXPECT_FALSE(inspector.state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(editor.m_pEntityInspector, &inspector) << "made once";

    // Closed by its own button, the window hides; the mark follows at the next opening of View.
    inspector.CloseWindow();
    ASSERT_TRUE(editor.m_pEntityInspector);
    // This mark is set by hand to be wrong, as no rooms inspector was made. The entity item's mark
    // is wrong as well: three clicks left it on, and the window has closed since. Choosing View
    // has to correct both from the windows themselves.
    editor.mi_rooms_inspector->menu_item_flags.Set(EMenuItemFlag::Checked);
    ChooseIn(editor, editor.mi_view);
    EXPECT_FALSE(editor.mi_entity->IsChecked());
    EXPECT_FALSE(editor.mi_rooms_inspector->IsChecked()) << "a window never made is not shown";
}

TEST_F(GameEditor, DrawSoundsFlipsTheVariableAndTheViewTitleMarksIt)
{
    CMainGameEditorForm& editor = OpenEditor();
    struct TRow
    {
        int before;
        int after;
    };
    // Values other than 0 and 1 matter here: 5 counts as on, so a flip gives 0, neither 1 nor some
    // other number.
    for (const TRow row : {TRow{0, 1}, {1, 0}, {5, 0}})
    {
        SCOPED_TRACE(row.before);
        // The number is written straight into the variable, so each row starts from a known value
        // whatever the row before left.
        cl_snd_drawsounds->m_nValue = row.before;
        ChooseIn(editor, editor.mi_draw_sounds);
        EXPECT_EQ(cl_snd_drawsounds->GetInt(), row.after);
        // The mark is compared only after View is chosen, since that is when it is taken from the
        // variable.
        ChooseIn(editor, editor.mi_view);
        EXPECT_EQ(editor.mi_draw_sounds->IsChecked(), row.after != 0);
    }
}

TEST_F(GameEditor, PauseAsksTheEngineAfterTheFrame)
{
    CMainGameEditorForm& editor = OpenEditor();
    ChooseIn(editor, editor.mi_pause);
    // The command goes out with the frame, so one has to run before the engine can have received
    // it.
    Step();
    EXPECT_TRUE(Sent("pause"));
}

TEST_F(GameEditor, ClicksOfOtherSendersAndCommandsWithoutActionDoNothing)
{
    CMainGameEditorForm& editor = OpenEditor();
    editor.MainMenuMenuItemClick(nullptr);
    // An event whose sender is the form itself, not a menu item, must be ignored like a null
    // event.
    CMouseEvent fromEditor;
    fromEditor.sender = &editor;
    editor.MainMenuMenuItemClick(&fromEditor);
    // These items can be clicked but carry out nothing: the editor stays visible and no inspector
    // is made.
    for (CMenuItem* item : {editor.mi_open.Get(), editor.mi_save_as.Get(), editor.mi_edit.Get()})
        ChooseIn(editor, item);
    EXPECT_FALSE(editor.state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(editor.m_pEntityInspector, nullptr);
}

TEST_F(GameEditor, NewRemovesOnlyTheEditorsEntitiesAndLetsTheShownOneGoFirst)
{
    CMainGameEditorForm& editor = OpenEditor();
    CEntityInspectorForm& inspector = OpenInspector(editor);
    // Entities made by CreateEntity count as the editor's own, while those the fixture added
    // belong to the map. New tells the two apart.
    CEntObj* first = world.CreateEntity("sound");
    CEntObj* second = world.CreateEntity("trigger");
    inspector.GotoEntity(first, false);
    ASSERT_EQ(inspector.CurrentEntity(), first);

    ChooseIn(editor, editor.mi_new);
    // The inspector must drop its entity before the level removes it, or it would keep a pointer
    // to something gone. From here on both pointers serve only as keys for Find.
    EXPECT_EQ(inspector.CurrentEntity(), nullptr);
    EXPECT_EQ(world.Find(first), nullptr);
    EXPECT_EQ(world.Find(second), nullptr);
    EXPECT_NE(world.Find(crate), nullptr);
    EXPECT_NE(world.Find(player), nullptr);

    // A map entity shown stays shown.
    inspector.GotoEntity(crate, false);
    world.CreateEntity("sound");
    // Called directly this time. The new sound is removed, but the crate shown is not the
    // editor's, so the inspector has no reason to let it go.
    editor.HandleFileNew();
    EXPECT_EQ(inspector.CurrentEntity(), crate);
}

TEST_F(GameEditor, SaveWritesTheEditorsEntitiesOnceTheInspectorWasOpenedEvenWhenItIsClosed)
{
    StartLevel();
    CMainGameEditorForm& editor = OpenEditor();
    world.CreateEntity("sound");
    ChooseIn(editor, editor.mi_save);
    EXPECT_FALSE(engine.files.Exists("areas/test/entityes")) << "never opened: nothing saved";
    EXPECT_EQ(ReadFile("areas/test/doors_info"), "door_sounds\r\n\r\n") << "the door form is always there";

    CEntityInspectorForm& inspector = OpenInspector(editor);
    // Closing only hides the inspector. Saving depends on whether it was made, not on whether it
    // is visible.
    inspector.CloseWindow();
    ChooseIn(editor, editor.mi_save);
    EXPECT_EQ(ReadFile("areas/test/entityes"), SavedSound);
}

TEST_F(GameEditor, ADoorsFileThatDidNotReadWholeIsKeptAndTheEntitiesAreSavedAllTheSame)
{
    StartLevel();
    // The text stops after the door's name, where a whole entry goes on with two more strings, as
    // in "d:hall" "a" "b". The reader therefore reports a missing token.
    const std::string broken = "door_sounds \"door_a:hall\"";
    // Written before the editor opens, because the door form reads the file at that moment.
    WriteFile("areas/test/doors_info", broken);
    CMainGameEditorForm& editor = OpenEditor();
    ExpectProblem("Expecting token");
    OpenInspector(editor);
    world.CreateEntity("sound");

    // This level has no doors, so the file keeps its own as they are.
    ChooseIn(editor, editor.mi_save);
    EXPECT_TRUE(Printed("this level has no doors, and the file keeps its own"));
    EXPECT_EQ(ReadFile("areas/test/doors_info"), broken);
    // Keeping the doors file does not end the save: the entities are still written.
    EXPECT_EQ(ReadFile("areas/test/entityes"), SavedSound);
}

TEST_F(GameEditor, SaveOnceTheLevelIsLeftWritesNothingAndSaysWhy)
{
    // None of these texts is what Save would write, so a file that was written after all shows up
    // in the comparison at the end.
    const std::pair<const char*, const char*> edited[] = {{"entityes", "sound \"kept\" 1 2 3 0\n"},
                                                          {"doors_info", "door_sounds\r\n\"d:hall\" \"a\" \"b\"\r\n"},
                                                          {"rooms_info", "room hall { EAXPreset cave }\n"}};
    // The hall has to be in the geometry before the level starts, as both the door and the room
    // text name it.
    engine.geometry.m_Rooms = {{.name = "hall"}};
    for (const auto& [name, bytes] : edited)
        WriteFile(std::string("areas/test/") + name, bytes);
    StartLevel();
    CMainGameEditorForm& editor = OpenEditor();
    // The level has no doors, so the entry for door d finds none and is reported while the editor
    // opens.
    ExpectProblem("Can't find door d");
    CEntityInspectorForm& inspector = OpenInspector(editor);
    ChooseIn(editor, editor.mi_rooms_inspector);
    ASSERT_TRUE(editor.m_pRoomsInspector);
    world.CreateEntity("sound");

    // The editor and its windows outlive the level, as they do over the main menu.
    StopLevel();
    // Clears what opening and stopping printed, so that the checks below see only the output of
    // the save.
    engine.output.ClearHistory();
    ChooseIn(editor, editor.mi_save);
    EXPECT_EQ(TakeMessage(editor), "Nothing is saved: no level is running");
    EXPECT_TRUE(Printed("Nothing is saved: no level is running"));
    EXPECT_FALSE(Printed("is not saved")) << "no file was tried";

    // The inspector's own save asks the engine for nothing either.
    EXPECT_EQ(inspector.SaveEditorEnts(nullptr), -1);
    EXPECT_TRUE(Printed("\"areas/test/entityes\" is not saved: no level is running"));
    for (const auto& [name, bytes] : edited)
        EXPECT_EQ(ReadFile(std::string("areas/test/") + name), bytes) << name;
}

TEST_F(GameEditor, SaveReportsEachFileThatIsReadOnlyOrWhoseFolderCannotBeMadeAndLeavesItAsItWas)
{
    namespace fs = std::filesystem;
    // One way for Save to fail, with the places where each failure must be told: reported
    // problems, console lines and the editor's message box.
    struct TCase
    {
        const char* m_pLocked; ///< The read-only file, or null for a map folder that is gone.
        std::vector<const char*> m_Problems;
        std::vector<const char*> m_Printed;
        std::string m_Shown; ///< The editor's message; the engine tells nothing of the entities.
    };
    // Each says why.
    const std::string roomsFailure = "Failure to save text source from file 'areas/test/rooms_info', code -1. Reason: ";
    const std::string roomsReadOnly = roomsFailure + "it is read-only";
    // The folder that is gone cannot be made again: the system tells why.
    const std::string noFolder = "no new file could be made in its folder (" +
                                 std::make_error_code(std::errc::permission_denied).message() + ")";
    const std::string roomsNoFolder = roomsFailure + noFolder;
    const std::string doorsNoFolder = "Can't save doors_info! Reason: " + noFolder;
    // A failure of the entities is only a reported problem, so the first case expects no message.
    // Rooms go to the console and the message, doors to the problems and the message. Without the
    // folder all three fail, and the message holds the rooms' line and then the doors', parted by
    // a line break.
    const TCase cases[] = {
        {"entityes", {"Can't write 'areas/test/entityes'"}, {}, ""},
        {"doors_info",
         {"Can't save doors_info! Reason: it is read-only"},
         {},
         "Can't save doors_info! Reason: it is read-only"},
        {"rooms_info", {}, {roomsReadOnly.c_str()}, roomsReadOnly},
        {nullptr,
         {"Can't write 'areas/test/entityes'", doorsNoFolder.c_str()},
         {roomsNoFolder.c_str()},
         roomsNoFolder + "\n" + doorsNoFolder},
    };
    // Each as it reads, and not as Save writes it.
    const std::pair<const char*, const char*> asItWas[] = {
        {"entityes", "sound \"old\" 1 2 3 0\n"}, {"doors_info", "door_sounds\r\n"}, {"rooms_info", "// old\n"}};
    // What each file starts with after a good save. The entities and doors are given whole, the
    // rooms only by their first line.
    const std::pair<const char*, const char*> saved[] = {{"entityes", SavedSound},
                                                         {"doors_info", "door_sounds\r\n\r\n"},
                                                         {"rooms_info", "//\tScript generated by Tulle Room Editor"}};

    // The files must exist before the editor and its windows open, as these read them.
    for (const auto& [name, bytes] : asItWas)
        WriteFile(std::string("areas/test/") + name, bytes);
    StartLevel();
    CMainGameEditorForm& editor = OpenEditor();
    OpenInspector(editor);
    ChooseIn(editor, editor.mi_rooms_inspector);
    ASSERT_TRUE(editor.m_pRoomsInspector);
    world.CreateEntity("sound");
    // Counted once everything is open, to show that no failed save adds or drops an entity.
    const size_t entities = world.GetEntities().size();

    const fs::path areas = engine.files.GetUserFolder() / "areas";
    const fs::path folder = areas / "test";
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.m_pLocked ? test.m_pLocked : "no folder");
        engine.output.ClearHistory();
        // A case saves over the files it does not lock, so the old texts are written again before
        // each one. The case that deletes the folder comes last.
        for (const auto& [name, bytes] : asItWas)
            WriteFile(std::string("areas/test/") + name, bytes);
        // A file is protected by its own write permission. Making a folder needs write permission
        // on its parent, so for the missing folder it is the parent that gets locked.
        const fs::path locked = test.m_pLocked ? folder / test.m_pLocked : areas;
        if (!test.m_pLocked)
            fs::remove_all(folder);
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        {
            // Lives only for the save and is gone before the permission is given back.
            const CWithoutOverride asAUser;
            ChooseIn(editor, editor.mi_save);
        }
        // Without this the next case could not write its old text over the locked file.
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);

        for (const char* problem : test.m_Problems)
            ExpectProblem(problem);
        for (const char* line : test.m_Printed)
            EXPECT_TRUE(Printed(line)) << line;
        // TakeMessage gives an empty text when no box is open, so an empty m_Shown means that no
        // message may appear. It also closes the box, leaving none for the next case.
        EXPECT_EQ(TakeMessage(editor), test.m_Shown);
        if (!test.m_pLocked)
        {
            EXPECT_FALSE(fs::exists(folder));
        }
        else
        {
            // The three entries are the entities, doors and rooms files; a temporary file left by
            // a failed save would make it four.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3) << "no draft left";
            // The locked file must still hold its old text byte for byte.
            for (const auto& [name, bytes] : asItWas)
                if (std::string_view(name) == test.m_pLocked)
                    EXPECT_EQ(ReadFile(std::string("areas/test/") + name), bytes) << name;
            // The other two must hold the new text, including those saved after the failure. Only
            // the beginning is compared, as the rooms file goes on after its first line.
            for (const auto& [name, bytes] : saved)
                if (std::string_view(name) != test.m_pLocked)
                    EXPECT_TRUE(ReadFile(std::string("areas/test/") + name).starts_with(bytes))
                        << name << ": the others are saved all the same";
        }
        EXPECT_EQ(world.GetEntities().size(), entities);
        // A failed save leaves the level's folder as it was, so the next Save aims at the same
        // place.
        EXPECT_EQ(world.m_sFolder, "areas/test");
        EXPECT_FALSE(editor.state_flags.Has(EControlState::Hidden));
    }
}
