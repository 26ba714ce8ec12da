/*
 * Checks that form files survive reading, writing and damage. The same text goes through two
 * readers: the game's ReadScript, which logs a fault and keeps the controls read so far, and the
 * editor's LoadFrom_, which returns -1 with a message. What SaveToString writes has to be accepted
 * by both and come out the same when written again.
 */
#include "Tulle/PropSystem/Interpriter.h"
#include "shared/system/Text.h"
#include "tests/cl/ui/controls/MenuTest.h"

namespace
{

constexpr std::string_view Sample = R"(// A bit of everything
form
{
    overlay 1
    font small { file "mono" scale 0.5 }
    text title { x -5 text "Привет" color_text 0x80FF0000 visible false }
    key_pair fire { action_on_down "fire_on" }
    transition fade
    {
        duration 0.25
        action title { x 1 2 text "a" "b" }
        element $1 { color color_image 0x00000000 0xFFFFFFFF }
    }
    block on_leftclick title
    {
        commit
        runwait_trans fade $elem
    }
}
)";

// Clears the form that the base fixture prepared, so the tests start without controls.
class FormFileTest : public MenuTest
{
protected:
    FormFileTest() { form.Clear(); }

    // The game reads by path, so the text is stored as a file first; the target remembers that
    // path for a later LoadFromFile(nullptr).
    void ReadAsGame(CForm& target, std::string_view text)
    {
        WriteFile("ui/test.form", text);
        target.ReadScript("ui/test.form");
    }

    static std::string Written(CForm& source)
    {
        TSmartStr<255> text;
        EXPECT_EQ(source.SaveToString(text), 0);
        return text.c_str();
    }
};

TEST_F(FormFileTest, BothReadersTakeBackWhatIsWritten)
{
    ReadAsGame(form, Sample);
    const std::string text = Written(form);
    for (const char* piece :
         {"\t\toverlay\t1\n", "\t\tscale\t0.500000\n", "Child Controls ( 3 )", "\t\ttext\t\"Привет\"\n",
          "\tkey_pair\tfire\n", "\t\t\t\t\ttext\t\"a\"\t\"b\"\n", "\t\t\telement\t$1\n",
          "\tcolor\tcolor_image\t0x00000000\t0xFFFFFFFF\n", "\t\tcommit\t\n\t\trunwait_trans\tfade $elem\n"})
        EXPECT_NE(text.find(piece), text.npos) << piece;
    // The count of 3 includes the companion button, but it gets no entry of its own: reading
    // "key_pair" creates it again, and an entry would make a second one.
    EXPECT_EQ(text.find("fire_button"), text.npos);

    CForm game("test");
    ReadAsGame(game, text);
    EXPECT_EQ(Written(game), text);
    // Null means the form's own file, which by now holds the written text, so this is the editor
    // reading the same input.
    ASSERT_EQ(game.LoadFromFile(nullptr), 0);
    EXPECT_EQ(Written(game), text);
}

// Each fault stands between two sprites. One control left means that "a" was kept and that reading
// did not resume at "b".
TEST_F(FormFileTest, TheGameDropsWhatFollowsABadEntry)
{
    const std::pair<std::string, const char*> faults[] = {
        {"wheel w { }", "can't create control of type 'wheel'"},
        {"block on_nothing a { }", "Incorrect block type 'on_nothing' in form 'test'"},
        {"block on_activate form { jump\n }", "Incorrect command 'jump' in form 'test'"},
        {"transition t { action b { x 1 2 } }", "control 'b' is not defined in form (transition 't')"},
        {"transition t { action a { z 1 2 } }", "control 'a' has no property 'z' (transition 't')"},
        {"transition t { element e { font f 1 2 } }", "can't create property 'f' of type 'font' for element 'e'"},
    };
    for (const auto& [entry, message] : faults)
    {
        form.Clear();
        ReadAsGame(form, "sprite a { } " + entry + " sprite b { } }");
        ExpectProblem(message);
        TakeProblems("");
        EXPECT_EQ(form.m_Controls.Count(), 1) << entry;
    }
}

// A null message marks text that the editor accepts although it is cut off or oddly closed; for
// the others the last message has to name the fault.
TEST_F(FormFileTest, TheEditorStopsAtAFaultAndNamesIt)
{
    const std::pair<const char*, const char16_t*> faults[] = {
        {"sprite a { }", u"Ожидалось слово 'form', а найдено 'sprite'"},
        {"form { sprite a.b { } }", u"Ожидался символ начала блока '{', а найдено '.'"},
        {"form { sprite a { z 1 } }", u"Не могу найти свойство 'z' у элемента UI a"},
        {"form { block on_activate form { commit", nullptr},
        {"form { block on_activate form { commit }\n sprite a { } }", nullptr},
        {"form { block on_activate form { commit x", u"Конец файла. Ожидались параметры."},
        {"form { transition t { action a { } } }", u"Не могу найти элемент UI a"},
    };
    for (const auto& [text, message] : faults)
    {
        form.Clear();
        CBaseInterpriter reader;
        reader.SetText(text);
        ASSERT_EQ(form.LoadFrom_(reader), message ? -1 : 0) << text;
        EXPECT_STREQ(message ? reader.m_Messages.back().m_sText.c_str() : "", Str_WideCharToMBCS(message));
    }
}

// Every shorter beginning of the sample is tried, including cuts inside a quoted string or a
// two-byte letter. The results are not compared: both readers and the writer only have to get
// through.
TEST_F(FormFileTest, AFileMayBeCutAnywhere)
{
    for (size_t length = 0; length < Sample.size(); ++length)
    {
        form.Clear();
        ReadAsGame(form, Sample.substr(0, length));
        form.LoadFromFile(nullptr);
        Written(form);
    }
    TakeProblems("");
}

TEST_F(FormFileTest, FailuresLeaveTheFormAndTheFileAsTheyWere)
{
    ReadAsGame(form, Sample);
    // A file that cannot be opened must be noticed before the old controls are dropped.
    EXPECT_NE(form.LoadFromFile("ui/missing.form"), 0);
    ASSERT_EQ(form.m_Controls.Count(), 3);

    const CTemporaryFolder folder;
    const std::string path = (folder.GetPath() / "saved.form").string();
    ASSERT_EQ(form.SaveToFile(path.c_str()), 0);
    const size_t size = Written(form).size();

    // Text is written between double quotes, so one that contains them cannot be saved. The
    // failure has to come before the file is touched, and the unchanged size shows that the
    // earlier save is still there.
    Control("title").SetText("text", u"a \"quoted\" word");
    form.BackUpControlsPropertys();
    EXPECT_NE(form.SaveToFile(path.c_str()), 0);
    EXPECT_EQ(std::filesystem::file_size(path), size);
    ExpectProblem("failure to open stream");
    ExpectProblem("holds a double quote");
}

} // namespace
