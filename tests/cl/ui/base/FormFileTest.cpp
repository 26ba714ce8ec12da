/*
 * Takes forms from text to memory and back, through two readers that accept the same format but
 * treat faults in different ways. ReadScript is the game's reader, and LoadFromFile,
 * ReadFromString and LoadFrom_ are the tools'. What SaveToString and SaveToFile write has to be
 * readable by both. When a reading met something it could not take as it stood, the next save
 * first keeps the old file as a ".damaged" copy. Most tests therefore go round in one order: clear
 * the form, write a text, read it, check the reports, save, and look for the copy.
 */
#include "Tulle/PropSystem/Interpriter.h"
#include "shared/system/Format.h"
#include "shared/system/Random.h"
#include "shared/system/Script.h"
#include "shared/system/Text.h"
#include "tests/cl/ui/controls/MenuTest.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/NotAFile.h"

namespace
{

// Holds a property of the form itself, a font, controls, a transition with both an action and an
// element, and a block. The tests that cut and garble a file start from it too, so whatever is
// added here is tried there as well. Its letters outside ASCII take two bytes each, which lets a
// cut fall inside one.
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

class FormFileTest : public MenuTest
{
protected:
    // Starts from an empty form, so that the counts and the written text come from what the test
    // reads.
    FormFileTest() { form.Clear(); }

    // Reading adds to what the form already holds, so callers that count controls clear it first.
    void ReadAsGame(CForm& target, std::string_view text)
    {
        WriteFile("ui/test.form", text);
        target.ReadScript("ui/test.form");
    }

    static std::string Written(CForm& source)
    {
        // The written text goes through the form's own string type, and a result other than 0
        // means that the form refused to be written.
        TSmartStr<255> text;
        EXPECT_EQ(source.SaveToString(text), 0);
        return text.c_str();
    }
};

TEST_F(FormFileTest, BothReadersTakeBackWhatIsWritten)
{
    ReadAsGame(form, Sample);
    const std::string text = Written(form);
    // Numbers come out in one fixed way whatever the source looked like: a scale of 0.5 is written
    // as 0.500000.
    for (const char* piece :
         {"\t\toverlay\t1\n", "\t\tscale\t0.500000\n", "Child Controls ( 3 )", "\t\ttext\t\"Привет\"\n",
          "\tkey_pair\tfire\n", "\t\t\t\t\ttext\t\"a\"\t\"b\"\n", "\t\t\telement\t$1\n",
          "\tcolor\tcolor_image\t0x00000000\t0xFFFFFFFF\n", "\t\tcommit\t\n\t\trunwait_trans\tfade $elem\n"})
        EXPECT_NE(text.find(piece), text.npos) << piece;
    // The key_pair brings along a button of its own, which is why three controls are counted for
    // two in the text. It must not be written, or the next reading would make it twice.
    EXPECT_EQ(text.find("fire_button"), text.npos);

    CForm game("test");
    ReadAsGame(game, text);
    // Writing is stable: what is read from a written form is written the same again.
    EXPECT_EQ(Written(game), text);
    // Null stands for the form's own file, which still holds the written text, so now the tools'
    // reader is tried on it.
    ASSERT_EQ(game.LoadFromFile(nullptr), 0);
    EXPECT_EQ(Written(game), text);
}

TEST_F(FormFileTest, TheGameDropsWhatFollowsABadEntry)
{
    // Each entry is set between the sprites "a" and "b". The fault ends the reading, so "a" stays
    // and "b" is never made.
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
        // One fault may cause further reports, which are of no interest here and would otherwise
        // spoil the next round.
        TakeProblems("");
        EXPECT_EQ(form.m_Controls.Count(), 1) << entry;
    }
}

TEST_F(FormFileTest, AFileThatEndsInsideAnEntrySaysWhichAndWhere)
{
    const std::pair<const char*, const char*> cuts[] = {
        {"form\n{\n    sprite a { }\n    button quit\n    {\n        x 10 color_te", "'button' of line 4"},
        {"form {\n    block on_activate form {\n        commit", "'block' of line 2"},
        {"form {\n    block on_activate form {\n        close_form }", "'block' of line 2"},
        {"form {\n    sprite a { }\n    transition t {\n        action a { x 1", "'transition' of line 3"},
        {"// a font\n\nform { font f { file \"font/regular\" ", "'font' of line 3"},
        {"form { sprite", "'sprite' of line 1"},
    };
    for (const auto& [text, entry] : cuts)
    {
        form.Clear();
        ReadAsGame(form, text);
        ExpectProblem(Va("CForm::ReadScript : UI form ui/test.form ends inside the entry %s", entry));
    }
    // The value that the end of the text leaves out, as well.
    EXPECT_EQ(TakeProblems("line 4: '' is not a value of the int 'x', which reads as 0"), 1);
    // This is the form of the last cut, "form { sprite": the control is made although its name is
    // missing.
    EXPECT_EQ(form.m_Controls.Count(), 1);

    // A file may end without the form's own "}", and a body may end with the text.
    for (const char* whole : {"form { sprite a { } sprite b { x 1 } }", "form { sprite a { x 1 }"})
    {
        form.Clear();
        ReadAsGame(form, whole);
        EXPECT_EQ(TakeProblems(""), 0) << whole;
    }
}

/// Each entry stands on line 3 of a small form.
std::string OnLineThree(std::string_view entry)
{
    return "// a form\nform {\n" + std::string(entry) + "\n}\n";
}

// Goes through the faults one at a time with the game's reader. Each must be reported exactly
// once, with the line of the word at fault and the value it reads as: 4294967296 is more than an
// int holds and ends at 2147483647, and "2x" still counts as true for its leading 2. Some entries
// end the reading and others are passed over, but in either case the next save has to keep the old
// file.
TEST_F(FormFileTest, TheGameTellsWhatDoesNotReadAsItStandsAndASaveKeepsTheFile)
{
    // What each reads as is what it always has; the report gives the file's own line.
    const std::pair<std::string, std::string> faults[] = {
        {"pointer_w abc", "line 3: 'abc' is not a value of the int 'pointer_w', which reads as 0"},
        {"pointer_h 0x10", "line 3: '0x10' is not a value of the int 'pointer_h', which reads as 0"},
        {"pointer_h 4294967296",
         "line 3: '4294967296' is not a value of the int 'pointer_h', which reads as 2147483647"},
        {"color_pointer 0xZZ", "line 3: '0xZZ' is not a value of the color 'color_pointer', which reads as 0x00000000"},
        {"color_pointer FFFFFFFF",
         "line 3: 'FFFFFFFF' is not a value of the color 'color_pointer', which reads as 0x00000000"},
        {"pointer_visible maybe", "line 3: 'maybe' is not a value of the bool 'pointer_visible', which reads as false"},
        {"pointer_visible 2x", "line 3: '2x' is not a value of the bool 'pointer_visible', which reads as true"},
        {"sprite s { x\n 1.5 }", "line 4: '1.5' is not a value of the int 'x', which reads as 1"},
        {"pointer_w }", "line 3: '}' is not a value of the int 'pointer_w', which reads as 0"},
        {"sprite s { }\nwheel w { }", "can't create control of type 'wheel' (UI form ui/test.form, line 4)"},
        {"font f { file \"mono\" bold }", "line 3: 'bold' is no setting of a font, and is passed over"},
        {"font f { file \"mono\" scale 1,5 }", "line 3: '1,5' is not a scale, which reads as 1.000000"},
        {"sprite s { } transition t { duration 2s }",
         "line 3: '2s' is not a duration of the transition 't', which reads as 2.000000"},
        {"sprite s { } transition t { fast }", "line 3: 'fast' is no part of the transition 't', and is passed over"},
        {"sprite s { } transition t { action s { x 1 1e99 } }",
         "line 3: '1e99' is not a value of the int 'x', which reads as 1"},
        {"text s { text \"a\nb }", "line 3: the text of 'text' has no closing quote, and reads as \"a\nb }\n}\n\""},
        {"text s { text plain }", "line 3: the text of 'text' is not in double quotes, and reads as \"\""},
        {"text s { text \"" + std::string(130, 'a') + "\" }",
         "line 3: the text of 'text' is longer than 127 bytes, and reads as \"" + std::string(127, 'a')},
        // An entry that ends the reading tells the line of the word that it could not take.
        {"block on_nothing\n a { }", "Incorrect block type 'on_nothing' in form 'test' (UI form ui/test.form, line 3)"},
        {"block on_activate form {\n commit\n jump }",
         "Incorrect command 'jump' in form 'test' (UI form ui/test.form, line 5)"},
        {"sprite s { } transition t {\n action nope { } }",
         "CForm::AddAction : control 'nope' is not defined in form (transition 't') (UI form ui/test.form, line 4)"},
        {"sprite s { } transition t { action s {\n bogus } }",
         "CForm::AddAction : control 's' has no property 'bogus' (transition 't') (UI form ui/test.form, line 4)"},
        {"sprite s { } transition t { element e {\n blob b } }",
         "CForm::AddAction : can't create property 'b' of type 'blob' for element 'e' in transition 't' (UI form "
         "ui/test.form, line 4)"},
    };
    for (const auto& [entry, message] : faults)
    {
        const std::string text = OnLineThree(entry);
        form.Clear();
        ReadAsGame(form, text);
        // A message that starts with "line" gets the name of the file put before it. The others
        // already carry it, or are compared without it.
        const std::string told = message.starts_with("line") ? "UI form ui/test.form, " + message : message;
        EXPECT_EQ(TakeProblems(told), 1) << entry;
        // These are reports that follow from some of the faults and not from others, so they are
        // taken away without being required. What remains must be nothing, which shows that no
        // fault was told in a way the table does not know.
        TakeProblems("ends inside the entry");
        TakeProblems(CScript::ExpectingToken);
        TakeProblems("Runtime error"); // the form manager's, for the type it cannot make
        TakeProblems("control 'nope' has not been found in form 'test'");
        TakeProblems("CPropertyGroup::FindProperty : can't find property 'bogus'");
        TakeProblems("'}' ends the form"); // a fault's "}" that ends the reading before the form's own
        EXPECT_EQ(TakeProblems(""), 0) << entry;

        // The save replaces the faulty text, so the copy is the one place where it survives.
        ASSERT_EQ(form.SaveToFile(nullptr), 0) << entry;
        EXPECT_EQ(ReadFile("ui/test.form.damaged"), text) << entry;
        // Without this, a round that kept no copy would pass on the one left by the round before.
        std::filesystem::remove(engine.files.GetUserFolder() / "ui" / "test.form.damaged");
    }

    // A word that is no property of its control is told on the console once, and its value, a text in quotes with
    // blanks in it as well, is passed over with it; a name that the control has is read as ever, even right after it.
    const std::string text =
        OnLineThree("sprite s {\n  bogus_property 12 x 5\n  bogus_text \"two words\" bogus_flag y 7\n  bogus_end }");
    form.Clear();
    engine.ClearHistory();
    ReadAsGame(form, text);
    // Counted by hand, because Printed tells that a line is there but not that it came just once.
    const auto toldOfProperties = std::ranges::count_if(
        engine.output.m_Lines, [](const std::string& line) { return line.find("has no property") != line.npos; });
    EXPECT_EQ(toldOfProperties, 4) << testing::PrintToString(engine.output.m_Lines);
    for (const auto& [name, line] :
         {std::pair{"bogus_property", 4}, {"bogus_text", 5}, {"bogus_flag", 5}, {"bogus_end", 6}})
    {
        EXPECT_TRUE(Printed(Va("control 's' has no property '%s' (UI form ui/test.form, line %d)", name, line)))
            << name;
    }
    // The 12 is skipped as the value of the unknown word, and "x 5" after it is read as usual.
    // After bogus_flag comes "y", which is a property of the sprite and so is not swallowed as a
    // value.
    EXPECT_EQ(Control("s").GetInt("x"), 5);
    EXPECT_EQ(Control("s").GetInt("y"), 7);
    EXPECT_EQ(form.m_Controls.Count(), 1) << "the control's '}' ends it";
    ASSERT_EQ(form.SaveToFile(nullptr), 0);
    EXPECT_EQ(ReadFile("ui/test.form.damaged"), text);

    // The written form reads without a word, and a Save over it keeps no copy.
    std::filesystem::remove(engine.files.GetUserFolder() / "ui" / "test.form.damaged");
    // Reads the form that the save above has just written. The old copy was removed first, so one
    // found afterwards could come from this reading alone.
    ReadAsGame(form, ReadFile("ui/test.form"));
    ASSERT_EQ(form.SaveToFile(nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(engine.files.GetUserFolder() / "ui" / "test.form.damaged"));
    EXPECT_EQ(TakeProblems(""), 0);
}

// The same round for the tools' reader, which reports on the console, names the file with a
// backslash and has its own wording for some faults.
TEST_F(FormFileTest, TheToolsTellWhatDoesNotReadAsItStandsAndASaveKeepsTheFile)
{
    // Here a hexadecimal int is a value, but 0x1FFFFFFFF has more than 32 bits: the lower 32 are
    // all ones, which reads as -1. A bool must stand on the line of its name. If it comes later it
    // reads as false, and the report gives the line where the word was found, 6 in the case with a
    // blank line and a note between.
    const std::pair<const char*, std::string> faults[] = {
        {"pointer_w abc", "line 3: integer expected, but 'abc' found"},
        {"color_pointer 0xZZ", "line 3: '0xZZ' is not a value of the color 'color_pointer', which reads as 0x00000000"},
        {"pointer_h 0x1FFFFFFFF", "line 3: '0x1FFFFFFFF' is not a value of the int 'pointer_h', which reads as -1"},
        {"pointer_visible maybe", "line 3: 'maybe' is not a value of the bool 'pointer_visible', which reads as false"},
        {"pointer_visible\n1", "line 4: '1' is not a value of the bool 'pointer_visible', which reads as false"},
        {"pointer_visible\n\n// a note\nmaybe",
         "line 6: 'maybe' is not a value of the bool 'pointer_visible', which reads as false"},
        {"sprite s {\n bogus_property 12 }",
         Va("line 4: %s", Str_WideCharToMBCS(u"Не могу найти свойство 'bogus_property' у элемента UI s"))},
        {"wheel w { }", Va("line 3: %s", Str_WideCharToMBCS(u"Элемент UI не создан. Тип wheel, имя w"))},
    };
    for (const auto& [entry, message] : faults)
    {
        const std::string text = OnLineThree(entry);
        WriteFile("ui/test.form", text);
        // The result is not checked, since the test asks for the message and the kept copy,
        // whichever way the reading ended.
        form.LoadFromFile(nullptr);
        EXPECT_TRUE(Printed(Va("UI form \"ui\\test.form\", %s", message.c_str()))) << entry;

        ASSERT_EQ(form.SaveToFile(nullptr), 0) << entry;
        EXPECT_EQ(ReadFile("ui/test.form.damaged"), text) << entry;
        std::filesystem::remove(engine.files.GetUserFolder() / "ui" / "test.form.damaged");
    }
    // An empty file is a failure of its own kind, with a result other than 0 and a message that
    // gives no line.
    WriteFile("ui/test.form", "");
    EXPECT_NE(form.LoadFromFile(nullptr), 0);
    EXPECT_TRUE(Printed("UI form \"ui\\test.form\" holds no form"));
}

TEST_F(FormFileTest, BothReadersTellOfTextAfterTheFormsEndAndASaveKeepsTheFile)
{
    // One text with a form that ends early, and the two lines that the report has to name.
    struct TCase
    {
        const char* m_pText;
        int m_nBrace; ///< The line of the "}" that ends the form.
        int m_nAfter; ///< The line of the first word after it.
    };
    const TCase cases[] = {
        // One "}" too many before the second control.
        {"form\n{\n    sprite a { }\n    }\n\n    // The second\n    sprite b { }\n}\n", 4, 7},
        // Words after the form's own "}".
        {"form { sprite a { } }\n\n// a note\nsprite b { }\n", 1, 4},
        {"form { sprite a { x 1 } } }", 1, 1},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.m_pText);
        const std::string damaged = std::string("ui/test.form.damaged");
        const std::string told = Va("line %d: '}' ends the form, and what follows from line %d on is not read",
                                    test.m_nBrace, test.m_nAfter);

        form.Clear();
        ReadAsGame(form, test.m_pText);
        // Taking the report away and then counting what is left shows that nothing else was
        // reported by the game's reader.
        EXPECT_EQ(TakeProblems("UI form ui/test.form, " + told), 1);
        EXPECT_EQ(TakeProblems(""), 0) << "told once";
        // Just the sprite before the brace exists, so a save drops the rest of the text. That is
        // the reason for the copy checked next.
        EXPECT_EQ(form.m_Controls.Count(), 1);
        ASSERT_EQ(form.SaveToFile(nullptr), 0);
        EXPECT_EQ(ReadFile(damaged), test.m_pText);
        std::filesystem::remove(engine.files.GetUserFolder() / damaged);

        // The save above has put the shortened form in place of the faulty text, so the text is
        // written again for the other reader.
        WriteFile("ui/test.form", test.m_pText);
        engine.ClearHistory();
        // Text after the end is no failure for the tools: the form loads and the matter is told on
        // the console.
        EXPECT_EQ(form.LoadFromFile(nullptr), 0);
        EXPECT_TRUE(Printed("UI form \"ui\\test.form\", " + told)) << testing::PrintToString(engine.output.m_Lines);
        EXPECT_EQ(form.m_Controls.Count(), 1);
        ASSERT_EQ(form.SaveToFile(nullptr), 0);
        EXPECT_EQ(ReadFile(damaged), test.m_pText);
        std::filesystem::remove(engine.files.GetUserFolder() / damaged);
        TakeProblems("");
    }

    // Blanks and notes after the end are no text.
    for (const char* whole : {"form { sprite a { } }\r\n\r\n// the end", "form { sprite a { } }\n\n"})
    {
        SCOPED_TRACE(whole);
        engine.ClearHistory();
        ReadAsGame(form, whole);
        // Reads the same file again with the tools' reader, so the checks below hold for both.
        EXPECT_EQ(form.LoadFromFile(nullptr), 0);
        EXPECT_EQ(TakeProblems(""), 0);
        EXPECT_FALSE(Printed("ends the form"));
        ASSERT_EQ(form.SaveToFile(nullptr), 0);
        // Nothing was lost in reading, so the save has no reason to keep the old file.
        EXPECT_FALSE(engine.files.Exists("ui/test.form.damaged"));
    }
}

TEST_F(FormFileTest, ANulReportedIsNotWrittenBack)
{
    constexpr char Nuls[] = "form {\n text t { text \"a\0b\" }\n block on_activate form {\n execute a\0b\n }\n}\n";
    // The length is given because a string made from the pointer alone would end at the first NUL.
    // The minus one leaves out the terminator that sizeof counts.
    const std::string text(Nuls, sizeof Nuls - 1);
    WriteFile("ui/test.form", text);
    form.ReadScript("ui/test.form");
    ExpectProblem("holds a NUL byte in line 2");
    TakeProblems("");
    EXPECT_EQ(Written(form).find('\0'), std::string::npos);

    // The same file goes through the tools' reader, which has to report the same line.
    EXPECT_EQ(form.LoadFromFile(nullptr), 0);
    ExpectProblem("holds a NUL byte in line 2");
    EXPECT_EQ(Written(form).find('\0'), std::string::npos);
    TakeProblems("");
}

TEST_F(FormFileTest, TheEditorStopsAtAFaultAndNamesIt)
{
    // A null message marks a text that is read without a fault. A form may be left open at its
    // end, and a "}" on the line of a command closes the block here, unlike in the game's reader.
    // The other texts must stop the reading, and the expected message is the last one that the
    // reader noted.
    const std::pair<const char*, const char16_t*> faults[] = {
        {"sprite a { }", u"Ожидалось слово 'form', а найдено 'sprite'"},
        {"form", u"Ожидался символ начала блока '{', а найдено ''"},
        {"form {", nullptr},
        {"form { sprite a.b { } }", u"Ожидался символ начала блока '{', а найдено '.'"},
        {"form { sprite a { z 1 } }", u"Не могу найти свойство 'z' у элемента UI a"},
        {"form { font", u"Неожиданный конец файла, при чтении имени шрифта."},
        {"form { font f { size 1 } }", u"Обнаружен не распознанный токен при загрузке настроек шрифта 'size'"},
        {"form { block", u"Конец файла. Ожидался тип длока."},
        {"form { block on_nothing a { } }", u"Не распознанный тип события 'on_nothing'"},
        {"form { block on_activate", u"Конец файла. Ожидалось имя блока."},
        {"form { block on_activate form { jump\n } }", u"Неизвестный тип блока 'jump'."},
        {"form { transition", u"Неожиданный конец файла. Ожидалось имя транзиции."},
        {"form { transition t { speed 1 } }", u"Не распознанный токен при чтении транзиции. speed"},
        {"form { transition t { element", u"Конец файла."},
        {"form { transition t { element $1 { font f", u"Не могу создать свойство f типа font у элемента UI $1"},
        {"form { sprite a { } transition t { action a { z", u"Не могу найти свойство z у элемента UI a"},
        {"form { sprite", u"Обнагужен конец файла при попытке получения имени элемента UI"},
        {"form { wheel w { } }", u"Элемент UI не создан. Тип wheel, имя w"},
        {"form { block on_activate form { commit", u"Конец файла. Ожидались параметры."},
        {"form { block on_activate form { commit }\n sprite a { } }", nullptr},
        {"form { transition t { action a { } } }", u"Не могу найти элемент UI a"},
    };
    for (const auto& [text, message] : faults)
    {
        // LoadFrom_ takes an interpreter that is already filled and works on the form as it
        // stands, so both start anew for each text.
        form.Clear();
        CBaseInterpriter reader;
        // A word that touches the end of the text would not be read.
        reader.SetText(Va("%s ", text));
        ASSERT_EQ(form.LoadFrom_(reader), message ? -1 : 0) << text;
        EXPECT_STREQ(message ? reader.m_Messages.back().m_sText.c_str() : "", Str_WideCharToMBCS(message));
    }
}

TEST_F(FormFileTest, AFileMayBeCutAnywhere)
{
    // Cuts the sample after every byte, also in the middle of a letter of two bytes. Nothing is
    // expected of the result but that both readers and the writer come back from it.
    for (size_t length = 0; length < Sample.size(); ++length)
    {
        form.Clear();
        ReadAsGame(form, Sample.substr(0, length));
        form.LoadFromFile(nullptr);
        Written(form);
    }
    // Most cuts are reported in one way or another, and those reports are meant to be there.
    TakeProblems("");
}

TEST_F(FormFileTest, AGarbledFileIsReadAndPlayedAsFarAsItGoes)
{
    // The length of 13 is written out so that the NUL at the end belongs to the junk. The others
    // are characters with a meaning in the format, a digit, and two bytes that form no UTF-8
    // letter.
    constexpr std::string_view Junk("{}\"$/-.\n 9\xD0\xFF\0", 13);
    for (int round = 0; round < 300; ++round)
    {
        std::string text(Sample);
        for (int damage = 0; damage < 3; ++damage)
        {
            // The place is drawn from the text as it is now, since earlier damage may have made it
            // longer.
            const size_t place = Rand() % text.size();
            // Every tenth round puts 2000 copies of a character in place of one, so that words and
            // texts become longer than any buffer a form would normally need. The other rounds
            // keep the length.
            const size_t length = round % 10 == 0 ? 2000 : 1;
            text.replace(place, 1, length, Junk[Rand() % Junk.size()]);
        }

        form.Clear();
        ReadAsGame(form, text);
        // Reads the text a second time, into the form that already holds what the first reader
        // made of it.
        form.ReadFromString(TSmartStr<255>(text));
        // A form that was read from garbled text must also stand being used: it is activated, a
        // block is started, and a frame is thought through and drawn.
        form.OnActivate();
        form.StartExecutionBlock(EEvent::LeftClick, "title");
        form.Think();
        Draw();
    }
    // Over all the rounds at least one damaged word has to be taken for the type of a control,
    // which shows that the junk does reach the readers.
    ExpectProblem("can't create control of type");
    TakeProblems("");
}

TEST_F(FormFileTest, TheReadersDifferOnWhatFollowsACommand)
{
    constexpr const char* Text = "form { block on_activate form {\n commit\n execute a b // c\n } }";
    ReadAsGame(form, Text);
    // This adds a second block to the form, so block 0 comes from the game's reader and block 1
    // from the tools'.
    ASSERT_EQ(form.ReadFromString(Text), 0);
    // The game takes the rest of the line as the arguments, with the note in it. The tools' reader
    // ends them before the note and keeps the blank.
    for (const auto& [block, arguments] : {std::pair{0, "a b // c"}, {1, "a b "}})
    {
        ASSERT_EQ(form.m_Blocks[block]->m_Commands.Count(), 2);
        EXPECT_STREQ(form.m_Blocks[block]->m_Commands[1]->m_ArgumentsAsRead.c_str(), arguments);
    }
}

TEST_F(FormFileTest, AFullDiskLeavesTheOldFileWhole)
{
    const std::filesystem::path saved = engine.files.GetUserFolder() / "ui" / "saved.form";
    // The form is still empty here. The size of this first file is what must be found again after
    // the failed save.
    ASSERT_EQ(form.SaveToFile("ui/saved.form"), 0);
    const size_t size = Written(form).size();

    // Fills the form, so that a save that did go through would change the size.
    ReadAsGame(form, Sample);
    {
        // The disk is full until the end of this scope, and the checks after it work with the
        // ordinary file system again.
        const CFailingFileSystem full(engine, CFailingFileSystem::EFault::DiskFull);
        EXPECT_NE(form.SaveToFile("ui/saved.form"), 0);
    }
    ExpectProblem("failure to write 'ui/saved.form'. Reason: the disk did not take all of its new bytes (" +
                  std::make_error_code(std::errc::no_space_on_device).message() + ")");
    EXPECT_EQ(std::filesystem::file_size(saved), size);
    // The temporary file beside the target must not be left behind when the save fails.
    EXPECT_FALSE(std::filesystem::exists(saved.string() + ".tmp"));

    // Outside the game's folders the engine gives no file.
    const CTemporaryFolder elsewhere;
    // An absolute path to a folder that does not belong to the game. The save fails and must not
    // make a file there.
    EXPECT_NE(form.SaveToFile((elsewhere.GetPath() / "saved.form").string().c_str()), 0);
    ExpectProblem("failure to open stream for writing");
    EXPECT_FALSE(std::filesystem::exists(elsewhere.GetPath() / "saved.form"));
    TakeProblems("failure to open stream");
}

TEST_F(FormFileTest, FailuresLeaveTheFormAndTheFileAsTheyWere)
{
    ReadAsGame(form, Sample);
    // A file that is missing must be noticed before the form is cleared, so the three controls of
    // the sample remain.
    EXPECT_NE(form.LoadFromFile("ui/missing.form"), 0);
    ASSERT_EQ(form.m_Controls.Count(), 3);

    const std::filesystem::path saved = engine.files.GetUserFolder() / "ui" / "saved.form";
    ASSERT_EQ(form.SaveToFile("ui/saved.form"), 0);
    const size_t size = Written(form).size();

    // A text in the file ends at the next double quote, so this one could not be read back. The
    // save has to refuse it and leave the file on disk alone.
    Control("title").SetText("text", u"a \"quoted\" word");
    form.BackUpControlsPropertys();
    EXPECT_NE(form.SaveToFile("ui/saved.form"), 0);
    EXPECT_EQ(std::filesystem::file_size(saved), size);
    // This report belongs to the missing file above, and the next one to the refused save.
    ExpectProblem("failure to open stream");
    ExpectProblem("holds a double quote");
}

#ifndef _WIN32
// Puts things that are not ordinary files, or are too large, in the place of the form and lets
// both readers try them. Each reader has to give up, and the console has to say why, along with
// the name of the file.
TEST_F(FormFileTest, BothReadersRefuseAFormThatIsNoPlainFileOrTooLargeByItsName)
{
    const std::filesystem::path file = engine.files.GetUserFolder() / "ui/test.form";
    // No form has been written yet in this test, so the folder may not be there for the things
    // made below.
    std::filesystem::create_directories(file.parent_path());
    for (const TNotAFile& kind : NotAFiles())
    {
        SCOPED_TRACE(kind.what);
        // Clears the place of what the round before put there, as the next kind is made under the
        // same name.
        std::filesystem::remove(file);
        kind.make(file);
        engine.ClearHistory();
        CForm game("test");
        game.ReadScript("ui/test.form");
        EXPECT_NE(form.LoadFromFile(nullptr), 0);
        TakeProblems("failure to open stream");
        TakeProblems("test.form");
        EXPECT_TRUE(Printed("test.form" + kind.told)) << testing::PrintToString(engine.output.m_Lines);
        // A file that was opened before it was refused has to be closed again.
        EXPECT_EQ(engine.files.GetOpenCount(), 0u);
    }
    std::filesystem::remove(file);
}
#endif

} // namespace
