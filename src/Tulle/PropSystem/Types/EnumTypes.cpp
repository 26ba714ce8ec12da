/*
 * Reads the definitions of enumerations and sets from a word reader, and turns stored values into
 * member names and back. CompliteFromInterpriter takes an optional size and lets ReadMembers go
 * through the braces, where the derived type's DefineMember records a member and its ReadSeparator
 * takes what stands between two. GetSizeFor comes last, as it needs the finished list. An
 * enumeration keeps plain numbers in m_Members, a set one-bit masks. LoadBits and StoreBits go by
 * the type's size, so the definition must be complete before values are converted.
 */
#include "Tulle/PropSystem/Types/EnumTypes.h"

#include "Tulle/GUIShared/FindLast.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "shared/system/Stripped.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace
{

constexpr int LargestSize = sizeof(int32_t);
constexpr int SetBits = LargestSize * CHAR_BIT;

// Bit 7 still fits one byte, 7 / 8 + 1, while bit 8 needs two. For -1, which stands for no bit
// set, the division rounds toward zero and gives one byte.
int BytesForBit(int bit)
{
    return std::clamp(bit / CHAR_BIT + 1, 1, LargestSize);
}

// A size will do if the value lies between its lowest signed and its highest unsigned number. One
// byte thus takes -128 to 255, while -129 and 300 need two and 70000 needs three.
int BytesForValue(int32_t value)
{
    for (int size = 1; size < LargestSize; ++size)
    {
        const int64_t limit = int64_t{1} << (size * CHAR_BIT);
        if (value >= -limit / 2 && value < limit)
            return size;
    }
    return LargestSize;
}

int get_bytes_from_enum(int value)
{
    return BytesForBit(static_cast<int>(std::bit_width(static_cast<uint32_t>(value))) - 1);
}

/// Joins the words of a set's expression, and leaves the word behind it unread. A whole expression is read well even
/// where the text ends behind it.
int GatherExpression(XStr& text, CBaseInterpriter& reader)
{
    int depth = 0;
    bool complete = false;
    for (XStr word;;)
    {
        // The end is noticed only by reading one word too many. In "( a , b ) ;" the closing
        // bracket brings the depth back to 0, the next pass reads ";", puts it back and leaves
        // "(a,b)" in the text.
        const int result = reader.GetWord(word);
        if (depth == 0 && complete)
        {
            reader.UnGetWord();
            return xOK;
        }

        const bool first = text.IsEmpty();
        text.Add(word.View());
        if (result != xOK || (first && word.Length() != 1))
            return result;

        const bool sign = first && (word == "+" || word == "-");
        complete = !sign && word != "|" && word != "&";
        depth += (word == "(") - (word == ")");
    }
}

} // namespace

const CEnumVariableTypeEnumRecord* CEnumsList::AddEnum(std::string_view name, int32_t value)
{
    m_Items.push_back({value, XStr(name)});
    return &m_Items.back();
}

const CEnumVariableTypeEnumRecord* CEnumsList::FindItem(int32_t value) const
{
    return FindLast(m_Items, [&](const auto& member) { return member.m_nValue == value; });
}

const CEnumVariableTypeEnumRecord* CEnumsList::FindItem(std::string_view name) const
{
    return FindLast(m_Items, [&](const auto& member) { return member.m_Name == name; });
}

// The definition is an optional "[ size ]", then ";" or the members in braces.
int CNamedValuesType::CompliteFromInterpriter(CBaseInterpriter* reader)
{
    if (!reader)
        return xError;

    // Zero stands for a size not given. An enumeration starts out with four bytes, so without this
    // reset its size would never be worked out from the members.
    SetSize(0);
    if (reader->AcceptWord("["))
    {
        if (const int result = ReadSize(*reader, 0, LargestSize))
            return result;
        if (const int result = reader->ExpectWord("]"))
            return result;
    }

    XStr word;
    if (const int result = reader->GetWord(word))
        return result;
    if (word != "{")
        return word == ";" ? xOK : xError;

    if (const int result = ReadMembers(*reader))
        return result;
    // Until the members are read the size stays 0, by which the set's DefineMember knows that
    // there is no limit to check yet.
    if (GetSize() == 0)
        SetSize(GetSizeFor(m_Members.Count() - 1));
    return xOK;
}

// A member is "name = number" and a separator, or "name ," for which its index is the number.
int CNamedValuesType::ReadMembers(CBaseInterpriter& reader)
{
    // The index counts members and does not go on from the last number: "{ a , b = 5 , c , }"
    // gives 0, 5 and 2. A member without a number needs its comma even in last place, while a
    // numbered last one must be followed by the brace at once.
    for (int index = 0;; ++index)
    {
        XStr name;
        if (const int result = reader.GetWord(name))
            return result;

        int number = index;
        const bool numbered = !reader.AcceptWord(",");
        if (numbered)
        {
            if (const int result = reader.ExpectWord("="))
                return result;
            if (const int result = reader.ExpectInteger(number))
                return result;
        }
        if (const int result = DefineMember(reader, name, number))
            return result;

        if (reader.AcceptWord("}"))
            return xOK;
        if (const int result = numbered ? ReadSeparator(reader) : xOK)
            return result;
    }
}

int CEnumVariableType::ValueToString(const void* value, XStr& text) const
{
    text.Clear();
    if (!value)
        return xError;
    // A member's value may not fit the type, as "-1" does not fit one byte: it is found as it was stored.
    const uint64_t stored = LoadBits(value);
    const auto* member = FindLast(m_Members, [&](const CEnumVariableTypeEnumRecord& candidate) {
        return CutToSize(static_cast<uint32_t>(candidate.m_nValue)) == stored;
    });
    if (!member)
        return xError;
    text = member->m_Name;
    return xOK;
}

int CEnumVariableType::StringToValue(const XStr& text, void* value) const
{
    const auto* member = m_Members.FindItem(text);
    if (!member || !value)
        return xError;
    StoreBits(value, static_cast<uint32_t>(member->m_nValue));
    return xOK;
}

// A definition that ends in ";" reads well but brings no members, so their absence is reported
// here and not while reading.
int CEnumVariableType::CheckIntegrity() const
{
    if (m_Members.Count() > 0)
        return xOK;
    return ReportFlaw(Va(u"В типе даттых '%s' отражденный от базового типа 'enum' со статическим размером %d, "
                         u"число ENUM'ов равно нулю.",
                         GetName(), GetSize()));
}

int CEnumVariableType::DefineMember(CBaseInterpriter&, const XStr& name, int number)
{
    m_Members.AddEnum(name, number);
    return xOK;
}

// Any single word will do between numbered members, where a set insists on a comma.
int CEnumVariableType::ReadSeparator(CBaseInterpriter& reader) const
{
    XStr anyWord;
    return reader.GetWord(anyWord);
}

// The members' count gives the size, as long as every value fits it, whether read with a sign or without: two values
// that the size cut alike could not be told apart.
int CEnumVariableType::GetSizeFor(int lastIndex) const
{
    int size = get_bytes_from_enum(lastIndex);
    for (const CEnumVariableTypeEnumRecord& member : m_Members)
        size = std::max(size, BytesForValue(member.m_nValue));
    return size;
}

int CSetVariableType::ValueToString(const void* value, XStr& text) const
{
    if (!value)
        return xError;

    text = "( ";
    const char* separator = "";
    for (const CEnumVariableTypeEnumRecord& member : m_Members)
    {
        // One shared bit is enough to list a member, and bits without a member leave no trace in
        // the text. With masks 1, 2 and 4 for a, b and c, the value 5 gives "( a, c )".
        if (LoadBits(value) & static_cast<uint32_t>(member.m_nValue))
        {
            text.Add(std::exchange(separator, ", "));
            text.Add(member.m_Name.View());
        }
    }
    text.Add(" )");
    return xOK;
}

int CSetVariableType::StringToValue(const XStr& text, void* value) const
{
    const bool adds = text.View().starts_with('+');
    const bool removes = text.View().starts_with('-');
    const std::string_view operand = adds || removes ? Stripped(text.View().substr(1), ' ') : text.View();
    if (!value || operand.empty())
        return xError;

    if (uint32_t number = 0; CBaseInterpriter::StrToInt(XStr(operand), number) == xOK)
    {
        StoreBits(value, number);
        return xOK;
    }

    const std::optional<uint32_t> mask = GatherMask(operand);
    if (!mask)
        return xError;
    // Starting from 0 makes a plain list replace the value. From 3, with masks 1, 2 and 4 for a, b
    // and c, "( c )" gives 4, "+ c" gives 7 and "- b" gives 1.
    const uint64_t kept = adds || removes ? LoadBits(value) : 0;
    StoreBits(value, removes ? kept & ~*mask : kept | *mask);
    return xOK;
}

// The optional keeps an unknown name apart from a mask. The mask of bit 31 is negative in its
// record and turns back into 0x80000000 here.
std::optional<uint32_t> CSetVariableType::FindMask(std::string_view name) const
{
    const auto* member = m_Members.FindItem(name);
    return member ? std::optional<uint32_t>(member->m_nValue) : std::nullopt;
}

// Eats the list from the front; each pass shortens it or gives up, so the loop ends. "( a, c )"
// with masks 1 and 4 loses its brackets, then names, blanks and comma in turn, and yields 5. One
// unknown name fails the whole list, so no part of it gets stored. Empty brackets yield 0.
std::optional<uint32_t> CSetVariableType::GatherMask(std::string_view names) const
{
    uint32_t gathered = 0;
    while (!names.empty())
    {
        const std::string_view name = names.substr(0, names.find_first_of(", ;"));
        if (names.starts_with('(') && names.ends_with(')'))
            names = names.substr(1, names.size() - 2);
        else if (name.empty())
            names.remove_prefix(1);
        else if (const std::optional<uint32_t> mask = FindMask(name))
        {
            gathered |= *mask;
            names.remove_prefix(name.size());
        }
        else
            return std::nullopt;
    }
    return gathered;
}

int CSetVariableType::GetValueFromInterpriter(XStr& text, CBaseInterpriter* reader) const
{
    if (!reader)
        return xError;
    text.Clear();
    reader->PushOptions();
    reader->ExcludeBreakChars("&|+-");
    // The result waits until the reader's options are restored, so that a failed read does not
    // leave the changed break characters behind.
    const int result = GatherExpression(text, *reader);
    reader->PopOptions();
    return result;
}

int CSetVariableType::CheckIntegrity() const
{
    if (m_Members.Count() > 0)
        return xOK;
    return ReportFlaw(Va(u"В типе даттых '%s' отражденный от базового типа 'set' со статическим размером %d, "
                         u"число объявленных битовых полей равно нулю.",
                         GetName(), GetSize()));
}

// The error code is not 0 either, so compare the result with 1 rather than test it for truth.
int CSetVariableType::IsFieldSet(const char* name, const void* value) const
{
    const std::optional<uint32_t> mask = name ? FindMask(name) : std::nullopt;
    if (!mask || !value)
        return xError;
    return (LoadBits(value) & *mask) != 0;
}

int CSetVariableType::SetField(const char* name, void* value, ESetFieldMode mode) const
{
    const std::optional<uint32_t> mask = name ? FindMask(name) : std::nullopt;
    if (!mask || !value)
        return xError;

    switch (mode)
    {
    case ESetFieldMode::Toggle:
        StoreBits(value, LoadBits(value) ^ *mask);
        return xOK;
    case ESetFieldMode::Clear:
        StoreBits(value, LoadBits(value) & ~*mask);
        return xOK;
    case ESetFieldMode::Set:
        StoreBits(value, LoadBits(value) | *mask);
        return xOK;
    }
    return xError;
}

int CSetVariableType::DefineMember(CBaseInterpriter& reader, const XStr& name, int number)
{
    // Must come before the shift below, which is undefined for a negative count or one of 32 and
    // more.
    if (number < 0 || number >= SetBits)
    {
        reader.SendMessageA(EMessageLevel::TextError, xError,
                            "type 'set' bitfield limited to 32 bit, can not complite enumeration '%s' fault field '%s'",
                            GetName(), name);
        return xError;
    }
    // Only a size in brackets is known here; one that comes from the members is made to hold them.
    if (GetSize() > 0 && number >= GetSize() * CHAR_BIT)
    {
        reader.SendMessageA(EMessageLevel::TextError, xError, "type '%s' of %d bytes has no bit %d for field '%s'",
                            GetName(), GetSize(), number, name);
        return xError;
    }
    m_Members.AddEnum(name, static_cast<int32_t>(1u << number));
    return xOK;
}

int CSetVariableType::ReadSeparator(CBaseInterpriter& reader) const
{
    return reader.ExpectWord(",");
}

// The members' count gives the size, as long as it holds their highest bit: a member given a higher bit number than
// its place could otherwise never be set.
int CSetVariableType::GetSizeFor(int lastIndex) const
{
    // Members at bits 0 and 9 give 0x201, whose highest bit 9 needs two bytes, where the last
    // index of 1 alone would ask for one.
    uint32_t bits = 0;
    for (const CEnumVariableTypeEnumRecord& member : m_Members)
        bits |= static_cast<uint32_t>(member.m_nValue);
    return std::max(BytesForBit(lastIndex), BytesForBit(static_cast<int>(std::bit_width(bits)) - 1));
}
