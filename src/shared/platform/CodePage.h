#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// The ANSI code page is the system's on Windows and 1251 elsewhere.
// Conversions cut at the buffer's end, always terminate, and return the length without the terminator.

namespace platform
{

size_t AnsiToWide(std::string_view text, std::span<char16_t> buffer);

/// Characters that the code page lacks become '?'.
size_t WideToAnsi(std::u16string_view text, std::span<char> buffer);

/// Turns the capitals of the code page into small letters.
void LowerAnsi(std::span<char> text);
/// And its small letters into capitals.
void UpperAnsi(std::span<char> text);

/// True for the first byte of a two-byte character.
bool IsLeadByte(unsigned char byte);

/// Whether the two bytes together are a character of the code page.
bool IsDoubleByteCharacter(unsigned char lead, unsigned char trail);

/// Makes the C library collate by the ANSI code page. Elsewhere than on Windows no locale stands for it, and
/// collation stays as it is.
void CollateByAnsiCodePage();

} // namespace platform
