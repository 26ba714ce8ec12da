/*
 * Drives the inspector's script page through its Get, Set, Save and Load click handlers, then
 * checks the live form, the message boxes, the console output and the saved file. The fixture
 * opens a form with controls a and b, opens the inspector and keeps the file's content for later
 * comparison. Get turns the live form into text and Set reads text into the form, while Save and
 * Load go between the form and ui/design.form. The failure tests damage the form, the permissions
 * or the file system and expect a report and unchanged file content. One test types through the
 * engine's input instead of calling handlers.
 */
#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "cl/ui/base/Property.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/system/Text.h"
#include "tests/cl/Tulle/ui_support/InspectorTest.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/WithoutOverride.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace
{

class UIEditorControlScript : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        Open(R"(text a { x 410 y 100 width 50 height 20 text "Привет" }
                text b { x 410 y 140 width 50 height 20 })");
        OpenInspector();
        // Taken after Open, so it is the file as the test body finds it. A file that cannot be
        // read counts as an empty string both here and in SavedFileChanged, so the two sides
        // compare alike.
        saved = engine.files.ReadWhole(SavedFile).value_or("");
    }

    /// The form's own file, as the engine serves it.
    static constexpr std::string_view SavedFile = "ui/design.form";
    /// What it held before the test.
    std::string saved;
    bool SavedFileChanged() const { return engine.files.ReadWhole(SavedFile).value_or("") != saved; }

    // Gives the editor's own text, not a copy: a test puts a script in by assignment, and the Set
    // handler finds it there.
    XStr& Script() const { return panel->se_ae->text.text; }

    // Joins each box on the desktop into "caption: text", so that one comparison covers the number
    // of boxes and their wording.
    std::vector<std::string> MessageBoxes() const
    {
        std::vector<std::string> boxes;
        for (const CMessageBox& box : TChildsOf<CMessageBox>(*deskTop))
            boxes.push_back(std::string(box.caption.text.View()) + ": " + std::string(box.text.text.View()));
        return boxes;
    }

    // Expected texts are written as UTF-16 literals and go through this conversion to be compared
    // with the interface's code page strings.
    static std::string Ansi(const char16_t* text) { return Str_WideCharToMBCS(text); }

    // Keeps the order of m_Controls, so comparisons with a list also catch a control that has
    // moved.
    std::vector<std::string> ControlNames() const
    {
        std::vector<std::string> names;
        for (const CControl* control : Form().m_Controls)
            names.emplace_back(control->GetName());
        return names;
    }
};

TEST_F(UIEditorControlScript, GetEditSetChangesTheLiveFormAndKeepsItsName)
{
    // The address is kept to show that Set fills the existing form and does not put a new one in
    // its place.
    CForm* live = &Form();
    panel->ScriptEditorGetClick(nullptr);
    const std::string fetched(Script().View());
    ASSERT_NE(fetched.find("form"), std::string::npos);

    std::string edited = fetched;
    // The last brace closes the form block. Text inserted before it is still inside the form but
    // after b, hence the expected order a, b, added.
    const size_t at = edited.rfind('}');
    edited.insert(at, "text added { x 430 y 300 width 40 height 20 text \"" + Ansi(u"Новый") + "\" }\n");
    Script() = edited.c_str();
    panel->ScriptEditorSetClick(nullptr);
    Step();

    EXPECT_EQ(&Form(), live);
    EXPECT_STREQ(Form().GetName(), "design");
    EXPECT_EQ(ControlNames(), (std::vector<std::string>{"a", "b", "added"}));
    EXPECT_EQ(std::u16string(Control("added").GetText("text")), u"Новый");
    EXPECT_EQ(std::u16string(Control("a").GetText("text")), u"Привет");
    EXPECT_EQ(Control("added").m_pForm, live);
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{Ansi(u"Информация") + ": " +
                                                       Ansi(u"Состояние формы из скрипта\nзагружено успешно.")});
}

TEST_F(UIEditorControlScript, GetLeavesAFormThatFadesInShownAgain)
{
    // A curtain over the form that its showing transition clears, as the game's menus have, read by "load".
    WriteFile(SavedFile, R"(form { font body { file "font/regular" }
        sprite curtain { x 400 y 0 width 200 height 480 image "white" color_image 0xFF000000 }
        transition fade_in { duration 0.1 action curtain { color_image 0xFF000000 0x00000000 } }
        block on_activate form {
            run_transition fade_in
        } })");
    panel->ScriptEditorLoadClick(nullptr);
    Frames(20);
    // The shift leaves the alpha byte: 0xFF000000 gives 255 while the curtain covers the form,
    // 0x00000000 gives 0 once the transition is over.
    ASSERT_EQ(Control("curtain").GetColor("color_image") >> 24, 0u) << "the form has faded in";

    // At this point the live curtain has alpha 0 although the file gave it 0xFF. Get has to
    // deliver the value from the file and still leave the form clear after the frames that follow.
    panel->ScriptEditorGetClick(nullptr);
    EXPECT_NE(Script().View().find("0xFF000000"), std::string_view::npos) << "the text holds the values as read";
    Frames(20);
    EXPECT_EQ(Control("curtain").GetColor("color_image") >> 24, 0u) << "the curtain is cleared again";
}

TEST_F(UIEditorControlScript, ABrokenTextShowsWhereAndChangesNothing)
{
    // Control a is valid here and stands before the unknown type, so x staying 410 and not
    // becoming 1 shows that the good part ahead of an error is not applied either.
    Script() = "form\n{\n  text a { x 1 }\n  nosuchtype z { }\n}";
    panel->ScriptEditorSetClick(nullptr);
    Step();
    EXPECT_EQ(ControlNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Control("a").GetInt("x"), 410);
    const std::vector<std::string> boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string head = Ansi(u"Ошибка чтения скрипта") + ": " + Ansi(u"Ошибка чтения скрипта, код ");
    // With position 0, rfind can match only at the very start, so this tests for a prefix and
    // leaves the error code after it open.
    EXPECT_EQ(boxes[0].rfind(head, 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find(":"), std::string::npos);
    EXPECT_NE(boxes[0].find(" -> "), std::string::npos) << "line:column -> message";

    Script().Clear();
    panel->ScriptEditorSetClick(nullptr);
    EXPECT_EQ(ControlNames(), (std::vector<std::string>{"a", "b"})) << "an empty text has no form";
}

TEST_F(UIEditorControlScript, SaveRefusesATextThatWouldNotReadBack)
{
    struct Row
    {
        const char* what;
        void (*spoil)(CForm&);
    };
    const Row rows[] = {
        {"a nameless control", [](CForm& form) { form.FindControl(false, "b")->m_Name = ""; }},
        {"a nameless transition", [](CForm& form) { form.m_Transitions.Emplace(); }},
        {"an action naming a destroyed control",
         [](CForm& form) {
             // The form has no control called "gone", so the action refers to nothing, as it would
             // after its control was destroyed.
             CTransition& transition = *form.m_Transitions.Emplace();
             transition.m_Name = "show";
             CAction& action = *transition.m_Actions.Emplace();
             action.m_bControlEntry = true;
             action.m_Element = action.m_ElementAsRead = "gone";
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Boxes left by the previous row are closed, and a step passes, before the new damage is
        // done: the check below expects exactly one box for each refused save.
        for (CMessageBox& box : TChildsOf<CMessageBox>(*deskTop))
            box.CloseWindow();
        Step();
        row.spoil(Form());
        // Otherwise the line printed for an earlier row would satisfy the Printed check of a later
        // one.
        engine.output.ClearHistory();
        panel->ScriptEditorSaveClick(nullptr);
        EXPECT_FALSE(SavedFileChanged());
        EXPECT_EQ(MessageBoxes().size(), 1u);
        EXPECT_TRUE(Printed(Ansi(u"Форма не сохранена"))) << "the console tells it too";
        // What the next row spoils anew.
        Form().m_Transitions.Clear();
        // The first row empties the name of b. Giving it back means that the second row is refused
        // for its transition alone.
        if (CControl* nameless = Form().FindControl(true, ""))
            nameless->m_Name = "b";
    }
}

TEST_F(UIEditorControlScript, LoadReadsBackWhatSaveWrote)
{
    Control("a").SetInt("x", 430);
    panel->ScriptEditorSaveClick(nullptr);
    EXPECT_TRUE(MessageBoxes().empty());
    // The console shows the path with a backslash although SavedFile has a forward slash; the raw
    // string keeps it literal.
    EXPECT_TRUE(Printed(R"(Form "design" saved to "ui\design.form")")) << "the console tells where it went";
    // Read as the game reads its forms at start-up.
    const std::string text = ReadFile(SavedFile);
    EXPECT_NE(text.find("430"), std::string::npos) << "the current values are saved";
    EXPECT_NE(text.find("Привет"), std::string::npos) << "as UTF-8";
    EXPECT_FALSE(engine.files.Locate("ui/design.form.tmp")) << "the draft takes the file's place";

    // What Load reads, and the game at its next start, is what Save wrote.
    Control("a").SetInt("x", 450);
    // The unsaved 450 goes into the backup too, so the 430 expected after Load has to come from
    // the file.
    Form().BackUpControlsPropertys();
    Form().m_Transitions.Emplace()->m_Name = "unsaved";
    panel->ScriptEditorLoadClick(nullptr);
    Step();
    EXPECT_EQ(Control("a").GetInt("x"), 430);
    EXPECT_EQ(std::u16string(Control("a").GetText("text")), u"Привет");
    EXPECT_EQ(Form().m_Transitions.Count(), 0);
}

TEST_F(UIEditorControlScript, TheEnginesEditingKeysReachTheEditorThroughThePanel)
{
    ShowPage(panel->pg_script);
    // The lines of this text start at offsets 0, 5, 7, 20 and 21, and it ends at 23. The caret
    // values below follow from these.
    Script() = "form\n{\n  text a { }\n\n}\n";
    ClickOn(panel->se_ae);
    // The editor takes double clicks: its click is let go once the interval is out, and lands at the next drawing.
    Frame(g_dwMouseDblClickTime + 50);
    Frame();
    // Stops the test if the click did not make the editor active, since the caret checks depend on
    // it.
    ASSERT_EQ(deskTop->active_control.Get(), panel->se_ae.Get());

    // Each key held in the engine while its character arrives, as the engine types it.
    const auto tap = [&](EKey key, EConsoleKey typed) {
        engine.input.Press(key);
        API().CL_SendChar(static_cast<unsigned char>(typed));
        Frame();
        engine.input.Release(key);
        Frame();
    };
    Hold({EKey::LeftControl});
    tap(EKey::End, EConsoleKey::End);
    // Control is let go first so that the arrows arrive as plain Up keys.
    engine.input.Release(EKey::LeftControl);
    EXPECT_EQ(panel->se_ae->caret, 23) << "Ctrl+End: the end of the text";
    // From 23 the first Up lands on the brace line at 21, the second on the empty line at 20.
    for (int up = 0; up < 2; ++up)
        tap(EKey::Up, EConsoleKey::Up);
    EXPECT_EQ(panel->se_ae->caret, 20) << "the blank line before the closing brace";
    for (const char typed : std::string_view("ab"))
        API().CL_SendChar(static_cast<unsigned char>(typed));
    Frame();
    tap(EKey::Home, EConsoleKey::Home);
    EXPECT_EQ(panel->se_ae->caret, 20);
    tap(EKey::End, EConsoleKey::End);
    // The two typed letters stretch the line from 20 to 22, so Home and End stop at these offsets.
    EXPECT_EQ(panel->se_ae->caret, 22);
    EXPECT_EQ(Script().View(), "form\n{\n  text a { }\nab\n}\n");
}

} // namespace

TEST_F(UIEditorControlScript, AReadOnlyFileOrAFolderThatCannotBeMadeIsReportedAndLeftAsItWas)
{
    namespace fs = std::filesystem;
    panel->ScriptEditorSaveClick(nullptr); // The form's file in the user's folder.
    const fs::path file = engine.files.GetUserFolder() / "ui" / "design.form";
    ASSERT_TRUE(fs::exists(file));
    struct TCase
    {
        const char* m_pName;
        bool m_bFolderGone;
        const char* m_pReport;
    };
    const TCase cases[] = {
        {"a read-only file", false, "failure to write 'ui/design.form'"},
        {"a folder that cannot be made", true, "failure to open stream for writing"},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.m_pName);
        if (test.m_bFolderGone)
            fs::remove_all(file.parent_path());
        // Read after the folder is removed, so it is what the engine serves at the moment of the
        // save, or an empty string if it finds nothing.
        const std::string before = engine.files.ReadWhole(SavedFile).value_or("");
        engine.output.ClearHistory();
        // For the first case the file itself loses write permission. For the second it is the user
        // folder, so that "ui" cannot be created in it.
        const fs::path locked = test.m_bFolderGone ? engine.files.GetUserFolder() : file;
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        // Makes the design differ from the file, so a save that went through would show up against
        // the content read before.
        Control("a").SetInt("x", 470);
        {
            // Lives for this one save and is gone before the permissions are put back and the
            // results are read.
            const CWithoutOverride asAUser;
            panel->ScriptEditorSaveClick(nullptr);
        }
        // Write permission returns ahead of the checks, so the next case can remove the folder.
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
        ExpectProblem(test.m_pReport);
        EXPECT_TRUE(Printed(R"(Failure to save form "design" to "ui\design.form")"));
        EXPECT_FALSE(Printed("saved to"));
        EXPECT_EQ(engine.files.ReadWhole(SavedFile).value_or(""), before);
        EXPECT_FALSE(engine.files.Locate("ui/design.form.tmp")) << "no draft left";
        EXPECT_EQ(Control("a").GetInt("x"), 470) << "the design stays as it is";
        // A save refused for want of a folder must not leave a new one behind.
        EXPECT_EQ(fs::exists(file.parent_path()), !test.m_bFolderGone);
    }
}

TEST_F(UIEditorControlScript, BytesLostWhileTheFileClosesAreReportedAndTheFileIsLeftAsItWas)
{
    panel->ScriptEditorSaveClick(nullptr);
    const std::string before = engine.files.ReadWhole(SavedFile).value_or("");
    Control("a").SetInt("x", 470);
    {
        // Exists for the second save alone: the first save, and the reads after this block, run
        // without the fault.
        const CFailingFileSystem failing(engine, CFailingFileSystem::EFault::CloseLoses);
        panel->ScriptEditorSaveClick(nullptr);
    }
    ExpectProblem("failure to write 'ui/design.form'");
    EXPECT_EQ(engine.files.ReadWhole(SavedFile).value_or(""), before);
    EXPECT_FALSE(engine.files.Locate("ui/design.form.tmp")) << "no draft left";
}
