/*
 * Converts integers, booleans, colours and floats between their stored bytes and text. Values pass
 * through LoadBits and StoreBits as plain bits, so a float travels as its 32-bit pattern. An
 * integer's range is checked in GetValueFromInterpriter, while the reader can still report the
 * place, and not in StringToValue. CompliteFromInterpriter may set a new size for an integer type,
 * and refuses any definition based on a float.
 */
#include "Tulle/PropSystem/Types/NumberTypes.h"

#include "Tulle/PropSystem/Interpriter.h"
#include "shared/system/Numeric.h"
#include "shared/system/Stripped.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <string_view>

namespace
{

constexpr int LargestIntSize = sizeof(int64_t);

/// Whether `size` bytes hold a decimal text's number, read as signed or as unsigned. Other texts are the parser's to
/// judge; its decimals end at the limits of `int64_t`, so eight bytes hold no more than that.
bool DecimalFits(std::string_view text, int size)
{
    text = Stripped(text, ' ');
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text = Stripped(text.substr(1), ' ');
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return true;
    uint64_t magnitude = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc{})
        return false;
    // The clamp keeps the shifts below within 64 bits. One byte gives 8 bits, so "-128" and "255"
    // fit while "-129" and "256" do not.
    const int bits = 8 * std::clamp(size, 1, LargestIntSize);
    if (negative)
        return magnitude <= uint64_t{1} << (bits - 1);
    // Eight bytes are a case of their own, since shifting a 64-bit number by 64 is undefined.
    return magnitude <= (bits == 64 ? uint64_t{INT64_MAX} : (uint64_t{1} << bits) - 1);
}

} // namespace

int CIntVariableType::ValueToString(const void* value, XStr& text) const
{
    if (!value)
        return xError;
    const auto number = static_cast<int64_t>(LoadBits(value));
    // Four bytes of 0xFFFFFFFF turn back into -1 here, while a single byte of 0xFF stays 255.
    return CBaseInterpriter::IntToStr(GetSize() == sizeof(int32_t) ? static_cast<int32_t>(number) : number, text);
}

int CIntVariableType::StringToValue(const XStr& text, void* value) const
{
    if (!value)
        return xError;
    uint64_t bits = 0;
    const int result = CBaseInterpriter::StrToInt(text, bits);
    StoreBits(value, bits);
    return result;
}

int CIntVariableType::GetValueFromInterpriter(XStr& text, CBaseInterpriter* reader) const
{
    if (!reader)
        return xError;
    if (const int result = reader->GetWordKeeping(text, "-+*/"))
        return result;
    if (DecimalFits(text.View(), GetSize()))
        return xOK;
    reader->SendMessageA(EMessageLevel::TextError, xError, "'%s' does not fit in the %d bytes of a '%s'", text,
                         GetSize(), GetName());
    return xError;
}

// The definition is ";" or "[ size ] ;", and a comma and one ignored word may follow the size.
int CIntVariableType::CompliteFromInterpriter(CBaseInterpriter* reader)
{
    if (!reader)
        return xError;
    if (reader->AcceptWord(";"))
        return xOK;

    if (const int result = reader->ExpectWord("["))
        return result;
    if (const int result = ReadSize(*reader, 1, LargestIntSize))
        return result;
    // Failure to read the ignored word needs no check of its own, as the "]" expected next is then
    // missing.
    if (XStr ignored; reader->AcceptWord(","))
        reader->GetWord(ignored);
    if (const int result = reader->ExpectWord("]"))
        return result;
    return reader->ExpectWord(";");
}

int CIntVariableType::CheckIntegrity() const
{
    if (GetSize() >= 1 && GetSize() <= LargestIntSize)
        return xOK;
    return ReportFlaw(
        Va(u"Обнаружен неверный тип даттых '%s' отражденный от базового типа 'int' со статическим размером %d",
           GetName(), GetSize()));
}

int CBoolVariableType::StringToValue(const XStr& text, void* value) const
{
    if (!value)
        return xError;
    // The text is parsed into a local byte, which matches the type's size of one, so that "2" can
    // become 1 before the value is written. Text that is no number stores 0 and still returns the
    // error.
    uint8_t byte = 0;
    const int result = CIntVariableType::StringToValue(text, &byte);
    StoreBits(value, byte != 0);
    return result;
}

int CColorVariableType::ValueToString(const void* value, XStr& text) const
{
    if (!value)
        return xError;
    const uint64_t bits = LoadBits(value);
    // At least eight digits are written: 255 becomes 0x000000FF. Sixteen appear above UINT32_MAX,
    // which takes a type of more than four bytes.
    text = Va(static_cast<int64_t>(bits) > UINT32_MAX ? "0x%016I64X" : "0x%08I64X", bits);
    return xOK;
}

int CFloatVariableType::ValueToString(const void* value, XStr& text) const
{
    if (!value)
        return xError;
    // The text keeps six decimals, so 0.0000001 is written as 0.000000.
    text = Va("%f", std::bit_cast<float>(static_cast<uint32_t>(LoadBits(value))));
    return xOK;
}

int CFloatVariableType::StringToValue(const XStr& text, void* value) const
{
    if (!value)
        return xError;
    StoreBits(value, std::bit_cast<uint32_t>(ParseFloat(text.View())));
    return xOK;
}

int CFloatVariableType::GetValueFromInterpriter(XStr& text, CBaseInterpriter* reader) const
{
    return reader ? reader->GetWordKeeping(text, "-+*/.") : xError;
}

int CFloatVariableType::CompliteFromInterpriter(CBaseInterpriter*)
{
    return xError;
}
