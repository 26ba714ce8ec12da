/*
 * Checks the sample editor dialog and the text it saves, from the bytes XSAText builds to the
 * results of its Reset, Apply and Save buttons. SelectObject fills the dialog's m_Record from a
 * sample of the test engine. A test then changes the record, presses a button and compares three
 * places: the engine's sample, the file on disk and the problems reported. Messages are used up as
 * they are checked, so a later count sees just what is left. Most failure tests also prove that
 * the old file and the typed values survive.
 */
#include "cl/Tulle/GameEditor/LevelEditor/XSAEditorForm.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/PropSystem/PropertyInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/FileNameVarEditorControl.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "cl/game/ClEntManager.h"
#include "shared/engine/Sound.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/EditorFilesTest.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/WithoutOverride.h"

namespace
{

/// A sample whose waves are given, some of them missing.
class CWaves final : public IArdexSoundInfo
{
public:
    // Only the pointers are kept, so the strings they point to must outlive this object.
    explicit CWaves(std::vector<const char*> names) : m_Names(std::move(names)) {}

    float GetMaxDist() override { return 0; }
    float GetMinDistance() override { return 0; }
    float GetMonoDist() override { return 0; }
    float GetEAXFactor() override { return 0; }
    float GetSampleVolume() override { return 0; }
    bool IsLooped() override { return false; }
    bool Is3D() override { return false; }
    int GetPriority() override { return 0; }
    float GetLength() override { return 0; }
    // Null names are counted too, so whoever walks the waves has to skip them one by one.
    int GetWaveCount() override { return static_cast<int>(m_Names.size()); }
    // Using at() makes an index past the count throw, so a loop that runs too far fails the test
    // instead of reading stray memory.
    const char* GetWaveName(int index) override { return m_Names.at(static_cast<size_t>(index)); }
    void Slot11() override {}
    void SetParams(const float*, const float*, const float*, const float*, const float*, const int*) override {}

private:
    std::vector<const char*> m_Names;
};

// It ends with an empty line, so the first value row can be appended to it directly.
constexpr const char* Header = "XSAMPLE 1.0\n{\t//\tReSaved by Tulle editor v-1.-1\n\n";

} // namespace

TEST(XSAFile, WritesTheValuesInTheirOwnOrderAndTheWavesThatHaveNames)
{
    // Each value differs from the others, so two swapped rows would show. The initializer has
    // MaxDist before MinDist and EAXFactor before Volume, while the text has both pairs the other
    // way round.
    const TXSA_InfoStruct record{.MaxDist = 30000, .MinDist = 1.5f, .MonoDist = 500, .EAXFactor = 0.25f, .Volume = 1};
    // Without waves the two line breaks before the closing brace are still written.
    CWaves none({});
    EXPECT_EQ(XSAText(record, none), std::string(Header) + "\tmin_dist            1.500000\n"
                                                           "\tmax_dist            30000.000000\n"
                                                           "\tmono_dist           500.000000\n"
                                                           "\tvol                 1.000000\n"
                                                           "\teax_factor          0.250000\n"
                                                           "\n\n}\n\n");
    // The null stands at index 1 with a name after it, so this fails if a missing name ends the
    // list instead of being skipped.
    CWaves gaps({"waves/a.wav", nullptr, "waves/c.wav"});
    const std::string text = XSAText(record, gaps);
    EXPECT_TRUE(text.ends_with("\n\n\twave\t\t\"waves/a.wav\"\n\twave\t\t\"waves/c.wav\"\n}\n\n")) << text;

    // The name has 6 + 2000 + 4 = 2010 characters, enough to show a line that is cut by a fixed
    // buffer; a cut would lose the closing quote first.
    const std::string longName = "waves/" + std::string(2000, 'w') + ".wav";
    CWaves named({longName.c_str()});
    EXPECT_TRUE(XSAText(record, named).ends_with("\n\n\twave\t\t\"" + longName + "\"\n}\n\n"))
        << "whole, with its quote";
}

// Opens the dialog over one precached sample. The sample's file is not on disk at that point, so a
// test that needs old contents writes them itself.
class SampleDialog : public EditorFiles
{
protected:
    void SetUp() override
    {
        // The base sets up the engine that the next lines use, so it has to run first.
        EditorFiles::SetUp();
        sample = engine.sound.Precache(File);
        dialog = Open<CXSAEditorForm>();
        // A fatal failure in SetUp skips the test body, which is why the tests use dialog without
        // a null check.
        ASSERT_NE(dialog, nullptr);
    }

    // Looks the sample up by its id on each call and dereferences the result unchecked, so the id
    // must be one that Precache returned.
    host::CSample& Sample() { return *engine.sound.GetSoundInfo(sample); }
    // Returns a copy, so a name taken before a save can be compared with the one shown after it.
    std::string FileNameShown() { return std::string(dialog->m_pFileName->GetStringValue().View()); }

    static constexpr const char* File = "waves/test/hum.xsa";
    int sample = -1;
    CXSAEditorForm* dialog = nullptr;
};

TEST_F(SampleDialog, IsBuiltAsAFixedFormOverTheRecord)
{
    EXPECT_EQ(dialog->caption.text.View(), "XSA Editor");
    EXPECT_EQ(dialog->size, (TPoint2D{200, 300}));
    EXPECT_EQ(dialog->close_action, TBaseFormCloseAction::Hide);
    EXPECT_FALSE(dialog->abilities.Has(EControlAbility::HorzSize));
    EXPECT_EQ(dialog->m_pApplyBtn->pos, (TPoint2D{4, 44}));
    EXPECT_EQ(dialog->m_pSaveBtn->pos, (TPoint2D{132, 44}));
    EXPECT_EQ(dialog->m_pPropsTree->m_dwSafeCheckFlags, 0u);
    EXPECT_TRUE(dialog->m_pFileName->m_pBrowseButton->state_flags.Has(EControlState::Disabled));
    // The property list is compared whole and in order, so an added, renamed or moved property
    // fails here. The record's m_b3D field is not among the published names.
    const CClassInfo* record = g_pTypesList->FindVariableType("TXSA_InfoStruct")->GetClassInfoA();
    ASSERT_NE(record, nullptr);
    std::vector<std::string> names;
    for (const TPropertyInfoRec& property : record->GetOwnProperties())
        names.emplace_back(property.m_pName);
    EXPECT_EQ(names, (std::vector<std::string>{"MaxDist", "MinDist", "MonoDist", "Volume", "EAXFactor"}));
}

TEST_F(SampleDialog, ResetReadsTheEngineAndApplyRestartsTheLoops)
{
    Sample().m_fMinDist = 1.5f;
    // With no entity given, the sample is chosen by the id alone.
    dialog->SelectObject(nullptr, sample);
    EXPECT_EQ(dialog->m_Record.MinDist, 1.5f);
    EXPECT_EQ(dialog->m_Record.MaxDist, Sample().m_fMaxDist);
    EXPECT_EQ(dialog->m_Record.m_b3D, 1);

    // Changed in the record only; the engine still has 1, which is what Reset brings back.
    dialog->m_Record.Volume = 0.5f;
    Press(dialog->m_pResetBtn);
    EXPECT_EQ(dialog->m_Record.Volume, 1) << "the engine's value again";

    dialog->m_Record.Volume = 0.5f;
    // The flags are set in the engine and reach the record through Reset. Reset also drops the 0.5
    // typed above, so the volume is typed again before Apply.
    Sample().m_nFlags = IArdexSoundInfo::PositionalFlag;
    Press(dialog->m_pResetBtn);
    dialog->m_Record.Volume = 0.5f;
    Press(dialog->m_pApplyBtn);
    EXPECT_EQ(Sample().m_fVolume, 0.5f);
    // The distance was read from the engine by Reset and goes back unchanged with Apply.
    EXPECT_EQ(Sample().m_fMinDist, 1.5f);
    EXPECT_EQ(Sample().m_nFlags, 2) << "3D and not looped";
    EXPECT_TRUE(g_pCEM->m_Sound.m_bRestartLoops);
}

TEST_F(SampleDialog, AMinimumAboveTheMaximumOrANegativeDistanceIsRefusedAndSaid)
{
    CClassInfo* record = g_pTypesList->FindVariableType("TXSA_InfoStruct")->GetClassInfoA();
    ASSERT_NE(record, nullptr);
    TXSA_InfoStruct& values = dialog->m_Record;
    // Written straight into the fields, so the starting pair does not pass through the check under
    // test.
    values.MinDist = 1000;
    values.MaxDist = 30000;
    // The rows share one record and build on each other; min and max are the values expected after
    // the row. The fourth row raises MinDist from 1000 to 30000, equal to MaxDist, which is
    // allowed. The last then raises MaxDist to 40000. A null said marks a value that is taken.
    const struct
    {
        const char* property;
        const char* typed;
        float min;
        float max;
        const char* said;
    } cases[] = {
        {"MinDist", "50000", 1000, 30000, "MinDist 50000.000000 is not taken: it lies from 0 to MaxDist, 30000.000000"},
        {"MinDist", "-1", 1000, 30000, "MinDist -1.000000 is not taken"},
        {"MaxDist", "500", 1000, 30000, "MaxDist 500.000000 is not taken: it is no less than MinDist, 1000.000000"},
        {"MinDist", "30000", 30000, 30000, nullptr},
        {"MaxDist", "30000", 30000, 30000, nullptr},
        {"MaxDist", "40000", 30000, 40000, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.property) + " " + c.typed);
        // SetPropertyValue returns 0 when the value is taken, so the result must be 0 exactly in
        // the rows without a message.
        EXPECT_EQ(record->SetPropertyValue(&values, c.property, XStr(c.typed)) == 0, c.said == nullptr);
        // Both limits are compared, so a refusal may not adjust the other one to make the typed
        // value fit.
        EXPECT_EQ(std::pair(values.MinDist, values.MaxDist), std::pair(c.min, c.max));
        if (c.said)
            EXPECT_TRUE(Printed(c.said));
    }
}

TEST_F(SampleDialog, TheEntitysSampleAndFileComeFromTheWorld)
{
    CEntObj* hum = Add("hum", TEntityType::Sound, {100, 0, 100});
    Entity(hum).sample = sample;
    // The id passed is -1, so the right sample can come only from the entity.
    dialog->SelectObject(hum, -1);
    EXPECT_EQ(dialog->m_nSample, sample);
    EXPECT_EQ(FileNameShown(), File);
}

TEST_F(SampleDialog, SaveWritesTheSamplesFileAndRefusesAReadOnlyOne)
{
    dialog->SelectObject(nullptr, sample);
    // Only the record is changed and Apply is not pressed, so the 1.5 in the file shows that Save
    // takes its values from the record.
    dialog->m_Record.MinDist = 1.5f;
    Press(dialog->m_pSaveBtn);
    EXPECT_EQ(ReadFile(File), std::string(Header) + "\tmin_dist            1.500000\n"
                                                    "\tmax_dist            30000.000000\n"
                                                    "\tmono_dist           500.000000\n"
                                                    "\tvol                 1.000000\n"
                                                    "\teax_factor          1.000000\n"
                                                    "\n\n\twave\t\t\"waves/test/hum.xsa\"\n}\n\n");

    // The file is located after the first save, because that save is what creates it.
    const fs::path onDisk = *engine.files.Locate(File);
    fs::permissions(onDisk, fs::perms::owner_write, fs::perm_options::remove);
    dialog->m_Record.MinDist = 9;
    Press(dialog->m_pSaveBtn);
    // The right is given back straight after the press, so the file is writable again whatever the
    // checks below find.
    fs::permissions(onDisk, fs::perms::owner_write, fs::perm_options::add);
    ExpectProblem("Failure to save File \"waves/test/hum.xsa\"\nReason : File Is read only");
    EXPECT_NE(ReadFile(File).find("1.500000"), std::string::npos) << "left as it was";
}

TEST_F(SampleDialog, ASampleFileThatNoBuildCanNameIsRefusedWithAMessage)
{
    // The names cover device names reserved on Windows, as a file, as a folder and with a space
    // before the extension, then a wildcard, a path that climbs out of the folder, and two
    // absolute paths.
    for (const char* name : {"waves/test/con.xsa", "waves/NUL/hum.xsa", "waves/test/lpt1 .xsa", "waves/test/a*.xsa",
                             "waves/../../x.xsa", "/tmp/x.xsa", "C:/x.xsa"})
    {
        SCOPED_TRACE(name);
        dialog->SelectObject(nullptr, engine.sound.Precache(name));
        Press(dialog->m_pSaveBtn);
        ExpectProblem(std::string("Failure to save File \"") + name + "\"\nReason : no file can have this name");
        // ExpectProblem has already taken the refusal, so a count above 0 would mean that a write
        // was attempted after it.
        EXPECT_EQ(TakeProblems("Failure to save"), 0) << "nothing else is tried";
    }
    // Checked once after the loop for all the names: not even the folder for a refused file may be
    // created.
    EXPECT_FALSE(fs::exists(engine.files.GetUserFolder() / "waves")) << "nothing is written";
}

TEST_F(SampleDialog, AReadOnlyFileOrAFolderThatCannotBeMadeIsReportedAndNothingElseChanges)
{
    struct TCase
    {
        bool m_bFolderGone; ///< Else the file is read-only.
        const char* m_pProblem;
    };
    const TCase cases[] = {
        {false, "Failure to save File \"waves/test/hum.xsa\"\nReason : File Is read only"},
        {true, "Failure to save text source from file 'waves/test/hum.xsa'"},
    };
    const std::string asItWas = "XSAMPLE 1.0\n{\n\tmin_dist 2\n}\n";
    const fs::path waves = engine.files.GetUserFolder() / "waves";
    const fs::path folder = waves / "test";
    dialog->SelectObject(nullptr, sample);
    const std::string shown = FileNameShown();
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.m_bFolderGone ? "no folder" : "read-only file");
        // Each case starts from the same file; for the second one this also gives remove_all a
        // folder to delete.
        WriteFile(File, asItWas);
        // For the missing folder its parent is locked, so that Save cannot create the folder
        // again.
        const fs::path locked = test.m_bFolderGone ? waves : folder / "hum.xsa";
        // The folder must go before the lock, since deleting an entry needs the write right on its
        // parent.
        if (test.m_bFolderGone)
            fs::remove_all(folder);
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        dialog->m_Record.MinDist = 9;
        {
            // Permission bits do not stop a privileged user such as root, so the press runs under
            // this guard. It ends before the rights are restored.
            const CWithoutOverride asAUser;
            Press(dialog->m_pSaveBtn);
        }
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);

        ExpectProblem(test.m_pProblem);
        if (test.m_bFolderGone)
        {
            // This case gives two messages, one from the text source and one from the save itself;
            // the read-only file gives just the one.
            ExpectProblem("Failure to save File \"waves/test/hum.xsa\"");
            EXPECT_FALSE(fs::exists(folder));
        }
        else
        {
            EXPECT_EQ(ReadFile(File), asItWas);
            // The single entry is hum.xsa, so a temporary file left beside it would make the count
            // 2.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no draft left";
        }
        EXPECT_EQ(dialog->m_Record.MinDist, 9) << "the values stay for another try";
        // A save that fails must not push the typed 9 into the engine either.
        EXPECT_NE(Sample().m_fMinDist, 9) << "and are not applied";
        EXPECT_EQ(FileNameShown(), shown);
    }
}

TEST_F(SampleDialog, ASaveThatBreaksOffOrLosesItsLastBytesIsReportedAndLeavesTheOldFile)
{
    using enum CFailingFileSystem::EFault;
    const std::string asItWas = "XSAMPLE 1.0\n{\n\tmin_dist 2\n}\n";
    const fs::path folder = engine.files.GetUserFolder() / "waves" / "test";
    dialog->SelectObject(nullptr, sample);
    // The three faults strike at different moments, during the write or at the close, yet must end
    // in the same two messages and the same old file. A save that ignored the result of the close
    // would pass only the first.
    for (const CFailingFileSystem::EFault fault : {WriteBreaksOff, CloseFails, CloseLoses})
    {
        SCOPED_TRACE(static_cast<int>(fault));
        WriteFile(File, asItWas);
        {
            // The faulty file system lasts for the press alone, so the checks below read through
            // the normal one.
            const CFailingFileSystem failing(engine, fault);
            Press(dialog->m_pSaveBtn);
        }
        EXPECT_EQ(TakeProblems("Failure to save text source from stream"), 1);
        EXPECT_EQ(TakeProblems("Failure to save File \"waves/test/hum.xsa\""), 1);
        EXPECT_EQ(ReadFile(File), asItWas);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no draft left";
    }
}

TEST_F(SampleDialog, ASaveOnAFullDiskSaysTheSystemsReason)
{
    const std::string asItWas = "XSAMPLE 1.0\n{\n\tmin_dist 2\n}\n";
    dialog->SelectObject(nullptr, sample);
    WriteFile(File, asItWas);
    {
        const CFailingFileSystem failing(engine, CFailingFileSystem::EFault::DiskFull);
        Press(dialog->m_pSaveBtn);
    }
    // The system's own error text has to arrive in the message, not just the fact that the save
    // failed.
    EXPECT_EQ(TakeProblems("Failure to save File \"waves/test/hum.xsa\"\nReason : the disk did not take all of its "
                           "new bytes (No space left on device)"),
              1);
    EXPECT_EQ(TakeProblems(""), 1) << "the text source's own line";
    EXPECT_EQ(ReadFile(File), asItWas);
}

TEST_F(SampleDialog, AVolumeIsTakenOnlyFromSilenceToFull)
{
    struct TRow
    {
        const char* typed;
        float after;
        const char* field;
    };
    // after is the value in the record and field the text then shown. Refused input leaves both at
    // 1, while the bounds 0 and 1 are taken. A comma works as the decimal mark, so 0,5 becomes
    // 0.5.
    const TRow rows[] = {
        {"-5", 1, "1.000000"}, {"1.5", 1, "1.000000"},    {"abc", 1, "1.000000"},
        {"0", 0, "0.000000"},  {"0,5", 0.5f, "0.500000"}, {"1", 1, "1.000000"},
    };
    dialog->SelectObject(nullptr, sample);
    CPropsTreeView& tree = *dialog->m_pPropsTree;
    // The root is opened first, so that the Volume node can be found below it.
    if (!tree.root->IsExpanded())
        tree.root->Expand();
    for (const TRow& row : rows)
    {
        SCOPED_TRACE(row.typed);
        // Every row starts from 1, so a refused value is told apart from what the row before left
        // behind.
        dialog->m_Record.Volume = 1;
        tree.SelectNode(tree.root, false); // the editor goes, and comes again with the value
        tree.SelectNode(Cast<CTreeNode>(tree.root->FindWindowByCaption("Volume", "CTreeNode")), false);
        CUncknownVarEditorControl* editor = tree.m_pVEC.Get();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->GetStringValue().View(), "1.000000");
        editor->GetStringValue() = row.typed;
        editor->EditorToValue();
        EXPECT_EQ(dialog->m_Record.Volume, row.after);
        // The text is compared as well, since a refused entry must not stay in the field looking
        // as if it had been taken.
        EXPECT_EQ(editor->GetStringValue().View(), row.field);
    }

    dialog->m_Record.Volume = 1;
    // The Volume node is still selected from the last row, so this is its editor. The refused -5
    // must not reach the file either.
    tree.m_pVEC->GetStringValue() = "-5";
    tree.m_pVEC->EditorToValue();
    Press(dialog->m_pSaveBtn);
    EXPECT_NE(ReadFile(File).find("\tvol                 1.000000\n"), std::string::npos) << ReadFile(File);
}

TEST_F(SampleDialog, AnInvalidSampleIsReportedAndChangesNothing)
{
    dialog->SelectObject(nullptr, 12345);
    ExpectProblem("An Invalid Sample");
    // Set past the property check on purpose: if either button went on, the 7 would show in the
    // engine's sample or in a file.
    dialog->m_Record.Volume = 7;
    Press(dialog->m_pApplyBtn);
    Press(dialog->m_pSaveBtn);
    // One message for each button; the one from SelectObject was taken above.
    EXPECT_EQ(TakeProblems("An Invalid Sample"), 2);
    EXPECT_EQ(Sample().m_fVolume, 1);
    EXPECT_FALSE(engine.files.Exists(File));
}

TEST_F(SampleDialog, ASampleFileThatIsThereButCannotBeReadIsNotSavedOver)
{
    dialog->SelectObject(nullptr, sample);
    // The engine refuses to open it, or its rights let nobody read nor write it.
    for (const bool byRights : {false, true})
    {
        SCOPED_TRACE(byRights ? "mode 000" : "refused");
        WriteFile(File, "unread");
        // The path is looked up while the file can still be read.
        const fs::path onDisk = *engine.files.Locate(File);
        if (byRights)
        {
            // The rights are removed before the guard starts and restored after it ends, so only
            // the press runs under it.
            fs::permissions(onDisk, fs::perms::none);
            const CWithoutOverride asAUser;
            Press(dialog->m_pSaveBtn);
        }
        else
        {
            const CUnreadableFile unreadable(engine, File);
            Press(dialog->m_pSaveBtn);
        }
        // Restored before ReadFile, which would otherwise meet the same refusal as the dialog.
        fs::permissions(onDisk, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadFile(File), "unread");
        ExpectProblem("\"waves/test/hum.xsa\" could not be read, and is not overwritten");
        EXPECT_EQ(TakeProblems("Failure to save"), 0) << "nothing else is told";
        EXPECT_EQ(TakeProblems(""), 0);
    }
}

TEST_F(SampleDialog, ASaveOverASampleFileWithItsBracesAmissKeepsItsBytes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"XSAMPLE 1.0\n{\n\tmin_dist 2.5\n\twave \"waves/test/a.wav\"\n",
         "line 4: the text ends before the sample's closing '}'"},
        {"XSAMPLE 1.0\n{\n\tmin_dist 2.5\n}\n\twave \"waves/test/a.wav\"\n}\n",
         "line 4: '}' closes the sample before line 5, which is read all the same"},
    };
    int number = 0;
    for (const auto& [bytes, told] : cases)
    {
        SCOPED_TRACE(bytes);
        // A new name for each case makes the engine load the file afresh and keeps the two backups
        // apart.
        const std::string name = "waves/test/amiss" + std::to_string(++number) + ".xsa";
        WriteFile(name, bytes);
        engine.ClearHistory();
        dialog->SelectObject(nullptr, engine.sound.Precache(name));
        EXPECT_TRUE(Printed("File \"" + name + "\", " + told)) << testing::PrintToString(engine.output.m_Lines);
        // The damage does not stop the reading: 2.5 stands before the fault in both texts and is
        // taken.
        EXPECT_EQ(dialog->m_Record.MinDist, 2.5f);

        Press(dialog->m_pSaveBtn);
        // The wave is kept in both cases, also where it stood after the first brace, and the new
        // text has its one closing brace in place.
        EXPECT_TRUE(ReadFile(name).ends_with("\twave\t\t\"waves/test/a.wav\"\n}\n\n")) << ReadFile(name);
        // The damaged bytes are kept in a copy beside the file, and one save makes just one copy.
        EXPECT_EQ(ReadFile(name + ".damaged"), bytes);
        EXPECT_FALSE(engine.files.Exists((name + ".damaged2").c_str()));
        EXPECT_EQ(TakeProblems(""), 0);
    }
}
