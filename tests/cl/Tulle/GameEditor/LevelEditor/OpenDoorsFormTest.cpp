/*
 * Runs the doors form against a level whose map, doors and files each test sets up, and checks
 * what reaches the list, the table, the door entities and the doors file. Opening the form builds
 * its list and table from the world's doors and then fills in stored sounds, so entities and files
 * have to be in place first. A sound chosen through the file dialog goes from there to the table,
 * the entities and the button captions, and a save writes the table out. Later tests damage the
 * file, change or stop the level, or overfill the table, and check that stored sounds survive.
 * Console lines and reported problems are compared as well as the files' exact bytes.
 */
#include "cl/Tulle/GameEditor/LevelEditor/OpenDoorsForm.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Forms/FormKit.h"
#include "cl/sys/DevTools.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/EditorFilesTest.h"

namespace
{

// The middle folder is the map's name, so this file belongs to the map "doors"; a test that starts
// the map "other" works with "areas/other/doors_info" instead.
constexpr const char* DoorsFile = "areas/doors/doors_info";

// The captions in list order. A form without its box gives the same empty result as a box without
// items.
std::vector<std::string> Listed(const COpenDoorsForm& form)
{
    std::vector<std::string> names;
    const CComboBox* box = form.m_pDoorsBox;
    for (int index = 0; box && index < box->ItemsCount(); ++index)
        names.emplace_back(box->GetItem(index)->caption.text.View());
    return names;
}

// One row per table entry as label|open sound|close sound, so "door_a:hall||" is a door with
// neither sound and "door_b:|waves/b.xsa|" has only an open one.
std::vector<std::string> Table(const COpenDoorsForm& form)
{
    std::vector<std::string> rows;
    for (const TDoorSndInfo& door : form.Doors())
        rows.push_back(std::string(door.door.View()) + "|" + std::string(door.open_sound.View()) + "|" +
                       std::string(door.close_sound.View()));
    return rows;
}

} // namespace

// The level holds two doors that share a name but stand in different rooms, a crate that must not
// be listed, and a door outside the rooms. By their places they are labelled "door_a:hall",
// "door_a:yard" and "door_b:", the last with nothing after the colon.
class DoorsForm : public EditorFiles
{
protected:
    void SetUp() override
    {
        EditorFiles::SetUp();
        hallDoor = Add("door_a", TEntityType::Door, {500, 0, 500});
        yardDoor = Add("door_a", TEntityType::Gate, {2000, 0, 500});
        Add("crate", TEntityType::Static, {100, 0, 100});
        outside = Add("door_b", TEntityType::Door, {5000, 0, 500});
    }

    // Call this after the entities and the doors file are ready, because opening already reads
    // both. The function returns a reference, so it cannot use ASSERT_NE, which needs a void
    // function.
    COpenDoorsForm& OpenForm()
    {
        auto* form = Open<COpenDoorsForm>();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    /// Chooses a door in the list as a person does, then a sound file for it.
    void ChooseSound(COpenDoorsForm& form, const char* door, CButton* button, const char* file)
    {
        // The text is set without selecting an item, so it may also be a name that is not in the
        // list; the button's handler takes the door from this text.
        form.m_pDoorsBox->text.text = door;
        Press(button);
        auto* dialog = FirstChildOf<COpenFileDialog>(form);
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_NE(dialog, nullptr);
        ChooseFile(*dialog, folder.c_str(), file);
        EXPECT_EQ(FirstChildOf<COpenFileDialog>(form), nullptr) << "closed";
    }

    /// In the game's folders, which the dialogs show as the user folder.
    std::string folder = [this] {
        // Runs while the fixture is constructed, after the base class has its engine and before
        // SetUp. The folder is made on disk, and its path uses forward slashes so that it compares
        // equal to the remembered one.
        fs::create_directories(engine.files.GetUserFolder() / "waves/doors");
        return (engine.files.GetUserFolder() / "waves/doors").generic_string();
    }();
    // The world holds these entities; tests that clear it do not use these pointers afterwards.
    CEntObj* hallDoor = nullptr;
    CEntObj* yardDoor = nullptr;
    CEntObj* outside = nullptr;
};

TEST_F(DoorsForm, ListsEachDoorByNameAndRoom)
{
    COpenDoorsForm& form = OpenForm();
    // The order is that in which the entities were added, and both the Door and the Gate type
    // count as doors. The crate is left out.
    EXPECT_EQ(Listed(form), (std::vector<std::string>{"door_a:hall", "door_a:yard", "door_b:"}));
    EXPECT_EQ(Table(form), (std::vector<std::string>{"door_a:hall||", "door_a:yard||", "door_b:||"}));
    // A position in the list leads back to its entity, which is what tells the two doors named
    // "door_a" apart.
    EXPECT_EQ(form.ListedDoor(1), yardDoor);
    EXPECT_TRUE(form.m_pDoorsBox->combo_box_flags.Has(EComboBoxFlag::DropDown));
    // A missing file is told on the console, yet the table above still has a row for each door.
    EXPECT_TRUE(Printed("File \"areas/doors/doors_info\" not found"));

    // The list is not asked to follow the world by itself here: the rebuild is called by hand, and
    // it must empty both the box and the count.
    world.Clear();
    form.BuildDoorsList();
    EXPECT_EQ(Listed(form), std::vector<std::string>{});
    EXPECT_EQ(form.m_nDoors, 0);
}

TEST_F(DoorsForm, StoredSoundsGoToTheNamedDoorsAndNotToTheEngine)
{
    // A block named "door_a" without a room applies to both doors of that name. The later
    // "door_a:yard" block then replaces both sounds of the yard's door, so its close sound goes
    // from "waves/shut.xsa" back to empty, while the hall's door keeps the pair from the first
    // block.
    WriteFile(DoorsFile, "door_sounds\n\n"
                         "\"door_a\"\n\"waves/both.xsa\"\n\"waves/shut.xsa\"\n\n"
                         "\"door_a:yard\"\n\"waves/yard.xsa\"\n\"\"\n\n"
                         "\"ghost:hall\"\n\"waves/x.xsa\"\n\"\"\n\n"
                         "\"door_b:\"\n\"waves/b.xsa\"\n\"\"\n");
    COpenDoorsForm& form = OpenForm();
    EXPECT_EQ(Table(form), (std::vector<std::string>{"door_a:hall|waves/both.xsa|waves/shut.xsa",
                                                     "door_a:yard|waves/yard.xsa|", "door_b:|waves/b.xsa|"}));
    // The problem names the door without its room, and the blocks after it are still read, as the
    // row of "door_b:" shows.
    ExpectProblem("Can't find door ghost");
    EXPECT_EQ(Entity(hallDoor).openSound, "") << "loaded sounds stay in the table";
}

TEST_F(DoorsForm, ASoundChosenGoesToTheEngineTheCaptionsAndTheFile)
{
    COpenDoorsForm& form = OpenForm();
    // The dialog gives a folder on disk and a file name; what is kept is the path below the user
    // folder, "waves/doors/creak.xsa".
    ChooseSound(form, "door_a:yard", form.m_pOpenSoundBtn, "creak.xsa");

    EXPECT_EQ(Entity(yardDoor).openSound, "waves/doors/creak.xsa");
    EXPECT_EQ(Entity(hallDoor).openSound, "") << "only the door of that room";
    EXPECT_EQ(form.m_pOpenSoundBtn->caption.text.View(), "Open sound: \"waves/doors/creak.xsa\"");
    EXPECT_EQ(form.m_pCloseSoundBtn->caption.text.View(), "Close sound: \"\"");
    EXPECT_EQ(g_szEditorLastDir.View(), folder) << "the confirmed folder is remembered";

    // Choosing the close sound must not wipe the open one on the entity, because the two are sent
    // together.
    ChooseSound(form, "door_a:yard", form.m_pCloseSoundBtn, "slam.xsa");
    EXPECT_EQ(Entity(yardDoor).closeSound, "waves/doors/slam.xsa");
    EXPECT_EQ(Entity(yardDoor).openSound, "waves/doors/creak.xsa") << "both are sent";

    // Since the form is hidden and not destroyed, its table outlives the closing and can still be
    // saved.
    form.CloseWindow();
    ASSERT_EQ(FirstChildOf<COpenDoorsForm>(*deskTop), &form) << "closing hides the form";
    EXPECT_FALSE(IsShown(&form));
    EXPECT_EQ(form.SaveDoorsInfo(), 0);
    // Doors without a sound get no block, so two of the three rows are missing here. Lines end in
    // CR LF and a blank line follows the header and each block.
    EXPECT_EQ(ReadFile(DoorsFile),
              "door_sounds\r\n\r\n\"door_a:yard\"\r\n\"waves/doors/creak.xsa\"\r\n\"waves/doors/slam.xsa\"\r\n\r\n");
}

TEST_F(DoorsForm, ANameTypedInBecomesADoorOfItsOwnForEveryDoorOfThatName)
{
    COpenDoorsForm& form = OpenForm();
    // "door_a" equals no label in the list, so the table gets a fourth row under that bare name,
    // after the three built from the world. Its sound is sent to both doors that carry the name,
    // whatever their room.
    ChooseSound(form, "door_a", form.m_pOpenSoundBtn, "creak.xsa");
    EXPECT_EQ(Table(form).back(), "door_a|waves/doors/creak.xsa|");
    EXPECT_TRUE(Printed("3"));
    EXPECT_EQ(Entity(hallDoor).openSound, "waves/doors/creak.xsa");
    EXPECT_EQ(Entity(yardDoor).openSound, "waves/doors/creak.xsa");
}

TEST_F(DoorsForm, CancelOrNoFileNameChangesNoSound)
{
    COpenDoorsForm& form = OpenForm();
    form.m_pDoorsBox->text.text = "door_a:hall";
    Press(form.m_pOpenSoundBtn);
    auto* dialog = FirstChildOf<COpenFileDialog>(form);
    ASSERT_NE(dialog, nullptr);
    // Cancel must close the dialog without touching the table; the second half does the same with
    // Ok and an empty file name.
    Press(dialog->bt_cancel.Get());
    EXPECT_EQ(FirstChildOf<COpenFileDialog>(form), nullptr);

    ChooseSound(form, "door_a:hall", form.m_pOpenSoundBtn, "");
    EXPECT_EQ(Table(form).front(), "door_a:hall||");
    // The folder is remembered when Ok is pressed, even if no sound comes of it.
    EXPECT_EQ(g_szEditorLastDir.View(), folder) << "Ok still remembers the folder";
}

TEST_F(DoorsForm, GoToMovesTheViewToTheDoorOfThatRoom)
{
    COpenDoorsForm& form = OpenForm();
    // The goto needs a player entity to move, and the fixture does not add one.
    Add("$client0", TEntityType::Player, {100, 0, 100});
    std::optional<XVec3> moved;
    // The hook records the place that is asked for. The optional stays empty when no move is
    // requested, so it is checked before it is read.
    world.m_MovePlayer = [&](const XVec3& origin, const XVec3&) { moved = origin; };
    form.m_pDoorsBox->text.text = "door_a:yard";
    Press(form.m_pGotoBtn);
    ASSERT_TRUE(moved);
    // The hall's door stands at x 500 and the yard's at x 2000, so a limit of 1000 tells which of
    // the two was found without fixing the exact spot beside it.
    EXPECT_GT(moved->x, 1000) << "near the yard's door";

    // A goto that finds nothing repeats the whole text with its room, unlike the problem reported
    // when a file names a lacking door.
    form.m_pDoorsBox->text.text = "ghost:hall";
    Press(form.m_pGotoBtn);
    EXPECT_TRUE(Printed("Entity with name \"ghost:hall\" not found"));
}

TEST_F(DoorsForm, AFileThatDidNotReadWholeIsKeptBesideItBySave)
{
    // The block ends after its open sound, so the reader runs out of text where the close sound
    // should be.
    const std::string broken = "door_sounds \"door_a:hall\" \"waves/o.xsa\"";
    WriteFile(DoorsFile, broken);
    COpenDoorsForm& form = OpenForm();
    ExpectProblem("Expecting token");
    // The save succeeds although the read failed: the old bytes go to a file with ".damaged" added
    // to its name, and then the table is written.
    EXPECT_EQ(form.SaveDoorsInfo(), 0);
    EXPECT_EQ(ReadFile(std::string(DoorsFile) + ".damaged"), broken);
    EXPECT_TRUE(Printed("did not read whole: its old bytes are kept in"));

    // A file that cannot be opened cannot be kept either, and is not overwritten.
    const std::filesystem::path onDisk = engine.files.GetUserFolder() / DoorsFile;
    std::filesystem::remove(onDisk);
    // A directory under the file's name makes the open fail on each platform, without changing
    // permissions.
    std::filesystem::create_directory(onDisk);
    // The load is repeated so that the form meets the directory; until now it knows only the
    // broken file of the first half.
    form.LoadDoorsInfo();
    EXPECT_EQ(form.SaveDoorsInfo(), -1);
    ExpectProblem("is not overwritten");
    EXPECT_TRUE(std::filesystem::is_directory(onDisk));
}

TEST_F(DoorsForm, ALevelLeftOrOneWithoutDoorsLeavesAFileWithDoorsAsItWas)
{
    // This is laid out exactly as a save writes it, with CR LF and blank lines, so that the last
    // check can compare a newly written file with the same string.
    const std::string stored = "door_sounds\r\n\r\n\"door_a:hall\"\r\n\"waves/o.xsa\"\r\n\"\"\r\n\r\n";
    WriteFile(DoorsFile, stored);
    COpenDoorsForm& form = OpenForm();
    ASSERT_EQ(form.m_nDoors, 3);

    StopLevel();
    // SaveDoorSounds tells why nothing was written, while SaveDoorsInfo gives only 0 for success
    // and -1 for failure.
    EXPECT_EQ(form.SaveDoorSounds(), EDoorsFileResult::NoLevel);
    EXPECT_EQ(form.SaveDoorsInfo(), -1);
    EXPECT_TRUE(Printed("\"areas/doors/doors_info\" is not saved: no level is running"));
    EXPECT_EQ(ReadFile(DoorsFile), stored);

    // The same map again, now without its doors: the file read names one that is not there.
    world.Clear();
    // No frame runs between the start of the level and the save, so the save itself has to notice
    // the new level, rebuild the table and read the file. The rebuild finds no doors, and writing
    // now would drop the stored block.
    StartLevel("doors");
    EXPECT_EQ(form.SaveDoorSounds(), EDoorsFileResult::KeptDoors);
    ExpectProblem("Can't find door door_a");
    EXPECT_EQ(form.m_nDoors, 0);
    EXPECT_TRUE(
        Printed("\"areas/doors/doors_info\" is not saved: this level has no doors, and the file keeps its own"));
    EXPECT_EQ(ReadFile(DoorsFile), stored);

    // A file without any door's sounds is no loss; the block read for the door that the level lacks is written back.
    WriteFile(DoorsFile, "door_sounds\n");
    EXPECT_EQ(form.SaveDoorSounds(), EDoorsFileResult::Ok);
    EXPECT_EQ(ReadFile(DoorsFile), stored);
}

TEST_F(DoorsForm, ANewMapRebuildsTheTableFromItsOwnDoorsAndFile)
{
    COpenDoorsForm& form = OpenForm();
    // This sound belongs to the first map. It must not turn up in the table or the file of the
    // next one.
    ChooseSound(form, "door_a:hall", form.m_pOpenSoundBtn, "creak.xsa");

    StartLevel("other");
    world.Clear();
    CEntObj* gate = Add("gate_c", TEntityType::Gate, {2500, 0, 500});
    // The whole file stands on one line: the reader goes by tokens, not by line breaks, and the
    // save puts it into its usual layout.
    WriteFile("areas/other/doors_info", "door_sounds \"gate_c:yard\" \"waves/g.xsa\" \"\"");

    EXPECT_EQ(form.SaveDoorsInfo(), 0) << "Save before the next frame rebuilds first";
    EXPECT_EQ(ReadFile("areas/other/doors_info"),
              "door_sounds\r\n\r\n\"gate_c:yard\"\r\n\"waves/g.xsa\"\r\n\"\"\r\n\r\n");
    EXPECT_EQ(Table(form), std::vector<std::string>{"gate_c:yard|waves/g.xsa|"});
    EXPECT_EQ(Listed(form), std::vector<std::string>{"gate_c:yard"});
    // Sounds read by a rebuild stay in the table too, just as those read on opening.
    EXPECT_EQ(Entity(gate).openSound, "");
    // The frame after the save must not add the door a second time, which would make the count 2.
    Frame();
    EXPECT_EQ(form.m_nDoors, 1) << "rebuilt once";
}

TEST_F(DoorsForm, ATableOfFiveHundredAndTwelveTakesNoMore)
{
    world.Clear();
    // Adds 514 doors, "d0" to "d513", two more than the table takes.
    for (int door = 0; door < COpenDoorsForm::MaxDoors + 2; ++door)
        Add("d" + std::to_string(door), TEntityType::Door, {500, 0, 500});
    COpenDoorsForm& form = OpenForm();
    EXPECT_EQ(form.m_nDoors, COpenDoorsForm::MaxDoors);
    EXPECT_EQ(form.m_pDoorsBox->ItemsCount(), COpenDoorsForm::MaxDoors + 2) << "listed all the same";

    // "d513" is in the box but has no row in the full table. The choice is answered with a
    // message, and the count stays at 512.
    ChooseSound(form, "d513:hall", form.m_pOpenSoundBtn, "creak.xsa");
    EXPECT_EQ(form.m_nDoors, COpenDoorsForm::MaxDoors);
    EXPECT_TRUE(Printed("No more than 512 doors have sounds"));
}

TEST_F(DoorsForm, WithoutAWorldNothingHappens)
{
    COpenDoorsForm& form = OpenForm();
    // The form was opened with a world and has three rows, so the final count of 0 shows that the
    // rebuild cleared them. The goto in between has to return without a world to search.
    form.m_pWorld = nullptr;
    EXPECT_EQ(form.LoadDoorsInfo(), -1);
    EXPECT_EQ(form.SaveDoorsInfo(), -1);
    Press(form.m_pGotoBtn);
    form.BuildDoorsList();
    EXPECT_EQ(form.m_nDoors, 0);
}

TEST_F(DoorsForm, TheLevelEditorsSaveWritesTheTableAndLogsAFileThatCannotBeCreated)
{
    COpenDoorsForm& form = OpenForm();
    // Only a close sound is set, and the open sound is still written as an empty string: a block
    // has three strings, and the reader reports one that lacks the third.
    ChooseSound(form, "door_b:", form.m_pCloseSoundBtn, "slam.xsa");
    EXPECT_EQ(form.SaveDoorSounds(), EDoorsFileResult::Ok);
    EXPECT_EQ(ReadFile(DoorsFile), "door_sounds\r\n\r\n\"door_b:\"\r\n\"\"\r\n\"waves/doors/slam.xsa\"\r\n\r\n");

    // A file where the folder should be: nothing can be created inside it.
    WriteFile("areas/blocked", "");
    StartLevel("blocked");
    // The doors are still in the world, so the save gets as far as creating the file. The failure
    // is returned and also reported as a problem.
    EXPECT_EQ(form.SaveDoorSounds(), EDoorsFileResult::CannotCreate);
    ExpectProblem("Can't save doors_info!");
}

TEST_F(DoorsForm, ASoundOnlyByANameThatTheGameFindsInItsFoldersIsTaken)
{
    const std::string inGame = engine.files.GetUserFolder().generic_string();
    // Beside the user folder, with a name that begins as its own.
    const std::string outside = inGame + "_other";
    fs::create_directories(outside);
    // Typed into the name box at the working folder, or chosen in a folder outside it.
    const std::pair<std::string, std::string> refused[] = {
        {inGame, "The sound \"con\" is not taken\nReason : no file can have this name"},
        {inGame, "The sound \"nul.xsa\" is not taken\nReason : no file can have this name"},
        {inGame, "The sound \"waves/con.xsa\" is not taken\nReason : no file can have this name"},
        {inGame, "The sound \"../../x.xsa\" is not taken\nReason : no file can have this name"},
        {inGame, "The sound \"/etc/passwd\" is not taken\nReason : no file can have this name"},
        {inGame, "The sound \"waves/a*.xsa\" is not taken\nReason : no file can have this name"},
        // Windows drops the dot, and would sound another file.
        {inGame, "The sound \"waves/doors/shut.xsa.\" is not taken\nReason : no file can have this name"},
        {inGame, "The sound \"waves/doors/shut.xsa \" is not taken\nReason : no file can have this name"},
        // The engine finds a door's sound under "waves/" only.
        {inGame, "The sound \"areas/demo/entityes\" is not taken\nReason : it is not in the game's \"waves\" folder"},
        {inGame, "The sound \"mods/waves/x.xsa\" is not taken\nReason : it is not in the game's \"waves\" folder"},
        {outside, "is not taken\nReason : it is not in the game's folders"},
    };
    COpenDoorsForm& form = OpenForm();
    for (const auto& [where, problem] : refused)
    {
        // The name to type is cut out of the expected message, between its first two quotes. The
        // outside entry has no quotes, and the condition below picks "x.xsa" for it before the
        // positions are used.
        const size_t quote = problem.find('"');
        const std::string name =
            where == outside ? "x.xsa" : problem.substr(quote + 1, problem.find('"', quote + 1) - quote - 1);
        SCOPED_TRACE(name);
        form.m_pDoorsBox->text.text = "door_a:hall";
        Press(form.m_pCloseSoundBtn);
        auto* dialog = FirstChildOf<COpenFileDialog>(form);
        ASSERT_NE(dialog, nullptr);
        ChooseFile(*dialog, where.c_str(), name.c_str());

        ASSERT_EQ(FirstChildOf<COpenFileDialog>(form), dialog) << "the dialog stays for another name";
        // The message box is a child of the dialog and the newest one, so the search runs from the
        // last child to the first.
        auto* box = Cast<CMessageBox>(FirstChildOf<CBaseControl>(*dialog, EChildOrder::LastToFirst));
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->text.text.View().find(problem), std::string_view::npos) << box->text.text.View();
        // The box goes first, so that Cancel acts on the dialog alone and the next round starts
        // without either.
        g_pGUIManager->DestroyControl(box);
        Press(dialog->bt_cancel.Get());
        EXPECT_TRUE(Printed(problem));
    }
    EXPECT_EQ(Table(form), (std::vector<std::string>{"door_a:hall||", "door_a:yard||", "door_b:||"}));
    EXPECT_EQ(Entity(hallDoor).closeSound, "") << "nothing reached the engine";
    EXPECT_EQ(form.SaveDoorsInfo(), 0);
    // No refused name left a sound behind, so the file has its header and no blocks.
    EXPECT_EQ(ReadFile(DoorsFile), "door_sounds\r\n\r\n");

    // In the game's folders, a sound is kept by its name there.
    ChooseSound(form, "door_a:hall", form.m_pCloseSoundBtn, "shut.xsa");
    EXPECT_EQ(Table(form).front(), "door_a:hall||waves/doors/shut.xsa");
}

TEST_F(DoorsForm, ASoundUnderWavesIsKeptByTheNameThatTheEngineFindsItBy)
{
    const std::string inGame = engine.files.GetUserFolder().generic_string();
    // Each pair is the typed name and the name kept. In the first, the second "waves" is an
    // ordinary folder and must not be taken for the start of the path; in the others, the leading
    // folder is put in lower case and backslashes become slashes.
    const std::pair<const char*, const char*> kept[] = {
        {"waves/doors/waves/x.xsa", "waves/doors/waves/x.xsa"},
        {"WAVES/doors/shut.xsa", "waves/doors/shut.xsa"}, // the engine's names ignore case
        {"Waves\\doors\\slam.xsa", "waves/doors/slam.xsa"},
    };
    COpenDoorsForm& form = OpenForm();
    for (const auto& [typed, sound] : kept)
    {
        SCOPED_TRACE(typed);
        form.m_pDoorsBox->text.text = "door_a:hall";
        Press(form.m_pOpenSoundBtn);
        auto* dialog = FirstChildOf<COpenFileDialog>(form);
        ASSERT_NE(dialog, nullptr);
        ChooseFile(*dialog, inGame.c_str(), typed);
        EXPECT_EQ(FirstChildOf<COpenFileDialog>(form), nullptr) << "closed";
        EXPECT_EQ(Entity(hallDoor).openSound, sound);
    }
}

TEST_F(DoorsForm, EachBlockThatDoesNotReadAsItStandsIsReportedByItsLineAndKeptBySave)
{
    struct TCase
    {
        const char* m_pName;
        std::string m_File;
        const char* m_pReport;
        std::string m_Saved;     ///< What Save writes.
        bool m_bDamaged = false; ///< The old bytes are kept beside it.
    };
    const TCase cases[] = {
        {"a door that the level lacks, written back",
         "door_sounds\n\n\"ghost:hall\"\n\"waves/g.xsa\"\n\"\"\n\n\"door_b:\"\n\"waves/b.xsa\"\n\"\"\n",
         "File \"areas/doors/doors_info\", line 3: Can't find door ghost",
         "door_sounds\r\n\r\n\"door_b:\"\r\n\"waves/b.xsa\"\r\n\"\"\r\n\r\n"
         "\"ghost:hall\"\r\n\"waves/g.xsa\"\r\n\"\"\r\n\r\n"},
        {"a second block for one door",
         "door_sounds\n\n\"door_b:\"\n\"waves/first.xsa\"\n\"waves/shut.xsa\"\n\n\"door_b:\"\n\"waves/"
         "second.xsa\"\n\"\"\n",
         "File \"areas/doors/doors_info\", line 7: a second block for door door_b:",
         "door_sounds\r\n\r\n\"door_b:\"\r\n\"waves/second.xsa\"\r\n\"\"\r\n\r\n", true},
        {"a NUL in a sound's name", std::string("door_sounds\n\"door_b:\"\n\"waves/b") + '\0' + "ad.xsa\"\n\"\"\n",
         "File \"areas/doors/doors_info\", line 3: holds a NUL byte",
         "door_sounds\r\n\r\n\"door_b:\"\r\n\"waves/b\"\r\n\"\"\r\n\r\n", true},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.m_pName);
        // A copy left by the case before would spoil the check that no copy exists, and could push
        // a new one to another name.
        fs::remove(engine.files.GetUserFolder() / (std::string(DoorsFile) + ".damaged"));
        WriteFile(DoorsFile, test.m_File);
        engine.ClearHistory();
        auto* form = Open<COpenDoorsForm>();
        ASSERT_NE(form, nullptr);
        // The lacking door is reported as a problem, the other two cases as console lines, so
        // either way counts.
        EXPECT_TRUE(Printed(test.m_pReport) || TakeProblems(test.m_pReport) == 1);
        // Takes whatever problems are left, so that the count after the reload starts from zero.
        TakeProblems("");
        EXPECT_EQ(form->SaveDoorsInfo(), 0);
        EXPECT_EQ(ReadFile(DoorsFile), test.m_Saved);
        if (test.m_bDamaged)
            EXPECT_EQ(ReadFile(std::string(DoorsFile) + ".damaged"), test.m_File);
        else
            EXPECT_FALSE(engine.files.Exists((std::string(DoorsFile) + ".damaged").c_str()));

        // The file written reads as it stands.
        engine.ClearHistory();
        form->LoadDoorsInfo();
        EXPECT_EQ(form->SaveDoorsInfo(), 0);
        EXPECT_EQ(ReadFile(DoorsFile), test.m_Saved);
        EXPECT_FALSE(engine.files.Exists((std::string(DoorsFile) + ".damaged2").c_str()));
        // The block for "ghost:hall" was written back, so reading the new file reports it once
        // more. The damaged files were rewritten whole and have nothing left to report.
        EXPECT_EQ(TakeProblems(""), test.m_bDamaged ? 0 : 1) << "only the lacking door is told again";
        g_pGUIManager->DestroyControl(form);
    }
}

TEST_F(DoorsForm, BlocksForLackingDoorsPastTheTablesSizeKeepTheFileBeside)
{
    // One block more than a Save can write back.
    std::string file = "door_sounds\n";
    for (int door = 0; door <= 512; ++door)
        file += "\"ghost" + std::to_string(door) + ":hall\"\n\"waves/g.xsa\"\n\"\"\n";
    WriteFile(DoorsFile, file);
    COpenDoorsForm& form = OpenForm();
    EXPECT_EQ(TakeProblems("Can't find door ghost"), 513);
    EXPECT_TRUE(Printed("File \"areas/doors/doors_info\", line 1538: more than 512 blocks for doors that the level "
                        "lacks"));
    EXPECT_EQ(form.SaveDoorsInfo(), 0);
    // Compared with == so that a failure does not print two texts of over 1500 lines.
    EXPECT_TRUE(ReadFile(std::string(DoorsFile) + ".damaged") == file) << "the old bytes kept";
    const std::string saved = ReadFile(DoorsFile);
    EXPECT_NE(saved.find("\"ghost511:hall\""), std::string::npos);
    EXPECT_EQ(saved.find("\"ghost512:hall\""), std::string::npos);
}

TEST_F(DoorsForm, ASecondBlockForALackingDoorIsWrittenBackOnceSoThatTheNextSaveKeepsNoSecondCopy)
{
    const std::string file = "door_sounds\n\"ghost:hall\"\n\"waves/first.xsa\"\n\"\"\n"
                             "\"ghost:hall\"\n\"waves/second.xsa\"\n\"\"\n";
    WriteFile(DoorsFile, file);
    COpenDoorsForm& form = OpenForm();
    EXPECT_TRUE(Printed("File \"areas/doors/doors_info\", line 5: a second block for door ghost:hall"));
    // Both blocks are reported as lacking their door, though only the later one is kept.
    EXPECT_EQ(TakeProblems("Can't find door ghost"), 2);
    const std::string saved = "door_sounds\r\n\r\n\"ghost:hall\"\r\n\"waves/second.xsa\"\r\n\"\"\r\n\r\n";
    // The first save keeps the old bytes and writes a single block. The load at the end of the
    // round then reads that whole file, so the second save has no reason to make another copy.
    for (int save = 0; save < 2; ++save)
    {
        EXPECT_EQ(form.SaveDoorsInfo(), 0);
        EXPECT_EQ(ReadFile(DoorsFile), saved);
        EXPECT_EQ(ReadFile(std::string(DoorsFile) + ".damaged"), file);
        form.LoadDoorsInfo();
        EXPECT_EQ(TakeProblems("Can't find door ghost"), 1);
    }
    EXPECT_FALSE(engine.files.Exists((std::string(DoorsFile) + ".damaged2").c_str()));
}
