/*
 * Compares names with case and slash kind folded away, both for ordered maps and for wildcard
 * patterns. Both sides go through Fold, so a map key and a pattern agree on which characters are
 * equal.
 */
#include "host/services/Names.h"

#include <algorithm>

namespace host
{
namespace
{

unsigned char Fold(char c)
{
    return static_cast<unsigned char>(c == '\\' ? '/' : ToLower(c));
}

} // namespace

bool TNameLess::operator()(std::string_view a, std::string_view b) const
{
    // A plain loop, as every lookup runs through here, in unoptimised builds too.
    const size_t length = std::min(a.size(), b.size());
    for (const char *x = a.data(), *y = b.data(), *end = x + length; x != end; ++x, ++y)
    {
        if (*x != *y && Fold(*x) != Fold(*y))
            return Fold(*x) < Fold(*y);
    }
    return a.size() < b.size();
}

bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    for (; !pattern.empty() && pattern.front() != '*'; pattern.remove_prefix(1), name.remove_prefix(1))
    {
        if (name.empty() || (pattern.front() != '?' && Fold(pattern.front()) != Fold(name.front())))
            return false;
    }
    if (pattern.empty())
        return name.empty();

    // A star first takes nothing, then one character more each round: "a*c" on "abc" fails at "bc"
    // and fits once "b" is skipped.
    for (size_t skipped = 0; skipped <= name.size(); ++skipped)
    {
        if (MatchesPattern(name.substr(skipped), pattern.substr(1)))
            return true;
    }
    return false;
}

} // namespace host
