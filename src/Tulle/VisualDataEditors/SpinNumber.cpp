/*
 * Checks only which characters a text has and how many signs and separators, then leaves their
 * order to `ParseDouble`.
 */
#include "Tulle/VisualDataEditors/SpinNumber.h"

#include "Tulle/GUIShared/Str.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace
{

bool IsSign(char c)
{
    return c == '+' || c == '-';
}

bool IsSeparator(char c)
{
    return c == '.' || c == ',';
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool HasOnlyNumberCharacters(std::string_view text)
{
    // "1.5,2" fails for its two separators and "1e5" for its letter, while "1-2" passes here.
    return std::ranges::all_of(text, [](char c) { return IsDecimalDigit(c) || IsSign(c) || IsSeparator(c); }) &&
           std::ranges::count_if(text, IsSign) <= 1 && std::ranges::count_if(text, IsSeparator) <= 1;
}

} // namespace

std::optional<double> ScanSpinNumber(std::string_view text)
{
    if (text.empty() || !HasOnlyNumberCharacters(text))
        return std::nullopt;
    XStr number(text);
    // Works on a copy, since the view cannot be written; "1,5" is parsed as "1.5".
    std::ranges::replace(number, ',', '.');
    return ParseDouble(number.View());
}
