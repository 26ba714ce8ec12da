/*
 * Runs short texts through the text source and the interpreter built on it, and compares the
 * result code, the value read and the last message. Most tests take a fresh reader from a helper,
 * because reading moves a cursor and later calls go on from where the last one stopped. The typed
 * reads are driven by tables of cases, while the tests of put-back, blocks and identifiers depend
 * on the order of their calls.
 */
#include "Tulle/PropSystem/Interpriter.h"
#include "tests/support/ToolkitTest.h"

namespace
{

CBaseInterpriter Reader(std::string_view text)
{
    CBaseInterpriter reader;
    reader.SetText(text);
    return reader;
}

/// Each word followed by '|', then what ran into the end.
std::string Words(CTextSource& source)
{
    std::string words;
    XStr word;
    // The loop ends at the first result other than xOK, but the word of that call is kept and
    // added without a bar. So " \r\n\ta_b,\vc" gives "a_b|,|" and then the bare "\vc", whose
    // vertical tab is not skipped as a blank.
    while (source.GetWord(word) == xOK)
        words += Va("%s|", word);
    return words + word.c_str();
}

std::string LastMessage(const CBaseInterpriter& reader)
{
    // An empty list gives an empty text, so a case that expects no message can compare with "".
    return reader.m_Messages.empty() ? "" : reader.m_Messages.back().m_sText.c_str();
}

} // namespace

TEST(TextSource, SplitsWords)
{
    // A single slash is a word of its own, while two start a comment that runs to the end of the
    // line: "10/2 abc// note" gives 10, /, 2 and abc. Quotes do not hold words together at this
    // level.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"x=-1;", "x|=|-|1|;|"},
        {" \r\n\ta_b,\vc", "a_b|,|\vc"},
        {"\"two words\" ", "\"two|words\"|"},
        {"10/2 abc// note\r\nz // end", "10|/|2|abc|z|"},
        {"a/", "a|/|"},
    };
    for (const auto& [text, words] : cases)
    {
        CBaseInterpriter reader = Reader(text);
        EXPECT_EQ(Words(reader), words);
    }
}

TEST(TextSource, OptionsLastUntilPopped)
{
    CBaseInterpriter reader = Reader("  run a, b \r\n-1 // c\n");
    XStr line;
    reader.PushOptions();
    reader.SetBreakChars("\n");
    reader.GetWord(line);
    EXPECT_EQ(line.View(), "run a, b ");
    // There is one push but two pops, so the extra pop must leave usable options behind. The
    // default break characters are back afterwards, which is why "-1" splits into two words again.
    reader.PopOptions();
    reader.PopOptions();
    reader.GetOptions().m_dwFlags.Clear(ETextOption::LineComments);
    EXPECT_EQ(Words(reader), "-|1|/|/|c|");
}

TEST(TextSource, PutsWordsBackAndSkipsBlocks)
{
    CBaseInterpriter reader = Reader("a  { b { c } } d { e");
    EXPECT_EQ(reader.GetLastWord().View(), "");
    reader.ExpectWord("a");
    reader.ExpectWord("{");
    // The last word comes with the blanks before it, here two spaces.
    EXPECT_EQ(reader.GetLastWord().View(), "  {");
    reader.UnGetWord();
    reader.UnGetWord();
    // The block holds a nested pair, so skipping has to count the braces: stopping at the first
    // "}" would leave another "}" where "d" is expected. The last block is never closed and runs
    // into the end.
    EXPECT_EQ(reader.SkeepBlock("{", "}"), xOK);
    EXPECT_EQ(reader.SkeepBlock("{", "}"), xOK);
    EXPECT_EQ(reader.ExpectWord("d"), xOK);
    EXPECT_EQ(reader.SkeepBlock("{", "}"), xEndOfText);
}

TEST(TextSource, InsertsUpToTheCursorAndFindsToTheEnd)
{
    CTextSource source;
    source.InsertAtCursor("ac");
    source.InsertTextAt("b", 1);
    // Offset 3 lies past the cursor, which stands at 2, so this insert leaves the text as it is.
    source.InsertTextAt("beyond", 3);
    EXPECT_EQ(source.GetText(), "abc");
    EXPECT_EQ(source.GetTextOffset(), 2);
    EXPECT_EQ(source.FindTextA("bc", 0), 1);
    EXPECT_EQ(source.FindTextA("a", 1), -1);
}

TEST(TextSource, CountsCrLfAsOneLine)
{
    const CBaseInterpriter reader = Reader("a\r\n\tbc\n\rd");
    EXPECT_EQ(reader.GetTextPosFromOffset(3), TPoint2D(5, 1));
    EXPECT_EQ(reader.GetTextPosFromOffset(99), TPoint2D(1, 3));
    EXPECT_EQ(reader.GetTextOffsFromPos({6, 1}), 5);
    EXPECT_EQ(reader.GetTextOffsFromPos({0, 4}), -1);
}

TEST(Interpriter, ReadsIntegers)
{
    // A failed read sets the value to 0, but a number that touches the end of the text leaves the
    // 99 it was given. 0xFFFFFFFF fills all 32 bits and comes out as -1.
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"-12;", xOK, -12, ""},
        {"0xFFFFFFFF ", xOK, -1, ""},
        {"+7 ", xError, 0, "integer expected, but '+' found"},
        {"12a ", xError, 0, "integer expected, but '12a' found"},
        {"12", xEndOfText, 99, ""},
    };
    for (const auto& [text, result, expected, message] : cases)
    {
        CBaseInterpriter reader = Reader(text);
        int value = 99;
        EXPECT_EQ(reader.ExpectInteger(value), result) << text;
        EXPECT_EQ(value, expected) << text;
        EXPECT_EQ(LastMessage(reader), message);
    }
}

TEST(Interpriter, ReadsFloats)
{
    // A comma ends the number, so "1,5;" reads as 1. Unlike an integer, a float may touch the end
    // of the text, and a failure sets the value to 0.
    const std::tuple<const char*, int, float> cases[] = {
        {"-1.5", xOK, -1.5f}, {"1,5;", xOK, 1},   {"- ", xOK, 0},
        {"1.2.3", xError, 0}, {"1e3", xError, 0}, {"", xError, 0},
    };
    for (const auto& [text, result, expected] : cases)
    {
        float value = 99;
        EXPECT_EQ(Reader(text).ExpectFloat(value), result) << text;
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(Interpriter, ReadsStrings)
{
    // Blanks and tabs before the opening quote are skipped, a line break is not. The old value is
    // replaced in failing cases too.
    const std::tuple<const char*, int, const char*> cases[] = {
        {" \t\"a // b\" c", xOK, "a // b"}, {"\"\"", xOK, ""},  {"\n\"a\"", xError, ""},
        {"\"open", xError, "ope"},          {"\"", xError, ""}, {"", xError, ""},
    };
    for (const auto& [text, result, expected] : cases)
    {
        XStr value = "old";
        EXPECT_EQ(Reader(text).ExpectString(value), result) << text;
        EXPECT_EQ(value.View(), expected);
    }
}

TEST(Interpriter, KnowsItsWordsAndIdentifiers)
{
    CBaseInterpriter reader = Reader("type CreateControl createcontrol 17 ");
    CBIUncknownIdentifier* identifier = nullptr;
    EXPECT_EQ(reader.ExpectReservedWord(9), xUnknownReservedWord);
    // The failed call for word 9 did not use up "type", for it is still the next word.
    EXPECT_EQ(reader.GetNextReservedWordID(), ReservedType);
    EXPECT_EQ(reader.ExpectReservedWord(ReservedType), xOK);
    EXPECT_EQ(reader.ExpectIdentifier(identifier), xOK);
    EXPECT_EQ(reader.CheckIdentifierType(identifier, "CBaseControl"), xOK);
    EXPECT_EQ(reader.CheckIdentifierType(identifier, "CButton"), xTypeMismatch);
    EXPECT_EQ(reader.ExpectIdentifier(identifier), xIdentifierExpected);
    EXPECT_EQ(identifier, nullptr);
    // One message for each of the three calls that failed: the reserved word, the type mismatch
    // and the lower-case name. That last failure did use up its word, so 17 comes next.
    EXPECT_EQ(reader.m_Messages.size(), 3u);

    EXPECT_EQ(reader.GetNextWordDataType(), WordDataType::Integer);
    EXPECT_EQ(reader.ExpectWord("17"), xOK);
    EXPECT_EQ(reader.GetWordDataType(" \"abc\""), WordDataType::String);
    EXPECT_EQ(reader.GetWordDataType("\""), WordDataType::Unknown);

    XStr text;
    reader.IntToStr(-5000000000, text);
    EXPECT_EQ(text.View(), "-5000000000");
}

TEST(Interpriter, AMessageTellsItsPlaceAndIsCut)
{
    CBaseInterpriter reader = Reader("a\r\nb\r\n  c oops;" + std::string(3000, '%'));
    for (const char* word : {"a", "b", "c"})
        reader.ExpectWord(word);
    EXPECT_EQ(reader.ExpectWord("{"), xWordMismatch);
    ASSERT_EQ(reader.m_Messages.size(), 1u);
    EXPECT_STREQ(reader.m_Messages[0].Describe(),
                 "Offset 9, (5:2) : Event 3, Code 4, '{' expected, but 'oops' found.\n");

    // Without break characters the next word runs on through the 3000 signs, so the message about
    // it would be far longer than the 1023 characters it is cut to.
    reader.SetBreakChars("");
    reader.ExpectWord("{");
    EXPECT_EQ(LastMessage(reader).size(), 1023u);
}
