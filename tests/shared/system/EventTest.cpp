/*
 * Checks the values that events carry, the argument lists that hold them and the pool that events
 * come from. A value keeps a text, an integer, a float, a vector or nothing, and is converted when
 * another form is asked for; a list is filled by splitting a line or by adding values one by one.
 * Texts are counted in the engine's string pool, so several tests watch its used count to see that
 * copies and deleted events give their texts back.
 */
#include "shared/system/Event.h"

#include "tests/support/EngineTest.h"

using EType = CEventVar::EType;
using EJoin = CVarsContainer::EJoin;
using Events = EngineTest;

TEST_F(Events, AValueReadsAsEveryType)
{
    // Each row gives a source, then its text, integer, float and vector. A text is read as far as
    // it makes sense, so "(1, 2, 3)" stops at the comma and gives {1, 0, 0}, and "12.5" fills only
    // x; a value held as a number gives a zero vector instead.
    const std::tuple<CEventVar, std::string, int, float, XVec3> cases[] = {
        {"12.5", "12.5", 12, 12.5f, {12.5f, 0, 0}},
        {"(1 2 3)", "(1 2 3)", 0, 0, {1, 2, 3}},
        {"(1, 2, 3)", "(1, 2, 3)", 0, 0, {1, 0, 0}},
        {7, "7", 7, 7, {}},
        {-1.5f, "-1.500000", -1, -1.5f, {}},
        {XVec3{1, 2, 3}, "(1.000000, 2.000000, 3.000000)", 0, 0, {1, 2, 3}},
    };

    CEventVar value; // reused, so that a form kept from the case before would show
    for (const auto& [source, text, integer, real, vector] : cases)
    {
        value = source;
        EXPECT_EQ(value.GetToken(), text);
        EXPECT_EQ(std::tuple(value.GetInteger(), value.GetFloat(), value.GetVector()), std::tie(integer, real, vector))
            << text;
    }
}

TEST_F(Events, ParsingFindsTheTypeThatATextSpells)
{
    // A leading space is allowed but a trailing one makes the text a String, and so do commas in a
    // vector. An empty text counts as an Integer.
    const std::pair<const char*, EType> cases[] = {
        {" 12", EType::Integer}, {"", EType::Integer},     {"1.5", EType::Float},       {"1 2 3", EType::Vector},
        {"12 ", EType::String},  {"12abc", EType::String}, {"(1, 2, 3)", EType::String}};
    for (const auto& [text, type] : cases)
    {
        CEventVar value = text;
        value.ParseType();
        EXPECT_EQ(value.GetType(), type) << text;
        // Finding the type leaves the text as written: " 12" becomes an Integer and still reads
        // with its space.
        EXPECT_STREQ(value.GetToken(), text);
    }
}

TEST_F(Events, EqualityNeedsOneTypeAndIsTolerant)
{
    EXPECT_TRUE(CEventVar(1.0f) == CEventVar(1.000001f));
    EXPECT_FALSE(CEventVar(1.0f) == CEventVar(1.001f));
    EXPECT_TRUE(CEventVar(AxisX) == CEventVar(AxisX.Raised(0.0005f)));
    // A value without a type differs from an empty text, though both hold no characters.
    EXPECT_FALSE(CEventVar() == CEventVar(""));
    EXPECT_FALSE(CEventVar("a") == CEventVar("A"));
}

TEST_F(Events, TextsLiveInTheStringPool)
{
    {
        CEventVar value = "kept";
        const CEventVar copy = value;
        // Assigning a value to itself must not release the text before copying it.
        value = std::as_const(value);
        EXPECT_STREQ(value.GetToken(), "kept");
        value = "changed";
        // The copy has a text of its own, which the change to its source does not touch.
        EXPECT_STREQ(copy.GetToken(), "kept");
    }
    EXPECT_EQ(engine.strings.GetUsedCount(), 0);

    // With no room left in the pool the value has no text at all: GetString tells so with null,
    // while GetToken gives an empty string that can be printed.
    engine.strings.m_nLimit = 0;
    const CEventVar starved = "5";
    ExpectProblem("Can't alloc string from pool");
    EXPECT_EQ(starved.GetString(), nullptr);
    EXPECT_STREQ(starved.GetToken(), "");
    EXPECT_EQ(starved.GetFloat(), 0);
}

TEST_F(Events, ALineSplitsIntoWordsQuotesAndGroups)
{
    // The joined form puts "; " after each argument, the last included, so empty arguments show. A
    // parenthesis ends the word before it and nested pairs stay inside the group. A quote within a
    // word is an ordinary character. An unclosed quote runs to the end without its mark, whereas
    // an unclosed group keeps its parenthesis.
    const std::pair<const char*, const char*> cases[] = {
        {"say hi,, 3\t\"two words\" f(a (b) c)", "say; hi; 3; two words; f; a (b) c; "},
        {"\"\" () a\"b\r", "; ; a\"b\r; "},
        {"(never (closed)", "never (closed); "},
        {"\"open", "open; "},
        {nullptr, ""},
    };
    for (const auto& [line, joined] : cases)
        EXPECT_STREQ(CVarsContainer(line).GetArgsFrom(0, EJoin::Semicolons), joined);
}

TEST_F(Events, ArgumentListsAppendAndKeepTheirBounds)
{
    CVarsContainer arguments("0 1 2 3 4 5 6 7 8 9");
    EXPECT_STREQ(arguments.GetToken(10), "");
    EXPECT_EQ(arguments.GetInteger(-1), 0);

    // Appends to the ten already there, so 'a' is argument 10 and 'e' is 14. A list holds 16, so
    // 'f' is the last one kept and "g h" are dropped.
    arguments.Tokenize("a b c d e f g h");
    EXPECT_STREQ(arguments.GetArgsFrom(14), "e f");
    EXPECT_STREQ(arguments.GetArgsFrom(14, EJoin::Parentheses), "(e) (f) ");

    const CVarsContainer huge((std::string(20000, 'x') + " y").c_str());
    // Only the joined text is cut; the arguments keep their full length, and the second one can
    // still be read.
    EXPECT_EQ(ViewOf(huge.GetArgsFrom(0)).size(), 16383u);
    EXPECT_STREQ(huge.GetToken(1), "y");
}

TEST_F(Events, SelfCheckFindsTheSuspiciousArgument)
{
    CVarsContainer arguments("fine");
    EXPECT_TRUE(arguments.SelfCheck());
    arguments.Add(std::string(100001, 'x').c_str());
    EXPECT_FALSE(arguments.SelfCheck());
    // Arguments are numbered from zero: "fine" is 0 and the long one is 1.
    EXPECT_TRUE(Printed("Suspicious string (100001 is too long)") && Printed("variable 1 is corrupted"));
}

TEST_F(Events, ADumpDescribesEachArgument)
{
    CVarsContainer arguments;
    for (const CEventVar& value : std::initializer_list<CEventVar>{"go", XVec3{3, 4, 0}, 255, 0.5f, {}})
        arguments.Add(value);

    char text[256] = {};
    std::FILE* const stream = fmemopen(text, sizeof text, "w");
    arguments.Dump(stream);
    // Closing flushes the stream, and until then the text may not have reached the array.
    std::fclose(stream);
    EXPECT_STREQ(text, "\t Number of arguments 5 \n\t\t string: go \n"
                       "\t\t vector: [3.000000 4.000000 0.000000], length 5.000000 \n"
                       "\t\t integer: 255, ( 0xff ) \n\t\t float: 0.500000 \n\t\t <BAD ARGUMENT> \n");
}

TEST_F(Events, ThePoolRunsOutAndTakesDeletedEventsBack)
{
    CEventPool::Initialize();
    std::vector<std::unique_ptr<CEvent>> events;
    // Ends when the pool has no place left and returns null. Each event holds one text, which ties
    // the string count to the number of events.
    while (std::unique_ptr<CEvent> event = CEventPool::Create())
        events.emplace_back(std::move(event))->m_Args.Tokenize("step");
    EXPECT_EQ(events.size(), 256u);
    CEventPool::LogStatistic();

    events.resize(64);
    EXPECT_EQ(engine.strings.GetUsedCount(), 64);
    // A place that was used before comes back without its old arguments. The event lives only
    // until the end of this statement, so 64 are left again.
    EXPECT_EQ(CEventPool::Create()->m_Args.Count(), 0);

    // The second sample: 64 of 256 is 25 percent, the average of 256 and 64 is 160, and the peak
    // stays at 256.
    CEventPool::LogStatistic();
    CEventPool::PrintStatistic();
    EXPECT_TRUE(Printed("Current fill 25.000000 %") && Printed("Avg count 160.000000") && Printed("Peak count 256"));
}
