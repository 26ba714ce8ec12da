/*
 * Cuts a text into words, quoted strings and names from front to back. The reading methods first
 * skip blanks and then consume through `Take`, which keeps the line number in step with what has
 * been passed.
 */
#include "cl/game/rooms/WordReader.h"

#include <algorithm>

namespace
{

constexpr std::string_view Blanks = " \t\n\r";
constexpr std::string_view BreakChars = " !@#$%^&*()-=+\\|~:;'<>,./?{}[]\t\n\r";

} // namespace

std::string_view CWordReader::GetWord()
{
    Take(m_Rest.find_first_not_of(Blanks));
    while (m_Rest.starts_with("//"))
    {
        Take(m_Rest.find_first_of("\n\r"));
        Take(m_Rest.find_first_not_of(Blanks));
    }
    // A break character in front gives 0, raised to 1, so it becomes a word itself: "a[b" reads as
    // "a", "[", "b".
    return Take(std::max<size_t>(m_Rest.find_first_of(BreakChars), 1));
}

std::optional<std::string_view> CWordReader::GetString()
{
    Take(m_Rest.find_first_not_of(" \t"));
    const size_t close = m_Rest.find_first_of("\"\n\r", 1);
    // On failure only the blanks are gone, so the caller can read on from here. An empty pair of
    // quotes succeeds with an empty view.
    if (!m_Rest.starts_with('"') || close == std::string_view::npos || m_Rest[close] != '"')
        return std::nullopt;
    return Take(close + 1).substr(1, close - 1);
}

std::string_view CWordReader::GetName(std::string_view delimiters)
{
    Take(m_Rest.find_first_not_of(Blanks));
    const std::string_view line = m_Rest.substr(0, m_Rest.find_first_of("\n\r"));
    const std::string_view name = Take(std::min({line.size(), line.find("//"), line.find_first_of(delimiters)}));
    return name.substr(0, name.find_last_not_of(Blanks) + 1);
}

bool CWordReader::HasBreakChars(std::string_view text)
{
    return text.find_first_of(BreakChars) != std::string_view::npos || text.find('"') != std::string_view::npos;
}

std::string_view CWordReader::Take(size_t count)
{
    const std::string_view taken = m_Rest.substr(0, count);
    m_Rest.remove_prefix(taken.size());
    m_nLine += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
}
