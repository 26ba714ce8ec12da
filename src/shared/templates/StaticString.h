/*
 * Keeps a length beside a fixed buffer, so the length is known without a scan. Assignment, Init,
 * Append and Format meet in WriteAt, which cuts the text to the room left and copies it; SetLength
 * then stores the count and the terminator together. Writes through the mutable operator[] or
 * begin() bypass this and leave the length as it was.
 */
#pragma once

#include "shared/system/Format.h"
#include "shared/system/Text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

/// A text of at most N - 1 characters, held in place. What does not fit is cut; a null text counts as empty.
/// The engine shares this layout.
template <int N, class Char = char>
class CStaticString
{
public:
    using StringView = std::basic_string_view<Char>;

    constexpr CStaticString() = default;
    constexpr CStaticString(const Char* text) { Init(text); }
    explicit constexpr CStaticString(StringView text) { Init(text); }

    constexpr CStaticString& operator=(const Char* text) { return *this = ViewOf(text); }
    constexpr CStaticString& operator=(StringView text)
    {
        Init(text);
        return *this;
    }

    constexpr void Init(const Char* text) { Init(ViewOf(text)); }
    constexpr void Init(StringView text) { WriteAt(0, text); }
    constexpr void Clear() { SetLength(0); }

    constexpr void Append(const Char* text) { Append(ViewOf(text)); }
    constexpr void Append(StringView text) { WriteAt(m_nLength, text); }
    constexpr void Append(Char c) { Append(StringView(&c, 1)); }

    /// Replaces the text, which may itself be among the arguments.
    template <class... Args>
    void Format(StringView format, const Args&... args)
    {
        // Built in a separate buffer because Init overwrites m_Text, which the arguments may still
        // point into.
        Char text[N];
        Init(StringView(text, ::Format(text, format, args...)));
    }

    /// Keeps the first `length` characters.
    constexpr void Truncate(int length)
    {
        // A negative length, or one not below the current length, changes nothing.
        if (length >= 0 && length < m_nLength)
            SetLength(length);
    }

    static constexpr int MaxLength() { return N - 1; }
    constexpr int Length() const { return m_nLength; }
    constexpr bool IsEmpty() const { return m_nLength == 0; }
    constexpr const Char* c_str() const { return m_Text; }
    constexpr StringView View() const { return {m_Text, static_cast<size_t>(m_nLength)}; }
    constexpr operator StringView() const { return View(); }

    constexpr Char operator[](int index) const { return m_Text[index]; }
    constexpr Char& operator[](int index) { return m_Text[index]; }
    constexpr const Char* begin() const { return m_Text; }
    constexpr const Char* end() const { return m_Text + m_nLength; }
    constexpr Char* begin() { return m_Text; }
    constexpr Char* end() { return m_Text + m_nLength; }

    template <int M>
    constexpr bool operator==(const CStaticString<M, Char>& other) const
    {
        // Compares only the characters in use, so the capacities may differ.
        return View() == other.View();
    }
    constexpr bool operator==(StringView text) const { return View() == text; }
    constexpr bool operator==(const Char* text) const { return View() == ViewOf(text); }

private:
    constexpr void WriteAt(int position, StringView text)
    {
        // The position must not exceed MaxLength(), or the unsigned room would wrap to a huge
        // number. With N = 8 and a length of 5, appending "wxyz" finds room for 2: "wx" is stored
        // and the length becomes 7. At run time the source may overlap m_Text, hence the move.
        text = text.substr(0, static_cast<size_t>(MaxLength() - position));
        if (std::is_constant_evaluated())
            text.copy(m_Text + position, text.size());
        else
            StringView::traits_type::move(m_Text + position, text.data(), text.size());
        // Comes after the copy, as the terminator can land on a character of an overlapping
        // source.
        SetLength(position + static_cast<int>(text.size()));
    }

    constexpr void SetLength(int length)
    {
        m_nLength = length;
        m_Text[length] = 0;
    }

    int32_t m_nLength = 0;
    Char m_Text[N]{};
};

static_assert(sizeof(CStaticString<260>) == 264);
