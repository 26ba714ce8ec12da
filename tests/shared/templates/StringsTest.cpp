/*
 * Tests the fixed and the growing string at their limits: cutting, moving to the heap, failed
 * allocation, arguments that point into the string itself, and the parsing of integers. Indices
 * count from 0, and a failed search gives -1.
 */
#include "shared/templates/SmartStr.h"
#include "shared/templates/StaticString.h"

#include <gtest/gtest.h>

namespace
{

class CWatchedStr : public TSmartStr<255>
{
public:
    std::vector<int> m_Requests;
    bool m_bOutOfMemory = false;

protected:
    // Records each request for heap memory and can refuse it, which shows when the text leaves its
    // built-in buffer.
    void* IntMalloc(int size) override
    {
        m_Requests.push_back(size);
        return m_bOutOfMemory ? nullptr : TSmartStr::IntMalloc(size);
    }
};

} // namespace

TEST(StaticString, CutsAndMayBeGivenItsOwnText)
{
    CStaticString<8> text = "0123456789";
    EXPECT_EQ(text.View(), "0123456");
    // Source and target overlap here. Eight bytes hold seven characters and the terminator, so the
    // formatted text below loses its closing bracket.
    text = text.c_str() + 4;
    text.Append(text);
    EXPECT_STREQ(text.c_str(), "456456");
    text.Format("<%s>", text);
    EXPECT_STREQ(text.c_str(), "<456456");
}

TEST(SmartStr, MovesToTheHeapAfter252Characters)
{
    CWatchedStr text;
    text.Add(std::string(252, 'a'));
    EXPECT_TRUE(text.m_Requests.empty());
    text.Add('b');
    // 253 characters fit in 256 bytes, but 256 characters and a terminator do not, hence the
    // second request.
    text.Add("cde");
    EXPECT_EQ(text.m_Requests, (std::vector{256, 512}));

    text.m_bOutOfMemory = true;
    // The refused growth must leave the old 256 characters whole.
    text.Add(std::string(300, 'x'));
    EXPECT_EQ(text.View(), std::string(252, 'a') + "bcde");
}

TEST(SmartStr, MayBeGivenItsOwnText)
{
    TSmartStr<255> text = "abcd";
    text.Insert(2, text.View().substr(1));
    EXPECT_EQ(text.View(), "abbcdcd");
    text = text.c_str() + 5;
    // Nine doublings take the two characters cd to 1024, with the source inside the buffer that
    // has to grow.
    for (int i = 0; i < 9; ++i)
        text.Add(text);
    EXPECT_EQ(text.Length(), 1024);
    EXPECT_EQ(text.Copy(1019, 99).View(), "dcdcd");
}

TEST(SmartStr, EditsAndSearches)
{
    TSmartStr<255> text = "..A.b..";
    // Index 8 is past the seven characters, so nothing is inserted; assigning null also keeps the
    // text. StripChar then trims the ends and spares the inner dot.
    text.Insert(8, "x");
    text = nullptr;
    text.StripChar('.');
    EXPECT_EQ(text.View(), "A.b");
    EXPECT_EQ(text.Pos("B"), -1);
    EXPECT_EQ(text.Pos("B", -1, false), 2);
    EXPECT_EQ(text.Pos("", 3), 3);
    text.Delete(1, 99);
    EXPECT_STREQ(text.c_str(), "A");
    text.StripChar('A');
    EXPECT_EQ(text.Pos(""), -1);
}

TEST(SmartStr, ReadsIntegers)
{
    // Binary digits are read lowest first: 1101 gives 1 + 2 + 8 = 11. A prefixed number drops its
    // minus sign, and hexadecimal stops at 32 bits, while plain decimals clamp to the 64-bit
    // range.
    const std::pair<const char*, int64_t> good[] = {{" - 42 ", -42},
                                                    {"0d15xyz", 15},
                                                    {"0b1101", 11},
                                                    {"0x", 0},
                                                    {"-0X10", 16},
                                                    {"0x100000000", 0xFFFFFFFF},
                                                    {"-9223372036854775808", INT64_MIN},
                                                    {"-99999999999999999999", INT64_MIN},
                                                    {"9223372036854775808", INT64_MAX}};
    // Starting from 1 proves that success writes the 0.
    int error = 1;
    for (const auto& [text, value] : good)
    {
        EXPECT_EQ(TSmartStr<255>(text).GetInt(&error), value) << text;
        EXPECT_EQ(error, 0) << text;
    }
    for (const char* text : {"", "-", "4 2", "12a", "0b102", "0q1", "0x00000000000000001"})
    {
        EXPECT_EQ(TSmartStr<255>(text).GetInt(&error), 0) << text;
        EXPECT_EQ(error, -1) << text;
    }
}
