#pragma once

// The one formatter: printf's notation over typed arguments, for ANSI and UTF-16 text.
//
// Each argument knows its type, so none can be misread: %s and %S both take text of either width (converted through
// the ANSI code page), and a number is converted to what its conversion asks for. A conversion that is unknown (%n
// among them) or has no argument left stands in the result as it was written. The locale plays no part.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

/// One argument of a format. It only refers to text, which must outlive it.
struct CFormatArg
{
    enum class EType : uint8_t
    {
        Int32,
        UInt32,
        Int64,
        UInt64,
        Real,
        Pointer,
        Text,
        WideText,
    };

    template <class T>
    explicit CFormatArg(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            SetInteger(static_cast<std::underlying_type_t<T>>(value));
        else if constexpr (std::is_integral_v<T>)
            SetInteger(value);
        else if constexpr (std::is_floating_point_v<T>)
            SetReal(static_cast<double>(value));
        else if constexpr (std::is_null_pointer_v<T>)
            SetPointer(nullptr);
        else if constexpr (std::is_convertible_v<const T&, const char*>)
            SetText(static_cast<const char*>(value));
        else if constexpr (std::is_convertible_v<const T&, const char16_t*>)
            SetText(static_cast<const char16_t*>(value));
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            SetText(std::string_view(value));
        else if constexpr (std::is_convertible_v<const T&, std::u16string_view>)
            SetText(std::u16string_view(value));
        else
        {
            static_assert(std::is_pointer_v<T>, "a format takes numbers, enumerators, text and pointers");
            SetPointer(value);
        }
    }

    EType m_eType = EType::Int32;
    size_t m_nLength = 0; ///< Of text.
    union
    {
        uint64_t m_nBits = 0; ///< Of an integer (sign-extended) or a pointer.
        double m_fReal;
        const char* m_pText;
        const char16_t* m_pWideText;
    };

private:
    template <class T>
    void SetInteger(T value)
    {
        if constexpr (sizeof(T) > sizeof(int32_t))
            m_eType = std::is_signed_v<T> ? EType::Int64 : EType::UInt64;
        else
            m_eType = std::is_signed_v<T> ? EType::Int32 : EType::UInt32;
        m_nBits = static_cast<uint64_t>(value);
    }
    void SetReal(double value);
    void SetPointer(const void* pointer);
    void SetText(const char* text);
    void SetText(const char16_t* text);
    void SetText(std::string_view text);
    void SetText(std::u16string_view text);
};

using FormatArgs = std::span<const CFormatArg>;

template <class... Args>
std::array<CFormatArg, sizeof...(Args)> PackFormatArgs(const Args&... args)
{
    return {CFormatArg(args)...};
}

size_t FormatPacked(std::span<char> buffer, std::string_view format, FormatArgs args);
size_t FormatPacked(std::span<char16_t> buffer, std::u16string_view format, FormatArgs args);
const char* VaPacked(std::string_view format, FormatArgs args);
const char16_t* VaPacked(std::u16string_view format, FormatArgs args);

/// Formats into `buffer`, cut to fit and terminated, and returns the length. No argument may lie in the buffer.
template <class... Args>
size_t Format(std::span<char> buffer, std::string_view format, const Args&... args)
{
    return FormatPacked(buffer, format, PackFormatArgs(args...));
}

template <class... Args>
size_t Format(std::span<char16_t> buffer, std::u16string_view format, const Args&... args)
{
    return FormatPacked(buffer, format, PackFormatArgs(args...));
}

/// Formats at most 1023 characters into the next of 16 rotating buffers (16 for each width).
template <class... Args>
const char* Va(std::string_view format, const Args&... args)
{
    return VaPacked(format, PackFormatArgs(args...));
}

template <class... Args>
const char16_t* Va(std::u16string_view format, const Args&... args)
{
    return VaPacked(format, PackFormatArgs(args...));
}

/// One conversion of a format, such as "%-8.2f".
struct CFormatConversion
{
    static constexpr int Absent = -1;
    static constexpr int FromArgument = -2; ///< Written as '*'.

    size_t m_nBegin = 0; ///< Position of the '%'.
    size_t m_nEnd = 0;   ///< Position after the letter.
    char m_cLetter = 0;  ///< '%' for "%%".
    int m_nWidth = Absent;
    int m_nPrecision = Absent;
    bool m_bLeftAligned = false;
    bool m_bZeroPadded = false;
    bool m_bPlusSign = false;
    bool m_bBlankSign = false;
    bool m_bAlternate = false;
    bool m_bShort = false;

    int ArgumentCount() const
    {
        return (m_cLetter != '%') + (m_nWidth == FromArgument) + (m_nPrecision == FromArgument);
    }
};

/// The first conversion that begins at `from` or later; for checking a format that comes from a message book.
std::optional<CFormatConversion> FindConversion(std::string_view format, size_t from = 0);
std::optional<CFormatConversion> FindConversion(std::u16string_view format, size_t from = 0);

/// How many arguments a format asks for.
int CountFormatArguments(std::string_view format);
int CountFormatArguments(std::u16string_view format);
