/*
 * Fills records from brace-structured text by recursion. `StructParserLoad` first turns comments
 * and runs of blanks into single blanks, a form on which the word and block helpers rely.
 * `StructParserCoreLoad` then gets the record's keyword table, has a `CBlockReader` fill the
 * fields it points to, and lets the record correct itself. Nested records and array elements pass
 * through the same function with the text inside their braces, so they are finished before the
 * record that holds them. The views point into the prepared text, which has to outlive the
 * reading. A fault leaves as a `CParserError` and ends the whole load.
 */
#include "shared/system/StructParser.h"

#include "shared/system/Format.h"
#include "shared/system/Numeric.h"
#include "shared/system/Parser.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

using EError = CStructParser::EError;
using enum CStructParser::EError;

namespace
{
using TText = TaggedVector<char, EMemoryTag::Temporary>;

// Serves both the keyword lookup and the block count, whose valid results start at 0.
constexpr int NotFound = -1;
constexpr size_t MaxQuotedText = 255;

// Indexed by the error code, so the order must match `EError`. The assertion below notices a
// missing name but not two swapped ones.
constexpr const char* ErrorNames[] = {
    "UnknowKeyWord",
    "KeyWordWithoutStructValue",
    "KeyWordWithoutIntegerValue",
    "KeyWordWithoutFloatValue",
    "KeyWordWithoutDoubleValue",
    "KeyWordWithoutCharValue",
    "KeyWordWithoutBoolValue",
    "OpenBracedNotFound",
    "CloseBracedNotFound",
    "UselessCloseBraced",
    "BadString",
    "BadArrayCount",
    "CantAllocMemory",
    "BadBoolValue",
    "BadArrayItemName",
    "IncompleteString",
    "FieldAlreadyLoaded",
    "NecessaryFieldNotLoaded",
    "ArrayCountGreatRealBlocksCount",
    "AnyTextAfterArrayBlocks",
    "CustomError",
};
static_assert(std::size(ErrorNames) == ToUnderlying(CustomError) + 1);

[[noreturn]] void Throw(EError code, std::string_view text)
{
    throw CStructParser::CParserError(code, text);
}

/// Replaces each comment by a blank, inside quotes too, and appends one more.
TText RemoveComments(std::string_view source)
{
    TText text;
    text.reserve(source.size() + 1);
    while (!source.empty())
    {
        size_t length = 1;
        if (source.starts_with("//"))
            length = source.find('\n');
        else if (source.starts_with("/*"))
            length = std::min(source.find("*/", 2), source.size()) + 2;

        text.push_back(length == 1 ? source.front() : ' ');
        source.remove_prefix(std::min(length, source.size()));
    }
    text.push_back(' ');
    return text;
}

/// Leaves words separated by single blanks. Outside quotes, bytes from 128 count as blanks.
TText StructParser_PrepareString(std::string_view source)
{
    // Text after a zero byte is ignored.
    TText text = RemoveComments(source.substr(0, source.find('\0')));
    size_t length = 0;
    bool quoted = false;
    // The text is packed in place: each character read writes at most one, so `length` never
    // overtakes the reading. Blanks inside quotes stay as they are, because strings are later cut
    // out by their quotes and not by words.
    for (const char c : text)
    {
        quoted ^= c == '"';
        if (quoted || static_cast<signed char>(c) > ' ')
            text[length++] = c;
        else if (length == 0 || text[length - 1] != ' ')
            text[length++] = ' ';
    }
    if (quoted)
        Throw(IncompleteString, "<prepare string process>");

    text.resize(length);
    return text;
}

std::string_view SkipBlanks(std::string_view text)
{
    // The cap turns a text of nothing but blanks into an empty view; `substr` would throw on
    // `npos`.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

/// Takes a word off the text; empty at its end.
std::string_view StructParser_NextWord(std::string_view& text)
{
    // Blanks alone end a word, so a brace must stand apart: "corner {" is two words, "corner{" is
    // one.
    text = SkipBlanks(text);
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    return word;
}

/// Takes the text up to the brace that closes an open block, and that brace.
std::string_view TakeBlock(std::string_view& text)
{
    // The opening brace is already gone, so the closing one takes the depth to -1. From " x { 1 }
    // } y" the block is " x { 1 } " and " y" remains. Braces are counted as characters, wherever
    // they stand.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        depth += (text[i] == '{') - (text[i] == '}');
        if (depth < 0)
        {
            const std::string_view block = text.substr(0, i);
            text.remove_prefix(i + 1);
            return block;
        }
    }
    Throw(CloseBracedNotFound, text);
}

/// Decimal, or hexadecimal after an H, or binary after a B. The magnitude saturates at 2^32.
int64_t ParseInteger(std::string_view word, EError error)
{
    if (word.empty())
        Throw(error, "<null>");

    // "hFF" gives 255, "b101" gives 5 and "h-0x10" gives -16. A prefix with nothing behind it
    // gives 0.
    const char prefix = ToLower(word.front());
    const int base = prefix == 'h' ? 16 : prefix == 'b' ? 2 : 10;
    std::string_view digits = word.substr(base == 10 ? 0 : 1);
    if (digits.empty())
        return 0;

    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+'))
        digits.remove_prefix(1);
    if (base == 16 && StartsWithNoCase(digits, "0x"))
        digits.remove_prefix(2);

    uint32_t magnitude = 0;
    const char* const end = digits.data() + digits.size();
    const std::from_chars_result result = std::from_chars(digits.data(), end, magnitude, base);
    // On overflow `from_chars` still moves past all the digits, so stopping short means a foreign
    // character. A bare sign leaves no digits and must be caught here, or the failed conversion
    // would pass for an overflow.
    if (digits.empty() || result.ptr != end)
        Throw(error, word);

    // 2^32 lies just outside both 32-bit types, which lets each caller saturate in its own way.
    const int64_t value = result.ec == std::errc() ? magnitude : int64_t{1} << 32;
    return negative ? -value : value;
}

int32_t StructParser_ParseDigit(std::string_view word, EError error)
{
    using Limits = std::numeric_limits<int32_t>;
    // Large hexadecimal values saturate too: "h80000000" becomes 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(ParseInteger(word, error), Limits::min(), Limits::max()));
}

/// Negative numbers wrap round.
uint32_t ParseUnsigned(std::string_view word, EError error)
{
    constexpr uint32_t Largest = std::numeric_limits<uint32_t>::max();
    const int64_t value = ParseInteger(word, error);
    // -1 becomes 4294967295. A magnitude of 2^32 stands for overflow and gives the largest value,
    // whatever its sign.
    return std::abs(value) > Largest ? Largest : static_cast<uint32_t>(value);
}

/// The blocks directly inside an open array; `NotFound` when it is never closed.
int CountBlocks(std::string_view text)
{
    // Works on its own copy of the view, so the caller's text stays put. The depth starts at 1 for
    // the brace already taken, and a block counts only when it lifts the depth to 2: "{ a { b } }
    // { c } }" holds 2 blocks.
    int count = 0;
    for (int depth = 1; depth > 0;)
    {
        const std::string_view word = StructParser_NextWord(text);
        if (word.empty())
            return NotFound;
        if (word == "{" && ++depth == 2)
            ++count;
        depth -= word == "}";
    }
    return count;
}

/// Takes an array's count, if it has one, and its opening brace.
int StructParser_ParseArrayCount(std::string_view& text, EError error)
{
    const std::string_view whole = text;
    const std::string_view first = StructParser_NextWord(text);
    if (first == "{")
    {
        const int count = CountBlocks(text);
        if (count == NotFound)
            Throw(BadArrayCount, whole);
        return count;
    }

    // An empty text ends here as well, since `ParseInteger` throws on an empty word.
    const int count = StructParser_ParseDigit(first, error);
    if (count < 0)
        Throw(BadArrayCount, first);
    if (const std::string_view brace = StructParser_NextWord(text); brace != "{")
        Throw(OpenBracedNotFound, brace);
    return count;
}
} // namespace

/// Reads one block of prepared text into the fields of a keyword table.
class CStructParser::CBlockReader
{
public:
    CBlockReader(std::string_view block, CKeyWordTable& table) : m_Block(block), m_Rest(block), m_Table(table)
    {
        // Words are numbered in table order, so a lookup result is directly an index into
        // `KeyWords()`.
        int index = 0;
        for (const CParserKeyWord& keyWord : table.KeyWords())
            m_Index.AddWord(keyWord.name, index++);
    }

    void StructParser_CoreLoad()
    {
        while (!SkipBlanks(m_Rest).empty())
        {
            CParserKeyWord& keyWord = TakeKeyWord();
            m_pKeyWord = keyWord.name;
            // The type of the field's pointer selects the `Read` overload.
            std::visit([this](const auto& field) { Read(field); }, keyWord.field);
            keyWord.loaded = true;
        }

        // Checked only after the whole block, because keywords may come in any order.
        for (const CParserKeyWord& keyWord : m_Table.KeyWords())
            if (keyWord.mandatory && !keyWord.loaded)
                Throw(NecessaryFieldNotLoaded, keyWord.name);
    }

private:
    CParserKeyWord& TakeKeyWord()
    {
        // The word is taken from a copy, so one that is no keyword remains unread for the value.
        // An empty table throws at any word, which is why index 0 exists whenever it is used
        // below.
        std::string_view afterWord = m_Rest;
        const std::string_view word = StructParser_NextWord(afterWord);
        const int index = m_Index.GetWord(word, NotFound);
        if (index != NotFound)
            m_Rest = afterWord;
        else if (m_Table.KeyWords().size() != 1)
            Throw(UnknowKeyWord, word);

        // A lone keyword may be left out: the word is then the start of its value.
        CParserKeyWord& keyWord = m_Table.KeyWords()[std::max(index, 0)];
        // This also stops a lone keyword from taking a second value: in "5 6" the 6 finds the
        // field loaded.
        if (keyWord.loaded)
            Throw(FieldAlreadyLoaded, word);
        return keyWord;
    }

    std::string_view TakeValue(EError whenMissing)
    {
        const std::string_view word = StructParser_NextWord(m_Rest);
        if (word.empty())
            Throw(whenMissing, m_Block);
        return word;
    }

    template <class Real>
    Real TakeReal(Real (*parse)(std::string_view, size_t*), EError error)
    {
        const std::string_view word = TakeValue(error);
        size_t used = 0;
        const Real value = parse(word, &used);
        // The number must use up the whole word, so something like "1.5x" is refused.
        if (used != word.size())
            Throw(error, word);
        return value;
    }

    std::string_view TakeString()
    {
        const std::string_view text = SkipBlanks(m_Rest);
        // The search starts behind the opening quote. For `"a b" c` the closing quote is at 4, the
        // result is `a b`, and ` c` is left.
        const size_t close = text.find('"', 1);
        if (!text.starts_with('"') || close == text.npos)
            Throw(BadString, text);

        m_Rest = text.substr(close + 1);
        return text.substr(1, close - 1);
    }

    /// The inside of the block that `opener` must begin.
    std::string_view TakeBlockAfter(std::string_view opener)
    {
        if (opener != "{")
            Throw(OpenBracedNotFound, opener);
        return TakeBlock(m_Rest);
    }

    void Read(CStructParser* record)
    {
        record->StructParserCoreLoad(TakeBlockAfter(TakeValue(KeyWordWithoutStructValue)));
    }

    void Read(int32_t* value)
    {
        *value = StructParser_ParseDigit(TakeValue(KeyWordWithoutIntegerValue), KeyWordWithoutIntegerValue);
    }

    void Read(uint32_t* value)
    {
        *value = ParseUnsigned(TakeValue(KeyWordWithoutIntegerValue), KeyWordWithoutIntegerValue);
    }

    void Read(float* value) { *value = TakeReal<float>(ParseFloat, KeyWordWithoutFloatValue); }
    void Read(double* value) { *value = TakeReal<double>(ParseDouble, KeyWordWithoutDoubleValue); }
    // Keeps the first character and drops the rest of the word, which cannot be empty because
    // `TakeValue` throws first.
    void Read(char* value) { *value = TakeValue(KeyWordWithoutCharValue).front(); }
    void Read(std::span<char> buffer) { CopyText(buffer, TakeString()); }
    void Read(CStaticString<128, char>* text) { *text = TakeString(); }

    void Read(bool* value)
    {
        const std::string_view word = TakeValue(KeyWordWithoutBoolValue);
        if (word != "true" && word != "false")
            Throw(BadBoolValue, m_Block);
        *value = word == "true";
    }

    void Read(const CParserKeyWord::TArray& field)
    {
        // Every element needs a brace of its own, so a count that lies runs into an error before the array's end.
        const int count = StructParser_ParseArrayCount(m_Rest, BadArrayCount);
        // The count comes from the text, so the number of braces left limits what is created: a
        // count of 1000000 with three braces left makes at most 3 objects. The count is not
        // negative here, which the unsigned comparison needs.
        field.CreateObjects(field.array, std::min<size_t>(count, std::ranges::count(m_Rest, '{')));
        for (int i = 0; i < count; ++i)
            ReadElement(field, i, count);

        // Catches a count that is too small, as in "boxes 1 { { } { } }", where a block is left
        // over.
        if (const std::string_view surplus = SkipBlanks(TakeBlock(m_Rest)); !surplus.empty())
            Throw(AnyTextAfterArrayBlocks, surplus.substr(0, MaxQuotedText));
    }

    void ReadElement(const CParserKeyWord::TArray& field, int index, int count)
    {
        std::string_view word = StructParser_NextWord(m_Rest);
        if (word.empty())
            Throw(OpenBracedNotFound, Va("%s %d, %d block", m_pKeyWord, count, index + 1));
        // The array closed before the promised count was reached, as in "boxes 3 { { } }".
        if (word == "}")
            Throw(ArrayCountGreatRealBlocksCount, Va("%s %d", m_pKeyWord, count));

        CParserKeyWord::TGetArrayItem getItem = field.GetArrayItem;
        // Without an accessor the array is tagged: each element begins with the name of its kind,
        // and the brace is the word after that.
        if (!getItem)
        {
            getItem = FindItemKind(field, word).create;
            word = StructParser_NextWord(m_Rest);
        }

        const std::string_view block = TakeBlockAfter(word);
        getItem(field.array, index).StructParserCoreLoad(block);
    }

    const CKeyWordTable::TItemKind& FindItemKind(const CParserKeyWord::TArray& field, std::string_view name) const
    {
        // One list holds the kinds of all the table's arrays, so the array must match as well as
        // the name.
        for (const CKeyWordTable::TItemKind& kind : m_Table.ItemKinds())
            if (kind.array == field.array && kind.name == name)
                return kind;
        Throw(BadArrayItemName, name);
    }

    // Kept whole for error messages while `m_Rest` shrinks.
    const std::string_view m_Block;
    std::string_view m_Rest;
    CKeyWordTable& m_Table;
    CParser m_Index;
    const char* m_pKeyWord = nullptr; ///< Whose value is being read.
};

// Owns a terminated copy, because the prepared text is destroyed while the exception travels up.
CStructParser::CParserError::CParserError(EError code, std::string_view text) : m_eCode(code), m_Text(text.size() + 1)
{
    CopyText(m_Text, text);
}

void CStructParser::StructParserLoad(std::string_view text)
{
    const TText prepared = StructParser_PrepareString(text);
    StructParserCoreLoad({prepared.data(), prepared.size()});
}

void CStructParser::StructParserCoreLoad(std::string_view block)
{
    // The table is new for each block, so no field counts as loaded at the start.
    // `StructParserCorrect` runs only if the reading did not throw, with the mandatory fields
    // present.
    CKeyWordTable table;
    StructParserInitKeyWord(table);
    CBlockReader(block, table).StructParser_CoreLoad();
    StructParserCorrect();
}

void CStructParser::StructThrowCustomError(const char* text)
{
    Throw(CustomError, ViewOf(text));
}

const char* StructParser_ErrorDescr(EError error)
{
    const auto index = static_cast<size_t>(error);
    return index < std::size(ErrorNames) ? ErrorNames[index] : "StructParser unknown error";
}
