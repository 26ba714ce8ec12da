// Each file that a tool writes, damaged in three ways: each reader says what it could not read, and a Save over the
// file keeps its old bytes beside it.

#include "Tulle/GUIEditor/FormScriptReader.h"
#include "cl/Tulle/GameEditor/LevelEditor/OpenDoorsForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/RoomsInspectorForm.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Random.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/GameEditorTest.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/SmallFileLimit.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace
{

// Sets up a level with two rooms side by side, and a door whose origin lies in the first. That is
// why the doors file below names it door_a:hall.
class DamagedFiles : public GameEditor
{
protected:
    void SetUp() override
    {
        GameEditor::SetUp();
        engine.geometry.m_Rooms = {{"hall", {{0, 0, 0}, {1000, 1000, 1000}}},
                                   {"yard", {{1000, 0, 0}, {3000, 1000, 1000}}}};
        Add({.number = 20, .name = "door_a", .type = TEntityType::Door, .origin = {500, 500, 500}});
        StartLevel();
        editor = &OpenEditor();
        // Rooms() dereferences this form without a check of its own, so the fixture opens it here
        // and stops the test if it did not appear.
        ChooseIn(*editor, editor->mi_rooms_inspector);
        ASSERT_TRUE(editor->m_pRoomsInspector);
        // Drops what starting the level and opening the editor printed or reported, so that the
        // tests judge only their own messages.
        engine.ClearHistory();
        TakeProblems("");
    }

    CRoomsInspectorForm& Rooms() { return *Cast<CRoomsInspectorForm>(editor->m_pRoomsInspector.Get()); }
    // Needs the editor to have its door sounds form; the result of the cast is dereferenced at
    // once.
    COpenDoorsForm& Doors() { return *Cast<COpenDoorsForm>(editor->m_pDoorSoundsForm.Get()); }

    CMainGameEditorForm* editor = nullptr;
};

/// A file as the tool writes it, the reading that the game or the tool does, and the tool's Save.
struct TToolFile
{
    const char* m_pPath;
    std::string m_Whole;
    /// The damaged text is cut, or gets NUL bytes, right after this.
    const char* m_pMiddle;
    // Runs the reader for its messages alone; the test looks at the printed output and not at a
    // returned value.
    std::function<void()> m_Read;
    // Must put other bytes into the file than those the test wrote, since the test takes the
    // difference as proof of a save.
    std::function<void()> m_Save;
};

// Each byte is the low eight bits of a random number, so NULs, line ends and quotes can turn up
// anywhere in the 300 bytes.
std::string RandomBytes()
{
    std::string bytes(300, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(Rand() & 0xFF);
    return bytes;
}

} // namespace

TEST_F(DamagedFiles, EachReaderTellsWhatItCouldNotReadAndASaveKeepsTheOldBytes)
{
    const TToolFile files[] = {
        {"areas/test/rooms_info",
         "room hall\n{\nEAXPreset\t\tcave\nAmbient\t\t\"a.ogg\"\nSoundTrack\t\t\"\"\n}\n\n"
         "room yard\n{\nEAXPreset\t\tcity\nAmbient\t\t\"\"\nSoundTrack\t\t\"b.ogg\"\n}\n\n",
         "EAXPreset\t\tci", [this] { Rooms().LoadData(); },
         [this] { EXPECT_EQ(Rooms().SaveData(), ERoomsSaveResult::Saved); }},
        {"areas/test/doors_info",
         "door_sounds\r\n\r\n\"door_a:hall\"\r\n\"waves/open.xsa\"\r\n\"\"\r\n\r\n"
         "\"door_a\"\r\n\"waves/open.xsa\"\r\n\"waves/close.xsa\"\r\n\r\n",
         "\"door_a\"\r\n\"waves/op", [this] { Doors().LoadDoorsInfo(); },
         [this] { EXPECT_EQ(Doors().SaveDoorSounds(), EDoorsFileResult::Ok); }},
        {"editor/Damaged.cff",
         "Object CCustomBaseForm\r\nParent CBaseForm\r\n\r\n"
         "construct_object \"CBaseForm\"\r\nobject_ptr 0x00000001\r\nobject_index 0\r\n{\r\n"
         "\tparent_ptr 0x00000000\r\n\tparent_index -1\r\n\tids \"form\"\r\n}\r\n\r\n"
         "construct_object \"CButton\"\r\nobject_ptr 0x00000002\r\nobject_index 1\r\n{\r\n"
         "\tparent_ptr 0x00000001\r\n\tparent_index 0\r\n\tids \"button\"\r\n}\r\n\r\n",
         "object_index 1\r\n{\r\n\tpar",
         [] {
             CFormScriptRead read("editor/Damaged.cff");
             // Parsing follows only when loading returned 0. The result of Read is dropped, as the
             // test goes by the messages.
             if (read.LoadFromFile("editor/Damaged.cff") == 0)
                 (void)read.Read();
         },
         [] { ReplaceFileThroughEngine("editor/Damaged.cff", "Object A\r\nParent B\r\n"); }},
        {"ui/damaged.form",
         "form\n{\n\toverlay 1\n\ttext title { x 5 text \"Hello\" }\n\ttext other { y 7 text \"World\" }\n}\n",
         "text other { y", [] { CForm("damaged").ReadScript("ui/damaged.form"); },
         [] { EXPECT_EQ(CForm("damaged").SaveToFile(nullptr), 0); }},
        {"waves/damaged.xsa",
         "XSAMPLE 1.0\n{\t//\tReSaved by Tulle editor v-1.-1\n\n\tmin_dist            1.500000\n"
         "\tmax_dist            900.000000\n\n\n\twave\t\t\"waves/a.ogg\"\n\twave\t\t\"waves/b.ogg\"\n}\n\n",
         "\twave\t\t\"waves/b",
         [this] {
             // Under a server's id the engine reads the sample file again.
             const int id = 5;
             engine.sound.Precache("waves/damaged.xsa", &id);
         },
         [] { ReplaceFileThroughEngine("waves/damaged.xsa", "XSAMPLE 1.0\n{\n}\n\n"); }},
    };

    for (const TToolFile& file : files)
    {
        // Finds the place just behind the marker. In rooms_info that is after "ci" of "city", so
        // the cut text ends in the middle of a value and the second room has no closing brace.
        const size_t middle = file.m_Whole.find(file.m_pMiddle) + std::string_view(file.m_pMiddle).size();
        // Something must follow the marker, or the cut text would be the same as the whole one and
        // count as damaged without being so.
        ASSERT_LT(middle, file.m_Whole.size()) << file.m_pPath;
        std::string nuls = file.m_Whole;
        // The NULs are put in and replace nothing, so "city" becomes "ci", three NULs and "ty". A
        // reader that stops at the first NUL misses the rest of the file and has to say so.
        nuls.insert(middle, std::string(3, '\0'));
        // The whole text goes through the same steps as the damaged ones. It shows that a sound
        // file brings no message and no kept copy.
        const std::pair<const char*, std::string> damages[] = {{"whole", file.m_Whole},
                                                               {"random", RandomBytes()},
                                                               {"cut", file.m_Whole.substr(0, middle)},
                                                               {"NULs", nuls}};

        for (const auto& [how, bytes] : damages)
        {
            SCOPED_TRACE(std::string(file.m_pPath) + ", " + how);
            const std::string kept = std::string(file.m_pPath) + ".damaged";
            // A copy kept in the round before would hold the name. Without this removal, the check
            // for a second copy below could not tell the rounds apart.
            std::filesystem::remove(engine.files.GetUserFolder() / kept);
            WriteFile(file.m_pPath, bytes);
            // Cleared after the file is written and before it is read, so the lines found below
            // come from this round's reading and saving.
            engine.ClearHistory();
            file.m_Read();
            const bool whole = how == std::string_view("whole");
            const int problems = TakeProblems("");
            // A whole file must raise no problem. For a damaged one a printed line that has the
            // file's name without folder and extension is enough, such as "rooms_info", because
            // the readers word their messages differently.
            if (whole)
                EXPECT_EQ(problems, 0);
            else
                EXPECT_TRUE(Printed(std::filesystem::path(file.m_pPath).stem().string())) << "a message";

            file.m_Save();
            // Holds for the whole file as well: each save writes other bytes than the round put
            // there, so equal bytes would mean that nothing was written.
            EXPECT_NE(ReadFile(file.m_pPath), bytes) << "saved";
            // The notice goes with the damage exactly: it is printed in the three damaged rounds
            // and missing in the whole one.
            EXPECT_EQ(Printed("did not read whole"), !whole) << testing::PrintToString(engine.output.m_Lines);
            // What the reading left out is kept once.
            EXPECT_FALSE(engine.files.Exists((kept + "2").c_str()));
            if (whole)
                EXPECT_FALSE(engine.files.Exists(kept.c_str()));
            else
                EXPECT_EQ(ReadFile(kept), bytes);
            // Takes the reports that the save added, so that the next round's count starts from
            // zero.
            TakeProblems("");
        }
    }
}

TEST_F(DamagedFiles, ASaveOnAFullDiskLeavesEachFileAsItWasAndSaysSo)
{
    // The new sound entity gives the save something to write to the entityes file, whose failure
    // is expected below.
    OpenInspector(*editor);
    world.CreateEntity("sound");
    // The menu form's entry is its own present text, because the form is already loaded. The other
    // three get short texts that the test can compare afterwards.
    const std::pair<const char*, std::string> old[] = {
        {"areas/test/entityes", "sound \"old\" 1 2 3 0\n"},
        {"areas/test/rooms_info", "room hall\n{\nEAXPreset\t\tcave\n}\n"},
        {"areas/test/doors_info", "door_sounds\r\n\r\n\"door_a:hall\"\r\n\"waves/old.xsa\"\r\n\"\"\r\n\r\n"},
        {"ui/mainmenu.form", ReadFile("ui/mainmenu.form")},
    };
    for (const auto& [path, bytes] : old)
        WriteFile(path, bytes);
    CForm* menu = g_pFM->FindForm("mainmenu");
    ASSERT_NE(menu, nullptr);
    engine.ClearHistory();
    {
        // Room for none of the new files, nor for a draft of one.
        const CSmallFileLimit full(4);
        // Where the limit cannot be set, the saves would succeed and the checks below would fail
        // for no good reason, so the test ends here as skipped.
        if (!full.IsSet())
            GTEST_SKIP() << "no way to fill the disk";
        // This one menu item saves the entities, the rooms and the doors. The form is not part of
        // the level and is saved by its own call, where a result other than 0 means failure.
        ChooseIn(*editor, editor->mi_save);
        EXPECT_NE(menu->SaveToFile(nullptr), 0);
    }

    for (const auto& [path, bytes] : old)
    {
        // The limit ended with the block above, so the files are read back under normal
        // conditions. Each must hold its old bytes, with no draft under either extension beside
        // it.
        EXPECT_EQ(ReadFile(path), bytes) << path;
        EXPECT_FALSE(engine.files.Exists((std::string(path) + ".tmp").c_str())) << path;
        EXPECT_FALSE(engine.files.Exists((std::string(path) + ".part").c_str())) << path;
    }
    // The system's own reason for a file grown past what it may hold.
    const std::string reason = std::make_error_code(std::errc::file_too_large).message();
    // The doors, rooms and form messages share this wording. The entityes message gives the
    // system's reason alone.
    const std::string notTaken = "the disk did not take all of its new bytes (" + reason + ")";
    ExpectProblem("Can't write 'areas/test/entityes': " + reason);
    ExpectProblem("Failure to write \"areas/test/doors_info\". Reason: " + notTaken);
    // The rooms file's failure is looked for among the printed lines, while the others are
    // expected as reported problems.
    EXPECT_TRUE(Printed("Failure to save text source from file 'areas/test/rooms_info', code -1. Reason: " + notTaken));
    ExpectProblem("failure to write 'ui/mainmenu.form'. Reason: " + notTaken);
    TakeMessage(*editor);
}

TEST_F(DamagedFiles, ASaveOnADiskWithNoRoomLeftSaysSoInEachTool)
{
    WriteFile("areas/test/rooms_info", "room hall\n{\nEAXPreset\t\tcave\n}\n");
    WriteFile("areas/test/doors_info", "door_sounds\r\n\r\n\"door_a:hall\"\r\n\"waves/old.xsa\"\r\n\"\"\r\n\r\n");
    CForm* menu = g_pFM->FindForm("mainmenu");
    ASSERT_NE(menu, nullptr);
    engine.ClearHistory();
    {
        // The fault is put into the engine's file system and not into the process's limits, so no
        // skip is needed here. The system's reason changes with it, from a file too large to no
        // space on the device.
        const CFailingFileSystem full(engine, CFailingFileSystem::EFault::DiskFull);
        ChooseIn(*editor, editor->mi_save);
        EXPECT_NE(menu->SaveToFile(nullptr), 0);
    }
    const std::string notTaken = "the disk did not take all of its new bytes (" +
                                 std::make_error_code(std::errc::no_space_on_device).message() + ")";
    ExpectProblem("Failure to write \"areas/test/doors_info\". Reason: " + notTaken);
    EXPECT_TRUE(Printed("Failure to save text source from file 'areas/test/rooms_info', code -1. Reason: " + notTaken));
    ExpectProblem("failure to write 'ui/mainmenu.form'. Reason: " + notTaken);
    TakeMessage(*editor);
}

TEST_F(DamagedFiles, ASaveWritesThroughNoLinkLeftAtADraftsName)
{
    namespace fs = std::filesystem;
    OpenInspector(*editor);
    world.CreateEntity("sound");
    const fs::path folder = engine.files.GetUserFolder() / "areas/test";
    // Lies beside the user folder and not in it, so a change to these files could only come
    // through a link.
    const fs::path outside = engine.files.GetUserFolder().parent_path() / "outside";
    fs::create_directories(folder);
    fs::create_directories(outside);
    // These are names under which a save may build its draft before the finished file takes its
    // place, some of them with two steps: the .tmp file is itself written through a .part file.
    const char* drafts[] = {"entityes.part", "rooms_info.tmp.part", "rooms_info.tmp", "doors_info.tmp.part"};
    for (const char* draft : drafts)
    {
        std::ofstream(outside / draft) << "not the game's";
        // Opening a link for writing opens what it points to. A save that simply opened its draft
        // by name would therefore replace the text of the file outside.
        fs::create_symlink(outside / draft, folder / draft);
    }
    ChooseIn(*editor, editor->mi_save);

    for (const char* draft : drafts)
    {
        std::ifstream kept(outside / draft);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not the game's") << draft;
        // symlink_status looks at the link itself. A plain exists would follow it and could not
        // tell a removed link from one whose target is gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / draft))) << draft;
    }
    for (const char* file : {"entityes", "rooms_info", "doors_info"})
    {
        // Again asked of the name itself: had a link been renamed into place, it would show here
        // as a link and not as a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / file))) << file;
        EXPECT_NE(ReadFile(std::string("areas/test/") + file), "not the game's") << file;
    }
    TakeProblems("");
}

TEST_F(DamagedFiles, AFileThatIsThereButCannotBeReadIsNeverWrittenOverAndTheSaveSaysSo)
{
    struct TCase
    {
        const char* m_pPath;
        std::function<void()> m_Save;
    };
    const TCase cases[] = {
        {"areas/test/rooms_info", [this] { EXPECT_EQ(Rooms().SaveData(), ERoomsSaveResult::Unreadable); }},
        {"areas/test/doors_info", [this] { EXPECT_EQ(Doors().SaveDoorSounds(), EDoorsFileResult::Unreadable); }},
        {"ui/damaged.form", [] { EXPECT_NE(CForm("damaged").SaveToFile(nullptr), 0); }},
    };
    for (const TCase& file : cases)
    {
        SCOPED_TRACE(file.m_pPath);
        // The path is part of the text, so each file can be recognised by its own bytes when it is
        // read back.
        const std::string old = std::string("unread bytes of ") + file.m_pPath;
        WriteFile(file.m_pPath, old);
        engine.ClearHistory();
        {
            // Lasts only for the save. The block has to end before the next check, which reads the
            // file itself.
            const CUnreadableFile unreadable(engine, file.m_pPath);
            file.m_Save();
        }
        EXPECT_EQ(ReadFile(file.m_pPath), old);
        EXPECT_FALSE(engine.files.Exists((std::string(file.m_pPath) + ".tmp").c_str())) << "no draft left";
        // No kept copy either: the old bytes could not be read, so there was nothing to put beside
        // the file.
        EXPECT_FALSE(engine.files.Exists((std::string(file.m_pPath) + ".damaged").c_str()));
        const int told = TakeProblems("could not be read, and is not overwritten");
        // Some tools report this as a problem and others only print it, so either one will do.
        EXPECT_TRUE(told > 0 || Printed("could not be read, and is not overwritten"));
        TakeProblems("");
    }
}

TEST_F(DamagedFiles, AnUnreadableRoomsFileIsNotTakenForAMissingOne)
{
    WriteFile("areas/test/rooms_info", "room hall\n{\nEAXPreset\t\tcave\n}\n");
    engine.ClearHistory();
    const CUnreadableFile unreadable(engine, "areas/test/rooms_info");
    // The file is there, so the result must differ from the one for a missing file, and the
    // message must not say "not found". A caller that mixed the two up could treat the level as
    // one without room data.
    EXPECT_EQ(LoadRoomsInformation(), ERoomsFileResult::Unreadable);
    EXPECT_TRUE(Printed("File \"areas/test/rooms_info\" could not be read"));
    EXPECT_FALSE(Printed("not found"));
}
