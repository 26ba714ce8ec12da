/*
 * Edits text held either in the object's own buffer or in one heap block, and reads integers from
 * it. Assignment and Insert ask SetBufSize for room and write only if it succeeds; SetLength then
 * stores the new length and the terminating zero. After the first move to the heap the text stays
 * there, and further growth swaps the block for a larger one. The member functions are
 * instantiated here for N = 255.
 */
#include "shared/templates/SmartStr.h"

#include "shared/system/Format.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"
#include "shared/system/RunError.h"
#include "shared/system/Stripped.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <functional>
#include <optional>

namespace
{

constexpr int MaxHeapSize = 1 << 30;

std::optional<int64_t> ReadHexadecimal(std::string_view digits)
{
    if (digits.size() > 16)
        return std::nullopt;
    uint64_t value = 0;
    // Sixteen digits fill 64 bits, so this cannot overflow. Reading stops at the first character
    // that is not hexadecimal: "12G" gives 18, and no digits give 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Larger values saturate at 32 bits: 1FFFFFFFF becomes FFFFFFFF.
    return static_cast<int64_t>(std::min<uint64_t>(value, UINT32_MAX));
}

std::optional<int64_t> ReadBitsLowestFirst(std::string_view digits)
{
    if (digits.find_first_not_of("01") != digits.npos)
        return std::nullopt;
    uint64_t value = 0;
    // "011" gives 6. Digits past the 64th are ignored, as a shift that far is undefined.
    for (size_t bit = 0; bit < std::min<size_t>(digits.size(), 64); ++bit)
        value |= static_cast<uint64_t>(digits[bit] == '1') << bit;
    return static_cast<int64_t>(value);
}

/// Decimal digits with their sign, saturating at the ends of 64 bits; the least number has no positive counterpart.
int64_t ReadDecimal(std::string_view digits, bool negative)
{
    // from_chars leaves this untouched when the number overflows, so an oversized one counts as
    // the maximum and is then clamped.
    uint64_t magnitude = UINT64_MAX;
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    magnitude = std::min<uint64_t>(magnitude, uint64_t{INT64_MAX} + (negative ? 1 : 0));
    // Negating while unsigned lets 2^63 wrap to itself and become the least int64_t.
    return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

std::optional<int64_t> ReadInteger(std::string_view text)
{
    text = Stripped(text, ' ');
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text = Stripped(text.substr(1), ' ');

    if (!text.empty() && Str_IsNumeric(text, true))
        return ReadDecimal(text, negative);
    if (StartsWithNoCase(text, "0x"))
        return ReadHexadecimal(text.substr(2));
    if (StartsWithNoCase(text, "0d"))
        return ParseInt64(text.substr(2));
    if (StartsWithNoCase(text, "0b"))
        return ReadBitsLowestFirst(text.substr(2));
    return std::nullopt;
}

} // namespace

template <int N>
TSmartStr<N>::~TSmartStr()
{
    TSmartStr::IntFree(m_pHeap);
}

template <int N>
TSmartStr<N>& TSmartStr<N>::operator=(const char* text)
{
    return text ? *this = std::string_view(text) : *this;
}

template <int N>
TSmartStr<N>& TSmartStr<N>::operator=(std::string_view text)
{
    // A part of this string already fits, so making room cannot move it.
    const int length = static_cast<int>(text.size());
    if (SetBufSize(length))
    {
        std::char_traits<char>::move(begin(), text.data(), text.size());
        SetLength(length);
    }
    return *this;
}

template <int N>
void TSmartStr<N>::Add(const char* text)
{
    Add(ViewOf(text));
}

template <int N>
void TSmartStr<N>::Insert(int position, const void* bytes, int count)
{
    if (count <= 0 || !bytes || position < 0 || position > m_nLength)
        return;

    const char* const source = static_cast<const char*>(bytes);
    const bool isOwnText = !std::less<>()(source, c_str()) && std::less<>()(source, c_str() + m_nLength);
    // Kept as an offset because SetBufSize may free the block that the source points into.
    const std::ptrdiff_t ownOffset = isOwnText ? source - c_str() : 0;
    // The clamp keeps the sum within int; SetBufSize refuses a count that large anyway.
    if (!SetBufSize(m_nLength + std::min(count, MaxHeapSize)))
        return;

    // Appending first leaves the source where it is until it has been read.
    std::copy_n(isOwnText ? c_str() + ownOffset : source, count, end());
    // "abcd" with "XY" inserted at 1 is "abcdXY" before this step and "aXYbcd" after it.
    std::rotate(begin() + position, end(), end() + count);
    SetLength(m_nLength + count);
}

template <int N>
void TSmartStr<N>::Delete(int position, int count)
{
    if (position < 0 || position >= m_nLength || count <= 0)
        return;
    count = std::min(count, m_nLength - position);
    std::copy(begin() + position + count, end(), begin() + position);
    SetLength(m_nLength - count);
}

template <int N>
void TSmartStr<N>::StripChar(char c)
{
    *this = Stripped(View(), c);
}

template <int N>
bool TSmartStr<N>::SetBufSize(int length)
{
    // The heap test leaves a byte for the terminator; with a static size of 255, up to 252
    // characters stay in the object.
    if (length < (m_pHeap ? m_nHeapSize : GetStaticBufSize() - 2))
        return true;

    // 253 characters give 256 bytes, 255 give 512. A length beyond the limit gives 0, which takes
    // the failure path below.
    const int size = length < MaxHeapSize - 1 ? static_cast<int>(std::bit_ceil(static_cast<uint32_t>(length) + 2)) : 0;
    char* const heap = size > 0 ? static_cast<char*>(IntMalloc(size)) : nullptr;
    if (!heap)
    {
        ReportRunError(Va("TSmartStr::SetBufSize(%d), no memory allocated", size), "GUI Shared/Str", 96);
        return false;
    }
    std::copy_n(c_str(), m_nLength + 1, heap);
    // The old block is freed only after its text has been copied; on the first move it is null,
    // which IntFree ignores.
    IntFree(std::exchange(m_pHeap, heap));
    m_nHeapSize = size;
    return true;
}

template <int N>
TSmartStr<N> TSmartStr<N>::Copy(int first, int count) const
{
    if (first < 0 || first >= m_nLength || count < 1)
        return {};
    return TSmartStr(View().substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

template <int N>
int TSmartStr<N>::Pos(std::string_view pattern, int start, bool exact) const
{
    const auto from = static_cast<size_t>(std::max(start, 0));
    const size_t found = exact ? View().find(pattern, from) : FindNoCase(View(), pattern, from);
    // Empty text gives -1 even for an empty pattern, which an exact find would report at 0.
    return IsEmpty() || found == pattern.npos ? -1 : static_cast<int>(found);
}

template <int N>
int64_t TSmartStr<N>::GetInt(int* error) const
{
    const std::optional<int64_t> value = ReadInteger(View());
    if (error)
        *error = value ? 0 : -1;
    return value.value_or(0);
}

template <int N>
void* TSmartStr<N>::IntMalloc(int size)
{
    return AllocateTagged(static_cast<size_t>(size), EMemoryTag::General);
}

template <int N>
void TSmartStr<N>::IntFree(void* memory)
{
    if (memory)
        FreeTagged(memory);
}

template class TSmartStr<255>;
