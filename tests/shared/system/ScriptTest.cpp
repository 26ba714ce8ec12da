/*
 * Drives the script reader over texts held in memory and over one file, checking both the values
 * read and the problems reported. Each test opens a source and then calls readers that share one
 * position, so every expectation depends on the calls before it. The last test cuts a sample at
 * every length to show that no reader gets stuck before the end.
 */
#include "shared/system/Script.h"

#include "tests/support/EngineTest.h"

namespace
{
class Script : public EngineTest
{
protected:
    /// Without a terminator, so that the sanitizer sees any read past the end.
    void Open(std::string_view source)
    {
        text = std::vector(source.begin(), source.end());
        script.OpenMemoryLocation(text.data(), static_cast<int>(text.size()));
    }

    std::string TokensOf(std::string_view source, bool delimiters = false)
    {
        std::string tokens;
        // The end is tested before each read, so blanks or a comment after the last token add one
        // empty token, seen as a doubled bar.
        for (Open(source); !script.IsEnd();)
            tokens.append(script.GetToken(delimiters)) += '|';
        return tokens;
    }

    // Declared before the script so that it is destroyed after it.
    std::vector<char> text;
    CScript script;
};
} // namespace

TEST_F(Script, SplitsTokensAndSkipsComments)
{
    EXPECT_EQ(TokensOf("one  two"), "one|two|");
    // Two slashes open a comment only where a token would start, so a//b stays whole. The bytes C0
    // and C1 separate tokens like blanks.
    EXPECT_EQ(TokensOf("// gone\na//b //\nc\xC0\xC1z\n"), "a//b|c|z||");
    EXPECT_EQ(TokensOf("\"a\", b;"), "\"a\",|b;|");
    EXPECT_EQ(TokensOf("\"a\", b;", true), "a|b||");
    // A token keeps 127 characters. The other 173 are dropped, not handed out as the next token.
    EXPECT_EQ(TokensOf(std::string(300, 'x') + " y"), std::string(127, 'x') + "|y|");

    EXPECT_EQ(TokensOf("a\n// open"), "a||");
    ExpectProblem("Expecting token :  : in line 2, memory script :\n a\n// open");
}

TEST_F(Script, ReadsQuotedStrings)
{
    char buffer[8];
    Open(" \"a\n b\" 'c\td' \"123456 \"" + std::string(400, 'x') + "\" bare \"open");
    EXPECT_EQ(script.GetString(), "a\n b");
    script.GetString(buffer, '\'', 0, true);
    EXPECT_STREQ(buffer, "cd");
    // A size of 5 leaves room for four characters and the terminator. The 5 in the text is used up
    // as well, so GetInt continues at 6, and the quote after it then opens the long string.
    script.GetString(buffer, '"', 5);
    EXPECT_STREQ(buffer, "1234");
    EXPECT_EQ(script.GetInt(), 6);
    EXPECT_EQ(script.GetFileString().Length(), 259);

    EXPECT_EQ(script.GetString(), "");
    ExpectProblem("Expecting token : \"");
    script.GetToken();
    EXPECT_EQ(script.GetString(), "open");
}

TEST_F(Script, ReadsLinesNumbersAndWords)
{
    char word[4];
    float out[3];
    Open("  a line\r\n1 2.5 -3 stray size 4\nat 7 8 9 //long end");
    EXPECT_EQ(script.GetLine(), "a line");
    EXPECT_EQ(script.GetLine(), "");
    EXPECT_EQ(script.GetVector(), XVec3(1, 2.5f, -3));
    // The word "stray" is passed over on the way to "size" and reported once.
    EXPECT_EQ(script.GetFloat("size"), 4);
    EXPECT_EQ(TakeProblems("Expecting token : size"), 1);
    script.GetVector(word, out);
    EXPECT_EQ(out[2], 9);
    // Slashes do not start a comment for this reader. Three characters fit beside the terminator,
    // and the rest of "long" is dropped, so the next read gives "end".
    script.GetSpecific(word);
    EXPECT_STREQ(word, "//l");
    EXPECT_TRUE(script.Read(word, 4));
    EXPECT_STREQ(word, "end");
}

TEST_F(Script, SearchesAndStaysPutWithoutAMatch)
{
    Open("doors 1 door 2");
    // The second argument restarts the search from the top and the third asks for a whole token.
    // Here "doors" is passed over and the position lands before 2; both failed searches leave it
    // there. Without the third argument, "door" matches inside "doors", and 1 follows.
    EXPECT_TRUE(script.RewindAfterToken("door", false, true));
    EXPECT_FALSE(script.RewindAfterToken("window", true, true));
    EXPECT_FALSE(script.RewindAfterToken("door", false, false));
    EXPECT_EQ(script.GetInt(), 2);
    EXPECT_TRUE(script.RewindAfterToken("door", true, false));
    EXPECT_EQ(script.GetInt(), 1);

    Open("a\nb\nkey 5");
    EXPECT_TRUE(script.RewindAfterToken("key", false, false));
    EXPECT_EQ(script.GetLineNumber(), 0) << "a plain search jumps without counting";
    EXPECT_TRUE(script.RewindAfterToken("key", true, true));
    EXPECT_EQ(script.GetLineNumber(), 2);
}

/// The file's own lines, counted from 1.
TEST_F(Script, ReportsTheFileAndTheLine)
{
    EXPECT_FALSE(script.OpenFile("absent.txt", EMemoryTag::Temporary));
    WriteFile("rules.txt", "a\nb\nc\n");
    ASSERT_TRUE(script.OpenFile("rules.txt", EMemoryTag::Temporary));
    script.SkipToken("A");
    ExpectProblem("Expecting token : A : in line 1, filed script rules.txt");
    script.SkipToken("B");
    ExpectProblem("Expecting token : B : in line 2, filed script rules.txt");

    script.CloseFile();
    EXPECT_EQ(script.GetToken(), "");
    EXPECT_EQ(engine.files.GetOpenCount(), 0u);
}

TEST_F(Script, EveryReaderStopsAtTheEndOfACutText)
{
    char buffer[4];
    const std::function<void()> readers[] = {[&] { script.GetToken(true); },   [&] { script.GetString(); },
                                             [&] { script.GetLine(); },        [&] { script.GetSpecific(buffer); },
                                             [&] { script.GetFloat("size"); }, [&] { script.Read(buffer, 4); }};
    const std::string_view whole = "name \"a b\" // note\r\nsize 1.5\xFF";
    for (size_t length = 0; length <= whole.size(); ++length)
        for (const auto& read : readers)
        {
            Open(whole.substr(0, length));
            // One call more than there are characters: a reader that stops moving before the end
            // fails here.
            for (size_t step = 0; step <= length; ++step)
                read();
            EXPECT_TRUE(script.IsEnd()) << length;
        }
    ExpectProblem("Expecting token");
}
