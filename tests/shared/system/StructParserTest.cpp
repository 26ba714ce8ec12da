/*
 * Loads small structures from text through the keyword tables they declare, and checks the values
 * or the exact error. CHouse nests the other types as a plain member, as an array of one type and
 * as an array whose items name their type. ErrorOf turns a load into a string, empty on success,
 * which the fault tables and the damaged texts compare against. One sample text serves the full
 * read, the cuts and the garbling.
 */
#include "shared/system/StructParser.h"

#include <gtest/gtest.h>

namespace
{
struct CRoom : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override { table.Required("num", number); }

    void StructParserCorrect() override
    {
        // Runs on the loaded values, so it can refuse a number that parsed correctly.
        if (number == 13)
            StructThrowCustomError("unlucky");
    }

    int number = 0;
};

struct CHall : CRoom
{
    void StructParserInitKeyWord(CKeyWordTable& table) override
    {
        // Without the base call, a hall would not know "num", which it inherits as a required
        // field.
        CRoom::StructParserInitKeyWord(table);
        table.Optional("code", code);
    }

    // Holds three characters and the terminator, so "north" is stored as "nor".
    char code[4] = {};
};

struct CHouse : CStructParser
{
    void StructParserInitKeyWord(CKeyWordTable& table) override
    {
        table.Optional("name", name);
        table.Optional("color", color);
        table.Optional("width", width);
        table.Optional("area", area);
        table.Optional("grade", grade);
        table.Optional("lit", lit);
        table.Optional("cellar", cellar);
        table.Optional("rooms", rooms);
        // The word before each block picks the type to create, and any other word is refused.
        table.Tagged("wings", wings).Item<CRoom>("room").Item<CHall>("hall");
    }

    CStaticString<128> name;
    uint32_t color = 0;
    float width = 0;
    double area = 0;
    char grade = 0;
    bool lit = false;
    CRoom cellar;
    TaggedVector<CRoom> rooms;
    TaggedVector<std::unique_ptr<CRoom>> wings;
};

// Covers the accepted spellings: H or h marks hexadecimal and B binary, so B101 is 5. A value may
// stand without its keyword, as in { H10 }, and the count before an array may be left out. A0
// separates like a blank, and 99999999999 saturates.
constexpr std::string_view House = "// a house\n"
                                   "name \"Old  \xD0\xAF\" color hFF808080 width/* metres */1e2 area\xA0-0.5\n"
                                   "grade Best lit true cellar { num -1 }\n"
                                   "rooms { { H10 } { B101 } { num 16 } }\n"
                                   "wings 2 { hall { code \"north\" num 7 } room { 99999999999 } }";

std::string ErrorOf(std::string_view text)
{
    try
    {
        // Each text gets a new house, so no field counts as already loaded from an earlier one.
        CHouse().StructParserLoad(text);
        return "";
    }
    catch (const CStructParser::CParserError& error)
    {
        return std::string(StructParser_ErrorDescr(error.GetCode())) + ':' + error.GetText();
    }
}
} // namespace

TEST(StructParser, ReadsEveryKindOfValue)
{
    CHouse house;
    house.StructParserLoad(House);
    EXPECT_STREQ(house.name.c_str(), "Old  \xD0\xAF");
    EXPECT_EQ(std::tie(house.color, house.width, house.area, house.grade, house.lit, house.cellar.number),
              std::tuple(0xFF808080u, 100.0f, -0.5, 'B', true, -1));

    ASSERT_EQ(house.rooms.size(), 3u);
    EXPECT_EQ(std::tie(house.rooms[0].number, house.rooms[1].number, house.rooms[2].number), std::tuple(16, 5, 16));
    ASSERT_EQ(house.wings.size(), 2u);
    EXPECT_STREQ(dynamic_cast<CHall&>(*house.wings[0]).code, "nor");
    EXPECT_EQ(house.wings[1]->number, INT32_MAX);
}

TEST(StructParser, NamesEachFault)
{
    // An unclosed comment swallows the rest, leaving an empty text, which is valid because every
    // field of a house is optional. A keyword needs a separator after it, so "cellar{" is unknown.
    // In "cellar { 1 2 }" both bare values go to "num", and the second is refused. The error names
    // must match letter for letter.
    const std::pair<const char*, const char*> cases[] = {
        {"/* nothing", ""},
        {"cellar{ 1 }", "UnknowKeyWord:cellar{"},
        {"cellar", "KeyWordWithoutStructValue:cellar "},
        {"color 0xFF", "KeyWordWithoutIntegerValue:0xFF"},
        {"width 1m", "KeyWordWithoutFloatValue:1m"},
        {"area", "KeyWordWithoutDoubleValue:area "},
        {"grade", "KeyWordWithoutCharValue:grade "},
        {"lit", "KeyWordWithoutBoolValue:lit "},
        {"lit yes", "BadBoolValue:lit yes "},
        {"cellar 1", "OpenBracedNotFound:1"},
        {"rooms 2 { { 1 }", "OpenBracedNotFound:rooms 2, 2 block"},
        {"cellar { 1", "CloseBracedNotFound: 1 "},
        {"name Old", "BadString:Old "},
        {"name \"a // b\"", "IncompleteString:<prepare string process>"},
        {"rooms", "BadArrayCount:<null>"},
        {"rooms -1 { }", "BadArrayCount:-1"},
        {"rooms { { 1 }", "BadArrayCount: { { 1 } "},
        {"wings { tower { } }", "BadArrayItemName:tower"},
        {"lit true lit true", "FieldAlreadyLoaded:lit"},
        {"cellar { 1 2 }", "FieldAlreadyLoaded:2"},
        {"cellar { }", "NecessaryFieldNotLoaded:num"},
        {"rooms 2000000000 { { 1 } }", "ArrayCountGreatRealBlocksCount:rooms 2000000000"},
        {"rooms 1 { { 1 } { 2 } }", "AnyTextAfterArrayBlocks:{ 2 } "},
        {"wings { room { 13 } }", "CustomError:unlucky"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(ErrorOf(text), error) << text;
}

TEST(StructParser, ATextCutInsideAnArrayIsRefused)
{
    // Starts one character into "wings": a cut just before that word would leave a complete, valid
    // text.
    for (size_t length = House.find("wings") + 1; length < House.size(); ++length)
        EXPECT_NE(ErrorOf(House.substr(0, length)), "") << length;
}

TEST(StructParser, AGarbledTextIsReadOrRefusedButNeverOverrun)
{
    int refused = 0;
    for (size_t i = 0; i < House.size(); ++i)
        for (const char garbage : {'{', '}', '"', '/', '9', ' ', '\0', '\xFF'})
        {
            // An exact copy without a terminator, so nothing after the last character belongs to
            // the text.
            std::vector text(House.begin(), House.end());
            text[i] = garbage;
            refused += !ErrorOf({text.data(), text.size()}).empty();
        }
    // Eight bytes are tried at each position, so more than an eighth of all trials must be
    // refused. A parser that accepted everything would fail.
    EXPECT_GT(refused, std::ssize(House));
}
