#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/GUIEditor/FormScriptReader.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "tests/Tulle/GUIEditor/GUIEditorTest.h"
#include "tests/support/NotAFile.h"

#include <filesystem>
#include <string>

namespace
{

/// Stands for the editor's main form: its dialog's Ok reads the chosen file, emptying the design first unless it
/// merges.
class CEditorStandIn : public CObjWithProps
{
public:
    // Bound to the dialog's notification by Choose. Any result but 0 is ignored and leaves no
    // answer, so the tests can count the attempts by the size of answers.
    void OnDialog(CBaseDialog* dialog, int result)
    {
        if (result != 0)
            return;
        TOpenScriptTarget target{.m_pSurface = surface, .m_pEvents = events, .m_pScriptName = &scriptName};
        // When merging, the callback stays empty and the design is kept. Otherwise it counts its
        // calls, which lets a test prove that a refused script never emptied the design.
        if (!merge)
            target.m_ClearDesign = [this] {
                ++cleared;
                clear();
            };
        answers.push_back(OpenScriptFromDialog(Cast<COpenFileDialog>(dialog), target));
    }

    CBaseForm* surface = nullptr;
    CEventsInfo* events = nullptr;
    std::function<void()> clear;
    bool merge = false;
    int cleared = 0;
    XStr scriptName;
    std::vector<int> answers;
};

/// The designed form saved as "editor/CustomBaseForm.cff" in the user's folder, which is the working folder.
class OpenScript : public GUIEditorTest
{
protected:
    void SetUp() override
    {
        GUIEditorTest::SetUp();
        std::filesystem::create_directories(engine.files.GetUserFolder() / "editor");
        // The working folder belongs to the whole process, so TearDown has to put it back.
        std::filesystem::current_path(engine.files.GetUserFolder());
        const TControlsPtrList controls{form, panel, button};
        XStr script;
        EXPECT_EQ(BuildFormScript(Design(controls), script), 0);
        // Kept in memory to cut a faulty script from it and to compare with the file after a
        // recovery.
        saved = script.View();
        WriteFile("editor/CustomBaseForm.cff", saved);

        editor.surface = surface;
        editor.events = &events;
        // A weak reference, so the tests can see that the form was destroyed and a second clearing
        // finds null and destroys nothing.
        designed = form;
        editor.clear = [this] {
            if (CBaseForm* old = designed.Get())
                g_pGUIManager->DestroyControl(old);
            events.Clear();
            editor.scriptName.Clear(); // As a new design does.
        };
    }

    void TearDown() override
    {
        // Leaves the user's folder before the base class tears down, in the reverse order of
        // SetUp.
        std::filesystem::current_path(m_Previous);
        GUIEditorTest::TearDown();
    }

    /// The file dialog of Open Script with the name typed in, its Ok pressed; whether the dialog is still there.
    bool Choose(const char* name)
    {
        // Held weakly because Ok may destroy the dialog; the return value is read through this
        // reference after the click.
        TWeakRef<COpenFileDialog> dialog = ShowOpenScriptDialog(*surface);
        EXPECT_TRUE(dialog.Get());
        if (!dialog)
            return false;
        // Has to be bound before the click on Ok, or no answer would be recorded.
        dialog->Bind<EV_DIALOG_NOTIFICATION, &CEditorStandIn::OnDialog>(&editor);
        for (int level = 0; level < 8; ++level)
            Frame();
        // The name goes straight into the box's text and is not typed by keys.
        dialog->sdd_left_client->cb_selected_file->text.text = name;
        ClickAt(CentreOf(*dialog->bt_ok));
        return dialog.Get() != nullptr;
    }

    /// The designed forms on the surface.
    std::vector<CBaseForm*> Forms() const
    {
        std::vector<CBaseForm*> forms;
        for (CBaseForm& child : TChildsOf<CBaseForm>(*surface))
        {
            // Leaves out system controls, so that only forms of the design are counted.
            if (!child.abilities.Has(EControlAbility::SystemControl))
                forms.push_back(&child);
        }
        return forms;
    }

    /// How many live objects have the name.
    static int Named(std::string_view name)
    {
        int count = 0;
        for (const CObjectsListObjectInfoRec& record : *g_pObjectsList)
        {
            const CObjWithProps* object = record.GetObjWithProps();
            // Adds 1 for a match and 0 otherwise; a record without an object counts as 0.
            count += object && object->GetObjectIDs() == name;
        }
        return count;
    }

    TWeakRef<CBaseForm> designed;
    CEditorStandIn editor;
    std::string saved;

private:
    // Taken when the fixture is constructed, which is before SetUp changes the working folder.
    std::filesystem::path m_Previous = std::filesystem::current_path();
};

TEST_F(OpenScript, ReplacesTheDesignWithTheScriptsTreeAndBindingsAndClosesTheDialog)
{
    EXPECT_FALSE(Choose("CustomBaseForm.cff"));
    EXPECT_EQ(editor.answers, std::vector<int>{0});
    EXPECT_EQ(editor.cleared, 1);
    // The clearing empties this name, so the name must be set after the design was cleared.
    EXPECT_EQ(editor.scriptName, "CustomBaseForm");
    EXPECT_EQ(designed.Get(), nullptr);

    const std::vector<CBaseForm*> forms = Forms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0]->GetObjectIDs(), "Form1");
    // Looked up in the new form: the binding has to belong to the button that was read, as the old
    // one is gone.
    CBaseControl* readButton = forms[0]->FindControlByID("btOk");
    ASSERT_NE(readButton, nullptr);
    EXPECT_EQ(readButton->parent->GetObjectIDs(), "Panel1");
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.FindInfo(readButton, "OnMouseClick", false)->m_sHandlerName, "OnOkClick");
}

TEST_F(OpenScript, MergingAddsTheTreeBesideTheDesignAndKeepsItsBindings)
{
    editor.merge = true;
    EXPECT_FALSE(Choose("CustomBaseForm.cff"));
    EXPECT_EQ(editor.cleared, 0);
    EXPECT_EQ(Forms().size(), 2u);
    ASSERT_EQ(events.Count(), 2);
    // The design's own binding keeps its place at 0, and the one read from the script follows it
    // for the new button.
    EXPECT_EQ(events.GetItem(0)->GetObject(), button);
    EXPECT_NE(events.GetItem(1)->GetObject(), button);
}

TEST_F(OpenScript, AFaultyScriptKeepsTheDesignAndTheDialogForAnotherChoice)
{
    // Half of the text: a script of 601 characters is cut to its first 300, so reading starts and
    // then fails.
    WriteFile("editor/Cut.cff", saved.substr(0, saved.size() / 2));
    EXPECT_TRUE(Choose("Cut.cff"));
    EXPECT_EQ(TakeProblems("Script Error"), 1);
    EXPECT_EQ(editor.answers, std::vector<int>{-1});
    // The design may be emptied only once the script has been read without fault; clearing any
    // earlier would lose it here.
    EXPECT_EQ(editor.cleared, 0);
    // The name is set even though the script was refused.
    EXPECT_EQ(editor.scriptName, "Cut");
    EXPECT_EQ(Forms(), std::vector<CBaseForm*>{form});
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.GetItem(0)->GetObject(), button);
    EXPECT_EQ(Named("Panel1"), 1); // What was read is gone again.
}

TEST_F(OpenScript, AFileThatCannotBeLoadedIsToldInABoxAndClosesTheDialog)
{
    // A file that cannot be loaded closes the dialog, while a faulty script leaves it open.
    EXPECT_FALSE(Choose("Missing.cff"));
    EXPECT_GE(TakeProblems("Missing.cff"), 1);
    EXPECT_EQ(editor.answers, std::vector<int>{-1});
    EXPECT_EQ(editor.cleared, 0);
    CMessageBox* box = MessageBox(*surface, "Error");
    ASSERT_NE(box, nullptr);
    // Only the beginning of the message is compared, up to the quote that opens the file's name.
    EXPECT_NE(std::string(box->text.text.View()).find("Error Loading GUI Script File \""), std::string::npos);
    EXPECT_EQ(Forms().size(), 1u);
}

TEST_F(OpenScript, WithoutADialogNothingIsRead)
{
    // Without a dialog there is no file name to read, so the answer is -1 at once.
    EXPECT_EQ(OpenScriptFromDialog(nullptr, {.m_pSurface = surface, .m_pEvents = &events}), -1);
}

TEST_F(OpenScript, ASaveCutShortOnceItsDraftsWereWrittenIsFinishedBeforeTheScriptIsRead)
{
    // Killed with the script moved aside and its draft not yet in its place.
    const std::filesystem::path editorFolder = engine.files.GetUserFolder() / "editor";
    // Sets up the state between two renames: the complete draft is still called .new, the earlier
    // script is already .old, and the .saving file is still there.
    std::filesystem::rename(editorFolder / "CustomBaseForm.cff", editorFolder / "CustomBaseForm.cff.new");
    // Differs from the saved script on purpose, so the comparison below shows that the draft was
    // put in place and not the old file.
    WriteFile("editor/CustomBaseForm.cff.old", "Object CCustomBaseForm\r\n");
    WriteFile("editor/CustomBaseForm.saving", "");

    EXPECT_FALSE(Choose("CustomBaseForm.cff"));
    EXPECT_EQ(editor.answers, std::vector<int>{0});
    EXPECT_TRUE(Printed("A Save Script of 'CustomBaseForm' was cut short once its files were written: the new files "
                        "are in place"));
    EXPECT_EQ(ReadFile("editor/CustomBaseForm.cff"), saved);
    // Once the save is finished none of its helper files may remain.
    for (const char* left : {"CustomBaseForm.cff.new", "CustomBaseForm.cff.old", "CustomBaseForm.saving"})
        EXPECT_FALSE(std::filesystem::exists(editorFolder / left)) << left;
    ASSERT_EQ(Forms().size(), 1u);
}

#ifndef _WIN32
TEST_F(OpenScript, AScriptThatIsNoPlainFileOrTooLargeIsRefusedByItsNameAndTheDesignStays)
{
    const std::filesystem::path file = engine.files.GetUserFolder() / "editor/CustomBaseForm.cff";
    for (const TNotAFile& kind : NotAFiles())
    {
        SCOPED_TRACE(kind.what);
        // Clears the path for the next kind: in the first round it removes the script from SetUp,
        // later what the round before made.
        std::filesystem::remove(file);
        kind.make(file);
        engine.ClearHistory();
        // Emptied in every round so that exactly one answer is expected; cleared is not reset, so
        // its 0 holds across all rounds.
        editor.answers.clear();
        EXPECT_FALSE(Choose("CustomBaseForm.cff"));
        TakeProblems("CustomBaseForm.cff");
        EXPECT_TRUE(Printed("CustomBaseForm.cff" + kind.told)) << testing::PrintToString(engine.output.m_Lines);
        EXPECT_EQ(editor.answers, std::vector<int>{-1});
        EXPECT_EQ(editor.cleared, 0);
        CMessageBox* box = MessageBox(*surface, "Error");
        ASSERT_NE(box, nullptr);
        // Removed so that the next round finds its own box and not this one.
        g_pGUIManager->DestroyControl(box);
        EXPECT_EQ(Forms().size(), 1u);
    }
    std::filesystem::remove(file);
}
#endif

} // namespace
