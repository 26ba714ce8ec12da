#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

/// Splits a text into words as the toolkit's scripts are split, for the files that the tools write and the game reads.
/// A copy marks a place to come back to.
class CWordReader
{
public:
    explicit CWordReader(std::string_view text) : m_Rest(text) {}

    /// Empty at the end. A punctuation mark is a word of its own, and "//" hides the rest of its line.
    std::string_view GetWord();
    /// What stands between the double quotes that come next on this line.
    std::optional<std::string_view> GetString();
    /// A name that may hold punctuation: what stands on this line before the first of `delimiters`, without the
    /// blanks around it. The delimiter stays to be read.
    std::string_view GetName(std::string_view delimiters);

    /// Whether the text holds a character that would end a word.
    static bool HasBreakChars(std::string_view text);

    /// Counted from 1.
    int Line() const { return m_nLine; }

private:
    /// Takes at most that many characters.
    std::string_view Take(size_t count);

    std::string_view m_Rest;
    int m_nLine = 1;
};
