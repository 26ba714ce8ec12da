/*
 * Converts file names between the ANSI code page and UTF-8, one character at a time. Both
 * directions pass through UTF-16 units and append to a bounded writer, which leaves an empty name
 * rather than a shortened one when the space runs out. The overloads that return a string size
 * their buffer for the longest result and then trim it.
 */
#include "shared/platform/SystemNames.h"

#include "shared/platform/CodePage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace platform
{
namespace
{

/// The bytes of one character in the code page, and of one in UTF-8, at most.
constexpr size_t MostAnsiBytes = 2;
// Enough for one UTF-16 unit, whose highest value is 0xFFFF; four-byte sequences are only read
// here, never written.
constexpr size_t MostUtf8Bytes = 3;

/// Writes into the buffer from `length` on, keeping room for the terminator.
class CWriter
{
public:
    explicit CWriter(std::span<char> buffer) : m_Buffer(buffer) {}

    bool Put(std::string_view bytes)
    {
        // The comparison is >= so that a byte stays free for the terminator: a buffer of 4 accepts
        // 3 bytes and refuses a fourth. A refused piece is not written in part.
        if (m_Buffer.empty() || m_nLength + bytes.size() >= m_Buffer.size())
            return false;
        bytes.copy(m_Buffer.data() + m_nLength, bytes.size());
        m_nLength += bytes.size();
        return true;
    }

    bool Finish(bool whole)
    {
        // On failure the terminator goes to the front, which discards the pieces already written.
        if (!m_Buffer.empty())
            m_Buffer[whole ? m_nLength : 0] = 0;
        return whole && !m_Buffer.empty();
    }

private:
    std::span<char> m_Buffer;
    size_t m_nLength = 0;
};

// The returned view points into the caller's array, so it is good only as long as that array lives
// and is unchanged.
std::string_view EncodeUtf8(char16_t unit, std::array<char, MostUtf8Bytes>& bytes)
{
    if (unit < 0x80)
    {
        bytes[0] = static_cast<char>(unit);
        return {bytes.data(), 1};
    }
    if (unit < 0x800)
    {
        bytes[0] = static_cast<char>(0xC0 | (unit >> 6));
        bytes[1] = static_cast<char>(0x80 | (unit & 0x3F));
        return {bytes.data(), 2};
    }
    bytes[0] = static_cast<char>(0xE0 | (unit >> 12));
    bytes[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (unit & 0x3F));
    return {bytes.data(), 3};
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The character at the start of the text, and how many bytes it takes; none when they are no UTF-8.
std::pair<std::optional<char32_t>, size_t> DecodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};
    // Bytes 0x80 to 0xBF cannot start a character, 0xC0 and 0xC1 could start only overlong forms,
    // and 0xF5 and up would exceed 0x10FFFF.
    const size_t length = lead >= 0xF5 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0)
        return {std::nullopt, 1};
    // The shift leaves the lead byte's payload bits. For E2 82 AC the mask is 0x0F, and the code
    // grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (size_t place = 1; place < length; ++place)
    {
        // Reports only the bytes before the one that does not fit, so that byte is decoded afresh:
        // E2 41 becomes "?A".
        if (place >= text.size() || !IsContinuation(static_cast<unsigned char>(text[place])))
            return {std::nullopt, place};
        code = code << 6 | (static_cast<unsigned char>(text[place]) & 0x3F);
    }
    // The shortest form only, and no half of a surrogate pair.
    constexpr char32_t Lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return {std::nullopt, length};
    return {code, length};
}

} // namespace

bool ToSystemName(std::string_view name, std::span<char> buffer)
{
    CWriter writer(buffer);
    while (!name.empty())
    {
        // A lead byte that ends the name has no partner and is converted alone, which keeps substr
        // and remove_prefix within the text.
        const size_t length = name.size() > 1 && IsLeadByte(static_cast<unsigned char>(name[0])) ? 2 : 1;
        std::array<char16_t, MostAnsiBytes + 1> wide{};
        const size_t count = AnsiToWide(name.substr(0, length), wide);
        name.remove_prefix(length);
        for (size_t place = 0; place < count; ++place)
        {
            std::array<char, MostUtf8Bytes> bytes{};
            if (!writer.Put(EncodeUtf8(wide[place], bytes)))
                return writer.Finish(false);
        }
    }
    return writer.Finish(true);
}

bool ToGameName(std::string_view name, std::span<char> buffer)
{
    CWriter writer(buffer);
    while (!name.empty())
    {
        const auto [code, length] = DecodeUtf8(name);
        // The length is at least 1 even for malformed bytes, so the loop always advances.
        name.remove_prefix(length);
        std::array<char, MostAnsiBytes + 1> bytes{'?'};
        size_t count = 1;
        // Malformed input and characters above 0xFFFF, which do not fit one UTF-16 unit, keep the
        // '?' set above.
        if (code && *code < 0x10000)
        {
            const char16_t unit = static_cast<char16_t>(*code);
            count = WideToAnsi({&unit, 1}, bytes);
        }
        if (!writer.Put({bytes.data(), count}))
            return writer.Finish(false);
    }
    return writer.Finish(true);
}

std::string SystemName(std::string_view name)
{
    // Allows three bytes for each byte of the name and one for the terminator, so a name of 4
    // bytes gets 13.
    std::string converted(name.size() * MostUtf8Bytes + 1, 0);
    ToSystemName(name, converted);
    // Cuts at the first null, which is there even after a failed conversion. A null inside the
    // name ends the result as well.
    converted.resize(converted.find('\0'));
    return converted;
}

std::string GameName(std::string_view name)
{
    // The code page never needs more bytes than the UTF-8 did: ASCII stays at one, longer
    // sequences give at most two, and a malformed piece gives one '?'.
    std::string converted(name.size() + 1, 0);
    ToGameName(name, converted);
    converted.resize(converted.find('\0'));
    return converted;
}

} // namespace platform
