#include "host/services/EntityFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

namespace host
{
namespace
{

using TText = std::optional<std::string> TEntityValues::*;
using TFloat = std::optional<float> TEntityValues::*;
using TInt = std::optional<int32_t> TEntityValues::*;
using TBool = std::optional<bool> TEntityValues::*;
using TVector = std::optional<XVec3> TEntityValues::*;
using TBox = std::optional<XBBox> TEntityValues::*;

struct TKey
{
    std::string_view name;
    std::variant<TText, TFloat, TInt, TBool, TVector, TBox> field;
    /// The entity holds no more than `MaxEntityTextLength` bytes of it.
    bool bounded = false;
    /// The one kind of entity that has it; every kind when none.
    std::optional<TEntityType> owner;
};

/// In the order in which they are written: the inspector's rows.
constexpr std::array<TKey, 14> Keys{{
    {.name = "name", .field = &TEntityValues::name, .bounded = true},
    {.name = "origin", .field = &TEntityValues::origin},
    {.name = "angles", .field = &TEntityValues::angles},
    {.name = "box", .field = &TEntityValues::box},
    {.name = "sm", .field = &TEntityValues::sm, .bounded = true},
    {.name = "hit_points", .field = &TEntityValues::hitPoints},
    {.name = "active", .field = &TEntityValues::active},
    {.name = "sample", .field = &TEntityValues::sample, .owner = TEntityType::Sound},
    {.name = "trigger_type", .field = &TEntityValues::triggerType, .owner = TEntityType::Trigger},
    {.name = "damage", .field = &TEntityValues::damage, .owner = TEntityType::Trigger},
    {.name = "period", .field = &TEntityValues::period, .owner = TEntityType::Trigger},
    {.name = "effect_id", .field = &TEntityValues::effect, .owner = TEntityType::Trigger},
    {.name = "sound_track", .field = &TEntityValues::soundTrack, .bounded = true, .owner = TEntityType::Trigger},
    {.name = "obj_mask", .field = &TEntityValues::objectMask, .owner = TEntityType::Trigger},
}};

constexpr std::string_view MadeHead = "entity";
constexpr std::string_view ChangedHead = "changed";
constexpr std::string_view DestroyedHead = "destroyed";

/// The shortest text that reads back as the same number, whatever the locale.
std::string FormatFloat(float value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, error == std::errc() ? end : text);
}

/// The number that the whole word gives, infinities and NaN among them.
template <typename T>
std::optional<T> ParseNumber(std::string_view word)
{
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && !word.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

/// A number that an entity can take: no infinity and no NaN, which would make its box and place no place at all.
template <typename T>
std::optional<T> ReadNumber(std::string_view word)
{
    const std::optional<T> value = ParseNumber<T>(word);
    if constexpr (std::is_floating_point_v<T>)
        if (value && !std::isfinite(*value))
            return std::nullopt;
    return value;
}

/// A text on its line: a pasted line break goes in as a blank.
std::string OnOneLine(std::string text)
{
    std::ranges::replace(text, '\n', ' ');
    std::ranges::replace(text, '\r', ' ');
    return text;
}

std::string Quoted(const std::string& text)
{
    return '"' + OnOneLine(text) + '"';
}

/// A text in double quotes that end the value, so that one with quotes in it reads back whole.
std::optional<std::string> ReadQuoted(std::string_view value)
{
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return std::nullopt;
    return std::string(value.substr(1, value.size() - 2));
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty())
    {
        const size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const size_t end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

template <size_t N>
std::optional<std::array<float, N>> ReadFloats(std::string_view value)
{
    const std::vector<std::string_view> words = Words(value);
    if (words.size() != N)
        return std::nullopt;
    std::array<float, N> numbers{};
    for (size_t i = 0; i < N; ++i)
    {
        const std::optional<float> number = ReadNumber<float>(words[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

std::string Format(const std::string& text)
{
    return Quoted(text);
}

std::string Format(float value)
{
    return FormatFloat(value);
}

std::string Format(int32_t value)
{
    return std::to_string(value);
}

std::string Format(bool value)
{
    return value ? "1" : "0";
}

std::string Format(const XVec3& value)
{
    return FormatFloat(value.x) + ' ' + FormatFloat(value.y) + ' ' + FormatFloat(value.z);
}

std::string Format(const XBBox& value)
{
    return Format(value.min) + ' ' + Format(value.max);
}

/// A text with a NUL in it is no text: the world would keep only what comes before it.
bool Read(std::string_view text, std::optional<std::string>& value)
{
    value = ReadQuoted(text);
    return value.has_value() && value->find('\0') == std::string::npos;
}

bool Read(std::string_view text, std::optional<float>& value)
{
    value = ReadNumber<float>(text);
    return value.has_value();
}

bool Read(std::string_view text, std::optional<int32_t>& value)
{
    value = ReadNumber<int32_t>(text);
    return value.has_value();
}

bool Read(std::string_view text, std::optional<bool>& value)
{
    if (text != "0" && text != "1")
        return false;
    value = text == "1";
    return true;
}

bool Read(std::string_view text, std::optional<XVec3>& value)
{
    const auto numbers = ReadFloats<3>(text);
    if (numbers)
        value = XVec3{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    return numbers.has_value();
}

bool Read(std::string_view text, std::optional<XBBox>& value)
{
    const auto numbers = ReadFloats<6>(text);
    if (numbers)
        value = XBBox{{(*numbers)[0], (*numbers)[1], (*numbers)[2]}, {(*numbers)[3], (*numbers)[4], (*numbers)[5]}};
    return numbers.has_value();
}

/// Whether the text is UTF-8 throughout: each lead byte followed by as many continuation bytes as it announces.
bool IsUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80                    ? 1
                              : lead >= 0xC2 && lead <= 0xDF ? 2
                              : lead >= 0xE0 && lead <= 0xEF ? 3
                              : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                             : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

/// Whether a word of the value is a number that is infinite or NaN.
bool HoldsNonFinite(std::string_view value)
{
    return std::ranges::any_of(Words(value), [](std::string_view word) {
        const std::optional<float> number = ParseNumber<float>(word);
        return number && !std::isfinite(*number);
    });
}

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view line)
{
    const size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return {line, {}};
    std::string_view rest = line.substr(space);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    return {line.substr(0, space), rest};
}

/// The key of one of the level's own entities: "NAME" in quotes, or a number.
bool ReadLevelKey(std::string_view text, TEntityRecord& record)
{
    if (std::optional<std::string> name = ReadQuoted(text); name && !name->empty())
    {
        record.levelName = std::move(*name);
        return true;
    }
    const std::optional<int32_t> number = ReadNumber<int32_t>(text);
    record.number = number.value_or(0);
    return number.has_value();
}

/// The head of a block; the reason when it does not read.
std::optional<std::string> ReadHead(std::string_view head, std::string_view rest, TEntityRecord& record)
{
    if (head == MadeHead)
    {
        record.kind = TEntityRecord::EKind::Made;
        if (rest.empty() || rest.find(' ') != std::string_view::npos)
            return "\"entity\" wants one type's name";
        record.type = rest;
        return std::nullopt;
    }
    record.kind = head == ChangedHead ? TEntityRecord::EKind::Changed : TEntityRecord::EKind::Destroyed;
    if (!ReadLevelKey(rest, record))
        return '"' + std::string(head) + "\" wants a name in double quotes or a number";
    return std::nullopt;
}

/// An entity on one line, as earlier saves wrote it: "kind name x y z yaw", the name running to the line's last quote.
std::optional<TEntityRecord> ReadOneLineEntity(std::string_view line)
{
    const size_t open = line.find(" \"");
    const size_t close = line.rfind('"');
    // The type is one word, as a block's head wants it; a carriage return would be lost at the end of the head's line.
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1 || open == 0 ||
        line.substr(0, open).find_first_of(" \r") != std::string_view::npos)
        return std::nullopt;
    std::array<float, 4> numbers{};
    std::string_view rest = line.substr(close + 1);
    for (float& number : numbers)
    {
        if (!rest.starts_with(' '))
            return std::nullopt;
        rest.remove_prefix(1);
        const std::string_view word = rest.substr(0, rest.find(' '));
        const std::optional<float> value = ReadNumber<float>(word);
        if (!value)
            return std::nullopt;
        number = *value;
        rest.remove_prefix(word.size());
    }
    if (!rest.empty())
        return std::nullopt;
    TEntityRecord record{.type = std::string(line.substr(0, open))};
    record.values.name = std::string(line.substr(open + 2, close - open - 2));
    record.values.origin = XVec3{numbers[0], numbers[1], numbers[2]};
    record.values.angles = XVec3{0, numbers[3], 0};
    return record;
}

/// A block being read.
struct TBlock
{
    int line = 0;
    TEntityRecord record;
    bool failed = false;
};

/// Reads the file block by block; a block with a line that does not read is kept whole.
class CEntityFileReader
{
public:
    TEntityFile Read(std::string_view text)
    {
        for (int number = 1; !text.empty(); ++number)
        {
            const size_t end = text.find('\n');
            const std::string_view raw = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
            text.remove_prefix(raw.size());
            ReadLine(number, raw);
        }
        EndBlock();
        return std::move(m_File);
    }

private:
    /// The line without its end, and without the blanks and carriage returns before it, which no value ends with.
    static std::string_view Trimmed(std::string_view line)
    {
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        while (line.ends_with(' ') || line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    }

    void ReadLine(int number, std::string_view raw)
    {
        if (Trimmed(raw).empty())
        {
            EndBlock();
            m_sBlanks += raw;
            return;
        }
        m_sBlanksBefore = std::exchange(m_sBlanks, {});
        if (raw.find('\0') != std::string_view::npos)
            return KeepWithoutNul(number, raw);

        const std::string_view line = Trimmed(raw);
        const auto [word, rest] = SplitFirstWord(line);
        if (IsHead(word))
        {
            BeginBlock(number, raw);
            if (std::optional<std::string> reason = ReadHead(word, rest, m_Block->record))
                Fail(number, *reason);
            return;
        }
        const auto key = std::ranges::find(Keys, word, &TKey::name);
        if (m_Block && key != Keys.end())
        {
            m_Block->record.text += raw;
            return ReadValue(number, *key, rest);
        }
        if (std::optional<TEntityRecord> record = ReadOneLineEntity(line))
        {
            EndBlock();
            record->line = number;
            record->text = raw;
            record->blanksBefore = std::move(m_sBlanksBefore);
            if (record->values.name->size() > MaxEntityTextLength)
                Cut(number, "name", *record->values.name);
            m_File.records.push_back(std::move(*record));
            return;
        }
        if (m_Block)
        {
            m_Block->record.text += raw;
            return Fail(number, "no key of an entity");
        }
        m_File.problems.push_back({number, "no entity"});
        KeepAlone(number, raw);
    }

    static bool IsHead(std::string_view word)
    {
        return word == MadeHead || word == ChangedHead || word == DestroyedHead;
    }

    void BeginBlock(int number, std::string_view raw)
    {
        EndBlock();
        m_Block.emplace();
        m_Block->line = number;
        m_Block->record.text = raw;
        m_Block->record.blanksBefore = std::move(m_sBlanksBefore);
    }

    void ReadValue(int number, const TKey& key, std::string_view value)
    {
        TEntityRecord& record = m_Block->record;
        if (record.kind == TEntityRecord::EKind::Destroyed)
            return Fail(number, "a destroyed entity has no values");
        const std::string name(key.name);
        if (const std::optional<int> given = record.GivenIn(key.name))
            return Fail(number, '"' + name + "\" is given twice, first in line " + std::to_string(*given));
        record.keyLines.emplace_back(key.name, number);
        const bool read = std::visit([&](auto field) { return host::Read(value, record.values.*field); }, key.field);
        if (!read)
            return Fail(number, '"' + name +
                                    (HoldsNonFinite(value) ? "\" holds a number that is not finite"
                                                           : "\" has no value of its kind"));
        if (key.bounded)
            if (std::optional<std::string>& text = record.values.*std::get<TText>(key.field);
                text->size() > MaxEntityTextLength)
                Cut(number, name, *text);
    }

    /// A text longer than the entity holds is taken cut, as the entity would cut it.
    void Cut(int number, std::string_view key, std::string& text)
    {
        m_File.problems.push_back({number, '"' + std::string(key) + "\" is longer than " +
                                               std::to_string(MaxEntityTextLength) + " bytes, and is cut to fit"});
        text = CutToFit(text);
        m_File.altered = true;
    }

    /// A line with a NUL byte reads as nothing, and is kept without it: a text file holds none.
    void KeepWithoutNul(int number, std::string_view raw)
    {
        std::string kept(raw);
        std::erase(kept, '\0');
        m_File.altered = true;
        const std::string_view reason = "a NUL byte, which is left out of the lines kept";
        if (IsHead(SplitFirstWord(Trimmed(kept)).first))
        {
            BeginBlock(number, kept);
            return Fail(number, std::string(reason));
        }
        if (m_Block)
        {
            m_Block->record.text += kept;
            return Fail(number, std::string(reason));
        }
        m_File.problems.push_back({number, std::string(reason)});
        KeepAlone(number, kept);
    }

    void Fail(int number, std::string reason)
    {
        m_File.problems.push_back({number, std::move(reason)});
        m_Block->failed = true;
    }

    /// A line outside every block; it joins the lines kept just before it.
    void KeepAlone(int number, std::string_view raw)
    {
        if (!m_File.unread.empty() && m_nLastAlone == number - 1)
            m_File.unread.back().text += raw;
        else
            m_File.unread.push_back({number, std::string(raw), std::move(m_sBlanksBefore)});
        m_nLastAlone = number;
    }

    void EndBlock()
    {
        if (!m_Block)
            return;
        TEntityRecord& record = m_Block->record;
        record.line = m_Block->line;
        if (m_Block->failed)
            m_File.unread.push_back({record.line, std::move(record.text), std::move(record.blanksBefore)});
        else
            m_File.records.push_back(std::move(record));
        m_Block.reset();
    }

    TEntityFile m_File;
    std::optional<TBlock> m_Block;
    int m_nLastAlone = -1;
    /// The blank lines since the last that was not, as they stand; then those before the line being read.
    std::string m_sBlanks;
    std::string m_sBlanksBefore;
};

std::string HeadOf(const TEntityRecord& record)
{
    const std::string key = record.levelName.empty() ? std::to_string(record.number) : Quoted(record.levelName);
    switch (record.kind)
    {
    case TEntityRecord::EKind::Made:
        return std::string(MadeHead) + ' ' + record.type;
    case TEntityRecord::EKind::Changed:
        return std::string(ChangedHead) + ' ' + key;
    case TEntityRecord::EKind::Destroyed:
        break;
    }
    return std::string(DestroyedHead) + ' ' + key;
}

} // namespace

std::string CutToFit(std::string_view text)
{
    if (text.size() <= MaxEntityTextLength)
        return std::string(text);
    size_t end = MaxEntityTextLength;
    // A text of another code page is cut where it must: its bytes above 127 are characters of their own.
    if (IsUtf8(text))
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    return std::string(text.substr(0, end));
}

std::optional<int> TEntityRecord::GivenIn(std::string_view key) const
{
    const auto given = std::ranges::find(keyLines, key, &std::pair<std::string_view, int>::first);
    return given != keyLines.end() ? std::optional(given->second) : std::nullopt;
}

std::optional<std::pair<std::string_view, int>> ForeignKey(const TEntityRecord& record, TEntityType type)
{
    for (const auto& [name, line] : record.keyLines)
        if (const auto key = std::ranges::find(Keys, name, &TKey::name); key->owner && *key->owner != type)
            return std::pair(name, line);
    return std::nullopt;
}

TEntityFile ReadEntityFile(std::string_view text)
{
    return CEntityFileReader().Read(text);
}

std::string WriteEntityFile(std::span<const TEntityRecord> records, std::span<const TUnreadLines> unread)
{
    std::string text;
    for (const TEntityRecord& record : records)
    {
        if (!text.empty())
            text += '\n';
        text += HeadOf(record) + '\n';
        for (const TKey& key : Keys)
            std::visit(
                [&](auto field) {
                    if (const auto& value = record.values.*field)
                        text += std::string(key.name) + ' ' + Format(*value) + '\n';
                },
                key.field);
    }
    for (const TUnreadLines& lines : unread)
    {
        if (!text.empty())
            text += lines.blanksBefore.empty() ? "\n" : lines.blanksBefore;
        text += lines.text;
        if (!lines.text.ends_with('\n'))
            text += '\n';
    }
    return text;
}

} // namespace host
