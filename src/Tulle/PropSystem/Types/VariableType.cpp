/*
 * Gives the default behaviour of a type, which treats a value as `m_nSize` raw bytes and has no
 * text form. Freeing and copying deal with null pointers first and then call the virtual Low
 * functions, which a type with constructed values replaces. The bit helpers carry values of up to
 * eight bytes through a `uint64_t`, and the rest serves reading and checking definitions.
 */
#include "Tulle/PropSystem/Types/VariableType.h"

#include "Tulle/PropSystem/Interpriter.h"
#include "shared/system/RunError.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace
{

static_assert(std::endian::native == std::endian::little, "a narrow value is the first bytes of a wide one");

size_t BytesWithinBits(int size)
{
    return static_cast<size_t>(std::clamp<int>(size, 0, sizeof(uint64_t)));
}

} // namespace

CBaseVariableType::CBaseVariableType(EBaseKind kind, const char* name, int size) : m_nSize(size), m_eKind(kind)
{
    m_Name = name;
}

const char* CBaseVariableType::GetBaseTypeName(EBaseKind kind)
{
    // Indexed by the enumeration's values 0 to 9, so the order must match; 10 or a negative kind
    // falls back to "unknown".
    constexpr const char* Names[] = {"unknown", "int",    "float", "enum",   "set",
                                     "pointer", "struct", "class", "string", "array"};
    if (kind == EBaseKind::Operator)
        return "operator";
    const auto index = static_cast<size_t>(kind);
    return Names[index < std::size(Names) ? index : 0];
}

int CBaseVariableType::ValueToString(const void*, XStr& text) const
{
    text.Clear();
    return xError;
}

int CBaseVariableType::StringToValue(const XStr&, void*) const
{
    return xError;
}

int CBaseVariableType::ValueToScript(const void* value, XStr& text) const
{
    const int result = ValueToString(value, text);
    if (result != xOK || m_eKind != EBaseKind::String)
        return result;
    // Nothing here escapes a quote, so a string holding one is refused; any other text, such as
    // abc, becomes "abc" with its quotes.
    if (text.Pos("\"") >= 0)
        return xError;
    text.Insert(0, "\"");
    text.Add('"');
    return xOK;
}

int CBaseVariableType::GetValueFromInterpriter(XStr& text, CBaseInterpriter* reader) const
{
    return reader ? reader->GetWord(text) : xError;
}

int CBaseVariableType::Compare(const void* a, const void* b) const
{
    if (!a || !b)
        return xError;
    // The result is a truth value, so 0 means different, not success. A type without a size finds
    // any two present values equal.
    return m_nSize <= 0 || std::memcmp(a, b, m_nSize) == 0;
}

void CBaseVariableType::FreeVariable(void*& value) const
{
    if (value)
        LowFreeVariable(value);
    value = nullptr;
}

int CBaseVariableType::CopyVariable(void*& target, const void* source) const
{
    if (!source)
    {
        FreeVariable(target);
        return xOK;
    }
    // A target made here stays with the caller even if the copy then fails. With a size of 0 the
    // default allocation leaves it null, and the default copy then touches nothing.
    if (!target)
        AllocateVariable(target);
    return LowCopyVariable(target, source);
}

void CBaseVariableType::LowAllocateVariable(void*& value) const
{
    // Pairs with the `delete[]` in `LowFreeVariable`; a type that allocates otherwise must replace
    // both.
    value = m_nSize > 0 ? MakeUniqueArray<std::byte>(EMemoryTag::Toolkit, m_nSize).release() : nullptr;
}

void CBaseVariableType::LowFreeVariable(void*& value) const
{
    delete[] static_cast<std::byte*>(value);
}

int CBaseVariableType::LowCopyVariable(void* target, const void* source) const
{
    if (m_nSize > 0)
        std::memmove(target, source, m_nSize);
    return xOK;
}

int CBaseVariableType::CompliteFromInterpriter(CBaseInterpriter*)
{
    ReportRunError("CBaseVariableType::CompliteFromInterpriter, can not be called.");
    return xError;
}

uint64_t CBaseVariableType::LoadBits(const void* value) const
{
    uint64_t bits = 0;
    std::memcpy(&bits, value, BytesWithinBits(m_nSize));
    return bits;
}

void CBaseVariableType::StoreBits(void* value, uint64_t bits) const
{
    std::memcpy(value, &bits, BytesWithinBits(m_nSize));
}

uint64_t CBaseVariableType::CutToSize(uint64_t bits) const
{
    uint64_t stored = 0;
    // With a size of 2, 0x12345 comes back as 0x2345.
    StoreBits(&stored, bits);
    return stored;
}

int CBaseVariableType::ReadSize(CBaseInterpriter& reader, int least, int most)
{
    int size = 0;
    if (const int result = reader.ExpectInteger(size))
        return result;
    if (size < least || size > most)
    {
        reader.SendMessageA(EMessageLevel::TextError, xError, "type '%s' can not have a size of %d bytes", m_Name,
                            size);
        return xError;
    }
    // Set only once the range is checked, so a refused size leaves the old one.
    m_nSize = size;
    return xOK;
}

// The default file and line are taken at the call, so the report points at the failed check.
int CBaseVariableType::ReportFlaw(const char16_t* message, const char* file, int line)
{
    ReportRunError(Str_WideCharToMBCS(message), file, line);
    return xError;
}
