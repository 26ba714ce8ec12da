/*
 * Expands a message pattern in one pass, eating it from the front. ExpandInserts takes one
 * character at a time and hands what follows a percent sign either to AppendInsert, for a digit,
 * or to AppendEscape. The helpers share the view by reference, so each continues where the last
 * one stopped.
 */
#include "cl/game/messages/Inserts.h"

#include "shared/system/Format.h"
#include "shared/system/Text.h"

namespace
{
char16_t Take(std::u16string_view& text)
{
    const char16_t first = text.front();
    text.remove_prefix(1);
    return first;
}

/// Takes the number and the conversion off the pattern's front.
bool AppendInsert(TSentence& result, std::u16string_view& pattern, std::span<const char16_t* const> inserts)
{
    size_t number = Take(pattern) - u'0';
    // At most two digits belong to the number: `%123` is insert 12 followed by a plain 3.
    if (!pattern.empty() && IsDigit(pattern.front()))
        number = 10 * number + (Take(pattern) - u'0');
    if (number > inserts.size())
        return false;

    std::u16string_view conversion = u"s";
    if (pattern.starts_with(u'!'))
    {
        const size_t end = pattern.find(u'!', 1);
        if (end == pattern.npos)
            return false;
        conversion = pattern.substr(1, end - 1);
        pattern.remove_prefix(end + 1);
    }
    // The inner call builds the format, `%-8s` from `-8s`, and the outer one applies it. The index
    // cannot fall below 0, since ExpandInserts stops at `%0` before coming here.
    result.Append(Va(Va(u"%%%s", conversion), inserts[number - 1]));
    return true;
}

void AppendEscape(TSentence& result, char16_t letter)
{
    switch (letter)
    {
    case u'n':
        return result.Append(u"\r\n");
    case u'r':
        return result.Append(u'\r');
    case u't':
        return result.Append(u'\t');
    case u'b':
        return result.Append(u' ');
    default:
        return result.Append(letter);
    }
}
} // namespace

TSentence ExpandInserts(std::u16string_view pattern, std::span<const char16_t* const> inserts)
{
    TSentence result;
    // An escaped percent sign is taken as a pair, so `%%0` gives the text `%0` and does not end
    // the loop.
    while (!pattern.empty() && !pattern.starts_with(u"%0"))
    {
        if (const char16_t letter = Take(pattern); letter != u'%')
            result.Append(letter);
        else if (pattern.empty())
            return {};
        else if (!IsDigit(pattern.front()))
            AppendEscape(result, Take(pattern));
        else if (!AppendInsert(result, pattern, inserts))
            return {};
    }
    return result;
}
