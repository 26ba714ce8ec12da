/*
 * Opens the save dialog over a small design, a form with a panel and a button, presses its buttons
 * with the pointer and compares the files, printed lines and message boxes that follow. Tests that
 * save hold the dialog by a weak reference, because a save that goes through destroys it and a
 * refused one leaves it standing; Save returns which of the two happened. The process's working
 * folder is moved to the user's folder for each test and put back afterwards. Write failures are
 * staged with replaced file systems, permissions and a folder in the way, and the files on disk
 * must come through them unchanged.
 */
#include "Tulle/GUIEditor/GUIEditorSaveForm.h"

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Controls/Splitter.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Text.h"
#include "tests/Tulle/GUIEditor/GUIEditorTest.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/WithoutOverride.h"

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

/// A panel whose record cannot be written.
class CUnsavablePanel : public CPanel
{
    REFLECTED_CLASS(CUnsavablePanel, CPanel);

    // Fails without writing anything, so whoever writes the whole design meets the error at this
    // control.
    int WriteState(CBaseInterpriter&, TWriteInfoStruct&) override { return xError; }
};

// Has to run before Make creates the panel, as the one test that uses it does.
void CUnsavablePanel::Register()
{
    RegisterClass<CUnsavablePanel>(Palette::None, ClassFlag::Control);
}

/// The working folder is the user's, which holds "editor", so that the dialog's folder browser lists the folder where
/// the host writes.
class SaveDialog : public GUIEditorTest
{
protected:
    void SetUp() override
    {
        GUIEditorTest::SetUp();
        std::filesystem::create_directories(engine.files.GetUserFolder() / "editor");
        std::filesystem::create_directories(engine.files.GetUserFolder() / "forms");
        // Comes after the folders are made, since current_path throws for a folder that does not
        // exist; create_directories has also made the user's folder itself if it was missing.
        std::filesystem::current_path(engine.files.GetUserFolder());
    }

    void TearDown() override
    {
        // The working folder belongs to the whole process, so it is put back here, and before the
        // base class takes its own things down.
        std::filesystem::current_path(m_Previous);
        GUIEditorTest::TearDown();
    }

    /// Save Script over the surface, and frames until the dialog is laid out.
    CGUIEditorSaveForm* Open(const char* scriptName = "")
    {
        // Null when the design is refused, as it is for two top controls or none. An empty script
        // name leaves the dialog to propose the class name itself.
        CGUIEditorSaveForm* dialog = ShowSaveDialog(*surface, nullptr, &events, scriptName);
        // The count is fixed and nothing asks whether the layout has settled. Clicks aim at
        // positions, so a dialog that needed more frames than these eight would be missed by them.
        for (int level = 0; level < 8; ++level)
            Frame();
        return dialog;
    }

    /// The dialog's button pressed with the pointer; whether the dialog is still there.
    bool PressButton(TWeakRef<CGUIEditorSaveForm>& dialog, CBaseControl& button)
    {
        // The click may destroy the dialog and the button with it, so neither is touched
        // afterwards; only the weak reference is asked.
        ClickAt(CentreOf(button));
        return dialog.Get() != nullptr;
    }

    // True means that the save was refused or failed and the dialog stayed, false that it closed.
    bool Save(TWeakRef<CGUIEditorSaveForm>& dialog) { return PressButton(dialog, *dialog->m_pSaveButton); }

    bool Exists(const char* path) const { return engine.files.Locate(path).has_value(); }

    static std::string Text(const XStr& text) { return std::string(text.View()); }

private:
    // Read while the fixture is constructed, before SetUp moves the working folder.
    std::filesystem::path m_Previous = std::filesystem::current_path();
};

TEST_F(SaveDialog, OpensOnlyForOneTopControlAndSaysWhyNot)
{
    // Two top controls.
    auto* second = Make<CPanel>(surface);
    // The fixture's form already stands on the surface, so the added panel makes two.
    EXPECT_EQ(ShowSaveDialog(*surface, nullptr, &events, ""), nullptr);
    EXPECT_NE(MessageBox(*surface, "Unable To Save"), nullptr);

    // None.
    g_pGUIManager->DestroyControl(second);
    g_pGUIManager->DestroyControl(form);
    EXPECT_EQ(ShowSaveDialog(*surface, nullptr, &events, ""), nullptr);
    CMessageBox* box = MessageBox(*surface, "No Selection");
    ASSERT_NE(box, nullptr);
    // The expected text is converted from UTF-16 to the multibyte encoding that the box's text is
    // held in.
    EXPECT_EQ(box->text.text, Str_WideCharToMBCS(u"Нечего сохранять"));
}

TEST_F(SaveDialog, ShowsTheDesignCountProposesAClassNameAndFindsTheRoot)
{
    CGUIEditorSaveForm* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parent, surface);
    EXPECT_TRUE(dialog->abilities.Has(EControlAbility::SystemControl)); // Never saved with the design.
    EXPECT_TRUE(dialog->state_flags.Has(EControlState::Modal));
    EXPECT_EQ(dialog->caption.text, "Saving Edited Data");
    EXPECT_EQ(dialog->size, (TPoint2D{640, 480}));
    // The form, the panel and the button. The dialog is a child of the surface by now too, but is
    // not counted.
    EXPECT_EQ(dialog->m_pObjectsCount->text.text, "3");
    EXPECT_TRUE(dialog->m_pObjectsCount->state_flags.Has(EControlState::ReadOnly));
    EXPECT_EQ(dialog->m_pParentClass->text.text, "CBaseForm");
    // Open passed no name, so one is made from the parent class: CBaseForm loses its C, and
    // CCustom goes in front.
    EXPECT_EQ(dialog->m_pClassName->text.text, "CCustomBaseForm");
    EXPECT_EQ(dialog->GetRootItem(), form);
    EXPECT_EQ(dialog->m_pFolder->GetDirectory(), std::string_view("editor"));
    for (CCheckBox* box : {dialog->m_pFormFile.Get(), dialog->m_pHeaderFile.Get(), dialog->m_pSourceFile.Get()})
        EXPECT_EQ(box->check_box_state, TCheckBoxState::Checked);
    EXPECT_EQ(dialog->m_pPageControl->GetActivePage(), dialog->m_pGeneralPage);
    EXPECT_EQ(dialog->m_pGeneralPage->caption.text, Str_WideCharToMBCS(u"Общие"));
    EXPECT_TRUE(dialog->m_pScriptText->text.text.IsEmpty()); // Built when its page is first shown.
}

TEST_F(SaveDialog, HasItsButtonsOnAPanel40HighBelowThePagesAndA200WideFolderAtTheRightBehindASplitter)
{
    CGUIEditorSaveForm* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Turns position and size into edges, so that alignment can be checked as edges that meet.
    const auto rect = [](const CBaseControl& control) { return TRect2D::At(control.pos, control.size); };
    const TRect2D bottom = rect(*dialog->m_pBottomPanel);
    EXPECT_EQ(bottom.Height(), 40);
    EXPECT_EQ(rect(*dialog->m_pPageControl).bottom, bottom.top);

    TRect2D page;
    dialog->m_pGeneralPage->GetWindowClientRect(page, ClientRect::Layout);
    const TRect2D folder = rect(*dialog->m_pFolder);
    EXPECT_EQ(folder.Width(), 200);
    EXPECT_EQ(folder.right, page.right);
    const CSplitter* splitter = FirstChildOf<CSplitter>(*dialog->m_pGeneralPage);
    ASSERT_NE(splitter, nullptr);
    EXPECT_LT(splitter->pos.x, folder.left);
}

TEST_F(SaveDialog, TheRootHoldsEveryOtherSavedControlInWhateverOrderTheyCome)
{
    CGUIEditorSaveForm* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* label = Make<CLabel>(form); // The panel's sibling.
    auto* other = Make<CPanel>(surface);
    // The root is the listed control that holds all the others, or null when there is none. The
    // button alone is its own root. Panel and label are both children of the form, so without the
    // form in the list neither holds the other; form and other stand side by side on the surface.
    const struct
    {
        TControlsPtrList controls;
        CBaseControl* root;
    } cases[] = {
        {{panel, label, form}, form}, // Siblings before the control that holds them.
        {{button, panel}, panel},        {{button}, button}, {{panel, label}, nullptr}, // Two trees.
        {{form, panel, other}, nullptr},
    };
    for (const auto& [controls, root] : cases)
    {
        // One dialog takes all the rows, so a root found for one row must not linger: the null
        // expected for panel and label comes right after the button's row.
        dialog->SetData(controls, &events, "CForm");
        EXPECT_EQ(dialog->GetRootItem(), root) << controls.size();
    }
}

TEST_F(SaveDialog, AProposedNameStandsAndAParentWithoutItsLeadingCGetsCustomInFront)
{
    CGUIEditorSaveForm* dialog = Open("CustomBaseForm");
    EXPECT_EQ(dialog->m_pClassName->text.text, "CustomBaseForm");

    // With the field empty and no name passed, SetData proposes a name again, now from the new
    // root: CPanel gives CCustomPanel.
    dialog->m_pClassName->text.text.Clear();
    const TControlsPtrList controls{panel, button};
    dialog->SetData(controls, &events, nullptr);
    EXPECT_EQ(dialog->m_pClassName->text.text, "CCustomPanel");
    EXPECT_EQ(dialog->GetRootItem(), panel);

    // The form's first child does not hold the button, nor the button it, so there is no root.
    const TControlsPtrList apart{button, form->GetChilds()->GetItem(0)};
    dialog->SetData(apart, &events, "CX");
    EXPECT_EQ(dialog->GetRootItem(), nullptr);
}

TEST_F(SaveDialog, ThePreviewsAreBuiltWhenFirstShownAndKeepWhatIsTypedThere)
{
    CGUIEditorSaveForm* dialog = Open();
    dialog->m_pPageControl->SetActivePage(dialog->m_pTextPage.Get());
    EXPECT_EQ(Masked(dialog->m_pScriptText->text.text), ExpectedScript());

    dialog->m_pScriptText->text.text.Add("// typed\r\n");
    // Going to another page and back is the point here: a preview built anew at each showing would
    // lose the added line.
    dialog->m_pPageControl->SetActivePage(dialog->m_pHeaderPage.Get());
    dialog->m_pPageControl->SetActivePage(dialog->m_pTextPage.Get());
    EXPECT_TRUE(Text(dialog->m_pScriptText->text.text).ends_with("// typed\r\n"));
    dialog->m_pPageControl->SetActivePage(dialog->m_pSourcePage.Get());
    // Of two leading Cs the files drop one: class CCustomBaseForm is stored in CustomBaseForm.cff.
    // A single C stays, as CRenamed and CMine show in the tests below.
    EXPECT_NE(Text(dialog->m_pSourceText->text.text).find("ReadControlState( \"editor/CustomBaseForm.cff\" )"),
              std::string::npos);
}

TEST_F(SaveDialog, SavesTheThreeFilesUnderTheBaseNameAndCloses)
{
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    // Showing the page builds the script, so the line added next belongs to the text that Save
    // writes.
    dialog->m_pPageControl->SetActivePage(dialog->m_pTextPage.Get());
    dialog->m_pScriptText->text.text.Add("// typed\r\n");
    const TControlsPtrList controls{form, panel, button};
    // Built from the same three controls as the dialog's design, so the header and source on disk
    // must equal what the builders return for it, byte for byte.
    const TSavedDesign design = Design(controls);

    EXPECT_FALSE(Save(dialog));
    EXPECT_EQ(Masked(ReadFile("editor/CustomBaseForm.cff")), ExpectedScript() + "// typed\r\n");
    EXPECT_EQ(ReadFile("editor/CustomBaseForm.h"), Text(BuildClassHeader(design)));
    EXPECT_EQ(ReadFile("editor/CustomBaseForm.cpp"), Text(BuildClassSource(design)));
    // The added line is eight characters with a carriage return and a line feed, ten bytes. The
    // sum relies on the expected script being as long as the one written.
    const size_t scriptSize = ExpectedScript().size() + 10;
    // The folder "editor" has no separator at its end, so a backslash is put in before the file's
    // name and shows in the message; ReadFile reaches the same file with a forward slash.
    EXPECT_TRUE(
        Printed(Va("Saving Form File \"editor\\CustomBaseForm.cff\", %d bytes.", static_cast<int>(scriptSize))));
    EXPECT_TRUE(Printed("Saving Header File \"editor\\CustomBaseForm.h\""));
    EXPECT_TRUE(Printed("Saving Source File \"editor\\CustomBaseForm.cpp\""));
}

TEST_F(SaveDialog, ARenameAfterTheScriptIsShownKeepsItsObjectLineWhileTheClassIsBuiltAnewWithoutWhatWasTyped)
{
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    dialog->m_pPageControl->SetActivePage(dialog->m_pTextPage.Get());
    dialog->m_pPageControl->SetActivePage(dialog->m_pHeaderPage.Get());
    dialog->m_pPageControl->SetActivePage(dialog->m_pSourcePage.Get());
    dialog->m_pHeaderText->text.text.Add("// typed in the header\r\n");
    dialog->m_pSourceText->text.text.Add("// typed in the source\r\n");
    // Changed only after all three previews exist. The script is saved as it was shown, so its
    // Object line keeps the old class, while the header and source are made again for CRenamed and
    // lose the lines typed into them. The file names follow the new class.
    dialog->m_pClassName->text.text = "CRenamed";

    EXPECT_FALSE(Save(dialog));
    const std::string script = ReadFile("editor/CRenamed.cff");
    EXPECT_NE(script.find("\r\n\r\nObject CCustomBaseForm\r\nParent CBaseForm\r\n"), std::string::npos);
    EXPECT_EQ(script.find("CRenamed"), std::string::npos);
    const std::string header = ReadFile("editor/CRenamed.h");
    EXPECT_NE(header.find("class CRenamed : public CBaseForm\r\n"), std::string::npos);
    EXPECT_TRUE(header.ends_with("#endif // ! _CRENAMED_H_INCLUDED_"));
    const std::string source = ReadFile("editor/CRenamed.cpp");
    EXPECT_NE(source.find("ReadControlState( \"editor/CRenamed.cff\" )"), std::string::npos);
    for (const std::string& text : {header, source})
        EXPECT_EQ(text.find("// typed in"), std::string::npos);
}
TEST_F(SaveDialog, TheFolderGetsASeparatorOnlyWhenItLacksOneAndUntickedFilesAreNotWritten)
{
    // Pairs of a folder and the path it must give. A folder that ends in either kind of slash gets
    // nothing added. The empty one stays empty too: a separator in front of CMine.cff would turn
    // it into a path from the root.
    for (const auto& [folder, path] : std::initializer_list<std::pair<const char*, const char*>>{
             {"forms/", "forms/CMine.cff"}, {"", "CMine.cff"}, {"forms\\", "forms\\CMine.cff"}})
    {
        // A save that goes through closes the dialog, so each round opens its own.
        TWeakRef<CGUIEditorSaveForm> dialog = Open();
        // Confined to the working folder, the browser names it with an empty text.
        dialog->m_pFolder->selct_dir_flags.Set(ESelectDirFlag::DenyUpFromRoot);
        dialog->m_pFolder->SetDirectory(folder);
        dialog->m_pClassName->text.text = "CMine";
        dialog->m_pHeaderFile->SetCheckState(0);
        dialog->m_pSourceFile->SetCheckState(0);
        EXPECT_FALSE(Save(dialog)) << folder;
        EXPECT_TRUE(Printed(Va("Saving Form File \"%s\"", path))) << path;
        EXPECT_TRUE(Exists(path)) << path;
        EXPECT_FALSE(Exists("forms/CMine.h"));
    }

    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    dialog->m_pClassName->text.text = "CNothing";
    for (CCheckBox* box : {dialog->m_pFormFile.Get(), dialog->m_pHeaderFile.Get(), dialog->m_pSourceFile.Get()})
        box->SetCheckState(0);
    // With no box ticked there is nothing to write, and that counts as success: the dialog closes.
    EXPECT_FALSE(Save(dialog));
    EXPECT_FALSE(Exists("editor/CNothing.cff"));
}

TEST_F(SaveDialog, RefusesNamesThatCannotBeSavedAndKeepsTheDialogAsItWas)
{
    // A row holds what is put into the two name fields and the line that must be printed for it.
    struct TCase
    {
        const char* className;
        const char* parentName;
        std::string printed;
    };
    // Device names are refused whatever their case, as Con shows. CCon is no device itself, but
    // its files would drop one C and be called Con. The name with the dots and the backslash would
    // lead out of the chosen folder.
    for (const TCase& row : {
             TCase{"", "CBaseForm", Str_WideCharToMBCS(u"Имя класса не должно быть пустым")},
             TCase{"CMy Form", "CBaseForm", Str_WideCharToMBCS(u"В имени класса не должно быть пробелов.")},
             TCase{"..\\x", "CBaseForm", "The class name \"..\\x\" is not an identifier"},
             TCase{"CMyForm", "C.Base", "The parent class name \"C.Base\" is not an identifier"},
             TCase{"Con", "CBaseForm", "The class name \"Con\" is a device's name, which no file can have"},
             TCase{"LPT3", "CBaseForm", "The class name \"LPT3\" is a device's name, which no file can have"},
             TCase{"CCon", "CBaseForm",
                   "The class name \"CCon\" names its files \"Con\", a device's name, which no file can have"},
         })
    {
        TWeakRef<CGUIEditorSaveForm> dialog = Open();
        dialog->m_pClassName->text.text = row.className;
        dialog->m_pParentClass->text.text = row.parentName;
        EXPECT_TRUE(Save(dialog)) << row.printed;
        EXPECT_TRUE(Printed(row.printed)) << row.printed;
        EXPECT_EQ(dialog->m_pPageControl->GetActivePage(), dialog->m_pGeneralPage);
        // From "editor", the name "..\x" would lead to x.cff in the user's folder, which is where
        // this looks.
        EXPECT_FALSE(Exists("x.cff"));
        // The refusal left the dialog standing, so it is removed by hand before the next row opens
        // another.
        g_pGUIManager->DestroyControl(dialog.Get());
    }

    // A nameless control refuses first.
    button->SetObjectIDs("");
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    // Now both refusals apply, the button without a name and the empty class name, and the
    // button's is the one expected.
    dialog->m_pClassName->text.text = "";
    EXPECT_TRUE(Save(dialog));
    EXPECT_TRUE(Printed("Invalid (empty) Object Name, class CButton"));
    EXPECT_EQ(dialog->m_pPageControl->GetActivePage(), dialog->m_pGeneralPage);
}

TEST_F(SaveDialog, AFileThatCannotBeOpenedIsReportedAndTheDialogStaysWhileTheOthersAreTried)
{
    // The host writes only within the user's folder.
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    // The folder already ends in a separator, so the paths in the messages are the slash followed
    // directly by the file's name.
    dialog->m_pFolder->SetDirectory("/");
    EXPECT_TRUE(Save(dialog));
    EXPECT_TRUE(Printed("Failure to open file /CustomBaseForm.cff for \".cff\" script file writing"));
    // Part of a line is enough for Printed; the whole texts are compared in the message box below.
    EXPECT_TRUE(Printed("for \".h\" header file writing"));
    EXPECT_TRUE(Printed("for \".cpp\" file writing"));
    CMessageBox* box = MessageBox(*dialog, "Error");
    ASSERT_NE(box, nullptr);
    // One box gathers the whole attempt: a line for each file that failed, in the order form,
    // header, source, and then the outcome for all of them.
    EXPECT_EQ(box->text.text, "Failure to open file /CustomBaseForm.cff for \".cff\" script file writing\n"
                              "Failure to open file /CustomBaseForm.h for \".h\" header file writing\n"
                              "Failure to open file /CustomBaseForm.cpp for \".cpp\" file writing\n"
                              "None of the files is saved: each is left as it was");
    // The next Save clicks the dialog's button by its position, so the box has to be gone first.
    box->CloseWindow();
    Frame();

    dialog->m_pFolder->SetDirectory("editor");
    EXPECT_FALSE(Save(dialog));
    EXPECT_TRUE(Exists("editor/CustomBaseForm.cff"));
}

TEST_F(SaveDialog, EachFileThatCannotBeWrittenIsToldOnTheScreenAndLeftAsItWas)
{
    constexpr std::string_view Form = "the saved form\r\n";
    constexpr std::string_view Header = "the saved header\r\n";
    // Only the form and the header exist beforehand. A failed save must therefore leave two files
    // unchanged and the third absent, and the count of 2 entries below rests on that.
    WriteFile("editor/CustomBaseForm.cff", Form);
    WriteFile("editor/CustomBaseForm.h", Header);
    constexpr std::string_view Failures[] = {
        "Failure to write file editor\\CustomBaseForm.cff, the \".cff\" script file is not saved",
        "Failure to write file editor\\CustomBaseForm.h, the \".h\" header file is not saved",
        "Failure to write file editor\\CustomBaseForm.cpp, the \".cpp\" file is not saved"};

    // A write that breaks off, a buffer lost at close without a word, and a close that says it lost bytes.
    using enum CFailingFileSystem::EFault;
    for (const auto fault : {WriteBreaksOff, CloseLoses, CloseFails})
    {
        SCOPED_TRACE(static_cast<int>(fault));
        // Printed looks at what was output so far, so lines left from the round before would pass
        // for this round's.
        engine.ClearHistory();
        TWeakRef<CGUIEditorSaveForm> dialog = Open();
        {
            // In force for the click alone: it ends with the block, before the files are read
            // back.
            const CFailingFileSystem failing(engine, fault);
            EXPECT_TRUE(Save(dialog));
        }
        for (const std::string_view line : Failures)
            EXPECT_TRUE(Printed(line)) << line;
        const CMessageBox* box = MessageBox(*dialog, "Error");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text.text, Va("%s\n%s\n%s\nNone of the files is saved: each is left as it was", Failures[0],
                                     Failures[1], Failures[2]));
        // Holds for the losses at close as well: a file may be called saved only after its close
        // has been checked.
        EXPECT_FALSE(Printed("Saving Form File"));
        EXPECT_EQ(ReadFile("editor/CustomBaseForm.cff"), Form);
        EXPECT_EQ(ReadFile("editor/CustomBaseForm.h"), Header);
        EXPECT_FALSE(Exists("editor/CustomBaseForm.cpp"));
        // Counts all entries of the folder, so a draft under whatever name would make it more than
        // the form and the header.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(engine.files.GetUserFolder() / "editor"),
                                std::filesystem::directory_iterator()),
                  2)
            << "no draft left";
        g_pGUIManager->DestroyControl(dialog.Get());
    }

    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    // The same design saves normally once nothing fails, replacing the two old files and adding
    // the third.
    EXPECT_FALSE(Save(dialog));
    EXPECT_NE(ReadFile("editor/CustomBaseForm.cff"), Form);
    EXPECT_NE(ReadFile("editor/CustomBaseForm.h"), Header);
    EXPECT_TRUE(Exists("editor/CustomBaseForm.cpp"));
}

/// Writes that fail for the files whose paths hold a text, as a disk that is full for them only.
class CFailingWritesTo final : public CFileSystemInPlace
{
public:
    CFailingWritesTo(host::CEngine& engine, std::string_view part) : CFileSystemInPlace(engine), m_Part(part) {}

    // Opens the file for real and notes its handle when it is opened for writing and its path
    // holds the text. A failed open returns 0 and is not noted.
    int Open(const char* path, const char* mode) override
    {
        const int file = Files().Open(path, mode);
        if (file && mode[0] == 'w' && std::string_view(path).find(m_Part) != std::string_view::npos)
            m_Failing.insert(file);
        return file;
    }
    // Reports no bytes written for a noted file, so the caller sees a short write; other files are
    // written as usual.
    int Write(const void* buffer, int size, int file) override
    {
        return m_Failing.contains(file) ? 0 : Files().Write(buffer, size, file);
    }

private:
    // A string of its own and not a view: the test below passes a temporary that is gone before
    // the first Open.
    std::string m_Part;
    // Handles, because Write is given no path to compare.
    std::set<int> m_Failing;
};

TEST_F(SaveDialog, TheThreeFilesAreSavedTogetherOrEachIsLeftAsItWas)
{
    const fs::path editor = engine.files.GetUserFolder() / "editor";
    // Static, so that the path lambda can index it without capturing it. Its order must match that
    // of Saved, since one index serves both.
    static constexpr std::array<std::string_view, 3> Extensions = {".cff", ".h", ".cpp"};
    constexpr std::array<std::string_view, 3> Saved = {"the saved form\r\n", "the saved header\r\n",
                                                       "the saved source\r\n"};
    const auto path = [](size_t file) { return "editor/CustomBaseForm" + std::string(Extensions[file]); };
    // Gathers names and not just a count, so a mismatch tells which draft or moved file was left
    // behind.
    const auto entries = [&] {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(editor))
            names.insert(entry.path().filename().string());
        return names;
    };
    const std::set<std::string> savedNames = {"CustomBaseForm.cff", "CustomBaseForm.cpp", "CustomBaseForm.h"};

    enum class EFault
    {
        Unreadable, ///< refused before anything is written
        ReadOnly,   ///< refused once the drafts are written
        Full,       ///< its draft cannot be written
        Stuck,      ///< it cannot be moved aside, after those before it were
    };
    // Four faults on each of three files make twelve rounds. When the last file is the one that
    // fails, whatever was done for the first two has to be undone.
    for (const EFault fault : {EFault::Unreadable, EFault::ReadOnly, EFault::Full, EFault::Stuck})
    {
        for (size_t failing = 0; failing < Extensions.size(); ++failing)
        {
            SCOPED_TRACE(path(failing) + " fault " + std::to_string(static_cast<int>(fault)));
            engine.ClearHistory();
            for (size_t file = 0; file < Extensions.size(); ++file)
                WriteFile(path(file), Saved[file]);
            const fs::path onDisk = engine.files.GetUserFolder() / path(failing);
            // The name an old file takes while it is moved aside, CustomBaseForm.cff.old for the
            // form.
            const fs::path aside = onDisk.string() + ".old";
            const std::string shown = "editor\\CustomBaseForm" + std::string(Extensions[failing]);
            std::string failure;
            TWeakRef<CGUIEditorSaveForm> dialog = Open();
            {
                // Declared outside the switch so that the chosen fault is still in force at Save;
                // both end with the block, before the files are read back.
                std::optional<CUnreadableFile> unreadable;
                std::optional<CFailingWritesTo> full;
                switch (fault)
                {
                case EFault::Unreadable:
                    unreadable.emplace(engine, path(failing).c_str());
                    failure = UnreadableFileMessage(shown.c_str());
                    break;
                case EFault::ReadOnly:
                    // Only the file loses its write permission. The folder keeps its own, so
                    // drafts can still be written beside it.
                    fs::permissions(onDisk, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                    fs::perm_options::remove);
                    failure = "Failure to open file " + shown;
                    break;
                case EFault::Full:
                    // Drafts carry the file's full name and ".new". With the extension in front
                    // the text fits one draft only: ".h.new" is found in neither
                    // CustomBaseForm.cff.new nor CustomBaseForm.cpp.new.
                    full.emplace(engine, std::string(Extensions[failing]) + ".new");
                    failure = "Failure to write file " + shown;
                    break;
                case EFault::Stuck:
                    fs::create_directory(aside); // No file can be renamed over a folder.
                    failure = "Failure to write file " + shown;
                    break;
                }
                Save(dialog);
            }
            ASSERT_NE(dialog.Get(), nullptr) << "the dialog stays";
            for (size_t file = 0; file < Extensions.size(); ++file)
                EXPECT_EQ(ReadFile(path(file)), Saved[file]) << path(file);
            std::set<std::string> expected = savedNames;
            // The folder that blocks the way was made by the test, so the save must leave it
            // there.
            if (fault == EFault::Stuck)
                expected.insert(aside.filename().string());
            EXPECT_EQ(entries(), expected) << "no draft and nothing aside is left";

            EXPECT_FALSE(Printed("Saving ")) << "nothing is said to be saved";
            EXPECT_TRUE(Printed(failure)) << failure;
            const CMessageBox* box = MessageBox(*dialog, "Error");
            ASSERT_NE(box, nullptr);
            // Only the beginning and the end of the box are fixed here; between them the text may
            // give the reason, as it does for the folder in the way.
            EXPECT_TRUE(box->text.text.View().starts_with(failure)) << box->text.text.View();
            EXPECT_TRUE(box->text.text.View().ends_with("\nNone of the files is saved: each is left as it was"));
            if (fault == EFault::Stuck)
                EXPECT_NE(box->text.text.View().find(": a folder has the name '" + aside.filename().string() + "'"),
                          std::string_view::npos)
                    << box->text.text.View();

            // Fits all four faults: adding a permission that is there changes nothing, and remove
            // returns false for a path that does not exist. Without it, the next round could not
            // write a file that is still read-only.
            fs::permissions(onDisk, fs::perms::owner_write, fs::perm_options::add);
            fs::remove(aside);
            g_pGUIManager->DestroyControl(dialog.Get());
        }
    }

    // Nothing in the way, the three are saved and said to be, and nothing else is left.
    engine.ClearHistory();
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    EXPECT_FALSE(Save(dialog));
    for (size_t file = 0; file < Extensions.size(); ++file)
        EXPECT_NE(ReadFile(path(file)), Saved[file]) << path(file);
    EXPECT_EQ(entries(), savedNames);
    EXPECT_TRUE(Printed("Saving Form File \"editor\\CustomBaseForm.cff\""));
    EXPECT_TRUE(Printed("Saving Source File \"editor\\CustomBaseForm.cpp\""));
}

TEST_F(SaveDialog, AScriptThatDidNotReadWholeKeepsItsOldBytesBesideIt)
{
    constexpr std::string_view Broken = "Object CCustomBaseForm\r\nParent CBaseForm\r\nconstruct_object {";
    WriteFile("editor/CustomBaseForm.cff", Broken);
    // Notes that the script was not read whole, in place of a real read that failed. The save then
    // keeps the old bytes under the name with ".damaged" and still writes the new script under the
    // usual one.
    NoteFileRead("editor/CustomBaseForm.cff", false);
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    EXPECT_FALSE(Save(dialog));
    EXPECT_EQ(ReadFile("editor/CustomBaseForm.cff.damaged"), Broken);
    EXPECT_NE(ReadFile("editor/CustomBaseForm.cff"), Broken);
}

TEST_F(SaveDialog, ARecordThatCannotBeWrittenSavesNothing)
{
    CUnsavablePanel::Register();
    Make<CUnsavablePanel>(form);
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    EXPECT_TRUE(Save(dialog));
    EXPECT_EQ(std::ranges::count_if(engine.output.m_Lines,
                                    [](const std::string& line) {
                                        return line.find("Failure to write the state of a control") !=
                                               std::string::npos;
                                    }),
              1); // Once, though showing the page and saving both want the script.
    EXPECT_TRUE(dialog->m_pScriptText->text.text.IsEmpty());
    EXPECT_FALSE(Exists("editor/CustomBaseForm.cff"));
    // One control that cannot be recorded stops the whole save and not the script alone, so the
    // header is missing as well.
    EXPECT_FALSE(Exists("editor/CustomBaseForm.h"));
}

TEST_F(SaveDialog, SavingDropsTheBindingsOfDestroyedObjects)
{
    auto* gone = Make<CButton>(panel);
    // The true has an entry made when there is none, as for this new button.
    events.FindInfo(gone, "OnMouseClick", true)->m_sHandlerName = "OnGone";
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    // Destroyed while the dialog is open, so the binding outlives its object until the save drops
    // it.
    g_pGUIManager->DestroyControl(gone);
    EXPECT_FALSE(Save(dialog));
    // Asserted, because the next line reads the first entry. What is left is the binding of the
    // fixture's own button.
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.GetItem(0)->GetObject(), button);
    EXPECT_EQ(ReadFile("editor/CustomBaseForm.cpp").find("OnGone"), std::string::npos);
}

TEST_F(SaveDialog, CancelClosesWithoutWriting)
{
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    // The three file boxes are still ticked, so a save here would have left the form file behind.
    EXPECT_FALSE(PressButton(dialog, *dialog->m_pCancelButton));
    EXPECT_FALSE(Exists("editor/CustomBaseForm.cff"));
}

} // namespace

TEST_F(SaveDialog, AReadOnlyFileOrAMissingFolderIsReportedAndNothingElseChanges)
{
    namespace fs = std::filesystem;
    struct TCase
    {
        const char* m_pLocked; ///< The read-only file, or null for a folder that is gone.
        std::vector<const char*> m_Reports;
    };
    // The folder is given as "editor/new", so the messages join it and the file's name with a
    // backslash. A locked file brings a report for itself; a folder that is gone brings one for
    // each of the three.
    const TCase cases[] = {
        {"CustomBaseForm.cff",
         {"Failure to open file editor/new\\CustomBaseForm.cff for \".cff\" script file writing"}},
        {"CustomBaseForm.h", {"Failure to open file editor/new\\CustomBaseForm.h for \".h\" header file writing"}},
        {"CustomBaseForm.cpp", {"Failure to open file editor/new\\CustomBaseForm.cpp for \".cpp\" file writing"}},
        {nullptr,
         {"Failure to open file editor/new\\CustomBaseForm.cff for \".cff\" script file writing",
          "Failure to open file editor/new\\CustomBaseForm.h for \".h\" header file writing",
          "Failure to open file editor/new\\CustomBaseForm.cpp for \".cpp\" file writing"}},
    };
    const fs::path editor = engine.files.GetUserFolder() / "editor";
    const fs::path folder = editor / "new";
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.m_pLocked ? test.m_pLocked : "no folder");
        engine.output.ClearHistory();
        fs::create_directories(folder);
        for (const char* name : {"CustomBaseForm.cff", "CustomBaseForm.h", "CustomBaseForm.cpp"})
            WriteFile(std::string("editor/new/") + name, "as it was\r\n");
        TWeakRef<CGUIEditorSaveForm> dialog = Open();
        dialog->m_pFolder->SetDirectory("editor/new");
        // When the folder is to be missing, its parent is locked, so that the save cannot make it
        // again.
        const fs::path locked = test.m_pLocked ? folder / test.m_pLocked : editor;
        // Removed after the dialog has been pointed at it, and before the parent loses its write
        // permission, without which nothing could be removed from it.
        if (!test.m_pLocked)
            fs::remove_all(folder);
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        {
            // Ends with the block, so permissions are restored and files compared without it.
            const CWithoutOverride asAUser;
            EXPECT_TRUE(Save(dialog)) << "the dialog stays for another try";
        }
        // Restored ahead of the checks, because the ASSERT further down can leave the test, and
        // the next round has to write here again.
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
        for (const char* report : test.m_Reports)
            EXPECT_TRUE(Printed(report)) << report;
        if (test.m_pLocked)
        {
            EXPECT_EQ(ReadFile(std::string("editor/new/") + test.m_pLocked), "as it was\r\n");
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3) << "no draft left";
        }
        else
            EXPECT_FALSE(fs::exists(folder));
        ASSERT_NE(dialog.Get(), nullptr);
        // The chosen folder stays in the dialog even when it no longer exists, so another try
        // starts from the same place.
        EXPECT_EQ(ViewOf(dialog->m_pFolder->GetDirectory()), "editor/new");
        g_pGUIManager->DestroyControl(dialog.Get());
    }
}

TEST_F(SaveDialog, AFileThatIsThereButCannotBeReadIsToldAndLeftAndTheOthersAreNotSavedWithoutIt)
{
    constexpr std::string_view Header = "a header that cannot be read\r\n";
    WriteFile("editor/CustomBaseForm.h", Header);
    TWeakRef<CGUIEditorSaveForm> dialog = Open();
    {
        // The file is there all along and only its reading is blocked, until the block ends and
        // its bytes can be compared.
        const CUnreadableFile unreadable(engine, "editor/CustomBaseForm.h");
        EXPECT_TRUE(Save(dialog));
    }
    constexpr std::string_view Told = "\"editor\\CustomBaseForm.h\" could not be read, and is not overwritten";
    EXPECT_TRUE(Printed(Told));
    const CMessageBox* box = MessageBox(*dialog, "Error");
    ASSERT_NE(box, nullptr);
    // Only the unreadable header has a line. The form and the source had nothing in their way and
    // are held back with it, which the last line says.
    EXPECT_EQ(box->text.text, std::string(Told) + "\nNone of the files is saved: each is left as it was");
    EXPECT_EQ(ReadFile("editor/CustomBaseForm.h"), Header);
    EXPECT_FALSE(Exists("editor/CustomBaseForm.cff"));
    EXPECT_FALSE(Exists("editor/CustomBaseForm.cpp"));
}
