#pragma once

// Helpers for ANSI, UTF-8 and UTF-16 text. None allocates. Case is that of the ASCII letters, whatever the locale.

#include <cstddef>
#include <span>
#include <string_view>

/// A view of a C string that may be null.
template <class Char>
constexpr std::basic_string_view<Char> ViewOf(const Char* text)
{
    return text ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>();
}

template <class Char>
constexpr bool IsDigit(Char c)
{
    return c >= '0' && c <= '9';
}

/// Blank, tab, line feed, vertical tab, form feed or carriage return.
template <class Char>
constexpr bool IsSpace(Char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class Char>
constexpr Char ToLower(Char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class Char>
constexpr Char ToUpper(Char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
/// Negative, 0 or positive, as the lower-case texts compare.
int CompareNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::u16string_view a, std::u16string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
/// The position of the first occurrence at or after `from`, or npos.
size_t FindNoCase(std::string_view text, std::string_view pattern, size_t from = 0);

// These cut the text to fit the buffer, terminate it, and return the length of what the buffer then holds.

size_t CopyText(std::span<char> buffer, std::string_view text);
size_t CopyText(std::span<char16_t> buffer, std::u16string_view text);
size_t AppendText(std::span<char> buffer, std::string_view text);
size_t AppendText(std::span<char16_t> buffer, std::u16string_view text);
/// What is malformed becomes U+FFFD; a character is never cut in two.
size_t Utf8ToWide(std::span<char16_t> buffer, std::string_view text);
size_t WideToUtf8(std::span<char> buffer, std::u16string_view text);

/// How an argument stands in its console command.
enum class EArgumentForm
{
    Quoted,        ///< "text"
    Parenthesised, ///< (text): parentheses inside it come in pairs
    Word,          ///< text: bare, so one word that holds nothing that parts arguments or words
};

/// Whether outside text may become an argument of a console command in that form: it holds no control character,
/// semicolon or double quote, so it can neither end the command nor leave its quotes, nor anything that would end
/// its parentheses or split its word.
bool IsSafeCommandArgument(std::string_view text, EArgumentForm form = EArgumentForm::Quoted);

// The Str_ functions that return text of their own return one of a few rotating buffers: copy what must last.

/// A copy with slashes for backslashes. 4 buffers of 520, shared with Str_GetFullSetupPath.
const char* Str_FixSlashes(std::string_view path);
const char* Str_FixSlashesOnPlace(char* path);
/// A copy without the last extension; a name that is only an extension keeps it. 4 buffers of 520.
const char* Str_StripOffExtension(std::string_view name);
/// What follows the first `pattern` in `text`; all of `text` if there is none, its end for an empty pattern.
const char* Str_ReturnAfter(std::string_view pattern, const char* text);
/// Drops what precedes the first `pattern`; false if there is none.
bool Str_CutBeforeString(char* text, std::string_view pattern);
/// A text that begins with a blank loses all its blanks, the inner ones too. 4 buffers of 520.
const char* Str_RemoveLeadingSpaces(const char* text);
/// The first word of a list that may be null. 16 buffers of 128.
const char* Str_GetFirstToken(const char* list);
/// Whether the text is all digits; unless `strict`, one other character may stand anywhere.
bool Str_IsNumeric(std::string_view text, bool strict);

// Conversions, each into 16 buffers of 2048. A null text counts as empty.

const char16_t* Str_UTF8ToWideChar(std::string_view text);
const char16_t* Str_UTF8ToWideChar(const char* text);
const char16_t* Str_MBCSToWideChar(std::string_view text);
const char16_t* Str_MBCSToWideChar(const char* text);
/// Characters that the ANSI code page lacks become '?'.
const char* Str_WideCharToMBCS(std::u16string_view text);
const char* Str_WideCharToMBCS(const char16_t* text);

/// Set to anything but 0 in the environment, it marks a developer's machine, where the module keeps its files in the
/// working folder.
constexpr const char* DeveloperMachineVariable = "marrowfield2_dev_vers";

/// Whether saves, configuration and logs lie in the user's folder, as they do unless the environment marks a
/// developer's machine. The first answer holds for the run.
bool VistaCompatibility();
/// `path` (which may be null) within the user's folder, or `path` itself where that folder is not used.
const char* Str_GetFullSetupPath(const char* path);
